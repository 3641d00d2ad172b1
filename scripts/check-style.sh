#!/usr/bin/env bash
# Checks the layout (.clang-format) and the naming (.clang-tidy) of the C++
# files that changed: those under core/ ui/ cli/ tests/ fuzz/ bench/ tools/
# that differ between a base commit and the working tree (untracked ones
# included). Prints every finding and exits 1 when there is one.
#
#   scripts/check-style.sh [--advisory] BUILD_DIR [BASE]
#
# BUILD_DIR  a configured build folder with compile_commands.json
#            (CMAKE_EXPORT_COMPILE_COMMANDS, on in the top CMakeLists) whose
#            AUTOMOC headers have been generated (a build does that).
# BASE       a commit to compare with; "all" checks every file. Default: the
#            merge-base with origin/main; every file when there is no
#            origin/main or when it is the commit checked out (a fresh clone
#            of main in CI), so the whole tree is checked there.
# --advisory prints the findings but exits 77 (CTest: skipped) instead of 1:
#            the convention is not yet enforced.
#
# STYLE_JOBS sets how many clang-tidy processes run at once (default: the
# number of cores).
set -uo pipefail

advisory=false
if [ "${1:-}" = "--advisory" ]; then
    advisory=true
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--advisory] BUILD_DIR [BASE|all]" >&2
    exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" 2>/dev/null && pwd) || { echo "check-style: no build folder $1" >&2; exit 2; }
base=${2:-}
cd "$root"

for tool in clang-format clang-tidy; do
    command -v "$tool" >/dev/null || { echo "check-style: $tool is missing (scripts/install-deps.sh --test)" >&2; exit 2; }
done
[ -f "$build/compile_commands.json" ] || {
    echo "check-style: $build/compile_commands.json is missing: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 2
}

dirs=(core ui cli tests fuzz bench tools)
is_cxx() { [[ $1 =~ \.(cpp|h)$ ]]; }

if [ -z "$base" ]; then
    if git rev-parse -q --verify origin/main >/dev/null 2>&1; then
        base=$(git merge-base origin/main HEAD 2>/dev/null) || base=all
        [ "$base" = "$(git rev-parse HEAD)" ] && [ -z "$(git status --porcelain -- "${dirs[@]}")" ] && base=all
    else
        base=all
    fi
fi

files=()
if [ "$base" = all ]; then
    while IFS= read -r f; do is_cxx "$f" && files+=("$f"); done \
        < <(git ls-files --cached --others --exclude-standard -- "${dirs[@]}" | sort -u)
    what="every C++ file"
else
    git rev-parse -q --verify "$base^{commit}" >/dev/null || { echo "check-style: unknown base $base" >&2; exit 2; }
    while IFS= read -r f; do is_cxx "$f" && [ -f "$f" ] && files+=("$f"); done \
        < <({ git diff --name-only --diff-filter=ACMR "$base" -- "${dirs[@]}"
              git ls-files --others --exclude-standard -- "${dirs[@]}"; } | sort -u)
    what="the C++ files changed since $(git rev-parse --short "$base")"
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "check-style: no C++ file changed since $(git rev-parse --short "$base")"
    exit 0
fi
echo "check-style: $what (${#files[@]})"

findings=$(mktemp)
trap 'rm -f "$findings" "$findings".*' EXIT

# Layout: one message per place clang-format would change.
clang-format --dry-run --Werror "${files[@]}" >"$findings.format" 2>&1
format_status=$?

# Naming: the sources in the compilation database are checked with their own
# flags; findings are kept only where they stand in a checked file (a header
# is checked through the sources that include it, or alone when none of the
# checked sources does).
mapfile -t compiled < <(python3 - "$build/compile_commands.json" "$root" <<'EOF'
import json, os, sys
root = sys.argv[2]
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry.get('directory', ''), entry['file']))
    if path.startswith(root + os.sep):
        print(os.path.relpath(path, root))
EOF
)
declare -A in_database=()
for f in "${compiled[@]}"; do in_database[$f]=1; done
sources=()
headers=()
for f in "${files[@]}"; do
    if [ -n "${in_database[$f]:-}" ]; then
        sources+=("$f")
    elif [[ $f =~ \.h$ ]]; then
        headers+=("$f")
    fi
done
# A changed header is reached through a checked source that names it; the
# others are checked on their own (their flags borrowed from a neighbour).
for h in "${headers[@]}"; do
    reached=false
    for s in "${sources[@]}"; do
        if grep -q "#include \"$h\"" "$s"; then reached=true; break; fi
    done
    $reached || sources+=("$h")
done

if [ "$base" = all ]; then
    filter="^$root/(core|ui|cli|tests|fuzz|bench|tools)/"
else
    filter="^$root/($(printf '%s\n' "${files[@]}" | sed 's/[.[\*^$()+?{|]/\\&/g' | paste -sd'|'))\$"
fi
printf '%s\n' "${sources[@]}" \
    | xargs -r -P "${STYLE_JOBS:-$(nproc)}" -n 1 \
        clang-tidy -p "$build" --quiet --checks='-*,readability-identifier-naming' \
        --warnings-as-errors='*' --header-filter="$filter" >"$findings.tidy" 2>&1
# Findings in the checked files, each once however many sources include it;
# and every compile error, wherever it stands: the check did not run there.
grep -E "^$root/[^:]+:[0-9]+:[0-9]+: (warning|error): .*\[readability-identifier-naming" "$findings.tidy" \
    | grep -E "$filter" | sed "s|^$root/||" | sort -u >"$findings.naming"
grep -E "^[^ ]+:[0-9]+:[0-9]+: (fatal )?error: " "$findings.tidy" | grep -v '\[readability-identifier-naming' \
    | sort -u >"$findings.errors"

count_format=$(grep -c 'code should be clang-formatted' "$findings.format")
count_naming=$(wc -l <"$findings.naming")
count_errors=$(wc -l <"$findings.errors")
if [ "$format_status" -ne 0 ] && [ "$count_format" -eq 0 ]; then
    count_format=1
fi

if [ "$count_format" -gt 0 ]; then
    echo
    echo "== Layout: $count_format places differ from .clang-format (clang-format -i FILE rewrites them)"
    sed "s|^$root/||" "$findings.format"
fi
if [ "$count_naming" -gt 0 ]; then
    echo
    echo "== Naming: $count_naming names break .clang-tidy's readability-identifier-naming"
    cat "$findings.naming"
fi
if [ "$count_errors" -gt 0 ]; then
    echo
    echo "== clang-tidy could not compile (is $build built or at least its *_autogen targets?)"
    cat "$findings.errors"
fi

if [ $((count_format + count_naming + count_errors)) -eq 0 ]; then
    echo "check-style: layout and naming as the convention has them"
    exit 0
fi
echo
echo "check-style: $count_format layout, $count_naming naming findings, $count_errors compile errors"
if $advisory && [ "$count_errors" -eq 0 ]; then
    echo "check-style: advisory only: not enforced yet"
    exit 77
fi
exit 1

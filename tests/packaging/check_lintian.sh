#!/usr/bin/env bash
# lintian on the Debian package CPack built:
#   check_lintian.sh <folder with the .deb>
# Fails on any error (E:); lists the warnings (W:) that remain, which do not
# fail the test.
set -euo pipefail
package_dir=$1

debs=("$package_dir"/vantorel_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $package_dir" >&2; exit 1; }
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps.sh --test)" >&2; exit 1; }

# lintian's own exit status counts tags by its profile; the E: lines decide here.
report=$(lintian --tag-display-limit 0 "${debs[0]}" 2>&1) || true
echo "$report"
errors=$(grep -c '^E: ' <<<"$report" || true)
warnings=$(grep '^W: ' <<<"$report" | sed 's/^W: [^ ]* //' | sort -u || true)
if [ -n "$warnings" ]; then
  echo "warnings that remain:"
  sed 's/^/  /' <<<"$warnings"
else
  echo "no warnings"
fi
if [ "$errors" -gt 0 ]; then
  echo "FAIL: lintian reports $errors error(s)" >&2
  exit 1
fi
echo "no lintian errors"

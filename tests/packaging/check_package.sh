#!/usr/bin/env bash
# The Debian package as a user gets it:
#   check_package.sh <folder with the .deb> <probe library>
# checks its control fields and contents, unpacks it into a temporary root
# (dpkg-deb -x), starts the installed program offscreen from another working
# directory with the probe loaded, and requires the probe's verdict: the main
# window up with its about text and pictures. The command-line program must
# start too.
set -euo pipefail
package_dir=$1
probe=$2

debs=("$package_dir"/vantorel_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $package_dir" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb"

fail() { echo "FAIL: $*" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6svg6 libqt6core6 libc6 fonts-noto-cjk qt6-translations-l10n; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed"
done
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
grep -q 'solar' <<<"$description" || fail "no English description"
grep -q '太阳能' <<<"$description" || fail "no Chinese description"

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/vantorel usr/bin/vantorel-cli \
            usr/share/vantorel/pictures/splash.svg \
            "usr/share/vantorel/A page/Software.txt" \
            usr/share/applications/org.vantorel.Vantorel.desktop \
            usr/share/metainfo/org.vantorel.Vantorel.metainfo.xml \
            usr/share/mime/packages/org.vantorel.Vantorel.xml \
            usr/share/icons/hicolor/scalable/apps/org.vantorel.Vantorel.svg \
            usr/share/icons/hicolor/48x48/apps/org.vantorel.Vantorel.png \
            usr/share/man/man1/vantorel.1.gz usr/share/man/man1/vantorel-cli.1.gz \
            usr/share/doc/vantorel/copyright usr/share/doc/vantorel/changelog.Debian.gz; do
  grep -qF " ./$path" <<<"$contents" || fail "package lacks $path"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/root/usr/bin/vantorel-cli" --version || fail "the installed vantorel-cli does not start"
echo "starting $work/root/usr/bin/vantorel from $PWD"
status=0
LD_PRELOAD=$probe QT_QPA_PLATFORM=offscreen timeout 60 "$work/root/usr/bin/vantorel" || status=$?
[ "$status" -eq 0 ] || fail "the installed program did not come up complete (status $status)"
echo "the installed program came up complete"

#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, runs Debian's
# checkers on it, then unpacks it into a scratch root and plays one clue with
# the unpacked program.
set -euo pipefail
build="$1"

cmake --build "$build" --target package
# The package just built: an older one of another version may lie beside it.
deb=""
for candidate in "$build"/quizmora_*.deb; do
    if [ -f "$candidate" ] && { [ -z "$deb" ] || [ "$candidate" -nt "$deb" ]; }; then
        deb="$candidate"
    fi
done
if [ -z "$deb" ]; then
    echo "no package was built in $build" >&2
    exit 1
fi
echo "package: $(basename "$deb")"

lintian --fail-on error --info "$deb"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for entry in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry"
done
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net "$metainfo"
done
bash "$(dirname "${BASH_SOURCE[0]}")/check_default_app.sh" "$root"

QUIZMORA_UNPACKED_ROOT="$root" E2E_SCREEN=1024x768 E2E_WM=none \
    "$build/tests/e2e/GameEndToEndTest" --gtest_filter='UnpackedPackage.*'

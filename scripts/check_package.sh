#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, runs Debian's
# checkers on it, then unpacks it into a scratch root and plays one clue with
# the unpacked program.
set -euo pipefail
build="$1"

cmake --build "$build" --target package
deb="$(ls "$build"/quizmora_*.deb)"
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

QUIZMORA_UNPACKED_ROOT="$root" E2E_SCREEN=1024x768 E2E_WM=none \
    "$build/tests/e2e/GameEndToEndTest" --gtest_filter='UnpackedPackage.*'

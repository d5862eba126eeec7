#!/usr/bin/env bash
# Asks GLib, as a file manager would, which program a double-click on a
# question file starts, in an unpacked package root with nothing of this
# machine's desktop or of a user in the way: the game, with the editor still
# offered.
set -euo pipefail
root="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime"
XDG_DATA_DIRS="$root/usr/share" update-desktop-database "$root/usr/share/applications"
# GLib lists an entry only when its program is found on PATH.
ask() {
    env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$scratch" \
        XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
        XDG_DATA_DIRS="$root/usr/share" XDG_CONFIG_DIRS="$scratch/etc" \
        gio mime "$1"
}
answer="$(ask application/x-quizmora)"
echo "$answer"
default="$(echo "$answer" | sed -n '1s/^Default application for .*: //p')"
if [ "$default" != "quizmora.desktop" ]; then
    echo "a double-click on a question file starts '$default', not the game"
    exit 1
fi
if ! echo "$answer" | sed -n '/^Registered applications:/,/^[^[:space:]]/p' |
    grep -qx $'\tquizmora.editor.desktop'; then
    echo "the editor is not offered for question files"
    exit 1
fi
# A night opens in the game too.
night="$(ask application/x-quizmora-night)"
echo "$night"
if [ "$(echo "$night" | sed -n '1s/^Default application for .*: //p')" != "quizmora.desktop" ]; then
    echo "a double-click on a night file does not start the game"
    exit 1
fi

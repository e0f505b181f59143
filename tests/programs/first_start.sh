#!/usr/bin/env bash
# Starts the real launcher in an empty home on a real display, opens a window by keyboard, and leaves again.
set -euo pipefail

launcher=$1
HOME=$(mktemp -d)
export HOME QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME XDG_CONFIG_HOME
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$HOME"' EXIT

titled() { xdotool search --onlyvisible --name "^$1\$"; }

# Sends keys to the window of a title, once it is there.
press() {
    local title=$1 window
    shift
    until window=$(titled "$title"); do sleep 0.1; done
    xdotool windowfocus --sync "$window" key "$@"
}

gone() { while titled "$1" >/dev/null; do sleep 0.1; done; }

"$launcher" --version | grep -q '^Tolbane '

"$launcher" "$HOME/nowhere" &
press Tolbane Return
if wait $!; then exit 1; fi
test ! -e "$HOME/nowhere"
test ! -e "$HOME/.local/share/tolbane"

"$launcher" &
until [ -e "$HOME/.local/share/tolbane/COMPANY." ]; do sleep 0.1; done
# The greeting takes no commands, so the first is repeated until it is heard.
until titled "VAT Code Setup" >/dev/null; do
    press "Tolbane - My Company" alt+u t
    sleep 0.5
done
press "VAT Code Setup" Escape
gone "VAT Code Setup"
press "Tolbane - My Company" alt+f x
press Tolbane alt+n
wait $!

# The journal is not one of the company's files.
test "$(ls "$HOME/.local/share/tolbane/COMPANY0/TOLDATA" | grep -cv '^TOLBANE.JNL$')" = 33
test -e "$HOME/.local/share/tolbane/COMPANY0/LETTER/STATMENT.LYT"
grep -q '^RGB=192,192,192' "$HOME/.config/tolbane/KEST.INI"

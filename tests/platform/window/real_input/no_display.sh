#!/usr/bin/env bash
# Without a display the program says so in one line, ends with a failure, and leaves nothing behind.
set -uo pipefail

HOME=$(mktemp -d)
export HOME
trap 'rm -rf "$HOME"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_DATA_HOME XDG_CONFIG_HOME

said=$("$1" 2>&1)
ended=$?
[[ $ended == 1 ]] || { echo "ended with $ended" >&2; exit 1; }
[[ $said == "Tolbane needs a graphical desktop, and cannot open the display." ]] || { echo "said: $said" >&2; exit 1; }
[[ -z $(ls -A "$HOME") ]] || { echo "left: $(ls -A "$HOME")" >&2; exit 1; }

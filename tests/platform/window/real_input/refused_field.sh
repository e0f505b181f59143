#!/usr/bin/env bash
# Works the payment form as a person would, through the X server: while it waits it uses no processor time; a refused
# Amount shows its box once for Tab and once for a click on Save, and then has the focus back with the caret in it,
# while Save has neither fired nor stayed down. The pound sign and accented letters can be typed.
set -euo pipefail

form=$1
export QT_QPA_PLATFORM=xcb
# xdotool types the pound sign and accents only under a UTF-8 locale, which a bare system may not have set.
export LC_ALL=C.UTF-8
ready=$(mktemp -u)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -f "$ready"' EXIT

openbox --startup "touch $ready" 2>/dev/null &
until [[ -e $ready ]]; do sleep 0.1; done

"$form" &
program=$!

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
waitFor() { until [[ -n $(windows "$1") ]]; do sleep 0.1; done; }
gone() { while [[ -n $(windows "$1") ]]; do sleep 0.1; done; }
caption() { xdotool getwindowname "$(windows '^Payment' | head -1)"; }
fail() {
    echo "$1; the form says: $(caption)" >&2
    exit 1
}

# Waits for the caption to contain a text, which the form updates several times a second.
expect() {
    for _ in $(seq 50); do
        [[ $(caption) == *"$1"* ]] && return 0
        sleep 0.1
    done
    fail "expected \"$1\""
}

# Answers the box that the refusal shows, after making sure that there is exactly one.
answerTheBox() {
    waitFor '^Warning$'
    sleep 0.3
    [[ $(windows '^Warning$' | wc -l) == 1 ]] || fail "more than one box"
    xdotool windowactivate --sync "$(windows '^Warning$')" key Return
    gone '^Warning$'
}

cpuTicks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }

waitFor '^Payment$'
xdotool windowactivate --sync "$(windows '^Payment$')"
sleep 1
before=$(cpuTicks)
sleep 2
idle=$(($(cpuTicks) - before))
((idle <= 4)) || fail "waiting for two seconds took $idle hundredths of a second of processor time"

xdotool type --delay 50 bad
expect "amount bad"
xdotool key Tab
answerTheBox
expect "refusals 1, saves 0, focus Amount, Save up, capture none"

save=$(caption | sed 's/.*Save at //')
xdotool mousemove ${save/,/ } click 1
answerTheBox
expect "refusals 2, saves 0, focus Amount, Save up, capture none"

xdotool type --delay 50 "ge£é"
expect "amount badge£é"
xdotool mousemove ${save/,/ } click 1
expect "refusals 2, saves 1, focus elsewhere, Save up"

xdotool key Escape
wait $program

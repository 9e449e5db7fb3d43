#!/bin/sh
# Runs vexa-demo on the X server of xvfb-run: shows the printing card with F8, opens the
# number prompt with F9, presses OK on its empty field (the limits are 1 to 9999, so a
# warning box comes up), answers the box, cancels the prompt and closes the frame,
# expecting exit code 0. Pictures of the card and of the warning box are left in the
# output folder.
set -u
demo="$1"
out="${2:-.}"
log="$out/demo-printing-smoke.log"
: > "$log"

"$demo" > "$log" 2>&1 &
pid=$!

fail() {
    echo "printing smoke test: $1" >&2
    echo "focused window: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
    cat "$log" >&2
    kill "$pid" 2>/dev/null
    exit 1
}

shoot() {
    if command -v import > /dev/null; then
        import -window root "$out/$1" 2>/dev/null
    fi
}

expect_log() {
    for _ in $(seq 1 100); do
        grep -q "$1" "$log" && return 0
        sleep 0.1
    done
    fail "$2"
}

focus() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1) || fail "no window \"$1\""
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}

focus "VexaPointOfSale demo"
xdotool key F8
sleep 0.5
shoot demo-printing-xvfb.png
xdotool key F9
focus "Quantity"
xdotool key Return
focus "Please enter a new value."
shoot demo-printing-warning-xvfb.png
xdotool key Return
focus "Quantity"
xdotool key Escape
expect_log "status: number dialog cancelled" "the number prompt did not report its cancel"
focus "VexaPointOfSale demo"
xdotool key Escape

for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the demo did not end after its frame closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "printing smoke test: passed"

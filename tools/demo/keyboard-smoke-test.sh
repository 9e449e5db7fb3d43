#!/bin/sh
# Runs vexa-demo on the X server of xvfb-run: shows the inputs card with F7, clicks the
# keyboard icon of its Name field, presses 4, 2 and OK on the on-screen keyboard and reads
# "Name: 42" back from the status line; closes the frame and expects exit code 0.
# Pictures of the keyboard and of the card afterwards are left in the output folder.
set -u
demo="$1"
out="${2:-.}"
log="$out/demo-keyboard-smoke.log"
: > "$log"

"$demo" > "$log" 2>&1 &
pid=$!

fail() {
    echo "keyboard smoke test: $1" >&2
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

# Clicks a point of the focused window's client area.
press() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.2
}

focus "VexaPointOfSale demo"
xdotool key F7
sleep 0.5
# The keyboard icon at the right end of the Name field (the inputs card's layout).
press 348 150
focus "Keyboard"
# The keys of the number pad and OK (the keyboard's 900 x 450 layout).
press 718 220
press 778 282
shoot demo-keyboard-xvfb.png
press 729 417
expect_log "status: Name: 42$" "the Name field did not report 42 from the keyboard"
focus "VexaPointOfSale demo"
shoot demo-keyboard-inputs-xvfb.png
xdotool key Escape

for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the demo did not end after its frame closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "keyboard smoke test: passed"

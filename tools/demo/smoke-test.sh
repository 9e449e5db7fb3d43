#!/bin/sh
# Runs vexa-demo on the X server of xvfb-run: opens the dialog with F5, answers its
# message box with Yes, closes the dialog and then the frame, and expects exit code 0.
# A picture of the screen with the box open is left in the output folder.
set -u
demo="$1"
out="${2:-.}"
log="$out/demo-smoke.log"
: > "$log"

"$demo" > "$log" 2>&1 &
pid=$!

fail() {
    echo "smoke test: $1" >&2
    cat "$log" >&2
    kill "$pid" 2>/dev/null
    exit 1
}

# Waits for a window with that title and gives it the keyboard.
focus() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1) || fail "no window \"$1\""
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}

focus "VexaPointOfSale demo"
xdotool key F5
focus "Question"
if command -v import > /dev/null; then
    import -window root "$out/demo-dialog-xvfb.png" 2>/dev/null
fi
xdotool key Return
sleep 0.5
grep -q "answer 1" "$log" || fail "the box did not answer Yes"
focus "Demo dialog"
xdotool key Escape
sleep 0.5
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
echo "smoke test: passed"

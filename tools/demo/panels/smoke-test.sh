#!/bin/sh
# Runs vexa-demo on the X server of xvfb-run: shows the panels card with F10, presses
# "Show tip" and takes a picture of the screen with the tip open, closes the tip with a
# press elsewhere, opens the colour dialog from the colour field, picks a swatch, presses
# OK and reads the colour from the status line; closes the frame and expects exit code 0.
set -u
demo="$1"
out="${2:-.}"
log="$out/demo-panels-smoke.log"
: > "$log"

"$demo" > "$log" 2>&1 &
pid=$!

fail() {
    echo "panels smoke test: $1" >&2
    echo "visible windows: $(xdotool search --onlyvisible --name '' getwindowname %@ 2>&1 | tr '\n' '|')" >&2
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

frame=$(timeout 20 xdotool search --sync --onlyvisible --name '^VexaPointOfSale demo$' | tail -n 1) || fail "no frame"
xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
sleep 0.3
xdotool key F10
sleep 0.5
# The middle of "Show tip" in the frame's client area (the panels card's layout).
xdotool mousemove --window "$frame" 97 471 click 1
expect_log "status: Tip shown" "the tip button did not answer"
# The tip is a window of its own, with no title.
for _ in $(seq 1 50); do
    count=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
    [ "$count" -ge 2 ] && break
    sleep 0.1
done
[ "$count" -ge 2 ] || fail "no tip window"
shoot demo-panels-tip-xvfb.png
# A press elsewhere closes the tip; then the colour field opens the colour dialog.
xdotool mousemove --window "$frame" 900 800 click 1
sleep 0.5
xdotool mousemove --window "$frame" 441 194 click 1
dialog=""
for _ in $(seq 1 100); do
    dialog=$(xdotool search --onlyvisible --name '^$' 2>/dev/null | grep -v "^$frame\$" | tail -n 1)
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || fail "no colour dialog"
sleep 0.5
shoot demo-panels-color-dialog-xvfb.png
# Swatch 4 (228, 55, 51), then OK, in the dialog's client area.
xdotool mousemove --window "$dialog" 289 45 click 1
sleep 0.3
xdotool mousemove --window "$dialog" 200 375 click 1
expect_log "status: Colour: 228, 55, 51" "the colour field did not report the chosen colour"

xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
sleep 0.3
xdotool key Escape
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the demo did not end"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "panels smoke test passed"

#!/bin/sh
# Runs vexa-demo on an X server of its own: shows the panels card with F9, presses
# "Show tip" and takes a picture of the screen with the tip open, closes the tip with a
# press elsewhere, opens the colour dialog from the colour field, picks a swatch, presses
# OK and reads the colour from the status line; closes the frame and expects exit code 0.
set -u
name="panels smoke test"
demo="$1"
out="${2:-.}"
log="$out/demo-panels-smoke.log"
. "$(dirname "$0")/../smoke-lib.sh"
smoke_start

focus "VexaPointOfSale demo"
frame=$window
xdotool key F9
sleep 0.5
# Windows without a title before the tip opens (the tip and the dialog have none either).
baseline=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
# The middle of "Show tip" in the frame's client area (the panels card's layout).
xdotool mousemove --window "$frame" 97 471 click 1
expect_log "status: Tip shown" "the tip button did not answer"
# The tip is a window of its own, with no title.
for _ in $(seq 1 50); do
    count=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
    [ "$count" -gt "$baseline" ] && break
    sleep 0.1
done
[ "$count" -gt "$baseline" ] || fail "no tip window"
shoot demo-panels-tip-xvfb.png
# A press elsewhere closes the tip; then the colour field opens the colour dialog.
xdotool mousemove --window "$frame" 900 800 click 1
# The tip has no title either: wait until it is gone, so it is never taken for the dialog.
for _ in $(seq 1 100); do
    count=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
    [ "$count" -le "$baseline" ] && break
    sleep 0.1
done
[ "$count" -le "$baseline" ] || fail "the tip did not close"
sleep 0.3
before=$(xdotool search --onlyvisible --name '' 2>/dev/null)
# The dialog is the visible window that was not there before the press. On a busy machine
# the first press can land while the frame is still taking the focus back from the tip:
# press again (a press on the frame is dropped once the modal dialog is up).
dialog=""
for _ in 1 2 3; do
    xdotool mousemove --window "$frame" 441 194 click 1
    for _ in $(seq 1 50); do
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$before" | grep -qx "$id" || dialog=$id
        done
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] && break
done
[ -n "$dialog" ] || fail "no colour dialog"
# Time to lay out and paint on a busy machine before the presses land.
sleep 1
shoot demo-panels-color-dialog-xvfb.png
# Swatch 4 (228, 55, 51), then OK, in the dialog's client area.
xdotool mousemove --window "$dialog" 289 45 click 1
sleep 0.6
xdotool mousemove --window "$dialog" 200 375 click 1
expect_log "status: Colour: 228, 55, 51" "the colour field did not report the chosen colour"

focus_window "$frame"
xdotool key Escape
smoke_finish

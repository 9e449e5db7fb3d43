#!/bin/sh
# Runs vexa-demo on an X server of its own: opens the dialog with F5, answers its
# message box with Yes and closes the dialog; shows the controls card with F6, clicks its
# "Close Sale..." button, cancels the dialog that opens; shows the inputs card with F7,
# types an amount into its numeric field (letters and a second point are refused) and
# reads the value back from the status line; closes the frame and expects exit code 0.
# Pictures of the screen (the box, the controls card, the controls dialog, the inputs
# card) are left in the output folder.
set -u
name="smoke test"
demo="$1"
out="${2:-.}"
log="$out/demo-smoke.log"
. "$(dirname "$0")/smoke-lib.sh"
smoke_start

focus "VexaPointOfSale demo"
xdotool key F5
focus "Question"
shoot demo-dialog-xvfb.png
xdotool key Return
expect_log "answer 1" "the box did not answer Yes"
focus "Demo dialog"
xdotool key Escape
sleep 0.5
focus "VexaPointOfSale demo"
xdotool key F6
sleep 0.5
shoot demo-controls-xvfb.png
# The middle of "Close Sale..." in the frame's client area (the controls card's layout).
xdotool mousemove --window "$window" 376 353 click 1
focus "Close The Sale"
shoot demo-controls-dialog-xvfb.png
xdotool key Escape
expect_log "status: The sale stays open" "the controls dialog did not report its cancel"
focus "VexaPointOfSale demo"
xdotool key F7
sleep 0.5
# The middle of the Amount field in the frame's client area (the inputs card's layout).
xdotool mousemove --window "$window" 240 66 click 1
sleep 0.3
xdotool type --delay 50 "12a.3.45"
expect_log "status: Amount: 12.34$" "the numeric field did not report 12.34"
grep -q "status: Amount: 12.34.\|status: Amount: .*a" "$log" && fail "the numeric field took a refused character"
shoot demo-inputs-xvfb.png
xdotool key Escape

smoke_finish

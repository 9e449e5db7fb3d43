#!/bin/sh
# Runs vexa-demo on an X server of its own: shows the printing card with F8, opens the
# number prompt with F8 pressed again, types 0 and presses Enter (the limits are 1 to 9999, so a
# warning box comes up), answers the box, cancels the prompt and closes the frame,
# expecting exit code 0. Pictures of the card and of the warning box are left in the
# output folder.
set -u
name="printing smoke test"
demo="$1"
out="${2:-.}"
log="$out/demo-printing-smoke.log"
. "$(dirname "$0")/smoke-lib.sh"
smoke_start

focus "VexaPointOfSale demo"
xdotool key F8
sleep 0.5
shoot demo-printing-xvfb.png
xdotool key F8
focus "Quantity"
xdotool type 0
xdotool key Return
focus "Please enter a new value."
shoot demo-printing-warning-xvfb.png
xdotool key Return
focus "Quantity"
xdotool key Escape
expect_log "status: number dialog cancelled" "the number prompt did not report its cancel"
focus "VexaPointOfSale demo"
xdotool key Escape

smoke_finish

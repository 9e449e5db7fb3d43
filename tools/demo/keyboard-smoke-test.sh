#!/bin/sh
# Runs vexa-demo on an X server of its own: shows the inputs card with F7, clicks the
# keyboard icon of its Name field, presses 4, 2 and OK on the on-screen keyboard and reads
# "Name: 42" back from the status line; closes the frame and expects exit code 0.
# Pictures of the keyboard and of the card afterwards are left in the output folder.
set -u
name="keyboard smoke test"
demo="$1"
out="${2:-.}"
log="$out/demo-keyboard-smoke.log"
. "$(dirname "$0")/smoke-lib.sh"
smoke_start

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

smoke_finish

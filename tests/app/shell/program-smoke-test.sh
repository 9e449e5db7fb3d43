#!/bin/sh
# Runs vexapos on an X server of its own on a fresh data folder: the first run rebuilds
# the database without a version warning, ADMIN logs in and sets the password (typed twice),
# the main card shows, "Log Out" is chosen from the File menu, Exit is pressed on the login
# card; the exit code must be 0. Pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-smoke.XXXXXX")
log="$out/vexapos-smoke.log"
: > "$log"
edition=VexaWholesale
drive="smoke test"
. "$(dirname "$0")/../../support/program-drive.sh"

# The edition left unset: the default one.
VEXAPOS_DATA_DIR="$data/data" VEXAPOS_EDITION= "$program" > "$log" 2>&1 &
pid=$!

# A new data folder is current: no version warning before the login card.
focus "VexaWholesale"
sleep 1
no_window "Warning"
shoot vexapos-login.png
frame=$window
# The user name is ADMIN already; the password box has the focus and stays empty.
xdotool key Return
focus "Set Administrator Password"
shoot vexapos-set-password.png
xdotool type --delay 30 "Smoke-Test-1"
xdotool key Tab
xdotool type --delay 30 "Smoke-Test-1"
xdotool key Return
# The empty store's setup warning after the login.
focus "Warning"
xdotool key Return
focus "VexaWholesale"
sleep 0.5
grep -q "Set Administrator Password" "$log" && fail "the set-password dialog reported a problem"
shoot vexapos-main.png
# "File" at the left of the drawn menu bar.
xdotool mousemove --window "$frame" 20 12 click 1
# The drop-down is a window of its own (a sanitized build is slow to show it).
sleep 1.5
shoot vexapos-menu.png
# Create Missing Tables, Backup, Restore, Log Out, Exit: the fourth.
xdotool key Down Down Down Down Return
sleep 2
shoot vexapos-logged-out.png
focus "VexaWholesale"
exit_from_login "$frame"
[ "$status" -eq 0 ] || fail "exit code $status"
[ -s "$data/data/defaultuser.dat" ] || fail "the login did not write the last-user file"
rm -rf "$data"
echo "smoke test: passed"

#!/bin/sh
# The administration card in the real program on the X server of xvfb-run, retail edition,
# fresh data folder: ADMIN logs in for the first time (sets the password), presses "System
# Administration" on the home dashboard, opens the "Payment Calculator" from the Utilities
# menu and closes it, presses "Exit Administration" (the same cell then opens nothing), logs
# out and exits; the exit code must be 0. Pictures of the screen are left in the output
# folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-admin.XXXXXX")
log="$out/vexapos-admin.log"
: > "$log"
edition=VexaRetail
. "$(dirname "$0")/../../support/program-drive.sh"

fail() {
    echo "admin test: $1" >&2
    echo "focused window: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
    cat "$log" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$data"
    exit 1
}

# The maximised frame (1280 x 1024, no window manager) while someone is logged in: the
# drawn menu bar (24 px) above the card. The card's grid: 25 px margins, five equal button
# columns with 10 px gaps, an 80 px title row, ten equal button rows with 5 px gaps under it
# and an empty last row of the same share; the table panel keeps 1 px between neighbours.
frame_width=1280
card_top=24
card_height=$((1024 - card_top))
fill_width=$(((frame_width - 2 * 25 - 4 * 10 - 10) / 5))
fill_height=$(((card_height - 80 - 9 * 5 - 20) / 11))
# The centre of the button in column 1, 3, 5, 7 or 9 and row 1, 3, .. 19 of the card.
admin_cell() {
    cell_x=$((25 + 1 + ($1 - 1) / 2 * (fill_width + 1 + 10 + 1) + fill_width / 2))
    cell_y=$((card_top + 80 + 1 + ($2 - 1) / 2 * (fill_height + 1 + 5 + 1) + fill_height / 2))
}
admin_button() {
    admin_cell "$1" "$2"
    xdotool mousemove --window "$window" "$cell_x" "$cell_y" click 1
    sleep 1
}
# The tool bar's first button on the home dashboard.
system_administration() {
    xdotool mousemove --window "$window" 110 54 click 1
    sleep 1.5
}
exit_administration() { admin_button 9 19; }
utilities() { admin_button 7 19; }
# Popup menus are windows without a title (as are a few of SDL's own): counted before and
# after a press, they tell whether it showed a menu.
untitled_windows() { xdotool search --onlyvisible --name '^$' 2>/dev/null | wc -l; }

start
focus "$edition"
sleep 1
no_window "Warning"
set_admin_password "Admin-Test-1"
system_administration
focus "$edition"
shoot vexapos-admin-panel.png

# Utilities, then its first item: the loan calculator over the card.
before=$(untitled_windows)
utilities
shoot vexapos-admin-utilities.png
[ "$(untitled_windows)" -gt "$before" ] || fail "Utilities showed no menu"
xdotool key Down Return
focus "Payment Calculator"
shoot vexapos-admin-calculator.png
xdotool key Escape
sleep 1
focus "$edition"

exit_administration
shoot vexapos-admin-exited.png
# The home dashboard is up again: where Utilities was, no menu opens.
before=$(untitled_windows)
utilities
[ "$(untitled_windows)" -eq "$before" ] || fail "the administration card stayed up after Exit Administration"

log_out_and_exit vexapos-admin-logged-out.png
[ "$status" -eq 0 ] || fail "exit code $status"
rm -rf "$data"
echo "admin test: passed"

#!/bin/sh
# Runs vexapos on the X server of xvfb-run on a fresh data folder: the first run rebuilds
# the database without a version warning, ADMIN logs in and sets the password (typed twice),
# the main card shows, "Log Out" is chosen from the File menu, Exit is pressed on the login
# card; the exit code must be 0. Pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-smoke.XXXXXX")
log="$out/vexapos-smoke.log"
: > "$log"

VEXAPOS_DATA_DIR="$data/data" VEXAPOS_EDITION= "$program" > "$log" 2>&1 &
pid=$!

fail() {
    echo "smoke test: $1" >&2
    echo "focused window: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
    cat "$log" >&2
    kill "$pid" 2>/dev/null
    rm -rf "$data"
    exit 1
}

shoot() {
    if command -v import > /dev/null; then
        import -window root "$out/$1" 2>/dev/null
    fi
}

focus() {
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1) || fail "no window \"$1\""
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}
# Fails when a window of that title is shown (a box the run must not raise).
no_window() {
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 && fail "unexpected window \"$1\""
    return 0
}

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
# The Exit button of the login form (the form is centred on the 1280 x 1024 screen); pressed
# again while the program is still there, in case the login card was not drawn yet.
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$frame" 695 425 click 1
    for _ in $(seq 1 40); do
        kill -0 "$pid" 2>/dev/null || break 2
        sleep 0.1
    done
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Exit"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
[ -s "$data/data/defaultuser.dat" ] || fail "the login did not write the last-user file"
rm -rf "$data"
echo "smoke test: passed"

# Steps shared by the drives of the real program under xvfb-run (no window manager), sourced
# by POSIX sh scripts. The script sets program, out, data, log, edition and drive (its name
# in messages); pid holds the running program.
pid=

# Ends the drive with its text (and the script's further problems, if it keeps any), the
# focused window and the program's log; stops the program and removes the data folder.
fail() {
    echo "$drive: $1" >&2
    [ -n "${problems:-}" ] && printf 'also:%b\n' "$problems" >&2
    echo "focused window: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
    cat "$log" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$data"
    exit 1
}

shoot() {
    if command -v import > /dev/null; then
        import -window root "$out/$1" 2>/dev/null
    fi
}
# With no window manager nothing gives a new window the keyboard: the drive does. Sets
# window; a window that never shows fails the drive with a picture of the screen.
focus() {
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1)
    [ -n "$window" ] || { shoot vexapos-missing-window.png; fail "no window \"$1\""; }
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}
# True when a window of that title shows within the given seconds.
appears() {
    timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" > /dev/null 2>&1
}
# Fails when a window of that title is shown (a box the run must not raise).
no_window() {
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 && fail "unexpected window \"$1\""
    return 0
}
# Screen coordinates of the maximised order entry and the dialogs over it (1280 x 1024).
at() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
start() {
    # No print server answers at this address, so "PDF" is the only printer: a receipt
    # becomes a file in the data folder.
    CUPS_SERVER=127.0.0.1:9 VEXAPOS_DATA_DIR="$data" VEXAPOS_EDITION="$edition" "$program" >> "$log" 2>&1 &
    pid=$!
}
# The first login of a new data folder: ADMIN sets the password (typed twice) and answers
# the empty store's setup warning.
set_admin_password() {
    xdotool key Return
    focus "Set Administrator Password"
    xdotool type --delay 30 "$1"
    xdotool key Tab
    xdotool type --delay 30 "$1"
    xdotool key Return
    focus "Warning"
    xdotool key Return
    focus "$edition"
    sleep 0.5
}
# Exit on the login card of window $1 (centred on the 1280 x 1024 screen), pressed again
# while the program is still there in case the card was not drawn yet. Sets status to the
# exit code.
exit_from_login() {
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$1" 695 425 click 1
        for _ in $(seq 1 40); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after Exit"
    wait "$pid"
    status=$?
    pid=
}
# Log Out from the File menu (its fourth item), then Exit on the login card.
log_out_and_exit() {
    focus "$edition"
    xdotool mousemove --window "$window" 20 12 click 1
    sleep 1.5
    xdotool key Down Down Down Down Return
    sleep 2
    focus "$edition"
    [ -n "${1:-}" ] && shoot "$1"
    exit_from_login "$window"
}

# Shared plumbing of the demo's Xvfb smoke tests, sourced by each script after it has set
#   name  (how its messages start), demo (the program), out (the output folder) and log.
# smoke_start runs the demo; the script then drives it with focus, press, expect_log and
# shoot, and ends with smoke_finish, which expects the demo to end with exit code 0.

fail() {
    echo "$name: $1" >&2
    echo "focused window: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
    echo "visible windows: $(xdotool search --onlyvisible --name '' getwindowname %@ 2>&1 | tr '\n' '|')" >&2
    cat "$log" >&2
    kill "$pid" 2>/dev/null
    exit 1
}

smoke_start() {
    : > "$log"
    "$demo" > "$log" 2>&1 &
    pid=$!
}

# A picture of the whole screen, when ImageMagick is there.
shoot() {
    if command -v import > /dev/null; then
        import -window root "$out/$1" 2>/dev/null
    fi
}

# Waits (up to 10 seconds: the machine may be busy) for a line of the demo's output.
expect_log() {
    for _ in $(seq 1 100); do
        grep -q "$1" "$log" && return 0
        sleep 0.1
    done
    fail "$2"
}

# Gives the keyboard to a window known by its id.
focus_window() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.3
}

# Waits for a window with that title and gives it the keyboard; its id is left in $window.
focus() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1) || fail "no window \"$1\""
    focus_window "$window"
}

# Clicks a point of the client area of $window.
press() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.2
}

# Waits for the demo to end (its frame was just closed) and checks its exit code.
smoke_finish() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the demo did not end after its frame closed"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit code $status"
    echo "$name: passed"
}

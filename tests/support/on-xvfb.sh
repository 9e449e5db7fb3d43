#!/bin/sh
# on-xvfb.sh COMMAND [ARGS...]
# Runs a command on an X server of its own (1280x1024x24, no window manager) and stops the
# server afterwards. The server picks a free display itself (-displayfd), so any number of
# these run side by side; the command's exit code is the script's.
dir=$(mktemp -d "${TMPDIR:-/tmp}/vexa-xvfb.XXXXXX") || exit 1
xpid=
stop() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
    rm -rf "$dir"
}
trap 'stop; exit 143' TERM
trap 'stop; exit 130' INT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
# The server writes its display number (in one write) once it accepts clients.
display=
for _ in $(seq 1 200); do
    display=$(cat "$dir/display" 2>/dev/null)
    [ -n "$display" ] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "on-xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    stop
    exit 1
fi
unset XAUTHORITY
DISPLAY=":$display" "$@" &
child=$!
trap 'kill "$child" 2>/dev/null; wait "$child"; stop; exit 143' TERM
trap 'kill "$child" 2>/dev/null; wait "$child"; stop; exit 130' INT
wait "$child"
status=$?
stop
exit "$status"

#!/bin/sh
# Runs vexa-demo on a private Xvfb, stops the X server under it and expects the demo to
# end by itself within 10 seconds with exit code 1 and its message, instead of spinning.
set -u
demo="$1"
out="${2:-.}"
log="$out/demo-display-loss.log"
displayFile="$out/demo-display-loss.display"
: > "$log"
: > "$displayFile"

command -v Xvfb > /dev/null || { echo "display loss test: no Xvfb" >&2; exit 77; }
# -displayfd: the server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$displayFile" 2> /dev/null &
xvfb=$!
demoPid=""

fail() {
    echo "display loss test: $1" >&2
    cat "$log" >&2
    [ -n "$demoPid" ] && kill -9 "$demoPid" 2> /dev/null
    kill "$xvfb" 2> /dev/null
    exit 1
}

for _ in $(seq 1 100); do
    [ -s "$displayFile" ] && break
    sleep 0.1
done
[ -s "$displayFile" ] || fail "Xvfb did not start"
display=":$(head -n 1 "$displayFile")"

DISPLAY="$display" "$demo" > "$log" 2>&1 &
demoPid=$!
# Long enough for the frame to be up and the loop to wait on the server.
sleep 2
kill -0 "$demoPid" 2> /dev/null || fail "the demo ended before the display went away"

kill "$xvfb"
wait "$xvfb" 2> /dev/null
for _ in $(seq 1 100); do
    kill -0 "$demoPid" 2> /dev/null || break
    sleep 0.1
done
kill -0 "$demoPid" 2> /dev/null && fail "the demo still runs 10 seconds after its display went away"
wait "$demoPid"
status=$?
[ "$status" -eq 1 ] || fail "exit code $status instead of 1"
grep -q "connection to the display was lost" "$log" || fail "no message about the lost display"
echo "display loss test: passed"

#!/bin/sh
# Runs vexapos on an X server of its own with a database that is not where its settings
# file says: the start-up "Database Error" box shows before any frame. SIGTERM must end the program
# while the box is open: the process is gone within 2 s and its exit code is not 0.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-term.XXXXXX")
log="$out/vexapos-termination.log"
: > "$log"
edition=VexaWholesale
drive="termination test"
. "$(dirname "$0")/../../support/program-drive.sh"

mkdir -p "$data/data"
printf '[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=N\n[Connection]\nDatabaseName=%s\n' \
    "$data/no-such-folder/shop.db" > "$data/data/$edition.ini"
VEXAPOS_DATA_DIR="$data/data" VEXAPOS_EDITION="$edition" "$program" > "$log" 2>&1 &
pid=$!

focus "Database Error"
shoot vexapos-termination-box.png
kill -TERM "$pid"
# Polled: the box must not hold the request until OK is pressed.
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 20 ] || fail "still running 2 s after SIGTERM"
    sleep 0.1
done
wait "$pid"
status=$?
pid=
[ "$status" -ne 0 ] || fail "exit code 0 after a request to end during the start-up"
[ "$status" -lt 128 ] || fail "ended by the signal itself (status $status), not by the program"
rm -rf "$data"
echo "termination test: passed"

#!/bin/sh
# The real program on an X server of its own, retail edition, in the ways a shop's start
# and end go wrong. Each case names the exit code and the message it must give:
#   signal mid-sale   SIGTERM with an unsaved order on the sale screen: gone within 2 s,
#                     exit 1, the log names the order and its dropped lines, nothing saved,
#                     the database closed (its write-ahead log folded back);
#   missing database  the database file of an earlier run removed: the "Database Error" box
#                     names it and the settings file, exit 1, no new database;
#   garbled name      a settings file naming the database with random bytes: the same box,
#                     exit 1, nothing made in the working folder;
#   full disk         a first run under a file-size limit: the box says the disk is full,
#                     exit 1, no half-made database kept; the next run builds it.
set -u
program="$1"
out="${2:-.}"
home=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-cases.XXXXXX")
data="$home/data"
log="$out/vexapos-startup-cases.log"
: > "$log"
edition=VexaRetail
drive="start-up cases test"
. "$(dirname "$0")/../../support/program-drive.sh"

db="$data/$edition.db"
settings="$data/$edition.ini"
programLog="$data/${edition}Log.txt"
table=""
row() { table="$table$(printf '%-17s exit %-3s %s' "$1" "$2" "$3")\n"; }

# Waits for the program to end by itself within $1 tenths of a second; sets status.
ends_within() {
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -le "$1" ] || fail "still running $(($1 / 10)) s later"
        sleep 0.1
    done
    wait "$pid"
    status=$?
    pid=
}
# The refusal box of start-up: shown, its text in the log, OK ends the program with 1.
refused() {
    focus "Database Error"
    shoot "vexapos-case-$1.png"
    xdotool key Return
    ends_within 50
    [ "$status" -eq 1 ] || fail "$1: exit code $status, not 1"
    said=$(grep -a "^.*Database Error: " "$programLog" | tail -n 1 | sed 's/^.*Database Error: //')
    [ -n "$said" ] || fail "$1: the log does not keep the box's text"
}

# signal mid-sale
start
focus "$edition"
sleep 1
set_admin_password "Cases-Test-1"
log_out_and_exit
[ "$status" -eq 0 ] || fail "first run: exit code $status"
sqlite3 "$db" <<SQL || fail "the shop could not be stored"
INSERT INTO TaxRate (tyxuid, isactive, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate)
  VALUES ('20260101000000000000000011', 'Y', '20000101', 8, 0, 0);
INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType)
  VALUES ('20260101000000000000000021', 'Y', 'Cash', 'Cash');
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'MUG-100', 'Coffee Mug', 10, 'C', 50);
INSERT INTO system_locations_table1234 (tyxuid, companyname) VALUES ('20260101000000000000000031', 'Harbour Goods');
SQL
password="Cases-Test-1"
log_in_admin
# Checkout, the first of the home's buttons; one line rung up, nothing paid.
xdotool mousemove --window "$window" 185 457 click 1
focus "New Order"
sleep 1
at 135 97
xdotool type --delay 30 "MUG-100"
xdotool key Return
sleep 0.5
xdotool key Return
sleep 1
shoot vexapos-case-mid-sale.png
kill -TERM "$pid"
ends_within 20
[ "$status" -eq 1 ] || fail "signal mid-sale: exit code $status, not 1"
dropped="The program ends on request: the order (new, never saved) was left unsaved; 1 line of it was dropped."
grep -aqF "$dropped" "$programLog" || fail "signal mid-sale: no log line naming the dropped order"
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM OrderHeader')" = 0 ] || fail "signal mid-sale: an order was saved"
[ ! -s "$db-wal" ] || fail "signal mid-sale: the database was not closed (its log is left)"
[ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "signal mid-sale: the database is damaged"
row "signal mid-sale" "$status" "$dropped"

# missing database
rm -f "$db" "$db-wal" "$db-shm"
start
refused missing-database
[ "$said" = "The database file $db named in $settings was not found. Restore it, or remove the settings file to start a new shop." ] ||
    fail "missing database: the box said: $said"
[ ! -e "$db" ] || fail "missing database: a new database was made"
row "missing database" "$status" "$said"

# garbled name
work="$home/work"
mkdir -p "$work"
printf '[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=N\n[Connection]\nDatabaseName=\217\001q\303(shop.db\n' > "$settings"
(cd "$work" && CUPS_SERVER=127.0.0.1:9 VEXAPOS_DATA_DIR="$data" VEXAPOS_EDITION="$edition" "$program" >> "$log" 2>&1) &
pid=$!
refused garbled-name
case "$said" in
"The database name \""*"\" in $settings is not an absolute path of a folder this user can write."*) ;;
*) fail "garbled name: the box said: $said" ;;
esac
[ -z "$(ls -A "$work")" ] || fail "garbled name: something was made in the working folder: $(ls -A "$work")"
row "garbled name" "$status" "$said"

# full disk: a new data folder whose files may not grow past 64 KiB (dash counts 512-byte
# blocks); SIGXFSZ is ignored by the program, so its writes fail as on a full disk.
rm -rf "$data"
(ulimit -f 128 && exec env CUPS_SERVER=127.0.0.1:9 VEXAPOS_DATA_DIR="$data" VEXAPOS_EDITION="$edition" "$program" \
    >> "$log" 2>&1) &
pid=$!
refused full-disk
case "$said" in
"The database $db could not be made: "*"The disk holding $data is full ("*) ;;
*) fail "full disk: the box said: $said" ;;
esac
for suffix in "" -wal -shm -journal; do
    [ ! -e "$db$suffix" ] || fail "full disk: a half-made $db$suffix was kept"
done
grep -q "RebuildDatabase=Y" "$settings" || fail "full disk: the next start would not build the database"
row "full disk" "$status" "$said"
# With room again the next start builds it: the first login's password question shows.
start
focus "$edition"
sleep 1
no_window "Database Error"
[ -s "$db" ] || fail "full disk: the next start made no database"
kill -TERM "$pid"
ends_within 20

printf '%b' "$table"
rm -rf "$home"
echo "start-up cases test: passed"

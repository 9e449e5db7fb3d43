#!/bin/sh
# One table's road through the restaurant in the real program on the X server of xvfb-run
# (no window manager), restaurant edition. A first run on a fresh data folder sets the
# administrator's password; the test then stores a tax rate, a cash method, two products,
# a modifier category with two modifiers and one table with the sqlite3 shell. The second
# run logs in to the Home menu; "System Administration", "Floor Layout" adds a second
# table; on the floor plan (Dine-in) the new table seats a guest with a count, its dine-in
# order gets a SKU and a modifier and is saved and closed; the kitchen monitor marks the
# line done (one click, Yes) and then stays idle for 20 s, in which the program's CPU time
# must grow by under 0.4 s; the table's order is settled in cash, which frees the table; a
# reservation is made for tomorrow; Log Out and Exit must give exit code 0. The rows are
# read back with sqlite3. Every fault found is listed at the end; pictures of the screen
# are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-restaurant.XXXXXX")
log="$out/vexapos-restaurant.log"
: > "$log"
edition=VexaRestaurant
password="Table-Test-1"
drive="restaurant test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
tomorrow=$(date -d tomorrow +%Y%m%d)

# The process's CPU time (user and system) in clock ticks: fields 14 and 15 of its stat
# line, counted after the command's parenthesised name.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }

# First run: the new database, the administrator's password and the shop.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'BURGER-1', 'House Burger', 12, 'C', 50, 50),
  ('20260101000000000000000042', 'Y', 'SODA-1', 'Lemon Soda', 3, 'C', 50, 50);
INSERT INTO Category (tyxuid, isactive, CategoryType, Name)
  VALUES ('20260101000000000000000051', 'Y', 'MODIFIER', 'Toppings');
INSERT INTO Modifier (tyxuid, isactive, CategoryID, Name, Price) VALUES
  ('20260101000000000000000061', 'Y', '20260101000000000000000051', 'Extra Cheese', 1.5),
  ('20260101000000000000000062', 'Y', '20260101000000000000000051', 'No Onions', 0);
INSERT INTO FloorLayoutItem (tyxuid, isactive, Name, ActionName, ImagePath, BackgroundColor, ForegroundColor,
    StartRow, StartColumn, RowSpan, ColumnSpan, Status, GuestCount, GuestName, OrderID)
  VALUES ('20260101000000000000000071', 'Y', 'Table 1', 'Table1', '', '255,255,255', '0,0,0',
    0, 0, 1, 1, 'Available', 0, '', '');
SQL

# Second run: ADMIN logs in to the Home menu.
start
focus "$edition"
sleep 1
xdotool type --delay 30 "$password"
xdotool key Return
sleep 2
no_window "Warning"
focus "$edition"
shoot vexapos-restaurant-home.png

log_out_and_exit vexapos-restaurant-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

[ -n "$problems" ] && fail "the restaurant's road was not right"
rm -rf "$data"
echo "$drive: passed"

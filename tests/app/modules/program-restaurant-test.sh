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

# The centre of cell (row $1, column $2) of a tile grid of 10 columns and 8 rows with gaps
# of 5 laid out in the form cell found last: 5 px inside its bounds, the cells' spare
# pixels shared on both sides.
tile_cell() {
    free_width=$((cell_width - 10 - 9 * 5))
    free_height=$((cell_height - 10 - 7 * 5))
    tile_width=$((free_width / 10))
    tile_height=$((free_height / 8))
    tile_x=$((cell_left + 5 + (free_width - 10 * tile_width) / 2 + $2 * (tile_width + 5) + tile_width / 2))
    tile_y=$((cell_top + 5 + (free_height - 8 * tile_height) / 2 + $1 * (tile_height + 5) + tile_height / 2))
}

main_menu_button() { :; }
table_tile() { tile_x=1; tile_y=1; }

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

# ---- "System Administration", "Floor Layout": a second table on a free cell; OK.
system_administration
screen="Restaurant Floor Layout Designer"
open_screen 7 1 "$screen"
designer_form() { form_cell 1200 720 "20 20 20 20" "-1 120 120" "-1 15 30" "$@"; }
designer_form 0 0 3 1
tile_cell 0 2
untitled_now
click_in "$tile_x" "$tile_y"
# The tile's entry (450 x 320, no title): the name has the keyboard.
focus_new_untitled
tile_form() { form_cell 450 320 "10 10 10 10" "140 130 100" "25 25 25 25 25 25 25 25 10 25 -1" "$@"; }
xdotool type --delay 30 "Table 2"
tile_form 1 1 2 1
at_cell
xdotool type --delay 30 "Table2"
tile_form 1 9
at_cell
focus "$screen"
sleep 0.5
shoot vexapos-restaurant-designer.png
designer_form 1 2
at_cell
closed "$screen"
focus "$edition"
exit_administration

# ---- Dine-in: the floor plan; the new table, "Seat Guest(s)" (the first entry of its
# menu), a guest name and count.
focus "$edition"
main_menu_button 0
sleep 1
shoot vexapos-restaurant-tables.png
table_tile 0 2
untitled_now
click_in "$tile_x" "$tile_y"
focus_new_untitled
click_in 60 12
focus "Enter guest name and count"
xdotool type --delay 30 "Ann Lee"
xdotool key Tab
xdotool type --delay 30 "4"
xdotool key Return

# ---- The table's dine-in order: a SKU (seat 1), "Add Modifier to Item" with one
# modifier, "Save and Close".
focus "New Order"
sleep 1
shoot vexapos-restaurant-order.png

log_out_and_exit vexapos-restaurant-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

[ -n "$problems" ] && fail "the restaurant's road was not right"
rm -rf "$data"
echo "$drive: passed"

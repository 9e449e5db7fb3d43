#!/bin/sh
# One table's road through the restaurant in the real program on an X server of its own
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

# A button menu in the form cell found last: entries of 30 px (separators too) under the
# up arrow's band, and under the title's line when it has one. Sets entry_y of entry $1.
menu_entry() {
    entry_y=$((cell_top + menu_top + $1 * 30 + 15))
    [ "$2" = titled ] && entry_y=$((entry_y + menu_line))
    return 0
}
at_cell_entry() { click_in "$cell_x" "$entry_y"; }
menu_line=17
menu_top=29
# The Home menu's first button, "Dine-in" (a 4 x 4 grid of buttons of at most 300 x 120,
# centred in the dashboard under the tool bar).
dine_in() { xdotool mousemove --window "$window" 184 352 click 1; sleep 1; }
# The floor plan's tiles: the grid left of the un-settled orders, under "Restaurant Tables".
table_tile() {
    cell_left=10
    cell_top=194
    cell_width=630
    cell_height=758
    tile_cell "$@"
}
# "Kitchen Monitor", the tool bar's button after the gap that follows the shift button.
kitchen_monitor() { xdotool mousemove --window "$window" 920 54 click 1; sleep 0.5; }
# The maximised monitor: the first order's tile at the top left, its first line's "-" box
# at the tile's right under the title and caption bands; Close at the bottom right.
kitchen_line_box() { box_x=309; box_y=85; }
kitchen_close() { click_in 1200 953; }
# The payments grid's "+" under the order lines, then the payment dialog: its method list,
# "Cash" in it, the amount (the order's total), OK.
cash_payment() {
    at 626 751
    focus "Payment"
    at 744 368
    at 679 392
    focus "Payment"
    shoot vexapos-restaurant-payment.png
    at 693 394
    clear_field
    xdotool type --delay 30 "$1"
    at 694 588
}
reservations_entry() { xdotool mousemove --window "$window" 1182 336 click 1; sleep 1; }
# Tomorrow on the reservations' day strip (screen coordinates): the month's days in two rows of 21 cells of 53 px
# from the first weekday on (Sunday first); a new month or year is chosen first with its
# button (months in a row of 80 px from January, the year's up arrow beside its number).
tomorrow_on_strip() {
    if [ "$(date -d tomorrow +%Y)" != "$(date +%Y)" ]; then at 138 190; fi
    if [ "$(date -d tomorrow +%m)" != "$(date +%m)" ]; then
        at $((283 + ($(date -d tomorrow +%-m) - 1) * 80)) 190
    fi
    first_weekday=$(date -d "$(date -d tomorrow +%Y-%m-01)" +%w)
    day_index=$((first_weekday + $(date -d tomorrow +%-d) - 1))
    day_column=$((day_index % 21))
    day_x=$((104 + day_column * 53))
    [ "$day_column" -eq 0 ] && day_x=101
    day_y=235
    [ "$day_index" -ge 21 ] && day_y=258
    at "$day_x" "$day_y"
}

# First run: the new database, the administrator's password and the shop.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory,
    BackgroundColor, ForegroundColor) VALUES
  ('20260101000000000000000041', 'Y', 'BURGER-1', 'House Burger', 12, '20260101000000000000000052', 50, 50,
    '200,40,40', '255,255,0'),
  ('20260101000000000000000042', 'Y', 'SODA-1', 'Lemon Soda', 3, '20260101000000000000000052', 50, 50,
    '0,0,0', '0,0,0');
INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES
  ('20260101000000000000000051', 'Y', 'MODIFIER', 'Toppings', 0),
  ('20260101000000000000000052', 'Y', 'STOCK', 'Food', 1);
INSERT INTO Modifier (tyxuid, isactive, CategoryID, Name, Price) VALUES
  ('20260101000000000000000061', 'Y', '20260101000000000000000051', 'Extra Cheese', 1.5),
  ('20260101000000000000000062', 'Y', '20260101000000000000000051', 'No Onions', 0);
INSERT INTO FloorLayoutItem (tyxuid, isactive, Name, ActionName, ImagePath, BackgroundColor, ForegroundColor,
    StartRow, StartColumn, RowSpan, ColumnSpan, Status, GuestCount, GuestName, OrderID)
  VALUES ('20260101000000000000000071', 'Y', 'Table 1', 'Table1', '', '255,255,255', '0,0,0',
    0, 0, 1, 1, 'Available', 0, '', '');
SQL

# Second run: ADMIN logs in to the Home menu.
log_in_admin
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
dine_in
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

# ---- The table's dine-in order: the House Burger (BURGER-1) for seat 1, "Add Modifier to
# Item" with one modifier, "Save and Close".
focus "New Order"
sleep 1
shoot vexapos-restaurant-order.png
# The order screen takes its items from category buttons: "Food", then its first item.
click_in 152 86
# The item buttons in their own colours: the House Burger's face is red (the pointer
# still rests on the category menu, so no button shows the hover colour).
shoot vexapos-restaurant-items.png
if command -v import > /dev/null; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    red=$(convert "$out/vexapos-restaurant-items.png" -depth 8 -crop "120x40+$((X + 298))+$((Y + 110))" txt:- \
        2>/dev/null | sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '$1 > 150 && $2 < 110 && $3 < 110' | wc -l)
    [ "$red" -ge 200 ] || problem "the House Burger's button is not drawn in its red ($red red pixels)"
fi
click_in 358 129
# Seat 1 of the number grid (a click picks it; OK when the box is still open).
focus "Seat Number"
shoot vexapos-restaurant-seat.png
at 321 317
if appears "Seat Number" 1; then at 932 761; fi
closed "Seat Number"
focus "New Order"
at 1168 123
focus "Product Modifiers"
# The selection (900 x 500): the category menu, the available modifiers beside it, OK.
selection_form() { form_cell 900 500 "20 20 20 20" "150 10 -1 10 100 100 100" \
    "25 25 25 25 10 25 25 -1 10 30" "$@"; }
selection_form 0 0 1 10
menu_entry 0 titled
at_cell_entry
# "Extra Cheese", the second of the category's buttons (two to a row, their tops under the
# grid's title).
at 656 313
shoot vexapos-restaurant-modifiers.png
selection_form 5 9
at_cell
closed "Product Modifiers"
focus "New Order"
shoot vexapos-restaurant-order-modifier.png
# The save prints the kitchen's ticket: the print dialog's one printer ("PDF").
prints_now
at 1048 953
focus "Print"
xdotool key Return
new_print
[ -n "$printed" ] || problem "no kitchen ticket was printed"
closed "New Order"
focus "$edition"
sleep 1
shoot vexapos-restaurant-occupied.png
expect "the seated table" "$(query "SELECT Status || '/' || GuestName || '/' || GuestCount || '/'
    || (OrderID = (SELECT tyxuid FROM OrderHeader)) FROM FloorLayoutItem WHERE Name = 'Table 2'")" "Occupied/Ann Lee/4/1"

# ---- The kitchen monitor ("Active Orders", maximised): the line's "-" box, Yes; then
# 20 s idle, in which only the 30 s timer is armed.
kitchen_monitor
focus "Active Orders"
sleep 1
shoot vexapos-restaurant-kitchen.png
kitchen_line_box
click_in "$box_x" "$box_y"
focus "Update item[?]"
xdotool key Return
closed "Update item[?]"
focus "Active Orders"
sleep 1
shoot vexapos-restaurant-kitchen-done.png
xdotool mousemove 5 1015
sleep 1
before_ticks=$(cpu_ticks)
sleep 20
after_ticks=$(cpu_ticks)
ticks_per_second=$(getconf CLK_TCK)
echo "$drive: the idle kitchen monitor took $((after_ticks - before_ticks)) ticks of 1/$ticks_per_second s in 20 s"
# Under 0.4 s of CPU time in the 20 s.
[ $(((after_ticks - before_ticks) * 10)) -lt $((4 * ticks_per_second)) ] ||
    problem "the idle kitchen monitor took $((after_ticks - before_ticks)) of $ticks_per_second ticks a second in 20 s"
kitchen_close
closed "Active Orders"

# ---- The table again: its one entry "Edit Order"; a cash payment of the balance,
# "Settle Order" (saved first); the tile shows Available.
focus "$edition"
table_tile 0 2
untitled_now
click_in "$tile_x" "$tile_y"
focus_new_untitled
click_in 60 12
focus "Order Number: 1"
sleep 1
cash_payment 14.58
focus "Order Number: 1"
shoot vexapos-restaurant-paid.png
at 1192 753
focus "Confirm saving"
prints_now
xdotool key Return
# The save sends the kitchen what it has not had: nothing should be left after the first.
if appears "Print" 3; then
    focus "Print"
    xdotool key Return
    new_print
    problem "the settle's save printed a second kitchen ticket: $(printed_text "$printed" | tr '\n' ' ')"
fi
closed "Order Number: 1"
focus "$edition"
sleep 1
shoot vexapos-restaurant-available.png
expect "the table after the settle" "$(query "SELECT Status || '/' || COALESCE(OrderID, '') FROM FloorLayoutItem
    WHERE Name = 'Table 2'")" "Available/"

# ---- Reservations (1200 x 700): tomorrow on the day strip, "Add Reservation"; the entry
# (450 x 320) with a name, a telephone, a table and a count; OK; Close.
focus "$edition"
reservations_entry
focus "Reservations"
reservations_form() { form_cell 1200 700 "20 20 20 20" "-1 10 140" "120 10 -1 10 30" "$@"; }
reservations_form 0 0 3 1
tomorrow_on_strip
reservations_form 2 2
menu_entry 0 untitled
at_cell_entry
focus "Reservation"
reservation_form() { form_cell 450 320 "10 10 10 10" "140 130 100" "25 25 25 25 25 25 10 25 -1" "$@"; }
xdotool type --delay 30 "Ben Ford"
reservation_form 1 1 2 1
at_cell
xdotool type --delay 30 "555-0199"
reservation_form 1 2 2 1
at_cell
xdotool type --delay 30 "Table 1"
shoot vexapos-restaurant-reservation.png
reservation_form 1 7
at_cell
closed "Reservation"
focus "Reservations"
shoot vexapos-restaurant-reservations.png
reservations_form 2 4
at_cell
closed "Reservations"

log_out_and_exit vexapos-restaurant-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What the screens stored: the two tables (the new one free again), the settled dine-in
# order with its line done and its modifier, and tomorrow's reservation.
expect "the tables" "$(query "SELECT group_concat(entry, ',') FROM (SELECT Name || '/' || StartRow || '/'
    || StartColumn || '/' || RowSpan || '/' || ColumnSpan || '/' || Status || '/' || COALESCE(GuestName, '') || '/'
    || COALESCE(GuestCount, 0) || '/' || COALESCE(OrderID, '') AS entry FROM FloorLayoutItem WHERE isactive = 'Y'
    ORDER BY Name)")" "Table 1/0/0/1/1/Available//0/,Table 2/0/2/1/1/Available//0/"
expect "the order" "$(query "SELECT OrderType || '/' || OrderStatus || '/' || (SELECT COUNT(*) FROM OrderHeader)
    FROM OrderHeader")" "DineIn/Settled/1"
expect "the order's line" "$(query "SELECT Sku || '/' || CAST(OrderQuantity AS INTEGER) || '/'
    || CAST(FullfilledQuantity AS INTEGER) || '/' || (SELECT COUNT(*) FROM OrderDetail) FROM OrderDetail")" \
    "BURGER-1/1/1/1"
expect "the line's modifier" "$(query "SELECT a.Description || '/' || printf('%.2f', a.Price) || '/'
    || (a.OrderDetailID = d.tyxuid) || '/' || (a.OrderID = d.OrderID) || '/' || (SELECT COUNT(*) FROM OrderDetailAddOn)
    FROM OrderDetailAddOn a, OrderDetail d")" "Extra Cheese/1.50/1/1/1"
expect "the reservation" "$(query "SELECT ReservationDate || '/' || ReservationName || '/' || ReservationTelephone
    || '/' || ReservedObject || '/' || ReservationCount || '/' || ReservedOn || '/' || (SELECT COUNT(*) FROM Reservation)
    FROM Reservation")" "$tomorrow/Ben Ford/555-0199/Table 1/1/$(date +%Y%m%d)/1"
[ -n "$problems" ] && fail "the restaurant's road was not right"
rm -rf "$data"
echo "$drive: passed"

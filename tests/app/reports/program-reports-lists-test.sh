#!/bin/sh
# The listings and the straight printouts in the real program on an X server of its own
# (no window manager), one shop per edition, each made by a first run and filled with the
# sqlite3 shell, then driven from the login through "System Administration":
# - retail: "Reports", "Filtered Reports": Customers, Filter By Telephone, "STARTS WITH" 555,
#   Show Report, Export, "Export to Text (Pipe Delimited Text File)" into a folder chosen in
#   the program's own folder dialog (yes to opening it), Print to "PDF", Close; then "Labor
#   Report" for a week (the "Date Range" prompt, the printer pick);
# - gas station: "Reports", "Gas Station Reports", "Tank Reconciliation Report": a tank in
#   "Fuel Tank Selection", last month, printed to "PDF";
# - wholesale: "Ship Order", "View Unshipped Orders" in the preview, printed to "PDF".
# Log Out and Exit must give exit code 0 each time; the pipe file and every printout are read
# back (pdftotext) against rows the test knows. Every fault found is listed at the end;
# pictures of each step are left in the output folder.
set -u
program="$1"
out="${2:-.}"
base=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-lists.XXXXXX")
trap 'rm -rf "$base"' EXIT
log="$out/vexapos-lists.log"
: > "$log"
drive="report listings test"
. "$(dirname "$0")/../../support/program-drive.sh"
# A box the run must not raise is kept in a picture before the drive ends.
no_window() {
    if xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1; then
        shoot vexapos-lists-unexpected.png
        fail "unexpected window \"$1\""
    fi
    return 0
}

this_month=$(date +%Y-%m-01)
month=$(date -d "$this_month -1 month" +%Y%m)
month_days=$(date -d "$this_month -1 day" +%d)
display() { echo "$1" | sed 's/^\(....\)\(..\)\(..\)$/\2\/\3\/\1/'; }
day_of() { echo "$month$1"; }
# The text of a printout, one space between words and no thousands' commas.
plain_text() { printed_text "$1" | tr -d ','; }
holds() {
    for expected in "$@"; do
        echo "$text" | grep -qF -- "$expected" || problem "the $kind lacks \"$expected\""
    done
}
lacks() {
    for unexpected in "$@"; do
        echo "$text" | grep -qF -- "$unexpected" && problem "the $kind holds \"$unexpected\""
    done
    return 0
}

# A shop of its own for an edition: its data folder under the test's one.
new_shop() {
    edition=$1
    password=$2
    data="$base/$edition"
    mkdir -p "$data"
    database="$data/$edition.db"
}

# ---- The reports menu of the card: entries of 22 px and separators of 7 px inside a 1 px
# frame; entry $1 (from 0) with $2 separators above it. A submenu opens as a menu of its own
# at the same corner.
report_menu() {
    focus "$edition"
    untitled_now
    admin_button 5 19
    focus_new_untitled
}
report() {
    report_menu
    [ -n "${3:-}" ] && shoot "$3"
    untitled_now
    click_in 60 $((1 + $1 * 22 + ${2:-0} * 7 + 11))
}
# The preview (as wide as the screen, 800 high, titled with the report's title): "Print"
# first on its tool bar of 35 px.
preview_print() {
    prints_now
    click_in 50 27
    focus "Print"
    xdotool key Return
    closed "Print"
    new_print
}
# The printer pick of a report printed straight: its one printer, "PDF". A report that asks
# for no printer is a fault of its own; the drive goes on.
pick_printer() {
    printed=
    if ! appears "Print" 10; then
        shoot "vexapos-lists-no-printer-$(echo "$1" | tr ' ' '-').png"
        problem "the $1 asked for no printer"
        return 0
    fi
    prints_now
    focus "Print"
    xdotool key Return
    closed "Print"
    new_print
    [ -n "$printed" ] || problem "the $1 was not printed"
}

# =============================== Retail: the filtered listing and the labour report.
new_shop VexaRetail "Lists-Test-1"
week_from=$(day_of 08)
week_to=$(day_of 14)
before_week=$(day_of 07)
after_week=$(day_of 15)
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory) VALUES
  ('P1', 'Y', 'MUG-100', 'Coffee Mug', 10, 50, 50);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, Telephone) VALUES
  ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', '555-0101'),
  ('C2', 'Y', 'Bo Chan', 'Bo', 'Chan', '2 Oak Ave', '5550199'),
  ('C3', 'Y', 'Cy Dunn', 'Cy', 'Dunn', '3 Elm Rd', '(555) 0142'),
  ('C4', 'Y', 'Di Eyre', 'Di', 'Eyre', '4 Ash Ln', '1-555-0100'),
  ('C5', 'Y', 'Ed Fox', 'Ed', 'Fox', '5 Bay Ct', '444-5550'),
  ('C6', 'Y', 'Flo Gray', 'Flo', 'Gray', '6 Fir Way', '555 7777');
-- Bob: two shifts of 4 h 10 and 3 h 55 in the week, one after it. Amy: a night into the
-- week's first day (6 h of it count) and one out of its last day (1 h 59 count). Cy: only
-- a shift still open.
INSERT INTO Employee (tyxuid, isactive, FirstName, LastName) VALUES
  ('E1', 'Y', 'Bob', 'Stone'),
  ('E2', 'Y', 'Amy', 'Park'),
  ('E3', 'Y', 'Cy', 'Open');
INSERT INTO ClockInOutRecord (tyxuid, isactive, ClockedInEmployeeID, ClockedOutEmployeeID, ClockInDate, ClockInTime,
    ClockOutDate, ClockOutTime) VALUES
  ('K1', 'Y', 'E1', 'E1', '$(day_of 09)', '0900', '$(day_of 09)', '1310'),
  ('K2', 'Y', 'E1', 'E1', '$(day_of 10)', '0800', '$(day_of 10)', '1155'),
  ('K3', 'Y', 'E1', 'E1', '$(day_of 20)', '0800', '$(day_of 20)', '1700'),
  ('K4', 'Y', 'E2', 'E2', '$before_week', '2200', '$week_from', '0600'),
  ('K5', 'Y', 'E2', 'E2', '$week_to', '2200', '$after_week', '0200'),
  ('K6', 'Y', 'E3', '', '$(day_of 11)', '0900', '', '');
SQL

# The export's folder is picked in the program's folder dialog from its list of places:
# "/", the mounts under /media and /mnt, then the home folder, which holds only "exports".
home="$base/home"
mkdir -p "$home/exports"
HOME=$home
export HOME
record_opened_documents
log_in_admin
system_administration
focus "$edition"
shoot vexapos-lists-retail-admin.png

# ---- "Filtered Reports" (1800 x 1000 as asked, cut to the screen and centred): on its grid
# of five columns (120, fill, fill, 120, 120) and seven rows (30, 10, 30, 10, fill, 10, 30)
# the report type (row 0), Filter By, its operator and the value (row 2), the result grid
# (row 4) and Export, Print and Close (row 6). A combo drops its list open as a window of
# its own, which takes the keys: Down from no selection is the first item, End the last.
report 0 0 vexapos-lists-reports-menu.png
focus "Filtered Reports"
filtered=$window
filtered_size=$(xdotool getwindowgeometry "$filtered" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
filtered_form() {
    form_cell $filtered_size "20 20 20 20" "120 -1 -1 120 120" "30 10 30 10 -1 10 30" "$@"
}
pick_in_combo() {
    window=$filtered
    filtered_form "$1" "$2"
    untitled_now
    at_cell
    focus_new_untitled
    shift 2
    xdotool key "$@"
    sleep 0.5
    window=$filtered
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}
# Customers is the first of the sorted types; Telephone the second of its filters; STARTS
# WITH the last operator (Down stops at the last item).
pick_in_combo 1 0 Down Return
pick_in_combo 1 2 Down Down Return
pick_in_combo 2 2 Down Down Down Down Down Down Down Down Return
filtered_form 3 2 2 1
at_cell
xdotool type --delay 30 "555"
filtered_form 3 0 2 1
at_cell
sleep 1
shoot vexapos-lists-filtered.png

# The folder dialog "Browse" (800 x 520): the browser over the form, OK in the foot. Its
# places (the drive list) and each folder's entries run down the browser's first column
# under its header (32 px and the list's margins), one text line each; a double click opens
# one.
browse_form() { form_cell 800 520 "20 20 20 20" "120 -1 20 100 5 100" "-1 10 30" "$@"; }
line_height=18
open_entry() {
    browse_form 0 0 6 1
    xdotool mousemove --window "$window" $((cell_left + 60)) \
        $((cell_top + 4 + 35 + 3 + $1 * line_height + line_height / 2)) click --repeat 2 --delay 80 1
    sleep 0.7
}
mounts=$(awk '$2 ~ /^\/(media|mnt)\// { n++ } END { print n + 0 }' /proc/self/mounts)
# Export: its menu of two entries where the button was pressed, the second the pipe file,
# into home's "exports" (in a folder the parent line comes first), up to the question
# "View output file", answered with the key given.
export_pipe_file() {
    window=$filtered
    filtered_form 0 6
    untitled_now
    at_cell
    focus_new_untitled
    xdotool key Down Down Return
    focus "Browse"
    open_entry $((1 + mounts))
    shoot vexapos-lists-browse-home.png
    open_entry 1
    shoot vexapos-lists-browse-exports.png
    browse_form 3 2
    at_cell
    closed "Browse"
    focus "View output file"
    shoot vexapos-lists-export-saved.png
    xdotool key "$1"
    closed "View output file"
    window=$filtered
}
# Yes hands the file to the desktop's opener (the recording one); Escape is No, and the
# file is written again without being opened.
export_pipe_file Return
export_pipe_file Escape
expect "the files handed to the opener after Yes and Escape" "$(wc -l < "$VEXA_OPENED_LIST" 2>/dev/null)" 1
pipe_file="$home/exports/TableData_Piped.txt"
[ -s "$pipe_file" ] || problem "no pipe file in the chosen folder"

# Print: the listing to the printer "PDF".
focus "Filtered Reports"
filtered_form 3 6
at_cell
pick_printer "filtered listing"
filtered_print=$printed
focus "Filtered Reports"
filtered_form 4 6
at_cell
closed "Filtered Reports"

# ---- "Labor Report" (the 17th entry, one separator above it) for the week: printed straight.
report 16 1
focus "$range_title"
pick_date 0 "$month" 8
pick_date 2 "$month" 14
shoot vexapos-lists-labor-week.png
range_form 4 0
at_cell
closed "$range_title"
pick_printer "labour report"
labor_print=$printed

focus "$edition"
exit_administration
log_out_and_exit vexapos-lists-retail-logged-out.png
[ "$status" -eq 0 ] || problem "retail: exit code $status"

# The pipe file: UTF-16 without a byte order mark, CRLF lines; the headings, then the
# customers whose telephone starts with 555, and no other.
if [ -s "$pipe_file" ]; then
    iconv -f UTF-16LE -t UTF-8 "$pipe_file" | tr -d '\r' > "$out/vexapos-lists-pipe.txt"
    expect "the pipe file's headings" "$(head -n 1 "$out/vexapos-lists-pipe.txt")" \
        "First Name|Last Name|Address|Telephone"
    expect "the pipe file's rows" "$(tail -n +2 "$out/vexapos-lists-pipe.txt" | sort | tr '\n' ';')" \
        "Ann|Lee|1 Main St|555-0101;Bo|Chan|2 Oak Ave|5550199;Flo|Gray|6 Fir Way|555 7777;"
    opened=$(head -n 1 "$VEXA_OPENED_LIST" 2>/dev/null)
    expect "the file handed to the opener" "$opened" "$pipe_file"
fi
if [ -n "$filtered_print" ]; then
    kind="filtered listing's printout"
    text=$(plain_text "$filtered_print")
    echo "$text" > "$out/vexapos-lists-filtered.txt"
    holds "Filtered Reports: Customers" "Condition: Telephone STARTS WITH 555" \
        "First Name Last Name Address Telephone" "Ann Lee 1 Main St 555-0101" "Bo Chan 2 Oak Ave 5550199" \
        "Flo Gray 6 Fir Way 555 7777"
    lacks "Dunn" "1-555-0100" "444-5550"
fi
if [ -n "$labor_print" ]; then
    kind="labour report"
    text=$(plain_text "$labor_print")
    echo "$text" > "$out/vexapos-lists-labor.txt"
    holds "LABOR REPORT" "$(display "$week_from") - $(display "$week_to")" \
        "Bob Stone 8 Hours and 5 Minutes" "Amy Park 7 Hours and 59 Minutes"
    lacks "Open"
    # Employees by their key: Bob (E1) before Amy (E2).
    order=$(echo "$text" | grep -oE "Bob Stone|Amy Park" | tr '\n' ' ')
    expect "the labour report's order" "$order" "Bob Stone Amy Park "
fi

# =============================== Gas station: the tank reconciliation of last month.
unset VEXA_OPENED_LIST
new_shop VexaGasStation "Tank-Test-1"
# Tank 1 read 5000 on the day before the month; in the month three days of sales, two
# purchases on the second (summed) and one on a day without a sale (left out); tank 2's
# rows never count.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory) VALUES
  ('P1', 'Y', 'MUG-100', 'Coffee Mug', 10, 50, 50);
INSERT INTO FuelTank (tyxuid, isactive, lastupdatedate, lastupdatetime, TankNo, Description, InitialInventory) VALUES
  ('T1', 'Y', '20260102', '120000', '1', 'Regular', 9000),
  ('T2', 'Y', '20260101', '120000', '2', 'Diesel', 7000);
INSERT INTO FuelSale (tyxuid, isactive, TankID, EntryDate, Gallons, Amount, StickReading) VALUES
  ('S0', 'Y', 'T1', '$(date -d "$this_month -1 month -1 day" +%Y%m%d)', '100', '300', '5000'),
  ('S1', 'Y', 'T1', '$(day_of 03)', '800', '2400', '4190.9'),
  ('S2', 'Y', 'T1', '$(day_of 04)', '700.5', '2100', '6495.2'),
  ('S3', 'Y', 'T1', '$(day_of 06)', '500', '1500', '5990'),
  ('S9', 'Y', 'T2', '$(day_of 04)', '333', '999', '1111');
INSERT INTO FuelPurchase (tyxuid, isactive, TankID, InvoiceNo, InvoiceDate, Volume, GrossVolume) VALUES
  ('F1', 'Y', 'T1', 'A-1', '$(day_of 04)', '2000', '2100'),
  ('F2', 'Y', 'T1', 'A-2', '$(day_of 04)', '1000.7', '1100'),
  ('F3', 'Y', 'T1', 'A-3', '$(day_of 05)', '400', '400'),
  ('F9', 'Y', 'T2', 'B-1', '$(day_of 04)', '5000', '5000');
SQL
log_in_admin
system_administration
focus "$edition"
shoot vexapos-lists-gas-admin.png
# "Gas Station Reports" is the 18th entry (one separator above it); the tank report the
# first of its submenu.
report 17 1 vexapos-lists-gas-menu.png
focus_new_untitled
shoot vexapos-lists-gas-submenu.png
click_in 60 12
# "Fuel Tank Selection" (1000 x 400): the search panel at the left, the tanks' grid beside
# it (caption 25, headings 29, rows of 20) by the latest change, tank 1 first; Select.
focus "Fuel Tank Selection"
search_form() { form_cell 1000 400 "20 20 20 20" "200 10 -1 -1 5 100 2 100" "-1 10 30" "$@"; }
search_form 2 0 6 1
click_in "$cell_x" $((cell_top + 64))
shoot vexapos-lists-tank-selection.png
search_form 5 2
at_cell
closed "Fuel Tank Selection"
# The month (330 x 280, no title): the year over three columns of four month rows, opened on
# this month; last month's button (and the year before's arrow in January), OK.
focus_untitled 330x280
form_cell 330 280 "20 20 20 20" "-1 -1 80 80" "-1 30" 0 0 4 1
inner_left=$((cell_left + 10 + 3))
inner_width=$((cell_width - 21 - 6))
inner_bottom=$((cell_top + 10 + cell_height - 21 - 1))
months_top=$((cell_top + 10 + 3 + 28))
month_width=$((inner_width / 3))
month_height=$(((inner_bottom - months_top) / 4))
if [ "${month%??}" -lt "$(date +%Y)" ]; then
    click_in $((inner_left + 12)) $((cell_top + 10 + 3 + 12))
fi
month_index=$((${month#????} - 1))
click_in $((inner_left + month_index % 3 * (month_width - 1) + month_width / 2)) \
    $((months_top + month_index / 3 * (month_height - 1) + month_height / 2))
shoot vexapos-lists-tank-month.png
form_cell 330 280 "20 20 20 20" "-1 -1 80 80" "-1 30" 2 1
at_cell
pick_printer "tank reconciliation"
tank_print=$printed
focus "$edition"
exit_administration
log_out_and_exit vexapos-lists-gas-logged-out.png
[ "$status" -eq 0 ] || problem "gas station: exit code $status"

if [ -n "$tank_print" ]; then
    kind="tank reconciliation"
    text=$(plain_text "$tank_print")
    echo "$text" > "$out/vexapos-lists-tank.txt"
    if command -v pdftoppm > /dev/null; then
        pdftoppm -png -r 60 -f 1 -l 1 "$tank_print" "$out/vexapos-lists-tank"
    fi
    holds "TANK 1 RECONCILIATION REPORT ( $(display "$(day_of 01)") - $(display "$(day_of "$month_days")") )" \
        "DATE START SOLD PURCHASED ENDING STICKREADING DIFF" \
        "$(display "$(day_of 03)") 5000.00 800.00 0.00 4200.00 4190.00 -10.00" \
        "$(display "$(day_of 04)") 4190.00 700.00 3000.00 6490.00 6495.00 5.00" \
        "$(display "$(day_of 06)") 6495.00 500.00 0.00 5995.00 5990.00 -5.00" \
        "TOTAL VARIANCE: -10"
    lacks "$(display "$(day_of 05)")" "1111" "333.00"
fi

# =============================== Wholesale: the unshipped orders from the shipping screen.
new_shop VexaWholesale "Ship-Test-1"
# Order 1: 10 bolts of which 4 shipped (listed, 6 to go, 1 returned does not count) and 6
# washers all shipped (not listed); order 2 voided (not listed); order 3 with nothing
# shipped yet.
first_run_shop <<SQL
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName) VALUES
  ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee'),
  ('C2', 'Y', 'Bo Chan', 'Bo', 'Chan');
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory) VALUES
  ('P1', 'Y', 'BOLT-1', 'Bolts M8', 12, 50, 50),
  ('P2', 'Y', 'WASH-1', 'Washers M8', 2, 30, 30),
  ('P3', 'Y', 'NUT-1', 'Hex Nuts', 1, 80, 80),
  ('P4', 'Y', 'PIN-1', 'Cotter Pins', 1, 80, 80);
INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType,
    OrderTotal, PaymentsTotal, RefundsTotal) VALUES
  ('O1', 'Y', 1, '$(day_of 02)', 'C1', '0', 'Open', 'Pickup', 132, 0, 0),
  ('O2', 'Y', 2, '$(day_of 03)', 'C2', '0', 'Voided', 'Pickup', 5, 0, 0),
  ('O3', 'Y', 3, '$(day_of 04)', 'C2', '0', 'Open', 'Pickup', 7, 0, 0);
INSERT INTO OrderDetail (tyxuid, isactive, updatedatetime, CustomerID, EmployeeID, OrderID, ProductID, Sku, Name,
    OrderQuantity, ShippedQuantity, ReturnedQuantity, UnitPrice) VALUES
  ('L1', 'Y', '$(day_of 02)100000000', 'C1', '0', 'O1', 'P1', 'BOLT-1', 'Bolts M8', 10, 4, 1, 12),
  ('L2', 'Y', '$(day_of 02)100000001', 'C1', '0', 'O1', 'P2', 'WASH-1', 'Washers M8', 6, 6, 0, 2),
  ('L3', 'Y', '$(day_of 03)100000000', 'C2', '0', 'O2', 'P4', 'PIN-1', 'Cotter Pins', 5, 0, 0, 1),
  ('L4', 'Y', '$(day_of 04)100000000', 'C2', '0', 'O3', 'P3', 'NUT-1', 'Hex Nuts', 7, 0, 0, 1);
SQL
log_in_admin
system_administration
focus "$edition"
shoot vexapos-lists-wholesale-admin.png
# "Ship Order" (1200 x 720): the panel over the first row, OK and Cancel under it; in the
# panel the command menu at the right, its entries of 45 px 28 px down, "View Unshipped
# Orders" the first.
open_screen 7 1 "Order Fullfilment"
ship=$window
ship_form() { form_cell 1200 720 "20 20 20 20" "-1 120 120" "-1 15 30" "$@"; }
ship_form 0 0 3 1
panel_cell plain "0 0 0 0" "-1 10 180" "120 -1" 2 0 1 2
shoot vexapos-lists-ship-order.png
click_in "$cell_x" $((cell_top + 28 + 22))
unshipped_title="Orders that have NOT been shipped"
focus "$unshipped_title"
sleep 0.5
shoot vexapos-lists-unshipped.png
preview_print
unshipped_print=$printed
[ -n "$unshipped_print" ] || problem "the unshipped orders were not printed"
close_window "$unshipped_title"
focus "Order Fullfilment"
ship_form 2 2
at_cell
closed "Order Fullfilment"
focus "$edition"
exit_administration
log_out_and_exit vexapos-lists-wholesale-logged-out.png
[ "$status" -eq 0 ] || problem "wholesale: exit code $status"

if [ -n "$unshipped_print" ]; then
    kind="unshipped orders"
    text=$(plain_text "$unshipped_print")
    echo "$text" > "$out/vexapos-lists-unshipped.txt"
    holds "$unshipped_title" "ORDER DATE" "ORDER#" "UN-SHIPPED" "Ann Lee" "Bolts M8" "Bo Chan" "Hex Nuts"
    lacks "Washers M8" "Cotter Pins"
    # Bolts: ordered 10, returned 1, shipped 4, 6 to ship; nuts: 7, 0, 0, 7; order 1 first.
    echo "$text" | grep -E "Bolts M8 +10 +1 +4 +6( |\$)" > /dev/null ||
        problem "the unshipped orders lack the bolts' quantities 10 1 4 6"
    echo "$text" | grep -E "Hex Nuts +7 +0 +0 +7( |\$)" > /dev/null ||
        problem "the unshipped orders lack the nuts' quantities 7 0 0 7"
    order=$(echo "$text" | grep -oE "Bolts M8|Hex Nuts" | tr '\n' ' ')
    expect "the unshipped orders' order" "$order" "Bolts M8 Hex Nuts "
fi
[ -n "$problems" ] && fail "the listings and printouts were not right"
echo "$drive: passed"

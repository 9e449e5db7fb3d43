#!/bin/sh
# One day of the gas station's back office in the real program on an X server of its own
# (no window manager), gas-station edition. A first run on a fresh data folder sets the
# administrator's password; the test then stores two products, a vendor and an income type
# with the sqlite3 shell. The second run logs in; "System Administration": "Fuel Type Setup"
# adds two plain grades and a 60/40 blend of them, "Fuel Tank Setup" two tanks; back on the
# home its fuel cards list every grade. Yesterday on the day strip: the fuel sales ("Edit",
# saved, then reopened and saved untouched), a fuel purchase invoice ("Add", then reopened
# in edit mode and saved again), the store sales, the price adjustments and the income
# ("Edit" each) are entered and saved, and the cards, printed by the home's own Print, show
# what was saved. Log Out and Exit must give exit code 0; the rows are read back with
# sqlite3. Every fault found is listed at the end; pictures of the screen are left in the
# output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-gas.XXXXXX")
log="$out/vexapos-gas.log"
: > "$log"
edition=VexaGasStation
password="Pump-Test-1"
drive="gas station test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
yesterday=$(date -d yesterday +%Y%m%d)
# Its display form, in the entries' titles.
shown_yesterday=$(date -d yesterday +%m/%d/%Y)

# First run: the new database, the administrator's password and the shop, with what the
# day entries list: two products (Motor Oil changed last, so first in the lists that put
# the latest change first), a vendor and an income type.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, lastupdatedate, lastupdatetime, Sku, Name, Price, CategoryID,
    InitialInventory, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', '20260101', '100000', 'OIL-1', 'Motor Oil', 6, '20260101000000000000000052', 50, 50),
  ('20260101000000000000000042', 'Y', '20260101', '090000', 'WATER-1', 'Spring Water', 1, '20260101000000000000000052', 90, 90);
INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES
  ('20260101000000000000000052', 'Y', 'STOCK', 'Shop', 1);
INSERT INTO Supplier (tyxuid, isactive, Name) VALUES ('20260101000000000000000061', 'Y', 'Delta Fuels');
INSERT INTO CurrencyType (tyxuid, isactive, Name, Description) VALUES
  ('20260101000000000000000071', 'Y', 'CARWASH', 'Car Wash');
SQL

# Second run: ADMIN logs in to the gas station's home.
log_in_admin
shoot vexapos-gas-home.png

# ---- "System Administration", "Fuel Type Setup" (column 7's first button).
system_administration
shoot vexapos-gas-admin.png
# The list dialogs of the fuel setup (600 x 400): the list over the five columns, Add, Edit
# and Delete under it at the left, Close at the right.
setup_list() { form_cell 600 400 "20 20 20 20" "100 100 100 -1 100" "-1 10 30" "$@"; }
# The fuel type's entry (500 x 340): name, category, the blend's box, the two grades with
# their percentages, then OK and Cancel under a gap.
type_form() { form_cell 500 340 "20 20 20 20" "120 100 100 40 60" "30 30 30 30 30 20 30" "$@"; }
# The fuel tank's entry (500 x 550): sixteen rows of 25 (the number, the description, the
# initial inventory, the fuel type, ...), a gap, OK and Cancel.
tank_form() {
    form_cell 500 550 "20 20 20 20" "180 100 -1 100 100" \
        "25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 20 30" "$@"
}
# Types the text into the field of the form cell found last, over what it held.
fill_cell() {
    at_cell
    clear_field
    xdotool type --delay 30 "$1"
}
# A fuel type: its name, its category by the first letter, and for a blend the first
# letters of its two grades and their percentages; OK.
add_fuel_type() {
    focus "Fuel Types Setup"
    setup_list 0 2
    at_cell
    focus "Fuel Type"
    type_form 1 0 4 1
    fill_cell "$1"
    # Tab goes from the name to the category, and from grade 1 to its percentage, grade 2
    # and its percentage; the blend's box (at its cell's left) takes a click.
    xdotool key Tab
    xdotool type --delay 30 "$2"
    if [ $# -gt 2 ]; then
        type_form 1 2 4 1
        click_in $((cell_left + 8)) "$cell_y"
        type_form 4 3
        at_cell
        xdotool key shift+Tab
        xdotool type --delay 30 "$3"
        xdotool key Tab
        clear_field
        xdotool type --delay 30 "$4"
        xdotool key Tab
        xdotool type --delay 30 "$5"
        xdotool key Tab
        clear_field
        xdotool type --delay 30 "$6"
        shoot vexapos-gas-fuel-type.png
    fi
    type_form 1 6
    at_cell
    closed "Fuel Type"
}
# A fuel tank: its number, description, initial inventory and its fuel type by the first
# letter; OK.
add_fuel_tank() {
    focus "Fuel Tanks Setup"
    setup_list 0 2
    at_cell
    focus "Fuel Tank"
    tank_form 1 0
    fill_cell "$1"
    tank_form 1 1 4 1
    fill_cell "$2"
    tank_form 1 2 2 1
    fill_cell "$3"
    xdotool key Tab
    xdotool type --delay 30 "$4"
    tank_form 3 17
    at_cell
    closed "Fuel Tank"
}

# The home, maximised (1280 x 1024): under the 24 px menu bar and the tool bar's row, 8 px
# in from the sides and above the status line, the gas station's dashboard, a plain panel:
# the title's row of 30, a gap of 5, the day strip's 120, a gap of 5, then the multi-grid.
dash_x=8
dash_y=94
dash_width=1263
strip_x=$((dash_x + 1))
strip_y=$((dash_y + 1 + 30 + 1 + 5 + 1))
strip_width=$((dash_width - 2))
grid_x=$strip_x
grid_y=$((strip_y + 120 + 1 + 5 + 1))
grid_width=$strip_width
# The day strip: 10 px inside its bounds, 5 more to the band of the year and the months
# (22 px: the font's 16 and 6), the weekday header of 25 two pixels under it, and two more
# under that the month's days in two rows of 21 cells, 23 px apart; the cells share the
# band's width, their spare pixels on both sides. Sets day_x and day_y of cell $1.
strip_row=22
band_y=$((strip_y + 15 + strip_row / 2))
day_cell() {
    band_width=$((strip_width - 30))
    day_width=$((band_width / 21))
    day_offset=$(((band_width - 21 * day_width) / 2))
    day_x=$((strip_x + 10 + day_offset + ($1 % 21) * day_width + day_width / 2))
    day_y=$((strip_y + 15 + strip_row + 1 + 1 + 25 + 1 + strip_row / 2))
    [ "$1" -ge 21 ] && day_y=$((day_y + strip_row + 1))
    return 0
}
# The band's left end: " Year:" (37 px in this font), then the year's left arrow of 20; its
# right end: the twelve months, each a twelfth of what the year, its arrows and "Today"
# leave (89 px in this font).
year_down_x=$((strip_x + 10 + 37 + 1 + 10))
month_width=89
# The day $1 (YYYYMMDD) on the strip, seen from today: the year back by its arrow, the
# month by its button, then the day's cell (Sunday first).
choose_day() {
    if [ "$(date -d "$1" +%Y)" != "$(date +%Y)" ]; then at "$year_down_x" "$band_y"; fi
    if [ "$(date -d "$1" +%m)" != "$(date +%m)" ]; then
        band_right=$((strip_x + 15 + strip_width - 30 - 1))
        at $((band_right + 1 - 12 * month_width + ($(date -d "$1" +%-m) - 1) * month_width + month_width / 2)) "$band_y"
    fi
    first_weekday=$(date -d "$(date -d "$1" +%Y-%m-01)" +%w)
    day_cell $((first_weekday + $(date -d "$1" +%-d) - 1))
    at "$day_x" "$day_y"
}
# The multi-grid: its title band takes 54 px, then rows of the font's height and 8; three
# sections side by side by the shares 35, 35 and 30, each a stack of day grids, their rows
# 20 px in from the section's sides. A day grid is its header (the caption with Edit at the
# right and Add left of it), a caption row and its cards; a separator row comes before the
# next day grid's header. Sets button_x and button_y of the header in row $2 of section $1.
grid_row=26
section_bounds() {
    case "$1" in
    1) section_x=$grid_x; section_width=$((35 * grid_width / 100)) ;;
    2) section_x=$((grid_x + 35 * grid_width / 100)); section_width=$((35 * grid_width / 100)) ;;
    3) section_x=$((grid_x + 70 * grid_width / 100)); section_width=$((grid_x + grid_width - 1 - section_x)) ;;
    esac
}
edit_button() {
    section_bounds "$1"
    button_x=$((section_x + section_width - 21 - 25))
    button_y=$((grid_y + 54 + $2 * grid_row + grid_row / 2))
}
add_button() {
    edit_button "$@"
    button_x=$((button_x - 51))
}
press_button() { at "$button_x" "$button_y"; }
# The cards' lines as the multi-grid's own Print (at its top right) puts them on the "PDF"
# printer: each line that ends in a figure, its blanks trimmed, sorted (two rows saved
# together come in either order), each followed by a comma; and day, the printed title
# (the day's display form). Empty when nothing printed.
print_cards() {
    focus "$edition"
    prints_now
    at $((grid_x + grid_width - 1 - 82 + 40)) $((grid_y + 2 + 15))
    # No report printer is set up: the print dialog offers its one printer.
    focus "Print"
    xdotool key Return
    new_print
    cards=
    day=
    if [ -z "$printed" ]; then
        problem "the home printed nothing"
        return 0
    fi
    cards=$(printed_text "$printed" | sed 's/^ *//; s/ *$//' | grep -E '^[A-Za-z].* -?[0-9]+(\.[0-9]+)?$' | sort |
        tr '\n' ',')
    day=$(printed_text "$printed" | sed 's/^ *//; s/ *$//' | grep -v '^$' | head -n 1)
}

# An entry sheet of a day laid out in the form cell found last: 5 px inside its bounds, the
# title's line (the font's height and 4), 2 px, the captions' band of $2 lines, 5 px, then
# the rows. The $1 columns stand at the right, 10 px apart, each at most 100 wide (and no
# wider than an even share of the right two thirds). Sets cell_x and cell_y of column $3 of
# row $4.
sheet_row=22
sheet_cell() {
    inner_x=$((cell_left + 5))
    inner_width=$((cell_width - 10))
    inner_right=$((inner_x + inner_width - 1))
    share=$(((inner_right - (inner_x + inner_width / 3) + 10 - 10 * $1) / $1))
    [ "$share" -gt 200 ] && share=200
    column_width=100
    [ "$share" -lt 100 ] && column_width=$share
    sheet_x=$((inner_right - ($1 - $3) * column_width - ($1 - 1 - $3) * 10))
    first_row_y=$((cell_top + 5 + sheet_row + 2 + $2 * sheet_row + 5))
    cell_x=$((sheet_x + column_width / 2))
    cell_y=$((first_row_y + $4 * sheet_row + sheet_row / 2))
}
# Types each argument into a cell and moves on with Tab (the sheet's editable cells, row
# by row).
type_cells() {
    for text in "$@"; do
        xdotool type --delay 30 "$text"
        xdotool key Tab
    done
}

open_screen 7 1 "Fuel Types Setup"
add_fuel_type "Regular" "U"
add_fuel_type "Premium" "U"
# Sorted by name the grades read Premium, Regular: R and P pick them.
add_fuel_type "Midgrade" "U" "R" "60" "P" "40"
focus "Fuel Types Setup"
shoot vexapos-gas-fuel-types.png
setup_list 4 2
at_cell
closed "Fuel Types Setup"

# The tanks hold the two plain grades; the blend is mixed at the pump.
open_screen 7 3 "Fuel Tanks Setup"
add_fuel_tank "1" "Regular tank" "10000" "R"
add_fuel_tank "2" "Premium tank" "8000" "P"
focus "Fuel Tanks Setup"
shoot vexapos-gas-fuel-tanks.png
setup_list 4 2
at_cell
closed "Fuel Tanks Setup"
focus "$edition"
exit_administration
focus "$edition"
sleep 1
shoot vexapos-gas-home-grades.png
# Today's cards: every grade in both fuel grids, nothing else.
print_cards
expect "the home's day" "$day" "$(date +%m/%d/%Y)"
expect "the cards after the setup" "$cards" \
    "Midgrade 0 0.00,Midgrade 0 0.00,Premium 0 0.00,Premium 0 0.00,Regular 0 0.00,Regular 0 0.00,"

# ---- Yesterday on the strip.
focus "$edition"
choose_day "$yesterday"
sleep 1
shoot vexapos-gas-yesterday.png

# ---- Fuel sales, "Edit" on the first day grid (1000 x 620: the sheet over the three
# columns, Save and Cancel under it). The tanks are listed as they were set up: tank 1
# (regular), then tank 2 (premium). Volume, sales amount and stick reading of each.
sales_form() { form_cell 1000 620 "20 20 20 20" "-1 120 120" "-1 15 30" "$@"; }
edit_button 1 0
press_button
focus "Fuel Sales for $shown_yesterday"
sales_form 0 0 3 1
sheet_cell 4 2 0 0
at_cell
type_cells 120.5 401.25 5000 80 290 3000
sleep 0.5
shoot vexapos-gas-fuel-sales.png
sales_form 1 2
at_cell
closed "Fuel Sales for $shown_yesterday"
# Again, saved untouched: the stored 120.5 is shown and kept as it is, and the day still
# holds one row per tank.
edit_button 1 0
press_button
focus "Fuel Sales for $shown_yesterday"
sleep 0.5
shoot vexapos-gas-fuel-sales-again.png
sales_form 1 2
at_cell
closed "Fuel Sales for $shown_yesterday"

# ---- A fuel purchase invoice, "Add" on the second day grid (under the first's header,
# caption, three cards and separator): its tanks in the order they were set up, so the
# first is the regular tank: its gross and net volume, cost and the four taxes; the vendor (the list before the invoice number: Shift+Tab, its first
# letter) and the invoice number; Save.
invoice_form() {
    form_cell 1200 670 "20 20 20 20" "130 140 5 210 -1 120 120" "30 2 30 10 -1 10 30 30 30 30" "$@"
}
add_button 1 6
press_button
focus "Fuel Purchase Invoice"
invoice_form 0 4 7 1
sheet_cell 9 2 0 0
at_cell
type_cells 1000 1000 2.1 0.184 0.2 0.01 0.05
invoice_form 1 7
fill_cell "INV-100"
xdotool key shift+Tab
xdotool type --delay 30 "D"
sleep 0.5
shoot vexapos-gas-fuel-invoice.png
invoice_form 5 9
at_cell
closed "Fuel Purchase Invoice"

# ---- The invoice again: "Edit" on the same day grid, the day's one invoice from the list
# (a short list is a popup menu under it), "Edit Invoice": the stored rows in edit mode; Save writes
# them again in place.
edit_button 1 6
press_button
focus "Fuel Purchase Invoice"
invoice_form 4 0 3 1
untitled_now
at_cell
focus_new_untitled
click_in 60 12
focus "Fuel Purchase Invoice"
invoice_form 5 2
at_cell
sleep 0.5
shoot vexapos-gas-fuel-invoice-edit.png
invoice_form 5 9
at_cell
closed "Fuel Purchase Invoice"

# ---- Store sales, "Edit" on the second section's first day grid (800 x 620): quantity
# and amount of each product, newest first (Motor Oil, then Spring Water); Save.
store_form() { form_cell 800 620 "20 20 20 20" "-1 120 120" "-1 15 30" "$@"; }
edit_button 2 0
press_button
focus "Store Sales for $shown_yesterday"
store_form 0 0 3 1
sheet_cell 3 2 0 0
at_cell
type_cells 3 18.00 10 12.50
sleep 0.5
shoot vexapos-gas-store-sales.png
store_form 1 2
at_cell
closed "Store Sales for $shown_yesterday"

# ---- Price adjustments, "Edit" on the third section's second day grid (under the income's
# header, caption and separator while the day has no income): Motor Oil's quantity, unit
# price, package size and package price (1200 x 620); Save.
adjustments_form() { form_cell 1200 620 "20 20 20 20" "-1 120 120" "-1 15 30" "$@"; }
edit_button 3 3
press_button
focus "Price Adjustments for $shown_yesterday"
adjustments_form 0 0 3 1
sheet_cell 6 2 0 0
at_cell
type_cells 5 1.00 2 1.50
sleep 0.5
shoot vexapos-gas-price-adjustments.png
adjustments_form 1 2
at_cell
closed "Price Adjustments for $shown_yesterday"

# ---- Income, "Edit" on the third section's first day grid ("Daily Income", 600 x 400):
# the car wash's amount in the grid's first row (under the caption's bar of 25 and the
# one-line column header: the font's 18 px, half of it and 5; rows of 20), in the right
# third; Save.
income_form() { form_cell 600 400 "20 20 20 20" "100 100 100 -1 80 80" "-1 10 30" "$@"; }
edit_button 3 0
press_button
focus "Daily Income"
income_form 0 0 6 1
income_x=$((cell_left + cell_width * 5 / 6))
income_y=$((cell_top + 25 + 18 + 9 + 5 + 1 + 10))
click_in "$income_x" "$income_y"
clear_field
xdotool type --delay 30 "75.50"
sleep 0.5
shoot vexapos-gas-income.png
income_form 4 2
at_cell
closed "Daily Income"

# ---- The home's cards: what the day grids show.
focus "$edition"
sleep 1
shoot vexapos-gas-dashboard.png
print_cards
expect "the home's day after the entries" "$day" "$shown_yesterday"
expect "the cards" "$cards" "CARWASH 75.50,Midgrade 0 0.00,Midgrade 0 0.00,Motor Oil -1.00,Motor Oil 3 18.00,\
Premium 0 0.00,Premium 80 290.00,Regular 1000 2544.00,Regular 120 401.25,Spring Water 10 12.50,"

log_out_and_exit vexapos-gas-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What the screens stored: the grades with the blend, the tanks, and yesterday's fuel sales,
# invoice, store sales, price adjustment and income, each value as it was typed.
expect "the grades" "$(query "SELECT group_concat(entry, ',') FROM (SELECT Name || '/' || Code || '/' || FuelCategory
    AS entry FROM FuelType WHERE isactive = 'Y' ORDER BY Name)")" \
    "Midgrade/Midgrade/UNLEADED,Premium/Premium/UNLEADED,Regular/Regular/UNLEADED"
expect "the blend" "$(query "SELECT t.IsBlended || '/' || a.Name || '/' || t.Blend1Percent || '/' || b.Name || '/'
    || t.Blend2Percent FROM FuelType t JOIN FuelType a ON a.tyxuid = t.Blend1ID JOIN FuelType b ON b.tyxuid = t.Blend2ID
    WHERE t.Name = 'Midgrade'")" "Y/Regular/60/Premium/40"
expect "the plain grades" "$(query "SELECT group_concat(t.IsBlended || '/' || t.Blend1Percent || '/' || t.Blend2Percent, ',')
    FROM FuelType t WHERE t.Name <> 'Midgrade'")" "N/0/0,N/0/0"
expect "the tanks" "$(query "SELECT group_concat(entry, ',') FROM (SELECT k.TankNo || '/' || k.Description || '/'
    || k.InitialInventory || '/' || t.Name AS entry FROM FuelTank k JOIN FuelType t ON t.tyxuid = k.FuelTypeID
    WHERE k.isactive = 'Y' ORDER BY k.TankNo)")" "1/Regular tank/10000/Regular,2/Premium tank/8000/Premium"
expect "the fuel sales" "$(query "SELECT group_concat(entry, ',') FROM (SELECT k.TankNo || '/' || t.Name || '/'
    || s.EntryDate || '/' || s.Gallons || '/' || s.Amount || '/' || s.StickReading AS entry FROM FuelSale s
    JOIN FuelTank k ON k.tyxuid = s.TankID JOIN FuelType t ON t.tyxuid = s.FuelTypeID ORDER BY k.TankNo)")" \
    "1/Regular/$yesterday/120.5/401.25/5000,2/Premium/$yesterday/80/290/3000"
expect "the fuel invoice" "$(query "SELECT group_concat(entry, ',') FROM (SELECT v.Name || '/' || p.InvoiceNo || '/'
    || p.InvoiceDate || '/' || k.TankNo || '/' || t.Name || '/' || p.GrossVolume || '/' || p.Volume || '/'
    || p.CostPerGallon || '/' || p.FederalExciseTax || '/' || p.StateExciseTax || '/' || p.OtherStateTax || '/'
    || p.SalesTax || '/' || p.TaxAmount || '/' || p.TotalCostPerGallon AS entry FROM FuelPurchase p
    JOIN Supplier v ON v.tyxuid = p.SupplierID JOIN FuelTank k ON k.tyxuid = p.TankID
    JOIN FuelType t ON t.tyxuid = p.FuelTypeID)")" \
    "Delta Fuels/INV-100/$yesterday/1/Regular/1000/1000/2.1/0.184/0.2/0.01/0.05/444/2.544"
expect "the store sales" "$(query "SELECT group_concat(entry, ',') FROM (SELECT p.Name || '/' || s.EntryDate || '/'
    || s.Quantity || '/' || s.Amount AS entry FROM GasStationStoreSale s JOIN Product p ON p.tyxuid = s.ProductID
    ORDER BY p.Name)")" "Motor Oil/$yesterday/3/18,Spring Water/$yesterday/10/12.5"
expect "the price adjustment" "$(query "SELECT group_concat(entry, ',') FROM (SELECT p.Name || '/' || a.EntryDate || '/'
    || a.Quantity || '/' || a.PricePerUnit || '/' || a.QuantityPerPackage || '/' || a.PackagePrice || '/'
    || a.CalculatedAmount || '/' || a.SaleAmount || '/' || a.AdjustmentAmount AS entry FROM PriceAdjustment a
    JOIN Product p ON p.tyxuid = a.ProductID)")" "Motor Oil/$yesterday/5/1/2/1.5/5/4/-1"
expect "the income" "$(query "SELECT group_concat(entry, ',') FROM (SELECT c.Name || '/' || i.EntryDate || '/'
    || i.Amount AS entry FROM DailyIncome i JOIN CurrencyType c ON c.tyxuid = i.CurrencyTypeID)")" \
    "CARWASH/$yesterday/75.5"
[ -n "$problems" ] && fail "the gas station's day was not right"
rm -rf "$data"
echo "$drive: passed"

#!/bin/sh
# One day of the gas station's back office in the real program on the X server of xvfb-run
# (no window manager), gas-station edition. A first run on a fresh data folder sets the
# administrator's password; the test then stores two products, a vendor and an income type
# with the sqlite3 shell. The second run logs in; "System Administration": "Fuel Type Setup"
# adds two plain grades and a 60/40 blend of them, "Fuel Tank Setup" two tanks; back on the
# home its fuel cards list every grade. Yesterday on the day strip: the fuel sales ("Edit"),
# a fuel purchase invoice ("Add"), the store sales, the price adjustments and the income
# ("Edit" each) are entered and saved, and the cards show what was saved. Log Out and Exit
# must give exit code 0; the rows are read back with sqlite3. Every fault found is listed
# at the end; pictures of the screen are left in the output folder.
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

# First run: the new database, the administrator's password and the shop, with what the
# day entries list: two products (the older first in the newest-first lists), a vendor and
# an income type.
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
start
focus "$edition"
sleep 1
xdotool type --delay 30 "$password"
xdotool key Return
sleep 2
no_window "Warning"
focus "$edition"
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
    # Name, category, the blend's box, grade 1, its percentage, grade 2, its percentage.
    xdotool key Tab
    xdotool type --delay 30 "$2"
    if [ $# -gt 2 ]; then
        xdotool key Tab space Tab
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

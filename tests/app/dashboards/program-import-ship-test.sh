#!/bin/sh
# Bringing products in from a file, then shipping part of an order, in the real program on
# an X server of its own (no window manager), wholesale edition. A first run on a fresh
# data folder sets the administrator's password; the test then stores a customer, two
# products and her order of two lines (10 bolts of which none shipped, 6 washers of which 1
# shipped) with the sqlite3 shell, and writes a UTF-8 products file delimited by "|". The
# second run logs in, opens "System Administration" and "Import Data": PRODUCTS, the file
# typed into the program's own file dialog, the source column numbers typed into the
# mapping grid, Preview (yes to "Confirm Import"), "Import Now" (yes again) and the summary
# box. Then "Ship Order": "Select Order" finds order 1, 4 bolts and 2 washers are typed as
# the quantities to ship and OK saves them. Log Out and Exit must give exit code 0; the
# products, the shipment rows, the lines' shipped quantities and the stock are read back
# with sqlite3. Every fault found is listed at the end; pictures of the screen are left in
# the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-import-ship.XXXXXX")
log="$out/vexapos-import-ship.log"
: > "$log"
edition=VexaWholesale
password="Import-Ship-1"
drive="import and ship test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
ann=20260101000000000000000091
bolts=20260101000000000000000041
washers=20260101000000000000000042
order=20260101000000000000000061
bolt_line=20260101000000000000000071
washer_line=20260101000000000000000072

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory) VALUES
  ('$bolts', 'Y', 'BOLT-1', 'Bolts M8', 12, 50, 50),
  ('$washers', 'Y', 'WASH-1', 'Washers M8', 2, 30, 30);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101');
INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType,
    OrderTotal, PaymentsTotal, RefundsTotal)
  VALUES ('$order', 'Y', 1, '$(date +%Y%m%d)', '$ann', 'ADMIN', 'Open', 'Pickup', 132, 0, 0);
INSERT INTO OrderDetail (tyxuid, isactive, updatedatetime, CustomerID, EmployeeID, OrderID, ProductID, Sku,
    CategoryID, Name, OrderQuantity, ShippedQuantity, ReturnedQuantity, UnitPrice, AddOnsPricePerUnit, Tax1Rate,
    Tax1Amount, DiscountRate, IsTaxExempt, VATIncluded, ProductCost) VALUES
  ('$bolt_line', 'Y', '$(date +%Y%m%d)100000000', '$ann', 'ADMIN', '$order', '$bolts', 'BOLT-1', '',
   'Bolts M8', 10, 0, 0, 12, 0, 0, 0, 0, 0, 0, 6),
  ('$washer_line', 'Y', '$(date +%Y%m%d)100000001', '$ann', 'ADMIN', '$order', '$washers', 'WASH-1',
   '', 'Washers M8', 6, 1, 0, 2, 0, 0, 0, 0, 0, 0, 1);
SQL

# The file to import: no title row (the first row is data), UTF-8, one name accented.
products="$data/products.txt"
printf '%s\n' 'P-100|CAFE-1|Café crème|Drinks|3.50|12' 'P-101|TEA-1|Green tea|Drinks|2.25|8' > "$products"

log_in_admin
system_administration
focus "$edition"
shoot vexapos-import-admin.png

# ---- "Import Data" (1000 x 650): its content (insets 20) holds the two cards, each a plain
# panel over the whole of it.
open_screen 7 17 "Data Import"
dialog=$window
select_card() {
    form_cell 1000 650 "20 20 20 20" "-1" "-1" 0 0
    panel_cell plain "0 0 0 0" "150 50 -1 150 150" "30 30 10 -1 10 30" "$@"
}
commit_card() {
    form_cell 1000 650 "20 20 20 20" "-1" "-1" 0 0
    panel_cell plain "0 0 0 0" "-1 200 200" "-1 10 30" "$@"
}
# The type's list drops open as a menu of its own: PRODUCTS is the last but one.
select_card 2 0
untitled_now
at_cell
focus_new_untitled
xdotool key End Up Return
sleep 0.5
window=$dialog
# "Select Text File": the program's file dialog "csv" (800 x 520), the path typed into its
# "File Name:" field, OK.
select_card 3 0 2
at_cell
focus "csv"
file_form() { form_cell 800 520 "20 20 20 20" "120 -1 20 100 5 100" "-1 10 30" "$@"; }
file_form 1 2
at_cell
xdotool type --delay 20 "$products"
file_form 3 2
at_cell
closed "csv"
focus "Data Import"
# The mapping grid (card row 3): its caption (25) and header (29) above rows of 20, the row
# numbers' 80 px at the left, then the three columns by 200, 100 and 200. A click on the
# first row's "Source Column#" gives it the keyboard; Down keeps the column.
select_card 0 3 5
grid_width=$((cell_width - 80))
click_in $((cell_left + 80 + grid_width * 2 / 5 + grid_width / 10)) $((cell_top + 64))
# PRODUCT ID 1, SKU 2, CATEGORY (sixth) 4, PRODUCT NAME (ninth) 3, PRICE (15th) 5,
# QUANTITY (19th) 6.
map_source() {
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool type --delay 30 "$2"
    sleep 0.2
}
map_source 0 1
map_source 1 2
map_source 4 4
map_source 3 3
map_source 6 5
map_source 4 6
no_window "No file selected"
shoot vexapos-import-mapping.png

# Preview, yes to "Confirm Import": the commit card's grid holds both rows as read.
select_card 3 5
at_cell
focus "Confirm Import"
xdotool key Return
focus "Data Import"
sleep 0.5
shoot vexapos-import-preview.png
# "Import Now", yes again; the summary is a box of the dialog's own title, then the dialog
# closes.
commit_card 1 2
at_cell
focus "Confirm Import"
xdotool key Return
summary=
for _ in $(seq 1 50); do
    summary=$(xdotool search --onlyvisible --name '^Data Import$' 2>/dev/null | grep -vx "$dialog" | tail -n 1)
    [ -n "$summary" ] && break
    sleep 0.1
done
if [ -z "$summary" ]; then
    shoot vexapos-import-no-summary.png
    fail "no summary of the import"
fi
window=$summary
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3
shoot vexapos-import-summary.png
xdotool key Return
closed "Data Import"

# ---- "Ship Order" (1200 x 720): the panel over the three columns of the first row, OK and
# Cancel under it. In the panel the customer block (120 high) over the lines grid, the
# command menu at the right over both rows.
open_screen 7 1 "Order Fullfilment"
ship_form() { form_cell 1200 720 "20 20 20 20" "-1 120 120" "-1 15 30" "$@"; }
ship_panel() {
    ship_form 0 0 3 1
    panel_cell plain "0 0 0 0" "-1 10 180" "120 -1" "$@"
}
# The menu's entries of 45 px start 28 px down (the scroll arrow above them): "Select
# Order" is the second. The order search: the number typed, Search, the first row, Select.
ship_panel 2 0 1 2
click_in "$cell_x" $((cell_top + 28 + 45 + 22))
focus "Sales Order Selection"
at 260 515
xdotool type --delay 30 "1"
at 260 550
at 446 399
at 966 658
focus "Order Fullfilment"
sleep 0.5
# The lines grid (panel row 1): its caption (25) and header (29) above rows of 20, no row
# numbers; "Qty To Ship" is the last of the visible columns by 30, 70, 20, 20 and 20. A
# click on the bolts' cell gives it the keyboard; Down keeps the column.
ship_panel 0 1
click_in $((cell_left + cell_width * 150 / 160)) $((cell_top + 64))
xdotool type --delay 30 "4"
xdotool key Down
xdotool type --delay 30 "2"
sleep 0.3
shoot vexapos-ship-quantities.png
# OK saves the shipment and closes.
ship_form 1 2
at_cell
no_window "Invalid shipping quantity"
closed "Order Fullfilment"

focus "$edition"
exit_administration

log_out_and_exit vexapos-import-ship-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# The products as the file gave them: the accented name intact, QUANTITY as the opening
# count and the stock both.
expect "the imported products" "$(query "SELECT group_concat(ImportedProductID || '/' || Sku || '/' || Name || '/'
    || CategoryID || '/' || printf('%.2f', Price) || '/' || CAST(InitialInventory AS INTEGER) || '/'
    || CAST(CurrentInventory AS INTEGER), ',') FROM (SELECT * FROM Product WHERE Sku IN ('CAFE-1', 'TEA-1')
    ORDER BY Sku)")" "P-100/CAFE-1/Café crème/Drinks/3.50/12/12,P-101/TEA-1/Green tea/Drinks/2.25/8/8"
expect "the products in all" "$(query "SELECT COUNT(*) FROM Product")" 4
# One shipment row per line shipped, keyed by the line, by the logged-in administrator.
expect "the shipment rows" "$(query "SELECT group_concat(OrderID || '/' || ProductID || '/' || CustomerID || '/'
    || CAST(Quantity AS INTEGER) || '/' || EmployeeID, ',') FROM (SELECT * FROM OrderFullfilment
    ORDER BY ProductID)")" "$order/$bolt_line/$ann/4/0,$order/$washer_line/$ann/2/0"
expect "the lines' shipped quantities" "$(query "SELECT group_concat(CAST(ShippedQuantity AS INTEGER), ',') FROM
    (SELECT ShippedQuantity FROM OrderDetail WHERE OrderID = '$order' ORDER BY tyxuid)")" "4,3"
expect "the stock shipped from" "$(query "SELECT group_concat(CAST(CurrentInventory AS INTEGER), ',') FROM
    (SELECT CurrentInventory FROM Product WHERE tyxuid IN ('$bolts', '$washers') ORDER BY tyxuid)")" "46,28"
[ -n "$problems" ] && fail "the import and the shipment were not right"
rm -rf "$data"
echo "$drive: passed"

#!/bin/sh
# The catalogue in the real program on an X server of its own (no window manager), retail
# edition. A first run on a fresh data folder sets the administrator's password; the test
# then stores a tax rate, a cash method and a supplier with the sqlite3 shell. The second
# run logs in and, in "System Administration", makes an add-on set with one single-choice
# group of two priced selections, a category, and a product of that category carrying the
# set; the product's "Product Inventory" receives 10 units from the supplier and the
# editor's "Recalculate" shows 10 again after the count was set wrong behind the program's
# back. Checkout rings the product up: its add-on selection opens, one selection is chosen,
# the sale is paid in cash and saved. Back in the administration, the count is set wrong
# again and Reports > Rebuild > Rebuild Inventory recomputes it. The program must end with
# exit code 0; the add-on prices, the order line's add-on price and add-on row, and a count
# of 10 received less 1 sold are read back with sqlite3. Every fault found is listed at the
# end; pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-catalogue.XXXXXX")
log="$out/vexapos-catalogue.log"
: > "$log"
edition=VexaRetail
password="Catalogue-Test-1"
drive="catalogue test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
# The height of a line of the default font, by which the option tables space their rows.
text_height=16
# The point of the popup menu that opened since $before (the untitled windows then) at
# that distance from its bottom (a negative one: from its top), in screen coordinates.
popup_point() {
    for _ in $(seq 1 30); do
        for candidate in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
            echo "$before" | grep -qx "$candidate" && continue
            eval "$(xdotool getwindowgeometry --shell "$candidate")"
            popup_x=$((X + WIDTH / 2))
            if [ "$1" -lt 0 ]; then popup_y=$((Y - $1)); else popup_y=$((Y + HEIGHT - $1)); fi
            return 0
        done
        sleep 0.1
    done
    shoot vexapos-catalogue-no-menu.png
    fail "no menu opened"
}
log_in() {
    start
    focus "$edition"
    sleep 1
    xdotool type --delay 30 "$password"
    xdotool key Return
    # A store without products gets the setup warning.
    if appears "Warning" 5; then
        focus "Warning"
        xdotool key Return
        closed "Warning"
    fi
    sleep 1
    focus "$edition"
}

# First run: the new database, the administrator's password and the shop.
first_run_shop <<SQL
INSERT INTO Supplier (tyxuid, isactive, Name)
  VALUES ('20260101000000000000000031', 'Y', 'Harbour Supply Co');
SQL

# Second run: the catalogue, then the sale.
log_in
shoot vexapos-catalogue-home.png
system_administration
focus "$edition"

# ---- Product Add-on Setup (800 x 600): insets 20; columns 120, 250, 120, fill, 80, 80;
# rows 30, 10, fill, 10, 30.
addon_cell() { form_cell 800 600 "20 20 20 20" "120 250 120 -1 80 80" "30 10 -1 10 30" "$@"; }
open_screen 9 7 "Product Add-on Setup"
# New Add-on asks the set's name in an untitled box.
untitled_now
addon_cell 4 0 2 1
click_in "$cell_x" "$cell_y"
focus_new_untitled
xdotool type --delay 30 "Mug Extras"
xdotool key Return
focus "Product Add-on Setup"
# Add Group: the name, Multi-Selection left unchecked (one choice of the group).
untitled_now
addon_cell 0 4
click_in "$cell_x" "$cell_y"
focus_new_untitled
xdotool type --delay 30 "Lid"
xdotool key Return
focus "Product Add-on Setup"
# Two selections under the group just added, which stays the selected group.
for selection in "Plain Lid" "Gold Lid"; do
    untitled_now
    addon_cell 1 4
    click_in "$cell_x" "$cell_y"
    focus_new_untitled
    xdotool type --delay 30 "$selection"
    xdotool key Return
    focus "Product Add-on Setup"
done
# The option table (row 2): a title bar of 25 px from its second pixel, 10 px, then rows of
# the text's height + 5 with 5 px between them; a selection's price box is 50 px wide, its
# right edge 16 px in from the table's. Each price is typed into its box.
addon_cell 0 2 6 1
table_left=$cell_left
table_top=$cell_top
table_width=$cell_width
option_row() { option_y=$((table_top + 1 + 25 + 10 + $1 * (text_height + 10) + (text_height + 5) / 2)); }
price_x=$((table_left + table_width - 16 - 25))
set_price() {
    option_row "$1"
    click_in "$price_x" "$option_y"
    for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
    xdotool type --delay 50 "$2"
}
set_price 1 "0.50"
set_price 2 "1.25"
shoot vexapos-catalogue-addon-setup.png
# Done writes the prices.
addon_cell 5 4
click_in "$cell_x" "$cell_y"
closed "Product Add-on Setup"

# ---- Category Setup (500 x 250, edit mode): insets 20; columns 180, 180, fill, 100, 100;
# rows 30, 10, 25, 25, 20, 30; the name has the keyboard; "Save and Close" in row 5.
open_screen 9 3 "Category Setup"
xdotool type --delay 30 "Kitchenware"
shoot vexapos-catalogue-category.png
click_cell 500 250 "20 20 20 20" "180 180 -1 100 100" "30 10 25 25 20 30" 1 5 2 1
closed "Category Setup"

# ---- Product Setup.
# The editor's cells (editor_cell, general_cell, prices_cell, inventory_cell) are the shared
# drive steps' (tests/support/program-drive.sh).
# A combo box's list of that many items opens under it; as many Downs reach its last item
# whatever the list shows highlighted first, Enter takes it.
choose_last() {
    at_cell
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
}
type_into() {
    at_cell
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 30 "$1"
}
open_screen 9 5 "Product Setup"
# The category: the list's only one.
general_cell 1 1 2 1
choose_last 1
general_cell 1 2 2 1
type_into "MUG-CAT"
general_cell 1 3 4 1
type_into "Lidded Mug"
# The add-ons: after "--", the set.
general_cell 1 6 2 1
choose_last 2
prices_cell 1 0
type_into "12.00"
prices_cell 1 1
type_into "5.00"
shoot vexapos-catalogue-editor-new.png
# Save: "Saved!" in an untitled box, and the form is empty for the next product.
untitled_now
editor_cell 4 8
at_cell
focus_new_untitled
xdotool key Return
focus "Product Setup"
[ "$(query "SELECT COUNT(*) FROM Product WHERE Sku = 'MUG-CAT'")" = 1 ] || {
    shoot vexapos-catalogue-not-saved.png
    fail "the editor's Save stored no product"
}
# "Edit Product" finds it: the product selection (placed as over the sale screen), its
# first row, Select.
editor_cell 2 0
at_cell
focus "Product Selection"
at 496 439
at 979 658
focus "Product Setup"
sleep 0.5
# Its "Product Inventory": Add Item (800 x 500: insets 20; columns fill, 10, 120; rows
# 30, 30, 30, fill, 30, 30) opens the untitled entry (500 x 210: insets 20, 10, 20, 10;
# columns 200, fill, 80, 80; rows 25, 25, 25, 15, 25) with the supplier box focused.
general_cell 3 4 2 1
at_cell
focus "Product Inventory"
untitled_now
form_cell 800 500 "20 20 20 20" "-1 10 120" "30 30 30 -1 30 30" 2 0
at_cell
focus_new_untitled
xdotool key Home
receipt_cell() { form_cell 500 210 "20 10 20 10" "200 -1 80 80" "25 25 25 15 25" "$@"; }
receipt_cell 1 1
type_into "10"
receipt_cell 1 2
type_into "4.00"
shoot vexapos-catalogue-receipt.png
receipt_cell 2 4
at_cell
focus "Product Inventory"
sleep 0.5
shoot vexapos-catalogue-inventory.png
expect "the count after the receipt" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE Sku = 'MUG-CAT'")" 10
# Close.
form_cell 800 500 "20 20 20 20" "-1 10 120" "30 30 30 -1 30 30" 2 5
at_cell
closed "Product Inventory"
focus "Product Setup"
# Recalculate, the count set wrong behind the program's back first: the field shows 10.
query "UPDATE Product SET CurrentInventory = 3 WHERE Sku = 'MUG-CAT'"
inventory_cell 0 2
at_cell
sleep 0.5
shoot vexapos-catalogue-editor-product.png
expect "the count after Recalculate" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE Sku = 'MUG-CAT'")" 10
# Save and Close keeps the count.
editor_cell 5 8
at_cell
closed "Product Setup"
expect "the count after the product's second save" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE Sku = 'MUG-CAT'")" 10

# ---- Out of the administration, a sale of the product.
focus "$edition"
exit_administration
focus "$edition"
# Checkout, the first of the home's buttons.
xdotool mousemove --window "$window" 185 457 click 1
focus "New Order"
sleep 1
# The walk-in customer.
at 148 905
focus "New Order"
# The SKU, Enter for its quantity, Enter to add it: the add-on choice opens.
at 135 97
xdotool type --delay 30 "MUG-CAT"
xdotool key Return
sleep 0.5
xdotool key Return
# The choice (500 x 500: insets 20; columns fill, 80, 80; rows fill, 10, 30): the table
# lists the newest row first, so under the group's header Gold Lid, then Plain Lid, which
# is chosen; OK.
focus "Product Add-on Selection"
form_cell 500 500 "20 20 20 20" "-1 80 80" "-1 10 30" 0 0 3 1
table_left=$cell_left
table_top=$cell_top
option_row 2
click_in $((table_left + 6 + 5 + 30 + 40)) "$option_y"
shoot vexapos-catalogue-addon-selection.png
form_cell 500 500 "20 20 20 20" "-1 80 80" "-1 10 30" 1 2
at_cell
focus "New Order"
sleep 0.5
shoot vexapos-catalogue-sale-line.png
# Cash, the total: the type list's only method, the amount, OK.
at 763 732
focus "Payment"
at 744 368
at 679 392
focus "Payment"
at 693 394
xdotool type --delay 30 "13.50"
at 694 588
focus "New Order"
sleep 0.5
shoot vexapos-catalogue-sale-paid.png
# Save and Close; "Print receipt now?" Yes; the print dialog's printer.
at 1061 953
focus "Confirm printing of Order"
xdotool key Return
focus "Print"
xdotool key Return
sleep 2

# ---- Back in the administration: Reports > Rebuild > Rebuild Inventory, the count set
# wrong behind the program's back first.
focus "$edition"
system_administration
focus "$edition"
query "UPDATE Product SET CurrentInventory = 999 WHERE Sku = 'MUG-CAT'"
# The menus are untitled popups (22 px items, 7 px separators, 1 px frame): Rebuild is the
# reports menu's last item but one; its submenu opens in its place, Rebuild Inventory first.
before=$(xdotool search --onlyvisible --name '^$' 2>/dev/null)
admin_button 5 19
popup_point 34
shoot vexapos-catalogue-reports-menu.png
xdotool mousemove "$popup_x" "$popup_y" click 1
sleep 0.5
popup_point -12
xdotool mousemove "$popup_x" "$popup_y" click 1
focus "Done..."
shoot vexapos-catalogue-rebuilt.png
xdotool key Return
closed "Done..."
focus "$edition"
exit_administration
log_out_and_exit vexapos-catalogue-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What the screens stored.
expect "the add-on rows" "$(query "SELECT group_concat(row, ',') FROM (SELECT ProductAddOnName || '/' || GroupName
    || '/' || AddOnName || '/' || printf('%.2f', AddOnPrice) || '/' || IsMultiSelect AS row FROM ProductAddOn
    WHERE isactive = 'Y' ORDER BY AddOnName)")" "Mug Extras/Lid/Gold Lid/1.25/N,Mug Extras/Lid/Plain Lid/0.50/N"
product=$(query "SELECT tyxuid FROM Product WHERE Sku = 'MUG-CAT'")
[ -n "$product" ] || fail "the product was not stored"
expect "the product" "$(query "SELECT p.Name || '/' || c.Name || '/' || p.ProductAddOn || '/' || printf('%.2f', p.Price)
    FROM Product p JOIN Category c ON c.tyxuid = p.CategoryID WHERE p.tyxuid = '$product'")" \
    "Lidded Mug/Kitchenware/Mug Extras/12.00"
expect "the receipt of stock" "$(query "SELECT s.Name || '/' || CAST(i.Quantity AS INTEGER)
    FROM ProductInventory i JOIN Supplier s ON s.tyxuid = i.SupplierID WHERE i.ProductID = '$product'")" \
    "Harbour Supply Co/10"
expect "the order" "$(query "SELECT OrderStatus || '/' || printf('%.2f', OrderTotal) FROM OrderHeader")" "Settled/13.50"
expect "the order line" "$(query "SELECT Sku || '/' || OrderQuantity || '/' || ShippedQuantity || '/' ||
    printf('%.2f', AddOnsPricePerUnit) FROM OrderDetail")" "MUG-CAT/1/1/0.50"
expect "the line's add-on" "$(query "SELECT a.Description || '/' || printf('%.2f', a.Price) FROM OrderDetailAddOn a
    JOIN OrderDetail d ON d.tyxuid = a.OrderDetailID AND d.OrderID = a.OrderID")" "Plain Lid/0.50"
# The count as the rebuild computes it: the initial count, the whole units received,
# returned without a serial and adjusted, less the units handed over on the lines.
formula=$(query "SELECT CAST(COALESCE(p.InitialInventory, 0) AS INTEGER)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory WHERE ProductID = p.tyxuid)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM Returns WHERE ProductID = p.tyxuid
        AND COALESCE(SerialNumber, '') = '')
    + (SELECT COALESCE(SUM(CAST(AdjustmentQuantity AS INTEGER)), 0) FROM InventoryAdjustment
        WHERE ProductID = p.tyxuid)
    - (SELECT COALESCE(SUM(CAST(ShippedQuantity AS INTEGER)), 0) FROM OrderDetail
        WHERE ProductID = p.tyxuid AND ShippedQuantity > 0)
    FROM Product p WHERE p.tyxuid = '$product'")
expect "the formula" "$formula" 9
expect "the rebuilt count" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE tyxuid = '$product'")" \
    "$formula"
[ -n "$problems" ] && fail "the catalogue was not right"
rm -rf "$data"
echo "$drive: passed"

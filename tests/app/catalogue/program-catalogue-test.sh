#!/bin/sh
# The catalogue in the real program on the X server of xvfb-run (no window manager), retail
# edition. A first run on a fresh data folder sets the administrator's password; the test
# then stores a tax rate, a cash method and a supplier with the sqlite3 shell. The second
# run logs in and, in "System Administration", makes an add-on set with one single-choice
# group of two priced selections, a category, and a product of that category carrying the
# set; the product's "Product Inventory" receives 10 units from the supplier and the
# editor's "Recalculate" shows 10. Checkout rings the product up: its add-on selection opens,
# one selection is chosen, the sale is paid in cash and saved. Back in the administration,
# Reports > Rebuild > Rebuild Inventory recomputes every count. The program must end with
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
problems=
drive="catalogue test"
. "$(dirname "$0")/../../support/program-drive.sh"

# A fault that does not stop the drive: reported with the others at the end.
problem() {
    echo "$drive: $1" >&2
    problems="$problems\n  $1"
}
database="$data/$edition.db"
query() { sqlite3 "$database" "$1"; }
expect() {
    [ "$2" = "$3" ] || problem "$1: \"$2\", expected \"$3\""
}
# A click at the centre of a cell of the focused dialog's form (form_cell's arguments).
click_cell() {
    form_cell "$@"
    click_in "$cell_x" "$cell_y"
}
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
    sleep 1.5
    focus "$edition"
}

# First run: the new database, the administrator's password.
start
focus "$edition"
sleep 1
set_admin_password "$password"
log_out_and_exit
[ "$status" -eq 0 ] || fail "exit code $status after the first run"
[ -s "$database" ] || fail "the first run made no database"
sqlite3 "$database" <<SQL || fail "the shop could not be stored"
INSERT INTO TaxRate (tyxuid, isactive, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate)
  VALUES ('20260101000000000000000011', 'Y', '20000101', 8, 0, 0);
INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType)
  VALUES ('20260101000000000000000021', 'Y', 'Cash', 'Cash');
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
addon_columns="120 250 120 -1 80 80"
addon_rows="30 10 -1 10 30"
addon_cell() { click_cell 800 600 "20 20 20 20" "$addon_columns" "$addon_rows" "$@"; }
open_screen 9 7 "Product Add-on Setup"
# New Add-on asks the set's name in an untitled box.
addon_cell 4 0 2 1
focus_untitled 500x160
xdotool type --delay 30 "Mug Extras"
xdotool key Return
focus "Product Add-on Setup"
# Add Group: a name, Multi-Selection left unchecked (one choice).
addon_cell 0 4
focus_untitled 500x210
xdotool type --delay 30 "Lid"
xdotool key Return
focus "Product Add-on Setup"
# Two selections under the group just added (it stays the selected group).
for selection in "Plain Lid" "Gold Lid"; do
    addon_cell 1 4
    focus_untitled 500x210
    xdotool type --delay 30 "$selection"
    xdotool key Return
    focus "Product Add-on Setup"
done
# The option table (row 2): a 25 px title, 10 px, then rows of text height + 5 with 5 px
# between them; each selection's price field is 50 px wide, 5 px in from the row's right.
form_cell 800 600 "20 20 20 20" "$addon_columns" "$addon_rows" 0 2 6 1
table_left=20
table_top=$((20 + 30 + 1 + 10 + 1))
table_width=$((800 - 40))
option_height=${OPTION_ROW_HEIGHT:-20}
price_x=$((table_left + 6 + 5 + table_width - 12 - 10 - 55 + 25))
option_y() { echo $((table_top + 1 + 25 + 10 + $1 * (option_height + 5) + option_height / 2)); }
set_price() {
    click_in "$price_x" "$(option_y "$1")"
    for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
    xdotool type --delay 50 "$2"
}
set_price 1 "0.50"
set_price 2 "1.25"
shoot vexapos-catalogue-addon-setup.png
# Done writes the prices.
addon_cell 5 4
closed "Product Add-on Setup"

# ---- Category Setup (500 x 250, edit mode): insets 20; columns 180, 180, fill, 100, 100;
# rows 30, 10, 25, 25, 20, 30; the name has the keyboard; "Save and Close" in row 5.
open_screen 9 3 "Category Setup"
xdotool type --delay 30 "Kitchenware"
shoot vexapos-catalogue-category.png
click_cell 500 250 "20 20 20 20" "180 180 -1 100 100" "30 10 25 25 20 30" 1 5 2 1
closed "Category Setup"

# ---- Product Setup.
open_screen 9 5 "Product Setup"
shoot vexapos-catalogue-editor-new.png
# PRODUCT-EDITOR-STEPS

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
focus "Product Add-on Selection"
shoot vexapos-catalogue-addon-selection.png
# SELECTION-STEPS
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
xdotool type --delay 30 "14.31"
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

# ---- Back in the administration: Reports > Rebuild > Rebuild Inventory.
focus "$edition"
system_administration
focus "$edition"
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
expect "the order" "$(query "SELECT OrderStatus FROM OrderHeader")" "Settled"
expect "the order line" "$(query "SELECT Sku || '/' || OrderQuantity || '/' || ShippedQuantity || '/' ||
    printf('%.2f', AddOnsPricePerUnit) FROM OrderDetail")" "MUG-CAT/1/1/1.25"
expect "the line's add-on" "$(query "SELECT a.Description || '/' || printf('%.2f', a.Price) FROM OrderDetailAddOn a
    JOIN OrderDetail d ON d.tyxuid = a.OrderDetailID AND d.OrderID = a.OrderID")" "Gold Lid/1.25"
# The count as the rebuild computes it: the initial count, the whole units received, less
# the units handed over on the lines of the product.
formula=$(query "SELECT CAST(COALESCE(p.InitialInventory, 0) AS INTEGER)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory WHERE ProductID = p.tyxuid)
    - (SELECT COALESCE(SUM(CAST(ShippedQuantity AS INTEGER)), 0) FROM OrderDetail WHERE ProductID = p.tyxuid)
    FROM Product p WHERE p.tyxuid = '$product'")
expect "the formula" "$formula" 9
expect "the rebuilt count" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE tyxuid = '$product'")" \
    "$formula"
[ -n "$problems" ] && fail "the catalogue was not right"
rm -rf "$data"
echo "$drive: passed"

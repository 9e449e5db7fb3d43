#!/bin/sh
# Purchasing in the real program on an X server of its own (no window manager), retail
# edition. A first run on a fresh data folder sets the administrator's password; the test
# then stores a tax rate, a cash method, two products whose opening count is their
# InitialInventory and a supplier whose name holds "&" with the sqlite3 shell, and puts a
# recording xdg-open first on PATH. The second run logs in and, in "System
# Administration", makes a purchase order of the two products with quantities and costs,
# saves, prints and closes it; receives 3 of its first line against order 1 with an
# invoice number; corrects that receipt from 3 to 2 in the received history; adjusts the
# product by -1; and, out of the administration, Inventory Check shows the count. The
# program must end with exit code 0; the order, the receipt, the line's received quantity,
# the adjustment and a count equal to the rebuild's are read back with sqlite3, and the
# printed document (the file the recording xdg-open got) must hold the supplier's "&" as
# "&amp;". Every fault found is listed at the end; pictures of the screen are left in the
# output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-purchasing.XXXXXX")
log="$out/vexapos-purchasing.log"
: > "$log"
edition=VexaRetail
password="Purchasing-Test-1"
drive="purchasing test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
type_into() {
    at_cell
    clear_field
    xdotool type --delay 30 "$1"
}
log_in() {
    start
    focus "$edition"
    sleep 1
    xdotool type --delay 30 "$password"
    xdotool key Return
    sleep 1
    focus "$edition"
}

record_opened_documents

# First run: the new database, the administrator's password and the shop.
first_run_shop <<SQL
INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder)
  VALUES ('20260101000000000000000031', 'Y', 'STOCK', 'Hardware', 1);
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'BOLT-10', 'Hex Bolt', 0.50, '20260101000000000000000031', 20, 20),
  ('20260101000000000000000042', 'Y', 'NUT-20', 'Wing Nut', 0.25, '20260101000000000000000031', 5, 5);
INSERT INTO Supplier (tyxuid, isactive, Name, ContactEmail)
  VALUES ('20260101000000000000000051', 'Y', 'Nuts & Bolts Ltd', 'orders@example.com');
SQL
bolt=20260101000000000000000041

# Second run.
log_in
shoot vexapos-purchasing-home.png
system_administration
focus "$edition"
shoot vexapos-purchasing-admin.png

# The screens below are 1200 x 720 dialogs centred on the screen, the pickers and boxes
# centred over them: their points are given in screen coordinates.

# ---- Purchase Orders: the grid, the command menu at its right.
open_screen 9 13 "Purchase Order"
shoot vexapos-purchasing-order-empty.png
# New Order: the supplier, found by a search for "Nuts".
at 1128 249
focus "Supplier Selection"
at 260 515
xdotool type --delay 30 "Nuts"
at 274 550
at 520 399
shoot vexapos-purchasing-supplier-search.png
at 966 658
focus "Purchase Order"
# Add Item: the product selection.
at 1128 429
focus "Product Selection"
at 496 399
at 966 658
focus "Purchase Order"
at 1128 429
focus "Product Selection"
at 496 419
at 966 658
focus "Purchase Order"
# The grid's rows (20 px from y 282): a click on a cell selects it, typing replaces it.
# Hex Bolt 10 at 0.40, Wing Nut 6 at 0.15.
order_row() { order_y=$((282 + $1 * 20)); }
set_order_cell() {
    order_row "$1"
    at "$2" "$order_y"
    xdotool type --delay 50 "$3"
    sleep 0.3
}
set_order_cell 0 784 10
set_order_cell 0 977 0.40
set_order_cell 1 784 6
set_order_cell 1 977 0.15
shoot vexapos-purchasing-order-lines.png
# Save: "Purchase order saved!" in an untitled box.
untitled_now
at 1128 564
focus_new_untitled
shoot vexapos-purchasing-order-saved.png
xdotool key Return
focus "Purchase Order"
sleep 0.5
shoot vexapos-purchasing-order-numbered.png
# Print hands the written document to xdg-open.
at 1128 609
for _ in $(seq 1 50); do
    [ -s "$VEXA_OPENED_LIST" ] && break
    sleep 0.1
done
[ -s "$VEXA_OPENED_LIST" ] || problem "Print opened nothing"
focus "Purchase Order"
# Save and Close saves once more ("Purchase order saved!") and closes.
untitled_now
at 1042 818
focus_new_untitled
xdotool key Return
closed "Purchase Order"

# ---- Receive Inventory: Purchase Order asks the order's number.
open_screen 9 15 "RECEIVE INVENTORY"
untitled_now
at 1132 179
focus_new_untitled
xdotool type --delay 30 "1"
xdotool key Return
focus "RECEIVE INVENTORY"
sleep 0.5
shoot vexapos-purchasing-receive-order.png
# The first line, Receive PO Item: the invoice question first (number, date), then the
# quantity and the cost.
at 177 348
untitled_now
at 1132 277
focus_new_untitled
shoot vexapos-purchasing-receive-invoice.png
xdotool type --delay 30 "INV-77"
xdotool key Tab
xdotool type --delay 30 "$(date +%m/%d/%Y)"
untitled_now
xdotool key Return
focus_new_untitled
shoot vexapos-purchasing-receive-quantity.png
xdotool type --delay 30 "3"
xdotool key Tab
clear_field
xdotool type --delay 30 "0.40"
xdotool key Return
focus "RECEIVE INVENTORY"
sleep 0.5
shoot vexapos-purchasing-received.png
expect "the count after the receipt" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE tyxuid = '$bolt'")" 23
# Done.
at 1132 818
closed "RECEIVE INVENTORY"

# ---- Received Inventory History: this month's receipts.
open_screen 9 17 "RECEIVED INVENTORY HISTORY"
sleep 0.5
# Filtered by order 1 (the number field has the keyboard; the supplier filter applies
# both) and the supplier.
xdotool type --delay 30 "1"
at 1144 200
focus "Supplier Selection"
at 520 399
at 966 658
focus "RECEIVED INVENTORY HISTORY"
sleep 0.5
shoot vexapos-purchasing-history.png
# The receipt's row, Edit Item: 3 becomes 2.
at 334 296
at 148 818
focus "Enter the new quantity"
clear_field
xdotool type --delay 30 "2"
xdotool key Return
focus "RECEIVED INVENTORY HISTORY"
sleep 0.5
shoot vexapos-purchasing-history-corrected.png
expect "the count after the correction" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE tyxuid = '$bolt'")" 22
# Close.
at 1158 818
closed "RECEIVED INVENTORY HISTORY"

# ---- Inventory Adjustment(s): Select Product, then Add Adjustment.
open_screen 9 11 "Inventory Adjustment History"
at 1133 207
focus "Product Selection"
at 496 399
at 966 658
focus "Inventory Adjustment History"
at 1133 297
focus "Inventory Adjustment"
xdotool type --delay 30 "Damaged in the store"
xdotool key Tab
clear_field
xdotool type --delay 30 -- "-1"
xdotool key Return
focus "Inventory Adjustment History"
sleep 0.5
shoot vexapos-purchasing-adjustments.png
expect "the count after the adjustment" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE tyxuid = '$bolt'")" 21
# Close.
at 1135 818
closed "Inventory Adjustment History"

# ---- Out of the administration: Inventory Check of the product.
focus "$edition"
exit_administration
focus "$edition"
xdotool mousemove --window "$window" 789 667 click 1
focus "Inventory Check..."
xdotool type --delay 30 "BOLT-10"
xdotool key Return
focus "Product Information"
shoot vexapos-purchasing-inventory-check.png
xdotool key Return
sleep 0.5
log_out_and_exit vexapos-purchasing-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What the screens stored.
order=$(query "SELECT tyxuid FROM PurchaseOrderHeader WHERE NativeID = 1")
[ -n "$order" ] || fail "order 1 was not stored"
expect "the order" "$(query "SELECT s.Name || '/' || (SELECT COUNT(*) FROM PurchaseOrderHeader)
    FROM PurchaseOrderHeader h JOIN Supplier s ON s.tyxuid = h.SupplierID WHERE h.tyxuid = '$order'")" \
    "Nuts & Bolts Ltd/1"
expect "the order's lines" "$(query "SELECT group_concat(line, ',') FROM (SELECT Sku || '/' || ProductID || '/'
    || CAST(OrderQuantity AS INTEGER) || '/' || printf('%.2f', UnitCost) AS line FROM PurchaseOrderDetail
    WHERE OrderID = '$order' ORDER BY NativeID)")" \
    "BOLT-10/$bolt/10/0.40,NUT-20/20260101000000000000000042/6/0.15"
expect "the receipt" "$(query "SELECT i.ProductID || '/' || CAST(i.Quantity AS INTEGER) || '/' || printf('%.2f', i.Cost)
    || '/' || i.SupplierInvoiceNo || '/' || s.Name || '/' || (SELECT COUNT(*) FROM ProductInventory)
    FROM ProductInventory i JOIN Supplier s ON s.tyxuid = i.SupplierID WHERE i.PurchaseOrderID = '$order'")" \
    "$bolt/2/0.40/INV-77/Nuts & Bolts Ltd/1"
expect "the lines' received quantities" "$(query "SELECT group_concat(received, ',') FROM (SELECT
    CAST(ReceivedQuantity AS INTEGER) AS received FROM PurchaseOrderDetail WHERE OrderID = '$order' ORDER BY NativeID)")" \
    "2,0"
expect "the adjustment" "$(query "SELECT ProductID || '/' || CAST(AdjustmentQuantity AS INTEGER) || '/' || AdjustmentReason
    || '/' || (SELECT COUNT(*) FROM InventoryAdjustment) FROM InventoryAdjustment")" "$bolt/-1/Damaged in the store/1"
# The printed document: the one file the recording xdg-open was handed, copied as it
# came; the supplier's "&" is written as "&amp;".
expect "the files handed to xdg-open" "$(wc -l < "$VEXA_OPENED_LIST" | tr -d ' ')" 1
case "$(head -n 1 "$VEXA_OPENED_LIST")" in
*/PORDER*.html) ;;
*) problem "the printed file is $(head -n 1 "$VEXA_OPENED_LIST")" ;;
esac
grep -q "Nuts &amp; Bolts Ltd" "$VEXA_OPENED_LIST.1" || problem "the printed document lacks \"Nuts &amp; Bolts Ltd\""
grep -q "Nuts & Bolts" "$VEXA_OPENED_LIST.1" && problem "the printed document holds a bare \"&\""
cp "$VEXA_OPENED_LIST.1" "$out/vexapos-purchasing-printed.html" 2>/dev/null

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
    FROM Product p WHERE p.tyxuid = '$bolt'")
expect "the formula" "$formula" 21
expect "the other product's count" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE Sku = 'NUT-20'")" 5
expect "the count" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE tyxuid = '$bolt'")" "$formula"
[ -n "$problems" ] && fail "purchasing was not right"
rm -rf "$data"
echo "$drive: passed"

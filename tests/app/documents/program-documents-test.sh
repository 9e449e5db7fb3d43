#!/bin/sh
# The customer documents in the real program on an X server of its own (no window
# manager), retail edition. A first run on a fresh data folder sets the administrator's
# password; the test then stores a tax rate, a cash method, products, two customers, a
# settled cash sale of Ann Lee (order 1), an older sale of Bob Ray and two of his returns
# with the sqlite3 shell. The second run logs in and, from the retail home, returns two
# spoons without a receipt and one mug of order 1 with it, each with a cash refund and a
# printed receipt; puts a coffee pot on layaway and pays 10.00 of it in cash; then, in
# "System Administration", issues and prints a gift certificate, is refused the deletion of
# Ann Lee's newest return (paid back in cash) from the history filtered by her name, and
# updates the mug's cost on its sale lines. The program must end with exit code 0; the rows each step writes (the refunds
# and payments carry the logged-in employee), every product's count against the rebuild's
# formula and the printed files (read with pdftotext) are checked. Every fault found is
# listed at the end; pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-documents.XXXXXX")
log="$out/vexapos-documents.log"
: > "$log"
edition=VexaRetail
password="Documents-Test-1"
drive="documents test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
log_in() {
    start
    focus "$edition"
    sleep 1
    xdotool type --delay 30 "$password"
    xdotool key Return
    sleep 1.5
    focus "$edition"
}
# The retail home's buttons: four columns of two rows.
home_button() {
    focus "$edition"
    xdotool mousemove --window "$window" $((185 + ($1 - 1) * 302)) $((457 + ($2 - 1) * 210)) click 1
    sleep 1
}

# The shop, and order 1: two mugs and a tea pot sold to Ann Lee for cash, settled.
customer=20260101000000000000000051
order=20260101000000000000000061
bob=20260101000000000000000052
# First run: the new database, the administrator's password and the shop.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'MUG-100', 'Coffee Mug', 10, 'C', 50, 47),
  ('20260101000000000000000042', 'Y', 'POT-200', 'Tea Pot', 25, 'C', 50, 49),
  ('20260101000000000000000043', 'Y', 'POT-300', 'Coffee Pot', 30, 'C', 50, 50),
  ('20260101000000000000000044', 'Y', 'SPOON-1', 'Silver Spoon', 3, 'C', 50, 50);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, Telephone, Balance)
  VALUES ('$customer', 'Y', 'Ann Lee', 'Ann', 'Lee', '555-0101', 0);
INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType,
    OrderTotal, PaymentsTotal, RefundsTotal)
  VALUES ('$order', 'Y', 1, '$(date +%Y%m%d)', '$customer', 'ADMIN', 'Settled', 'Pickup', 48.60, 48.60, 0);
INSERT INTO OrderDetail (tyxuid, isactive, CustomerID, EmployeeID, OrderID, ProductID, Sku, CategoryID, Name,
    OrderQuantity, ShippedQuantity, ReturnedQuantity, UnitPrice, AddOnsPricePerUnit, Tax1Rate, Tax1Amount,
    DiscountRate, IsTaxExempt, VATIncluded, ProductCost) VALUES
  ('20260101000000000000000071', 'Y', '$customer', 'ADMIN', '$order', '20260101000000000000000041', 'MUG-100', 'C',
   'Coffee Mug', 2, 2, 0, 10, 0, 8, 1.60, 0, 0, 0, 4),
  ('20260101000000000000000072', 'Y', '$customer', 'ADMIN', '$order', '20260101000000000000000042', 'POT-200', 'C',
   'Tea Pot', 1, 1, 0, 25, 0, 8, 2.00, 0, 0, 0, 11);
INSERT INTO OrderPayment (tyxuid, isactive, OrderID, CustomerID, EmployeeID, PaymentType, PaymentMethodName,
    PaymentDate, PaymentAmount)
  VALUES ('20260101000000000000000081', 'Y', '$order', '$customer', 'ADMIN', 'Cash', 'Cash', '$(date +%Y%m%d)', 48.60);
-- Bob Ray: an older sale of a mug (its line's cost is updated with the first order's), a
-- line of a mug no longer in use (left alone), and two returns of a coffee pot, the oldest
-- and the newest of the history (neither shows when it is filtered by Ann Lee).
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, Telephone, Balance)
  VALUES ('$bob', 'Y', 'Bob Ray', 'Bob', 'Ray', '555-0102', 0);
INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType,
    OrderTotal, PaymentsTotal, RefundsTotal)
  VALUES ('20260101000000000000000062', 'Y', 2, '20260101', '$bob', 'ADMIN', 'Settled', 'Pickup', 10.80, 10.80, 0);
INSERT INTO OrderDetail (tyxuid, isactive, lastupdatedate, CustomerID, EmployeeID, OrderID, ProductID, Sku,
    CategoryID, Name, OrderQuantity, ShippedQuantity, ReturnedQuantity, UnitPrice, AddOnsPricePerUnit, Tax1Rate,
    Tax1Amount, DiscountRate, IsTaxExempt, VATIncluded, ProductCost) VALUES
  ('20260101000000000000000073', 'Y', '20260101', '$bob', 'ADMIN', '20260101000000000000000062',
   '20260101000000000000000041', 'MUG-100', 'C', 'Coffee Mug', 1, 1, 0, 10, 0, 8, 0.80, 0, 0, 0, 4),
  ('20260101000000000000000074', 'N', '20260101', '$bob', 'ADMIN', '20260101000000000000000062',
   '20260101000000000000000041', 'MUG-100', 'C', 'Coffee Mug', 1, 0, 0, 10, 0, 8, 0.80, 0, 0, 0, 4);
INSERT INTO Returns (tyxuid, isactive, lastupdatedate, updatedatetime, CustomerID, EmployeeID, ProductID,
    ReturnsBatchID, Quantity, UnitPrice, AddOnsPricePerUnit, VATAmountPerUnit, DiscountRate, IsTaxExempt,
    VATIncluded) VALUES
  ('20260101000000000000000091', 'Y', '20000101', '20000101000000000', '$bob', 'ADMIN',
   '20260101000000000000000043', 'B1', 1, 30, 0, 0, 0, 0, 0),
  ('20260101000000000000000092', 'Y', '20991231', '20991231235959000', '$bob', 'ADMIN',
   '20260101000000000000000043', 'B2', 1, 30, 0, 0, 0, 0, 0);
UPDATE Product SET CurrentInventory = 52 WHERE Sku = 'POT-300';
SQL
# The administrator logs in as employee 0: the refunds saved in the run carry it.
employee=0
spoon=20260101000000000000000044
mug=20260101000000000000000041

# Second run.
log_in
shoot vexapos-documents-home.png

# The screens below are dialogs centred on the screen, the pickers and boxes centred over
# them: their points are given in screen coordinates.

# The customer found through "Select Customer": a search for "Lee", the first row, Select.
select_customer() {
    at "$1" "$2"
    focus "Customer Selection"
    at 260 515
    xdotool type --delay 30 "Lee"
    at 274 550
    at 651 399
    at 966 658
}
# ---- Returns - No Receipt: Ann Lee brings two spoons back and gets 6.00 in cash.
home_button 3 1
screen="Customer Returns without a Receipt"
focus "$screen"
select_customer 1118 304
focus "$screen"
at 152 188
xdotool type --delay 30 "SPOON-1"
xdotool key Return
sleep 0.5
xdotool type --delay 30 "2"
xdotool key Return
sleep 0.5
at 714 695
cash_refund 6.00
focus "$screen"
shoot vexapos-documents-no-receipt.png
batch=$(query "SELECT COUNT(*) FROM Returns WHERE CustomerID = '$customer'")
# Save and Close, then the receipt.
at 1024 858
print_yes "Confirm Printing"
expect "the returns before the save" "$batch" 0
[ -n "$printed" ] || problem "no receipt of the return without a receipt was printed"
closed "$screen"
expect "the return without a receipt" "$(query "SELECT ProductID || '/' || CAST(Quantity AS INTEGER) || '/'
    || printf('%.2f', UnitPrice) || '/' || CustomerID FROM Returns WHERE CustomerID = '$customer'
    AND COALESCE(InvoiceItemID, '') = ''")" "$spoon/2/3.00/$customer"
expect "its refund" "$(query "SELECT r.PaymentType || '/' || printf('%.2f', r.RefundAmount) || '/' || r.EmployeeID
    || '/' || r.CustomerID FROM Refund r JOIN Returns t ON t.ReturnsBatchID = r.ReturnsBatchID
    WHERE COALESCE(t.InvoiceItemID, '') = ''")" "Cash/6.00/$employee/$customer"
expect "the spoons in stock" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE tyxuid = '$spoon'")" 52
expect "the balance after the return without a receipt" "$(query "SELECT printf('%.2f', Balance) FROM Customer
    WHERE tyxuid = '$customer'")" 0.00
if [ -n "$printed" ]; then
    text=$(printed_text "$printed")
    batch=$(query "SELECT ReturnsBatchID FROM Returns WHERE CustomerID = '$customer'
        AND COALESCE(InvoiceItemID, '') = ''")
    for expected in "RECEIPT# $batch" "Ann Lee" "Silver Spoon 2 3.00 6.00" "RETURNS TOTAL: 6.00" \
        "REFUNDS TOTAL: 6.00"; do
        echo "$text" | grep -q "$expected" || problem "the receipt without an order lacks \"$expected\""
    done
fi

# ---- Returns - Receipt: order 1, found by its number; one of its two mugs comes back and
# its 10.80 with tax is refunded in cash; Print gives the order's return receipt.
home_button 2 1
screen="Customer Returns with Receipt"
focus "$screen"
at 1108 130
focus "Sales Order Selection"
at 260 515
xdotool type --delay 30 "1"
at 260 550
at 446 399
at 966 658
focus "$screen"
sleep 0.5
# The mug's row, its "Return Item" button.
at 904 199
focus "Please enter the quantity to return"
xdotool type --delay 30 "1"
xdotool key Return
focus "$screen"
sleep 0.5
at 654 701
cash_refund 10.80
focus "$screen"
sleep 0.5
shoot vexapos-documents-with-receipt.png
prints_now
at 1039 858
focus "Print"
xdotool key Return
new_print
[ -n "$printed" ] || problem "no receipt of the return against the order was printed"
focus "$screen"
at 1172 858
closed "$screen"
expect "the return against the order" "$(query "SELECT ProductID || '/' || InvoiceItemID || '/'
    || CAST(Quantity AS INTEGER) || '/' || printf('%.2f', UnitPrice) || '/' || CustomerID FROM Returns
    WHERE COALESCE(InvoiceItemID, '') <> ''")" "$mug/20260101000000000000000071/1/10.00/$customer"
expect "the order's returned quantities" "$(query "SELECT group_concat(line, ',') FROM (SELECT Sku || '/'
    || CAST(ReturnedQuantity AS INTEGER) AS line FROM OrderDetail WHERE OrderID = '$order' ORDER BY tyxuid)")" \
    "MUG-100/1,POT-200/0"
expect "the refund against the order" "$(query "SELECT PaymentType || '/' || printf('%.2f', RefundAmount) || '/'
    || EmployeeID || '/' || CustomerID FROM Refund WHERE OrderID = '$order'")" "Cash/10.80/$employee/$customer"
expect "the mugs in stock" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE tyxuid = '$mug'")" 48
expect "the balance after the return against the order" "$(query "SELECT printf('%.2f', Balance) FROM Customer
    WHERE tyxuid = '$customer'")" 0.00
if [ -n "$printed" ]; then
    text=$(printed_text "$printed")
    for expected in "ORDER NUMBER: 1" "Ann Lee" "Coffee Mug 2 1 10.00" "Tea Pot 1 0 25.00" "Order Total: 48.60" \
        "Returns Total: 10.80" "Payments Total: 48.60" "Refunds Total: 10.80"; do
        echo "$text" | grep -q "$expected" || problem "the order's return receipt lacks \"$expected\""
    done
fi

# ---- Layaway: Ann Lee puts a coffee pot aside (found by its SKU) and pays 10.00 in cash
# in the item's payments.
home_button 1 2
screen="Layway Order Entry"
focus "$screen"
select_customer 469 256
focus "$screen"
at 303 301
xdotool type --delay 30 "POT-300"
at 805 301
sleep 0.5
# The result's "Place on Layaway" button; one unit.
at 567 396
focus "Enter quantity to layaway"
clear_field
xdotool type --delay 30 "1"
xdotool key Return
focus "$screen"
sleep 0.5
# The item's "Payments" button, then "+": the payment dialog, Cash (its first method).
at 1212 395
focus "Layway"
at 986 276
focus "Payment"
at 744 368
at 679 392
focus "Payment"
at 693 394
xdotool type --delay 30 "10"
at 694 588
focus "Layway"
sleep 0.5
shoot vexapos-documents-layaway-payments.png
at 959 708
focus "$screen"
sleep 0.5
shoot vexapos-documents-layaway.png
at 1213 858
closed "$screen"
item=$(query "SELECT tyxuid FROM Layaway WHERE CustomerID = '$customer'")
expect "the layaway item" "$(query "SELECT ProductID || '/' || CAST(OrderQuantity AS INTEGER) || '/'
    || printf('%.2f', UnitPrice) || '/' || printf('%.2f', PaymentsTotal) || '/' || EmployeeID || '/'
    || (SELECT COUNT(*) FROM Layaway) FROM Layaway WHERE tyxuid = '$item'")" \
    "20260101000000000000000043/1/30.00/10.00/$employee/1"
expect "the layaway payment" "$(query "SELECT PaymentType || '/' || printf('%.2f', PaymentAmount) || '/'
    || CustomerID || '/' || COALESCE(OrderID, '') || '/' || EmployeeID FROM OrderPayment
    WHERE LayawayItemID = '$item'")" "Cash/10.00/$customer//$employee"
expect "the item's payments total" "$(query "SELECT printf('%.2f', SUM(PaymentAmount)) FROM OrderPayment
    WHERE LayawayItemID = '$item'")" "$(query "SELECT printf('%.2f', PaymentsTotal) FROM Layaway
    WHERE tyxuid = '$item'")"
expect "the balance after the layaway payment" "$(query "SELECT printf('%.2f', Balance) FROM Customer
    WHERE tyxuid = '$customer'")" -10.00

# ---- System Administration.
focus "$edition"
system_administration
focus "$edition"
shoot vexapos-documents-admin.png

# ---- Gift Cards: a certificate of 25.00 for Ann Lee, saved and printed.
admin_button 5 3
screen="Gift Certificate Entry"
focus "$screen"
select_customer 989 248
focus "$screen"
at 700 279
xdotool type --delay 30 "Ann Lee"
# The purchase value is offered as the value rendered too.
at 451 310
xdotool type --delay 30 "25"
at 451 341
clear_field
xdotool type --delay 30 "25"
shoot vexapos-documents-gift-certificate.png
at 948 445
print_yes "Confirm Printing"
closed "$screen"
expect "the gift certificate" "$(query "SELECT NativeID || '/' || CustomerID || '/' || IssuedToName || '/'
    || printf('%.2f', PurchaseValue) || '/' || printf('%.2f', Value) || '/' || ExpirationDate || '/'
    || IssuedByEmployeeID || '/' || (SELECT COUNT(*) FROM GiftCertificate) FROM GiftCertificate")" \
    "1/$customer/Ann Lee/25.00/25.00/20991231/$employee/1"
if [ -n "$printed" ]; then
    text=$(printed_text "$printed")
    for expected in "CERTIFICATE No.: 1" "PURCHASED FOR: Ann Lee" "\$25.00" "EXPIRATION DATE: 12/31/2099"; do
        echo "$text" | grep -q "$expected" || problem "the printed certificate lacks \"$expected\""
    done
else
    problem "no gift certificate was printed"
fi

# ---- Returns History filtered by Ann Lee: her newest return, the mug of order 1, is the
# first row. It was paid back in cash: Delete Return is refused with a box naming the
# refund, and the return, its stock, the line's returned quantity, the balance and the
# refund stay as they were.
focus "$edition"
admin_button 5 15
screen="Returns History"
focus "$screen"
select_customer 433 129
focus "$screen"
sleep 0.5
shoot vexapos-documents-returns-history.png
expect "Ann Lee's newest return" "$(query "SELECT ProductID || '/' || InvoiceItemID FROM Returns
    WHERE CustomerID = '$customer' ORDER BY updatedatetime DESC LIMIT 1")" "$mug/20260101000000000000000071"
returned_state="SELECT (SELECT COUNT(*) FROM Returns) || '/' || (SELECT CAST(CurrentInventory AS INTEGER) FROM Product
    WHERE tyxuid = '$mug') || '/' || (SELECT CAST(ReturnedQuantity AS INTEGER) FROM OrderDetail
    WHERE tyxuid = '20260101000000000000000071') || '/' || (SELECT printf('%.2f', Balance) FROM Customer
    WHERE tyxuid = '$customer') || '/' || (SELECT COUNT(*) FROM Refund)"
before_delete=$(query "$returned_state")
at 300 241
at 104 858
focus "Confirm Deletion"
xdotool key Return
focus "Delete Return"
shoot vexapos-documents-returns-history-refused.png
xdotool key Return
focus "$screen"
sleep 0.5
expect "the return paid back, after Delete Return" "$(query "$returned_state")" "$before_delete"
at 1213 858
closed "$screen"

# ---- Sales Cost Base filtered by the mug: 4.50 for all its shown lines.
focus "$edition"
admin_button 5 17
screen="Sales History"
focus "$screen"
at 393 129
focus "Product Selection"
at 496 399
at 966 658
focus "$screen"
at 532 858
focus "New Cost per Unit"
clear_field
xdotool type --delay 30 "4.50"
xdotool key Return
focus "Confirm Cost Update"
xdotool key Return
focus "$screen"
sleep 0.5
shoot vexapos-documents-sales-cost.png
expect "the lines' costs" "$(query "SELECT group_concat(cost, ',') FROM (SELECT Sku || '/' || isactive || '/'
    || printf('%.2f', ProductCost) AS cost FROM OrderDetail ORDER BY tyxuid)")" \
    "MUG-100/Y/4.50,POT-200/Y/11.00,MUG-100/Y/4.50,MUG-100/N/4.00"
at 1213 858
closed "$screen"

focus "$edition"
exit_administration
focus "$edition"
log_out_and_exit vexapos-documents-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What the screens stored.
# Every product's count as the rebuild computes it: the initial count, the whole units
# received, returned without a serial and adjusted, less the units handed over on the lines.
expect "the counts" "$(query "SELECT group_concat(p.Sku || '/' || CAST(p.CurrentInventory AS INTEGER) || '/'
    || (CAST(COALESCE(p.InitialInventory, 0) AS INTEGER)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory WHERE ProductID = p.tyxuid)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM Returns WHERE ProductID = p.tyxuid
        AND COALESCE(SerialNumber, '') = '')
    + (SELECT COALESCE(SUM(CAST(AdjustmentQuantity AS INTEGER)), 0) FROM InventoryAdjustment
        WHERE ProductID = p.tyxuid)
    - (SELECT COALESCE(SUM(CAST(ShippedQuantity AS INTEGER)), 0) FROM OrderDetail
        WHERE ProductID = p.tyxuid AND ShippedQuantity > 0)), ',') FROM Product p")" \
    "MUG-100/48/48,POT-200/49/49,POT-300/52/52,SPOON-1/52/52"
[ -n "$problems" ] && fail "the customer documents were not right"
rm -rf "$data"
echo "$drive: passed"

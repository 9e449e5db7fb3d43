#!/bin/sh
# The jewelry home in the real program on an X server of its own (no window manager),
# jewelry edition. A first run on a fresh data folder sets the administrator's password;
# the test then stores a ring, two customers and a sale of the ring to Ann Lee, partly paid,
# with the sqlite3 shell. The second run
# logs in to the jewelry home: "Select Customer" finds Ann Lee, whose box and summary fill;
# "Details" on Sales shows her sales history; her note is saved; "Repair" saves a repair
# order for her in "Repair Order Entry" with its printed receipt, and the home's printed
# cards then list it among her open repairs. Log Out and Exit must give exit code 0; the rows are read back with
# sqlite3. Every fault found is listed at the end; pictures of the screen are left in the
# output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-jewelry.XXXXXX")
log="$out/vexapos-jewelry-home.log"
: > "$log"
edition=VexaJewelry
password="Jewelry-Test-1"
drive="jewelry home test"
. "$(dirname "$0")/../../support/program-drive.sh"
. "$(dirname "$0")/program-home-drive.sh"

database="$data/$edition.db"
ann=20260101000000000000000091
ring=20260101000000000000000041
order=20260101000000000000000061

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory)
  VALUES ('$ring', 'Y', 'RING-1', 'Gold Ring', 240, 5, 5);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101', 'ann@example.test'),
    ('20260101000000000000000092', 'Y', 'Bob Ray', 'Bob', 'Ray', '2 Oak Ave', 'Salem, OR', '555-0102', '');
INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType,
    OrderTotal, PaymentsTotal, RefundsTotal)
  VALUES ('$order', 'Y', 1, '$(date +%Y%m%d)', '$ann', 'ADMIN', 'Open', 'Pickup', 259.20, 100, 0);
INSERT INTO OrderDetail (tyxuid, isactive, updatedatetime, CustomerID, EmployeeID, OrderID, ProductID, Sku,
    CategoryID, Name, OrderQuantity, ShippedQuantity, ReturnedQuantity, UnitPrice, AddOnsPricePerUnit, Tax1Rate,
    Tax1Amount, DiscountRate, IsTaxExempt, VATIncluded, ProductCost) VALUES
  ('20260101000000000000000071', 'Y', '$(date +%Y%m%d)100000000', '$ann', 'ADMIN', '$order', '$ring', 'RING-1', '',
   'Gold Ring', 1, 1, 0, 240, 0, 8, 19.20, 0, 0, 0, 120);
INSERT INTO OrderPayment (tyxuid, isactive, OrderID, CustomerID, EmployeeID, PaymentType, PaymentMethodName,
    PaymentDate, PaymentAmount)
  VALUES ('20260101000000000000000081', 'Y', '$order', '$ann', 'ADMIN', 'Cash', 'Cash', '$(date +%Y%m%d)', 100);
SQL

log_in_admin
shoot vexapos-jewelry-home.png

# ---- The customer (the first of eight commands), then her note.
account_command 1 8
find_customer "Lee"
focus "$edition"
sleep 1
shoot vexapos-jewelry-customer.png

# ---- "Details" on the Sales card (screen coordinates): the sales history viewer.
at 690 401
focus "Customer Sales History"
sleep 0.5
shoot vexapos-jewelry-sales-history.png
xdotool key Escape
closed "Customer Sales History"

save_note "Resize the ring to 7 & engrave \"A.L.\"" vexapos-jewelry-note.png

# ---- "Repair", the third command: a repair order for her (600 x 475: the customer comes
# with it) with the estimate, the deposit, the work and "Not Started" (the first status of
# the list, a popup menu under it), saved and its receipt printed.
account_command 3 8
focus "Repair Order Entry"
repair_form() { form_cell 600 475 "20 20 20 20" "180 120 -1 80 80" "30 30 30 25 25 25 25 75 25 25 25 10 30" "$@"; }
repair_form 1 4
at_cell
xdotool type --delay 30 "120.00"
repair_form 1 5
at_cell
xdotool type --delay 30 "20.00"
repair_form 1 6 4 2
at_cell
xdotool type --delay 30 "Solder the clasp & polish"
repair_form 1 8 2
untitled_now
at_cell
focus_new_untitled
click_in 60 12
focus "Repair Order Entry"
shoot vexapos-jewelry-repair.png
repair_form 3 12
at_cell
print_yes "Confirm Printing"
closed "Repair Order Entry"
receipt=
[ -n "$printed" ] && receipt=$(printed_text "$printed")
case "$receipt" in
*"Estimated Repair Amount: 120.00 Deposit Amount: 20.00"*"Repair Status: Not Started"*"Note: Solder the clasp & polish"*) ;;
*) problem "the repair's receipt read \"$receipt\"" ;;
esac
focus "$edition"
sleep 1
shoot vexapos-jewelry-repair-queued.png
print_cards
case "$cards" in
*"Solder the clasp & polish"*) ;;
*) problem "the new repair is not on the printed cards: \"$cards\"" ;;
esac

log_out_and_exit vexapos-jewelry-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

expect "the saved note" "$(query "SELECT Note FROM Customer WHERE tyxuid = '$ann'")" "Resize the ring to 7 & engrave \"A.L.\""
expect "the repair order" "$(query "SELECT CustomerID || '/' || Description || '/' || printf('%.2f', EstimatedRepairAmount)
    || '/' || printf('%.2f', PaymentAmount) || '/' || RepairStatus || '/' || ReturnedToOwner || '/' || EntryDate
    FROM RepairOrder")" "$ann/Solder the clasp & polish/120.00/20.00/Not Started/N/$(date +%Y%m%d)"
expect "the other customer's note" "$(query "SELECT COALESCE(Note, '') FROM Customer WHERE Name = 'Bob Ray'")" ""
[ -n "$problems" ] && fail "the jewelry home's day was not right"
rm -rf "$data"
echo "$drive: passed"

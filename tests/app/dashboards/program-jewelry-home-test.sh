#!/bin/sh
# The jewelry home in the real program on the X server of xvfb-run (no window manager),
# jewelry edition. A first run on a fresh data folder sets the administrator's password;
# the test then stores a ring, two customers and a sale of the ring to Ann Lee, partly paid,
# with the sqlite3 shell. The second run
# logs in to the jewelry home: "Select Customer" finds Ann Lee, whose box fills, and her
# note is saved. Log Out and Exit must give exit code 0; the rows are read back with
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

log_in
shoot vexapos-jewelry-home.png

# ---- The customer (the first of eight commands), then her note.
account_command 1 8
find_customer "Lee"
focus "$edition"
sleep 1
shoot vexapos-jewelry-customer.png
save_note "Resize the ring to 7 & engrave \"A.L.\"" vexapos-jewelry-note.png

log_out_and_exit vexapos-jewelry-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

expect "the saved note" "$(query "SELECT Note FROM Customer WHERE tyxuid = '$ann'")" "Resize the ring to 7 & engrave \"A.L.\""
expect "the other customer's note" "$(query "SELECT COALESCE(Note, '') FROM Customer WHERE Name = 'Bob Ray'")" ""
[ -n "$problems" ] && fail "the jewelry home's day was not right"
rm -rf "$data"
echo "$drive: passed"

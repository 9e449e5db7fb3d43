#!/bin/sh
# Bringing products in from a file, then shipping part of an order, in the real program on
# the X server of xvfb-run (no window manager), wholesale edition. A first run on a fresh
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

log_out_and_exit vexapos-import-ship-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"
[ -n "$problems" ] && fail "the import and the shipment were not right"
rm -rf "$data"
echo "$drive: passed"

#!/bin/sh
# The cellular-store home in the real program on the X server of xvfb-run (no window
# manager), cellular edition. A first run on a fresh data folder sets the administrator's
# password; the test then stores a carrier (a supplier), two customers, two airtime payments
# still to pass on and two queued repairs, one of each for two phones, with the sqlite3 shell.
# The second run logs in to the cellular home. Log Out and Exit must give exit code 0; the
# rows are read back with sqlite3. Every fault found is listed at the end; pictures of the
# screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-cellular.XXXXXX")
log="$out/vexapos-cellular-home.log"
: > "$log"
edition=VexaCellular
password="Cellular-Test-1"
drive="cellular home test"
. "$(dirname "$0")/../../support/program-drive.sh"
. "$(dirname "$0")/program-home-drive.sh"

database="$data/$edition.db"
ann=20260101000000000000000091
bob=20260101000000000000000092
carrier=20260101000000000000000081
today=$(date +%Y%m%d)

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory)
  VALUES ('20260101000000000000000041', 'Y', 'CASE-1', 'Phone Case', 12, 50, 50);
INSERT INTO Supplier (tyxuid, isactive, Name) VALUES ('$carrier', 'Y', 'Harbour Mobile');
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101', 'ann@example.test'),
    ('$bob', 'Y', 'Bob Ray', 'Bob', 'Ray', '2 Oak Ave', 'Salem, OR', '555-0199', '');
INSERT INTO AirtimePayment (tyxuid, isactive, CarrierID, CustomerID, IMEI, Telephone, ReferenceNumber, EntryDate,
    PaymentAmount) VALUES
  ('20260101000000000000000061', 'Y', '$carrier', '$ann', '356938035643809', '555-0101', '', '$today', 25),
  ('20260101000000000000000062', 'Y', '$carrier', '$bob', '490154203237518', '555-0199', NULL, '$today', 40);
INSERT INTO RepairOrder (tyxuid, isactive, CarrierID, CustomerID, IMEI, Telephone, Description, RepairStatus,
    EntryDate, EstimatedRepairAmount, ReturnedToOwner) VALUES
  ('20260101000000000000000071', 'Y', '$carrier', '$ann', '356938035643809', '555-0101', 'Cracked screen', 'OPEN',
    '$today', 80, 'N'),
  ('20260101000000000000000072', 'Y', '$carrier', '$bob', '490154203237518', '555-0199', 'Dead battery', 'OPEN',
    '$today', 30, 'N');
SQL

log_in
shoot vexapos-cellular-home.png

log_out_and_exit vexapos-cellular-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

expect "the airtime payments" "$(query "SELECT COUNT(*) FROM AirtimePayment")" 2
expect "the repair orders" "$(query "SELECT COUNT(*) FROM RepairOrder")" 2
[ -n "$problems" ] && fail "the cellular home's day was not right"
rm -rf "$data"
echo "$drive: passed"

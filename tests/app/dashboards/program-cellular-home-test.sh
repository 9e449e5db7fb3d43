#!/bin/sh
# The cellular-store home in the real program on an X server of its own (no window
# manager), cellular edition. A first run on a fresh data folder sets the administrator's
# password; the test then stores a carrier (a supplier), two customers, and for each a phone
# with an airtime payment still to pass on and a queued repair (Ann Lee's older than Bob
# Ray's) with the sqlite3 shell. The second run logs in to the cellular home: "Find IMEI"
# with part of Ann Lee's IMEI narrows both queues to her phone (the first row of each, opened
# by a double click and printed, is hers); "Airtime Payment" saves a new payment in "Airtime
# Payment Entry" with its printed receipt, and "Unprocessed Payments" lists it first. Log Out
# and Exit must give exit code 0; the rows are read back with sqlite3. Every fault found is
# listed at the end; pictures of the screen are left in the output folder.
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
yesterday=$(date -d yesterday +%Y%m%d)
earlier=$(date -d '2 days ago' +%Y%m%d)

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory)
  VALUES ('20260101000000000000000041', 'Y', 'CASE-1', 'Phone Case', 12, 50, 50);
INSERT INTO Supplier (tyxuid, isactive, Name) VALUES ('$carrier', 'Y', 'Harbour Mobile');
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101', 'ann@example.test'),
    ('$bob', 'Y', 'Bob Ray', 'Bob', 'Ray', '2 Oak Ave', 'Salem, OR', '555-0199', '');
INSERT INTO AirtimePayment (tyxuid, isactive, CarrierID, CustomerID, IMEI, Telephone, ReferenceNumber, EntryDate,
    PaymentAmount) VALUES
  ('20260101000000000000000061', 'Y', '$carrier', '$ann', '356938035643809', '555-0101', '', '$earlier', 25),
  ('20260101000000000000000062', 'Y', '$carrier', '$bob', '490154203237518', '555-0199', NULL, '$yesterday', 40);
INSERT INTO RepairOrder (tyxuid, isactive, CarrierID, CustomerID, IMEI, Telephone, Description, RepairStatus,
    EntryDate, EstimatedRepairAmount, ReturnedToOwner) VALUES
  ('20260101000000000000000071', 'Y', '$carrier', '$ann', '356938035643809', '555-0101', 'Cracked screen', 'Not Started',
    '$earlier', 80, 'N'),
  ('20260101000000000000000072', 'Y', '$carrier', '$bob', '490154203237518', '555-0199', 'Dead battery', 'In Progress',
    '$yesterday', 30, 'N');
SQL

log_in_admin
shoot vexapos-cellular-home.png

# The home in screen coordinates: the IMEI field under "Find IMEI" at the top right of the
# grids, the command column at the right, the payments grid above the repairs grid (the
# first row of each under its caption and column header).
imei_field_x=811
imei_field_y=145
find_imei_x=825
find_imei_y=112
command_x=1191
payments_row_y=252
repairs_row_y=648
# A double click on the first row of a grid (x 76).
open_first_row() {
    focus "$edition"
    xdotool mousemove 76 "$1" click --repeat 2 --delay 100 1
    sleep 1
}
# The receipt of the entry shown now, by its Print (a cell of its form) on the "PDF"
# printer; then Close. Sets receipt to the printed text.
entry_receipt() {
    focus "$1"
    prints_now
    form_cell $2 "20 20 20 20" "180 120 -1 80 80" "$3" 3 "$4" 2
    at_cell
    focus "Print"
    xdotool key Return
    new_print
    receipt=
    [ -n "$printed" ] && receipt=$(printed_text "$printed")
    focus "$1"
    form_cell $2 "20 20 20 20" "180 120 -1 80 80" "$3" 4 "$5"
    at_cell
    closed "$1"
}
payment_rows="30 30 30 30 25 25 25 25 75 10 30 30"
repair_rows="30 30 30 30 25 25 25 25 25 25 75 25 25 25 10 30"

# ---- "Find IMEI" with part of Ann Lee's IMEI: both queues hold her phone alone, so the
# first row of each is hers (unfiltered, Bob Ray's newer rows come first).
at "$imei_field_x" "$imei_field_y"
xdotool type --delay 30 "56938035"
at "$find_imei_x" "$find_imei_y"
sleep 1
shoot vexapos-cellular-find-imei.png
open_first_row "$payments_row_y"
entry_receipt "Airtime Payment Entry" "600 450" "$payment_rows" 3 11
case "$receipt" in
*"IMEI: 356938035643809"*"Payment Amount: 25.00"*) ;;
*) problem "the first payment found by IMEI printed \"$receipt\"" ;;
esac
open_first_row "$repairs_row_y"
entry_receipt "Repair Order Entry" "600 550" "$repair_rows" 3 15
case "$receipt" in
*"Cracked screen"*) ;;
*) problem "the first repair found by IMEI printed \"$receipt\"" ;;
esac

# ---- "Airtime Payment": Bob Ray's new payment (carrier, customer, IMEI, telephone and
# amount; no carrier confirmation, so still to pass on), saved, its receipt printed.
air_form() { form_cell 600 450 "20 20 20 20" "180 120 -1 80 80" "$payment_rows" "$@"; }
focus "$edition"
at "$command_x" 199
focus "Airtime Payment Entry"
air_form 3 1 2
at_cell
focus "Supplier/Carrier Selection"
at 520 399
at 965 658
focus "Airtime Payment Entry"
air_form 3 2 2
at_cell
find_customer "Ray"
focus "Airtime Payment Entry"
air_form 1 3 2
at_cell
xdotool type --delay 30 "867530900112233"
air_form 1 4
at_cell
clear_field
xdotool type --delay 30 "555-0142"
air_form 1 6
at_cell
xdotool type --delay 30 "35.50"
shoot vexapos-cellular-airtime-entry.png
air_form 3 11
at_cell
print_yes "Confirm Printing"
closed "Airtime Payment Entry"
receipt=
[ -n "$printed" ] && receipt=$(printed_text "$printed")
case "$receipt" in
*"Carrier: Harbour Mobile Customer: Bob Ray"*"IMEI: 867530900112233 Mobile Number: 555-0142"*"Payment Amount: 35.50"*) ;;
*) problem "the new payment's receipt read \"$receipt\"" ;;
esac

# ---- "Unprocessed Payments" clears the IMEI filter: the new payment is listed first.
focus "$edition"
at "$command_x" 333
sleep 1
shoot vexapos-cellular-payments.png
open_first_row "$payments_row_y"
entry_receipt "Airtime Payment Entry" "600 450" "$payment_rows" 3 11
case "$receipt" in
*"IMEI: 867530900112233"*"Payment Amount: 35.50"*) ;;
*) problem "the first unprocessed payment printed \"$receipt\"" ;;
esac

log_out_and_exit vexapos-cellular-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# The new payment as stored: carrier, customer, phone, amount, today, no confirmation.
expect "the new payment" "$(query "SELECT CarrierID || '/' || CustomerID || '/' || IMEI || '/' || Telephone || '/'
    || printf('%.2f', PaymentAmount) || '/' || EntryDate || '/' || COALESCE(ReferenceNumber, '') FROM AirtimePayment
    WHERE IMEI = '867530900112233'")" "$carrier/$bob/867530900112233/555-0142/35.50/$today/"
expect "the payments" "$(query "SELECT COUNT(*) FROM AirtimePayment")" 3
expect "the repair orders" "$(query "SELECT COUNT(*) FROM RepairOrder")" 2
[ -n "$problems" ] && fail "the cellular home's day was not right"
rm -rf "$data"
echo "$drive: passed"

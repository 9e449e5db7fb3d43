#!/bin/sh
# The rental home in the real program on an X server of its own (no window manager),
# rental edition. A first run on a fresh data folder sets the administrator's password;
# the test then stores a rental title with two units, one rented out to Ann Lee two days
# ago, with the sqlite3 shell. The second run logs in to the rental home: "Select Customer"
# finds Ann Lee, whose summary and titles out fill; her title is returned from its card's
# "Return" with a late fee of 3.50, and the cards, printed by the home's own Print, no
# longer hold it. Log Out and Exit must give exit code 0; the rows are read back with
# sqlite3. Every fault found is listed at the end; pictures of the screen are
# left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-rental.XXXXXX")
log="$out/vexapos-rental-home.log"
: > "$log"
edition=VexaRental
password="Rental-Test-1"
drive="rental home test"
. "$(dirname "$0")/../../support/program-drive.sh"
. "$(dirname "$0")/program-home-drive.sh"

database="$data/$edition.db"
ann=20260101000000000000000091
title=20260101000000000000000041
rented=$(date -d "2 days ago" +%Y%m%d)100000

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory, IsRentalProduct)
  VALUES ('$title', 'Y', 'FILM-1', 'Harbour Lights', 4, 2, 2, 'Y');
INSERT INTO ProductPart (tyxuid, isactive, ProductID, SerialNumber, IsInStock, RentalStartDateTime,
    RentalLastReturnDateTime, RentedByCustomerID) VALUES
  ('20260101000000000000000051', 'Y', '$title', 'HL-001', 'N', '$rented', '', '$ann'),
  ('20260101000000000000000052', 'Y', '$title', 'HL-002', 'Y', '', '', '');
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101', 'ann@example.test');
SQL

log_in_admin
shoot vexapos-rental-home.png

# ---- The customer, the first of six commands.
account_command 1 6
find_customer "Lee"
focus "$edition"
sleep 1
shoot vexapos-rental-customer.png

print_cards
case "$cards" in
*"Harbour Lights"*) ;;
*) problem "the title out is not on the printed cards: \"$cards\"" ;;
esac

# ---- "Return" on the title's card (the first of the titles out, in screen coordinates):
# yes, yes to the late fee, 3.50, then the box that ends it.
at 1189 401
focus "Confirm title return"
xdotool key Return
focus "Late Fee Warning"
shoot vexapos-rental-late-fee.png
xdotool key Return
focus "Enter late fee amount"
xdotool type --delay 30 "3.50"
xdotool key Return
focus "Returned successfully"
xdotool key Return
closed "Returned successfully"
focus "$edition"
sleep 1
shoot vexapos-rental-returned.png
print_cards
case "$cards" in
*"Harbour Lights"*) problem "the returned title is still on the printed cards" ;;
esac

log_out_and_exit vexapos-rental-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# The unit is back in stock, returned now, and its history row holds the rental, the return
# and the late fee; the other unit is untouched.
expect "the units" "$(query "SELECT group_concat(SerialNumber || '/' || IsInStock || '/'
    || (RentalLastReturnDateTime > RentalStartDateTime), ',') FROM (SELECT * FROM ProductPart ORDER BY SerialNumber)")" \
    "HL-001/Y/1,HL-002/Y/0"
expect "the rental history" "$(query "SELECT SerialNumber || '/' || RentedByCustomerID || '/' || RentalDateTime || '/'
    || substr(RentalReturnDateTime, 1, 8) || '/' || printf('%.2f', RentalLateFeeAmount) FROM ProductRentalHistory")" \
    "HL-001/$ann/$rented/$(date +%Y%m%d)/3.50"
[ -n "$problems" ] && fail "the rental home's day was not right"
rm -rf "$data"
echo "$drive: passed"

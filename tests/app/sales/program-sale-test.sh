#!/bin/sh
# One sale in the real program on an X server of its own, retail edition. A first run on
# a fresh data folder rebuilds the database and sets the administrator's password; the
# test then stores a tax rate, cash and card methods, the gateway row, products and a
# customer, and points the settings at the card service stand-in of scripts/test. The
# second run logs in to the retail home's seven buttons and presses Checkout; the customer
# is found through the sale screen's "Existing Customer" search; two SKUs are typed (one
# partial, picked in the chooser), one product comes from "Lookup Item", a cash and a card
# payment are taken (the card with its security code and the name on it), "Save and Close"
# prints the receipt; a second Checkout reopens the
# stored order by its number ("Lookup Order#"); Price Check shows a product; the program is
# left through Log Out and Exit. The exit code must be 0, the stored order settled, the
# printed receipt read back, no stored value (deciphered with the data folder's key or not)
# may hold the whole card number, the card service must have been sent the security
# code and both names, and the data folder the program made must be the user's alone
# (0700, its files 0600).
set -u
program="$1"
out="${2:-.}"
# The program makes the data folder itself.
home=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-sale.XXXXXX")
data="$home/data"
log="$out/vexapos-sale.log"
: > "$log"
edition=VexaRetail
drive="sale test"
. "$(dirname "$0")/../../support/program-drive.sh"

[ -n "${VEXA_GATEWAY_HOST:-}" ] && [ -n "${VEXA_GATEWAY_CA_FILE:-}" ] ||
    fail "the card service stand-in is not running: run the tests through scripts/test"
finish() {
    log_out_and_exit
    [ "$status" -eq 0 ] || fail "exit code $status"
}

# First run: the rebuild (a new database is current: no version warning), the
# administrator's new password.
start
focus "VexaRetail"
sleep 1
no_window "Warning"
set_admin_password "Sale-Test-1"
finish

db="$data/VexaRetail.db"
[ -s "$db" ] || fail "the first run made no database"
sqlite3 "$db" <<SQL || fail "the shop could not be stored"
INSERT INTO TaxRate (tyxuid, isactive, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate)
  VALUES ('20260101000000000000000011', 'Y', '20000101', 8, 0, 0);
INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType)
  VALUES ('20260101000000000000000021', 'Y', 'Cash', 'Cash'), ('20260101000000000000000022', 'Y', 'Visa', 'CreditCard');
INSERT INTO PaymentGateway (tyxuid, isactive, Code, IsDefault, IsTestAccount)
  VALUES ('20260101000000000000000031', 'Y', 'Authorize.Net', 1, 0);
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'MUG-100', 'Coffee Mug', 10, 'C', 50),
  ('20260101000000000000000042', 'Y', 'POT-200', 'Tea Pot', 25, 'C', 50),
  ('20260101000000000000000043', 'Y', 'POT-300', 'Coffee Pot', 30, 'C', 50),
  ('20260101000000000000000044', 'Y', 'SPOON-1', 'Silver Spoon', 3, 'C', 50);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, Telephone, Balance)
  VALUES ('20260101000000000000000051', 'Y', 'Ann Lee', 'Ann', 'Lee', '555-0101', 0);
INSERT INTO system_locations_table1234 (tyxuid, companyname, companyaddress, companycity, companystate,
    companyzipcode) VALUES ('20260101000000000000000061', 'Harbour Goods', '12 Quay Road', 'Portsmouth', 'NH', '03801');
SQL
python3 - "$data/VexaRetail.ini" <<PY || fail "the settings could not be written"
import sys
path = sys.argv[1]
text = open(path).read()
text += "[PaymentGateway]\nProductionHost=$VEXA_GATEWAY_HOST\nTestHost=${VEXA_GATEWAY_TEST_HOST:-}\n"
text += "ConnectTimeout=5\nTimeout=5\n"
open(path, "w").write(text)
PY
set_setting "$data/VexaRetail.ini" Security CAFile "$VEXA_GATEWAY_CA_FILE"

# Second run: the sale.
start
focus "VexaRetail"
sleep 1
xdotool type --delay 30 "Sale-Test-1"
xdotool key Return
sleep 1.5
focus "VexaRetail"
shoot vexapos-retail-home.png
# Checkout, the first of the home's buttons.
xdotool mousemove --window "$window" 185 457 click 1
focus "New Order"
sleep 1
shoot vexapos-sale-empty.png
# The customer: "Existing Customer", a search for "Lee", the first row, Select.
at 148 877
focus "Customer Selection"
at 260 515
xdotool type --delay 30 "Lee"
at 274 550
at 651 399
at 966 658
focus "New Order"
at 135 97
xdotool type --delay 30 "MUG-100"
xdotool key Return
sleep 0.5
xdotool key Return
sleep 0.5
# "pot" is in two SKUs: Tea Pot is picked in the chooser, then Enter in the quantity field.
at 135 97
xdotool type --delay 30 "pot"
xdotool key Return
focus "SKU Selection"
at 479 401
at 979 658
focus "New Order"
at 141 282
xdotool key Return
sleep 0.5
# Lookup Item: the Silver Spoon, then Add Item.
at 141 344
focus "Product Selection"
at 496 439
at 979 658
focus "New Order"
at 141 313
sleep 0.5
# Cash 20.00.
pay_cash "20"
# The rest by card, authorised at the stand-in.
focus "New Order"
at 763 732
focus "Payment"
at 744 368
at 676 414
focus "Payment"
at 693 394
xdotool type --delay 30 "21.04"
at 744 450
xdotool type --delay 20 "4111111111111111"
at 693 477
xdotool type --delay 30 "1230"
at 693 502
xdotool type --delay 30 "7391"
at 744 527
xdotool type --delay 30 "Ann Marie Quill$$"
at 744 558
sleep 2
focus "New Order"
shoot vexapos-sale-paid.png
# Save and Close, the receipt printed.
save_close_and_print
# A second Checkout reopens the order by its number 1 ("Lookup Order#"), then Close.
focus "VexaRetail"
xdotool mousemove --window "$window" 185 457 click 1
focus "New Order"
sleep 1
at 1184 60
focus "Enter the order number you wish to view"
xdotool type --delay 30 "1"
xdotool key Return
focus "New Order"
sleep 1
shoot vexapos-sale-reopened.png
at 1213 953
# Price Check of a product the sale took one of.
focus "VexaRetail"
xdotool mousemove --window "$window" 487 667 click 1
focus "Price Check..."
xdotool type --delay 30 "MUG-100"
xdotool key Return
focus "Product Information"
shoot vexapos-retail-price-check.png
xdotool key Return
sleep 0.5
finish

row=$(sqlite3 "$db" "SELECT OrderStatus || '|' || OrderTotal || '|' || PaymentsTotal FROM OrderHeader")
[ "$row" = "Settled|41.04|41.04" ] || fail "stored order: $row"
lines=$(sqlite3 "$db" "SELECT group_concat(Sku, ',') FROM (SELECT Sku FROM OrderDetail ORDER BY NativeID)")
[ "$lines" = "MUG-100,POT-200,SPOON-1" ] || fail "stored lines: $lines"
card=$(sqlite3 "$db" "SELECT GatewayAuthorizationType FROM OrderPayment WHERE PaymentType = 'CreditCard'")
[ "$card" = "AUTH_ONLY" ] || fail "card payment: $card"
pdf=$(ls "$data"/prints/*.pdf 2>/dev/null | head -n 1)
[ -n "$pdf" ] || fail "no receipt was printed"
text=$(pdftotext -layout "$pdf" - 2>/dev/null)
for expected in "Coffee Mug" "Tea Pot" "Silver Spoon" "Total: 41.04" "Ann Lee"; do
    echo "$text" | tr -s ' ' | grep -q "$expected" || fail "the receipt lacks \"$expected\": $text"
done
# Every stored text, and the plain text of every one the field cipher made (AES-128-ECB
# under the 16 bytes of field.key, Base64), searched for the whole number.
key=$(od -An -tx1 "$data/field.key" | tr -d ' \n')
[ ${#key} -eq 32 ] || fail "no field key beside the database"
sqlite3 "$db" "SELECT name FROM sqlite_master WHERE type = 'table'" > "$out/vexapos-sale-tables.txt" ||
    fail "the tables could not be listed"
: > "$out/vexapos-sale-values.txt"
while read -r table; do
    columns=$(sqlite3 "$db" "SELECT group_concat('quote(\"' || name || '\")', ' || char(10) || ') FROM pragma_table_info('$table')")
    sqlite3 "$db" "SELECT $columns FROM \"$table\"" >> "$out/vexapos-sale-values.txt" ||
        fail "the table $table could not be read"
done < "$out/vexapos-sale-tables.txt"
grep -q "4111111111111111" "$out/vexapos-sale-values.txt" && fail "a stored value holds the whole card number"
holders=0
for value in $(sed -n "s/^'\([A-Za-z0-9+\/]\{16,\}=*\)'\$/\1/p" "$out/vexapos-sale-values.txt" | sort -u); do
    plain=$(echo "$value" | openssl base64 -d -A 2>/dev/null |
        openssl enc -d -aes-128-ecb -K "$key" -nopad 2>/dev/null | tr -d '\000')
    case "$plain" in *4111111111111111*) holders=$((holders + 1)) ;; esac
done
[ "$holders" -eq 0 ] || fail "$holders enciphered values hold the whole card number"
card_reference=$(sqlite3 "$db" "SELECT PaymentReferenceNo FROM OrderPayment WHERE PaymentType = 'CreditCard'" |
    openssl base64 -d -A | openssl enc -d -aes-128-ecb -K "$key" -nopad 2>/dev/null | tr -d '\000')
[ "$card_reference" = "************1111" ] || fail "the card payment keeps \"$card_reference\""
request=$(grep -l "x_first_name=Ann%20Marie&x_last_name=Quill$$" "$VEXA_GATEWAY_REQUESTS"/*.json 2>/dev/null)
[ -n "$request" ] || fail "the card service was not sent the name on the card"
grep -q "x_card_num=4111111111111111&x_amount=21.040000&x_first_name=Ann%20Marie&x_last_name=Quill$$&x_card_code=7391" \
    $request || fail "the card service was not sent the security code: $(cat $request)"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder has the mode $(stat -c %a "$data")"
open_ones=$(find "$data" \( -type d ! -perm 700 -o -type f ! -perm 600 \) -printf '%m %P\n')
[ -z "$open_ones" ] || fail "others may read in the data folder: $open_ones"
rm -rf "$home"

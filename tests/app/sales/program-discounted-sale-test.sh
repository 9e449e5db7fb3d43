#!/bin/sh
# A new shop's first discounted sale in the real program on an X server of its own (no
# window manager), retail edition, fresh data folder. The first start must show no
# version warning; the administrator sets the password. The test then stores a tax rate
# of 8.25 %, a cash method, three counted products and the shop's company record with an
# empty second address line with the sqlite3 shell (the first login stores none). The second
# run rings up three lines (35.06), discounts the order by 5 %, takes the cash and prints
# the receipt to the "PDF" printer. The receipt must show the tax of the discounted amount
# (2.75 of 33.31, total 36.06) and the shop's address lines in plain text, the stored order
# the same total, each product's count must have fallen by what was sold, and the program
# must end with exit code 0. Every fault found is listed at the end.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-discount.XXXXXX")
log="$out/vexapos-discounted-sale.log"
: > "$log"
edition=VexaRetail
drive="discounted sale test"
. "$(dirname "$0")/../../support/program-drive.sh"

finish() {
    log_out_and_exit vexapos-discount-logged-out.png
    [ "$status" -eq 0 ] || problem "exit code $status"
}

# First run: a brand-new database is not outdated.
start
# (Ten seconds, so a slow sanitized build still shows a box it would show.)
if appears "Warning" 10; then
    shoot vexapos-discount-first-warning.png
    problem "the first start of a new data folder showed a warning (\"Your database is outdated\"?)"
    focus "Warning"
    xdotool key Return
fi
focus "VexaRetail"
sleep 1
set_admin_password "Sale-Test-1"
finish

db="$data/VexaRetail.db"
[ -s "$db" ] || fail "the first run made no database"
sqlite3 "$db" <<SQL || fail "the shop could not be stored"
INSERT INTO TaxRate (tyxuid, isactive, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate)
  VALUES ('20260101000000000000000011', 'Y', '20000101', 8.25, 0, 0);
INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType)
  VALUES ('20260101000000000000000021', 'Y', 'Cash', 'Cash');
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'MUG-100', 'Coffee Mug', 6.25, 'C', 50),
  ('20260101000000000000000042', 'Y', 'POT-200', 'Tea Pot', 19.99, 'C', 40),
  ('20260101000000000000000044', 'Y', 'SPOON-1', 'Silver Spoon', 2.57, 'C', 30);
SQL
# A new shop has no company record until it types one; this one is stored in plain text
# (the program reads a field it did not encipher as it stands). A shop that leaves its
# second address line empty gets "city, state zip" there.
company=$(sqlite3 "$db" "SELECT COUNT(*) FROM system_locations_table1234")
[ "$company" = 0 ] || problem "the first login stored a company record nobody typed"
sqlite3 "$db" "INSERT INTO system_locations_table1234 (tyxuid, companyname, companyaddress, companyaddress2,
    companycity, companystate, companyzipcode) VALUES ('20260101000000000000000051', 'Lantern Stationers',
    '4 Mill Lane', '', 'Dover', 'DE', '19901')" || fail "the address could not be set"

# Second run: the sale.
start
focus "VexaRetail"
sleep 1
xdotool type --delay 30 "Sale-Test-1"
xdotool key Return
sleep 1.5
focus "VexaRetail"
# Checkout, the first of the home's buttons.
xdotool mousemove --window "$window" 185 457 click 1
focus "New Order"
sleep 1
# The walk-in customer.
at 148 905
focus "New Order"
# Two mugs, one tea pot, one spoon: 12.50 + 19.99 + 2.57 = 35.06.
ring MUG-100 2
ring POT-200 1
ring SPOON-1 1
shoot vexapos-discount-lines.png
# Discount Order, the fourth of the commands: 5 %, confirmed.
at 1184 249
focus "Please enter the discount rate..."
xdotool type --delay 30 "5"
xdotool key Return
focus "Confirm Discount"
xdotool key Return
focus "New Order"
sleep 0.5
shoot vexapos-discount-discounted.png
# Cash 36.06.
pay_cash "36.06"
shoot vexapos-discount-paid.png
# Save and Close, the receipt printed. (No print offer: the save was refused, e.g. for a
# balance left by a wrong tax.)
save_close_and_print
shoot vexapos-discount-printed.png
finish

row=$(sqlite3 "$db" "SELECT OrderStatus || '|' || OrderTotal FROM OrderHeader")
[ "$row" = "Settled|36.06" ] || problem "stored order: $row (expected Settled|36.06)"
lines=$(sqlite3 "$db" "SELECT group_concat(Sku || ':' || OrderQuantity || ':' || ShippedQuantity, ',') FROM
    (SELECT Sku, OrderQuantity, ShippedQuantity FROM OrderDetail ORDER BY NativeID)")
[ "$lines" = "MUG-100:2:2,POT-200:1:1,SPOON-1:1:1" ] || problem "stored lines: $lines"
counts=$(sqlite3 "$db" "SELECT group_concat(Sku || ':' || CurrentInventory, ',') FROM
    (SELECT Sku, CurrentInventory FROM Product ORDER BY Sku)")
[ "$counts" = "MUG-100:48,POT-200:39,SPOON-1:29" ] || problem "the counts did not fall by what was sold: $counts"
pdf=$(ls "$data"/prints/*.pdf 2>/dev/null | head -n 1)
if [ -z "$pdf" ]; then
    problem "no receipt was printed"
else
    text=$(pdftotext -layout "$pdf" - 2>/dev/null | tr -s ' ')
    echo "$text" > "$out/vexapos-discounted-receipt.txt"
    for expected in "Coffee Mug" "Tea Pot" "Silver Spoon" "Subtotal: 35.06" "Discount: 1.75" "Tax: 2.75" \
        "Total: 36.06"; do
        echo "$text" | grep -q "$expected" || problem "the receipt lacks \"$expected\""
    done
    # The shop's address lines from the company record, none of them enciphered.
    for expected in "Lantern stationers" "4 Mill Lane" "Dover, DE 19901"; do
        echo "$text" | grep -q "$expected" || problem "the receipt lacks the address line \"$expected\""
    done
    echo "$text" | grep -q "Morvane" && problem "the receipt names the program's maker"
    # A cipher text is a long run of Base64 without spaces.
    cipher=$(echo "$text" | grep -E '[A-Za-z0-9+/]{16,}={0,2}' | head -n 1)
    [ -n "$cipher" ] && problem "the receipt shows cipher text:$cipher"
fi
[ -n "$problems" ] && fail "the sale was not right"
rm -rf "$data"

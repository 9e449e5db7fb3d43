#!/bin/sh
# The wholesale home in the real program on an X server of its own (no window manager),
# wholesale edition. A first run on a fresh data folder sets the administrator's password;
# the test then stores a product whose name holds "&" and "<", washers, two customers and an
# order of Ann Lee's (10 bolts of which 4 shipped, 10 washers all shipped) with the sqlite3
# shell. The second run logs in to the wholesale home: "Select Customer" finds Ann Lee, whose
# box, account summary and unshipped lines fill; a note is saved; "Customer Payment" takes
# 20.00 in cash on her account; "Quote" opens the customer quote, which takes her
# as the existing customer and the product found by its SKU, is saved, printed (the HTML
# document handed to xdg-open is read back, the name escaped) and converted to an order
# saved in the order entry. Log Out and Exit must give exit code 0; the rows are read back
# with sqlite3. Every fault found is listed at the end; pictures of the screen are left in
# the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-wholesale.XXXXXX")
log="$out/vexapos-wholesale-home.log"
: > "$log"
edition=VexaWholesale
password="Wholesale-Test-1"
drive="wholesale home test"
. "$(dirname "$0")/../../support/program-drive.sh"
. "$(dirname "$0")/program-home-drive.sh"

database="$data/$edition.db"
ann=20260101000000000000000091
bolts=20260101000000000000000041
washers=20260101000000000000000042
order=20260101000000000000000061

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory) VALUES
  ('$bolts', 'Y', 'BOLT-1', 'Bolts & Nuts <M8>', 12, 50, 50),
  ('$washers', 'Y', 'WASH-1', 'Washers M8', 2, 50, 50);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101', 'ann@example.test'),
    ('20260101000000000000000092', 'Y', 'Bob Ray', 'Bob', 'Ray', '2 Oak Ave', 'Salem, OR', '555-0102', '');
INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType,
    OrderTotal, PaymentsTotal, RefundsTotal)
  VALUES ('$order', 'Y', 1, '$(date +%Y%m%d)', '$ann', 'ADMIN', 'Open', 'Pickup', 140, 0, 0);
INSERT INTO OrderDetail (tyxuid, isactive, updatedatetime, CustomerID, EmployeeID, OrderID, ProductID, Sku,
    CategoryID, Name, OrderQuantity, ShippedQuantity, ReturnedQuantity, UnitPrice, AddOnsPricePerUnit, Tax1Rate,
    Tax1Amount, DiscountRate, IsTaxExempt, VATIncluded, ProductCost) VALUES
  ('20260101000000000000000071', 'Y', '$(date +%Y%m%d)100000000', '$ann', 'ADMIN', '$order', '$bolts', 'BOLT-1', '',
   'Bolts & Nuts <M8>', 10, 4, 0, 12, 0, 0, 0, 0, 0, 0, 6),
  ('20260101000000000000000072', 'Y', '$(date +%Y%m%d)100000001', '$ann', 'ADMIN', '$order', '$washers', 'WASH-1',
   '', 'Washers M8', 10, 10, 0, 2, 0, 0, 0, 0, 0, 0, 1);
SQL

log_in_admin
shoot vexapos-wholesale-home.png

# ---- The customer, then her note.
account_command 1 8
find_customer "Lee"
focus "$edition"
sleep 1
shoot vexapos-wholesale-customer.png
save_note "Net 30 <invoices> & statements" vexapos-wholesale-note.png

# ---- "Customer Payment", the third command: 20.00 in cash in the payment dialog (its
# method list holds Cash alone), OK; the summary is read again.
account_command 3 8
focus "Payment"
at 744 368
at 679 392
focus "Payment"
at 693 394
xdotool type --delay 30 "20"
at 694 588
closed "Payment"
focus "$edition"
sleep 1
shoot vexapos-wholesale-payment.png
expect "the saved note" "$(query "SELECT Note FROM Customer WHERE tyxuid = '$ann'")" "Net 30 <invoices> & statements"

# ---- "Quote", the seventh command: the maximised customer quote (screen coordinates).
account_command 7 8
focus "Customer Quote"
# "Existing Customer" in its tool bar, then the SKU typed in "Search By:" and the first
# result's "Add To Quote".
at 261 36
find_customer "Lee"
focus "Customer Quote"
at 303 215
xdotool type --delay 30 "BOLT"
xdotool key Return
sleep 1
at 576 310
sleep 0.5
shoot vexapos-wholesale-quote.png
# Save: "Quote saved!" in a box without a title.
untitled_now
at 1092 953
focus_new_untitled
xdotool key Return
focus "Customer Quote"
quote=$(query "SELECT tyxuid FROM QuoteHeader WHERE CustomerID = '$ann'")
[ -n "$quote" ] || problem "no quote was stored for the customer"
expect "the quote's lines" "$(query "SELECT group_concat(ProductID || '/' || CAST(QuoteQuantity AS INTEGER) || '/'
    || printf('%.2f', UnitPrice), ',') FROM QuoteDetail WHERE QuoteID = '$quote'")" "$bolts/1/12.00"
# Print hands the written document to xdg-open.
at 971 953
sleep 1
focus "Customer Quote"
shoot vexapos-wholesale-quote-saved.png

# "Convert To Order", yes; the order entry holds the quote's line: Save and Close (an
# order taken on account, no payment, asks for no receipt); the quote starts anew.
at 819 904
focus "Confirm Conversion"
xdotool key Return
focus "Order Entry"
sleep 0.5
shoot vexapos-wholesale-order.png
at 1061 953
closed "Order Entry"
focus "Customer Quote"
shoot vexapos-wholesale-quote-converted.png
at 1213 953
closed "Customer Quote"

log_out_and_exit vexapos-wholesale-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# The printed quote: the one file handed to xdg-open, the product's "&" and "<" escaped.
expect "the files handed to xdg-open" "$(wc -l < "$VEXA_OPENED_LIST" 2>/dev/null | tr -d ' ')" 1
case "$(head -n 1 "$VEXA_OPENED_LIST" 2>/dev/null)" in
*/QUOTE*.html) ;;
*) problem "the printed file is \"$(head -n 1 "$VEXA_OPENED_LIST" 2>/dev/null)\"" ;;
esac
grep -q "Bolts &amp; Nuts &lt;M8&gt;" "$VEXA_OPENED_LIST.1" 2>/dev/null ||
    problem "the printed quote lacks \"Bolts &amp; Nuts &lt;M8&gt;\""
grep -q "Bolts & Nuts" "$VEXA_OPENED_LIST.1" 2>/dev/null && problem "the printed quote holds a bare \"&\""
cp "$VEXA_OPENED_LIST.1" "$out/vexapos-wholesale-quote.html" 2>/dev/null
# The order the quote became, hers with the quote's line; the converted quote is gone.
expect "the order" "$(query "SELECT group_concat(o.CustomerID || '/' || d.ProductID || '/' || CAST(d.OrderQuantity
    AS INTEGER) || '/' || printf('%.2f', d.UnitPrice), ',') FROM OrderHeader o JOIN OrderDetail d ON d.OrderID = o.tyxuid
    WHERE o.tyxuid <> '$order'")" "$ann/$bolts/1/12.00"
# The payment on account: no order, hers, the logged-in administrator's (employee 0), today.
expect "the payment on account" "$(query "SELECT COALESCE(OrderID, '') || '/' || CustomerID || '/' || EmployeeID || '/'
    || PaymentDate || '/' || printf('%.2f', PaymentAmount) || '/' || PaymentMethodName FROM OrderPayment")" \
    "/$ann/0/$(date +%Y%m%d)/20.00/Cash"
expect "the quotes left" "$(query "SELECT COUNT(*) FROM QuoteHeader")" 0
[ -n "$problems" ] && fail "the wholesale home's day was not right"
rm -rf "$data"
echo "$drive: passed"

#!/bin/sh
# A new retail shop's first day in the real program on an X server of its own (no window
# manager), from an empty data folder. The first run: the administrator sets the password
# and sets the shop up through the administration card: the shop's name and address on
# "Company Information", a tax rate of 8.25 %, and the Cash, Check and Credit Card payment
# methods. Two products, a notebook with a gift-box add-on and a pen, and a customer are
# stored with the sqlite3 shell. The second run starts the cashier's shift with a float of
# 100.00 and rings up the day on the sale screen: the notebook with its add-on and two pens,
# discounted by 10 % and paid in cash with change; a pen paid by card; a notebook paid by
# check; the first receipt is printed to the "PDF" printer. The customer returns a pen
# without a receipt and gets its 2.50 in cash. The shift is closed with the drawer and the
# card and check totals counted exactly, which must leave nothing over or short. The Daily
# Summary of today is printed from the reports menu. The receipt must name the shop (and
# never the program's maker), the stored orders must be settled, and the Daily Summary's
# "Sales: " must be the sum of the day's stored order totals. Log Out and Exit must give
# exit code 0. Every fault found is listed at the end.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-day.XXXXXX")
log="$out/vexapos-shop-day.log"
: > "$log"
edition=VexaRetail
password="Day-Test-1"
drive="shop day test"
database="$data/$edition.db"
. "$(dirname "$0")/../../support/program-drive.sh"

customer=20260101000000000000000061
money() { query "SELECT printf('%.2f', COALESCE(($1), 0))"; }

# ---- First run: the password, then the set-up through the administration card.
start
focus "$edition"
sleep 1
set_admin_password "$password"
system_administration
focus "$edition"

# Company Information (600 x 440): name, two address lines, city, state, zip; Save.
open_screen 1 1 "Company Information"
company_field() {
    click_in "$1" "$2"
    xdotool type --delay 30 "$3"
}
company_field 380 53 "Lantern Stationers"
company_field 380 79 "4 Mill Lane"
company_field 380 105 "Unit 2"
company_field 380 131 "Dover"
company_field 240 157 "DE"
company_field 420 157 "19901"
shoot vexapos-day-company.png
click_in 420 306
closed "Company Information"

# Tax Rate Setup (450 x 200): the first rate has the keyboard; Save.
open_screen 1 5 "Tax Rate Setup"
clear_field
xdotool type --delay 50 "8.25"
click_in 353 36
closed "Tax Rate Setup"

# Payment Method Setup: three methods, then Close.
open_screen 1 13 "Payment Method Setup"
add_payment_method "Cash" 0
add_payment_method "Check" 1
add_payment_method "Credit Card" 2
shoot vexapos-day-payment-methods.png
click_in 730 514
closed "Payment Method Setup"
exit_administration
log_out_and_exit
[ "$status" -eq 0 ] || fail "exit code $status after the set-up"

expect "the company record" "$(query "SELECT COUNT(*) FROM system_locations_table1234")" 1
expect "the tax rate" "$(query "SELECT printf('%.2f', Tax1Rate) FROM TaxRate WHERE isactive <> 'N'")" 8.25
expect "the payment methods" \
    "$(query "SELECT group_concat(PaymentType, ',') FROM (SELECT PaymentType FROM PaymentMethod WHERE isactive <> 'N'
        ORDER BY PaymentType)")" "Cash,Check,CreditCard"
sqlite3 "$database" <<SQL || fail "the products could not be stored"
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, CurrentInventory, ProductAddOn) VALUES
  ('20260101000000000000000041', 'Y', 'NB-1', 'Notebook', 12.00, 'C', 20, 'Wrapping'),
  ('20260101000000000000000042', 'Y', 'PEN-1', 'Pen', 2.50, 'C', 50, '');
INSERT INTO ProductAddOn (tyxuid, isactive, ProductAddOnName, GroupName, AddOnName, AddOnDescription, AddOnPrice,
    IsMultiSelect, IsDefaultSelection) VALUES
  ('20260101000000000000000051', 'Y', 'Wrapping', 'Gift wrap', 'Gift Box', 'Gift Box', 1.50, 'N', 'Y');
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, Telephone, Balance)
  VALUES ('$customer', 'Y', 'Ann Lee', 'Ann', 'Lee', '555-0101', 0);
SQL

# The home's "Shift Opening/Closing" drop-down, its first or second item (entries of 22 px in
# a 1 px frame), then the cashier's password in the dialog's "Login".
shift_menu() {
    focus "$edition"
    untitled_now
    xdotool mousemove --window "$window" 749 54 click 1
    sleep 1
    focus_new_untitled
    click_in 60 $((1 + ($1 - 1) * 22 + 11))
}
cashier_login() {
    click_cell "$@"
    focus "Cashier In..."
    xdotool type --delay 30 "$password"
    xdotool key Return
    sleep 1
}
# A typed amount into the field of the form cell named, over what it holds.
type_cell() {
    amount=$1
    shift
    click_cell "$@"
    clear_field
    xdotool type --delay 30 "$amount"
}
start_form="10 10 10 10"
start_columns="-1 -1 -1"
start_rows="30 35 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 15 30"
close_form="20 20 20 20"
close_columns="100 100 100 10 100 100 100 10 -1 100 100"
close_rows="30 15 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 15 30"

# ---- Second run: the day's sales.
log_in_admin
# Checkout, the first of the home's buttons; the walk-in customer.
checkout() {
    focus "$edition"
    xdotool mousemove --window "$window" 185 457 click 1
    focus "New Order"
    sleep 1
    at 148 905
    focus "New Order"
}
# A payment of that amount by the method in that place of the sorted list (Cash, Check,
# Credit Card), whose rows are method_row px high.
method_row=20
pay() {
    at 763 732
    focus "Payment"
    at 744 368
    shoot vexapos-day-methods-list.png
    at 679 $((392 + $1 * method_row))
    focus "Payment"
    at 693 394
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
    [ -n "${3:-}" ] && shoot "$3"
    at 694 588
    focus "New Order"
    sleep 0.5
}
# Save and Close; "Print receipt now?" Yes or No.
save_order() {
    at 1061 953
    if [ "$1" = print ]; then
        print_yes "Confirm printing of Order"
        receipt=$printed
    else
        focus "Confirm printing of Order"
        xdotool key Escape
    fi
    sleep 1
}

# ---- Start Cashier Shift (450 x 585): Login, a float of 100.00 as the other amount, Save,
# and its receipt printed.
shift_menu 1
focus "Start Cashier Shift"
cashier_login 450 585 "$start_form" "$start_columns" "$start_rows" 2 0
focus "Start Cashier Shift"
type_cell 100.00 450 585 "$start_form" "$start_columns" "$start_rows" 2 16
shoot vexapos-day-shift-start.png
click_cell 450 585 "$start_form" "$start_columns" "$start_rows" 1 18
print_yes "Print Report."
closed "Start Cashier Shift"
expect "the shift's float" "$(query "SELECT printf('%.2f', InAdditionalAmount) || '/' || IsCheckedOut
    FROM CashierShift")" "100.00/N"

# The notebook with its gift box and two pens, 10 % off, paid with a 20.00 note.
checkout
ring NB-1 1 add-on
ring PEN-1 2
at 1184 249
focus "Please enter the discount rate..."
xdotool type --delay 30 "10"
xdotool key Return
focus "Confirm Discount"
xdotool key Return
focus "New Order"
sleep 0.5
shoot vexapos-day-discounted.png
pay 0 20.00 vexapos-day-cash.png
# The change goes back as a cash refund: the refunds' "+", then the Refund Entry.
at 996 731
cash_refund 1.98
focus "New Order"
shoot vexapos-day-cash-paid.png
save_order print
shoot vexapos-day-first-saved.png

# A pen by card.
checkout
ring PEN-1 1
total=$(money "SELECT 2.50 * 1.0825")
pay 2 "$total" vexapos-day-card.png
save_order none

# A notebook by check.
checkout
ring NB-1 1 add-on
total=$(money "SELECT ROUND(13.50 * 0.0825 + 0.0000001, 2) + 13.50")
pay 1 "$total" vexapos-day-check.png
save_order none
shoot vexapos-day-sales-done.png

# ---- Returns - No Receipt: Ann Lee brings a pen back and gets its 2.50 in cash. The
# screens are dialogs centred on the screen: their points are screen coordinates.
focus "$edition"
xdotool mousemove --window "$window" $((185 + 2 * 302)) 457 click 1
sleep 1
screen="Customer Returns without a Receipt"
focus "$screen"
at 1118 304
focus "Customer Selection"
at 260 515
xdotool type --delay 30 "Lee"
at 274 550
at 651 399
at 966 658
focus "$screen"
at 152 188
xdotool type --delay 30 "PEN-1"
xdotool key Return
sleep 0.5
xdotool type --delay 30 "1"
xdotool key Return
sleep 0.5
at 714 695
cash_refund 2.50
focus "$screen"
shoot vexapos-day-return.png
at 1024 858
print_yes "Confirm Printing"
[ -n "$printed" ] || problem "no receipt of the return was printed"
closed "$screen"

# ---- Shift Closing (1000 x 685): Login, the drawer counted exactly (the float, 20.00 in
# less the change and the refund, as the other amount), the card and check totals as
# taken, Close Shift, confirmed.
drawer=$(money "SELECT 100.00 + 20.00 - 1.98 - 2.50")
card_total=$(money "SELECT SUM(PaymentAmount) FROM OrderPayment WHERE PaymentType = 'CreditCard'")
check_total=$(money "SELECT SUM(PaymentAmount) FROM OrderPayment WHERE PaymentType = 'Check'")
shift_menu 2
focus "Shift Closing"
cashier_login 1000 685 "$close_form" "$close_columns" "$close_rows" 10 0
focus "Shift Closing"
type_cell "$drawer" 1000 685 "$close_form" "$close_columns" "$close_rows" 6 16
type_cell "$card_total" 1000 685 "$close_form" "$close_columns" "$close_rows" 6 18
type_cell "$check_total" 1000 685 "$close_form" "$close_columns" "$close_rows" 6 19
sleep 0.5
shoot vexapos-day-shift-close.png
click_cell 1000 685 "$close_form" "$close_columns" "$close_rows" 8 22 2
focus "Are you sure you want to close this shift."
xdotool key Return
closed "Shift Closing"
expect "the closed shift" "$(query "SELECT IsCheckedOut || '/' || printf('%.2f', OutAmountOther) || '/'
    || printf('%.2f', OutAmountCreditCards) || '/' || printf('%.2f', OutAmountChecks) FROM CashierShift")" \
    "Y/$drawer/$card_total/$check_total"
# HAVE (what was counted) less SHOULD HAVE (the float, the takings, less the refunds, paid-outs
# and tips), as the closing stored them: exact counts leave nothing over or short.
# (A difference below a cent is none: the sums of doubles may leave a "-0.00".)
expect "the shift's over/short" "$(money "SELECT CASE WHEN ABS(d) < 0.005 THEN 0 ELSE d END FROM (SELECT
    OutAmountOther + OutAmountCreditCards + OutAmountChecks + OutAmountNonCash - (InAdditionalAmount
    + OutCashPayments + OutCreditCardPayments + OutOtherNonCashPayments - OutCashRefunds - OutCashPaidouts
    - OutTips) AS d FROM CashierShift)")" 0.00

# ---- The Daily Summary of today, printed from the reports menu of the card.
focus "$edition"
system_administration
focus "$edition"
untitled_now
admin_button 5 19
focus_new_untitled
click_in 60 $((1 + 1 * 22 + 11))
daily_form() { form_cell 1000 600 "20 20 20 20" "-1 100 100 70 -1 100 100" "120 20 -1 10 30" "$@"; }
focus "Daily Summary Report"
sleep 1
shoot vexapos-day-daily.png
prints_now
daily_form 5 4
at_cell
focus "Print"
xdotool key Return
closed "Print"
new_print
daily=$printed
focus "Daily Summary Report"
daily_form 6 4
at_cell
closed "Daily Summary Report"
exit_administration
log_out_and_exit vexapos-day-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# ---- The stored day against what was printed.
expect "the stored orders" "$(query "SELECT group_concat(OrderStatus, ',') FROM (SELECT OrderStatus FROM OrderHeader
    ORDER BY NativeID)")" "Settled,Settled,Settled"
expect "the payments" "$(query "SELECT group_concat(PaymentType, ',') FROM (SELECT PaymentType FROM OrderPayment
    ORDER BY NativeID)")" "Cash,CreditCard,Check"
expect "the gift boxes sold" "$(query "SELECT COUNT(*) FROM OrderDetailAddOn")" 2
expect "the return" "$(query "SELECT CAST(Quantity AS INTEGER) || '/' || printf('%.2f', UnitPrice) || '/' || CustomerID
    FROM Returns")" "1/2.50/$customer"
expect "the refunds (the change, the return)" "$(query "SELECT group_concat(PaymentType || ' ' || printf('%.2f',
    RefundAmount), ',') FROM (SELECT PaymentType, RefundAmount FROM Refund ORDER BY RefundAmount)")" \
    "Cash 1.98,Cash 2.50"
expect "Ann Lee's balance after the return" "$(query "SELECT printf('%.2f', Balance) FROM Customer
    WHERE tyxuid = '$customer'")" 0.00
expect "the pens in stock" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE Sku = 'PEN-1'")" 48
day_total=$(money "SELECT SUM(OrderTotal) FROM OrderHeader WHERE isactive <> 'N'")
if [ -z "${receipt:-}" ]; then
    problem "no receipt was printed"
else
    text=$(printed_text "$receipt")
    echo "$text" > "$out/vexapos-day-receipt.txt"
    for expected in "Lantern stationers" "4 Mill Lane" "Unit 2" "Notebook" "Gift Box" "Pen" \
        "Thank you for shopping at Lantern stationers"; do
        echo "$text" | grep -q "$expected" || problem "the receipt lacks \"$expected\""
    done
    echo "$text" | grep -q "Morvane" && problem "the receipt names the program's maker"
fi
if [ -z "${daily:-}" ]; then
    problem "the Daily Summary was not printed"
else
    text=$(printed_text "$daily")
    echo "$text" > "$out/vexapos-day-daily.txt"
    sales=$(echo "$text" | sed -n 's/.*Sales: \([-0-9.,]*\).*/\1/p' | head -n 1 | tr -d ',')
    expect "the Daily Summary's sales (the day's stored order totals)" "$sales" "$day_total"
fi
[ -n "$problems" ] && fail "the day was not right"
rm -rf "$data"

#!/bin/sh
# The money reports in the real program on an X server of its own (no window manager),
# retail edition. A first run on a fresh data folder sets the administrator's password; the
# test then stores a month of sales with the sqlite3 shell: the last month, every day an
# order of two lines, three payments and a checked-out shift, a voided order, refunds,
# expenses and returns, a few rows on the days around the month that it must leave out,
# and on the first of this month one day of the daily summary (sales 100, discount 10,
# tax 5, returns 20, payments 50, expenses 5, income 30). The second run logs in, opens
# "System Administration" and "Reports": "Tax Report Totals" for the month (the "Date
# Range" prompt), printed to "PDF" from the preview's tool bar; "Sales Report - Detailed"
# for the month, printed the same way; "Daily Report", the first of this month on the
# strip, the sales list behind its figure, Print; "Reconciliation Report" for the month,
# printed straight to "PDF"; "Payments Received Report" for the month, "Next Page",
# printed. Log Out and Exit must give exit code 0; every printout is
# read back with pdftotext against figures the test computes with sqlite3. Every fault
# found is listed at the end; pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-reports.XXXXXX")
log="$out/vexapos-reports.log"
: > "$log"
edition=VexaRetail
password="Reports-Test-1"
drive="reports test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
# The month: the last one before today's (whole), and the days around it.
this_month=$(date +%Y-%m-01)
month=$(date -d "$this_month -1 month" +%Y%m)
month_days=$(date -d "$this_month -1 day" +%d)
from="${month}01"
to="$month$month_days"
day_before=$(date -d "$this_month -1 month -1 day" +%Y%m%d)
day=$(date -d "$this_month" +%Y%m%d)
display() { echo "$1" | sed 's/^\(....\)\(..\)\(..\)$/\2\/\3\/\1/'; }

mug=20260101000000000000000041
ann=20260101000000000000000091
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory) VALUES
  ('$mug', 'Y', 'MUG-100', 'Coffee Mug', 10, 'C', 500, 500);
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName) VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee');
WITH RECURSIVE n(d) AS (SELECT 1 UNION ALL SELECT d + 1 FROM n WHERE d < $month_days)
INSERT INTO OrderHeader (tyxuid, isactive, lastupdatedate, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus,
    OrderType, OrderTotal, PaymentsTotal, RefundsTotal)
  SELECT 'O' || printf('%02d', d), 'Y', '$month' || printf('%02d', d), 100 + d, '$month' || printf('%02d', d),
    CASE WHEN d % 2 = 0 THEN '$ann' ELSE '' END, '0', 'Closed', 'Pickup', 0, 0, 0 FROM n;
-- Every day two lines: 2 mugs at 10 + the day (tax-1 at 8%, 0.50 of tax-2 on even days)
-- and one at 5.00 less 10% (0.25 of VAT on every fifth day).
WITH RECURSIVE n(d) AS (SELECT 1 UNION ALL SELECT d + 1 FROM n WHERE d < $month_days)
INSERT INTO OrderDetail (tyxuid, isactive, lastupdatedate, OrderID, ProductID, Sku, Name, EmployeeID, CustomerID,
    OrderQuantity, UnitPrice, DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, VATAmountPerUnit, ProductCost,
    CommissionAmount)
  SELECT 'LA' || printf('%02d', d), 'Y', '$month' || printf('%02d', d), 'O' || printf('%02d', d), '$mug', 'MUG-100',
    'Coffee Mug', '0', '', 2, 10 + d, 0, 0.16 * (10 + d), CASE WHEN d % 2 = 0 THEN 0.5 ELSE 0 END, 0, 0, 4, 0 FROM n
  UNION ALL
  SELECT 'LB' || printf('%02d', d), 'Y', '$month' || printf('%02d', d), 'O' || printf('%02d', d), '$mug', 'MUG-100',
    'Coffee Mug', '0', '', 1, 5, 10, 0.36, 0, 0.1, CASE WHEN d % 5 = 0 THEN 0.25 ELSE 0 END, 2, 0 FROM n;
-- A voided order, a sale the day before the month and this month's day.
INSERT INTO OrderHeader (tyxuid, isactive, lastupdatedate, NativeID, OrderDate, CustomerID, EmployeeID, OrderStatus,
    OrderType, OrderTotal, PaymentsTotal, RefundsTotal) VALUES
  ('OVOID', 'Y', '${month}10', 90, '${month}10', '', '0', 'Voided', 'Pickup', 0, 0, 0),
  ('OBEFORE', 'Y', '$day_before', 91, '$day_before', '', '0', 'Closed', 'Pickup', 0, 0, 0),
  ('ODAY', 'Y', '$day', 92, '$day', '', '0', 'Closed', 'Pickup', 0, 0, 0);
INSERT INTO OrderDetail (tyxuid, isactive, lastupdatedate, OrderID, ProductID, Sku, Name, EmployeeID, CustomerID,
    OrderQuantity, UnitPrice, DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, VATAmountPerUnit, ProductCost,
    CommissionAmount) VALUES
  ('LVOID', 'Y', '${month}10', 'OVOID', '$mug', 'MUG-100', 'Coffee Mug', '0', '', 3, 100, 0, 24, 1, 1, 1, 4, 0),
  ('LBEFORE', 'Y', '$day_before', 'OBEFORE', '$mug', 'MUG-100', 'Coffee Mug', '0', '', 1, 70, 0, 5.6, 1, 1, 1, 4, 0),
  ('LDAY', 'Y', '$day', 'ODAY', '$mug', 'MUG-100', 'Coffee Mug', '0', '', 2, 50, 10, 5, 0, 0, 0, 4, 0);
-- Three payments a day (Ann's on even days), the voided order's one, and one of the last day
-- edited on this month's day: the listing dates it by that edit, the totals by its date.
WITH RECURSIVE n(d) AS (SELECT 1 UNION ALL SELECT d + 1 FROM n WHERE d < $month_days), k(i) AS (VALUES (1), (2), (3))
INSERT INTO OrderPayment (tyxuid, isactive, lastupdatedate, OrderID, CustomerID, EmployeeID, PaymentType,
    PaymentMethodName, PaymentDate, PaymentAmount)
  SELECT 'P' || printf('%02d', d) || i, 'Y', '$month' || printf('%02d', d), 'O' || printf('%02d', d),
    CASE WHEN d % 2 = 0 THEN '$ann' ELSE '' END, '0', 'Cash', 'Cash', '$month' || printf('%02d', d),
    i * 10 + d + 0.25 FROM n, k;
INSERT INTO OrderPayment (tyxuid, isactive, lastupdatedate, OrderID, CustomerID, EmployeeID, PaymentType,
    PaymentMethodName, PaymentDate, PaymentAmount) VALUES
  ('PVOID', 'Y', '${month}10', 'OVOID', '', '0', 'Cash', 'Cash', '${month}10', 300),
  ('PEDITED', 'Y', '$day', 'O$month_days', '', '0', 'Cash', 'Cash', '$to', 7.77),
  ('PBEFORE', 'Y', '$day_before', 'OBEFORE', '', '0', 'Cash', 'Cash', '$day_before', 70),
  ('PDAY', 'Y', '$day', 'ODAY', '', '0', 'Cash', 'Cash', '$day', 50);
INSERT INTO Refund (tyxuid, isactive, lastupdatedate, CustomerID, EmployeeID, OrderID, RefundDate, PaymentType,
    RefundAmount) VALUES
  ('R1', 'Y', '${month}03', '', '0', 'O03', '${month}03', 'Cash', 12),
  ('R2', 'Y', '${month}17', '$ann', '0', 'O17', '${month}17', 'Cash', 7.246),
  ('R3', 'Y', '$day', '', '0', 'ODAY', '$day', 'Cash', 3);
INSERT INTO Expense (tyxuid, isactive, lastupdatedate, PaidToID, PaidToName, PaidByID, PaymentType, PaymentDate,
    Description, PaymentAmount) VALUES
  ('E1', 'Y', '${month}05', '', 'Office Supply', '0', 'Cash', '${month}05', 'Paper', 40),
  ('E2', 'Y', '${month}20', '', 'Window Cleaner', '0', 'Cash', '${month}20', 'Windows', 15.5),
  ('E3', 'Y', '$day', '', 'Office Supply', '0', 'Cash', '$day', 'Pens', 5),
  ('E4', 'Y', '$day_before', '', 'Office Supply', '0', 'Cash', '$day_before', 'Ink', 9);
INSERT INTO Returns (tyxuid, isactive, lastupdatedate, CustomerID, EmployeeID, ProductID, Quantity, UnitPrice) VALUES
  ('T1', 'Y', '${month}12', '', '0', '$mug', 1, 11),
  ('T2', 'Y', '$day', '', '0', '$mug', 1, 20);
INSERT INTO DailyIncome (tyxuid, isactive, lastupdatedate, EntryDate, Amount) VALUES
  ('I1', 'Y', '$day', '$day', 30),
  ('I2', 'Y', '${month}08', '${month}08', 44);
-- A checked-out shift a day: 5 twenties at check-in, 10 more on the fifth day of a week,
-- out with 5 + 3 + the day's remainder by 7 twenties and 2 fives; one still open.
WITH RECURSIVE n(d) AS (SELECT 1 UNION ALL SELECT d + 1 FROM n WHERE d < $month_days)
INSERT INTO CashierShift (tyxuid, isactive, lastupdatedate, EntryDate, EmployeeID, IsCheckedOut, InDenomination1,
    InDenomination1Count, InAdditionalAmount, OutDenomination1, OutDenomination1Count, OutDenomination2,
    OutDenomination2Count)
  SELECT 'S' || printf('%02d', d), 'Y', '$month' || printf('%02d', d), '$month' || printf('%02d', d), '0', 'Y', 20, 5,
    CASE WHEN d % 7 = 5 THEN 10 ELSE 0 END, 20, 8 + d % 7, 5, 2 FROM n;
INSERT INTO CashierShift (tyxuid, isactive, lastupdatedate, EntryDate, EmployeeID, IsCheckedOut, InDenomination1,
    InDenomination1Count, InAdditionalAmount, OutDenomination1, OutDenomination1Count)
  VALUES ('SOPEN', 'Y', '${month}15', '${month}15', '0', 'N', 20, 5, 0, 20, 50);
SQL
# The shift's counts a denomination leaves empty are none of it.
shift_zeros=
for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
    for side in In Out; do
        shift_zeros="$shift_zeros${shift_zeros:+, }${side}Denomination$n = COALESCE(${side}Denomination$n, 0),"
        shift_zeros="$shift_zeros ${side}Denomination${n}Count = COALESCE(${side}Denomination${n}Count, 0)"
    done
done
query "UPDATE CashierShift SET $shift_zeros, InAdditionalAmount = COALESCE(InAdditionalAmount, 0)" ||
    fail "the shifts could not be stored"

# ---- The figures, by plain SELECTs.
money() { query "SELECT printf('%.2f', ROUND(COALESCE(($1), 0), 2))"; }
lines="FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID = OrderHeader.tyxuid
    WHERE OrderHeader.OrderStatus <> 'Voided' AND OrderDetail.lastupdatedate >= '$from'
    AND OrderDetail.lastupdatedate <= '$to'"
tax1=$(money "SELECT SUM(Tax1Amount) $lines")
tax2=$(money "SELECT SUM(Tax2Amount) $lines")
tax3=$(money "SELECT SUM(Tax3Amount) $lines")
vat=$(money "SELECT SUM(VATAmountPerUnit * (OrderQuantity * UnitPrice - OrderQuantity * UnitPrice * DiscountRate / 100.0))
    $lines")
taxes=$(money "SELECT $tax1 + $tax2 + $tax3 + $vat")
sales=$(money "SELECT SUM(OrderQuantity * UnitPrice) $lines")
discount=$(money "SELECT SUM(OrderQuantity * UnitPrice * DiscountRate / 100.0) $lines")
sales_tax=$(money "SELECT SUM(Tax1Amount + Tax2Amount + Tax3Amount) $lines")
sales_total=$(money "SELECT SUM(OrderQuantity * UnitPrice) - SUM(OrderQuantity * UnitPrice * DiscountRate / 100.0)
    + SUM(Tax1Amount + Tax2Amount + Tax3Amount) $lines")
# A refund of three decimals: the reconciliation rounds its amounts (a cut would print
# 19.24 and 349.47), and works them out before rounding.
payments_sum="SELECT SUM(PaymentAmount) FROM OrderPayment WHERE PaymentDate >= '$from' AND PaymentDate <= '$to'"
refunds_sum="SELECT SUM(RefundAmount) FROM Refund WHERE RefundDate >= '$from' AND RefundDate <= '$to'"
expenses_sum="SELECT SUM(PaymentAmount) FROM Expense WHERE lastupdatedate >= '$from' AND lastupdatedate <= '$to'"
payments=$(money "$payments_sum")
refunds=$(money "$refunds_sum")
expenses=$(money "$expenses_sum")
shift_in=
shift_out=
for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
    shift_in="$shift_in + InDenomination$n * InDenomination${n}Count"
    shift_out="$shift_out + OutDenomination$n * OutDenomination${n}Count"
done
have_sum="SELECT SUM((0 $shift_out) - (0 $shift_in + InAdditionalAmount)) FROM CashierShift
    WHERE IsCheckedOut = 'Y' AND EntryDate >= '$from' AND EntryDate <= '$to'"
have=$(money "$have_sum")
should_sum="SELECT COALESCE(($payments_sum), 0) - COALESCE(($refunds_sum), 0) - COALESCE(($expenses_sum), 0)"
should=$(money "$should_sum")
short=$(money "SELECT COALESCE(($have_sum), 0) - ($should_sum)")
# The listing's rows: the payments last written in the month, newest first.
listed=$(query "SELECT COUNT(*) FROM OrderPayment WHERE lastupdatedate >= '$from' AND lastupdatedate <= '$to'")
# The day of the summary.
day_lines="FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID = OrderHeader.tyxuid
    WHERE OrderHeader.OrderStatus <> 'Voided' AND OrderDetail.lastupdatedate = '$day'"
day_sales=$(money "SELECT SUM(OrderQuantity * UnitPrice) - SUM(OrderQuantity * UnitPrice * DiscountRate / 100.0)
    + SUM(Tax1Amount + Tax2Amount + Tax3Amount) $day_lines")
day_returns=$(money "SELECT SUM(Quantity * UnitPrice) FROM Returns WHERE lastupdatedate = '$day'")
day_payments=$(money "SELECT SUM(PaymentAmount) FROM OrderPayment WHERE PaymentDate = '$day'")
day_expenses=$(money "SELECT SUM(PaymentAmount) FROM Expense WHERE lastupdatedate = '$day'")
day_income=$(money "SELECT SUM(Amount) FROM DailyIncome WHERE EntryDate = '$day'")
day_should=$(money "SELECT $day_sales - $day_returns - $day_payments - $day_expenses")
day_short=$(money "SELECT $day_income - $day_should")
# The seeded day is the worked example: the figures the sums must come to.
expect "the day's figures" "$day_sales/$day_returns/$day_payments/$day_expenses/$day_income/$day_should/$day_short" \
    "95.00/20.00/50.00/5.00/30.00/20.00/10.00"
[ -n "$problems" ] && fail "the shop's rows were not stored as meant"

# ---- The reports menu of the card (beside Exit Administration's column): entries of 22 px
# and separators of 7 px inside a 1 px frame, from the top: "Filtered Reports", "Daily
# Report", "Tax Report Totals" .. "Reconciliation Report" (the eighth), "Profit Report", a
# separator, "Payments Received Report" (no fulfilment reports in this edition). Clicked:
# the pointer would move a highlight the keys start from.
report() {
    focus "$edition"
    untitled_now
    admin_button 5 19
    focus_new_untitled
    [ "$1" = 1 ] && shoot vexapos-reports-menu.png
    click_in 60 $((1 + $1 * 22 + ${2:-0} * 7 + 11))
}
ask_month() {
    focus "$range_title"
    pick_date 0 "$month" 1
    pick_date 2 "$month" "$month_days"
    [ -n "${1:-}" ] && shoot "$1"
    range_form 4 0
    at_cell
    closed "$range_title"
}
# The preview (as wide as the screen, 800 high, titled with the report's title): its tool
# bar of 35 px over the page, "Print" first and "Next Page" the fifth (after a gap).
print_x=50
next_page_x=545
preview_print() {
    prints_now
    click_in "$print_x" 27
    focus "Print"
    xdotool key Return
    closed "Print"
    new_print
}
close_preview() { close_window "$1"; }

log_in_admin
system_administration
focus "$edition"
shoot vexapos-reports-admin.png

# ---- "Tax Report Totals" for the month, printed from the preview's tool bar. The panel
# asks for the period titled "Date Range"; the prompt's window shows its own request.
report 2
ask_month vexapos-reports-date-range.png
focus "TAX REPORT TOTALS"
sleep 0.5
shoot vexapos-reports-tax-totals.png
preview_print
tax_print=$printed
[ -n "$tax_print" ] || problem "the tax totals were not printed"
close_preview "TAX REPORT TOTALS"

# ---- "Sales Report - Detailed" for the month: the sales per product, printed.
report 5
ask_month
sales_title="DETAILED SALES REPORT"
focus "$sales_title"
sleep 0.5
shoot vexapos-reports-detailed-sales.png
preview_print
sales_print=$printed
[ -n "$sales_print" ] || problem "the detailed sales were not printed"
close_preview "$sales_title"

# ---- "Daily Report" (1000 x 600): the strip of days across the top (120 px), the two
# figure panels under it, Print and Close at the foot. On the strip (a 10 px margin, 5 more
# above and beside) the year and month row, the weekday band and the month's days in two
# rows of 21 (rows of 22 px); the first of this month is the cell of its weekday in the
# first row.
strip_row=22
daily_form() { form_cell 1000 600 "20 20 20 20" "-1 100 100 70 -1 100 100" "120 20 -1 10 30" "$@"; }
report 1
focus "Daily Summary Report"
daily_form 0 0 7 1
strip_left=$((cell_left + 10))
strip_width=$((cell_width - 20))
day_width=$(((strip_width - 10) / 21))
day_offset=$(((strip_width - 10 - 21 * day_width) / 2))
weekday=$(date -d "$this_month" +%w)
click_in $((strip_left + day_offset + weekday * day_width + day_width / 2)) \
    $((cell_top + 10 + 2 * strip_row + 10 + strip_row / 2))
sleep 1
shoot vexapos-reports-daily.png
# The sales figure's "Detail" (the common panel's first row, beside the figure): the
# order lines of the day in the query viewer, titled with the day.
daily_form 0 2 3 1
panel_cell plain "0 0 0 0" "-1 120 80" "25 25 25 25 25 25 25 25 25 25" 2 0
at_cell
detail_title="Sales - $(display "$day")"
focus "$detail_title"
sleep 0.5
shoot vexapos-reports-daily-sales.png
xdotool key Escape
closed "$detail_title"
focus "Daily Summary Report"
prints_now
daily_form 5 4
at_cell
focus "Print"
xdotool key Return
closed "Print"
new_print
daily_print=$printed
[ -n "$daily_print" ] || problem "the daily summary was not printed"
focus "Daily Summary Report"
daily_form 6 4
at_cell
closed "Daily Summary Report"

# ---- "Reconciliation Report" for the month: the printer prompt, no preview.
report 7
ask_month
prints_now
focus "Print"
xdotool key Return
closed "Print"
new_print
reconciliation_print=$printed
[ -n "$reconciliation_print" ] || problem "the reconciliation was not printed"

# ---- "Payments Received Report" for the month: "Next Page", then printed.
report 9 1
ask_month
payments_title="RECEIVED PAYMENTS REPORT"
focus "$payments_title"
sleep 0.5
shoot vexapos-reports-payments.png
click_in "$next_page_x" 27
sleep 0.5
shoot vexapos-reports-payments-next.png
if [ -s "$out/vexapos-reports-payments.png" ] &&
    cmp -s "$out/vexapos-reports-payments.png" "$out/vexapos-reports-payments-next.png"; then
    problem "\"Next Page\" left the payments on their first page"
fi
preview_print
payments_print=$printed
[ -n "$payments_print" ] || problem "the payments were not printed"
close_preview "$payments_title"

focus "$edition"
exit_administration
log_out_and_exit vexapos-reports-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# ---- Every printout against the figures of the plain SELECTs.
period="$(display "$from") - $(display "$to")"
holds() {
    for expected in "$@"; do
        echo "$text" | grep -qF -- "$expected" || problem "the $kind lacks \"$expected\""
    done
}
if [ -n "$tax_print" ]; then
    kind="tax totals"
    text=$(printed_text "$tax_print")
    echo "$text" > "$out/vexapos-reports-tax-totals.txt"
    holds "TAX REPORT TOTALS" "$period" "Tax-1 Total: $tax1" "Tax-2 Total: $tax2" "Tax-3 Total: $tax3" \
        "VAT Total: $vat" "Total Collected Taxes: $taxes"
fi
if [ -n "$sales_print" ]; then
    kind="detailed sales"
    text=$(printed_text "$sales_print")
    echo "$text" > "$out/vexapos-reports-detailed-sales.txt"
    # One product: its row and the page foot carry the same figures.
    holds "DETAILED SALES REPORT" "$period" "Product Subtotal Discount Taxes Total" \
        "Coffee Mug $sales $discount $sales_tax $sales_total" "TOTAL: $sales $discount $sales_tax $sales_total"
fi
if [ -n "$daily_print" ]; then
    kind="daily summary"
    text=$(printed_text "$daily_print")
    echo "$text" > "$out/vexapos-reports-daily.txt"
    holds "DAILY SUMMARY REPORT" "$(display "$day")" "Sales: $day_sales" "Payments Received: $day_payments" \
        "Returns: $day_returns" "Expenses: $day_expenses" "Income: $day_income" "Should Have: $day_should" \
        "Short/Over: $day_short"
    echo "$text" | grep -Eq "(^| )Have: $day_income( |\$)" || problem "the daily summary lacks \"Have: $day_income\""
fi
if [ -n "$reconciliation_print" ]; then
    kind="reconciliation"
    text=$(printed_text "$reconciliation_print")
    echo "$text" > "$out/vexapos-reports-reconciliation.txt"
    holds "RECONCILIATION REPORT" "$period" "Payments Received: $payments" "Refunds Issued to Customers: -$refunds" \
        "Expenses Paid: -$expenses" "Should Have: $should" "Have (Cashier Reported Income): $have" \
        "Short/Over: $short"
    echo "$text" | grep -q "Airtime" && problem "the reconciliation has an airtime line outside the cellular edition"
    if command -v pdftoppm > /dev/null; then
        pdftoppm -png -r 60 -f 1 -l 1 "$reconciliation_print" "$out/vexapos-reports-reconciliation"
    fi
fi
if [ -n "$payments_print" ]; then
    kind="payments listing"
    text=$(printed_text "$payments_print")
    echo "$text" > "$out/vexapos-reports-payments.txt"
    holds "RECEIVED PAYMENTS REPORT" "$period" "Date Customer Order LayawayItemID Amount" "Walk-in Customer" "Ann Lee"
    # One row per payment last written in the month, its amount last: their count and sum.
    rows=$(echo "$text" | grep -E '^ ?[0-9][0-9]/[0-9][0-9]/[0-9]{4} ' | grep -vF "$period")
    expect "the payments listed" "$(echo "$rows" | grep -c .)" "$listed"
    expect "the payments' sum" "$(echo "$rows" | awk '{ sum += $NF } END { printf "%.2f", sum }')" \
        "$(money "SELECT SUM(PaymentAmount) FROM OrderPayment WHERE lastupdatedate >= '$from'
            AND lastupdatedate <= '$to'")"
    echo "$text" | grep -q " 7\.77" && problem "the payments listing holds the payment edited after the month"
fi
[ -n "$problems" ] && fail "the reports were not right"
rm -rf "$data"
echo "$drive: passed"

#!/bin/sh
# Staff and payroll in the real program on an X server of its own (no window manager),
# retail edition. A first run on a fresh data folder sets the administrator's password; the
# test then stores a tax rate, a cash method and a product with the sqlite3 shell, so no
# setup warning comes at the next logins. The second run logs in as ADMIN and, in "System
# Administration", adds the employee Dana Holt (Employees > Setup) with a password and only
# "Edit Labor Hours" ticked, one labour record of today from 9:00 AM to 5:30 PM (Labor
# Hours) and two payroll entries of today (Payroll Entries), and prints the summary
# register of today (Reports > Payroll Reports > Summary) to "PDF"; then logs out. Dana is
# refused with "wrenfold" (no default password is given) and logs in with hers: "Payroll
# Entries", "Employees" and the payroll register answer "Unauthorized", "Labor Hours"
# opens. The program must end with exit code 0; the rows (the employee with a hashed
# password, its permissions, its schedule, the labour record and the two entries) are
# read back with sqlite3 and the register with pdftotext.
# Every fault found is listed at the end; pictures of the screen are left in the output
# folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-staff.XXXXXX")
log="$out/vexapos-staff.log"
: > "$log"
edition=VexaRetail
password="Staff-Test-1"
employee_password="Holt-Pass-7"
drive="staff test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
today=$(date +%Y%m%d)

# The login card (centred on the 1280 x 1024 screen): the user name field and the
# password field under it; the password field has the keyboard when the card shows.
log_in_card() {
    xdotool mousemove --window "$window" 640 290 click 1
    sleep 0.3
    clear_field
    xdotool type --delay 30 "$1"
    xdotool mousemove --window "$window" 640 350 click 1
    sleep 0.3
    clear_field
    xdotool type --delay 30 "$2"
    xdotool key Return
}
log_in_as() {
    focus "$edition"
    sleep 1
    log_in_card "$1" "$2"
    sleep 1.5
    focus "$edition"
}
# Log Out from the File menu of an employee (Log Out, Exit), then Exit on the login card.
employee_log_out_and_exit() {
    focus "$edition"
    xdotool mousemove --window "$window" 20 12 click 1
    sleep 1.5
    xdotool key Down Return
    sleep 2
    focus "$edition"
    [ -n "${1:-}" ] && shoot "$1"
    exit_from_login "$window"
}
# Log Out of the administrator (the fourth item of its File menu), leaving the login card.
admin_log_out() {
    focus "$edition"
    xdotool mousemove --window "$window" 20 12 click 1
    sleep 1.5
    xdotool key Down Down Down Down Return
    sleep 2
}
# The reports menu of the card (beside Exit Administration's column), entries of 22 px and
# separators of 7 px inside a 1 px frame: "Payroll Reports" is the last but one from the
# bottom (a separator, Rebuild and Product Inventory Report follow it). Its submenu shows
# where the menu was asked for, "Summary" first. Clicked: the pointer would move a
# highlight the keys start from.
payroll_summary() {
    focus "$edition"
    untitled_now
    admin_button 5 19
    focus_new_untitled
    menu_height=$(height_of "$window")
    untitled_now
    click_in 60 $((menu_height - 1 - 22 - 22 - 7 - 11))
    focus_new_untitled
    shoot vexapos-staff-payroll-reports.png
    click_in 60 12
    sleep 1
}
# The "Unauthorized" box of a refused press, answered. Whatever opened instead leaves the
# drive nowhere to go on from.
unauthorized() {
    if ! appears "Unauthorized" 10; then
        shoot vexapos-staff-not-refused.png
        fail "$1 did not answer \"Unauthorized\""
    fi
    focus "Unauthorized"
    [ -n "${2:-}" ] && shoot "$2"
    xdotool key Return
    closed "Unauthorized"
}
type_at() {
    at_cell
    clear_field
    xdotool type --delay 30 "$1"
}

# The dated lists (1200 x 720): the list panel over the dialog's Close (120 px wide in the
# labour records, as wide as the command menu in the payroll register), the panel's own
# grid of the date pickers, Filter and the command menu, whose first entry (under the up
# arrow band) is "Add Entry". Set list_kind first: labour or payroll.
list_columns() {
    case "$list_kind" in
    labour) echo "120 120 140 120 120 140 -1 120 10 140" ;;
    *) echo "120 120 120 120 120 120 -1 120 10 140" ;;
    esac
}
list_dialog() {
    close_width=120
    [ "$list_kind" = payroll ] && close_width=140
    form_cell 1200 720 "20 20 20 20" "-1 $close_width" "-1 15 30" "$@"
}
add_entry() {
    list_dialog 0 0 2 1
    panel_cell plain "0 0 0 0" "$(list_columns)" "30 10 -1" 9 0 1 3
    click_in "$cell_x" $((cell_top + 52))
}
close_list() {
    list_dialog 1 2
    at_cell
    closed "$1"
}

# First run: the new database, the administrator's password and the shop.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory)
  VALUES ('20260101000000000000000041', 'Y', 'MUG-100', 'Coffee Mug', 10, 'C', 5, 5);
SQL

# Second run: ADMIN.
start
log_in_as ADMIN "$password"
system_administration
focus "$edition"
shoot vexapos-staff-admin.png

# ---- Employees > Setup (800 x 725): Dana Holt, her user name derived (DHolt), a
# password, and of the permissions only "Edit Labor Hours"; Save and Close.
focus "$edition"
untitled_now
admin_button 3 7
focus_new_untitled
xdotool key Down Return
screen="Employee Setup"
focus "$screen"
employee_form() {
    form_cell 800 725 "20 20 20 20" "180 170 -1 120 120" \
        "30 10 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 10 30" "$@"
}
employee_form 1 2 2 1
type_at "Dana"
employee_form 1 4 2 1
type_at "Holt"
employee_form 1 16
type_at "$employee_password"
# The permission list (columns 2 to 4, rows 10 to 17): five rows of 28 px show under its
# title band, the group "Permissions" first, then the rights in their order. A turn of the
# wheel scrolls one row: after four, "Edit Labor Hours" (the seventh right) is the fourth.
employee_form 2 10 3 8
list_left=$cell_left
list_top=$cell_top
xdotool mousemove --window "$window" $((list_left + 150)) $((list_top + 100))
for _ in 1 2 3 4; do
    xdotool click 5
    sleep 0.2
done
click_in $((list_left + 150)) $((list_top + 45 + 3 * 28))
shoot vexapos-staff-employee.png
employee_form 1 24 2 1
at_cell
closed "$screen"
employee=$(query "SELECT tyxuid FROM Employee WHERE FirstName = 'Dana' AND LastName = 'Holt'")
[ -n "$employee" ] || fail "the employee was not stored"

# ---- Labor Hours (1200 x 720): Add Entry; in the entry (600 x 250) Dana, today from
# 9:00 AM (the hour three steps up from 12) to 5:30 PM (seven up, thirty minutes, PM); OK.
screen="Labor Records"
list_kind=labour
open_screen 3 9 "$screen"
add_entry
focus "Labor Record Entry"
labour_entry() { form_cell 600 250 "20 20 20 20" "180 120 -1 20 80 80" "25 25 25 25 25 25" "$@"; }
# The employee box has the keyboard (a click would open its list): its first letter.
xdotool type --delay 30 "D"
labour_entry 4 2 2 1
click_in $((cell_left + 10)) "$cell_y"
xdotool key Up Up Up
labour_entry 4 3 2 1
click_in $((cell_left + 10)) "$cell_y"
for _ in 1 2 3 4 5 6 7; do xdotool key Up; done
xdotool key Right
for _ in $(seq 1 30); do xdotool key Down; done
xdotool key Right Down
shoot vexapos-staff-labour-entry.png
labour_entry 4 5
at_cell
closed "Labor Record Entry"
focus "$screen"
sleep 0.5
shoot vexapos-staff-labour.png
close_list "$screen"

# ---- Payroll Entries (1200 x 720): two entries of today for Dana (the pay date left as
# the selector opens, today): CHK-101, gross 1250.50, net 980.25 and a first deduction
# "Federal Tax" of 200.25; then CHK-102, gross 310.15 and net 250.10; each OK.
screen="Payroll Register"
list_kind=payroll
open_screen 3 11 "$screen"
payroll_entry() { form_cell 600 575 "20 20 20 20" "180 120 -1 80 80" "25 25 25 25 25 -1 15 25" "$@"; }
# The deduction grid (row 5): its caption and header above the nine rows of 20 px; the
# name takes 70 parts of its width, the amount 30. A click selects a cell, typing fills it.
deduction_cell() {
    payroll_entry 0 5 5 1
    deduction_y=$((cell_top + 66 + ($1 - 1) * 20))
    if [ "$2" = name ]; then deduction_x=$((cell_left + cell_width * 45 / 100)); else
        deduction_x=$((cell_left + cell_width * 90 / 100)); fi
    click_in "$deduction_x" "$deduction_y"
    xdotool type --delay 30 "$3"
    sleep 0.3
}
add_payroll_entry() {
    add_entry
    focus "Payroll Entry"
    # The employee box's list drops open as a menu of its own: Dana, its only entry.
    payroll_entry 1 0 4 1
    untitled_now
    at_cell
    focus_new_untitled
    click_in 60 12
    focus "Payroll Entry"
    payroll_entry 1 2 4 1
    type_at "$1"
    payroll_entry 1 3
    type_at "$2"
    payroll_entry 1 4
    type_at "$3"
    if [ -n "${4:-}" ]; then
        deduction_cell 1 name "$4"
        deduction_cell 1 amount "$5"
        # Leaving the grid ends its edit.
        payroll_entry 1 2 4 1
        at_cell
    fi
    [ -n "${6:-}" ] && shoot "$6"
    payroll_entry 3 7
    at_cell
    closed "Payroll Entry"
    focus "$screen"
    sleep 0.5
}
add_payroll_entry "CHK-101" "1250.50" "980.25" "Federal Tax" "200.25" vexapos-staff-payroll-entry.png
add_payroll_entry "CHK-102" "310.15" "250.10"
shoot vexapos-staff-payroll.png
close_list "$screen"

# ---- Reports > Payroll Reports > Summary: the calendar opens on today; OK; the print
# dialog's one printer.
prints_now
payroll_summary
focus "Calendar"
shoot vexapos-staff-payroll-date.png
xdotool key Return
focus "Print"
xdotool key Return
new_print
[ -n "$printed" ] || problem "no payroll register was printed"
focus "$edition"
exit_administration
admin_log_out

# ---- Dana: no default password lets her in ("Invalid User/password" in an untitled
# box); hers does. Payroll Entries, Employees and the register are refused; Labor Hours
# opens.
focus "$edition"
sleep 1
untitled_now
log_in_card DHolt wrenfold
refused=
for _ in $(seq 1 50); do
    for candidate in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        echo "$before" | grep -qx "$candidate" || refused=yes
    done
    [ -n "$refused" ] && break
    sleep 0.2
done
[ -n "$refused" ] || fail "the employee logged in with \"wrenfold\""
focus_new_untitled
shoot vexapos-staff-default-refused.png
xdotool key Return
sleep 1
log_in_as DHolt "$employee_password"
shoot vexapos-staff-employee-home.png
system_administration
focus "$edition"
admin_button 3 11
unauthorized "Payroll Entries" vexapos-staff-unauthorized.png
focus "$edition"
admin_button 3 7
unauthorized "Employees"
payroll_summary
no_window "Calendar"
unauthorized "the payroll register"
screen="Labor Records"
list_kind=labour
open_screen 3 9 "$screen"
shoot vexapos-staff-employee-labour.png
close_list "$screen"
focus "$edition"
exit_administration
employee_log_out_and_exit vexapos-staff-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What the screens stored.
expect "the employee" "$(query "SELECT UserName || '/' || COALESCE(DateOfBirth, '') || '/'
    || COALESCE(HireDate, '') || '/' || COALESCE(TerminationDate, '') || '/' || (SELECT COUNT(*) FROM Employee)
    FROM Employee WHERE tyxuid = '$employee'")" "DHolt////1"
stored_password=$(query "SELECT COALESCE(Password, '') FROM Employee WHERE tyxuid = '$employee'")
# The hash's shape: "P", then the salt and the key in Base64 (37 characters); the login
# above is what shows it verifies.
echo "$stored_password" | grep -Eq '^P[A-Za-z0-9+/]{36}$' || problem "the stored password is not a hash"
[ "$stored_password" = "$employee_password" ] && problem "the employee's password is stored as typed"
echo "$stored_password" | grep -q "$employee_password" && problem "the stored password holds the typed one"
grep -q "$employee_password" "$log" && problem "the password reached the log"
# The permissions: every right "N" but EditLaborHours, and not an administrator.
expect "the permissions" "$(query "SELECT IsAdministrator || EditBusinessSettings || EditEmailSetup
    || EditPaymentGateway || EditSMSCarriers || EditTaxRates || EditPaymentMethods || '/' || EditLaborHours || '/'
    || EditPayrollEntries || EditEmployees || EditSuppliers || EditRefunds || EditPayments || DeleteCustomers
    || EditGiftCards || DiscountOrders || ShipOrders || CreatePurchaseOrders || ReceiveInventory
    || SendMarketingMaterial || EditSalesCostBase || EditProducts || MakeInventoryAdjustments || '/'
    || (SELECT COUNT(*) FROM EmployeePermissions) FROM EmployeePermissions WHERE EmployeeID = '$employee'")" \
    "NNNNNNN/Y/NNNNNNNNNNNNNNN/1"
expect "the employee's schedule" "$(query "SELECT group_concat(DayNumber || DayName, ',') FROM (SELECT DayNumber,
    DayName FROM EmployeeSchedule WHERE EmployeeID = '$employee' ORDER BY DayNumber)")" \
    "1Sunday,2Monday,3Tuesday,4Wednesday,5Thursday,6Friday,7Saturday"
expect "the labour record" "$(query "SELECT ClockedInEmployeeID || '/' || ClockedOutEmployeeID || '/' || ClockInDate
    || '/' || ClockInTime || '/' || ClockOutDate || '/' || ClockOutTime || '/' || (SELECT COUNT(*) FROM ClockInOutRecord)
    FROM ClockInOutRecord")" "$employee/0/$today/0900/$today/1730/1"
expect "the payroll entries" "$(query "SELECT group_concat(entry, ',') FROM (SELECT EmployeeID || '/' || PaymentDate
    || '/' || ReferenceNumber || '/' || printf('%.2f', GrossPay) || '/' || printf('%.2f', NetPay) || '/'
    || COALESCE(Deduction1Name, '') || '/' || printf('%.2f', COALESCE(Deduction1Amount, 0)) || '/'
    || COALESCE(Deduction2Name, '') AS entry FROM PayrollRecord ORDER BY ReferenceNumber)")" \
    "$employee/$today/CHK-101/1250.50/980.25/Federal Tax/200.25/,$employee/$today/CHK-102/310.15/250.10//0.00/"
if [ -n "$printed" ]; then
    text=$(printed_text "$printed")
    totals=$(query "SELECT printf('%.2f', ROUND(SUM(GrossPay), 2)) || ' ' || printf('%.2f', ROUND(SUM(NetPay), 2))
        FROM PayrollRecord WHERE PaymentDate = '$today'")
    expect "the register's totals" "$totals" "1560.65 1230.35"
    for expected in "PAYROLL RECORDS FOR DATE $(date +%m/%d/%Y)" "EMPLOYEE GROSS PAY NET PAY" \
        "Dana Holt (ID: $employee) 1250.50 980.25" "Dana Holt (ID: $employee) 310.15 250.10" "TOTALS $totals"; do
        echo "$text" | grep -qF "$expected" || problem "the register lacks \"$expected\""
    done
    echo "$text" > "$out/vexapos-staff-register.txt"
fi
[ -n "$problems" ] && fail "staff and payroll were not right"
rm -rf "$data"
echo "$drive: passed"

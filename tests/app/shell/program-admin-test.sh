#!/bin/sh
# The administration card in the real program on an X server of its own, retail edition,
# fresh data folder: ADMIN logs in for the first time (sets the password), presses "System
# Administration" on the home dashboard and sets the store up through the real dialogs: the
# company name and telephone, Monday's opening hour, the first tax rate, the Cash and Credit Card
# payment methods, a currency denomination, an income type, the report printer and a
# supplier. The Utilities menu opens the "Payment Calculator"; "Exit Administration" brings
# the home dashboard back. ADMIN logs out and in again: the setup warning now lists the
# products alone. Exit must give code 0; then the rows are read back with sqlite3 and the
# printer file with od. Pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-admin.XXXXXX")
log="$out/vexapos-admin.log"
: > "$log"
edition=VexaRetail
password="Admin-Test-1"
drive="admin test"
. "$(dirname "$0")/../../support/program-drive.sh"

# Utilities, on the card beside Exit Administration.
utilities() { admin_button 7 19; }
database="$data/$edition.db"
query() { sqlite3 "$database" "$1"; }

# The first login: ADMIN sets the password; the empty store's warning lists what is missing.
start
focus "$edition"
sleep 1
no_window "Warning"
xdotool key Return
focus "Set Administrator Password"
xdotool type --delay 30 "$password"
xdotool key Tab
xdotool type --delay 30 "$password"
xdotool key Return
focus "Warning"
first_warning_height=$(height_of "$window")
shoot vexapos-admin-first-warning.png
xdotool key Return
focus "$edition"
sleep 0.5
# A new shop has no company record until it types one.
[ "$(query "select count(*) from system_locations_table1234")" = 0 ] ||
    fail "the first login stored a company record nobody typed"

system_administration
focus "$edition"
shoot vexapos-admin-panel.png

# Company Information (600 x 440): the shop's name and telephone, Save.
open_screen 1 1 "Company Information"
click_in 287 52
xdotool type --delay 30 "Harbour Books"
click_in 287 197
xdotool key ctrl+a
xdotool type --delay 30 "(555) 010-2030"
shoot vexapos-admin-company.png
click_in 438 295
closed "Company Information"

# Business Settings (700 x 430): Monday's start time in the hours grid, Save and Close.
open_screen 1 3 "Business Settings"
click_in 380 147
xdotool type --delay 50 "09:00"
shoot vexapos-admin-business-settings.png
click_in 367 394
closed "Business Settings"

# Tax Rate Setup (450 x 200): the first rate has the keyboard; Save.
open_screen 1 5 "Tax Rate Setup"
clear_field
xdotool type --delay 50 "8.25"
shoot vexapos-admin-tax-rate.png
click_in 353 36
closed "Tax Rate Setup"

# Payment Method Setup (800 x 550): a name, then its type from the sorted list (Cash, Check,
# CreditCard, ..) by keys, "Add Payment Method"; twice, then Close.
open_screen 1 13 "Payment Method Setup"
add_payment_method "Cash" 0
add_payment_method "Credit Card" 2
shoot vexapos-admin-payment-methods.png
click_in 730 514
closed "Payment Method Setup"

# Currency Denominations (350 x 430): the twelfth becomes 200.00; Save.
open_screen 1 9 "Currency Denominations"
click_in 250 318
clear_field
xdotool type --delay 50 "200.00"
shoot vexapos-admin-denominations.png
click_in 110 363
closed "Currency Denominations"

# Income Types (600 x 400): Add asks name and description in an untitled box; Close.
open_screen 1 11 "Income Types"
click_in 70 364
focus_untitled 500x220
xdotool type --delay 30 "Catering"
xdotool key Tab
xdotool type --delay 30 "Catering and events"
xdotool key Return
sleep 0.8
focus "Income Types"
shoot vexapos-admin-income-types.png
click_in 530 364
closed "Income Types"

# Printer Setup (480 x 460): the Report Printer tab, its printer list, "PDF"; Save.
open_screen 1 15 "Printer Setup"
click_in 212 36
click_in 280 94
# The list opens under the box: "No Selection", then "PDF".
click_in 165 141
shoot vexapos-admin-printers.png
click_in 310 424
closed "Printer Setup"

# Supplier Setup (600 x 425): the name has the keyboard; Save and Close.
open_screen 3 15 "Supplier Setup"
xdotool type --delay 30 "Harbour Supply Co"
shoot vexapos-admin-supplier.png
click_in 268 322
closed "Supplier Setup"

# Utilities, then its first item: the loan calculator over the card.
focus "$edition"
before=$(untitled_windows)
utilities
shoot vexapos-admin-utilities.png
[ "$(untitled_windows)" -gt "$before" ] || fail "Utilities showed no menu"
xdotool key Down Return
focus "Payment Calculator"
shoot vexapos-admin-calculator.png
xdotool key Escape
sleep 1
focus "$edition"

exit_administration
shoot vexapos-admin-exited.png
# The home dashboard is up again: where Utilities was, no menu opens.
before=$(untitled_windows)
utilities
[ "$(untitled_windows)" -eq "$before" ] || fail "the administration card stayed up after Exit Administration"

# Log out (the File menu's fourth item) and in again: the password field has the keyboard.
focus "$edition"
xdotool mousemove --window "$window" 20 12 click 1
sleep 1.5
xdotool key Down Down Down Down Return
sleep 2
focus "$edition"
xdotool type --delay 30 "$password"
xdotool key Return
# The store is set up but for its products: the warning says so in one line, so its box is
# shorter than the first login's.
focus "Warning"
second_warning_height=$(height_of "$window")
shoot vexapos-admin-second-warning.png
[ "$second_warning_height" -lt "$first_warning_height" ] ||
    fail "the warning after setup is $second_warning_height px high, the first one $first_warning_height px"
xdotool key Return
closed "Warning"
focus "$edition"
sleep 0.5
no_window "Warning"

log_out_and_exit vexapos-admin-logged-out.png
[ "$status" -eq 0 ] || fail "exit code $status"

# What the dialogs stored.
expect() {
    [ "$2" = "$3" ] || fail "$1: \"$2\", expected \"$3\""
}
telephone=$(query "select companytelephone from system_locations_table1234")
[ -n "$telephone" ] || fail "the company telephone was not saved"
[ -n "$(query "select companyname from system_locations_table1234")" ] || fail "the company name was not saved"
expect "Monday's start" "$(query "select MondayStartHour || ':' || MondayStartMinute from BusinessSettings")" "9:0"
expect "Tuesday's start" "$(query "select TuesdayStartHour from BusinessSettings")" "10"
expect "the tax rate" "$(query "select Tax1Rate from TaxRate where isactive = 'Y'")" "8.25"
expect "the payment methods" "$(query "select group_concat(Name || '/' || PaymentType, ',') from
    (select Name, PaymentType from PaymentMethod where isactive = 'Y' order by Name)")" "Cash/Cash,Credit Card/CreditCard"
expect "the denominations" "$(query "select Denomination11 || ' ' || Denomination12 from CurrencyDenominations
    where isactive = 'Y'")" "50.00 200.00"
expect "the income type" "$(query "select Name || '/' || Description from CurrencyType where isactive = 'Y'")" \
    "Catering/Catering and events"
expect "the supplier" "$(query "select Name from Supplier where isactive = 'Y'")" "Harbour Supply Co"

# The printer file: a record count, then records of 1720 bytes, the printer's name first
# (UTF-16) and the kind at 1036 (10: reports).
printers="$data/tyxPrinters.dat"
[ -f "$printers" ] || fail "no printer file"
number() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }
records=$(number "$printers" 0)
expect "the printer records" "$records" 3
report_printer=
i=0
while [ "$i" -lt "$records" ]; do
    at_record=$((4 + i * 1720))
    if [ "$(number "$printers" $((at_record + 1036)))" -eq 10 ]; then
        report_printer=$(dd if="$printers" bs=1 skip="$at_record" count=1024 2>/dev/null | tr -d '\000')
    fi
    i=$((i + 1))
done
expect "the report printer" "$report_printer" "PDF"

rm -rf "$data"
echo "admin test: passed"

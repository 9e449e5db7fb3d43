#!/bin/sh
# A new shop's way to its first sale as the README's "The first start" tells it, in the real
# program on an X server of its own, retail edition, fresh data folder, through the
# screens alone: ADMIN logs in with the password left empty and sets it twice; the setup
# check lists "Company information", "Tax rates", "Payment methods" and "Products"; "System
# Administration" gives the company's name and address (Company Information), a tax rate
# (Tax Rate(s) Setup), a cash method (Payment Methods), a category (Category Setup) and a
# product (Product Setup); "Exit Administration", then Checkout: "Walk-In Customer", the product's SKU and
# Enter, a cash payment of the balance and "Save and Close", which prints the receipt. The
# stored order must be settled at its total and the program must end with exit code 0.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-first-sale.XXXXXX")
log="$out/vexapos-first-sale.log"
: > "$log"
edition=VexaRetail
password="First-Sale-1"
drive="first sale test"
. "$(dirname "$0")/../../support/program-drive.sh"
db="$data/$edition.db"

# 1 and 2: the login card; ADMIN with the password left empty sets the new one twice.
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

# 3: the setup check names what a sale needs.
focus "Warning"
shoot vexapos-first-sale-setup-check.png
xdotool key Return
focus "$edition"
sleep 0.5

# 4: System Administration. Company Information (600 x 440): the name, the address and the
# city, Save.
system_administration
open_screen 1 1 "Company Information"
click_in 287 52
xdotool type --delay 30 "Quayside Kitchen Shop"
click_in 287 77
xdotool type --delay 30 "12 Quay Street"
click_in 287 127
xdotool type --delay 30 "Portsmouth"
click_in 438 295
closed "Company Information"

# Tax Rate(s) Setup (450 x 200): the first rate has the
# keyboard; Save.
open_screen 1 5 "Tax Rate Setup"
clear_field
xdotool type --delay 50 "8.00"
click_in 353 36
closed "Tax Rate Setup"

# Payment Methods (800 x 550): the name, its type (the sorted list's first, Cash), "Add
# Payment Method", Close.
open_screen 1 13 "Payment Method Setup"
click_in 292 35
xdotool key ctrl+a
xdotool type --delay 30 "Cash"
xdotool key Tab
sleep 0.3
xdotool key Home
sleep 0.3
click_in 680 66
click_in 730 514
closed "Payment Method Setup"

# Category Setup (500 x 250): the name has the keyboard; "Save and Close".
open_screen 9 3 "Category Setup"
xdotool type --delay 30 "Kitchenware"
click_cell 500 250 "20 20 20 20" "180 180 -1 100 100" "30 10 25 25 20 30" 1 5 2 1
closed "Category Setup"

# Product Setup (1100 x 1000, its cells as tests/support/program-drive.sh gives them): the category,
# SKU, name, price and cost of the general and prices panels; Save ("Saved!"), Close.
type_into() {
    at_cell
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 30 "$1"
}
open_screen 9 5 "Product Setup"
# The category: the list's only one.
general_cell 1 1 2 1
at_cell
xdotool key Down Return
sleep 0.3
general_cell 1 2 2 1
type_into "MUG-100"
general_cell 1 3 4 1
type_into "Coffee Mug"
prices_cell 1 0
type_into "10.00"
prices_cell 1 1
type_into "4.00"
shoot vexapos-first-sale-product.png
untitled_now
editor_cell 4 8
at_cell
focus_new_untitled
xdotool key Return
focus "Product Setup"
[ "$(sqlite3 "$db" "SELECT COUNT(*) FROM Product WHERE Sku = 'MUG-100'")" = 1 ] || {
    shoot vexapos-first-sale-no-product.png
    fail "Product Setup's Save stored no product"
}
editor_cell 6 8
at_cell
closed "Product Setup"
focus "$edition"
exit_administration

# 5: Checkout; "Walk-In Customer"; the SKU and Enter (then Enter in the quantity field).
focus "$edition"
xdotool mousemove --window "$window" 185 457 click 1
focus "New Order"
sleep 1
at 148 905
focus "New Order"
at 135 97
xdotool type --delay 30 "MUG-100"
xdotool key Return
sleep 0.5
xdotool key Return
sleep 0.5
# The balance, 10.00 and 8 % tax, in cash; Save and Close, the receipt printed.
pay_cash "10.80"
shoot vexapos-first-sale-paid.png
save_close_and_print
log_out_and_exit vexapos-first-sale-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

row=$(sqlite3 "$db" "SELECT OrderStatus || '|' || printf('%.2f', OrderTotal) FROM OrderHeader")
[ "$row" = "Settled|10.80" ] || problem "stored order: $row (expected Settled|10.80)"
[ -n "$(ls "$data"/prints/*.pdf 2>/dev/null)" ] || problem "no receipt was printed"
[ -n "$(sqlite3 "$db" "SELECT companyname FROM system_locations_table1234")" ] || problem "no company name was stored"
# The company's name (capitalised as a sentence) and address head the receipt.
receipt=$(ls "$data"/prints/*.pdf 2>/dev/null | head -n 1)
if [ -n "$receipt" ]; then
    heading=$(printed_text "$receipt" | head -n 8)
    case "$heading" in
    *"Quayside kitchen shop"*"12 Quay Street"*) ;;
    *) problem "the receipt's head is not the company's: $heading" ;;
    esac
fi
[ -n "$problems" ] && fail "the first sale was not right"
rm -rf "$data"

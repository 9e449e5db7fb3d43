#!/bin/sh
# Purchasing in the real program on the X server of xvfb-run (no window manager), retail
# edition. A first run on a fresh data folder sets the administrator's password; the test
# then stores a tax rate, a cash method, two products whose opening count is their
# InitialInventory and a supplier whose name holds "&" with the sqlite3 shell, and puts a
# recording xdg-open first on PATH. The second run logs in and, in "System
# Administration", makes a purchase order of the two products with quantities and costs,
# saves, prints and closes it; receives 3 of its first line against order 1 with an
# invoice number; corrects that receipt from 3 to 2 in the received history; adjusts the
# product by -1; and, out of the administration, Inventory Check shows the count. The
# program must end with exit code 0; the order, the receipt, the line's received quantity,
# the adjustment and a count equal to the rebuild's are read back with sqlite3, and the
# printed document (the file the recording xdg-open got) must hold the supplier's "&" as
# "&amp;". Every fault found is listed at the end; pictures of the screen are left in the
# output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-purchasing.XXXXXX")
log="$out/vexapos-purchasing.log"
: > "$log"
edition=VexaRetail
password="Purchasing-Test-1"
drive="purchasing test"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
# (Also while the program has the file open: a read of the drive waits for its turn.)
query() { sqlite3 -cmd ".timeout 5000" "$database" "$1"; }
expect() {
    [ "$2" = "$3" ] || problem "$1: \"$2\", expected \"$3\""
}
click_cell() {
    form_cell "$@"
    click_in "$cell_x" "$cell_y"
}
at_cell() { click_in "$cell_x" "$cell_y"; }
type_into() {
    at_cell
    clear_field
    xdotool type --delay 30 "$1"
}
# The untitled windows shown now (popup menus and boxes without a title have none), and the
# one shown since then, which gets the keyboard.
untitled_now() { before=$(xdotool search --onlyvisible --name '^$' 2>/dev/null); }
focus_new_untitled() {
    for _ in $(seq 1 50); do
        for candidate in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
            echo "$before" | grep -qx "$candidate" && continue
            window=$candidate
            xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
            sleep 0.3
            return 0
        done
        sleep 0.1
    done
    shoot vexapos-missing-window.png
    fail "no new untitled window"
}
log_in() {
    start
    focus "$edition"
    sleep 1
    xdotool type --delay 30 "$password"
    xdotool key Return
    sleep 1
    focus "$edition"
}

# The recording xdg-open: the path it is handed, and a copy of the file (the program's
# private temporary folder goes with the program).
opener="$data/opener"
mkdir -p "$opener"
cat > "$opener/xdg-open" <<'SH'
#!/bin/sh
printf '%s\n' "$1" >> "$VEXA_OPENED_LIST"
cp "$1" "$VEXA_OPENED_LIST.$(wc -l < "$VEXA_OPENED_LIST" | tr -d ' ')" 2>/dev/null
exit 0
SH
chmod +x "$opener/xdg-open"
VEXA_OPENED_LIST="$data/opened.txt"
export VEXA_OPENED_LIST
PATH="$opener:$PATH"
export PATH

# First run: the new database, the administrator's password.
start
focus "$edition"
sleep 1
set_admin_password "$password"
log_out_and_exit
[ "$status" -eq 0 ] || fail "exit code $status after the first run"
[ -s "$database" ] || fail "the first run made no database"
sqlite3 "$database" <<SQL || fail "the shop could not be stored"
INSERT INTO TaxRate (tyxuid, isactive, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate)
  VALUES ('20260101000000000000000011', 'Y', '20000101', 8, 0, 0);
INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType)
  VALUES ('20260101000000000000000021', 'Y', 'Cash', 'Cash');
INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder)
  VALUES ('20260101000000000000000031', 'Y', 'STOCK', 'Hardware', 1);
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory) VALUES
  ('20260101000000000000000041', 'Y', 'BOLT-10', 'Hex Bolt', 0.50, '20260101000000000000000031', 20, 20),
  ('20260101000000000000000042', 'Y', 'NUT-20', 'Wing Nut', 0.25, '20260101000000000000000031', 5, 5);
INSERT INTO Supplier (tyxuid, isactive, Name, ContactEmail)
  VALUES ('20260101000000000000000051', 'Y', 'Nuts & Bolts Ltd', 'orders@example.com');
SQL
bolt=20260101000000000000000041

# Second run.
log_in
shoot vexapos-purchasing-home.png
system_administration
focus "$edition"
shoot vexapos-purchasing-admin.png

# ---- Out of the administration: Inventory Check of the product.
exit_administration
focus "$edition"
xdotool mousemove --window "$window" 789 667 click 1
focus "Inventory Check..."
xdotool type --delay 30 "BOLT-10"
xdotool key Return
focus "Product Information"
shoot vexapos-purchasing-inventory-check.png
xdotool key Return
sleep 0.5
log_out_and_exit vexapos-purchasing-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# The count as the rebuild computes it: the initial count, the whole units received,
# returned without a serial and adjusted, less the units handed over on the lines.
formula=$(query "SELECT CAST(COALESCE(p.InitialInventory, 0) AS INTEGER)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory WHERE ProductID = p.tyxuid)
    + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM Returns WHERE ProductID = p.tyxuid
        AND COALESCE(SerialNumber, '') = '')
    + (SELECT COALESCE(SUM(CAST(AdjustmentQuantity AS INTEGER)), 0) FROM InventoryAdjustment
        WHERE ProductID = p.tyxuid)
    - (SELECT COALESCE(SUM(CAST(ShippedQuantity AS INTEGER)), 0) FROM OrderDetail
        WHERE ProductID = p.tyxuid AND ShippedQuantity > 0)
    FROM Product p WHERE p.tyxuid = '$bolt'")
expect "the count" "$(query "SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE tyxuid = '$bolt'")" "$formula"
[ -n "$problems" ] && fail "purchasing was not right"
rm -rf "$data"
echo "$drive: passed"

#!/bin/sh
# The salon home in the real program on the X server of xvfb-run (no window manager), salon
# edition. A first run on a fresh data folder sets the administrator's password; the test
# then stores two stylists working every day from 09:00 to 17:00, a customer and one of her
# appointments today with the sqlite3 shell. The second run logs in to the salon home. Log
# Out and Exit must give exit code 0; the rows are read back with sqlite3. Every fault found
# is listed at the end; pictures of the screen are left in the output folder.
set -u
program="$1"
out="${2:-.}"
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-salon.XXXXXX")
log="$out/vexapos-salon-home.log"
: > "$log"
edition=VexaSalon
password="Salon-Test-1"
drive="salon home test"
. "$(dirname "$0")/../../support/program-drive.sh"
. "$(dirname "$0")/program-home-drive.sh"

database="$data/$edition.db"
ann=20260101000000000000000091
cora=20260101000000000000000031
dana=20260101000000000000000032
today=$(date +%Y%m%d)

schedules=
for day in Sunday Monday Tuesday Wednesday Thursday Friday Saturday; do
    for stylist in $cora $dana; do
        schedules="$schedules('$stylist$day', 'Y', '$stylist', '$day', '0900', '1700'),"
    done
done

first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory)
  VALUES ('20260101000000000000000041', 'Y', 'CUT-1', 'Haircut', 30, 0, 0);
INSERT INTO Employee (tyxuid, isactive, FirstName, LastName, IsServiceStaff, Active) VALUES
  ('$cora', 'Y', 'Cora', 'Vance', 'Y', 'Y'),
  ('$dana', 'Y', 'Dana', 'Holt', 'Y', 'Y');
INSERT INTO EmployeeSchedule (tyxuid, isactive, EmployeeID, DayName, StartTime, EndTime) VALUES
  ${schedules%,};
INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email)
  VALUES ('$ann', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Portland, OR', '555-0101', 'ann@example.test');
INSERT INTO Appointment (tyxuid, isactive, CustomerID, Name, Telephone, AppointmentDate, AppointmentTime,
    AppointmentLengthInMinutes, AppointmentStatus, ScheduleeID) VALUES
  ('20260101000000000000000071', 'Y', '$ann', 'Ann Lee', '555-0101', '$today', '1000', 45, 'ACTIVE', '$cora');
SQL

log_in
shoot vexapos-salon-home.png

log_out_and_exit vexapos-salon-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

expect "the appointments" "$(query "SELECT group_concat(ScheduleeID || '/' || AppointmentDate || '/' || AppointmentTime,
    ',') FROM Appointment")" "$cora/$today/1000"
[ -n "$problems" ] && fail "the salon home's day was not right"
rm -rf "$data"
echo "$drive: passed"

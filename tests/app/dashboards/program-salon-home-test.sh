#!/bin/sh
# The salon home in the real program on an X server of its own (no window manager), salon
# edition. A first run on a fresh data folder sets the administrator's password; the test
# then stores two stylists working every day from 09:00 to 17:00, a customer and one of her
# appointments today with the sqlite3 shell. The second run logs in to the salon home, whose
# book shows today from the business hours' 10:00: a double click on Dana Holt's free 14:00
# books a walk-in for 45 minutes in "New Appointment"; a second New Appointment opens the
# customer form, which gives the input back to it when closed; "Waiting List Request" stores Ann
# Lee's request for 45 minutes (no time window given, so no free time is offered). Log Out
# and Exit must give exit code 0; the rows are read back with sqlite3. Every fault found is
# listed at the end; pictures of the screen are left in the output folder.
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

log_in_admin
shoot vexapos-salon-home.png

# A spinner's right arrow, at the right end of the form cell found last.
spin_up() { click_in $((cell_left + cell_width - 8)) "$cell_y"; }

# ---- The book in screen coordinates: Dana Holt's column (the first as the staff is read)
# at x 655, the quarter hours 18 px apart from 10:00 at y 384; 14:00 is free.
xdotool mousemove 655 $((384 + 16 * 18)) click --repeat 2 --delay 100 1
focus "New Appointment"
# Its form (520 x 360): the stylist, Customer and Walk-In, the customer, the description,
# the telephone, the time, the length, the status, a gap and OK with Cancel.
new_form() { form_cell 520 360 "20 20 20 20" "140 -1 -1" "30 30 30 30 30 30 30 30 10 30 -1" "$@"; }
new_form 2 1
at_cell
new_form 1 3 2
at_cell
xdotool type --delay 30 "Colour & cut"
# 15 minutes and two steps of 15.
new_form 1 6
spin_up
spin_up
shoot vexapos-salon-new-appointment.png
new_form 1 9
at_cell
closed "New Appointment"
focus "$edition"
sleep 0.5
shoot vexapos-salon-booked.png

# ---- A form opened from New Appointment gives the input back to it, not to the home:
# Dana Holt's free 15:30 opens New Appointment, its "Customer" the customer form, Escape
# closes that. The keyboard is New Appointment's again, and a press on the home's "Waiting
# List Request" under it opens nothing. Escape then cancels New Appointment.
xdotool mousemove 655 $((384 + 22 * 18)) click --repeat 2 --delay 100 1
focus "New Appointment"
new_form 1 1
at_cell
focus "Customer Setup"
xdotool key Escape
closed "Customer Setup"
sleep 0.5
focused_now=$(xdotool getwindowfocus getwindowname 2>/dev/null)
[ "$focused_now" = "New Appointment" ] || problem "the keyboard went to \"$focused_now\", not back to New Appointment"
xdotool mousemove 97 411 click 1
if appears "Appointment Request - Waiting list" 2; then
    shoot vexapos-salon-home-under-appointment.png
    problem "the home took a press while New Appointment was open"
    focus "Appointment Request - Waiting list"
    xdotool key Escape
    closed "Appointment Request - Waiting list"
fi
focus "New Appointment"
xdotool key Escape
closed "New Appointment"
focus "$edition"
sleep 0.5

# ---- "Waiting List Request", the first command: Ann Lee found by "Customer", the service
# typed, 45 minutes; OK stores the request.
at 97 411
focus "Appointment Request - Waiting list"
request_form() { form_cell 650 400 "10 20 10 10" "-1 170 100 170" "30 30 30 30 30 15 30 30 30 10 30" "$@"; }
request_form 3 0
at_cell
find_customer "Lee"
focus "Appointment Request - Waiting list"
request_form 1 4 3
at_cell
xdotool type --delay 30 "Highlights, any stylist"
request_form 1 8
spin_up
spin_up
shoot vexapos-salon-request.png
request_form 2 10
at_cell
closed "Appointment Request - Waiting list"

log_out_and_exit vexapos-salon-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

expect "the appointments" "$(query "SELECT group_concat(entry, ',') FROM (SELECT ScheduleeID || '/' || AppointmentDate
    || '/' || AppointmentTime || '/' || AppointmentLengthInMinutes || '/' || AppointmentStatus || '/' || Name || '/'
    || COALESCE(Description, '') AS entry FROM Appointment ORDER BY AppointmentTime)")" \
    "$cora/$today/1000/45/ACTIVE/Ann Lee/,$dana/$today/1400/45/ACTIVE/Walk-in Customer/Colour & cut"
expect "the waiting request" "$(query "SELECT CustomerID || '/' || CustomerName || '/' || COALESCE(StylistID, '') || '/'
    || Note || '/' || AppointmentLengthInMinutes || '/' || EmployeeID FROM AppointmentRequest")" \
    "$ann/Ann Lee//Highlights, any stylist/45/0"
[ -n "$problems" ] && fail "the salon home's day was not right"
rm -rf "$data"
echo "$drive: passed"

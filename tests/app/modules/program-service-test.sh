#!/bin/sh
# The store's marketing in the real program on an X server of its own (no window manager),
# cellular edition, over the STARTTLS listener of the test mail server. A first run on a
# fresh data folder sets the administrator's password; the test then stores two SMS carriers
# and customers with the sqlite3 shell (two opted in under the last name, one opted out, one
# under another name, one without a usable address or carrier, one deleted) and trusts the
# listener's authority in the settings file. The second run logs in; "System Administration",
# "Email Account Settings" gets the listener's address, port, user and password; "Email and
# SMS Marketing" filters by the last name, sends a typed e-mail and a typed SMS, each ending
# with its summary box; Close, Exit Administration, Log Out and Exit must give exit code 0.
# The listener's spool must then hold exactly the filtered customers' mails and SMS
# addresses, once each. Every fault found is listed at the end; pictures of the screen are
# left in the output folder. Without the mail server the test is skipped (code 77).
set -u
program="$1"
out="${2:-.}"
drive="service test"
if [ -z "${VEXA_SMTP_STARTTLS_PORT:-}" ] || [ -z "${VEXA_SMTP_SPOOL:-}" ] || [ -z "${VEXA_SMTP_CA_FILE:-}" ]; then
    echo "$drive: the SMTP test server is not running (scripts/servers/smtp.sh); skipped" >&2
    exit 77
fi
data=$(mktemp -d "${TMPDIR:-/tmp}/vexapos-service.XXXXXX")
log="$out/vexapos-service.log"
: > "$log"
edition=VexaCellular
password="Service-Test-1"
. "$(dirname "$0")/../../support/program-drive.sh"

database="$data/$edition.db"
settings="$data/$edition.ini"
spool="$VEXA_SMTP_SPOOL/starttls"
# The listener's spool is shared by every test of the run: this run's addresses and numbers
# carry a mark of their own.
run="$(date +%H%M%S)$$"
message="Spring offers $run: every repair 10% off."
sms_text="Spring offers $run"

# First run: the new database, the administrator's password and the shop: a product (the
# setup warning would list none), the carriers and the customers.
first_run_shop <<SQL
INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, InitialInventory, CurrentInventory)
  VALUES ('20260101000000000000000041', 'Y', 'CASE-1', 'Phone Case', 12, 50, 50);
INSERT INTO SMSCarrier (tyxuid, isactive, CarrierName, Prefix, EmailDomain) VALUES
  ('20260101000000000000000081', 'Y', 'Harbour Mobile', '1', 'sms.example.test'),
  ('20260101000000000000000082', 'Y', 'Bay Wireless', '', 'txt.example.test');
INSERT INTO Customer (tyxuid, isactive, lastupdatetime, Name, FirstName, LastName, AddressLine2, Email,
    SMSNumber, SMSCarrierID, IncludeInMarketing) VALUES
  ('20260101000000000000000091', 'Y', '100001', 'Ann Marlowe', 'Ann', 'Marlowe', 'Portland, OR',
    'ann.$run@example.test', '${run}1', '20260101000000000000000081', 'Y'),
  ('20260101000000000000000092', 'Y', '100002', 'Ben Marlowell', 'Ben', 'Marlowell', 'Salem, OR',
    'ben.$run@example.test', '${run}2', '20260101000000000000000082', NULL),
  ('20260101000000000000000093', 'Y', '100003', 'Cy Marlowe', 'Cy', 'Marlowe', 'Eugene, OR',
    'cy.$run@example.test', '${run}3', '20260101000000000000000081', 'N'),
  ('20260101000000000000000094', 'Y', '100004', 'Dee Quill', 'Dee', 'Quill', 'Bend, OR',
    'dee.$run@example.test', '${run}4', '20260101000000000000000081', 'Y'),
  ('20260101000000000000000095', 'Y', '100005', 'Eve Marlowe', 'Eve', 'Marlowe', 'Astoria, OR',
    'eve.$run at example.test', '${run}5', '', 'Y'),
  ('20260101000000000000000096', 'N', '100006', 'Fay Marlowe', 'Fay', 'Marlowe', 'Medford, OR',
    'fay.$run@example.test', '${run}6', '20260101000000000000000081', 'Y');
UPDATE system_locations_table1234 SET companyname = 'Harbour Phones';
SQL
# The program checks the listener's certificate against the test authority: "CAFile" in the
# settings file's "Security" section.
set_setting "$settings" Security CAFile "$VEXA_SMTP_CA_FILE"

# The messages of the listener whose envelope went to an address holding this run's mark:
# one "recipient|subject|sender|authenticated" line each, sorted.
delivered() {
    for file in "$spool"/*.eml; do
        [ -e "$file" ] || continue
        recipient=$(sed -n 's/^X-Test-Envelope-To: \(.*\)\r$/\1/p' "$file")
        case "$recipient" in *"$run"*) ;; *) continue ;; esac
        subject=$(sed -n 's/^Subject: \(.*\)\r$/\1/p' "$file" | head -n 1)
        sender=$(sed -n 's/^X-Test-Envelope-From: \(.*\)\r$/\1/p' "$file")
        authenticated=$(sed -n 's/^X-Test-Authenticated: \(.*\)\r$/\1/p' "$file")
        echo "$recipient|$subject|$sender|$authenticated"
    done | sort
}
# Whether the message sent to that address carries the text.
carries() { grep -l "^X-Test-Envelope-To: $1" "$spool"/*.eml 2>/dev/null | xargs -r grep -l -F "$2" | grep -q .; }

# The information box that ends a sending: pictured, then OK (Return).
summary_box() {
    appears "$1" 60 || { shoot vexapos-missing-window.png; fail "no summary box \"$1\""; }
    focus "$1"
    shoot "$2"
    xdotool key Return
    closed "$1"
    focus "$screen"
}

# Second run: ADMIN logs in.
log_in_admin
shoot vexapos-service-home.png

# ---- "System Administration", "Email Account Settings" (650 x 375): the listener's
# address, its STARTTLS port (no SSL box: the client asks for STARTTLS), the login twice
# and the sender; OK.
system_administration
focus "$edition"
shoot vexapos-service-admin-panel.png
open_screen 1 7 "Email Setup"
# Its content panel is bordered and titled ("SMTP Account Information", a 17 px band): the
# form lies 10 px inside the sides and 5 px under the band and above the bottom.
mail_form() {
    form_cell 632 350 "20 20 20 20" "210 90 -1 100 100" "30 30 30 30 30 30 30 10 30" "$@"
    cell_x=$((cell_x + 9))
    cell_y=$((cell_y + 21))
}
fill_mail_field() {
    mail_form "$1" "$2" "$3" 1
    at_cell
    clear_field
    xdotool type --delay 20 "$4"
}
fill_mail_field 1 1 4 "127.0.0.1"
fill_mail_field 1 2 1 "$VEXA_SMTP_STARTTLS_PORT"
fill_mail_field 1 3 4 "$VEXA_SMTP_USER"
fill_mail_field 1 4 2 "$VEXA_SMTP_PASSWORD"
fill_mail_field 1 5 2 "$VEXA_SMTP_PASSWORD"
fill_mail_field 1 6 4 "shop.$run@example.test"
shoot vexapos-service-email-setup.png
mail_form 3 8
at_cell
closed "Email Setup"
[ -s "$data/emailsetup.dat" ] || problem "the e-mail account was not stored"

# ---- "Email and SMS Marketing" (1200 x 720): the last name, Filter.
screen="Email/SMS Marketing Campaign"
open_screen 3 19 "$screen"
marketing_form() { form_cell 1200 720 "20 20 20 20" "120 120 120 120 120 120 -1 120" "30 30 30 10 -1 15 30" "$@"; }
marketing_form 1 1 2 1
at_cell
xdotool type --delay 30 "  marlowe "
marketing_form 7 0
at_cell
sleep 1
shoot vexapos-service-marketing.png

# "Send Emails": the note box (600 x 410, no title) with its prefilled text replaced by the
# message; OK; then the summary box.
untitled_now
marketing_form 0 6
at_cell
focus_new_untitled
xdotool key ctrl+a
xdotool type --delay 20 "$message"
shoot vexapos-service-email-message.png
form_cell 600 410 "20 10 20 10" "-1 100 100" "25 -1 15 30" 1 3
at_cell
# Two mailed, the one without an address skipped.
summary_box "Email Marketing" vexapos-service-email-summary.png

# "Send SMS": the text box "SMS Message"; Return; then the summary box: two texted, the one
# without a carrier skipped.
marketing_form 4 6
at_cell
focus "SMS Message"
xdotool type --delay 20 "$sms_text"
shoot vexapos-service-sms-text.png
xdotool key Return
closed "SMS Message"
summary_box "SMS Marketing" vexapos-service-sms-summary.png

marketing_form 7 6
at_cell
closed "$screen"
focus "$edition"
exit_administration
log_out_and_exit vexapos-service-logged-out.png
[ "$status" -eq 0 ] || problem "exit code $status"

# What reached the listener: the two filtered customers who opted in (or never answered) by
# mail, subject the company name, and at their carriers' gateways; nothing for the customer
# who opted out, the one of another name, the one without an address or carrier, or the
# deleted one.
shop="shop.$run@example.test|yes"
expect "the delivered messages" "$(delivered | tr '\n' ' ')" "$(printf '%s\n' "1${run}1@sms.example.test||$shop" \
    "${run}2@txt.example.test||$shop" "ann.$run@example.test|Harbour Phones|$shop" \
    "ben.$run@example.test|Harbour Phones|$shop" | sort | tr '\n' ' ')"
for address in "ann.$run@example.test" "ben.$run@example.test"; do
    carries "$address" "$message" || problem "the mail to $address does not carry the message"
done
for address in "1${run}1@sms.example.test" "${run}2@txt.example.test"; do
    carries "$address" "$sms_text" || problem "the SMS to $address does not carry the text"
done
[ -n "$problems" ] && fail "the marketing was not right"
rm -rf "$data"
echo "$drive: passed"

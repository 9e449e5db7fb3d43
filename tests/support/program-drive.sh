# Steps shared by the drives of the real program on an X server of their own (no window manager), sourced
# by POSIX sh scripts. The script sets program, out, data, log, edition and drive (its name
# in messages); pid holds the running program.
pid=
problems=

# A fault that does not stop the drive: named at once, and again with the others by fail.
problem() {
    echo "$drive: $1" >&2
    problems="$problems\n  $1"
}

# Ends the drive with its text (and the script's further problems, if it keeps any), the
# focused window and the program's log; stops the program and removes the data folder.
fail() {
    echo "$drive: $1" >&2
    [ -n "$problems" ] && printf 'also:%b\n' "$problems" >&2
    echo "focused window: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
    cat "$log" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$data"
    exit 1
}

shoot() {
    if command -v import > /dev/null; then
        import -window root "$out/$1" 2>/dev/null
    fi
}
# With no window manager nothing gives a new window the keyboard: the drive does. Sets
# window; a window that never shows fails the drive with a picture of the screen.
focus() {
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1)
    [ -n "$window" ] || { shoot vexapos-missing-window.png; fail "no window \"$1\""; }
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}
# True when a window of that title shows within the given seconds.
appears() {
    timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" > /dev/null 2>&1
}
# Fails when a window of that title is shown (a box the run must not raise).
no_window() {
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 && fail "unexpected window \"$1\""
    return 0
}
# Screen coordinates of the maximised order entry and the dialogs over it (1280 x 1024).
at() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
start() {
    # No print server answers at this address, so "PDF" is the only printer: a receipt
    # becomes a file in the data folder.
    CUPS_SERVER=127.0.0.1:9 VEXAPOS_DATA_DIR="$data" VEXAPOS_EDITION="$edition" "$program" >> "$log" 2>&1 &
    pid=$!
}
# The first login of a new data folder: ADMIN sets the password (typed twice) and answers
# the empty store's setup warning.
set_admin_password() {
    xdotool key Return
    focus "Set Administrator Password"
    xdotool type --delay 30 "$1"
    xdotool key Tab
    xdotool type --delay 30 "$1"
    xdotool key Return
    focus "Warning"
    xdotool key Return
    focus "$edition"
    sleep 0.5
}
# Exit on the login card of window $1 (centred on the 1280 x 1024 screen), pressed again
# while the program is still there in case the card was not drawn yet. Sets status to the
# exit code.
exit_from_login() {
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$1" 695 425 click 1
        for _ in $(seq 1 40); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after Exit"
    wait "$pid"
    status=$?
    pid=
}
# Log Out from the File menu (its fourth item), then Exit on the login card.
log_out_and_exit() {
    focus "$edition"
    xdotool mousemove --window "$window" 20 12 click 1
    sleep 1.5
    xdotool key Down Down Down Down Return
    sleep 2
    focus "$edition"
    [ -n "${1:-}" ] && shoot "$1"
    exit_from_login "$window"
}

# Sets key $3 of section $2 of the settings file $1 to $4, making the section when the file
# has none yet (a first run writes only the sections it needed).
set_setting() {
    python3 - "$1" "$2" "$3" "$4" <<'PY' || fail "the settings file $1 could not be written"
import sys
path, section, key, value = sys.argv[1:5]
lines = open(path).read().splitlines()
header = "[" + section + "]"
if header not in lines:
    lines += [header]
at = lines.index(header) + 1
lines.insert(at, key + "=" + value)
open(path, "w").write("\n".join(lines) + "\n")
PY
}

# On the maximised sale screen ("New Order"): a cash payment of that amount through the
# payments grid's "+" (the method list's first entry, Cash), OK.
pay_cash() {
    at 763 732
    focus "Payment"
    at 744 368
    at 679 392
    focus "Payment"
    at 693 394
    xdotool type --delay 30 "$1"
    at 694 588
    focus "New Order"
    sleep 0.5
}
# "Save and Close" on the sale screen; "Print receipt now?" Yes; the print dialog's printer.
save_close_and_print() {
    at 1061 953
    focus "Confirm printing of Order"
    xdotool key Return
    focus "Print"
    xdotool key Return
    sleep 2
}

# A later run: ADMIN logs in with $password and the edition's home fills the maximised frame.
log_in_admin() {
    start
    focus "$edition"
    sleep 1
    xdotool type --delay 30 "$password"
    xdotool key Return
    sleep 2
    no_window "Warning"
    focus "$edition"
}

# A recording xdg-open first on PATH: the path of each document the program hands over goes
# into $VEXA_OPENED_LIST, and a copy of the file beside it (the program's private temporary
# folder goes with the program).
record_opened_documents() {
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
}

# First run of a new shop: the administrator's password, then the tax rate and the cash
# payment method a sale needs, the shop's name and address (in plain text: the program
# reads a field it did not encipher as it stands), and the drive's own rows read as SQL
# from standard input.
first_run_shop() {
    start
    focus "$edition"
    sleep 1
    set_admin_password "$password"
    log_out_and_exit
    [ "$status" -eq 0 ] || fail "exit code $status after the first run"
    [ -s "$database" ] || fail "the first run made no database"
    {
        cat <<SQL
INSERT INTO TaxRate (tyxuid, isactive, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate)
  VALUES ('20260101000000000000000011', 'Y', '20000101', 8, 0, 0);
INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType)
  VALUES ('20260101000000000000000021', 'Y', 'Cash', 'Cash');
INSERT INTO system_locations_table1234 (tyxuid, companyname, companyaddress, companycity, companystate,
    companyzipcode) VALUES ('20260101000000000000000031', 'Harbour Goods', '12 Quay Road', 'Portsmouth', 'NH', '03801');
SQL
        cat
    } | sqlite3 "$database" || fail "the shop could not be stored"
}

# The administration card and the dialogs over it.
# The maximised frame (1280 x 1024, no window manager) while someone is logged in: the
# drawn menu bar (24 px) above the card. The card's grid: 25 px margins, five equal button
# columns with 10 px gaps, an 80 px title row, ten equal button rows with 5 px gaps under it
# and an empty last row of the same share; the table panel keeps 1 px between neighbours.
frame_width=1280
card_top=24
card_height=$((1024 - card_top))
fill_width=$(((frame_width - 2 * 25 - 4 * 10 - 10) / 5))
fill_height=$(((card_height - 80 - 9 * 5 - 20) / 11))
# The centre of the button in column 1, 3, 5, 7 or 9 and row 1, 3, .. 19 of the card.
admin_cell() {
    cell_x=$((25 + 1 + ($1 - 1) / 2 * (fill_width + 1 + 10 + 1) + fill_width / 2))
    cell_y=$((card_top + 80 + 1 + ($2 - 1) / 2 * (fill_height + 1 + 5 + 1) + fill_height / 2))
}
admin_button() {
    admin_cell "$1" "$2"
    xdotool mousemove --window "$window" "$cell_x" "$cell_y" click 1
    sleep 1
}
# Opens the screen of the card's cell in a window of that title, which gets the keyboard.
open_screen() {
    focus "$edition"
    admin_button "$1" "$2"
    focus "$3"
}
# A click at a point of the focused window (a dialog is placed where the program centres it:
# its own coordinates come from its layout).
click_in() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}
# Waits until the window of that title is gone.
closed() {
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
        sleep 0.1
    done
    shoot vexapos-not-closed.png
    fail "\"$1\" stayed open"
}
# Empties a field that has the keyboard (a masked field keeps its text under Ctrl+A).
clear_field() {
    xdotool key End
    for _ in $(seq 1 20); do xdotool key BackSpace; done
}
height_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }
# The tool bar's first button on the home dashboard.
system_administration() {
    xdotool mousemove --window "$window" 110 54 click 1
    sleep 1.5
}
exit_administration() { admin_button 9 19; }
# Popup menus are windows without a title (as are a few of SDL's own): counted before and
# after a press, they tell whether it showed a menu.
untitled_windows() { xdotool search --onlyvisible --name '^$' 2>/dev/null | wc -l; }
# A box without a title of that size (the two-text question), given the keyboard.
focus_untitled() {
    for _ in $(seq 1 50); do
        for candidate in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
            if xdotool getwindowgeometry "$candidate" | grep -q "Geometry: $1\$"; then
                window=$candidate
                xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
                sleep 0.3
                return 0
            fi
        done
        sleep 0.1
    done
    shoot vexapos-missing-window.png
    fail "no untitled $1 window"
}
# The centre of a cell of a dialog's form: window width and height, the insets "left top
# right bottom", the column widths and the row heights as the dialog lays them out (-1
# shares what is left), then column, row and the spans. The table panel's sizing: a plain
# panel lays out inside a 1 px frame, 1 px between neighbours, fixed sizes cut by one
# percentage when they do not fit. Sets cell_x and cell_y, and the cell's cell_left,
# cell_top, cell_width and cell_height, all in the window's coordinates. A titled dialog's
# top margin under 16 px grows to 20 for its caption strip (no window manager draws one),
# and its window grows with it as far as the screen lets it.
form_cell() {
    set -- $(awk -v W="$1" -v H="$2" -v ins="$3" -v cols="$4" -v rows="$5" -v c="$6" -v r="$7" \
        -v cs="${8:-1}" -v rs="${9:-1}" -v dialog="${in_panel:-1}" '
    function size(list, extent, lead, trail, pos, sz,   n, e, i, avail, sum, fixed, fills, share, pct, cut, removed, p) {
        n = split(list, e, " ")
        avail = extent - 2 - (n - 1) - lead - trail
        sum = 0; fixed = 0; fills = 0
        for (i = 1; i <= n; i++) {
            if (e[i] == -1) { fills++; sz[i] = 0 } else { sz[i] = e[i]; sum += e[i]; fixed += e[i] }
        }
        if (sum < avail && fills > 0) {
            share = int((avail - sum) / fills)
            if (share > 0)
                for (i = 1; i <= n && sum < avail; i++)
                    if (e[i] == -1) { sz[i] = share; sum += share }
        }
        while (sum < avail && fills > 0)
            for (i = 1; i <= n && sum < avail; i++)
                if (e[i] == -1) { sz[i]++; sum++ }
        if (sum > avail && fixed > 0) {
            pct = int((sum - avail) * 100 / fixed)
            for (;;) {
                removed = 0
                for (i = 1; i <= n; i++) {
                    if (e[i] == -1) continue
                    cut = int(e[i] * pct / 100)
                    if (cut > sum - avail) cut = sum - avail
                    if (cut > sz[i]) cut = sz[i]
                    if (cut > 0) { sz[i] -= cut; sum -= cut; removed += cut }
                    if (sum <= avail) break
                }
                if (removed == 0 || sum <= avail) break
            }
        }
        p = 1 + lead
        for (i = 1; i <= n; i++) { pos[i] = p; p += sz[i] + 1 }
    }
    BEGIN {
        split(ins, inset, " ")
        if (dialog == 1 && inset[2] < 16) {
            H += 20 - inset[2]
            inset[2] = 20
            if (H > 1024 - 35) H = 1024 - 35
        }
        size(cols, W, inset[1], inset[3], x, w)
        size(rows, H, inset[2], inset[4], y, h)
        left = x[c + 1]; width = x[c + cs] + w[c + cs] - left
        top = y[r + 1]; height = y[r + rs] + h[r + rs] - top
        printf "%d %d %d %d %d %d\n", left + width / 2, top + height / 2, left, top, width, height
    }')
    cell_x=$1
    cell_y=$2
    cell_left=$3
    cell_top=$4
    cell_width=$5
    cell_height=$6
}
# The same in a panel laid out in the cell found last (plain: its 1 px frame; bordered:
# 10 px at the sides, 5 px above and below), from the panel's insets on.
panel_cell() {
    kind=$1
    shift
    if [ "$kind" = bordered ]; then
        set -- $((cell_left + 9)) $((cell_top + 4)) $((cell_width - 18)) $((cell_height - 8)) "$@"
    else
        set -- "$cell_left" "$cell_top" "$cell_width" "$cell_height" "$@"
    fi
    panel_left=$1
    panel_top=$2
    shift 2
    in_panel=0 form_cell "$@"
    cell_x=$((cell_x + panel_left))
    cell_y=$((cell_y + panel_top))
    cell_left=$((cell_left + panel_left))
    cell_top=$((cell_top + panel_top))
}

# The database's answer to a query (the program may hold the file a moment).
query() { sqlite3 -cmd ".timeout 5000" "$database" "$1"; }
expect() {
    [ "$2" = "$3" ] || problem "$1: \"$2\", expected \"$3\""
}
# A click in the form cell form_cell names (its arguments), and again at the last one.
click_cell() {
    form_cell "$@"
    click_in "$cell_x" "$cell_y"
}
at_cell() { click_in "$cell_x" "$cell_y"; }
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

# On the sale screen (maximised order entry): a SKU and its count; a product with add-ons
# asks for them with "add-on" given (its default one is chosen): OK.
ring() {
    at 135 97
    xdotool type --delay 30 "$1"
    xdotool key Return
    sleep 0.5
    if [ "$2" != 1 ]; then
        # The quantity field holds 1: it is cleared before the count is typed.
        xdotool key ctrl+a BackSpace
        xdotool type --delay 30 "$2"
    fi
    xdotool key Return
    sleep 0.5
    if [ "${3:-}" = add-on ]; then
        focus "Product Add-on Selection"
        click_cell 500 500 "20 20 20 20" "-1 80 80" "-1 10 30" 1 2
        focus "New Order"
    fi
}
# The Refund Entry centred on the screen: a cash refund of that amount (its method list
# holds Cash alone).
cash_refund() {
    focus "Refund Entry"
    at 860 426
    at 648 452
    at 648 452
    clear_field
    xdotool type --delay 30 "$1"
    at 748 523
}
# Payment Method Setup (800 x 550): a name, then its type from the sorted list (Cash, Check,
# CreditCard, ..) by keys, "Add Payment Method".
add_payment_method() {
    click_in 292 35
    xdotool key ctrl+a
    xdotool type --delay 30 "$1"
    xdotool key Tab
    sleep 0.3
    xdotool key Home
    for _ in $(seq 1 "$2"); do xdotool key Down; done
    sleep 0.3
    click_in 680 66
}

# The receipts and documents printed so far (the "PDF" printer writes them to the data
# folder's prints), and the one printed since then, in printed (empty when none came).
prints_now() { prints_before=$(ls "$data"/prints/*.pdf 2>/dev/null); }
new_print() {
    printed=
    for _ in $(seq 1 50); do
        for candidate in $(ls "$data"/prints/*.pdf 2>/dev/null); do
            echo "$prints_before" | grep -qx "$candidate" && continue
            printed=$candidate
            return 0
        done
        sleep 0.1
    done
}
# Yes to the question of that title that offers a print, and the print dialog's one
# printer ("PDF"); sets printed to the new file. The text of a printed file, one space
# between words.
print_yes() {
    prints_now
    focus "$1"
    xdotool key Return
    focus "Print"
    xdotool key Return
    new_print
}
printed_text() { pdftotext -layout "$1" - 2>/dev/null | tr -s ' '; }

# Asks the window of that title to close, as a window manager's close box does (the
# WM_DELETE_WINDOW message; with no window manager nothing else sends it), and waits until
# it is gone.
close_window() {
    target=$(xdotool search --onlyvisible --name "^$1\$" | tail -n 1)
    [ -n "$target" ] || fail "no window \"$1\" to close"
    python3 - "$target" <<'PY' || fail "\"$1\" could not be asked to close"
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = int(sys.argv[1])
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sent = x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
sys.exit(0 if sent else 1)
PY
    closed "$1"
}
# The "Date Range" prompt (700 x 400): the start and the end calendar side by side, OK at
# the right. In each calendar (a 6 px border, 3 px more inside) the year row of 27 px, two
# rows of six month buttons, then the weekday band and six weeks in seven equal rows. The
# calendars open on today: the month's button, then the day's cell (and the year's left
# arrow first when the month is of the year before).
range_form() { form_cell 700 400 "10 10 10 10" "-1 20 -1 5 100" "30 30 -1" "$@"; }
range_title="Please select the start and end dates"
month_row=24
pick_date() {
    range_form "$1" 1 1 2
    left=$((cell_left + 9))
    top=$((cell_top + 9))
    width=$((cell_width - 18))
    year=${2%??}
    month_index=$((${2#????} - 1))
    if [ "$year" -lt "$(date +%Y)" ]; then
        click_in $((left + 12)) $((top + 12))
    fi
    column=$((width / 6))
    click_in $((left + month_index % 6 * column + column / 2)) \
        $((top + 28 + month_index / 6 * (month_row - 1) + month_row / 2))
    first=$(date -d "$year-${2#????}-01" +%w)
    position=$((first + $3 - 1))
    grid_top=$((top + 28 + 2 * month_row))
    row=$(((cell_height - 42 - 2 * month_row) / 7))
    column=$((width / 7))
    click_in $((left + position % 7 * column + column / 2)) $((grid_top + (1 + position / 7) * row + row / 2))
}

# ---- Product Setup.
# The editor (1100 x 1000): insets 20; columns 170, 140, 140, fill, 90, 140, 90; rows 35,
# 10, fill, 30, 30, 30, 30, 15, 30. The detail panel (columns 1 to 6, rows 2 to 6; insets
# 5; columns fill, fill, fill, 10, 150, 180; rows 250, 250, 500) holds the bordered panels:
# the general one (columns 0 to 2, rows 0 and 1; columns 160, 100, 100, 100, 100, rows of
# 30: type, category, SKU, name, "Is Serialized" with the inventory button, release date,
# add-ons, vendor SKU), the prices (columns 0 to 2, row 2; columns fill, 160: price, cost,
# ...) and the inventory (column 4, row 2: its caption, the current count, Recalculate).
editor_cell() { form_cell 1100 1000 "20 20 20 20" "170 140 140 -1 90 140 90" "35 10 -1 30 30 30 30 15 30" "$@"; }
detail_panel() { editor_cell 1 2 6 5; }
general_cell() {
    detail_panel
    panel_cell plain "5 5 5 5" "-1 -1 -1 10 150 180" "250 250 500" 0 0 3 2
    panel_cell bordered "5 5 5 5" "160 100 100 100 100" "30 30 30 30 30 30 30 30" "$@"
}
prices_cell() {
    detail_panel
    panel_cell plain "5 5 5 5" "-1 -1 -1 10 150 180" "250 250 500" 0 2 3 1
    panel_cell bordered "5 5 5 5" "-1 160" "30 30 30 30 30 30 30 30" "$@"
}
inventory_cell() {
    detail_panel
    panel_cell plain "5 5 5 5" "-1 -1 -1 10 150 180" "250 250 500" 4 2
    panel_cell bordered "5 5 5 5" "-1" "30 30 30 30 30 30 30 30 30" "$@"
}

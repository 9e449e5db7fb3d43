# Steps shared by the drives of the edition homes in the real program on an X server of their own (no
# window manager), sourced after tests/support/program-drive.sh. The script sets what that
# file asks for, password and database.

record_opened_documents

# The homes built around one picked customer (jewelry, rental, wholesale), in screen
# coordinates: the command column at the left, its $2 buttons sharing 832 px from 142 down
# (button $1 pressed), "Save Note" at the top right with the note under it.
account_command() {
    focus "$edition"
    command_height=$((832 / $2))
    at 134 $((142 + ($1 - 1) * command_height + command_height / 2))
}
# The customer selection dialog: the last name, Search, the first row, Select.
find_customer() {
    focus "Customer Selection"
    at 260 515
    xdotool type --delay 30 "$1"
    at 274 550
    at 651 399
    at 966 658
}
# The note typed after the stored one and saved: "Note Saved!" in a box without a title.
save_note() {
    focus "$edition"
    at 993 225
    xdotool type --delay 30 "$1"
    untitled_now
    at 1210 151
    focus_new_untitled
    shoot "$2"
    xdotool key Return
    focus "$edition"
}

# The jewelry and rental homes' cards as their own Print (at the top right of the cards)
# puts them on the "PDF" printer, blanks trimmed, in cards; empty when nothing printed.
print_cards() {
    focus "$edition"
    prints_now
    at 1226 299
    focus "Print"
    xdotool key Return
    new_print
    cards=
    if [ -z "$printed" ]; then
        problem "the home printed nothing"
        return 0
    fi
    cards=$(printed_text "$printed" | sed 's/^ *//; s/ *$//')
}

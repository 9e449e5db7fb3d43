/*
 * Edits one settings record through five tabs. Opening the window lays the tabs out, loads the
 * active row into the record and copies the record into the controls. Saving goes the other way:
 * controls into the record, then the remaining checks, then the write. The record is the working
 * copy of both directions, so after a refused save it can hold typed values that were not written.
 */
#include "app/setup/BusinessSettingsDialog.h"

#include "app/setup/BusinessHoursCell.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFont.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int centred = 4;
constexpr int textCell = 1;

// A weekday's row of the grid and its four columns of the record, Sunday first.
struct Weekday {
    // Shown in the grid's day column and also the key by which takeHours finds the weekday of a
    // row again.
    const char16_t* name;
    // Pointers to members, so that one loop can reach every day's columns, as in
    // record.*day.startHour.
    tyxString BusinessSettingsRecord::* startHour;
    tyxString BusinessSettingsRecord::* startMinute;
    tyxString BusinessSettingsRecord::* endHour;
    tyxString BusinessSettingsRecord::* endMinute;
};

using R = BusinessSettingsRecord;
// The order here is the order of the grid's rows. Saving matches by name and not by position.
constexpr Weekday weekdays[] = {
    {u"Sunday", &R::SundayStartHour, &R::SundayStartMinute, &R::SundayEndHour, &R::SundayEndMinute},
    {u"Monday", &R::MondayStartHour, &R::MondayStartMinute, &R::MondayEndHour, &R::MondayEndMinute},
    {u"Tuesday", &R::TuesdayStartHour, &R::TuesdayStartMinute, &R::TuesdayEndHour, &R::TuesdayEndMinute},
    {u"Wednesday", &R::WednesdayStartHour, &R::WednesdayStartMinute, &R::WednesdayEndHour, &R::WednesdayEndMinute},
    {u"Thursday", &R::ThursdayStartHour, &R::ThursdayStartMinute, &R::ThursdayEndHour, &R::ThursdayEndMinute},
    {u"Friday", &R::FridayStartHour, &R::FridayStartMinute, &R::FridayEndHour, &R::FridayEndMinute},
    {u"Saturday", &R::SaturdayStartHour, &R::SaturdayStartMinute, &R::SaturdayEndHour, &R::SaturdayEndMinute},
};

// Reads one time cell; false after the box that names the day and what is wrong.
bool readTimeCell(tyxComponent& owner, const tyxString& text, const tyxString& day, bool isStart, int& hour,
                  int& minute)
{
    const HoursCellCheck check = checkHoursCell(text, hour, minute);
    if (check == HoursCellCheck::accepted)
        return true;
    const tyxString which = isStart ? tyxString(u"Invalid start time for ") : tyxString(u"Invalid end time for ");
    // With two kinds of refusal, whatever is not the hour is the minute; a further enumerator
    // would be reported as minutes here. A Monday start of "24:00" gives "Invalid start time for
    // Monday - hour must be between 0 and 23".
    const tyxString reason = check == HoursCellCheck::hourOutOfRange ? tyxString(u" - hour must be between 0 and 23")
                                                                     : tyxString(u" - minutes must be between 0 and 59");
    owner.showErrorMessage(which + day + reason, isStart ? u"Invalid Start time" : u"Invalid End time");
    return false;
}

} // namespace

BusinessSettingsDialog::BusinessSettingsDialog()
{
    record.clear();
    createControls();
    // Enter gets no such switch here, because keyEnter decides by the focus what it does.
    setEscapeCancels(1);
}

BusinessSettingsDialog::~BusinessSettingsDialog() = default;

const char16_t* BusinessSettingsDialog::telephoneMaskMessage()
{
    return u"The telephone mask you have entered does not contain any '#' characters, which results in disabling "
           u"entry into all telephone fields throughout the program. Please modify the mask so it will contain # in "
           u"every position where you would expect the user to enter a telephone digit. For example, the telephone "
           u"mask for US phone numbers is (###) ###-####.";
}

// Runs once, from the constructor, and sets only what does not depend on the record; the values
// come with loadSettings on each opening.
void BusinessSettingsDialog::createControls()
{
    setUpButtons(
        {
            {&saveButton, u"Save", u"ok.gif"},
            {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
            {&cancelButton, u"Cancel", u"cancel.gif"},
        },
        this);

    hoursGrid.setCaption(u"Business Hours");
    hoursGrid.setRowNumbersVisible(false);
    hoursGrid.setPagingBarVisible(false);
    // The first argument is the column's key. loadSettings and takeHours address the cells by the
    // same names, so a key must change in all three places.
    hoursGrid.addColumn(u"DayName", u"Day", 40, leftAligned, false, textCell);
    hoursGrid.addColumn(u"StartTime", u"Start Time", 30, leftAligned, true, textCell);
    hoursGrid.addColumn(u"EndTime", u"End Time", 30, leftAligned, true, textCell);

    marginsHeading.setText(u"Printer Margins");
    marginsHeading.setAlignment(leftAligned);
    marginsHeading.setFont(defaultFontName(), defaultFontSize() + 1, 1, 0);
    marginsHeading.setUnderline(true);
    // The range is the limit for the margins: validateSettings copies the spinner texts without a
    // check of its own.
    for (tyxSpinner* spinner : {&leftMarginSpinner, &topMarginSpinner, &rightMarginSpinner, &bottomMarginSpinner})
        spinner->setRange(0, 50, 1);

    for (tyxLabel& separator : dateSeparators) {
        separator.setText(u"/");
        separator.setAlignment(centred);
    }
    // A fixed example; it does not follow what is typed into the mask field.
    telephoneMaskSample.setText(u" (###) ###-####");
    telephoneMaskSample.setAlignment(leftAligned);
    // The widths of the settings' columns: what a field takes is what the row keeps.
    telephoneMaskField.setMaxLength(30);
    currencyNameField.setMaxLength(40);
    currencySymbolField.setMaxLength(10);

    invoiceHeading.setText(u"Invoice Note");
    invoiceHeading.setAlignment(centred);
    invoiceNoteArea.setMaxLength(1024);

    for (tyxTextField* unit : {&weightUnitField, &sizeUnitField, &volumeUnitField})
        unit->setMaxLength(30);
    reservationSystemBox.setText(u"Show Reservation System");
    waitingListBox.setText(u"Show Waiting List");

    tabs.addTab(u"Business Hours", 1, &hoursPanel);
    tabs.addTab(u"Printer Margins", 2, &marginsPanel);
    tabs.addTab(u"Formats", 3, &formatsPanel);
    tabs.addTab(u"Invoice Settings", 4, &invoicePanel);
    tabs.addTab(u"Other", 5, &otherPanel);
}

void BusinessSettingsDialog::layOut()
{
    // A window that opens again keeps the cells it has.
    if (contentLayout.isApplied())
        return;
    hoursLayout.columns({fill}).rows({fill}).cells({{&hoursGrid, 0, 0}}).applyTo(hoursPanel);

    marginsLayout.columns({fill, 140, 100, 140, 100, fill})
        .rows({40, 30, 25, 25, fill})
        .cells({{&marginsHeading, 2, 1, 3}})
        .fields({{2, u"Left Margin:", &leftMarginSpinner, 1, 1},
                 {2, u"Top Margin:", &topMarginSpinner, 1, 3},
                 {3, u"Right Margin:", &rightMarginSpinner, 1, 1},
                 {3, u"Bottom Margin:", &bottomMarginSpinner, 1, 3}})
        .applyTo(marginsPanel);

    // The date takes one row: the caption in column 1, the first box in 2, then separator, box,
    // separator and box in columns 3 to 6. The telephone mask spans the four columns 2 to 5, which
    // is why its sample starts at 6.
    formatsLayout.columns({fill, 140, 70, 20, 70, 20, 70, fill})
        .rows({40, 25, 25, 25, 25, fill})
        .fields({{1, u"Date Format:", &datePartBoxes[0], 1, 1},
                 {2, u"Telephone Format:", &telephoneMaskField, 4, 1},
                 {3, u"Currency Name:", &currencyNameField, 4, 1},
                 {4, u"Currency Symbol:", &currencySymbolField, 2, 1}})
        .cells({{&dateSeparators[0], 3, 1},
                {&datePartBoxes[1], 4, 1},
                {&dateSeparators[1], 5, 1},
                {&datePartBoxes[2], 6, 1},
                {&telephoneMaskSample, 6, 2, 2}})
        .applyTo(formatsPanel);

    invoiceLayout.columns({fill, 400, fill})
        .rows({fill, 30, 200, fill})
        .cells({{&invoiceHeading, 1, 1}, {&invoiceNoteArea, 1, 2}})
        .applyTo(invoicePanel);

    otherLayout.columns({40, fill, fill, 40})
        .rows({40, 25, 25, 25, 25, fill})
        .fields({{1, u"Weight Unit:", &weightUnitField, 1, 1},
                 {2, u"Size Unit:", &sizeUnitField, 1, 1},
                 {3, u"Volume Unit:", &volumeUnitField, 1, 1}});
    // Each switch belongs to one edition; elsewhere it is kept as loaded, unseen.
    const App_Software& software = *App_Software::instance();
    // Both boxes use the same cell, column 2 of row 4, and the else keeps them from meeting there.
    if (software.isRestaurant())
        otherLayout.cells({{&reservationSystemBox, 2, 4}});
    else if (software.isSalon())
        otherLayout.cells({{&waitingListBox, 2, 4}});
    // Applied only now, so that the edition's box is part of the layout.
    otherLayout.applyTo(otherPanel);

    contentLayout.insets(20)
        .columns({fill, 140, 120, 120})
        .rows({fill, 10, 30})
        .cells({{&tabs, 0, 0, 4}, {&saveAndCloseButton, 1, 2}, {&saveButton, 2, 2}, {&cancelButton, 3, 2}});
    // Applied last, because the test at the top of layOut takes this one layout as the sign that
    // all six are done.
    if (tyxTablePanel* content = getContentPanel())
        contentLayout.applyTo(*content);
}

void BusinessSettingsDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Business Settings");
    setSize(700, 430);
    setCentered(1);
    layOut();
    // Reset on each opening, so a window that once ended with 1 does not report it again after a
    // cancel.
    result = 0;
    // Without a stored row the record keeps its defaults.
    record.loadActive();
    loadSettings();
}

void BusinessSettingsDialog::loadSettings()
{
    // This runs on every opening; without the removal each one would add another seven days.
    hoursGrid.removeAllRows();
    for (const Weekday& day : weekdays) {
        const std::int64_t row = hoursGrid.addRow();
        // A day whose row could not be added is skipped. takeHours goes by the rows that are
        // there, so the hours of that day stay as loaded.
        if (row < 0)
            continue;
        hoursGrid.setCellText(row, u"DayName", day.name);
        // A stored "9" and "0" show as "09:00".
        hoursGrid.setCellText(row, u"StartTime", hoursCellText(record.*day.startHour, record.*day.startMinute));
        hoursGrid.setCellText(row, u"EndTime", hoursCellText(record.*day.endHour, record.*day.endMinute));
    }
    hoursGrid.setSelectedRow(0);
    hoursGrid.clearModified();

    // Box i edits part i. validateSettings lists the parts in the same order, and the two lists
    // must stay alike.
    const tyxString* parts[] = {&record.DateFormatPartOne, &record.DateFormatPartTwo, &record.DateFormatPartThree};
    for (int i = 0; i < 3; ++i) {
        tyxComboBox& box = datePartBoxes[i];
        // Emptied first for the same reason as the grid: the items are added again on every
        // opening.
        box.removeAllItems();
        // Each box offers all three parts, so one part can be picked twice; save refuses that.
        box.addItem(u"Month", u"MONTH", 0);
        box.addItem(u"Day", u"DAY", 0);
        box.addItem(u"Year", u"YEAR", 0);
        box.setSelectedValue(*parts[i]);
    }

    leftMarginSpinner.setText(record.PrinterMarginLeft);
    topMarginSpinner.setText(record.PrinterMarginTop);
    rightMarginSpinner.setText(record.PrinterMarginRight);
    bottomMarginSpinner.setText(record.PrinterMarginBottom);
    telephoneMaskField.setText(record.TelephoneMask);
    currencyNameField.setText(record.CurrencyName);
    currencySymbolField.setText(record.CurrencySymbol);
    weightUnitField.setText(record.WeightUnit);
    sizeUnitField.setText(record.SizeUnit);
    volumeUnitField.setText(record.VolumeUnit);
    invoiceNoteArea.setText(record.InvoiceNote);
    reservationSystemBox.setChecked(record.IsReservationSystemEnabled);
    waitingListBox.setChecked(record.IsWaitingListEnabled);
}

// Copies and checks in one pass, so a false return leaves the values taken so far in the record.
// An empty date part stops it before anything but the date is copied. The telephone mask and the
// uniqueness of the date parts are not checked here but in save.
bool BusinessSettingsDialog::validateSettings()
{
    tyxString* parts[] = {&record.DateFormatPartOne, &record.DateFormatPartTwo, &record.DateFormatPartThree};
    const char16_t* partTitles[] = {u"Part 1", u"Part 2", u"Part 3"};
    for (int i = 0; i < 3; ++i) {
        *parts[i] = datePartBoxes[i].getSelectedValue();
        if (parts[i]->isEmpty()) {
            showErrorMessage(u"Invalid Date Format", partTitles[i]);
            return false;
        }
    }

    record.PrinterMarginLeft = leftMarginSpinner.getText();
    record.PrinterMarginTop = topMarginSpinner.getText();
    record.PrinterMarginRight = rightMarginSpinner.getText();
    record.PrinterMarginBottom = bottomMarginSpinner.getText();

    // An emptied unit field keeps the stored unit.
    const std::pair<tyxTextField*, tyxString*> units[] = {
        {&weightUnitField, &record.WeightUnit}, {&sizeUnitField, &record.SizeUnit}, {&volumeUnitField, &record.VolumeUnit}};
    for (const auto& [field, value] : units)
        if (!field->getText().isEmpty())
            *value = field->getText();

    // Unlike the units, these texts are taken even when empty, so a currency name or an invoice
    // note can be cleared.
    record.TelephoneMask = telephoneMaskField.getText();
    record.CurrencyName = currencyNameField.getText();
    record.CurrencySymbol = currencySymbolField.getText();
    record.InvoiceNote = invoiceNoteArea.getText();
    record.IsReservationSystemEnabled = reservationSystemBox.isChecked() != 0;
    record.IsWaitingListEnabled = waitingListBox.isChecked() != 0;
    // The hours come last: a bad cell is reported only once the date parts have passed, and by
    // then all other settings are in the record.
    return takeHours();
}

// Each row is stored as soon as it passes. When the third row fails, the first two days are
// already changed in the record, but not in the database, because save stops on false.
bool BusinessSettingsDialog::takeHours()
{
    const std::int64_t rows = hoursGrid.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        tyxString day, startText, endText;
        hoursGrid.getCellText(row, u"DayName", day);
        hoursGrid.getCellText(row, u"StartTime", startText);
        hoursGrid.getCellText(row, u"EndTime", endText);
        int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
        // The || ends at the first bad cell, so one attempt shows one message and the end time is
        // not read after a bad start time.
        if (!readTimeCell(*this, startText, day, true, startHour, startMinute) ||
            !readTimeCell(*this, endText, day, false, endHour, endMinute))
            return false;
        // Compared as numbers: 9:00 is before 17:00 although "9" sorts after "1".
        if (endHour < startHour || (endHour == startHour && endMinute < startMinute)) {
            // Equal times pass, so 00:00 to 00:00 is accepted. Hours that run past midnight are
            // refused: for 18:00 to 02:00 the test finds 2 < 18.
            showErrorMessage(u"End Time cannot be earlier than the Start Time", u"Invalid End time");
            return false;
        }
        for (const Weekday& weekday : weekdays) {
            if (!day.equalsIgnoreCase(weekday.name))
                continue;
            // Stored as plain numbers: "09:05" becomes "9" and "5", and hoursCellText pads them
            // again at the next load.
            record.*weekday.startHour = tyxString::fromInt(startHour);
            record.*weekday.startMinute = tyxString::fromInt(startMinute);
            record.*weekday.endHour = tyxString::fromInt(endHour);
            record.*weekday.endMinute = tyxString::fromInt(endMinute);
        }
    }
    return true;
}

void BusinessSettingsDialog::save(bool closeAfter)
{
    // Must come first, because the checks below read the record and not the controls. It has
    // already shown its message when it returns false.
    if (!validateSettings())
        return;
    // One "#" anywhere is enough: "#" passes, while an empty mask or "(555)" is refused.
    if (!record.TelephoneMask.contains(u"#", 0)) {
        showErrorMessage(telephoneMaskMessage(), u"Invalid telephone mask");
        return;
    }
    const tyxString& one = record.DateFormatPartOne;
    const tyxString& two = record.DateFormatPartTwo;
    const tyxString& three = record.DateFormatPartThree;
    // All three pairs are needed: Month, Day, Month is caught only by comparing the first part
    // with the third. Since no part is empty here, passing means that month, day and year each
    // occur once.
    if (one.equalsIgnoreCase(two) || one.equalsIgnoreCase(three) || two.equalsIgnoreCase(three)) {
        showErrorMessage(u"The date format you have selected is invalid, each component of the date must be unique",
                         tyxString());
        return;
    }
    tyxString error;
    // The record supplies the error text. The window stays open with what was typed, so the user
    // can try again.
    if (!record.save(error)) {
        showErrorMessage(error, u"Error saving the settings");
        return;
    }
    // Plain Save leaves result at 0, so a caller that reads 0 cannot conclude that nothing was
    // written.
    if (closeAfter) {
        result = 1;
        close();
        return;
    }
    // The controls are not loaded again after the write; a time typed as "9:00" is shown as
    // "09:00" only at the next opening.
    showInfoMessage(u"Saved Successfully!", tyxString());
}

// Closes without asking. What an earlier Save wrote stays written.
void BusinessSettingsDialog::cancel()
{
    result = 0;
    close();
}

// The buttons are told apart by their ids; events from other controls are ignored here.
void BusinessSettingsDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save(false);
    else if (event.sourceId == saveAndCloseButton.getId())
        save(true);
    else if (event.sourceId == cancelButton.getId())
        cancel();
}

// Accepting means Save and Close, not plain Save.
void BusinessSettingsDialog::onAccept() { save(true); }

void BusinessSettingsDialog::onCancel() { cancel(); }

void BusinessSettingsDialog::keyEnter(KeyEvent& event)
{
    if (invoiceNoteArea.hasFocus()) {
        // The base class handles the key while the note has the focus. The return matters: without
        // it the same Enter would also save and close.
        tyxDialog::keyEnter(event);
        return;
    }
    onAccept();
}

/*
 * Fills a page with pickers around an appointment book and keeps the book's data in a vector. The
 * constructor creates sample bookings, lays out the controls, registers the page as listener and
 * then loads the book. After that the book calls the listener methods, which change the vector and
 * report to the status bar and standard output. A new filter or a finished move rebuilds the book
 * from the vector. A move takes two calls: one remembers the booking, the next gives it a new
 * place.
 */
#include "CalendarsDemo.h"

#include "framework/widgets/AppointmentDialog.h"
#include "framework/widgets/AppointmentStatusColors.h"

#include "framework/platform/Window.h"

#include <cstdio>

namespace {

// The id is what a booking's scheduleeId refers to. Working hours are text passed to the book
// unchanged, while bookings hold hour and minute as separate numbers.
struct Stylist {
    const char16_t* id;
    const char16_t* name;
    const char16_t* from;
    const char16_t* to;
};
constexpr Stylist stylists[] = {{u"S1", u"Ana Silva", u"0900", u"1700"},
                                {u"S2", u"Ben Okafor", u"1000", u"1800"},
                                {u"S3", u"Chloe Martin", u"0900", u"1500"}};

// The samples share one customer id and telephone. Times use the 24-hour clock, so 13, 0, 13, 30
// is half an hour after lunch.
tyxAppointmentValues booking(const char16_t* id, const char16_t* stylist, const char16_t* customer,
                             const char16_t* description, int sh, int sm, int eh, int em, const char16_t* status)
{
    tyxAppointmentValues values;
    values.appointmentId = id;
    values.scheduleeId = stylist;
    values.customerId = u"C-1";
    values.customerName = customer;
    values.description = description;
    values.telephone = u"555-0100";
    values.startHour = sh;
    values.startMinute = sm;
    values.endHour = eh;
    values.endMinute = em;
    values.status = status;
    return values;
}

} // namespace

CalendarsPage::CalendarsPage()
{
    // Ids 1 to 7 stay below the first nextId, 100, so new bookings cannot repeat them.
    // writeAppointmentPicture looks for id 2, so that entry must keep its id.
    stored = {booking(u"1", u"S1", u"Maria Lopez", u"Cut and style", 9, 0, 10, 0, u"COMPLETED"),
              booking(u"2", u"S1", u"Walk-in Customer", u"Beard trim", 10, 0, 10, 30, u"ACTIVE"),
              booking(u"3", u"S1", u"Sam Lee", u"Colour", 11, 0, 12, 30, u"INPROGRESS"),
              booking(u"4", u"S2", u"Priya Nair", u"Manicure", 10, 15, 11, 0, u"WAITING"),
              booking(u"5", u"S2", u"Tom Berg", u"Wash", 12, 0, 12, 30, u"NOSHOW"),
              booking(u"6", u"S3", u"Eva Novak", u"Highlights", 9, 30, 11, 0, u"CANCELLED"),
              booking(u"7", u"S3", u"Kai Turner", u"Kids cut", 13, 0, 13, 30, u"ACTIVE")};

    addColumn(-1);
    addColumn(300);
    addRow(110);
    addRow(-1);
    addRow(26);
    add(&dayPicker, 0, 0, 2);
    add(&book, 0, 1);
    add(&side, 1, 1);
    add(&statusBar, 0, 2, 2);
    statusBar.setText(u"Pick a day, a time or an appointment");

    side.setInsets(8, 4, 8, 4);
    side.addColumn(-1);
    // Each caption row of 20 is followed by the row of its control: 200, 250, 30 and 30 high.
    for (int height : {20, 200, 20, 250, 20, 30, 20, 30})
        side.addRow(height);
    side.addRow(-1);
    monthCaption.setText(u"Month:");
    dateCaption.setText(u"Date:");
    timeCaption.setText(u"Time selector:");
    fieldCaption.setText(u"Time field:");
    side.add(&monthCaption, 0, 0);
    side.add(&monthPicker, 0, 1);
    side.add(&dateCaption, 0, 2);
    side.add(&datePicker, 0, 3);
    side.add(&timeCaption, 0, 4);
    side.add(&timePicker, 0, 5);
    side.add(&fieldCaption, 0, 6);
    side.add(&timeField, 0, 7);

    // The three calendars share selectionChanged, which reports the dates without telling which
    // calendar sent them.
    dayPicker.setSelectionHandler(this);
    monthPicker.setSelectionHandler(this);
    datePicker.setSelectionHandler(this);
    timePicker.setTime(14, 30);
    timeField.setTimeText(u"0945");

    book.setTitle(u"A P P O I N T M E N T S");
    book.setListener(this);
    book.setDayRange(9, 0, 18, 0);
    // Comes last because it reads stored. The filter is still empty here, so all three stylists
    // are loaded.
    loadBook();
}

// Works the toggle as a user would, with a press and a release at its centre. The early return
// keeps a second call from pressing it again.
void CalendarsPage::showCancelledBookings()
{
    if (book.isShowingCancelled() != 0)
        return;
    const tyxRect& toggle = book.getCancelledToggle();
    MouseEvent press;
    press.x = toggle.x + toggle.width / 2;
    press.y = toggle.y + toggle.height / 2;
    book.mousePressed(press);
    book.mouseReleased(press);
}

// Rebuilds the book from stylists and stored. Clearing first keeps a reload from adding the same
// entries twice, and the stylists go in before the bookings that refer to them.
void CalendarsPage::loadBook()
{
    book.clear();
    for (const Stylist& stylist : stylists) {
        // An empty filter lets each stylist through. Otherwise only the matching id stays,
        // whatever its case: "s2" leaves S2.
        if (!filter.isEmpty() && !filter.equalsIgnoreCase(stylist.id))
            continue;
        book.addSchedulee(stylist.id, stylist.name);
        book.setScheduleeHours(stylist.id, stylist.from, stylist.to);
    }
    // Colours are looked up from the status on each load, so a changed status gets its new colours
    // at the next reload.
    for (const tyxAppointmentValues& v : stored)
        book.addAppointment(v.appointmentId, v.scheduleeId, v.customerId, v.customerName, v.description, v.startHour,
                            v.startMinute, v.endHour, v.endMinute, v.status,
                            appointmentStatusColors().fillColor(v.status), appointmentStatusColors().textColor(v.status),
                            v.telephone);
}

void CalendarsPage::report(const tyxString& text)
{
    statusBar.setText(text);
    std::printf("%s\n", text.toUtf8().c_str());
    // Output to a pipe is usually buffered; flushing lets a reader see each line at once.
    std::fflush(stdout);
}

void CalendarsPage::selectionChanged(SelectionEvent& event)
{
    report(u"date " + event.previousText + u" -> " + event.newText);
}

// Answers with the same customer each time, through the two reference parameters.
int CalendarsPage::lookupCustomer(tyxString& customerId, tyxString& customerName)
{
    customerId = u"C-9";
    customerName = u"Jordan Wells";
    return 1;
}

int CalendarsPage::insertAppointment(const tyxAppointmentValues& values, tyxString& newId)
{
    // The id goes back to the book and into the stored copy, so later calls can find the booking.
    // The first new one gets "100", the next "101".
    newId = tyxString::fromInt(nextId++);
    tyxAppointmentValues kept = values;
    kept.appointmentId = newId;
    stored.push_back(kept);
    report(u"booked " + values.customerName + u" (" + values.telephone + u")");
    return 1;
}

// Replaces the whole record, found by its id. An unknown id changes nothing in the vector.
int CalendarsPage::updateAppointment(const tyxAppointmentValues& values)
{
    for (tyxAppointmentValues& kept : stored)
        if (kept.appointmentId == values.appointmentId)
            kept = values;
    report(u"changed " + values.customerName);
    return 1;
}

// Changes only the status, so the booking stays in the vector and returns to the book on reload,
// unlike a deleted one.
int CalendarsPage::cancelAppointment(const tyxAppointmentValues& values)
{
    for (tyxAppointmentValues& kept : stored)
        if (kept.appointmentId == values.appointmentId)
            kept.status = u"CANCELLED";
    report(u"cancelled " + values.customerName);
    return 1;
}

int CalendarsPage::deleteAppointment(const tyxAppointmentValues& values)
{
    std::erase_if(stored, [&](const tyxAppointmentValues& kept) { return kept.appointmentId == values.appointmentId; });
    report(u"deleted " + values.customerName);
    return 1;
}

// From here on isWaitingForFreeSpot answers 1, because moving has an id.
void CalendarsPage::beginMoveAppointment(const tyxAppointmentValues& values)
{
    moving = values;
    report(u"click a free spot for " + values.customerName);
}

std::vector<tyxString> CalendarsPage::getAppointmentMenuItems(const tyxAppointmentValues& values)
{
    if (values.status.equalsIgnoreCase(u"CANCELLED"))
        return {};
    return {u"Checkout"};
}

int CalendarsPage::appointmentMenuItemChosen(const tyxString& item, const tyxAppointmentValues& values)
{
    report(item + u" " + values.customerName);
    return 0;
}

void CalendarsPage::scheduleeFilterChanged(const tyxString& scheduleeId)
{
    // Kept in a member so that the reload after a move applies the same filter.
    filter = scheduleeId;
    loadBook();
}

void CalendarsPage::freeSpotClicked(const tyxString& scheduleeId, int hour, int minute)
{
    // The length in minutes is kept while the start changes. A booking from 11:00 to 12:30 lasts
    // 90; dropped at 13:45 it ends at 825 + 90 = 915 minutes, which is 15:15.
    const int length = (moving.endHour * 60 + moving.endMinute) - (moving.startHour * 60 + moving.startMinute);
    for (tyxAppointmentValues& kept : stored)
        if (kept.appointmentId == moving.appointmentId) {
            kept.scheduleeId = scheduleeId;
            kept.startHour = hour;
            kept.startMinute = minute;
            kept.endHour = (hour * 60 + minute + length) / 60;
            kept.endMinute = (hour * 60 + minute + length) % 60;
        }
    // Emptying the id ends the wait for a free spot, before the book is rebuilt.
    moving = tyxAppointmentValues();
    loadBook();
    report(u"moved");
}

void CalendarsPage::writeAppointmentPicture(const std::string& path)
{
    // The script draws the dialog, saves its picture and presses Cancel. It holds path by
    // reference, so it must not outlive this call.
    book.setDialogScript([&path](AppointmentDialog& dialog) {
        dialog.repaint();
        native::writeWindowPng(dialog.getHandle(), path);
        dialog.getCancelButton().fireAction();
    });
    for (int i = 0; i < static_cast<int>(book.getAppointments().size()); ++i)
        if (book.getAppointments()[static_cast<std::size_t>(i)].id == u"2")
            book.editAppointment(i);
    // Removes the script, so that a dialog opened later does not use the path that is gone by
    // then.
    book.setDialogScript({});
}

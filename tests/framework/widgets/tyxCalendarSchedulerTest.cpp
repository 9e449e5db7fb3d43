/*
 * Runs an appointment book alone in a window and works it with clicks, keys, queued menu answers
 * and scripted dialogs. A gesture makes the book ask its listener what is allowed, then show a
 * menu or dialog, then hand the resulting values to the listener, and the book's own boxes change
 * only if the listener answers 1. The listener here logs those calls, and the tests compare the
 * log with the boxes. Rows, cells and boxes get their places when painted, so a paint comes
 * between a change and a click on its result.
 */
#include "CalendarFixture.h"

#include "framework/platform/Surface.h"
#include "framework/widgets/AppointmentDialog.h"
#include "framework/widgets/AppointmentStatusColors.h"
#include "framework/widgets/tyxCalendarScheduler.h"

#include <functional>
#include <memory>
#include <sstream>

namespace {

// Writes down every call with its arguments and answers as the test says.
class RecordingListener : public tyxCalendarSchedulerListener {
public:
    // The comma operator logs the question first and then returns the flag. These names contain no
    // space, which actions() relies on.
    int canCreateAppointments() override { return note("canCreate"), canCreate; }
    int canEditAppointments() override { return note("canEdit"), canEdit; }
    int canCancelAppointments() override { return note("canCancel"), canCancel; }
    int canDeleteAppointments() override { return note("canDelete"), canDelete; }
    int canMoveAppointments() override { return note("canMove"), canMove; }
    int lookupCustomer(tyxString& id, tyxString& name) override
    {
        note("lookupCustomer");
        id = u"C-7";
        name = u"Dana Reyes";
        return 1;
    }
    int insertAppointment(const tyxAppointmentValues& values, tyxString& newId) override
    {
        note("insert " + describe(values));
        // The new id is handed over even when the answer is a refusal, so the book has to go by
        // the answer and not by the id.
        newId = u"A-new";
        return answer;
    }
    int updateAppointment(const tyxAppointmentValues& values) override
    {
        note("update " + describe(values));
        return answer;
    }
    int cancelAppointment(const tyxAppointmentValues& values) override
    {
        note("cancel " + describe(values));
        // Runs while the book is still waiting for the answer, which lets a test reload or destroy
        // the book in the middle of its own call.
        if (duringChange)
            duringChange();
        return answer;
    }
    int deleteAppointment(const tyxAppointmentValues& values) override
    {
        note("delete " + describe(values));
        if (duringChange)
            duringChange();
        return answer;
    }
    void beginMoveAppointment(const tyxAppointmentValues& values) override { note("move " + describe(values)); }
    std::vector<tyxString> getAppointmentMenuItems(const tyxAppointmentValues&) override
    {
        note("menuItems");
        return extraItems;
    }
    int appointmentMenuItemChosen(const tyxString& item, const tyxAppointmentValues& values) override
    {
        note("chosen " + item.toUtf8() + " " + describe(values));
        return 1;
    }
    void scheduleeFilterChanged(const tyxString& id) override { note("filter [" + id.toUtf8() + "]"); }
    int isWaitingForFreeSpot() override { return note("waiting"), waiting; }
    void freeSpotClicked(const tyxString& id, int hour, int minute) override
    {
        note("freeSpot " + id.toUtf8() + " " + std::to_string(hour) + ":" + std::to_string(minute));
    }

    // Fields in order: appointment id, schedulee id, customer id, customer name, description,
    // telephone, start and end, status. Hours and minutes are not padded, so ten o'clock reads
    // 10:0 in the expected texts.
    static std::string describe(const tyxAppointmentValues& v)
    {
        std::ostringstream out;
        out << "[" << v.appointmentId.toUtf8() << "|" << v.scheduleeId.toUtf8() << "|" << v.customerId.toUtf8() << "|"
            << v.customerName.toUtf8() << "|" << v.description.toUtf8() << "|" << v.telephone.toUtf8() << "|"
            << v.startHour << ":" << v.startMinute << "-" << v.endHour << ":" << v.endMinute << "|"
            << v.status.toUtf8() << "]";
        return out.str();
    }
    void note(const std::string& call) { calls.push_back(call); }
    // The calls that change or report something, without the questions.
    std::vector<std::string> actions() const
    {
        std::vector<std::string> found;
        // A logged change carries its values after a space, while a question is a bare word. The
        // customer lookup is a bare word too and has to be named.
        for (const std::string& call : calls)
            if (call.find(' ') != std::string::npos || call == "lookupCustomer")
                found.push_back(call);
        return found;
    }

    // By default everything is allowed, every change is accepted and no move is waiting for a
    // spot.
    int canCreate = 1, canEdit = 1, canCancel = 1, canDelete = 1, canMove = 1, waiting = 0, answer = 1;
    std::vector<tyxString> extraItems;
    std::function<void()> duringChange;
    std::vector<std::string> calls;
};

// A book from 09:00 to 17:00 with two columns, S1 as column 0 and S2 as column 1. With four rows
// to the hour, row 4 is 10:00 and row 12 is 12:00.
class AppointmentBook : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        book = std::make_unique<tyxCalendarScheduler>();
        book->setDayRange(9, 0, 17, 0);
        book->addSchedulee(u"S1", u"Ana");
        book->addSchedulee(u"S2", u"Ben");
        book->setListener(&listener);
        // A menu or box without a queued answer lands here as text. Tests use it both to read a
        // menu and to prove that none appeared.
        native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
        showAlone(*book, 900, 800);
    }
    void TearDown() override
    {
        // The book goes before the base class tears down. A test may have destroyed it already,
        // which reset() allows.
        book.reset();
        CalendarFixture::TearDown();
    }
    void add(const char16_t* id, const char16_t* schedulee, int sh, int sm, int eh, int em,
             const char16_t* status = u"ACTIVE", const char16_t* telephone = u"")
    {
        // Customer, name and description are the same for every box and turn up again in the
        // expected texts. A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_EQ(book->addAppointment(id, schedulee, u"C-1", u"Lee Park", u"Cut", sh, sm, eh, em, status,
                                       tyxColor(52, 102, 153), tyxColor(255, 255, 255), telephone),
                  1);
        frame->paintPending(); // as the loop does next: the box gets its place when painted
    }
    // A reference into the book's own list with no range check, so it must be fetched again after
    // the list changes.
    const tyxCalendarScheduler::CAppointmentRect& box(int index) const
    {
        return book->getAppointments()[static_cast<std::size_t>(index)];
    }
    // The first painted cell of the row and column.
    const tyxCalendarScheduler::CCellRect& cell(int row, int column) const
    {
        for (const auto& c : book->getCells())
            if (c.rowIndex == row && c.columnIndex == column)
                return c;
        // ADD_FAILURE records the failure without stopping the test, so some cell still has to be
        // returned.
        ADD_FAILURE() << "no cell " << row << "," << column;
        return book->getCells().front();
    }
    void centreOf(const tyxRect& r, int& x, int& y) const
    {
        x = r.x + r.width / 2;
        y = r.y + r.height / 2;
    }
    void rightPressIn(const tyxRect& r)
    {
        int x = 0, y = 0;
        // The centre is worked out before the press, so the rectangle is not read again after the
        // press may have changed the book that owns it.
        centreOf(r, x, y);
        rightPressAt(x, y);
    }
    void doubleClickIn(const tyxRect& r)
    {
        int x = 0, y = 0;
        centreOf(r, x, y);
        doubleClickAt(x, y);
    }

    // Declared before the book and therefore destroyed after it, as the book holds a pointer to
    // it.
    RecordingListener listener;
    std::unique_ptr<tyxCalendarScheduler> book;
    std::vector<std::string> boxes; // boxes and menus shown without a queued answer
};

TEST_F(AppointmentBook, DayRangeMakesOneRowPerQuarterHourUpToTheEnd)
{
    struct Case {
        const char* name;
        int fromHour, fromMinute, toHour, toMinute;
        std::size_t rows;
        const char* first;
        const char* last;
    };
    // The end is exclusive: eight hours give 32 rows, the last at 16:45. In the last case 09:10
    // becomes 09:00 and 10:40 becomes 10:30, which leaves six rows ending with 10:15. An empty
    // range is accepted and removes the rows, whereas a bad one changes nothing.
    const std::vector<Case> cases = {
        {"a working day", 9, 0, 17, 0, 32, "09:00", "16:45"},
        {"an empty range", 9, 0, 9, 0, 0, "", ""},
        {"an end before the start is ignored", 17, 0, 9, 0, 4, "08:00", "08:45"},
        {"a minute of 50 is ignored", 9, 50, 17, 0, 4, "08:00", "08:45"},
        {"an hour past 23 is ignored", 9, 0, 24, 0, 4, "08:00", "08:45"},
        {"odd minutes are cut to the quarter", 9, 10, 10, 40, 6, "09:00", "10:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxCalendarScheduler fresh;
        // A valid range of four rows comes first, so that an ignored call can be recognised by
        // those rows still being there.
        fresh.setDayRange(8, 0, 9, 0);
        fresh.setDayRange(c.fromHour, c.fromMinute, c.toHour, c.toMinute);
        ASSERT_EQ(fresh.getTimeRows().size(), c.rows);
        // front() and back() need at least one row.
        if (c.rows > 0) {
            EXPECT_EQ(fresh.getTimeRows().front().text.toUtf8(), c.first);
            EXPECT_EQ(fresh.getTimeRows().back().text.toUtf8(), c.last);
        }
    }
}

TEST_F(AppointmentBook, EachBookingIsDrawnFromTheRowOfItsStartToTheRowOfItsLastMinute)
{
    struct Case {
        const char* name;
        int sh, sm, eh, em;
        int shown, startRow, endRow;
    };
    // The end row is that of the last minute, not of the end time. 09:40 to 09:50 starts in row 2
    // (09:30), and its last minute 09:49 lies in row 3 (09:45). 09:05 to 09:15 ends with 09:14 and
    // stays in row 0. An early start is drawn from row 0.
    const std::vector<Case> cases = {
        {"the last half hour", 16, 30, 17, 0, 1, 30, 31},
        {"started before the day, from the 09:00 row", 8, 0, 10, 0, 1, 0, 3},
        {"starting at the day's end", 17, 0, 17, 30, 0, -1, -1},
        {"inside one quarter hour", 9, 5, 9, 15, 1, 0, 0},
        {"across two quarters without filling them", 9, 40, 9, 50, 1, 2, 3},
        {"ending where it starts", 10, 0, 10, 0, 0, 4, 3},
    };
    // The positions compared below exist only for rows on screen.
    ASSERT_GE(book->getLastVisibleRow(), 31) << "the whole day fits";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        book->removeAllAppointments();
        add(u"A", u"S2", c.sh, c.sm, c.eh, c.em);
        const auto& b = box(0);
        EXPECT_EQ(b.shown, c.shown);
        // A box that is not shown has no place to compare.
        if (c.shown != 1)
            continue;
        EXPECT_EQ(b.startRow, c.startRow);
        EXPECT_EQ(b.endRow, c.endRow);
        const auto& rows = book->getTimeRows();
        // The box starts one pixel in from the top and left, leaving the cell's lines visible, and
        // ends level with its last row.
        EXPECT_EQ(b.y, rows[static_cast<std::size_t>(c.startRow)].y + 1);
        EXPECT_EQ(b.getBottom(), rows[static_cast<std::size_t>(c.endRow)].getBottom());
        EXPECT_EQ(b.x, book->getColumns()[1].x + 1);
    }
}

// The left and top pixels of a cell belong to the grid lines. One pixel further in both ways is
// the first point that counts.
TEST_F(AppointmentBook, APressOnTheLineBetweenCellsIsNoFreeSpot)
{
    listener.canEdit = 0;
    listener.waiting = 1;
    // Set through the lower-case id, which has to find S1, or the later press would prove nothing
    // about its hours.
    book->setScheduleeHours(u"s1", u"0900", u"1700");
    // A copy, so the coordinates stay the same through the repaint further down.
    const auto c = cell(4, 0); // 10:00, Ana
    pressAt(c.x, c.y + c.height / 2);
    pressAt(c.x + c.width / 2, c.y);
    EXPECT_TRUE(listener.actions().empty());
    pressAt(c.x + 1, c.y + 1);
    EXPECT_EQ(listener.actions(), std::vector<std::string>{"freeSpot S1 10:0"});
    // The hours now start at 11:00, which puts the 10:00 cell outside them.
    book->setScheduleeHours(u"S1", u"1100", u"1700");
    frame->paintNow();
    pressAt(c.x + 1, c.y + 1);
    EXPECT_EQ(listener.actions().size(), 1u) << "outside the working hours";
    listener.waiting = 0;
    // Row 10 is 11:30 and inside the new hours, so the waiting flag alone decides this press.
    const auto later = cell(10, 0);
    pressAt(later.x + 1, later.y + 1);
    EXPECT_EQ(listener.actions().size(), 1u) << "no move pending";
}

// The same press as above with editing allowed: it still reports the spot, and a press on a box
// selects it rather than dropping the move there.
TEST_F(AppointmentBook, APendingMoveLandsOnAFreeSpotOfADayThatAllowsEditing)
{
    add(u"A1", u"S1", 10, 0, 11, 0);
    listener.canEdit = 1;
    listener.waiting = 1;
    int x = 0, y = 0;
    centreOf(box(0), x, y);
    pressAt(x, y);
    EXPECT_EQ(book->getSelectedAppointment(), 0);
    EXPECT_TRUE(listener.actions().empty()) << "a press on a box selects it";
    const auto free = cell(12, 1); // 12:00, Ben
    pressAt(free.x + 3, free.y + 3);
    // A press on a free cell also takes the selection off the box.
    EXPECT_EQ(book->getSelectedAppointment(), -1);
    EXPECT_EQ(listener.actions(), std::vector<std::string>{"freeSpot S2 12:0"});
}

TEST_F(AppointmentBook, WorkingHoursIncludeTheirEndAndColourTheCells)
{
    // The day is made an hour longer so that rows at and after 17:00 exist.
    book->setDayRange(9, 0, 18, 0);
    book->setScheduleeHours(u"S1", u"1000", u"1700");
    frame->paintNow();
    paintOnCanvas(*book);
    // Reads the middle of the cell, away from its lines.
    auto colourInside = [&](const tyxRect& r) { return canvasPixel(r.x + r.width / 2, r.y + r.height / 2); };
    const std::string working = rgb(defaultWindowColor());
    const std::string off = rgb(defaultPanelColor());
    EXPECT_EQ(colourInside(cell(3, 0)), off) << "09:45 before the hours";
    EXPECT_EQ(colourInside(cell(4, 0)), working) << "10:00";
    // Row 32 is 17:00. The end counts as worked here, unlike the working periods of
    // tyxAppointmentUtil, where the end time is excluded.
    EXPECT_EQ(colourInside(cell(32, 0)), working) << "17:00, the end, is worked";
    EXPECT_EQ(colourInside(cell(33, 0)), off) << "17:15";
    EXPECT_EQ(colourInside(cell(3, 1)), working) << "a column without hours works all day";
}

TEST_F(AppointmentBook, BoxesTakeTheirStatusColoursAndTheLegendListsThem)
{
    const char16_t* statuses[] = {u"ACTIVE", u"COMPLETED", u"INPROGRESS", u"waiting", u"NOSHOW", u"CANCELLED"};
    // One box per hour from 09:00, in alternating columns, so no box covers the pixel read from
    // another.
    for (int i = 0; i < 6; ++i)
        add(tyxString::fromInt(i).c_str(), i % 2 ? u"S2" : u"S1", 9 + i, 0, 9 + i, 30, statuses[i]);
    auto paintAndRead = [&](int index) {
        paintOnCanvas(*book);
        const auto& b = box(index);
        // Two pixels in from the lower right corner, inside the box's edge.
        return canvasPixel(b.getRight() - 2, b.getBottom() - 2);
    };
    const AppointmentStatusColors& colours = appointmentStatusColors();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paintAndRead(i), rgb(colours.fillColor(statuses[i])));
    }
    EXPECT_NE(paintAndRead(5), rgb(colours.fillColor(u"CANCELLED"))) << "hidden until shown";
    std::vector<std::string> captions;
    for (const auto& item : book->getLegendItems())
        captions.push_back(item.first.toUtf8());
    EXPECT_EQ(captions, (std::vector<std::string>{"Active", "Completed", "In Progress", "Waiting", "No Show"}));

    // The toggle affects boxes and legend together: Cancelled joins the legend as its last entry
    // only while such boxes are shown.
    pressIn(book->getCancelledToggle());
    EXPECT_EQ(book->isShowingCancelled(), 1);
    EXPECT_EQ(paintAndRead(5), "199,31,34");
    EXPECT_EQ(book->getLegendItems().back().first.toUtf8(), "Cancelled");
    EXPECT_EQ(rgb(book->getLegendItems().back().second), "199,31,34");
}

TEST_F(AppointmentBook, CancelledBoxesCannotBeHitWhileHidden)
{
    add(u"A1", u"S1", 10, 0, 11, 0);
    // Same place and time as the first box but added later, so it would be on top if it were
    // shown.
    add(u"A2", u"S1", 10, 0, 11, 0, u"CANCELLED");
    int x = 0, y = 0;
    centreOf(box(1), x, y);
    pressAt(x, y);
    EXPECT_EQ(book->getSelectedAppointment(), 0) << "the press passes over the cancelled box on top";

    listener.canEdit = 0;
    listener.canCancel = 0;
    // The press reaches the active box underneath, and with editing and cancelling both refused
    // there is no menu at all.
    rightPressAt(x, y);
    EXPECT_TRUE(boxes.empty()) << "hidden cancelled box: the book offers nothing";

    pressIn(book->getCancelledToggle());
    // Editing is allowed again, yet the cancelled box must still offer nothing but deletion.
    listener.canEdit = 1;
    listener.canDelete = 1;
    rightPressAt(x, y);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "popup menu: [Delete Permanently]") << "a shown cancelled box offers deletion only";
}

TEST_F(AppointmentBook, SixScheduleesPageFiveAtATime)
{
    for (int i = 3; i <= 6; ++i)
        book->addSchedulee(u"S" + tyxString::fromInt(i), u"Stylist " + tyxString::fromInt(i));
    // The arrows get their rectangles from this paint.
    frame->paintNow();
    EXPECT_EQ(book->getFirstVisibleColumn(), 0);
    EXPECT_EQ(book->getLastVisibleColumn(), 4);
    ASSERT_GT(book->getRightArrow().width, 0);
    pressIn(book->getLeftArrow());
    EXPECT_EQ(book->getFirstVisibleColumn(), 0) << "the left arrow is grey on the first page";
    pressIn(book->getRightArrow());
    // Six columns with five on screen leave 1 as the highest first column, so the arrow moves by
    // one and then stops.
    EXPECT_EQ(book->getFirstVisibleColumn(), 1);
    EXPECT_EQ(book->getLastVisibleColumn(), 5);
    pressIn(book->getRightArrow());
    EXPECT_EQ(book->getFirstVisibleColumn(), 1) << "the last page";
    postKey(native::vk::left);
    EXPECT_EQ(book->getFirstVisibleColumn(), 0);
}

TEST_F(AppointmentBook, KeysAndWheelScrollTheRows)
{
    // 23 hours and 45 minutes make 95 rows, numbered 0 to 94, more than the window can show.
    book->setDayRange(0, 0, 23, 45);
    frame->paintNow();
    // Taken from the painted book, as the number of rows that fit depends on the window and row
    // heights.
    const int visible = book->getLastVisibleRow() - book->getFirstVisibleRow() + 1;
    ASSERT_GT(visible, 5);
    int x = 0, y = 0;
    centreOf(cell(0, 0), x, y);
    pressAt(x, y); // takes the focus
    wheelAt(x, y, -120);
    EXPECT_EQ(book->getFirstVisibleRow(), 1);
    wheelAt(x, y, 120);
    // Already at the top after the wheel has gone back, so Up must not go below 0.
    postKey(native::vk::up);
    EXPECT_EQ(book->getFirstVisibleRow(), 0);
    postKey(native::vk::end);
    EXPECT_EQ(book->getLastVisibleRow(), 94);
    // On the last page row 94 is the bottom one, so the first is 95 less the number of visible
    // rows.
    EXPECT_EQ(book->getFirstVisibleRow(), 95 - visible);
    postKey(native::vk::home);
    EXPECT_EQ(book->getFirstVisibleRow(), 0);
    postKey(native::vk::next);
    EXPECT_EQ(book->getFirstVisibleRow(), visible);
}

TEST_F(AppointmentBook, LeftAndRightNeverMoveASelectedBox)
{
    add(u"A1", u"S1", 10, 0, 11, 0);
    int x = 0, y = 0;
    centreOf(box(0), x, y);
    pressAt(x, y);
    ASSERT_EQ(book->getSelectedAppointment(), 0);
    // With two columns there is nothing to page either, so the keys must leave the box, its column
    // and the listener alone.
    postKey(native::vk::right);
    postKey(native::vk::right);
    EXPECT_EQ(box(0).columnIndex, 0);
    EXPECT_EQ(box(0).x, book->getColumns()[0].x + 1);
    EXPECT_TRUE(listener.actions().empty());
}

TEST_F(AppointmentBook, HeadersFilterTheSchedulees)
{
    pressIn(book->getColumns()[1]);
    // A second press on the same header changes nothing, which is why the log below holds a single
    // entry for S2.
    pressIn(book->getColumns()[1]);
    EXPECT_EQ(book->getScheduleeFilter().toUtf8(), "S2");
    // The paint places the control that shows all schedulees again. Pressing it reports an empty
    // id, meaning no filter.
    frame->paintNow();
    pressIn(book->getShowAllRect());
    EXPECT_EQ(listener.actions(), (std::vector<std::string>{"filter [S2]", "filter []"}));
}

TEST_F(AppointmentBook, TheMenuOffersWhatTheListenerAllows)
{
    add(u"A1", u"S1", 10, 0, 11, 0);
    struct Case {
        const char* name;
        int edit, cancel, del, move;
        std::vector<tyxString> extras;
        const char* menu;
    };
    // Editing or cancelling must be allowed for a menu to appear. In the third case deletion and
    // moving are permitted, but without those two no menu opens.
    const std::vector<Case> cases = {
        {"everything", 1, 1, 1, 1, {u"Checkout"},
         "popup menu: [Edit Appointment] [Move Appointment] [Cancel Appointment] [Delete Permanently] [Checkout]"},
        {"no edit, but cancel", 0, 1, 0, 0, {}, "popup menu: [Cancel Appointment]"},
        {"no edit and no cancel", 0, 0, 1, 1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        listener.canEdit = c.edit;
        listener.canCancel = c.cancel;
        listener.canDelete = c.del;
        listener.canMove = c.move;
        listener.extraItems = c.extras;
        // No answer is queued, so the menu arrives in boxes as text and can be compared.
        rightPressIn(box(0));
        EXPECT_EQ(boxes.empty() ? std::string() : boxes[0], c.menu);
    }
    listener.canCreate = 1;
    boxes.clear();
    // A free cell at 14:00. Editing and cancelling are still refused from the last case, so this
    // menu hangs on canCreate.
    rightPressIn(cell(20, 1));
    EXPECT_EQ(boxes, std::vector<std::string>{"popup menu: [New Appointment]"});
    listener.canCreate = 0;
    boxes.clear();
    rightPressIn(cell(20, 1));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AppointmentBook, MenuCommandsGoThroughTheListenerAndItsAnswers)
{
    // Ends just before the status, which each case adds: a cancel request already carries
    // CANCELLED, the others carry the box's present status.
    const std::string values = "[A1|S1|C-1|Lee Park|Cut|555-0101|10:0-11:0|";
    struct Case {
        const char* name;
        std::vector<int> answers; // the menu's, then the question's
        int listenerAnswer;
        std::vector<std::string> actions;
        std::size_t boxesLeft;
        const char* status;
    };
    // Menu answers are 2 for move, 3 for cancel, 4 for delete, 1000 for the first extra entry and
    // 0 for none. The question then takes 1 for yes and 2 for no. Taking "cancel refused by the
    // owner": the listener sees CANCELLED in the values and answers 0, so the stored box has to
    // stay ACTIVE.
    const std::vector<Case> cases = {
        {"cancel, confirmed", {3, 1}, 1, {"cancel " + values + "CANCELLED]"}, 1, "CANCELLED"},
        {"cancel, not confirmed", {3, 2}, 1, {}, 1, "ACTIVE"},
        {"cancel refused by the owner", {3, 1}, 0, {"cancel " + values + "CANCELLED]"}, 1, "ACTIVE"},
        {"delete, confirmed", {4, 1}, 1, {"delete " + values + "ACTIVE]"}, 0, nullptr},
        {"delete, not confirmed", {4, 2}, 1, {}, 1, "ACTIVE"},
        {"delete refused by the owner", {4, 1}, 0, {"delete " + values + "ACTIVE]"}, 1, "ACTIVE"},
        {"move", {2}, 1, {"move " + values + "ACTIVE]"}, 1, "ACTIVE"},
        {"an extra entry", {1000}, 1, {"chosen Checkout " + values + "ACTIVE]"}, 1, "ACTIVE"},
        {"dismissed", {0}, 1, {}, 1, "ACTIVE"},
    };
    listener.extraItems = {u"Checkout"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book->removeAllAppointments();
        add(u"A1", u"S1", 10, 0, 11, 0, u"ACTIVE", u"555-0101");
        listener.calls.clear();
        listener.answer = c.listenerAnswer;
        // Queued before the press, because the menu and the question both run inside it.
        for (int a : c.answers)
            native::pushModalAnswer({a, ""});
        rightPressIn(box(0));
        // Every answer was used up, so the question really was asked for cancel and delete and not
        // for move.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        EXPECT_EQ(listener.actions(), c.actions);
        ASSERT_EQ(book->getAppointments().size(), c.boxesLeft);
        // Also keeps the null status of the deleted case from being compared.
        if (c.boxesLeft == 1) {
            EXPECT_EQ(box(0).status.toUtf8(), c.status);
        }
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(AppointmentBook, AnOwnerThatReloadsOrDestroysTheBookInsideACallIsSafe)
{
    add(u"A1", u"S1", 10, 0, 11, 0);
    // Replaces the whole content during the cancel call. The new box takes index 0, the place of
    // the old one, so a book that went on by index would mark B7 as cancelled.
    listener.duringChange = [this] {
        book->clear();
        book->addSchedulee(u"S1", u"Ana");
        add(u"B7", u"S1", 12, 0, 13, 0);
    };
    native::pushModalAnswer({3, ""});
    native::pushModalAnswer({1, ""});
    rightPressIn(box(0));
    ASSERT_EQ(book->getAppointments().size(), 1u);
    EXPECT_EQ(box(0).id.toUtf8(), "B7");
    EXPECT_EQ(box(0).status.toUtf8(), "ACTIVE") << "the reloaded box is not the one cancelled";

    // Destroys the book during the delete call. After that call returns, the book may not touch
    // its members or redraw.
    listener.duringChange = [this] { book.reset(); };
    native::pushModalAnswer({4, ""});
    native::pushModalAnswer({1, ""});
    int x = 0, y = 0;
    centreOf(box(0), x, y);
    // Uses coordinates worked out beforehand, as neither the box nor the book exists when this
    // returns.
    rightPressAt(x, y);
    EXPECT_EQ(book, nullptr);
}

TEST_F(AppointmentBook, NewAndEditedAppointmentsCarryTheTelephone)
{
    book->setDayRange(9, 0, 17, 0);
    // The script stands in for the user and runs on the dialog that the double click opens, so it
    // is set first. Row 5 of column 1 is what should fill in 10:15 and S2.
    book->setDialogScript([](AppointmentDialog& dialog) {
        EXPECT_EQ(dialog.getTitle().toUtf8(), "New Appointment");
        EXPECT_EQ(dialog.getTimeLabel().getText().toUtf8(), "10:15");
        EXPECT_EQ(dialog.getScheduleeList().getSelectedValue().toUtf8(), "S2");
        dialog.getWalkInButton().fireAction();
        dialog.getDescriptionField().setText(u"Colour");
        // The blanks around the number must be gone in what the listener gets and in the stored
        // box.
        dialog.getTelephoneField().setText(u" 555-0199 ");
        // One step adds 15 minutes. The new appointment ends up 30 long, 10:15 to 10:45; the later
        // edit goes from 30 to 45 and ends at 11:00.
        dialog.getLengthSpinner().increase();
        dialog.getOkButton().fireAction();
    });
    doubleClickIn(cell(5, 1));
    ASSERT_EQ(listener.actions(),
              std::vector<std::string>{"insert [|S2|99999999|Walk-in Customer|Colour|555-0199|10:15-10:45|ACTIVE]"});
    ASSERT_EQ(book->getAppointments().size(), 1u);
    // The box takes the id that the listener wrote during the insert.
    EXPECT_EQ(box(0).id.toUtf8(), "A-new");
    EXPECT_EQ(box(0).telephone.toUtf8(), "555-0199");

    listener.calls.clear();
    // Gives the new box a place, so the next double click can hit it.
    frame->paintNow();
    book->setDialogScript([](AppointmentDialog& dialog) {
        EXPECT_EQ(dialog.getTitle().toUtf8(), "Update Appointment");
        EXPECT_EQ(dialog.getTelephoneField().getText().toUtf8(), "555-0199");
        EXPECT_EQ(dialog.getLengthSpinner().getText().toUtf8(), "30");
        // Choosing another schedulee has to move the box to that column, not just change the id
        // sent to the listener.
        dialog.getScheduleeList().setSelectedValue(u"S1");
        dialog.getLengthSpinner().increase();
        dialog.getOkButton().fireAction();
    });
    doubleClickIn(box(0));
    EXPECT_EQ(listener.actions(),
              std::vector<std::string>{"update [A-new|S1|99999999|Walk-in Customer|Colour|555-0199|10:15-11:0|ACTIVE]"});
    EXPECT_EQ(box(0).columnIndex, 0);
    EXPECT_EQ(box(0).lengthMinutes, 45);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AppointmentBook, RefusalsOpenNothingAndStoreNothing)
{
    int dialogs = 0;
    book->setDialogScript([&dialogs](AppointmentDialog& dialog) {
        ++dialogs;
        dialog.getCancelButton().fireAction();
    });
    struct Case {
        const char* name;
        int edit, create, answer;
        int dialogs;
    };
    // A double click needs both permissions. Without editing no dialog opens even on a free cell
    // where creating is allowed.
    const std::vector<Case> cases = {
        {"no creating", 1, 0, 1, 0},
        {"no editing stops double clicks", 0, 1, 1, 0},
        {"both allowed, dialog cancelled", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs = 0;
        listener.canEdit = c.edit;
        listener.canCreate = c.create;
        listener.calls.clear();
        doubleClickIn(cell(6, 0));
        EXPECT_EQ(dialogs, c.dialogs);
        // Cancelling the dialog must not reach the listener as an insert either.
        EXPECT_TRUE(listener.actions().empty());
        EXPECT_TRUE(book->getAppointments().empty());
    }
    // An insert the owner refuses adds no box.
    listener.canEdit = 1;
    listener.canCreate = 1;
    listener.answer = 0;
    book->setDialogScript([](AppointmentDialog& dialog) {
        dialog.getWalkInButton().fireAction();
        dialog.getDescriptionField().setText(u"Trim");
        dialog.getOkButton().fireAction();
    });
    doubleClickIn(cell(6, 0));
    // The insert was asked for, so the missing box is due to the refusal and not to a dialog that
    // failed to finish.
    EXPECT_EQ(listener.actions().size(), 1u);
    EXPECT_TRUE(book->getAppointments().empty());

    // An update the owner refuses leaves the box as it was.
    add(u"A1", u"S1", 10, 0, 10, 30, u"ACTIVE", u"555-0101");
    frame->paintNow();
    listener.calls.clear();
    book->setDialogScript([](AppointmentDialog& dialog) {
        // Length and status both change in the dialog, and the listener sees the new values. As it
        // still answers 0, the box must keep its length, end time and status together.
        dialog.getLengthSpinner().increase();
        dialog.getStatusList().setSelectedValue(u"COMPLETED");
        dialog.getOkButton().fireAction();
    });
    doubleClickIn(box(0));
    EXPECT_EQ(listener.actions(),
              std::vector<std::string>{"update [A1|S1|C-1|Lee Park|Cut|555-0101|10:0-10:45|COMPLETED]"});
    EXPECT_EQ(box(0).lengthMinutes, 30);
    EXPECT_EQ(box(0).status.toUtf8(), "ACTIVE");
    EXPECT_EQ(box(0).endMinute, 30);
}

TEST_F(AppointmentBook, UnknownScheduleesAndEmptyBooks)
{
    // Returns 0 and stores nothing, since there is no column for the box.
    EXPECT_EQ(book->addAppointment(u"X", u"S9", u"", u"", u"", 10, 0, 11, 0, u"ACTIVE", tyxColor(), tyxColor()), 0);
    EXPECT_TRUE(book->getAppointments().empty());
    book->clear();
    frame->paintNow();
    // clear() keeps the day range, so the eight hours still give 32 rows.
    EXPECT_EQ(book->getTimeRows().size(), 32u);
    EXPECT_FALSE(book->getCells().empty()) << "rows are still laid out";
}

} // namespace

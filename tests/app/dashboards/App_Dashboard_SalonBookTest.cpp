// The salon's appointment book over a real shop database: the columns and boxes read for
// the shown day or the stylist's week, the rows of the business day, and every change the
// book asks for stored (or refused) in the Appointment table.
#include "SalonDashboardFixture.h"

#include "app/dashboards/CreateAppointment.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/widgets/AppointmentDialog.h"

#include <string>
#include <vector>

namespace {

// Adds two helpers to the fixture: one that condenses the time rows into a single comparable
// string, and one that books through the appointment dialog the way a user would. Dates, boxes and
// stored rows are read through the fixture's own helpers.
class SalonDashboardBook : public SalonDashboardFixture {
protected:
    // The rows of the book as "first..last (count)".
    std::string dayRows()
    {
        // Rows are 15 minutes apart and the last one names the start of the final quarter, not
        // closing time: a day from 12:00 to 16:00 gives "12:00..15:45 (16)". The empty case
        // returns first because front() and back() are undefined on an empty container.
        const auto& rows = book().getTimeRows();
        if (rows.empty())
            return "none";
        return rows.front().text.toUtf8() + ".." + rows.back().text.toUtf8() + " (" + std::to_string(rows.size()) +
               ")";
    }
    // A new booking made through the book's own dialog on a free cell.
    void bookThroughDialog(int columnIndex, int hour, int minute, const char16_t* length)
    {
        // The script is installed before the dialog is opened and fills it in from inside
        // newAppointmentAt. It ends by firing OK, so the book's own accept path does the storing
        // or the refusing. The length is passed as text, which lets a test enter a value the book
        // rejects.
        book().setDialogScript([length](AppointmentDialog& dialog) {
            dialog.customerId = u"C-9";
            dialog.getCustomerField().setText(u"Dee Moss");
            dialog.getDescriptionField().setText(u"Colour");
            dialog.getLengthSpinner().setText(length);
            dialog.getOkButton().fireAction();
        });
        tyxCalendarScheduler::CCellRect cell;
        cell.columnIndex = columnIndex;
        cell.hour = hour;
        cell.minute = minute;
        book().newAppointmentAt(cell);
        // Clears the script so that a dialog opened later in the same test is not filled in with
        // this booking.
        book().setDialogScript({});
    }
};

// Columns are compared as "name, opening slot-closing slot", with slots counted in quarters of an
// hour from midnight: 09:00 is 9 * 4 = 36 and 17:00 is 68. Both lists are sorted before comparing,
// so the test does not depend on the order in which columns or boxes are read.
TEST_F(SalonDashboardBook, TheDayShowsEveryServiceStylistWithTheHoursOfTheShownWeekday)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    const tyxString ben = addStylist(u"Ben", u"Ray");
    // The false flag marks someone who does not serve customers, so neither day's expected columns
    // contain Cy.
    addStylist(u"Cy", u"Desk", false);
    // Sunday 2030-01-06: Ann works 09:00 to 17:00 then, Ben has only a Monday.
    addSchedule(ann, u"Sunday", u"0900", u"1700");
    addSchedule(ben, u"Monday", u"1000", u"1200");
    addBooking(u"20300106", ann, u"1015", 45);
    addBooking(u"20300106", ben, u"1300", 60, u"CANCELLED");
    addBooking(u"20300106", ben, u"1100", 90, u"INPROGRESS");
    addBooking(u"20300106", ann, u"1400", 30, u"COMPLETED");
    // This booking names a stylist id that matches no column, so no box is expected for it. The
    // next one belongs to Monday and must stay out of Sunday's boxes.
    addBooking(u"20300106", u"someone-else", u"1100", 30);
    addBooking(u"20300107", ann, u"1100", 30);
    // A stored time of three characters starts at 00:00.
    exec("UPDATE Appointment SET AppointmentTime = '930' WHERE tyxuid = '" +
         addBooking(u"20300106", ann, u"0930", 30).toUtf8() + "'");
    showDay(u"20300106");

    EXPECT_EQ(book().getTitleText().toUtf8(), "Appointments for the day of " + display(u"20300106"));
    std::vector<std::string> staff = columns();
    std::sort(staff.begin(), staff.end());
    EXPECT_EQ(staff, (std::vector<std::string>{"Ann Lee Ann Lee 36-68", "Ben Ray Ben Ray 0-95"}))
        << "no schedule for the day: open all day; no column for staff who do not serve";
    std::vector<std::string> shownBoxes = boxes();
    std::sort(shownBoxes.begin(), shownBoxes.end());
    // Box ends come from start plus length: 1100 with 90 minutes ends at 1230. The booking whose
    // time was cut to '930' appears as 0000-0030, keeping its 30 minutes but not its start.
    EXPECT_EQ(shownBoxes, (std::vector<std::string>{"Ann Lee 0000-0030 ACTIVE", "Ann Lee 1015-1100 ACTIVE",
                                                    "Ann Lee 1400-1430 COMPLETED", "Ben Ray 1100-1230 INPROGRESS",
                                                    "Ben Ray 1300-1400 CANCELLED"}));
    snapshotHome("salon-home");

    // Monday: Ben's hours, Ann open all day, Monday's one booking.
    showDay(u"20300107");
    staff = columns();
    std::sort(staff.begin(), staff.end());
    EXPECT_EQ(staff, (std::vector<std::string>{"Ann Lee Ann Lee 0-95", "Ben Ray Ben Ray 40-48"}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Ann Lee 1100-1130 ACTIVE"});
}

TEST_F(SalonDashboardBook, TheRowsFollowTheBusinessHoursOfTheShownWeekday)
{
    BusinessSettingsRecord settings;
    // The active record is loaded before it is changed, so weekdays not touched below keep their
    // stored hours. The Tuesday case relies on that, with 10:00 to 18:00 giving 32 rows.
    ASSERT_EQ(settings.loadActive(), 1);
    settings.SundayStartHour = u"12";
    settings.SundayEndHour = u"16";
    settings.MondayStartHour = u"9";
    settings.MondayStartMinute = u"30";
    settings.MondayEndHour = u"17";
    // A closed day is written as zero in all four fields, so start and end coincide at midnight
    // and the day has no rows.
    for (tyxString* closed : {&settings.SaturdayStartHour, &settings.SaturdayStartMinute, &settings.SaturdayEndHour,
                              &settings.SaturdayEndMinute})
        *closed = u"0";
    tyxString error;
    ASSERT_EQ(settings.save(error), 1) << error.toUtf8();
    const tyxString ann = addStylist(u"Ann", u"Lee");

    struct Case {
        const char* name;
        const char16_t* date;
        bool stylistView;
        const char* rows;
    };
    // The order matters: the Sunday after the closed Saturday checks that an empty set of rows is
    // filled again. In the week from Saturday, the closed day adds nothing; Monday gives the 09:30
    // start and the days on default hours give the 18:00 end, so 8.5 hours make 34 rows.
    const std::vector<Case> cases = {
        {"Sunday", u"20300106", false, "12:00..15:45 (16)"},
        {"Monday", u"20300107", false, "09:30..16:45 (30)"},
        {"Tuesday keeps the defaults", u"20300108", false, "10:00..17:45 (32)"},
        {"Saturday is closed", u"20300112", false, "none"},
        {"after the closed day, Sunday again", u"20300113", false, "12:00..15:45 (16)"},
        {"the stylist's week from Saturday: the widest of its days", u"20300112", true, "09:30..17:45 (34)"},
        {"the stylist's week from Tuesday", u"20300108", true, "09:30..17:45 (34)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty id selects the day of all stylists, while Ann's id selects her week. The filter
        // is set on each pass because the view chosen by the previous case would otherwise stay in
        // force.
        salon->scheduleeFilterChanged(c.stylistView ? ann : tyxString());
        showDay(c.date);
        EXPECT_EQ(dayRows(), c.rows);
    }
    // The container's refresh keeps the shown day's hours.
    salon->scheduleeFilterChanged(tyxString());
    showDay(u"20300106");
    refreshHome();
    EXPECT_EQ(dayRows(), "12:00..15:45 (16)");
}

// Creating, editing, cancelling and deleting depend on the shown day, and so does the extra
// Checkout item. Moving is permitted even from yesterday; the day that matters there is the one
// the appointment is dropped on, which the move test covers.
TEST_F(SalonDashboardBook, OnlyTodayAndLaterDaysTakeChanges)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    struct Case {
        const char* name;
        int offset;
        // Expected answer for create, edit, cancel and delete alike; the move permission is
        // checked separately against a constant 1.
        int allowed;
        std::vector<std::string> extras;
    };
    const std::vector<Case> cases = {
        {"yesterday", -1, 0, {}},
        {"today", 0, 1, {"Checkout"}},
        {"tomorrow", 1, 1, {"Checkout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showDay(day(c.offset));
        EXPECT_EQ(salon->canCreateAppointments(), c.allowed);
        EXPECT_EQ(salon->canEditAppointments(), c.allowed);
        EXPECT_EQ(salon->canCancelAppointments(), c.allowed);
        EXPECT_EQ(salon->canDeleteAppointments(), c.allowed);
        EXPECT_EQ(salon->canMoveAppointments(), 1);
        std::vector<std::string> extras;
        // Asks the salon directly for the items it adds to the book's own menu, so no stored
        // appointment with the id A1 is needed.
        for (const tyxString& item : salon->getAppointmentMenuItems(values(u"A1", ann, 10, 0, 11, 0)))
            extras.push_back(item.toUtf8());
        EXPECT_EQ(extras, c.extras);
    }
}

// Right-presses real boxes and compares the whole popup menu. A cancelled appointment can only be
// deleted, and an active one on a past day brings up no menu at all.
TEST_F(SalonDashboardBook, TheMenuOfAnAppointmentDependsOnItsStatusAndDay)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    addBooking(day(0), ann, u"1015", 45);
    // The status is stored in lower case here, unlike in the other tests, so the reduced menu must
    // not depend on the case of the stored text.
    addBooking(day(0), ann, u"1300", 60, u"cancelled");
    addBooking(day(-1), ann, u"1015", 45);
    struct Case {
        const char* name;
        int offset;
        // Position of the box in order of start time, so 0 is the 10:15 booking and 1 the
        // cancelled one at 13:00.
        int box;
        bool showCancelled;
        std::vector<std::string> menu;
    };
    const std::vector<Case> cases = {
        {"an active one today", 0, 0, false,
         {"popup menu: [Edit Appointment] [Move Appointment] [Cancel Appointment] [Delete Permanently] [Checkout]"}},
        {"a cancelled one today", 0, 1, true, {"popup menu: [Delete Permanently]"}},
        {"an active one yesterday", -1, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showDay(day(c.offset));
        // Clicks the toggle only when its state differs from what the case wants, since the click
        // flips it and the state may carry over from the previous case. The repaint comes before
        // the press so that the boxes are laid out for the new state.
        if (book().isShowingCancelled() != (c.showCancelled ? 1 : 0)) {
            clickOn(book().getCancelledToggle());
            repaintHome();
        }
        // Sorts pointers rather than copies, leaving the book's own list as it is. The pointers
        // hold only until the book rebuilds that list, so they are collected anew in each case
        // after the day is shown and the toggle is set.
        std::vector<const tyxCalendarScheduler::CAppointmentRect*> byTime;
        for (const auto& box : book().getAppointments())
            byTime.push_back(&box);
        std::sort(byTime.begin(), byTime.end(), [](auto* a, auto* b) { return a->startHour < b->startHour; });
        // Stops the test before the index below could run past the boxes found.
        ASSERT_GT(byTime.size(), static_cast<std::size_t>(c.box));
        // Drops anything recorded while the day was being set up, so that shown holds just the
        // menu raised by the press.
        shown.clear();
        rightPressIn(*byTime[static_cast<std::size_t>(c.box)]);
        EXPECT_EQ(shown, c.menu);
    }
}

// Chooses Checkout from the menu and checks that the sale dialog opens as a Pickup order for the
// customer stored with the booking. The dialog is closed without changes, so no sale has to be
// completed.
TEST_F(SalonDashboardBook, CheckoutStartsAPickupSaleForTheAppointmentsCustomer)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    const tyxString customer = addCustomer(u"Dee", u"Moss");
    addBooking(day(0), ann, u"1015", 45, u"ACTIVE", customer);
    showDay(day(0));
    ASSERT_EQ(book().getAppointments().size(), 1u);
    run({with<App_SaleDialog>([customer](App_SaleDialog& d) {
             EXPECT_EQ(d.getSale().getOrderType().toUtf8(), "Pickup");
             EXPECT_EQ(d.getSale().getCustomerId(), customer);
             d.closeUnchanged();
         })},
        [this](tyxFrame&) {
            // The answer is queued before the press because the menu takes it as soon as it opens.
            // Extra items are numbered from menuExtraBase, and Checkout is the first of them.
            native::pushModalAnswer({tyxCalendarScheduler::menuExtraBase, ""});
            rightPressIn(book().getAppointments()[0]);
        });
    EXPECT_TRUE(shown.empty());
    // An extra item the salon does not know is reported as not handled.
    EXPECT_EQ(salon->appointmentMenuItemChosen(u"Other", values(u"A1", ann, 10, 0, 11, 0)), 0);
}

// The first booking must reach both the table and the book without the day being shown again. The
// second uses 50 minutes, which leaves 5 over after three quarters of an hour, and must leave both
// unchanged after the message.
TEST_F(SalonDashboardBook, ANewBookingIsStoredOnTheShownDayOrRefusedWithoutABox)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    showDay(day(1));
    bookThroughDialog(0, 10, 15, u"45");
    EXPECT_EQ(stored(), std::vector<std::string>{"Ann Lee|" + day(1).toUtf8() + "|1015|45|ACTIVE"});
    EXPECT_EQ(boxes(), std::vector<std::string>{"Ann Lee 1015-1100 ACTIVE"});
    // The customer id set on the dialog object is stored along with the name and description typed
    // into its fields.
    EXPECT_EQ(single("SELECT CustomerID, Name, Description FROM Appointment"), "C-9|Dee Moss|Colour");
    EXPECT_TRUE(shown.empty());

    bookThroughDialog(0, 12, 0, u"50");
    EXPECT_EQ(shown, std::vector<std::string>{": Appointment length must be in 15-minutes increment"});
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_EQ(boxes().size(), 1u) << "no box for the refused booking";
}

// Calls the salon directly with the values the book would hand over. The length is not passed but
// worked out from start and end, so 11:00 to 12:30 is stored as 90. The date stays that of the
// shown day while the stylist may change.
TEST_F(SalonDashboardBook, AnEditIsStoredOnTheSameDayAndAGoneAppointmentIsNoChange)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    const tyxString ben = addStylist(u"Ben", u"Ray");
    const tyxString id = addBooking(day(1), ann, u"1015", 45);
    showDay(day(1));
    tyxAppointmentValues edited = values(id, ben, 11, 0, 12, 30, u"INPROGRESS");
    edited.description = u"Perm";
    EXPECT_EQ(salon->updateAppointment(edited), 1);
    EXPECT_EQ(stored(), std::vector<std::string>{"Ben Ray|" + day(1).toUtf8() + "|1100|90|INPROGRESS"});
    EXPECT_EQ(single("SELECT Description FROM Appointment"), "Perm");

    // 11:00 to 11:20 is 20 minutes, not a multiple of 15, so the update returns 0 and shows a
    // message.
    EXPECT_EQ(salon->updateAppointment(values(id, ben, 11, 0, 11, 20)), 0);
    EXPECT_EQ(shown, std::vector<std::string>{": Appointment length must be in 15-minutes increment"});
    shown.clear();
    // An id with no row behind it also returns 0 but, unlike a bad length, without a message. The
    // stored row is compared afterwards to show that neither call touched it.
    EXPECT_EQ(salon->updateAppointment(values(u"gone", ben, 11, 0, 12, 0)), 0);
    EXPECT_EQ(salon->cancelAppointment(values(u"gone", ben, 11, 0, 12, 0, u"CANCELLED")), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(stored(), std::vector<std::string>{"Ben Ray|" + day(1).toUtf8() + "|1100|90|INPROGRESS"});

    EXPECT_EQ(salon->deleteAppointment(values(id, ben, 11, 0, 12, 30)), 1);
    EXPECT_TRUE(stored().empty());
}

// A hook stands in for the waiting list and records each offer as stylist, date, start and length.
// Cancelling must store CANCELLED whether or not the offer is taken, and a slot without length is
// not offered.
TEST_F(SalonDashboardBook, ACancelOffersTheFreedSpotToTheWaitingList)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    std::vector<std::string> offers;
    bool books = false;
    // The hook holds offers and books by reference, so each case can reset the one and switch the
    // other without installing it again.
    serviceHooks().bookRequestForSlot = [&](tyxComponent* parent, const tyxString& stylist, const tyxString& date,
                                            const tyxString& start, const tyxString& length) {
        EXPECT_EQ(parent, salon);
        offers.push_back(nameOf(stylist) + "|" + date.toUtf8() + "|" + start.toUtf8() + "|" + length.toUtf8());
        if (!books)
            return false;
        tyxString uid, error;
        // Books into the freed slot while the cancel is still being handled. The new row therefore
        // exists before the book draws its boxes again, and the last case expects it beside the
        // cancelled one.
        EXPECT_EQ(createAppointment(date, stylist, u"C-7", u"Wai Ting", u"Trim", 10, 15, 11, 0, u"ACTIVE", uid, error),
                  1);
        return true;
    };
    struct Case {
        const char* name;
        bool throughMenu; // else the book's call as for a box of that length
        int endHour, endMinute;
        bool booked;
        std::vector<std::string> offers;
        std::vector<std::string> boxes;
    };
    const std::string today = day(0).toUtf8();
    // In the middle case start and end are both 10:15, so the length is zero and nothing is
    // offered. Its box still reads ACTIVE because the call goes straight to the salon: the table
    // changes, but the book is not told to read it again.
    const std::vector<Case> cases = {
        {"45 minutes, nobody waiting", true, 11, 0, false, {"Ann Lee|" + today + "|1015|45"},
         {"Ann Lee 1015-1100 CANCELLED"}},
        {"no length", false, 10, 15, false, {}, {"Ann Lee 1015-1100 ACTIVE"}},
        {"45 minutes, a request booked into it", true, 11, 0, true, {"Ann Lee|" + today + "|1015|45"},
         {"Ann Lee 1015-1100 ACTIVE", "Ann Lee 1015-1100 CANCELLED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a single fresh booking; rows left by the previous case would add
        // boxes and make the slot's state ambiguous.
        exec("DELETE FROM Appointment");
        const tyxString id = addBooking(day(0), ann, u"1015", 45);
        showDay(day(0));
        offers.clear();
        books = c.booked;
        if (c.throughMenu) {
            // Two answers are needed, in this order: the first picks Cancel from the menu, the
            // second confirms the question that follows.
            native::pushModalAnswer({tyxCalendarScheduler::menuCancel, ""});
            native::pushModalAnswer({AnswerYes, ""});
            ASSERT_EQ(book().getAppointments().size(), 1u);
            rightPressIn(book().getAppointments()[0]);
        } else {
            EXPECT_EQ(salon->cancelAppointment(values(id, ann, 10, 15, c.endHour, c.endMinute, u"CANCELLED")), 1);
        }
        EXPECT_EQ(offers, c.offers);
        EXPECT_EQ(single("SELECT AppointmentStatus FROM Appointment WHERE tyxuid = '" + id.toUtf8() + "'"),
                  "CANCELLED");
        std::vector<std::string> shownBoxes = boxes();
        std::sort(shownBoxes.begin(), shownBoxes.end());
        EXPECT_EQ(shownBoxes, c.boxes) << "a request booked into the spot shows at once";
    }
    EXPECT_TRUE(shown.empty());
}

// lookupCustomer returns its outcome and fills the id and name it is given. Names are typed in
// both cases, so the cancelled one shows that typed text is not handed back when the dialog is
// closed without saving.
TEST_F(SalonDashboardBook, TheDialogsCustomerButtonTakesTheCustomerSavedOrSelected)
{
    struct Case {
        const char* name;
        bool save;
        int result;
        std::string customerName;
    };
    const std::vector<Case> cases = {
        {"saved and selected", true, 1, "Dee Moss"},
        {"cancelled", false, 0, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both strings start with a marker and the result with -1, so a value left untouched can
        // be told from one that was written, and a call that was not made from one that returned
        // 0.
        tyxString id = u"kept";
        tyxString name = u"kept";
        int result = -1;
        run({with<CustomerDialog>([](CustomerDialog& d) {
                 d.getFirstNameField().setText(u"Dee");
                 d.getLastNameField().setText(u"Moss");
             }),
             click<CustomerDialog>([&c](CustomerDialog& d) -> const tyxComponent& {
                 return c.save ? d.getSaveAndCloseButton() : d.getCloseButton();
             })},
            [&](tyxFrame&) { result = salon->lookupCustomer(id, name); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(name.toUtf8(), c.customerName);
        if (c.save) {
            EXPECT_EQ(id.toUtf8(), single("SELECT tyxuid FROM Customer WHERE FirstName = 'Dee'"));
        } else {
            EXPECT_EQ(id.toUtf8(), "kept");
        }
    }
    EXPECT_TRUE(shown.empty());
}

// A pending move survives changes of day and ends when it is confirmed, when a command is pressed
// or when another booking is saved. Until it is confirmed the stored row must stay exactly as it
// was.
TEST_F(SalonDashboardBook, AMoveWaitsAcrossDaysForAConfirmedFreeSpot)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    const tyxString ben = addStylist(u"Ben", u"Ray");
    const tyxString id = addBooking(day(1), ann, u"1015", 45, u"WAITING");
    showDay(day(1));
    salon->beginMoveAppointment(values(id, ann, 10, 15, 11, 0, u"WAITING"));
    EXPECT_EQ(shown, std::vector<std::string>{": You can now change to the date that you want to move this appointment "
                                              "to, and then click on any available spot to move the appointment to "
                                              "that spot"});
    shown.clear();
    EXPECT_EQ(salon->isWaitingForFreeSpot(), 1);

    // Another day: still pending; a past day takes no move and asks nothing.
    showDay(day(-1));
    // With no answer queued, a question here would be recorded in shown, so the empty check below
    // proves that none was asked for the past day.
    salon->freeSpotClicked(ben, 14, 30);
    EXPECT_TRUE(shown.empty());
    showDay(day(2));
    EXPECT_EQ(salon->isWaitingForFreeSpot(), 1);
    // The order of the two columns is not assumed; Ben's is found by his id.
    const int benColumn = book().getColumns()[0].id == ben ? 0 : 1;

    struct Case {
        const char* name;
        int answer;
        int pending;
        std::string row;
    };
    const std::string before = "Ann Lee|" + day(1).toUtf8() + "|1015|45|WAITING";
    // The cases share one pending move, so their order matters: No and Cancel must leave it
    // waiting for the next case, and Yes has to come last because it ends the move. Stylist, day
    // and time change, while the 45 minutes and the WAITING status are kept.
    const std::vector<Case> cases = {
        {"refused", AnswerNo, 1, before},
        {"dismissed", AnswerCancel, 1, before},
        {"confirmed", AnswerYes, 0, "Ben Ray|" + day(2).toUtf8() + "|1430|45|WAITING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        native::pushModalAnswer({c.answer, ""});
        clickOn(cellAt(benColumn, 14, 30));
        // A queued answer is used up by the question, so none left over means that it was put to
        // the user.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "the question was asked";
        EXPECT_EQ(salon->isWaitingForFreeSpot(), c.pending);
        EXPECT_EQ(stored(), std::vector<std::string>{c.row});
    }
    EXPECT_EQ(boxes(), std::vector<std::string>{"Ben Ray 1430-1515 WAITING"});

    // A press on any command abandons a pending move.
    salon->beginMoveAppointment(values(id, ben, 14, 30, 15, 15, u"WAITING"));
    // Starting a move shows the instruction text again; it is cleared so that the check after the
    // click sees only a new question.
    shown.clear();
    ActionEvent press;
    press.sourceId = salon->getButtonGrid().getId();
    press.actionCommand = u"CustomerReturnsWithReceipt";
    salon->actionPerformed(press);
    EXPECT_EQ(salon->isWaitingForFreeSpot(), 0);
    salon->freeSpotClicked(ann, 9, 0);
    EXPECT_TRUE(shown.empty()) << "nothing asked";
    // As does a save of the book, and a gone appointment starts none.
    salon->beginMoveAppointment(values(id, ben, 14, 30, 15, 15, u"WAITING"));
    tyxString newId;
    // The empty id marks a booking not stored yet. Saving it succeeds and also drops the move that
    // was pending.
    EXPECT_EQ(salon->insertAppointment(values(tyxString(), ann, 9, 0, 9, 15), newId), 1);
    EXPECT_EQ(salon->isWaitingForFreeSpot(), 0);
    shown.clear();
    salon->beginMoveAppointment(values(u"gone", ben, 14, 30, 15, 15));
    EXPECT_EQ(salon->isWaitingForFreeSpot(), 0);
    EXPECT_TRUE(shown.empty());
}

// In this view a column stands for a day of one stylist, and its id joins the stylist's id and the
// date. Booking, editing and moving must each split that id again, storing the plain stylist id
// and the date of the column.
TEST_F(SalonDashboardBook, TheStylistsWeekShowsADayPerColumnAndStoresOnThatDay)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    const tyxString ben = addStylist(u"Ben", u"Ray");
    addSchedule(ann, u"Monday", u"0900", u"1700");
    // From Sunday 2030-01-06: eight dates are read, seven shown.
    addBooking(u"20300108", ann, u"1000", 60);
    // Falls on the eighth day, the one read but not shown. Together with Ben's booking and the one
    // from the day before, it must be missing from the boxes, leaving only Ann's Tuesday.
    addBooking(u"20300113", ann, u"1000", 60);
    addBooking(u"20300108", ben, u"1100", 30);
    addBooking(u"20300105", ann, u"1100", 30);
    showDay(u"20300106");
    // Clicking a stylist's column switches the book to that stylist's week, starting with the
    // shown day.
    clickOn(book().getColumns()[book().getColumns()[0].id == ann ? 0 : 1]);
    repaintHome();

    EXPECT_EQ(salon->getSelectedScheduleeId(), ann);
    EXPECT_EQ(book().getTitleText().toUtf8(), "Ann Lee");
    const char16_t* const week[] = {u"20300106", u"20300107", u"20300108", u"20300109",
                                    u"20300110", u"20300111", u"20300112"};
    std::vector<std::string> expected;
    for (const char16_t* date : week)
        expected.push_back("Ann Lee|" + tyxString(date).toUtf8() + " " + display(date) +
                           (tyxString(date) == u"20300107" ? " 36-68" : " 0-95"));
    EXPECT_EQ(columns(), expected) << "each day its weekday's hours";
    EXPECT_EQ(boxes(), std::vector<std::string>{"Ann Lee|20300108 1000-1100 ACTIVE"});

    // A booking in the third column is Tuesday's; dragged to the fifth it moves to Thursday.
    bookThroughDialog(2, 13, 0, u"30");
    tyxString newId;
    // The book gives no id back for the new booking, so it is found by its start hour; the other
    // box in the week starts at 10.
    for (const auto& box : book().getAppointments())
        if (box.startHour == 13)
            newId = box.id;
    ASSERT_FALSE(newId.isEmpty()) << "the box was added";
    EXPECT_EQ(single("SELECT ScheduleeID, AppointmentDate, AppointmentTime FROM Appointment WHERE tyxuid = '" +
                     newId.toUtf8() + "'"),
              ann.toUtf8() + "|20300108|1300");
    snapshotHome("salon-employee-view");
    // Passes the column id of 2030-01-10 as the schedulee, as a drag to that column would, and the
    // stored date must follow it although the shown day is still 2030-01-06.
    EXPECT_EQ(salon->updateAppointment(values(newId, App_Dashboard_Salon::dayColumnId(ann, u"20300110"), 15, 0, 15, 30)),
              1);
    EXPECT_EQ(single("SELECT AppointmentDate, AppointmentTime FROM Appointment WHERE tyxuid = '" + newId.toUtf8() + "'"),
              "20300110|1500");
    // A move lands on the day of the column clicked.
    salon->beginMoveAppointment(values(newId, App_Dashboard_Salon::dayColumnId(ann, u"20300110"), 15, 0, 15, 30));
    shown.clear();
    // The update above went straight to the salon, so the book reads its boxes again before a cell
    // is clicked. The pending move has to outlast this refresh.
    refreshHome();
    native::pushModalAnswer({AnswerYes, ""});
    // Column 3 counts from zero, so it is 2030-01-06 plus three days, the 9th. The length of 30
    // minutes is carried over from the appointment.
    clickOn(cellAt(3, 14, 0));
    EXPECT_EQ(single("SELECT ScheduleeID, AppointmentDate, AppointmentTime, AppointmentLengthInMinutes FROM "
                     "Appointment WHERE tyxuid = '" + newId.toUtf8() + "'"),
              ann.toUtf8() + "|20300109|1400|30");
    EXPECT_EQ(salon->isWaitingForFreeSpot(), 0);

    // "Show All Stylists" goes back to the day of every stylist.
    clickOn(book().getShowAllRect());
    repaintHome();
    EXPECT_TRUE(salon->getSelectedScheduleeId().isEmpty());
    EXPECT_EQ(book().getTitleText().toUtf8(), "Appointments for the day of " + display(u"20300106"));
    EXPECT_EQ(book().getColumns().size(), 2u);
    EXPECT_TRUE(shown.empty());
}

} // namespace

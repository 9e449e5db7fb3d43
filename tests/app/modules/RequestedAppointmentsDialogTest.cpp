// The waiting list over a real shop database: what it lists and in which order, and each
// edit, delete and booking read back from the tables with plain SELECTs.
#include "WaitingListFixture.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/modules/service/AppointmentRequestDialog.h"
#include "app/modules/service/RequestedAppointmentsDialog.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using List = RequestedAppointmentsDialog;
using Entry = AppointmentRequestDialog;

// The tests start from the same four requests. Scripts drive the modal list and the dialogs it
// opens, and the outcome is read twice: from the grid, and from the tables by SQL. The inactive R4
// shows the difference, being absent from the list but present in the table.
class RequestedAppointments : public WaitingListFixture {
protected:
    void SetUp() override
    {
        WaitingListFixture::SetUp();
        // A fatal failure in the base SetUp ends just that function, so it is checked before rows
        // are written to a database that may not be there.
        if (HasFatalFailure())
            return;
        // The edit form's boxes are later asked for these stylist keys and service names, so they
        // are stored along with the requests.
        stylist("S1", "Zoe", "Park");
        stylist("S2", "Amy", "Lin");
        service("P1", "Colour");
        service("P2", "Cut");
        // Made on the 3rd, the 1st and the 2nd: listed R2, R3, R1. R4 is inactive.
        request({"R1", "20261203", "C1", "Ann Lee", "S1", "Zoe Park", "555-0101", "Cut", "Cut", "20270104",
                 "20270108", "1200", "1700", 30});
        // R2 names no stylist and no service, which covers the empty cells in the list.
        request({"R2", "20261201", "C2", "Bob Ray", "", "", "555-0102", "", "Beard trim", "20270105", "20270105",
                 "1000", "1100", 15});
        request({"R3", "20261202", "C3", "Cy Moe", "S2", "Amy Lin", "", "Colour", "Roots", "20270106", "20270107",
                 "1300", "1500", 60});
        request({"R4", "20261130", "C4", "Dee Old", "", "", "", "Cut", "Cut", "20270104", "20270104", "0900",
                 "1000", 30, "N"});
    }

    static Step press(const tyxButton& (List::*button)() const)
    {
        // No dialog exists while a script is being built, so the step holds the getter and looks
        // the button up when it runs.
        return click<List>([button](List& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step pressInEntry(const tyxButton& (Entry::*button)() const)
    {
        return click<Entry>([button](Entry& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step selectRow(std::int64_t row)
    {
        // Rows count from 0 in list order: 0 is R2, 1 is R3 and 2 is R1.
        return with<List>([row](List& d) { ASSERT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    // The grid's rows, "key|customer|telephone|stylist|from|to|from time|to time|length".
    static std::vector<std::string> listed(List& d)
    {
        tyxGridDatabase& grid = d.getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"tyxuid", u"CustomerName", u"Telephone", u"StylistName", u"FromDate",
                                           u"ToDate", u"FromTime", u"ToTime", u"AppointmentLengthInMinutes"}) {
                tyxString text;
                grid.getCellText(row, column, text);
                // The bar depends on the line so far, not on the cell. Since the key comes first,
                // an empty cell still gets its place: R2 without a stylist reads
                // "555-0102||20270105".
                line += (line.empty() ? "" : "|") + utf8(text);
            }
            all.push_back(line);
        }
        return all;
    }
    static Step listIs(std::vector<std::string> expected)
    {
        // The expected rows are copied into the step, which runs long after this call.
        return with<List>([expected](List& d) { EXPECT_EQ(listed(d), expected); });
    }
    std::string stored(const std::string& key)
    {
        // Reads EmployeeID and CreatedDate too, which the list does not show, so a test can tell
        // whether an edit left them alone.
        return single("SELECT CustomerID, CustomerName, StylistID, StylistName, Telephone, RequestedService, Note, "
                      "FromDate, ToDate, FromTime, ToTime, AppointmentLengthInMinutes, EmployeeID, CreatedDate FROM "
                      "AppointmentRequest WHERE tyxuid = '" + key + "'");
    }
    // Inactive rows are included, so R4 belongs in the expected keys. It also tells a deleted row
    // from one merely switched to inactive.
    std::vector<std::string> keys() { return rows("SELECT tyxuid FROM AppointmentRequest ORDER BY tyxuid"); }

    // The script has to end with a step that closes the list, so that showModal returns and the
    // result can be read. A result of -1 means that the dialog was never run to its end.
    int runList(std::vector<Step> script)
    {
        int result = -1;
        runScript(std::move(script), [&](tyxFrame& main) {
            List dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }

    // In display order, not key order: all[0] is R2, all[1] is R3 and all[2] is R1. Tests describe
    // a changed list by dropping or replacing one of these.
    const std::vector<std::string> all = {"R2|Bob Ray|555-0102||20270105|20270105|1000|1100|15",
                                          "R3|Cy Moe||Amy Lin|20270106|20270107|1300|1500|60",
                                          "R1|Ann Lee|555-0101|Zoe Park|20270104|20270108|1200|1700|30"};
};

// The active requests, oldest first, under the list's captions; Close and Enter end it
// with the result set, Escape with it cleared.
TEST_F(RequestedAppointments, ListsTheActiveRequestsOldestFirst)
{
    struct Case {
        const char* name;
        Step close;
        int result;
    };
    const Case cases[] = {{"Close", press(&List::getCloseButton), 1},
                          {"Enter", pressKey(native::vk::returnKey), 1},
                          {"Escape", pressKey(native::vk::escape), 0}};
    const Step looksRight = with<List>([](List& d) {
        EXPECT_EQ(utf8(d.getTitle()), "Requested Appointments");
        EXPECT_EQ(utf8(d.getGrid().getCaption()), "Requested Appointments");
        std::vector<std::string> captions;
        // Visible columns only: the key that listed() reads through its column name has no caption
        // here.
        for (int i = 0; i < d.getGrid().getVisibleColumnCount(); ++i)
            captions.push_back(utf8(d.getGrid().getColumn(i)->caption));
        EXPECT_EQ(captions, (std::vector<std::string>{"Customer", "Telephone", "Requested<br>Stylist", "From Date",
                                                      "To Date", "From Time", "To Time", "Appointment<br>Length"}));
        // The buttons in a row under the grid, Close at the far end.
        const tyxRect grid = d.getGrid().getBounds();
        const tyxRect del = d.getDeleteButton().getBounds();
        // Positions are compared with one another and not with fixed pixels, so the layout may
        // move as long as the arrangement holds.
        EXPECT_GT(d.getSlotsButton().getBounds().y, grid.y + grid.height);
        EXPECT_EQ(d.getEditButton().getBounds().y, d.getSlotsButton().getBounds().y);
        EXPECT_GT(del.x, d.getEditButton().getBounds().x);
        EXPECT_GT(d.getCloseButton().getBounds().x, del.x + del.width);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> script = {looksRight, listIs(all)};
        // One picture is enough, as the list looks the same in the three runs. Enter ends with 1
        // as well, so the name makes the choice.
        if (c.result == 1 && std::string(c.name) == "Close")
            script.push_back(snapshot("requested-appointments"));
        script.push_back(c.close);
        EXPECT_EQ(runList(std::move(script)), c.result);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Each command without a selected row says what to select and changes nothing.
TEST_F(RequestedAppointments, CommandsNeedASelectedRow)
{
    // The grid keeps a row selected while it has rows: only an empty list has none.
    exec("DELETE FROM AppointmentRequest WHERE isactive = 'Y'");
    runList({listIs({}), press(&List::getSlotsButton), press(&List::getEditButton), press(&List::getDeleteButton),
             press(&List::getCloseButton)});
    // Boxes are recorded as "caption: text", and the leading colon comes from an empty caption.
    // The wording is compared letter for letter, so a change to a message has to be made here too.
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select an appointment request first",
                                               ": Please select an appointment request your wish to edit",
                                               ": Please select an appointment request your wish to delete"}));
    EXPECT_EQ(keys(), (std::vector<std::string>{"R4"}));
}

// An edit opens on the row's values; Cancel leaves the row as it was, OK (nothing booked)
// writes the twelve values back, keeping who took the request and when. A double click
// on a row edits it too.
TEST_F(RequestedAppointments, EditWritesTheValuesBack)
{
    // Taken before anything is touched, as the yardstick for the cancelled edit. The steps may
    // refer to it because runList returns before this test does.
    const std::string before = stored("R3");
    runList({selectRow(1), press(&List::getEditButton), with<Entry>([](Entry& d) {
                 EXPECT_EQ(utf8(d.customerKey), "C3");
                 EXPECT_EQ(utf8(d.getCustomerField().getText()), "Cy Moe");
                 EXPECT_EQ(utf8(d.getStylistBox().getSelectedValue()), "S2");
                 EXPECT_EQ(utf8(d.getServiceBox().getSelectedValue()), "Colour");
                 EXPECT_EQ(utf8(d.getNoteField().getText()), "Roots");
                 EXPECT_EQ(utf8(d.getTelephoneField().getText()), "");
                 EXPECT_EQ(utf8(d.getFromDateSelector().getDate()), "20270106");
                 EXPECT_EQ(utf8(d.getToDateSelector().getDate()), "20270107");
                 EXPECT_EQ(utf8(d.getFromTimeSelector().getTime()), "1300");
                 EXPECT_EQ(utf8(d.getToTimeSelector().getTime()), "1500");
                 EXPECT_EQ(utf8(d.getLengthSpinner().getText()), "60");
                 // This text exists to be thrown away: if Cancel wrote anything, the stored note
                 // would no longer match.
                 d.getNoteField().setText(u"Changed and cancelled");
             }),
             pressInEntry(&Entry::getCancelButton),
             with<List>([&](List&) { EXPECT_EQ(stored("R3"), before); }), listIs(all),
             // The double click opens the same edit.
             with<List>([](List& d) {
                 // The click needs the place where row 1 was drawn. The return after it keeps the
                 // failure below for the case where no such cell area is found.
                 for (const tyxGridCellArea& area : d.getGrid().getCellAreas())
                     if (area.row == 1 && area.column == 0) {
                         doubleClickAt(d.getHandle(), area.rect);
                         return;
                     }
                 ADD_FAILURE() << "row 1 is not painted";
             }),
             with<Entry>([](Entry& d) {
                 EXPECT_EQ(utf8(d.getCustomerField().getText()), "Cy Moe");
                 // The blanks around the note and the telephone are deliberate; the stored row has
                 // "Full head" and "555-0303" without them.
                 d.getNoteField().setText(u"  Full head ");
                 d.getTelephoneField().setText(u" 555-0303 ");
                 // Choosing the key S1 must change the stylist's stored name along with it, to Zoe
                 // Park.
                 d.getStylistBox().setSelectedValue(u"S1");
                 d.getServiceBox().setSelectedValue(u"Cut");
                 d.getFromDateSelector().setDate(u"20270111");
                 d.getToDateSelector().setDate(u"20270112");
                 d.getFromTimeSelector().setTimeText(u"0815");
                 d.getToTimeSelector().setTimeText(u"1145");
                 // One step up takes the length from 60 to 75 minutes.
                 d.getLengthSpinner().increase();
             }),
             pressInEntry(&Entry::getCustomerButton), pickCustomer(u"C9", u"Cy Moe-Lane"),
             pressInEntry(&Entry::getOkButton),
             // Offered slots, none taken: the request stays, edited.
             cancelChooser(), with<List>([&](List& d) {
                 // The final E2 and 20261202 tell who took the request and when, and the edit must
                 // not replace them with its own user and day.
                 EXPECT_EQ(stored("R3"), "C9|Cy Moe-Lane|S1|Zoe Park|555-0303|Cut|Full head|20270111|20270112|0815|"
                                         "1145|75|E2|20261202");
                 // The list is read anew after the edit and must still have the edited row
                 // selected.
                 EXPECT_EQ(d.getGrid().getSelectedRow(), 1);
             }),
             listIs({all[0], "R3|Cy Moe-Lane|555-0303|Zoe Park|20270111|20270112|0815|1145|75", all[2]}),
             press(&List::getCloseButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // A neighbouring row is read as well, to show that the update was confined to the selected
    // key.
    EXPECT_EQ(stored("R1"), "C1|Ann Lee|S1|Zoe Park|555-0101|Cut|Cut|20270104|20270108|1200|1700|30|E2|20261203");
}

// An edit the table refuses says so and leaves the stored row.
TEST_F(RequestedAppointments, EditRefusedSaysSo)
{
    // The trigger makes any UPDATE of a request fail while reading still works. The two databases
    // need different statements to raise an error from a trigger.
    if (onMariaDb())
        exec("CREATE TRIGGER requests_locked BEFORE UPDATE ON AppointmentRequest FOR EACH ROW SIGNAL SQLSTATE '45000' "
             "SET MESSAGE_TEXT = 'requests are locked'");
    else
        exec("CREATE TRIGGER requests_locked BEFORE UPDATE ON AppointmentRequest BEGIN "
             "SELECT RAISE(ABORT, 'requests are locked'); END");
    const std::string before = stored("R2");
    // OK leads to the slot chooser here too, so the script has to cancel it before the list is
    // active again.
    runList({selectRow(0), press(&List::getEditButton),
             with<Entry>([](Entry& d) { d.getNoteField().setText(u"Moustache too"); }),
             pressInEntry(&Entry::getOkButton), cancelChooser(), listIs(all), press(&List::getCloseButton)});
    // The user gets the general message, without the database's own "requests are locked".
    EXPECT_EQ(shown, (std::vector<std::string>{": Error updating the selected appointment request"}));
    EXPECT_EQ(stored("R2"), before);
}

// Delete asks first and removes the request only on Yes.
TEST_F(RequestedAppointments, DeletesOnYesOnly)
{
    // The answer is queued before the press, because the question opens while the press is being
    // handled and nothing could answer it from a later step. With No the row must survive in the
    // table and in the list.
    runList({selectRow(1), answer(AnswerNo), press(&List::getDeleteButton), listIs(all),
             with<List>([&](List&) { EXPECT_EQ(keys(), (std::vector<std::string>{"R1", "R2", "R3", "R4"})); }),
             selectRow(1), answer(AnswerYes), press(&List::getDeleteButton), listIs({all[0], all[2]}),
             press(&List::getCloseButton)});
    // R3 is gone from the table itself, not just marked inactive, and the inactive R4 is
    // untouched.
    EXPECT_EQ(keys(), (std::vector<std::string>{"R1", "R2", "R4"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A booking from the list, or from OK of an edit, takes the request off the list; a
// declined or cancelled one changes nothing.
TEST_F(RequestedAppointments, BookingRemovesTheRequest)
{
    struct Case {
        const char* name;
        std::vector<Step> script;
        std::vector<std::string> keysLeft;
        std::vector<std::string> booked;
        std::vector<std::string> boxes;
    };
    // The first slot offered is the start of R3's own window: 20270106 at 1300 with stylist S2 for
    // 60 minutes. The customer and the note come from the request as well.
    const std::string bookedR3 = "20270106|1300|S2|C3|Cy Moe|Roots|60|ACTIVE";
    // The confirming question is answered from the queue and so does not appear among the recorded
    // boxes, which leaves the success message alone. Where the chooser is cancelled no question
    // comes up, so no answer is queued.
    const std::vector<Case> cases = {
        {"slots, confirmed",
         {selectRow(1), answer(AnswerYes), press(&List::getSlotsButton), pickFirstSlot(), listIs({all[0], all[2]})},
         {"R1", "R2", "R4"},
         {bookedR3},
         {": Appointment booked successfully"}},
        {"slots, declined",
         {selectRow(1), answer(AnswerNo), press(&List::getSlotsButton), pickFirstSlot(), listIs(all)},
         {"R1", "R2", "R3", "R4"},
         {},
         {}},
        {"slots, chooser cancelled",
         {selectRow(1), press(&List::getSlotsButton), cancelChooser(), listIs(all)},
         {"R1", "R2", "R3", "R4"},
         {},
         {}},
        {"edit, confirmed",
         {selectRow(1), press(&List::getEditButton), answer(AnswerYes), pressInEntry(&Entry::getOkButton),
          pickFirstSlot(), listIs({all[0], all[2]})},
         {"R1", "R2", "R4"},
         {bookedR3},
         {": Appointment booked successfully"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The cases share one database, so the appointment booked by an earlier case has to go
        // first.
        exec("DELETE FROM Appointment");
        // After a declined or cancelled case R3 is still there, and after a booking it is not.
        // Deleting it before storing it again gives both the same start without a duplicate key.
        exec("DELETE FROM AppointmentRequest WHERE tyxuid = 'R3'");
        request({"R3", "20261202", "C3", "Cy Moe", "S2", "Amy Lin", "", "Colour", "Roots", "20270106", "20270107",
                 "1300", "1500", 60});
        // The cases are const, so the closing step is added to a copy.
        std::vector<Step> script = c.script;
        script.push_back(press(&List::getCloseButton));
        runList(std::move(script));
        EXPECT_EQ(keys(), c.keysLeft);
        EXPECT_EQ(appointments(), c.booked);
        EXPECT_EQ(shown, c.boxes);
    }
}

// The service desk's hook opens the list.
TEST_F(RequestedAppointments, OpensThroughTheServiceDesk)
{
    bool opened = false;
    // Comparing the rows shows that the hook opened this very list over the same database, and not
    // just some dialog.
    runScript({listIs(all), press(&List::getCloseButton)},
              [&](tyxFrame& main) { opened = serviceShowRequestedAppointments(&main); });
    EXPECT_TRUE(opened);
}

} // namespace

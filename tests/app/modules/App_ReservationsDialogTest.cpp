// The reservations list over a real shop database: the day on the strip and what it lists,
// and each add, edit and delete read back from the table with plain SELECTs.
#include "ModulesFixture.h"

#include "app/modules/restaurant/App_ReservationsDialog.h"
#include "app/modules/restaurant/ReservationDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using List = App_ReservationsDialog;
using Entry = ReservationDialog;

class ReservationList : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        if (HasFatalFailure())
            return;
        previousEdition = App_Software::instance()->getEdition();
        previousEmployee = theApplication().getCurrentEmployeeId();
        App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
        theApplication().setCurrentUser(u"E7", u"eve", u"");
        today = todayYYYYMMDD().toUtf8();
        // Another day of the month the strip opens on, so a click on its cell reaches it.
        otherDayOfMonth = today.substr(6, 2) == "01" ? 2 : 1;
        otherDay = today.substr(0, 6) + (otherDayOfMonth == 1 ? "01" : "02");
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(previousEmployee, u"", u"");
        App_Software::instance()->setEditionForTesting(previousEdition);
        ModulesFixture::TearDown();
    }

    // A stored reservation; a later stamp lists it earlier.
    void reservation(const std::string& key, const std::string& date, const std::string& time, const std::string& name,
                     const std::string& telephone, int count, const std::string& table, const std::string& status,
                     const std::string& stamp, const std::string& active = "Y")
    {
        exec("INSERT INTO Reservation (tyxuid, isactive, lastupdatedate, lastupdatetime, ReservationDate, "
             "ReservationTime, ReservationName, ReservationTelephone, ReservationCount, ReservedObject, ReservedOn, "
             "ReservedBy, ReservationStatus) VALUES ('" + key + "', '" + active + "', '20000101', '" + stamp + "', '" +
             date + "', '" + time + "', '" + name + "', '" + telephone + "', " + std::to_string(count) + ", '" + table +
             "', '20261101', 'E2', '" + status + "')");
    }
    // Every stored reservation but the seeded ones, "date|time|name|telephone|count|table|
    // reserved on|by|status|active", by name.
    std::vector<std::string> added()
    {
        return rows("SELECT ReservationDate, ReservationTime, ReservationName, ReservationTelephone, ReservationCount, "
                    "ReservedObject, ReservedOn, ReservedBy, ReservationStatus, isactive FROM Reservation WHERE "
                    "tyxuid NOT IN ('R1', 'R2', 'R3', 'R4', 'R5', 'R6', 'R7') ORDER BY ReservationName");
    }
    std::string stored(const std::string& key)
    {
        return single("SELECT ReservationDate, ReservationTime, ReservationName, ReservationTelephone, "
                      "ReservationCount, ReservedObject, ReservedOn, ReservedBy, ReservationStatus, isactive FROM "
                      "Reservation WHERE tyxuid = '" + key + "'");
    }

    void runList(std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) {
            List dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }

    // A click on the command menu's entry with that key.
    static Step command(const char16_t* key)
    {
        return [key](tyxWindow& w, native::WindowHandle h) {
            auto* list = dynamic_cast<List*>(&w);
            ASSERT_NE(list, nullptr) << "the list is not active";
            for (const tyxButtonMenu::Item& item : list->getCommandMenu().getItems())
                if (item.key == key) {
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            ADD_FAILURE() << "no entry " << tyxString(key).toUtf8();
        };
    }
    // A click on the strip's cell of that day of the shown month.
    static Step clickDay(int day)
    {
        return [day](tyxWindow& w, native::WindowHandle h) {
            auto* list = dynamic_cast<List*>(&w);
            ASSERT_NE(list, nullptr) << "the list is not active";
            const tyxHorizontalCalendar& strip = list->getDayStrip();
            int first = 0;
            while (first < tyxHorizontalCalendar::cellCount && strip.getCell(first).flag != 1)
                ++first;
            ASSERT_LT(first + day - 1, tyxHorizontalCalendar::cellCount);
            clickAt(h, strip.getCell(first + day - 1).rect);
        };
    }
    static Step pressInEntry(const tyxButton& (Entry::*button)() const)
    {
        return click<Entry>([button](Entry& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }

    // The list's rows in order, "date|time|name|telephone|count|table|status|key".
    static std::vector<std::string> listed(List& d)
    {
        tyxGridMemory& grid = d.getList();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"ReservationDate", u"ReservationTime", u"ReservationName",
                                           u"ReservationTelephone", u"ReservationCount", u"ReservedObject",
                                           u"ReservationStatus", u"reservationid"}) {
                tyxString text;
                grid.getCellText(row, column, text);
                line += (line.empty() ? "" : "|") + text.toUtf8();
            }
            all.push_back(line);
        }
        return all;
    }
    static Step listIs(std::vector<std::string> expected)
    {
        return with<List>([expected](List& d) { EXPECT_EQ(listed(d), expected); });
    }
    static Step selectRow(std::int64_t row)
    {
        return with<List>([row](List& d) { ASSERT_TRUE(d.getList().setSelectedRow(row)); });
    }

    tyxString previousEdition;
    tyxString previousEmployee;
    std::string today;
    std::string otherDay;
    int otherDayOfMonth = 1;
    int result = -1;
};

// The strip opens on today and the list holds that day's active reservations, the latest
// changed first; a click on another day lists that day, "Today" comes back. The guests'
// caption names them "#Guests" in the restaurant, "Guests" elsewhere.
TEST_F(ReservationList, ListsTheActiveReservationsOfTheChosenDay)
{
    reservation("R1", today, "1900", "Ann Lee", "555-0101", 4, "T1", "Active", "100000");
    reservation("R2", today, "2000", "Bob Ray", "555-0102", 2, "Patio", "Waiting", "110000");
    reservation("R3", today, "2030", "Cy Gone", "", 3, "T2", "Active", "120000", "N");
    reservation("R4", otherDay, "1230", "Dee Fox", "555-0104", 6, "T5", "Seated", "090000");
    reservation("R5", "20250101", "1230", "Eve Old", "", 1, "T5", "Completed", "130000");
    const std::vector<std::string> ofToday = {today + "|2000|Bob Ray|555-0102|2|Patio|Waiting|R2",
                                              today + "|1900|Ann Lee|555-0101|4|T1|Active|R1"};
    struct Case {
        const char16_t* edition;
        const char* guests;
    };
    for (const Case& c : {Case{u"VexaRestaurant", "#Guests"}, Case{u"VexaRetail", "Guests"}}) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        std::vector<Step> script = {
            with<List>([&](List& d) {
                EXPECT_EQ(utf8(d.getTitle()), "Reservations");
                EXPECT_EQ(utf8(d.getList().getCaption()), "Reservations");
                EXPECT_EQ(utf8(d.getDayStrip().getSelectedDate()), today);
                std::vector<std::string> captions;
                for (int i = 0; i < d.getList().getVisibleColumnCount(); ++i)
                    captions.push_back(utf8(d.getList().getColumn(i)->caption));
                EXPECT_EQ(captions, (std::vector<std::string>{"Date", "Time", "Name", c.guests, "Table", "Status"}));
                EXPECT_EQ(d.getList().getColumnCount(), 8);
                // Caption, key, text and background of each entry.
                std::vector<std::string> entries;
                for (const tyxButtonMenu::Item& item : d.getCommandMenu().getItems())
                    entries.push_back(utf8(item.caption) + "|" + utf8(item.key) + "|" + utf8(item.textColor.toString()) +
                                      "|" + utf8(item.backgroundColor.toString()));
                EXPECT_EQ(entries, (std::vector<std::string>{
                                       "Add Reservation|AddReservation|0,0,0|158,226,226",
                                       "Edit Reservation|EditReservation|0,0,0|158,226,226",
                                       "Delete Reservation|DeleteReservation|255,255,255|158,0,0"}));
                // The strip spans the top, the list and the menu share the middle.
                EXPECT_GT(d.getList().getBounds().y, d.getDayStrip().getBounds().y);
                EXPECT_GT(d.getCommandMenu().getBounds().x, d.getList().getBounds().x + d.getList().getBounds().width);
                EXPECT_GT(d.getCloseButton().getBounds().y,
                          d.getList().getBounds().y + d.getList().getBounds().height);
            }),
            listIs(ofToday)};
        if (App_Software::instance()->isRestaurant())
            script.push_back(snapshot("reservations"));
        script.insert(script.end(),
                      {clickDay(otherDayOfMonth),
                       with<List>([&](List& d) { EXPECT_EQ(utf8(d.getDayStrip().getSelectedDate()), otherDay); }),
                       listIs({otherDay + "|1230|Dee Fox|555-0104|6|T5|Seated|R4"}),
                       with<List>([](List& d) { clickAt(d.getHandle(), d.getDayStrip().getTodayButton()); }),
                       listIs(ofToday), click<List>([](List& d) -> const tyxButton& { return d.getCloseButton(); })});
        runList(std::move(script));
        EXPECT_EQ(result, 1);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A reservation added while the strip shows another day is for that day, entered today by
// the signed-in employee, and its row joins that day's list; one added with no status
// chosen stores none. A cancelled form stores nothing.
TEST_F(ReservationList, AddsForTheDayTheStripShows)
{
    reservation("R4", otherDay, "1230", "Dee Fox", "555-0104", 6, "T5", "Seated", "090000");
    std::string newKey;
    runList({command(u"AddReservation"), with<Entry>([](Entry& d) { d.getNameField().setText(u"Nobody"); }),
             pressInEntry(&Entry::getCancelButton), with<List>([&](List&) { EXPECT_TRUE(added().empty()); }),
             clickDay(otherDayOfMonth), command(u"AddReservation"), with<Entry>([](Entry& d) {
                 d.getNameField().setText(u"  Ann Lee ");
                 d.getTelephoneField().setText(u" 555-0101 ");
                 d.getTableField().setText(u" T4 ");
                 d.getCountSpinner().setValue(4);
                 d.getTimeField().setTimeText(u"1930");
                 d.getStatusBox().setSelectedText(u"Seated");
             }),
             pressInEntry(&Entry::getOkButton), with<List>([&](List& d) {
                 EXPECT_EQ(added(), (std::vector<std::string>{otherDay + "|1930|Ann Lee| 555-0101 |4|T4|" + today +
                                                              "|E7|Seated|Y"}));
                 ASSERT_EQ(d.getList().getRowCount(), 2);
                 tyxString key;
                 d.getList().getCellText(1, u"reservationid", key);
                 newKey = utf8(key);
                 EXPECT_EQ(single("SELECT ReservationName FROM Reservation WHERE tyxuid = '" + newKey + "'"),
                           "Ann Lee");
                 EXPECT_EQ(listed(d), (std::vector<std::string>{
                                          otherDay + "|1230|Dee Fox|555-0104|6|T5|Seated|R4",
                                          otherDay + "|1930|Ann Lee| 555-0101 |4|T4|Seated|" + newKey}));
             }),
             // Back on today: no status chosen is stored as none.
             with<List>([](List& d) { clickAt(d.getHandle(), d.getDayStrip().getTodayButton()); }), listIs({}),
             command(u"AddReservation"), with<Entry>([](Entry& d) {
                 d.getNameField().setText(u"Bob Ray");
                 d.getTableField().setText(u"Bar");
                 d.getTimeField().setTimeText(u"0815");
             }),
             pressInEntry(&Entry::getOkButton), with<List>([&](List& d) {
                 EXPECT_EQ(added(), (std::vector<std::string>{
                                        otherDay + "|1930|Ann Lee| 555-0101 |4|T4|" + today + "|E7|Seated|Y",
                                        today + "|0815|Bob Ray||1|Bar|" + today + "|E7||Y"}));
                 ASSERT_EQ(listed(d).size(), 1u);
                 EXPECT_EQ(listed(d)[0].rfind(today + "|0815|Bob Ray||1|Bar||", 0), 0u) << listed(d)[0];
             }),
             // Read back, the new one first (changed last); the list shows values trimmed.
             clickDay(otherDayOfMonth), with<List>([&](List& d) {
                 EXPECT_EQ(listed(d), (std::vector<std::string>{otherDay + "|1930|Ann Lee|555-0101|4|T4|Seated|" + newKey,
                                                                otherDay + "|1230|Dee Fox|555-0104|6|T5|Seated|R4"}));
             }),
             pressKey(native::vk::returnKey)});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(result, 1);
}

// An edit opens on the row's values and rewrites everything it shows but the day, which
// stays with who entered it and when; a cancelled edit changes nothing.
TEST_F(ReservationList, EditKeepsTheDay)
{
    reservation("R6", "20261130", "1815", "Dee Fox", "555-7", 2, "T9", "Waiting", "090000");
    reservation("R7", "20261130", "1200", "Max Reed", "", 5, "T3", "Active", "080000");
    const std::string before = stored("R6");
    runList({with<List>([](List& d) {
                 d.getDayStrip().setSelectedDate(2026, 11, 30);
                 d.reload();
             }),
             listIs({"20261130|1815|Dee Fox|555-7|2|T9|Waiting|R6", "20261130|1200|Max Reed||5|T3|Active|R7"}),
             selectRow(0), command(u"EditReservation"), with<Entry>([](Entry& d) {
                 EXPECT_EQ(utf8(d.getNameField().getText()), "Dee Fox");
                 EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-7");
                 EXPECT_EQ(utf8(d.getTableField().getText()), "T9");
                 EXPECT_EQ(utf8(d.getCountSpinner().getText()), "2");
                 tyxString time;
                 d.getTimeField().getTime(time);
                 EXPECT_EQ(utf8(time), "1815");
                 EXPECT_EQ(utf8(d.getStatusBox().getSelectedText()), "Waiting");
                 d.getNameField().setText(u"Dee Lane");
                 d.getCountSpinner().increase();
             }),
             pressInEntry(&Entry::getCancelButton), with<List>([&](List&) { EXPECT_EQ(stored("R6"), before); }),
             selectRow(0), command(u"EditReservation"), with<Entry>([](Entry& d) {
                 d.getNameField().setText(u" Dee Lane ");
                 d.getTelephoneField().setText(u"555-8");
                 d.getTableField().setText(u"T10");
                 d.getCountSpinner().increase();
                 d.getTimeField().setTimeText(u"1900");
                 d.getStatusBox().setSelectedText(u"Seated");
             }),
             pressInEntry(&Entry::getOkButton), with<List>([&](List&) {
                 EXPECT_EQ(stored("R6"), "20261130|1900|Dee Lane|555-8|3|T10|20261101|E2|Seated|Y");
                 EXPECT_EQ(single("SELECT COUNT(*) FROM Reservation"), "2");
             }),
             listIs({"20261130|1900|Dee Lane|555-8|3|T10|Seated|R6", "20261130|1200|Max Reed||5|T3|Active|R7"}),
             pressKey(native::vk::escape)});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(result, 0);
}

// Delete asks first: No keeps the reservation, Yes marks it inactive and takes its row
// away, and it stays away when the day is read again.
TEST_F(ReservationList, DeletesOnYesOnly)
{
    reservation("R1", today, "1900", "Ann Lee", "555-0101", 4, "T1", "Active", "100000");
    reservation("R2", today, "2000", "Bob Ray", "555-0102", 2, "Patio", "Waiting", "110000");
    const std::vector<std::string> both = {today + "|2000|Bob Ray|555-0102|2|Patio|Waiting|R2",
                                           today + "|1900|Ann Lee|555-0101|4|T1|Active|R1"};
    runList({selectRow(1), answer(AnswerNo), command(u"DeleteReservation"), listIs(both),
             with<List>([&](List&) { EXPECT_EQ(single("SELECT isactive FROM Reservation WHERE tyxuid = 'R1'"), "Y"); }),
             selectRow(1), answer(AnswerYes), command(u"DeleteReservation"), with<List>([&](List&) {
                 EXPECT_EQ(rows("SELECT tyxuid, isactive FROM Reservation ORDER BY tyxuid"),
                           (std::vector<std::string>{"R1|N", "R2|Y"}));
             }),
             listIs({both[0]}), with<List>([](List& d) { d.reload(); }), listIs({both[0]}),
             click<List>([](List& d) -> const tyxButton& { return d.getCloseButton(); })});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// What the list says when it cannot act: nothing to select on an empty day, a reservation
// gone since the list was read, and an edit, a delete and an add the database refuses
// (its text; the stored row and the list unchanged).
TEST_F(ReservationList, RefusalsShowTheirMessage)
{
    runList({command(u"EditReservation"), command(u"DeleteReservation"),
             [this](tyxWindow&, native::WindowHandle) {
                 reservation("R1", today, "1900", "Ann Lee", "555-0101", 4, "T1", "Active", "100000");
                 reservation("R2", today, "2000", "Bob Ray", "555-0102", 2, "Patio", "Waiting", "110000");
             },
             with<List>([](List& d) { d.reload(); }),
             [this](tyxWindow&, native::WindowHandle) {
                 exec("UPDATE Reservation SET isactive = 'N' WHERE tyxuid = 'R2'");
                 for (const char* change : {"UPDATE", "INSERT"}) {
                     const std::string name = std::string("reservation_locked_") + change;
                     if (onMariaDb())
                         exec("CREATE TRIGGER " + name + " BEFORE " + change + " ON Reservation FOR EACH ROW SIGNAL "
                              "SQLSTATE '45000' SET MESSAGE_TEXT = 'reservations are locked'");
                     else
                         exec("CREATE TRIGGER " + name + " BEFORE " + change + " ON Reservation BEGIN "
                              "SELECT RAISE(ABORT, 'reservations are locked'); END");
                 }
             },
             selectRow(0), command(u"EditReservation"), selectRow(1), command(u"EditReservation"),
             with<Entry>([](Entry& d) { d.getNameField().setText(u"Ann Locked"); }), pressInEntry(&Entry::getOkButton),
             with<List>([&](List&) { EXPECT_EQ(stored("R1"), today + "|1900|Ann Lee|555-0101|4|T1|20261101|E2|Active|Y"); }),
             listIs({today + "|2000|Bob Ray|555-0102|2|Patio|Waiting|R2",
                     today + "|1900|Ann Lee|555-0101|4|T1|Active|R1"}),
             // The soft delete is an update too: refused, the row stays listed and active.
             selectRow(1), answer(AnswerYes), command(u"DeleteReservation"),
             with<List>([&](List&) { EXPECT_EQ(single("SELECT isactive FROM Reservation WHERE tyxuid = 'R1'"), "Y"); }),
             command(u"AddReservation"), with<Entry>([](Entry& d) {
                 d.getNameField().setText(u"Cy Moe");
                 d.getTableField().setText(u"T3");
             }),
             pressInEntry(&Entry::getOkButton), listIs({today + "|2000|Bob Ray|555-0102|2|Patio|Waiting|R2",
                                                        today + "|1900|Ann Lee|555-0101|4|T1|Active|R1",
                                                        }),
             click<List>([](List& d) -> const tyxButton& { return d.getCloseButton(); })});
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "Reservation selection missing: Please select the reservation you wish to edit.");
    EXPECT_EQ(shown[1], "Reservation selection missing: Please select the reservation you wish to delete.");
    EXPECT_EQ(shown[2], ": Error retrieving the reservation record");
    EXPECT_EQ(shown[3].rfind(": ", 0), 0u) << shown[3];
    EXPECT_NE(shown[3].find("reservations are locked"), std::string::npos) << shown[3];
    EXPECT_EQ(shown[4], shown[3]);
    EXPECT_EQ(shown[5], shown[3]);
}

} // namespace

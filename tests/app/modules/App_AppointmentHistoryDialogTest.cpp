// One customer's appointment history over a real shop database: which rows it lists and
// in which order, its captions, and how it closes.
#include "ModulesFixture.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/modules/service/App_AppointmentHistoryDialog.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using History = App_AppointmentHistoryDialog;

class AppointmentHistory : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        if (HasFatalFailure())
            return;
        // A2 and A3 share a day: listed as stored, not by time.
        appointment("A1", "C1", "Colour", "Roots", "20270110", "1400", "ACTIVE");
        appointment("A2", "C1", "Cut", "Fringe", "20270105", "1500", "COMPLETED");
        appointment("A3", "C1", "Shave", "", "20270105", "0900", "CANCELLED");
        appointment("A4", "C1", "Perm", "Old", "20261201", "1000", "NOSHOW");
        appointment("A5", "C1", "Dye", "Gone", "20261101", "1000", "ACTIVE", "N");
        appointment("A6", "C2", "Cut", "Other", "20270105", "1000", "ACTIVE");
    }
    void appointment(const std::string& key, const std::string& customer, const std::string& name,
                     const std::string& description, const std::string& date, const std::string& time,
                     const std::string& status, const std::string& active = "Y")
    {
        exec("INSERT INTO Appointment (tyxuid, isactive, CustomerID, Name, Description, AppointmentDate, "
             "AppointmentTime, AppointmentLengthInMinutes, AppointmentStatus, ScheduleeID) VALUES ('" + key + "', '" +
             active + "', '" + customer + "', '" + name + "', '" + description + "', '" + date + "', '" + time +
             "', 30, '" + status + "', 'S1')");
    }
    // The grid's rows, "key|name|description|date|time|status".
    static std::vector<std::string> listed(History& d)
    {
        tyxGridDatabase& grid = d.getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"tyxuid", u"Name", u"Description", u"AppointmentDate",
                                           u"AppointmentTime", u"AppointmentStatus"}) {
                tyxString text;
                grid.getCellText(row, column, text);
                line += (line.empty() ? "" : "|") + utf8(text);
            }
            all.push_back(line);
        }
        return all;
    }
};

// The customer's active appointments of every status by date, two on a day in the order
// they were stored; another customer's and deactivated rows are not listed, and a customer
// without appointments gets an empty grid. The caption names the customer's key.
TEST_F(AppointmentHistory, ListsTheCustomersAppointmentsByDate)
{
    struct Case {
        const char16_t* customer;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {u"C1",
         {"A4|Perm|Old|20261201|1000|NOSHOW", "A2|Cut|Fringe|20270105|1500|COMPLETED",
          "A3|Shave||20270105|0900|CANCELLED", "A1|Colour|Roots|20270110|1400|ACTIVE"}},
        {u"C2", {"A6|Cut|Other|20270105|1000|ACTIVE"}},
        {u"C3", {}},
    };
    for (const Case& c : cases) {
        const std::string key = tyxString(c.customer).toUtf8();
        SCOPED_TRACE(key);
        const Step listsTheRows = with<History>([&c, key](History& d) {
            EXPECT_EQ(utf8(d.getTitle()), "Customer Appointment History");
            EXPECT_EQ(utf8(d.getGrid().getCaption()), "History of appointments for customer " + key);
            std::vector<std::string> captions;
            for (int i = 0; i < d.getGrid().getVisibleColumnCount(); ++i)
                captions.push_back(utf8(d.getGrid().getColumn(i)->caption));
            EXPECT_EQ(captions,
                      (std::vector<std::string>{"Appointment Name", "Description", "Date", "Time", "Status"}));
            EXPECT_EQ(listed(d), c.rows);
            // Close under the grid's right end.
            const tyxRect grid = d.getGrid().getBounds();
            EXPECT_GT(d.getCloseButton().getBounds().y, grid.y + grid.height);
            EXPECT_GT(d.getCloseButton().getBounds().x, grid.x + grid.width / 2);
        });
        const Step close = click<History>([](History& d) -> const tyxComponent& { return d.getCloseButton(); });
        run({listsTheRows, close}, [&](tyxFrame& main) {
            History dialog(c.customer);
            dialog.showModal(&main);
        });
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Enter closes with the result set, Close and Escape with it cleared; the service desk's
// hook opens the history of the customer it is given.
TEST_F(AppointmentHistory, ClosesAndOpensThroughTheServiceDesk)
{
    struct Case {
        const char* name;
        Step close;
        int result;
    };
    const Case cases[] = {
        {"Close", click<History>([](History& d) -> const tyxComponent& { return d.getCloseButton(); }), 0},
        {"Enter", pressKey(native::vk::returnKey), 1},
        {"Escape", pressKey(native::vk::escape), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = -1;
        run({c.close}, [&](tyxFrame& main) {
            History dialog(u"C1");
            dialog.result = 5;
            dialog.showModal(&main);
            result = dialog.result;
        });
        EXPECT_EQ(result, c.result);
    }
    bool opened = false;
    run({with<History>([](History& d) { EXPECT_EQ(listed(d).size(), 1u); }), pressKey(native::vk::escape)},
        [&](tyxFrame& main) { opened = serviceShowAppointmentHistory(&main, u"C2"); });
    EXPECT_TRUE(opened);
}

} // namespace

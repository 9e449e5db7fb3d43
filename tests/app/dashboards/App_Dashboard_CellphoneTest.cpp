#include "DashboardDialogScript.h"

#include "app/dashboards/App_Dashboard_Cellphone.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/records/AirtimePaymentRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/sales/App_SaleDialog.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Phone = App_Dashboard_Cellphone;

// These four captions appear once a load has succeeded and tell which view a grid shows. A grid
// that has never loaded has a different, spaced-out caption, which the last test relies on.
constexpr const char* unprocessedCaption = "Airtime Payments Requiring Processing With the Carrier";
constexpr const char* processedCaption = "Most Recent Processed Airtime Payments";
constexpr const char* queuedCaption = "Queued Repairs";
constexpr const char* completedCaption = "Most Recent Completed Repairs Which Have Not Been Picked Up";

// The day count days after 1 January 2025 as YYYYMMDD.
std::string dayAfterNewYear(int count)
{
    using namespace std::chrono;
    // Adding to sys_days carries over month ends: count 0 gives 20250101, 31 gives 20250201 and
    // 299 gives 20251027.
    const year_month_day day{sys_days{year{2025} / January / 1} + days{count}};
    char text[16];
    // Zero padding keeps each date eight characters wide, so text order equals date order and the
    // newest-first lists can be checked as strings.
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

// The cellular edition's home: the home dashboard with the cellular dashboard placed, in a
// headless frame of 1280 x 800. Buttons are pressed and fields typed into by posted input.
// The service desk's entry dialogs and the return screens are recording stand-ins.
class CellphoneDashboard : public DashboardDialogScript {
protected:
    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the steps below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        installEditionDashboards();
        ann = addCustomer(u"Ann", u"Lee");
        // The hook reads onPayment and saves when the dialog is opened, not here, so a test may
        // set either one after SetUp.
        serviceHooks().openAirtimePayment = [this](tyxComponent* parent, const tyxString& number) {
            return standIn("payment", parent, number, onPayment);
        };
        serviceHooks().openRepairOrder = [this](tyxComponent* parent, const tyxString& number) {
            return standIn("repair", parent, number, onRepair);
        };
        rebuild();
    }

    // A new home, which loads both grids as it is built.
    void rebuild()
    {
        build(u"VexaCellular");
        // Fetched again at each build, since the pointer belongs to the home just made. Grid or
        // button references taken before a rebuild must not be used after it. The cast gives null
        // if another dashboard fills the slot, and the assertion then leaves rebuild before the
        // frame is shown.
        phone = dynamic_cast<Phone*>(dashboard->getCurrentDashboard());
        ASSERT_NE(phone, nullptr) << "the cellular slot holds the cellular dashboard";
        showInFrame();
    }

    bool standIn(const std::string& what, tyxComponent* parent, const tyxString& number,
                 const std::function<void()>& action)
    {
        EXPECT_EQ(parent, phone) << "opened over the dashboard";
        // An entry is the kind, a colon and the number. A new entry comes with an empty number and
        // is noted as "payment:", while an existing row is noted with its NativeID after the
        // colon.
        opened.push_back(what + ":" + number.toUtf8());
        // Runs before the result is returned, as a real dialog stores its row before it closes.
        // Rows added here are therefore in the table by the time the dashboard decides whether to
        // reload.
        if (action)
            action();
        return saves;
    }

    // reference and returned: nullptr stores NULL. The payment's NativeID.
    std::string addPayment(const std::string& imei, const std::string& telephone, const char* reference,
                           const std::string& date, const tyxString& customer = tyxString(), double amount = 20)
    {
        AirtimePaymentRecord payment;
        payment.CarrierID = u"CARRIER";
        // An empty customer stands for Ann, so a test names a customer only when it needs another
        // one or an id that matches nobody.
        payment.CustomerID = customer.isEmpty() ? ann : customer;
        payment.EmployeeID = u"EMP";
        payment.IMEI = utf8ToWide(imei);
        payment.Telephone = utf8ToWide(telephone);
        payment.Description = u"Prepaid top-up";
        // The record gets empty text both for nullptr and for "", so the difference between the
        // two is not carried by save.
        payment.ReferenceNumber = utf8ToWide(reference != nullptr ? reference : "");
        payment.EntryDate = utf8ToWide(date);
        payment.PaymentAmount = amount;
        tyxString error;
        EXPECT_EQ(payment.save(error), 1) << error.toUtf8();
        const std::string set = reference == nullptr ? "NULL" : "'" + std::string(reference) + "'";
        // Written after the save to put the exact NULL or quoted text into the row. The tests need
        // both forms, as a payment with either one counts as unprocessed.
        exec("UPDATE AirtimePayment SET ReferenceNumber = " + set + " WHERE tyxuid = '" + utf8(payment.getUid()) + "'");
        // This is the number the dashboard passes on when the row is double-clicked, so tests
        // compare it with the entries in opened.
        return single("SELECT NativeID FROM AirtimePayment WHERE tyxuid = '" + utf8(payment.getUid()) + "'");
    }
    std::string addRepair(const std::string& imei, const std::string& telephone, const char* status,
                          const char* returned, const std::string& date, const tyxString& customer = tyxString())
    {
        RepairOrderRecord repair;
        repair.CarrierID = u"CARRIER";
        repair.CustomerID = customer.isEmpty() ? ann : customer;
        repair.EmployeeID = u"EMP";
        repair.IMEI = utf8ToWide(imei);
        repair.Telephone = utf8ToWide(telephone);
        repair.Description = u"Cracked screen";
        repair.RepairStatus = utf8ToWide(status);
        repair.EntryDate = utf8ToWide(date);
        tyxString error;
        EXPECT_EQ(repair.save(error), 1) << error.toUtf8();
        const std::string set = returned == nullptr ? "NULL" : "'" + std::string(returned) + "'";
        // As with payments, the flag is set by SQL once the row exists, because NULL, "N" and "Y"
        // are three separate cases: the views list "N" and leave out the other two.
        exec("UPDATE RepairOrder SET ReturnedToOwner = " + set + " WHERE tyxuid = '" + utf8(repair.getUid()) + "'");
        return single("SELECT NativeID FROM RepairOrder WHERE tyxuid = '" + utf8(repair.getUid()) + "'");
    }

    // The grid's rows, the named cells of each joined by "|".
    static Strings listed(tyxGrid& grid, std::initializer_list<const char16_t*> cells)
    {
        Strings out;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (const char16_t* cell : cells) {
                tyxString text;
                grid.getCellText(row, cell, text);
                // The bar is added once the line holds text, so an empty middle cell still shows:
                // IMEI 1002 without a reference gives "1002||20260106". An empty first cell would
                // lose its bar, so name a column first that is filled, such as IMEI.
                line += (line.empty() ? "" : "|") + text.toUtf8();
            }
            out.push_back(line);
        }
        return out;
    }
    Strings payments() { return listed(phone->getPaymentsGrid(), {u"IMEI", u"CarrierReferenceNumber", u"EntryDate"}); }
    Strings repairs() { return listed(phone->getRepairsGrid(), {u"IMEI", u"RepairStatus", u"ReturnedToOwner"}); }
    static Strings column(tyxGrid& grid, const char16_t* cell) { return listed(grid, {cell}); }

    void press(tyxButton& button)
    {
        // A button that was not laid out has no area to hit. Failing here points at the layout
        // instead of at a click that had no effect. The assertion ends press, not the calling
        // test.
        ASSERT_GT(button.getBounds().width, 0) << "laid out";
        DashboardFixture::clickAt(button.getBounds());
    }
    // Replaces the field's text by typing, then presses the button.
    void lookUp(tyxTextField& field, tyxButton& button, const std::u16string& text)
    {
        // Cleared first so that the field holds just the new text; the check after typing confirms
        // this before the button is pressed.
        field.setText(tyxString());
        typeInto(field, text);
        EXPECT_EQ(field.getText(), tyxString(text));
        press(button);
    }
    // A double click on the row's first cell, as the clerk gives it.
    void doubleClickRow(tyxGrid& grid, std::int64_t row)
    {
        // The cell areas come from painting, so a grid that has just been reloaded must be painted
        // before its rows can be located.
        host->paintNow();
        tyxRect cell;
        // If the row has no painted cell, for example because it is scrolled out of view, cell
        // keeps its initial value and the width check below stops the click.
        for (const tyxGridCellArea& area : grid.getCellAreas())
            if (area.row == row && area.column == 0)
                cell = area.rect;
        ASSERT_GT(cell.width, 0) << "the row was painted";
        doubleClickAt(host->getHandle(), cell);
        // The clicks are posted, so the queue has to be emptied before the caller looks at opened
        // or at the grid.
        drain();
    }

    // Borrowed from the home that rebuild made last; the fixture does not delete it.
    Phone* phone = nullptr;
    tyxString ann;
    // Grows over the whole test, so loops clear it before each case.
    Strings opened;
    bool saves = false;
    std::function<void()> onPayment;
    std::function<void()> onRepair;
};

// The statements of the queues and lookups, also run on the MariaDB server.
class CellphoneDashboardQueues : public CellphoneDashboard {};

TEST_F(CellphoneDashboard, TheHomePlacesItsTitleFieldsButtonsAndTwoGrids)
{
    EXPECT_EQ(phone->getTitleLabel().getText().toUtf8(), "Cellular Store POS Software");
    EXPECT_EQ(phone->getTitleLabel().getAlignment(), 0);

    // The getters are held as member pointers, so the table names a button without calling
    // anything until the loop applies it to the current phone.
    struct Placed {
        const char* caption;
        tyxButton& (Phone::*button)();
        const char16_t* picture;
        int column, row;
    };
    const Placed buttons[] = {
        {"Airtime Payment", &Phone::getAirtimePaymentButton, u"payment.gif", 2, 2},
        {"Processed Payments", &Phone::getProcessedPaymentsButton, u"processed.gif", 2, 3},
        {"Unprocessed Payments", &Phone::getUnprocessedPaymentsButton, u"unprocessed.gif", 2, 4},
        {"Repair", &Phone::getRepairButton, u"repair.gif", 2, 6},
        {"Completed Repairs", &Phone::getCompletedRepairsButton, u"processed.gif", 2, 7},
        {"Queued Repairs", &Phone::getQueuedRepairsButton, u"unprocessed.gif", 2, 8},
        {"Order", &Phone::getOrderButton, u"order.gif", 2, 11},
        {"Returns / No Receipt", &Phone::getReturnsNoReceiptButton, u"returnsnoreceipt.gif", 2, 13},
        {"Returns / Receipt", &Phone::getReturnsReceiptButton, u"returnsreceipt.gif", 2, 14},
        {"Find IMEI", &Phone::getFindImeiButton, u"find.gif", 1, 0},
        {"Find Telephone", &Phone::getFindTelephoneButton, u"find.gif", 2, 0},
    };
    for (const Placed& expected : buttons) {
        SCOPED_TRACE(expected.caption);
        tyxButton& button = (phone->*expected.button)();
        EXPECT_EQ(button.getText().toUtf8(), expected.caption);
        EXPECT_EQ(button.getImage(), theApplication().getImagePath(expected.picture));
        EXPECT_EQ(button.getLayoutColumn(), expected.column);
        EXPECT_EQ(button.getLayoutRow(), expected.row);
        EXPECT_GT(button.getBounds().width, 0);
    }
    // The header's fields sit under their buttons; the grids fill the left column.
    EXPECT_EQ(phone->getImeiField().getBounds().x, phone->getFindImeiButton().getBounds().x);
    // Y grows downwards, so the larger value means the field lies below its button.
    EXPECT_GT(phone->getImeiField().getBounds().y, phone->getFindImeiButton().getBounds().y);
    EXPECT_EQ(phone->getTelephoneField().getBounds().x, phone->getFindTelephoneButton().getBounds().x);
    const tyxRect paymentsArea = phone->getPaymentsGrid().getBounds();
    const tyxRect repairsArea = phone->getRepairsGrid().getBounds();
    EXPECT_EQ(paymentsArea.x, repairsArea.x);
    // The strict comparison asks for a gap between the two grids, not just that they do not
    // overlap.
    EXPECT_GT(repairsArea.y, paymentsArea.y + paymentsArea.height);
    EXPECT_LT(paymentsArea.x + paymentsArea.width, phone->getAirtimePaymentButton().getBounds().x);

    struct ColumnCase {
        tyxGrid& grid;
        Strings columns;
    };
    // Flattens a column to one string so that a mismatch prints readably: name, caption, weight,
    // alignment, type and visibility, as in "PaymentAmount|Payment<br>Amount|2|2|1|shown". An
    // editable column would get one more part, and since no expected string has it, the test also
    // proves the grids read-only.
    auto describe = [](tyxGrid& grid) {
        Strings out;
        for (int i = 0; i < grid.getColumnCount(); ++i) {
            const tyxGridColumn* c = grid.getColumn(i);
            out.push_back(c->name.toUtf8() + "|" + c->caption.toUtf8() + "|" + std::to_string(c->weight) + "|" +
                          std::to_string(c->alignment) + "|" + std::to_string(c->type) + "|" +
                          (c->visible ? "shown" : "hidden") + (c->editable ? "|editable" : ""));
        }
        return out;
    };
    // The hidden itemid column is part of the contract: it carries the row's number, which a
    // double click hands to the dialog.
    const ColumnCase grids[] = {
        {phone->getPaymentsGrid(),
         {"IMEI|IMEI|2|4|1|shown", "Telephone|Telephone|2|4|1|shown", "Description|Description|3|0|1|shown",
          "PaymentAmount|Payment<br>Amount|2|2|1|shown", "CustomerName|Customer|2|0|1|shown",
          "CarrierReferenceNumber|Carrier Reference#|2|0|1|shown", "EntryDate|Entered On|2|4|7|shown",
          "itemid|itemid|2|4|1|hidden"}},
        {phone->getRepairsGrid(),
         {"IMEI|IMEI|2|4|1|shown", "Telephone|Telephone|2|4|1|shown", "Description|Description|3|0|1|shown",
          "CustomerName|Customer|3|0|1|shown", "RepairStatus|Repair Status|2|4|1|shown",
          "ReturnedToOwner|Returned to Owner|2|4|1|shown", "EntryDate|Entered On|2|4|7|shown",
          "itemid|itemid|2|4|1|hidden"}},
    };
    for (const ColumnCase& c : grids)
        EXPECT_EQ(describe(c.grid), c.columns);
}

TEST_F(CellphoneDashboard, TheFilledHomeIsPainted)
{
    const tyxString bob = addCustomer(u"Bob", u"Marsh");
    addPayment("356938035643809", "5551230001", nullptr, "20261221", ann, 25);
    addPayment("490154203237518", "5551230002", "", "20261222", bob, 40);
    addPayment("353918058472331", "5551230003", nullptr, "20261224", bob, 15.5);
    addRepair("356938035643811", "5551230004", "Not Started", "N", "20261220");
    addRepair("490154203237520", "5551230005", "In Progress", "N", "20261223", bob);
    // The grids were first filled in SetUp, before these rows existed, so a new home is needed to
    // show them.
    rebuild();
    // NULL and empty references both count as unprocessed, hence three rows. The first one is the
    // payment of 20261224, which is why the checks below expect Bob and the amount stored for that
    // IMEI.
    ASSERT_EQ(phone->getPaymentsGrid().getRowCount(), 3);
    ASSERT_EQ(phone->getRepairsGrid().getRowCount(), 2);
    // The amount is shown as the statement returns it.
    EXPECT_EQ(column(phone->getPaymentsGrid(), u"PaymentAmount").front(),
              single("SELECT PaymentAmount FROM AirtimePayment WHERE IMEI = '353918058472331'"));
    EXPECT_EQ(column(phone->getPaymentsGrid(), u"CustomerName").front(), "Bob Marsh");

    host->paintNow();
    const std::string screenshots = screenshotFolder();
    // Taking an error code keeps create_directories from throwing. If the folder could not be
    // made, the check on the written picture fails instead.
    std::error_code ignored;
    std::filesystem::create_directories(screenshots, ignored);
    EXPECT_TRUE(native::writeWindowPng(host->getHandle(), screenshots + "/cellular-home.png"));
}

TEST_F(CellphoneDashboard, OrderOpensAPickupOrderWithoutACustomerAndReturnsGoThroughTheirOpeners)
{
    addPayment("111122223333", "5550001", nullptr, "20260101");
    rebuild();
    const Strings before = payments();
    // The script answers the sale dialog while the button press is still being handled. It
    // inspects the sale and closes it unchanged.
    run({with<App_SaleDialog>([](App_SaleDialog& d) {
            EXPECT_EQ(d.getSale().getOrderType().toUtf8(), "Pickup");
            EXPECT_TRUE(d.getSale().getCustomerId().isEmpty());
            d.closeUnchanged();
        })},
        [this](tyxFrame&) { press(phone->getOrderButton()); });
    addPayment("444455556666", "5550002", nullptr, "20260102");
    EXPECT_EQ(payments(), before) << "no grid is reloaded after an order";

    // Without openers the returns buttons do nothing; with them each opens its screen.
    press(phone->getReturnsNoReceiptButton());
    press(phone->getReturnsReceiptButton());
    EXPECT_TRUE(opened.empty());
    setScreenOpener(DashboardScreen::ReturnsNoReceipt, [this](tyxComponent* parent) {
        EXPECT_EQ(parent, phone);
        opened.push_back("no receipt");
    });
    setScreenOpener(DashboardScreen::ReturnsWithReceipt, [this](tyxComponent* parent) {
        EXPECT_EQ(parent, phone);
        opened.push_back("receipt");
    });
    press(phone->getReturnsNoReceiptButton());
    press(phone->getReturnsReceiptButton());
    EXPECT_EQ(opened, (Strings{"no receipt", "receipt"}));
    // A missing opener must be silent too: no message box may have appeared during the first two
    // presses.
    EXPECT_TRUE(shown.empty());
}

TEST_F(CellphoneDashboard, TheCurrentCustomerIsTheContainersSelection)
{
    // Starts with a leftover value to prove that the call empties id when it returns 0, so callers
    // never keep an earlier customer by accident.
    tyxString id = u"stale";
    EXPECT_EQ(phone->getCurrentCustomer(id), 0);
    EXPECT_TRUE(id.isEmpty());
    dashboard->showCustomer(ann);
    EXPECT_EQ(phone->getCurrentCustomer(id), 1);
    EXPECT_EQ(id, ann);

    // A dashboard made on its own has no container to ask, and must give the same answer as a
    // container without a selection.
    Phone alone;
    id = u"stale";
    EXPECT_EQ(alone.getCurrentCustomer(id), 0) << "without the container";
    EXPECT_TRUE(id.isEmpty());
}

TEST_F(CellphoneDashboardQueues, EachGridListsItsTwoViewsByStatusNewestFirst)
{
    // An id without a customer row. Payments 1005 and 1006 and repair 2006 use it and carry the
    // newest dates, so they would head their lists if the statements kept rows whose customer is
    // missing.
    const tyxString orphan = u"no-such-customer";
    addPayment("1001", "5550001", nullptr, "20260105");
    addPayment("1002", "5550002", "", "20260106");
    addPayment("1003", "5550003", "CONF-9", "20260103");
    addPayment("1004", "5550004", "CONF-8", "20260104");
    addPayment("1005", "5550005", nullptr, "20260107", orphan);
    addPayment("1006", "5550006", "CONF-7", "20260108", orphan);
    addRepair("2001", "5550001", "Not Started", "N", "20260105");
    addRepair("2002", "5550002", "In Progress", "N", "20260106");
    addRepair("2003", "5550003", "Completed", "N", "20260103");
    addRepair("2004", "5550004", "Not Started", "Y", "20260107");
    addRepair("2005", "5550005", "In Progress", nullptr, "20260108");
    addRepair("2006", "5550006", "Not Started", "N", "20260109", orphan);
    rebuild();

    // Built with the payments to process and the queued repairs.
    EXPECT_EQ(phone->getPaymentsGrid().getCaption().toUtf8(), unprocessedCaption);
    EXPECT_EQ(payments(), (Strings{"1002||20260106", "1001||20260105"}));
    EXPECT_EQ(phone->getRepairsGrid().getCaption().toUtf8(), queuedCaption);
    // Four repairs drop out here: 2003 is Completed, 2004 is back with its owner, 2005 has a NULL
    // flag and 2006 has no customer.
    EXPECT_EQ(repairs(), (Strings{"2002|In Progress|N", "2001|Not Started|N"}));

    struct ViewCase {
        const char* name;
        tyxButton& (Phone::*button)();
        bool payments;
        const char* caption;
        Strings rows;
    };
    // The order matters: the home opens on the unprocessed payments and queued repairs, so each
    // grid is first switched away and then back. A button that did nothing would fail at once.
    const ViewCase cases[] = {
        {"processed payments", &Phone::getProcessedPaymentsButton, true, processedCaption,
         {"1004|CONF-8|20260104", "1003|CONF-9|20260103"}},
        {"payments to process", &Phone::getUnprocessedPaymentsButton, true, unprocessedCaption,
         {"1002||20260106", "1001||20260105"}},
        // Every repair not yet back with its owner, whatever its status.
        {"completed repairs", &Phone::getCompletedRepairsButton, false, completedCaption,
         {"2002|In Progress|N", "2001|Not Started|N", "2003|Completed|N"}},
        {"queued repairs", &Phone::getQueuedRepairsButton, false, queuedCaption,
         {"2002|In Progress|N", "2001|Not Started|N"}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        press((phone->*c.button)());
        tyxGridMemory& grid = c.payments ? phone->getPaymentsGrid() : phone->getRepairsGrid();
        EXPECT_EQ(grid.getCaption().toUtf8(), c.caption);
        EXPECT_EQ(c.payments ? payments() : repairs(), c.rows);
    }
    // The loop left the payments grid on its unprocessed view, where 1002 and 1001 both belong to
    // Ann.
    EXPECT_EQ(column(phone->getPaymentsGrid(), u"CustomerName"), (Strings{"Ann Lee", "Ann Lee"}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(CellphoneDashboardQueues, AGridHoldsTheLatest251Rows)
{
    // One transaction around the 600 records spares a commit for each statement. It must be
    // committed before the rebuild, which reads the rows.
    ASSERT_EQ(database->beginTransaction(), 1);
    for (int day = 0; day < 300; ++day) {
        const std::string imei = "35" + std::to_string(100000 + day);
        addPayment(imei, "555" + std::to_string(day), nullptr, dayAfterNewYear(day));
        addRepair(imei, "555" + std::to_string(day), "Not Started", "N", dayAfterNewYear(day));
    }
    ASSERT_EQ(database->commitTransaction(), 1);
    rebuild();
    for (tyxGridMemory* grid : {&phone->getPaymentsGrid(), &phone->getRepairsGrid()}) {
        SCOPED_TRACE(grid->getCaption().toUtf8());
        const Strings dates = column(*grid, u"EntryDate");
        // Days 0 to 299 are stored and the newest 251 kept, so the list runs from day 299 down to
        // day 299 - 250 = 49, that is from 20251027 to 20250219. The 49 oldest rows, days 0 to 48,
        // are cut off.
        ASSERT_EQ(dates.size(), 251U);
        EXPECT_EQ(dates.front(), dayAfterNewYear(299));
        EXPECT_EQ(dates.back(), dayAfterNewYear(49));
    }
}

TEST_F(CellphoneDashboardQueues, LookupsNarrowBothQueuesAndMatchTypedWildcardsLiterally)
{
    addPayment("351234567890", "5551234", nullptr, "20260110");
    // Contains 1234 like the row before it, but has a reference and so is processed. A lookup
    // returns to the unprocessed view and must leave it out.
    addPayment("351234000000", "5551234", "CONF-1", "20260111");
    addPayment("AB%1-77", "5550001", nullptr, "20260109");
    // Would be found by AB%1 if the percent sign worked as a wildcard, since it could stand for
    // the X. The same pairing is used for CD_2 with CDX2-2, and for the telephone text 9_76 with
    // 5559876.
    addPayment("ABX1-78", "5550002", nullptr, "20260108");
    addPayment("CD_2-1", "449_76", nullptr, "20260107");
    addPayment("CDX2-2", "5559876", nullptr, "20260106");
    // If the typed exclamation mark were not escaped itself, it would be taken as the escape for
    // the 3 and the search would look for EF3, missing this row.
    addPayment("EF!3-1", "5550003", nullptr, "20260105");
    addRepair("351234567890", "5551234", "In Progress", "N", "20260110");
    // Matches 1234 as well, but is Completed and so is not in the queued view that a lookup shows.
    addRepair("351234111111", "5551234", "Completed", "N", "20260111");
    addRepair("CD_2-1", "449_76", "Not Started", "N", "20260107");
    addRepair("CDX2-2", "5559876", "Not Started", "N", "20260106");
    rebuild();

    struct LookupCase {
        const char* name;
        bool byImei;
        std::u16string typed;
        // The message expected when the text is too short; empty means that the lookup runs.
        std::string box;
        Strings payments;
        Strings repairs;
    };
    // The match may start anywhere in the number: 1234 is found from the third character of
    // 351234567890 and at the end of telephone 5551234. Three characters are refused although 123
    // and 555 would also have matched rows.
    const LookupCase cases[] = {
        {"three characters", true, u"123", ": Please enter at least 4 characters of the IMEI you wish to lookup",
         {}, {}},
        {"four characters", true, u"1234", "", {"351234567890"}, {"351234567890"}},
        {"a percent sign", true, u"AB%1", "", {"AB%1-77"}, {}},
        {"an underscore", true, u"CD_2", "", {"CD_2-1"}, {"CD_2-1"}},
        {"the escape character", true, u"EF!3", "", {"EF!3-1"}, {}},
        {"three digits", false, u"555", ": Please enter at least 4 digits of the Telephone number you wish to find",
         {}, {}},
        {"four digits", false, u"1234", "", {"351234567890"}, {"351234567890"}},
        {"a telephone underscore", false, u"9_76", "", {"CD_2-1"}, {"CD_2-1"}},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from the other views, which a lookup leaves.
        press(phone->getProcessedPaymentsButton());
        press(phone->getCompletedRepairsButton());
        // Taken after both view buttons, so the comparison for a refused lookup is with the
        // processed and completed views.
        const Strings paymentsBefore = payments();
        const Strings repairsBefore = repairs();
        shown.clear();
        lookUp(c.byImei ? phone->getImeiField() : phone->getTelephoneField(),
               c.byImei ? phone->getFindImeiButton() : phone->getFindTelephoneButton(), c.typed);
        // A refused lookup shows its message and changes nothing else: rows and captions of both
        // grids stay on the views chosen above.
        if (!c.box.empty()) {
            EXPECT_EQ(shown, Strings{c.box});
            EXPECT_EQ(payments(), paymentsBefore);
            EXPECT_EQ(repairs(), repairsBefore);
            EXPECT_EQ(phone->getPaymentsGrid().getCaption().toUtf8(), processedCaption);
            EXPECT_EQ(phone->getRepairsGrid().getCaption().toUtf8(), completedCaption);
            continue;
        }
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(column(phone->getPaymentsGrid(), u"IMEI"), c.payments);
        EXPECT_EQ(column(phone->getRepairsGrid(), u"IMEI"), c.repairs);
        EXPECT_EQ(phone->getPaymentsGrid().getCaption().toUtf8(), unprocessedCaption);
        EXPECT_EQ(phone->getRepairsGrid().getCaption().toUtf8(), queuedCaption);
        // The field keeps what was typed.
        EXPECT_EQ((c.byImei ? phone->getImeiField() : phone->getTelephoneField()).getText(), tyxString(c.typed));
    }
}

TEST_F(CellphoneDashboardQueues, ALookupStaysThroughASavedDoubleClickUntilAViewButton)
{
    const std::string firstPayment = addPayment("1111", "5550001", nullptr, "20260101");
    addPayment("2222", "5559999", nullptr, "20260102");
    const std::string firstRepair = addRepair("1111", "5550001", "Not Started", "N", "20260101");
    addRepair("2222", "5559999", "Not Started", "N", "20260102");
    rebuild();
    // The text 0001 is part of 5550001 but not of 5559999, so each grid is narrowed to its first
    // row.
    lookUp(phone->getTelephoneField(), phone->getFindTelephoneButton(), u"0001");
    ASSERT_EQ(column(phone->getPaymentsGrid(), u"IMEI"), Strings{"1111"});
    ASSERT_EQ(column(phone->getRepairsGrid(), u"IMEI"), Strings{"1111"});

    // Each dialog stores one more matching and one more other row before it reports a save.
    saves = true;
    // 7770001 passes the filter and 7779999 does not. A reload that kept the filter shows 3333
    // alone, while one that lost it would show 4444 as well.
    onPayment = [this] {
        addPayment("3333", "7770001", nullptr, "20260103");
        addPayment("4444", "7779999", nullptr, "20260104");
    };
    onRepair = [this] {
        addRepair("3333", "7770001", "In Progress", "N", "20260103");
        addRepair("4444", "7779999", "In Progress", "N", "20260104");
    };
    struct GridCase {
        const char* name;
        tyxGridMemory& (Phone::*grid)();
        tyxButton& (Phone::*viewButton)();
        std::string opened;
        const tyxString& (Phone::*telephoneFilter)() const;
    };
    const GridCase cases[] = {
        {"payments", &Phone::getPaymentsGrid, &Phone::getUnprocessedPaymentsButton, "payment:" + firstPayment,
         &Phone::getPaymentsTelephoneFilter},
        {"repairs", &Phone::getRepairsGrid, &Phone::getQueuedRepairsButton, "repair:" + firstRepair,
         &Phone::getRepairsTelephoneFilter},
    };
    // Each grid has its own filter. The payments case ends by clearing the payments filter, yet
    // the repairs case after it still expects its grid to be narrowed to 0001.
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        tyxGridMemory& grid = (phone->*c.grid)();
        // Row 0 is the one row the lookup left, so its number is that of the first record stored.
        doubleClickRow(grid, 0);
        EXPECT_EQ(opened, Strings{c.opened}) << "opened by the row's number";
        EXPECT_EQ(column(grid, u"IMEI"), (Strings{"3333", "1111"})) << "reloaded with the same filter";
        EXPECT_EQ((phone->*c.telephoneFilter)().toUtf8(), "0001");

        press((phone->*c.viewButton)());
        // All four rows are back, including 4444, which was stored during the dialog but hidden by
        // the filter until now.
        EXPECT_EQ(column(grid, u"IMEI"), (Strings{"4444", "3333", "2222", "1111"})) << "the filter cleared";
        EXPECT_TRUE((phone->*c.telephoneFilter)().isEmpty());
    }
    EXPECT_TRUE(phone->getRepairsImeiFilter().isEmpty());
}

TEST_F(CellphoneDashboardQueues, TheNewEntryButtonsAlwaysReloadAndADoubleClickOnlyAfterASave)
{
    addPayment("1111", "5550001", nullptr, "20260101");
    const std::string repair = addRepair("1111", "5550001", "Not Started", "N", "20260101");
    rebuild();
    int added = 0;
    // Stores a payment and a repair whichever dialog was opened, so a reload of the wrong grid
    // would show up in its row count. The counter gives each pair its own IMEI, from 5001 on.
    // Their date is later than that of 1111, which therefore stays last. The counter is captured
    // by reference, so these callbacks must not run after the test body ends.
    const auto addOne = [this, &added] {
        const std::string imei = std::to_string(5000 + ++added);
        addPayment(imei, "5550009", nullptr, "20260201");
        addRepair(imei, "5550009", "Not Started", "N", "20260201");
    };
    onPayment = addOne;
    onRepair = addOne;
    const std::string payment = column(phone->getPaymentsGrid(), u"itemid").front();

    struct ReloadCase {
        const char* name;
        bool payments;
        bool byDoubleClick;
        bool saved;
        std::string opened;
        bool reloaded;
    };
    // Counts grow from case to case. The first four dialogs add four rows, so the unsaved payment
    // double click starts at 5 rows and stays at 5 although a sixth was stored. The next case
    // starts at 6 after the view buttons reload, and ends at 7.
    const ReloadCase cases[] = {
        {"new payment, not saved", true, false, false, "payment:", true},
        {"new payment, saved", true, false, true, "payment:", true},
        {"new repair, not saved", false, false, false, "repair:", true},
        {"new repair, saved", false, false, true, "repair:", true},
        {"payment row, not saved", true, true, false, "payment:" + payment, false},
        {"payment row, saved", true, true, true, "payment:" + payment, true},
        {"repair row, not saved", false, true, false, "repair:" + repair, false},
        {"repair row, saved", false, true, true, "repair:" + repair, true},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        tyxGridMemory& grid = c.payments ? phone->getPaymentsGrid() : phone->getRepairsGrid();
        tyxGridMemory& other = c.payments ? phone->getRepairsGrid() : phone->getPaymentsGrid();
        // Each case starts from both grids as stored, the stand-ins' row last in the list.
        press(phone->getUnprocessedPaymentsButton());
        press(phone->getQueuedRepairsButton());
        // Counted after the view buttons have reloaded both grids, so that rows stored by the
        // previous case but not yet shown are not taken for a reload.
        const std::int64_t rows = grid.getRowCount();
        const std::int64_t otherRows = other.getRowCount();
        ASSERT_EQ(column(grid, u"IMEI").back(), "1111");
        opened.clear();
        saves = c.saved;
        // The last row is used for the double click because it is 1111, whose number the expected
        // entry holds; newer rows are added above it.
        if (c.byDoubleClick)
            doubleClickRow(grid, rows - 1);
        else
            press(c.payments ? phone->getAirtimePaymentButton() : phone->getRepairButton());
        EXPECT_EQ(opened, Strings{c.opened});
        EXPECT_EQ(grid.getRowCount(), c.reloaded ? rows + 1 : rows);
        EXPECT_EQ(other.getRowCount(), otherRows) << "the other grid is not reloaded";
    }

    // A double click on an empty grid, and a mouse event from elsewhere, open nothing.
    exec("DELETE FROM AirtimePayment");
    // Deleting in the database does not touch the grid, so the view button has to reload it before
    // it is empty.
    press(phone->getUnprocessedPaymentsButton());
    ASSERT_EQ(phone->getPaymentsGrid().getRowCount(), 0);
    opened.clear();
    const tyxRect area = phone->getPaymentsGrid().getBounds();
    // An empty grid has no row cell to aim at, so the double click goes to a small square in the
    // middle of the grid.
    doubleClickAt(host->getHandle(), {area.x + area.width / 2, area.y + area.height / 2, 4, 4});
    drain();
    MouseEvent elsewhere;
    // Passed straight to the dashboard with the Order button's id as its source. A double click
    // must be taken as a row's only if it comes from one of the grids.
    elsewhere.sourceId = phone->getOrderButton().getId();
    elsewhere.clickCount = 2;
    phone->mouseEvent(elsewhere);
    EXPECT_TRUE(opened.empty());
}

TEST_F(CellphoneDashboardQueues, AFailingStatementLeavesTheRowsTheCaptionAndTheView)
{
    addPayment("1111", "5550001", nullptr, "20260101");
    addRepair("1111", "5550001", "Not Started", "N", "20260101");
    rebuild();
    // Gives both grids a filter that is not empty, so a failed load that wrongly cleared it can be
    // noticed.
    lookUp(phone->getImeiField(), phone->getFindImeiButton(), u"1111");

    struct FailCase {
        const char* name;
        const char* statement;
        bool paymentsFail;
        bool repairsFail;
    };
    // The drops add up, as no table is put back. From the second case on both statements fail,
    // which is why paymentsFail stays true there.
    const FailCase cases[] = {
        {"payments gone", "DROP TABLE AirtimePayment", true, false},
        {"repairs gone", "DROP TABLE RepairOrder", true, true},
        {"customers gone", "DROP TABLE Customer", true, true},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Strings paymentsBefore = payments();
        const Strings repairsBefore = repairs();
        const tyxString paymentsCaption = phone->getPaymentsGrid().getCaption();
        const tyxString repairsCaption = phone->getRepairsGrid().getCaption();
        exec(c.statement);
        press(phone->getProcessedPaymentsButton());
        press(phone->getCompletedRepairsButton());
        // The rows must be the same even where a load succeeds. In the first case the repairs do
        // switch to the completed view, but the single repair, Not Started and not returned,
        // belongs to both views.
        EXPECT_EQ(payments(), paymentsBefore);
        EXPECT_EQ(repairs(), repairsBefore);
        // A grid left with painting off would look frozen on screen, so the failure path has to
        // turn it on again as well.
        EXPECT_EQ(phone->getPaymentsGrid().isPaintEnabled(), 1) << "painting back on";
        EXPECT_EQ(phone->getRepairsGrid().isPaintEnabled(), 1);
        if (c.paymentsFail) {
            EXPECT_EQ(phone->getPaymentsGrid().getCaption(), paymentsCaption);
            // The pressed button asked for the processed view. The flag, caption and filter must
            // go on describing the rows still shown, so they may change only after a load has
            // succeeded.
            EXPECT_EQ(phone->getShowProcessedPayments(), 0) << "the view of the last load stays";
            EXPECT_EQ(phone->getPaymentsImeiFilter().toUtf8(), "1111");
        }
        if (c.repairsFail) {
            EXPECT_EQ(phone->getRepairsGrid().getCaption(), repairsCaption);
            EXPECT_EQ(phone->getShowCompletedRepairs(), 0);
            EXPECT_EQ(phone->getRepairsImeiFilter().toUtf8(), "1111");
        } else {
            // Dropping the payments table leaves the repairs statement working, so here the button
            // takes full effect: new caption, filter cleared.
            EXPECT_EQ(phone->getRepairsGrid().getCaption().toUtf8(), completedCaption);
            EXPECT_TRUE(phone->getRepairsImeiFilter().isEmpty());
            // Back to the lookup's view for the next case.
            lookUp(phone->getImeiField(), phone->getFindImeiButton(), u"1111");
        }
    }
    EXPECT_TRUE(shown.empty()) << "no message";

    // Built over the missing tables, the grids keep their first captions and no rows.
    rebuild();
    // The spaced-out text is what a grid is created with. Seeing it proves that no load has
    // replaced it with one of the captions checked earlier.
    EXPECT_EQ(phone->getPaymentsGrid().getCaption().toUtf8(),
              "U n p r o c e s s e d  A i r t i m e   P a y m e n t s");
    EXPECT_EQ(phone->getRepairsGrid().getCaption().toUtf8(), "Q u e u e d   R e p a i r s");
    EXPECT_EQ(phone->getPaymentsGrid().getRowCount(), 0);
}

} // namespace

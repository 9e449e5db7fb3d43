// The jewelry store's repair entry over a real shop database: what a save refuses and
// stores, the return to the owner, find and print by number, the two states and a loaded
// order saved again, each row read back with plain SELECTs.
#include "ServiceDeskFixture.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/modules/service/App_GeneralRepair.h"
#include "app/search/CustomerSearchDialog.h"

#include <string>
#include <vector>

namespace {

using General = App_GeneralRepair;

class GeneralRepairEntry : public DeskEntryFixture<General> {
protected:
    GeneralRepairEntry() : DeskEntryFixture(u"VexaJewelry") {}
    void runGeneral(const std::string& number, const tyxString& customer, std::vector<Step> script)
    {
        const tyxString orderNumber = utf8ToWide(number);
        runEntry<General>([orderNumber, customer] { return new General(orderNumber, customer); }, std::move(script));
    }

    // The stored orders, "CustomerID|EmployeeID|Telephone|Description|EntryDate|RepairStatus|
    // ReturnedToOwner|ReturnedToOwnerDate|CarrierID|IMEI|Password", by NativeID.
    std::vector<std::string> orders()
    {
        return rows("SELECT CustomerID, EmployeeID, Telephone, Description, EntryDate, RepairStatus, ReturnedToOwner, "
                    "ReturnedToOwnerDate, CarrierID, IMEI, Password FROM RepairOrder ORDER BY NativeID");
    }
    std::string count(const std::string& where = "1 = 1")
    {
        return single("SELECT COUNT(*) FROM RepairOrder WHERE " + where);
    }
};

// A new order without a customer, then one whose telephone is blank, is refused with the
// first missing value, stores nothing and keeps the dialog open as typed. A complete one is
// stored with every field, the signed-in employee and no carrier, IMEI or pass code.
TEST_F(GeneralRepairEntry, SaveRefusesInOrderAndStoresTheEntry)
{
    struct Case {
        const char* name;
        bool withCustomer;
        const char16_t* telephone;
        const char* message;
    };
    for (const Case& c : {Case{"no customer", false, u"555-0102", ": Customer ID is not set"},
                          Case{"blank telephone", true, u"   ", ": Telephone number is not set"}}) {
        SCOPED_TRACE(c.name);
        runGeneral("", c.withCustomer ? customerKey : tyxString(),
                   {act([&](General& d) { d.getTelephoneField().setText(c.telephone); }), pressIn(&General::getSaveButton),
                    shownIs({c.message}), act([&](General& d) {
                        EXPECT_EQ(count(), "0");
                        EXPECT_EQ(utf8(d.getTelephoneField().getText()), tyxString(c.telephone).toUtf8());
                        EXPECT_TRUE(d.getNumberField().getText().isEmpty());
                    }),
                    pressIn(&General::getCloseButton)});
        EXPECT_FALSE(savedAfter);
    }

    runGeneral("", customerKey,
               {act([&](General& d) {
                    EXPECT_EQ(utf8(d.getTitle()), "Repair Order Entry");
                    EXPECT_EQ(d.getWidth(), 600 + 1);
                    EXPECT_EQ(d.getHeight(), 475 + 1);
                    // The customer passed in brings its name and telephone.
                    EXPECT_EQ(utf8(d.getCustomerField().getText()), "Ann Lee");
                    EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-0101");
                    EXPECT_EQ(utf8(d.getDateField().getDate()), today);
                    d.getDateField().setDate(u"20261120");
                    d.getRepairFields().estimateField.setText(u"120.50");
                    d.getRepairFields().depositField.setText(u"20.00");
                    d.getNoteArea().setText(u"Ring\r\nresized");
                    d.getRepairFields().statusBox.setSelectedText(u"In Progress");
                }),
                snapshot("general-repair"), answer(AnswerNo), pressIn(&General::getSaveButton)});
    EXPECT_TRUE(takeShown().empty());
    EXPECT_TRUE(savedAfter);
    EXPECT_EQ(orders(), (std::vector<std::string>{utf8(customerKey) +
                                                  "|E7|555-0101|Ring\r\nresized|20261120|In Progress|N||||"}));
    EXPECT_EQ(count("EstimatedRepairAmount = 120.5 AND PaymentAmount = 20"), "1");
}

// "Returned to Owner" stores its status whatever the list shows and keeps the return
// date; unchecked, the list's status is stored with no date. Opened again, the list
// selects what was stored and an order with no date shows today.
TEST_F(GeneralRepairEntry, ReturnedToOwnerDecidesTheStatusAndTheDate)
{
    struct Case {
        const char* name;
        bool returned;
        const char* stored;
        std::string dateShown;
    };
    for (const Case& c : {Case{"returned", true, "Returned To Owner|Y|20261205", "20261205"},
                          Case{"still in the shop", false, "Repaired|N|", today}}) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM RepairOrder");
        runGeneral("", customerKey,
                   {act([&](General& d) {
                        d.getRepairFields().statusBox.setSelectedText(u"Repaired");
                        d.getRepairFields().returnedBox.setChecked(c.returned);
                        d.getRepairFields().returnedDateField.setDate(u"20261205");
                    }),
                    answer(AnswerNo), pressIn(&General::getSaveButton)});
        EXPECT_EQ(single("SELECT RepairStatus, ReturnedToOwner, ReturnedToOwnerDate FROM RepairOrder"), c.stored);
        const std::string number = single("SELECT NativeID FROM RepairOrder");
        runGeneral(number, tyxString(), {act([&](General& d) {
                                             EXPECT_EQ(utf8(d.getNumberField().getText()), number);
                                             EXPECT_EQ(utf8(d.getRepairFields().statusBox.getSelectedText()),
                                                       c.returned ? "Returned To Owner" : "Repaired");
                                             EXPECT_EQ(d.getRepairFields().returnedBox.isChecked(), c.returned ? 1 : 0);
                                             EXPECT_EQ(utf8(d.getRepairFields().returnedDateField.getDate()),
                                                       c.dateShown);
                                         }),
                                         pressKey(native::vk::escape)});
        EXPECT_FALSE(savedAfter);
    }
    EXPECT_TRUE(takeShown().empty());
}

// Find wants a number and says when none matches; a found order fills the fields but the
// entry stays new (customer and amounts editable, Print off), and Save updates that row.
// Print wants a number and prints whatever the field holds without loading it.
TEST_F(GeneralRepairEntry, FindAndPrintGoByTheNumberField)
{
    const std::string number = storeRepair(u"In Progress", 0, u"");
    runGeneral("", tyxString(),
               {pressIn(&General::getFindButton), shownIs({": Please enter the repair order id and press Find again"}),
                pressIn(&General::getPrintButton), shownIs({}), // off while nothing is held
                act([](General& d) { d.getNumberField().setText(u"999"); }), pressIn(&General::getFindButton),
                shownIs({"Repair not found: Not found!"}), act([&](General& d) {
                    EXPECT_TRUE(d.getCustomerField().getText().isEmpty());
                    d.getNumberField().setText(utf8ToWide(number));
                }),
                pressIn(&General::getFindButton), act([&](General& d) {
                    EXPECT_TRUE(takeShown().empty());
                    EXPECT_EQ(utf8(d.getCustomerField().getText()), "Ann Lee");
                    EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-0199");
                    EXPECT_EQ(utf8(d.getNoteArea().getText()), "Chain clasp");
                    EXPECT_EQ(utf8(d.getDateField().getDate()), "20261101");
                    EXPECT_EQ(utf8(d.getRepairFields().estimateField.getText()), "45.50");
                    EXPECT_EQ(utf8(d.getRepairFields().depositField.getText()), "10.00");
                    EXPECT_EQ(utf8(d.getRepairFields().statusBox.getSelectedText()), "In Progress");
                    EXPECT_EQ(d.getCustomerButton().isEnabled(), 1);
                    EXPECT_EQ(d.getRepairFields().estimateField.isEnabled(), 1);
                    EXPECT_EQ(d.getPrintButton().isEnabled(), 0);
                    d.getRepairFields().depositField.setText(u"15.00");
                    d.getNoteArea().setText(u"Chain clasp, new ring");
                }),
                answer(AnswerNo), pressIn(&General::getSaveButton)});
    EXPECT_TRUE(savedAfter);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(single("SELECT NativeID, Description, EmployeeID FROM RepairOrder"),
              number + "|Chain clasp, new ring|E7");
    EXPECT_EQ(count("PaymentAmount = 15"), "1");

    // Print with an emptied field, then with a number typed over the loaded one.
    runGeneral(number, tyxString(),
               {act([](General& d) { d.getNumberField().setText(u""); }), pressIn(&General::getPrintButton),
                shownIs({": No record is currently selected"}),
                act([](General& d) { d.getNumberField().setText(u"42"); }), pressIn(&General::getPrintButton),
                shownIs({}), pressIn(&General::getCloseButton)});
    EXPECT_FALSE(savedAfter);
}

// Select Customer offers New Customer but no walk-in; a cancelled pick changes nothing,
// a chosen customer brings its name and its own telephone.
TEST_F(GeneralRepairEntry, SelectCustomerBringsTheCustomersTelephone)
{
    runGeneral("", tyxString(),
               {act([](General& d) { d.getTelephoneField().setText(u"555-7777"); }), pressIn(&General::getCustomerButton),
                with<CustomerSearchDialog>([](CustomerSearchDialog& d) {
                    EXPECT_EQ(d.showsNew(), 1);
                    EXPECT_EQ(d.showsWalkIn(), 0);
                }),
                click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getCancelButton(); }),
                act([](General& d) {
                    EXPECT_TRUE(d.getCustomerKey().isEmpty());
                    EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-7777");
                }),
                pressIn(&General::getCustomerButton), pickInFinder("Customer Selection", u"Ann Lee"),
                act([&](General& d) {
                    EXPECT_EQ(d.getCustomerKey(), customerKey);
                    EXPECT_EQ(utf8(d.getCustomerField().getText()), "Ann Lee");
                    EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-0101");
                }),
                pressIn(&General::getCloseButton)});
    EXPECT_TRUE(takeShown().empty());
}

// A new entry edits everything; a loaded order keeps what was taken in and leaves the
// note, the status and the return open. Print is on only while an order is held, so a
// number with no row opens empty, read-only and silent, with Print off.
TEST_F(GeneralRepairEntry, TheTwoStatesDecideWhatCanChange)
{
    const std::vector<ControlState<General>> table = {
        {"number", [](General& d) -> const tyxComponent& { return d.getNumberField(); }, true, true},
        {"find", [](General& d) -> const tyxComponent& { return d.getFindButton(); }, true, true},
        {"customer", [](General& d) -> const tyxComponent& { return d.getCustomerField(); }, false, false},
        {"select customer", [](General& d) -> const tyxComponent& { return d.getCustomerButton(); }, true, false},
        {"telephone", [](General& d) -> const tyxComponent& { return d.getTelephoneField(); }, true, false},
        {"payment date", [](General& d) -> const tyxComponent& { return d.getDateField(); }, true, false},
        {"estimate", [](General& d) -> const tyxComponent& { return d.getRepairFields().estimateField; }, true, false},
        {"deposit", [](General& d) -> const tyxComponent& { return d.getRepairFields().depositField; }, true, false},
        {"note", [](General& d) -> const tyxComponent& { return d.getNoteArea(); }, true, true},
        {"status", [](General& d) -> const tyxComponent& { return d.getRepairFields().statusBox; }, true, true},
        {"returned", [](General& d) -> const tyxComponent& { return d.getRepairFields().returnedBox; }, true, true},
        {"returned on",
         [](General& d) -> const tyxComponent& { return d.getRepairFields().returnedDateField; }, true, true},
        {"save", [](General& d) -> const tyxComponent& { return d.getSaveButton(); }, true, true},
        {"close", [](General& d) -> const tyxComponent& { return d.getCloseButton(); }, true, true},
    };
    const std::string number = storeRepair(u"Not Started", 0, u"");
    struct Case {
        const char* name;
        std::string number;
        bool loaded;
        int print;
        const char* customer;
    };
    for (const Case& c : {Case{"new", "", false, 0, ""}, Case{"loaded", number, true, 1, "Ann Lee"},
                          Case{"number without a row", "999", true, 0, ""}}) {
        SCOPED_TRACE(c.name);
        runGeneral(c.number, tyxString(), {act([&](General& d) {
                                               EXPECT_EQ(enabledNow(d, table), enabledExpected(table, c.loaded));
                                               EXPECT_EQ(d.getPrintButton().isEnabled(), c.print);
                                               EXPECT_EQ(utf8(d.getCustomerField().getText()), c.customer);
                                           }),
                                           pressIn(&General::getCloseButton)});
    }
    EXPECT_TRUE(takeShown().empty());
}

// A loaded order saved again rewrites its own row (one row, not two) with the current
// user, keeping what only the cellular entry edits, and the opener learns it was saved; Close and Escape leave the row and the flag
// alone, and Enter saves.
TEST_F(GeneralRepairEntry, ALoadedOrderUpdatesItsOwnRow)
{
    // A cellular order's carrier, IMEI and pass code ride along untouched.
    const std::string number = storeRepair(u"In Progress", 0, u"", u"9911", carrierKey);
    const std::string cellular = single("SELECT CarrierID, IMEI FROM RepairOrder");
    struct Case {
        const char* name;
        std::vector<Step> finish;
        bool saves;
    };
    const std::vector<Case> cases = {
        {"Close", {pressIn(&General::getCloseButton)}, false},
        {"Escape", {pressKey(native::vk::escape)}, false},
        {"Save", {answer(AnswerNo), pressIn(&General::getSaveButton)}, true},
        {"Enter", {answer(AnswerYes), pressKey(native::vk::returnKey)}, true},
        // In the note, Enter is a line break.
        {"Enter in the note",
         {act([](General& d) { d.setFocusedComponent(&d.getNoteArea()); }), pressKey(native::vk::returnKey),
          act([](General& d) { EXPECT_NE(utf8(d.getNoteArea().getText()).find("\r\n"), std::string::npos); }),
          pressIn(&General::getCloseButton)},
         false},
    };
    int status = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = single("SELECT Description, RepairStatus FROM RepairOrder");
        const tyxString newStatus = status++ % 2 == 0 ? u"Repaired" : u"Cannot Repair";
        std::vector<Step> script = {act([&](General& d) {
            d.getNoteArea().setText(utf8ToWide(std::string("Seen: ") + c.name));
            d.getRepairFields().statusBox.setSelectedText(newStatus);
        })};
        script.insert(script.end(), c.finish.begin(), c.finish.end());
        runGeneral(number, tyxString(), std::move(script));
        EXPECT_EQ(savedAfter, c.saves);
        EXPECT_EQ(count(), "1");
        if (c.saves)
            EXPECT_EQ(single("SELECT NativeID, Description, RepairStatus, EmployeeID, CustomerID FROM RepairOrder"),
                      number + "|Seen: " + c.name + "|" + newStatus.toUtf8() + "|E7|" + utf8(customerKey));
        else
            EXPECT_EQ(single("SELECT Description, RepairStatus FROM RepairOrder"), before);
        EXPECT_EQ(single("SELECT CarrierID, IMEI FROM RepairOrder"), cellular);
        RepairOrderRecord order;
        ASSERT_EQ(order.findByNativeID(utf8ToWide(number)), 1);
        EXPECT_EQ(utf8(order.Password), "9911");
    }

    // The home's hook gives the dialog's flag.
    bool hookSaved = true;
    run({pressIn(&General::getCloseButton)},
        [&](tyxFrame& main) { hookSaved = serviceOpenGeneralRepair(&main, utf8ToWide(number), customerKey); });
    EXPECT_FALSE(hookSaved);
    run({answer(AnswerNo), pressIn(&General::getSaveButton)},
        [&](tyxFrame& main) { hookSaved = serviceOpenGeneralRepair(&main, utf8ToWide(number), customerKey); });
    EXPECT_TRUE(hookSaved);
    EXPECT_EQ(count(), "1");
    // Only the Yes to the print question reached the print dialog.
    EXPECT_EQ(takeShown(), std::vector<std::string>{"Print: choose a printer"});
}

} // namespace

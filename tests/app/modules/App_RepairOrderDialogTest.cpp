// The cellular store's repair entry over a real shop database: the save checks in the
// cellular edition, the pass code hidden until "Show" and never stored in clear, the two
// states, find and print; rows read back with plain SELECTs.
#include "ServiceDeskFixture.h"

#include "app/modules/service/App_RepairOrderDialog.h"

#include <string>
#include <vector>

namespace {

using Cellular = App_RepairOrderDialog;

constexpr const char16_t* passCode = u"7Q4z9";

class RepairOrderEntry : public DeskEntryFixture<Cellular> {
protected:
    RepairOrderEntry() : DeskEntryFixture(u"VexaCellular") {}
    static Step clickShow()
    {
        return click<Cellular>([](Cellular& d) -> const tyxComponent& { return d.getShowBox(); });
    }
    std::string count() { return single("SELECT COUNT(*) FROM RepairOrder"); }
    // The code as the record reads it back from the row with that number.
    static std::string passCodeOf(const std::string& number)
    {
        RepairOrderRecord order;
        EXPECT_EQ(order.findByNativeID(utf8ToWide(number)), 1);
        return order.Password.toUtf8();
    }
    // The stored column is never the code, nor holds it.
    void expectEnciphered()
    {
        const std::string column = single("SELECT Password FROM RepairOrder");
        EXPECT_FALSE(column.empty());
        EXPECT_EQ(column.find(tyxString(passCode).toUtf8()), std::string::npos) << column;
    }
    // No box and no log line ever showed the code.
    void expectNeverShown()
    {
        const std::string code = tyxString(passCode).toUtf8();
        std::vector<std::string> boxes = everyBox;
        boxes.insert(boxes.end(), shown.begin(), shown.end());
        for (const std::string& box : boxes)
            EXPECT_EQ(box.find(code), std::string::npos) << box;
        EXPECT_EQ(logText().find(code), std::string::npos);
    }
};

// The record's checks come in their order and the first failing one is shown: with each
// case one more value given, the next one missing is named, whatever the later fields
// hold. Nothing is stored; the customer never brings a telephone of its own.
TEST_F(RepairOrderEntry, SaveRefusesInTheCellularOrder)
{
    struct Case {
        const char* name;
        bool carrier;
        bool customer;
        const char16_t* employee;
        const char16_t* imei;
        const char16_t* telephone;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no carrier", false, true, u"E7", u"356938035643809", u"555-0199", ": Carrier ID is not set"},
        {"no customer", true, false, u"E7", u"", u"", ": Customer ID is not set"},
        {"no employee", true, true, u"", u"", u"", ": Employee ID is not set"},
        {"no IMEI", true, true, u"E7", u"  ", u"", ": IMEI is not set"},
        {"no telephone", true, true, u"E7", u"356938035643809", u"", ": Telephone number is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theApplication().setCurrentUser(c.employee, u"eve", u"");
        std::vector<Step> script;
        if (c.carrier)
            for (Step& step : chooseCarrier())
                script.push_back(std::move(step));
        if (c.customer)
            for (Step& step : chooseCustomer())
                script.push_back(std::move(step));
        script.insert(script.end(), {act([&](Cellular& d) {
                                         EXPECT_EQ(utf8(d.getCarrierField().getText()), c.carrier ? "Sky Mobile" : "");
                                         EXPECT_EQ(utf8(d.getCustomerField().getText()), c.customer ? "Ann Lee" : "");
                                         EXPECT_TRUE(d.getTelephoneField().getText().isEmpty());
                                         d.getImeiField().setText(c.imei);
                                         d.getTelephoneField().setText(c.telephone);
                                     }),
                                     pressIn(&Cellular::getSaveButton), shownIs({c.message}), act([&](Cellular& d) {
                                         EXPECT_EQ(count(), "0");
                                         EXPECT_EQ(utf8(d.getImeiField().getText()), tyxString(c.imei).toUtf8());
                                         EXPECT_EQ(d.getPrintButton().isEnabled(), 0);
                                     }),
                                     pressIn(&Cellular::getCloseButton)});
        runNumbered("", std::move(script));
        EXPECT_FALSE(savedAfter);
    }
}

// The code shows as stars until "Show" is checked and again after it is unchecked, in
// both states. It is stored enciphered, comes back as typed, and a loaded order (its code
// disabled) writes it back unchanged. A code too long for its column is refused without
// being named; no box or log line ever holds it.
TEST_F(RepairOrderEntry, ThePassCodeIsHiddenUntilShownAndNeverStoredInClear)
{
    std::vector<Step> script = chooseCarrier();
    for (Step& step : chooseCustomer())
        script.push_back(std::move(step));
    script.insert(
        script.end(),
        {act([](Cellular& d) {
             d.getImeiField().setText(u"356938035643809");
             d.getTelephoneField().setText(u"555-0199");
             d.getPassCodeField().setText(u"12345678901234567");
             d.getNoteArea().setText(u"Cracked screen");
             d.getRepairFields().estimateField.setText(u"89.00");
             d.getRepairFields().depositField.setText(u"20.00");
             d.getRepairFields().statusBox.setSelectedText(u"Not Started");
         }),
         pressIn(&Cellular::getSaveButton),
         shownIs({": Pass code is too long, at most 16 characters are allowed"}), act([&](Cellular& d) {
             EXPECT_EQ(count(), "0");
             EXPECT_EQ(d.getPassCodeField().getMaxLength(), RepairOrderRecord::maximumPasswordBytes);
             d.getPassCodeField().setText(passCode);
             EXPECT_EQ(d.getPassCodeField().isPasswordMode(), 1);
             EXPECT_EQ(d.getShowBox().isChecked(), 0);
             // "Show" stands beside the code.
             const tyxRect code = d.getPassCodeField().getBounds();
             const tyxRect show = d.getShowBox().getBounds();
             EXPECT_EQ(show.y, code.y);
             EXPECT_GE(show.x, code.x + code.width);
         }),
         snapshot("repair-order-hidden"), clickShow(), act([](Cellular& d) {
             EXPECT_EQ(d.getShowBox().isChecked(), 1);
             EXPECT_EQ(d.getPassCodeField().isPasswordMode(), 0);
         }),
         snapshot("repair-order-shown"), clickShow(),
         act([](Cellular& d) { EXPECT_EQ(d.getPassCodeField().isPasswordMode(), 1); }), answer(AnswerNo),
         pressIn(&Cellular::getSaveButton)});
    runNumbered("", std::move(script));
    EXPECT_TRUE(savedAfter);
    ASSERT_EQ(count(), "1");
    const std::string number = single("SELECT NativeID FROM RepairOrder");
    EXPECT_EQ(single("SELECT CarrierID, CustomerID, EmployeeID, IMEI, Telephone, Description, RepairStatus, "
                     "ReturnedToOwner, ReturnedToOwnerDate FROM RepairOrder"),
              utf8(carrierKey) + "|" + utf8(customerKey) + "|E7|356938035643809|555-0199|Cracked screen|Not Started|N|");
    expectEnciphered();
    EXPECT_EQ(passCodeOf(number), tyxString(passCode).toUtf8());

    // Loaded, the code is held but disabled and hidden; "Show" still reveals it.
    runNumbered(number, {act([](Cellular& d) {
                             EXPECT_EQ(utf8(d.getPassCodeField().getText()), tyxString(passCode).toUtf8());
                             EXPECT_EQ(d.getPassCodeField().isEnabled(), 0);
                             EXPECT_EQ(d.getPassCodeField().isPasswordMode(), 1);
                             EXPECT_EQ(d.getShowBox().isEnabled(), 1);
                             EXPECT_EQ(utf8(d.getCarrierField().getText()), "Sky Mobile");
                             d.getNoteArea().setText(u"Screen replaced");
                         }),
                         clickShow(), act([](Cellular& d) { EXPECT_EQ(d.getPassCodeField().isPasswordMode(), 0); }),
                         clickShow(), act([](Cellular& d) { EXPECT_EQ(d.getPassCodeField().isPasswordMode(), 1); }),
                         answer(AnswerYes), pressIn(&Cellular::getSaveButton)});
    EXPECT_TRUE(savedAfter);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(single("SELECT Description FROM RepairOrder"), "Screen replaced");
    expectEnciphered();
    EXPECT_EQ(passCodeOf(number), tyxString(passCode).toUtf8());
    expectNeverShown();
}

// A new entry edits everything; a loaded order only its note, status and return. "Show"
// is always there to press; Print follows whether an order is held.
TEST_F(RepairOrderEntry, TheTwoStatesDecideWhatCanChange)
{
    const std::vector<ControlState<Cellular>> table = {
        {"number", [](Cellular& d) -> const tyxComponent& { return d.getNumberField(); }, true, true},
        {"find", [](Cellular& d) -> const tyxComponent& { return d.getFindButton(); }, true, true},
        {"carrier", [](Cellular& d) -> const tyxComponent& { return d.getCarrierField(); }, false, false},
        {"select carrier", [](Cellular& d) -> const tyxComponent& { return d.getCarrierButton(); }, true, false},
        {"customer", [](Cellular& d) -> const tyxComponent& { return d.getCustomerField(); }, false, false},
        {"select customer", [](Cellular& d) -> const tyxComponent& { return d.getCustomerButton(); }, true, false},
        {"IMEI", [](Cellular& d) -> const tyxComponent& { return d.getImeiField(); }, true, false},
        {"telephone", [](Cellular& d) -> const tyxComponent& { return d.getTelephoneField(); }, true, false},
        {"pass code", [](Cellular& d) -> const tyxComponent& { return d.getPassCodeField(); }, true, false},
        {"show", [](Cellular& d) -> const tyxComponent& { return d.getShowBox(); }, true, true},
        {"payment date", [](Cellular& d) -> const tyxComponent& { return d.getDateField(); }, true, false},
        {"estimate", [](Cellular& d) -> const tyxComponent& { return d.getRepairFields().estimateField; }, true, false},
        {"deposit", [](Cellular& d) -> const tyxComponent& { return d.getRepairFields().depositField; }, true, false},
        {"note", [](Cellular& d) -> const tyxComponent& { return d.getNoteArea(); }, true, true},
        {"status", [](Cellular& d) -> const tyxComponent& { return d.getRepairFields().statusBox; }, true, true},
        {"returned", [](Cellular& d) -> const tyxComponent& { return d.getRepairFields().returnedBox; }, true, true},
        {"returned on",
         [](Cellular& d) -> const tyxComponent& { return d.getRepairFields().returnedDateField; }, true, true},
        {"save", [](Cellular& d) -> const tyxComponent& { return d.getSaveButton(); }, true, true},
        {"close", [](Cellular& d) -> const tyxComponent& { return d.getCloseButton(); }, true, true},
    };
    const std::string number = storeRepair(u"In Progress", 0, u"", passCode, carrierKey);
    struct Case {
        const char* name;
        std::string number;
        bool loaded;
        int print;
    };
    for (const Case& c : {Case{"new", "", false, 0}, Case{"loaded", number, true, 1},
                          Case{"number without a row", "999", true, 0}}) {
        SCOPED_TRACE(c.name);
        runNumbered(c.number, {act([&](Cellular& d) {
                                   EXPECT_EQ(utf8(d.getTitle()), "Repair Order Entry");
                                   EXPECT_EQ(d.getHeight(), 550 + 1);
                                   EXPECT_EQ(enabledNow(d, table), enabledExpected(table, c.loaded));
                                   EXPECT_EQ(d.getPrintButton().isEnabled(), c.print);
                               }),
                               pressKey(native::vk::escape)});
        EXPECT_FALSE(savedAfter);
    }
    EXPECT_TRUE(takeShown().empty());
}

// Find says so with its own title; a found order fills every field, carrier and IMEI
// included, but the entry stays new, and Save updates that row.
TEST_F(RepairOrderEntry, FindFillsTheFieldsAndSaveUpdatesThatRow)
{
    const std::string number = storeRepair(u"Repaired", 1, u"20261110", passCode, carrierKey);
    runNumbered("", {pressIn(&Cellular::getFindButton),
                     shownIs({": Please enter the repair order id and press Find again"}),
                     act([](Cellular& d) { d.getNumberField().setText(u"999"); }), pressIn(&Cellular::getFindButton),
                     shownIs({"Order not found: Not found!"}),
                     act([&](Cellular& d) { d.getNumberField().setText(utf8ToWide(number)); }),
                     pressIn(&Cellular::getFindButton), act([&](Cellular& d) {
                         EXPECT_TRUE(takeShown().empty());
                         EXPECT_EQ(utf8(d.getCarrierField().getText()), "Sky Mobile");
                         EXPECT_EQ(utf8(d.getCustomerField().getText()), "Ann Lee");
                         EXPECT_EQ(utf8(d.getImeiField().getText()), "356938035643809");
                         EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-0199");
                         EXPECT_EQ(utf8(d.getRepairFields().statusBox.getSelectedText()), "Repaired");
                         EXPECT_EQ(d.getRepairFields().returnedBox.isChecked(), 1);
                         EXPECT_EQ(utf8(d.getRepairFields().returnedDateField.getDate()), "20261110");
                         EXPECT_EQ(d.getImeiField().isEnabled(), 1);
                         EXPECT_EQ(d.getPassCodeField().isEnabled(), 1);
                         EXPECT_EQ(d.getPrintButton().isEnabled(), 0);
                         d.getRepairFields().returnedBox.setChecked(false);
                     }),
                     answer(AnswerNo), pressIn(&Cellular::getSaveButton)});
    EXPECT_TRUE(savedAfter);
    EXPECT_EQ(count(), "1");
    // Unchecked, the list's status is kept and the return date dropped.
    EXPECT_EQ(single("SELECT NativeID, RepairStatus, ReturnedToOwner, ReturnedToOwnerDate, EmployeeID FROM RepairOrder"),
              number + "|Repaired|N||E7");
    EXPECT_EQ(passCodeOf(number), tyxString(passCode).toUtf8());
    expectEnciphered();
}

} // namespace

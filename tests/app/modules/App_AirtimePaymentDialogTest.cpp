// The airtime payment entry over a real shop database: the save checks and the smallest
// amount, a payment stored and later processed with its confirmation number, the two
// states and find; rows read back with plain SELECTs.
#include "ServiceDeskFixture.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/modules/service/App_AirtimePaymentDialog.h"

#include <string>
#include <vector>

namespace {

using Airtime = App_AirtimePaymentDialog;

// The tests share this fixture's scripted picks of carrier and customer and its row count. A
// script is a list of steps run in order while the dialog is open, so a test first collects the
// picks, then appends its own typing, checks and button presses.
class AirtimePaymentEntry : public DeskEntryFixture<Airtime> {
protected:
    AirtimePaymentEntry() : DeskEntryFixture(u"VexaCellular") {}
    // Builds the first steps of a script, the carrier pick before the customer pick. Leaving a
    // pick out is how a case reaches Save with that key unset; with both flags false the list is
    // empty and the script begins at the dialog as it opened.
    static std::vector<Step> choose(bool carrier, bool customer)
    {
        std::vector<Step> steps;
        // The steps are moved out of the returned list, which the loop keeps alive until its last
        // round.
        if (carrier)
            for (Step& step : chooseCarrier())
                steps.push_back(std::move(step));
        if (customer)
            for (Step& step : chooseCustomer())
                steps.push_back(std::move(step));
        return steps;
    }
    // Counts the rows whatever their state. The number comes back as text, so callers compare it
    // with "0" or "1".
    std::string count() { return single("SELECT COUNT(*) FROM AirtimePayment"); }
};

// The record's checks in their order, the carrier in every edition, then the amount:
// 0.99 is refused and the dialog keeps every field; 1.00 is stored with everything typed
// and the signed-in employee, and the opener learns it was saved.
TEST_F(AirtimePaymentEntry, SaveRefusesInOrderAndTakesOneDollar)
{
    // One refused save: what is picked, who is signed in, what is typed, and the one message
    // expected.
    struct Case {
        const char* name;
        const char16_t* edition;
        bool carrier;
        bool customer;
        const char16_t* employee;
        const char16_t* imei;
        const char16_t* telephone;
        const char16_t* amount;
        // Title and text joined by ": ", so a leading colon means the message has no title.
        const char* message;
    };
    // The order of the checks is proved by leaving later fields bad as well. "no customer" also
    // has a blank IMEI, a blank telephone and an amount of 0.00, yet only the customer message may
    // appear. The IMEI and telephone cases type a single space, which has to count as not set. The
    // last row is complete except for its 0.99.
    const std::vector<Case> cases = {
        {"no carrier", u"VexaCellular", false, true, u"E7", u"356938035643809", u"555-0199", u"25.00",
         ": Carrier ID is not set"},
        {"no carrier, retail", u"VexaRetail", false, true, u"E7", u"356938035643809", u"555-0199", u"25.00",
         ": Carrier ID is not set"},
        {"no customer", u"VexaCellular", true, false, u"E7", u"", u"", u"0.00", ": Customer ID is not set"},
        {"no employee", u"VexaCellular", true, true, u"", u"", u"", u"0.00", ": Employee ID is not set"},
        {"no IMEI", u"VexaCellular", true, true, u"E7", u" ", u"", u"0.00", ": IMEI is not set"},
        {"no telephone", u"VexaCellular", true, true, u"E7", u"356938035643809", u" ", u"0.00",
         ": Telephone number is not set"},
        {"0.99", u"VexaCellular", true, true, u"E7", u"356938035643809", u"555-0199", u"0.99",
         ": Invalid payment amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edition and the signed-in user belong to the application, not to the dialog, so each
        // case sets both before its dialog opens.
        setEdition(c.edition);
        theApplication().setCurrentUser(c.employee, u"eve", u"");
        std::vector<Step> script = choose(c.carrier, c.customer);
        // The typing comes after the picks and before Save. The refused save leaves the dialog
        // open, so the script checks the fields there and then has to press Close itself for the
        // run to end. The lambdas refer to the case and the script runs within the same round, so
        // the reference stays valid.
        script.insert(script.end(), {act([&](Airtime& d) {
                                         d.getImeiField().setText(c.imei);
                                         d.getTelephoneField().setText(c.telephone);
                                         d.getAmountField().setText(c.amount);
                                         d.getNoteArea().setText(u"Monthly plan");
                                     }),
                                     pressIn(&Airtime::getSaveButton), shownIs({c.message}), act([&](Airtime& d) {
                                         // The cases share one database, so a row stored by an
                                         // earlier refused case would show up here too.
                                         EXPECT_EQ(count(), "0");
                                         // The amount must still be the text as typed, for example
                                         // "0.99".
                                         EXPECT_EQ(utf8(d.getAmountField().getText()), tyxString(c.amount).toUtf8());
                                         EXPECT_EQ(utf8(d.getTelephoneField().getText()),
                                                   tyxString(c.telephone).toUtf8());
                                         EXPECT_EQ(utf8(d.getNoteArea().getText()), "Monthly plan");
                                     }),
                                     pressIn(&Airtime::getCloseButton)});
        runNumbered("", std::move(script));
        // Closing after a refusal must not be reported to the opener as a save.
        EXPECT_FALSE(savedAfter);
    }

    // Set again because both values outlive the loop; otherwise this part would depend on which
    // case happened to run last.
    setEdition(u"VexaCellular");
    theApplication().setCurrentUser(u"E7", u"eve", u"");
    std::vector<Step> script = choose(true, true);
    // The defaults are checked before they are typed over. The answer No is queued ahead of the
    // Save press because the question comes up while that press is still being handled.
    script.insert(script.end(), {act([&](Airtime& d) {
                                     EXPECT_EQ(utf8(d.getTitle()), "Airtime Payment Entry");
                                     EXPECT_EQ(d.getHeight(), 450 + 1);
                                     EXPECT_EQ(utf8(d.getHintLabel().getText()),
                                               "Confirmation number for a Processed payment");
                                     EXPECT_EQ(d.getHintLabel().getAlignment(), 0);
                                     // The hint stands over the confirmation field.
                                     EXPECT_LT(d.getHintLabel().getBounds().y, d.getConfirmationField().getBounds().y);
                                     // A new entry starts on today's date. The script then changes
                                     // it to 20261130, so the stored EntryDate shows that the
                                     // field is saved and not the clock.
                                     EXPECT_EQ(utf8(d.getDateField().getDate()), today);
                                     d.getImeiField().setText(u"356938035643809");
                                     d.getTelephoneField().setText(u"555-0199");
                                     d.getAmountField().setText(u"1.00");
                                     d.getDateField().setDate(u"20261130");
                                     d.getNoteArea().setText(u"Top-up");
                                 }),
                                 snapshot("airtime-payment"), answer(AnswerNo), pressIn(&Airtime::getSaveButton)});
    bool hookSaved = false;
    // This entry is opened through the service desk's function with an empty number, which means a
    // new payment, so that its return value can be checked as well.
    run(std::move(script), [&](tyxFrame& main) { hookSaved = serviceOpenAirtimePayment(&main, u""); });
    // The queued No must have been used up; a save that asked nothing would leave it pending.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(hookSaved);
    // The fields are joined by "|", so the empty place between "Top-up" and the date is the
    // confirmation number, which was left blank.
    EXPECT_EQ(single("SELECT CarrierID, CustomerID, EmployeeID, IMEI, Telephone, Description, ReferenceNumber, "
                     "EntryDate FROM AirtimePayment"),
              utf8(carrierKey) + "|" + utf8(customerKey) + "|E7|356938035643809|555-0199|Top-up||20261130");
    // The amount is compared as a number inside the query, so the test does not depend on how many
    // decimals the database returns.
    EXPECT_EQ(single("SELECT COUNT(*) FROM AirtimePayment WHERE PaymentAmount = 1"), "1");
    EXPECT_TRUE(takeShown().empty());
}

// A saved payment opened again edits only its note and confirmation number; the
// confirmation typed in and saved updates the same row. A new entry edits everything.
TEST_F(AirtimePaymentEntry, AProcessedPaymentUpdatesItsOwnRow)
{
    // The two flags of a row are the state expected in a new entry and the state expected in a
    // saved payment. The carrier and customer texts are off in both because they are filled
    // through their select buttons; number, find, note and confirmation stay usable in both.
    const std::vector<ControlState<Airtime>> table = {
        {"number", [](Airtime& d) -> const tyxComponent& { return d.getNumberField(); }, true, true},
        {"find", [](Airtime& d) -> const tyxComponent& { return d.getFindButton(); }, true, true},
        {"carrier", [](Airtime& d) -> const tyxComponent& { return d.getCarrierField(); }, false, false},
        {"select carrier", [](Airtime& d) -> const tyxComponent& { return d.getCarrierButton(); }, true, false},
        {"customer", [](Airtime& d) -> const tyxComponent& { return d.getCustomerField(); }, false, false},
        {"select customer", [](Airtime& d) -> const tyxComponent& { return d.getCustomerButton(); }, true, false},
        {"IMEI", [](Airtime& d) -> const tyxComponent& { return d.getImeiField(); }, true, false},
        {"telephone", [](Airtime& d) -> const tyxComponent& { return d.getTelephoneField(); }, true, false},
        {"payment date", [](Airtime& d) -> const tyxComponent& { return d.getDateField(); }, true, false},
        {"amount", [](Airtime& d) -> const tyxComponent& { return d.getAmountField(); }, true, false},
        {"note", [](Airtime& d) -> const tyxComponent& { return d.getNoteArea(); }, true, true},
        {"confirmation", [](Airtime& d) -> const tyxComponent& { return d.getConfirmationField(); }, true, true},
        {"save", [](Airtime& d) -> const tyxComponent& { return d.getSaveButton(); }, true, true},
        {"close", [](Airtime& d) -> const tyxComponent& { return d.getCloseButton(); }, true, true},
    };
    runNumbered("", {act([&](Airtime& d) {
                        EXPECT_EQ(enabledNow(d, table), enabledExpected(table, false));
                        // Print goes the opposite way from the entry fields: off for a new entry,
                        // on for a saved payment.
                        EXPECT_EQ(d.getPrintButton().isEnabled(), 0);
                    }),
                    pressIn(&Airtime::getCloseButton)});

    // Stores a payment without a confirmation number and keeps the number it is opened by.
    const std::string number = storePayment(u"");
    runNumbered(number, {act([&](Airtime& d) {
                            EXPECT_EQ(enabledNow(d, table), enabledExpected(table, true));
                            EXPECT_EQ(d.getPrintButton().isEnabled(), 1);
                            EXPECT_EQ(utf8(d.getCarrierField().getText()), "Sky Mobile");
                            EXPECT_EQ(utf8(d.getCustomerField().getText()), "Ann Lee");
                            EXPECT_EQ(utf8(d.getAmountField().getText()), "25.00");
                            EXPECT_TRUE(d.getConfirmationField().getText().isEmpty());
                        }),
                        pressIn(&Airtime::getCloseButton)});
    // Only looking at a payment and closing it reports no save.
    EXPECT_FALSE(savedAfter);

    // Nothing but the confirmation is typed, so any other column that changes in the row was
    // changed by the save itself.
    runNumbered(number, {act([](Airtime& d) { d.getConfirmationField().setText(u"CONF-8812"); }), answer(AnswerNo),
                        pressIn(&Airtime::getSaveButton)});
    EXPECT_TRUE(savedAfter);
    EXPECT_EQ(count(), "1");
    // NativeID still equals the number the payment was opened by, and employee and note are as
    // they were stored: the row was updated, not replaced.
    EXPECT_EQ(single("SELECT NativeID, ReferenceNumber, EmployeeID, Description FROM AirtimePayment"),
              number + "|CONF-8812|E7|Monthly plan");
    EXPECT_TRUE(takeShown().empty());
}

// Find wants a number and names a missing payment with its own title; a found one fills
// the fields, keeps the new-entry state, and Save updates it. Print wants a number.
TEST_F(AirtimePaymentEntry, FindAndPrintGoByTheNumberField)
{
    const std::string number = storePayment(u"CONF-1");
    // One dialog goes through the three outcomes of Find in turn: no number, a number without a
    // payment, then the stored one. The first two must leave the dialog usable, or the later steps
    // could not run.
    runNumbered("", {pressIn(&Airtime::getFindButton), shownIs({": Please enter the payment id and press Find again"}),
                    act([](Airtime& d) { d.getNumberField().setText(u"999"); }), pressIn(&Airtime::getFindButton),
                    shownIs({"Payment not found: Not found!"}),
                    act([&](Airtime& d) { d.getNumberField().setText(utf8ToWide(number)); }),
                    pressIn(&Airtime::getFindButton), act([](Airtime& d) {
                        EXPECT_EQ(utf8(d.getCarrierField().getText()), "Sky Mobile");
                        EXPECT_EQ(utf8(d.getImeiField().getText()), "356938035643809");
                        EXPECT_EQ(utf8(d.getConfirmationField().getText()), "CONF-1");
                        EXPECT_EQ(utf8(d.getDateField().getDate()), "20261101");
                        // Payment opened by its number would have the amount locked and Print on.
                        // After Find the new-entry state stays, which is what lets the next step
                        // change 25.00 to 30.00.
                        EXPECT_EQ(d.getAmountField().isEnabled(), 1);
                        EXPECT_EQ(d.getPrintButton().isEnabled(), 0);
                        d.getAmountField().setText(u"30.00");
                    }),
                    answer(AnswerNo), pressIn(&Airtime::getSaveButton)});
    EXPECT_TRUE(savedAfter);
    // Save after Find must write to the found row; an insert would make this 2.
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(single("SELECT COUNT(*) FROM AirtimePayment WHERE PaymentAmount = 30"), "1");

    // Print is on only when the dialog was opened by a number, so this part opens the stored
    // payment. Clearing the field makes Print refuse although a payment is loaded, so it goes by
    // the typed text. With 77 typed no message appears, and Escape ends the run.
    runNumbered(number, {act([](Airtime& d) { d.getNumberField().setText(u""); }), pressIn(&Airtime::getPrintButton),
                        shownIs({": No record is currently selected"}),
                        act([](Airtime& d) { d.getNumberField().setText(u"77"); }), pressIn(&Airtime::getPrintButton),
                        shownIs({}), pressKey(native::vk::escape)});
    EXPECT_FALSE(savedAfter);
    EXPECT_TRUE(takeShown().empty());
}

} // namespace

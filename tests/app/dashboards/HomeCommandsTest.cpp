// The home dashboard's commands that open screens, mail a customer and return a rental,
// and the check after each login.
#include "DashboardDialogScript.h"

#include "app/dashboards/CustomerDialog.h"
#include "app/dashboards/EmailSettings.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/shell/App_ChangePassword.h"
#include "app/shell/App_ClockCardDialog.h"
#include "framework/ui/tyxGetNoteDialog.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxMultipleInputDialog.h"
#include "TestEmailAccount.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// Sends the dashboard the events its buttons and tool bar would send and scripts the dialogs that
// open in answer. What happened is read from the boxes shown, the opened list, the recorded log
// and the database.
class HomeCommands : public DashboardDialogScript {
protected:
    // The shop's name, stored as typed text: the setup check lists it until it is given.
    void nameTheShop() { exec("INSERT INTO system_locations_table1234 (tyxuid, companyname) VALUES ('L1', 'Corner Shop')"); }
    // Runs the command of the event with the script acting on the dialogs it opens.
    void fire(std::int64_t id, std::int64_t source, std::vector<Step> script = {})
    {
        // The event carries an id and a source separately, and both matter: the same id means a
        // different command, or none, depending on where it comes from.
        ActionEvent event;
        event.setId(id);
        event.setSourceId(source);
        // The event is handled inside run, so the steps can act on modal dialogs while
        // actionPerformed is still waiting for them.
        run(std::move(script), [&](tyxFrame&) { dashboard->actionPerformed(event); });
    }
    void press(const tyxButton& button, std::vector<Step> script = {})
    {
        // A button is its own source, so its id is given twice.
        fire(button.getId(), button.getId(), std::move(script));
    }
    void command(int commandId, std::vector<Step> script = {})
    {
        // For a tool bar item the source is the bar itself and only the id tells which item was
        // pressed.
        fire(commandId, dashboard->getToolBar().getId(), std::move(script));
    }
    // Each opener writes its screen's name and whether it got the dashboard as parent.
    void installRecordingOpeners()
    {
        const std::pair<DashboardScreen, const char*> screens[] = {
            {DashboardScreen::ReturnsWithReceipt, "returns with receipt"},
            {DashboardScreen::ReturnsNoReceipt, "returns no receipt"},
            {DashboardScreen::KitchenMonitor, "kitchen monitor"},
        };
        for (const auto& [screen, name] : screens) {
            // The name is copied into a string of its own because the opener is called long after
            // this loop, and because C++17 does not let a lambda capture a structured binding.
            const std::string text = name;
            setScreenOpener(screen, [this, text](tyxComponent* parent) {
                // The parent is compared with the dashboard the fixture holds at the time of the
                // call, not the one at installation, so a dashboard built later is matched too.
                opened.push_back(text + (parent == dashboard.get() ? "" : " (another parent)"));
            });
        }
    }
    // The dialog of that type is open with that title: it is closed unchanged.
    template <typename Dialog>
    static Step closes(const char* title)
    {
        // The title is checked within the step, so a dialog of the right type opened for the wrong
        // command still fails: clocking in and clocking out share one type.
        return with<Dialog>([title](Dialog& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), title);
            d.dismiss();
        });
    }
    // Answers the prompt with two rows, SKU first and serial number second. With accept false the
    // values are still typed in before cancelling, so a test can show that a cancelled answer is
    // not used.
    static Step answerTwo(const char* title, const char16_t* first, const char16_t* second, bool accept = true)
    {
        return with<tyxMultipleInputDialog>([=](tyxMultipleInputDialog& ask) {
            EXPECT_EQ(ask.getTitle().toUtf8(), title);
            // Ends the step at once when the rows are not two, before the second one is touched.
            ASSERT_EQ(ask.getRowCount(), 2);
            ask.getRow(0)->field.setText(first);
            ask.getRow(1)->field.setText(second);
            if (accept)
                ask.onAccept();
            else
                ask.onCancel();
        });
    }
    void selectWalkIn()
    {
        // The application is asked for the walk-in customer's id, so the selection is made the
        // same way as for a stored customer.
        tyxString walkIn;
        theApplication().getWalkInCustomerId(walkIn);
        dashboard->showCustomer(walkIn);
    }
    // Adds the customer first and sets the address with a separate statement, as addCustomer is
    // not given one. An empty string stands for a customer without an address.
    tyxString customerWithEmail(const char16_t* first, const std::string& email)
    {
        const tyxString key = addCustomer(first, u"Lee");
        exec("UPDATE Customer SET Email='" + email + "' WHERE tyxuid='" + utf8(key) + "'");
        return key;
    }

    // Grows with each opener called and is not cleared by fire, so a test that runs several
    // commands empties it in between.
    std::vector<std::string> opened;
};

TEST_F(HomeCommands, EachCommandReachesItsScreenOrOpener)
{
    // Comes before build, so that the dashboards placed afterwards write to the log.
    installRecordingDashboards();
    App_CustomerDashboard& home = build(u"VexaBakery");
    showInFrame();
    // No opener installed: nothing happens and no box shows.
    press(home.getReturnsWithReceiptButton());
    press(home.getReturnsNoReceiptButton());
    command(App_CustomerDashboard::kitchenMonitorCommand);
    command(App_CustomerDashboard::mainMenuCommand);
    EXPECT_TRUE(shown.empty());
    // Placing the dashboard may have logged something already, so only the last entry is checked:
    // Main Menu must not have added showHome in this edition.
    EXPECT_TRUE(log.empty() || log.back().find("showHome") == std::string::npos) << "no dashboard is placed";

    installRecordingOpeners();
    struct Case {
        const char* name;
        std::int64_t id;
        std::int64_t source;
        std::vector<Step> script;
        std::vector<std::string> opened;
    };
    // The ids are taken from the built dashboard, as the cases need them both as event ids and as
    // sources.
    const std::int64_t bar = home.getToolBar().getId();
    const std::int64_t receipt = home.getReturnsWithReceiptButton().getId();
    const std::int64_t noReceipt = home.getReturnsNoReceiptButton().getId();
    const std::int64_t giftCard = home.getGiftCardButton().getId();
    // The bar's commands are written as numbers, not by their constants, so a renumbered command
    // shows up here. The last three cases fix the order of the decision: the source is looked at
    // first. Id 1008 from the receipt button opens the returns, and 1002 from the gift card button
    // or from source 0 does nothing.
    const Case cases[] = {
        {"returns with a receipt", receipt, receipt, {}, {"returns with receipt"}},
        {"returns without a receipt", noReceipt, noReceipt, {}, {"returns no receipt"}},
        {"kitchen monitor", 1008, bar, {}, {"kitchen monitor"}},
        {"change password", 1002, bar, {closes<App_ChangePassword>("Change Password")}, {}},
        {"clock in", 1004, bar, {closes<App_ClockCardDialog>("Clocking In...")}, {}},
        {"clock out", 1005, bar, {closes<App_ClockCardDialog>("Clocking Out...")}, {}},
        {"start a cashier shift", 1006, bar, {closes<App_StartCashierShiftDialog>("Start Cashier Shift")}, {}},
        {"close a cashier shift", 1007, bar, {closes<App_CloseCashierShiftDialog>("Shift Closing")}, {}},
        // A button whose event carries a tool bar command's id is still that button.
        {"a button carrying the kitchen monitor's id", 1008, receipt, {}, {"returns with receipt"}},
        {"a button that answers nothing, carrying the password's id", 1002, giftCard, {}, {}},
        {"the password's id from no known source", 1002, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the comparison sees just this event's openers.
        opened.clear();
        fire(c.id, c.source, c.script);
        // For a command that opens a dialog the list stays empty, and the case's step is what
        // checks the dialog.
        EXPECT_EQ(opened, c.opened);
    }
    EXPECT_TRUE(shown.empty());

    // Main Menu goes to the placed dashboard's home.
    build(u"VexaRestaurant");
    showInFrame();
    // Emptied after the dashboard is built and shown, so the log holds nothing but what the
    // command causes.
    log.clear();
    command(App_CustomerDashboard::mainMenuCommand);
    EXPECT_EQ(log, std::vector<std::string>{"restaurant.showHome"});
}

TEST_F(HomeCommands, NewAndEditCustomerPutTheSavedCustomerOnTheCard)
{
    const tyxString ann = addCustomer(u"Ann", u"Lee", u"12 Elm Street", u"Springfield");
    App_CustomerDashboard& home = build(u"VexaBakery");
    showInFrame();
    // Records each call as id, name and a number joined by bars, which lets the tests compare both
    // the order and the count of the calls.
    RecordingCustomerListener listener;
    home.setCustomerChangeListener(&listener);
    // The form as both commands open it: no Find row, Save closes it.
    auto form = [](std::function<void(CustomerDialog&)> edit, bool save) {
        // Copies the edit function and the flag into the step, since the step runs only later,
        // within press.
        return with<CustomerDialog>([=](CustomerDialog& d) {
            // A button without a parent was never placed in the form: this is how a missing Find
            // row is recognised.
            EXPECT_EQ(d.getFindButton().getParent(), nullptr);
            EXPECT_EQ(d.getCloseButton().getText().toUtf8(), "Close");
            edit(d);
            if (save)
                d.save(true);
            else
                d.onCancel();
        });
    };
    // Gives "none" when the dashboard reports no selection, so one string comparison covers both
    // the id and the name.
    auto selected = [&] {
        tyxString id, name;
        int walkIn = 0;
        return home.getSelectedCustomer(id, name, walkIn) ? id.toUtf8() + "|" + name.toUtf8() : std::string("none");
    };

    // Edit Customer's refusals open no form.
    press(home.getEditCustomerButton());
    // The first press had no selection at all; this one tries the walk-in customer, who is refused
    // with a different text.
    selectWalkIn();
    press(home.getEditCustomerButton());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "No selected customer: Please select a customer first, and then click Edit Customer again "
                         "to update the customer information",
                         "No valid customer is selected: You cannot update the Walk-in customer information"}));

    // A closed form changes nothing.
    listener.calls.clear();
    press(home.getNewCustomerButton(), {form([](CustomerDialog& d) { d.getFirstNameField().setText(u"Zoe"); }, false)});
    // The walk-in customer is still selected from the refusal above, although a name had been
    // typed into the form.
    EXPECT_EQ(selected(), "99999999|Walk-in Customer");
    EXPECT_TRUE(listener.calls.empty());

    // A saved new customer is selected and put on the card.
    press(home.getNewCustomerButton(), {form(
                                           [](CustomerDialog& d) {
                                               d.getFirstNameField().setText(u"Zoe");
                                               d.getLastNameField().setText(u"Park");
                                               d.getAddressLine1Field().setText(u"9 Oak Road");
                                           },
                                           true)});
    // The customer's key is made when the form is saved, so it has to be looked up before it can
    // be compared.
    const std::string zoe = single("SELECT tyxuid FROM Customer WHERE FirstName='Zoe'");
    EXPECT_EQ(selected(), zoe + "|Zoe Park");
    // No city was typed, and the card has no empty row for it: the address line is the last row.
    // The customer edited below has a city and gets a fourth.
    EXPECT_EQ(cardRows(), (std::vector<std::string>{"<no cell>", "Zoe Park/bold/12", "9 Oak Road/plain/10"}));
    EXPECT_EQ(listener.calls, std::vector<std::string>{zoe + "|Zoe Park|0"});

    // Editing the selected customer: the form shows the stored row, the saved one reaches
    // the card, and the listener hears of it twice.
    home.showCustomer(ann);
    // Showing the customer already reached the listener, so the list is emptied before the edit
    // whose calls are counted.
    listener.calls.clear();
    press(home.getEditCustomerButton(), {form(
                                            [](CustomerDialog& d) {
                                                EXPECT_EQ(d.getFirstNameField().getText().toUtf8(), "Ann");
                                                d.getLastNameField().setText(u"Parker");
                                                d.getAddressLine1Field().setText(u"1 New Street");
                                            },
                                            true)});
    EXPECT_EQ(selected(), utf8(ann) + "|Ann Parker");
    EXPECT_EQ(cardRows(), (std::vector<std::string>{"<no cell>", "Ann Parker/bold/12", "1 New Street/plain/10",
                                                    "Springfield/plain/10"}));
    // The two calls differ: the first carries the new name, the second the same id with an empty
    // name. The order is part of the comparison.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{utf8(ann) + "|Ann Parker|0", utf8(ann) + "||0"}));
    // The card could show the form's values without a save, so the stored row is checked as well.
    EXPECT_EQ(single("SELECT LastName FROM Customer WHERE tyxuid='" + utf8(ann) + "'"), "Parker");

    // Closed unsaved: the card and the listener as they were.
    listener.calls.clear();
    press(home.getEditCustomerButton(), {form([](CustomerDialog& d) { d.getLastNameField().setText(u"X"); }, false)});
    EXPECT_EQ(selected(), utf8(ann) + "|Ann Parker");
    EXPECT_TRUE(listener.calls.empty());
    // Still just the two refusals from the beginning: neither saving nor closing the form shows a
    // box.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(HomeCommands, ReturnRentalAsksFiveTimesAtMostAndReturnsTheUnitOfAFoundSku)
{
    // One product with one unit that is rented out: not in stock, with a start date and a
    // customer, but no return date.
    exec("INSERT INTO Product (tyxuid, isActive, Sku, Name) VALUES ('P1', 'Y', 'R-1', 'Rental bike')");
    exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, RentalStartDateTime, "
         "RentalLastReturnDateTime, RentedByCustomerID, isactive) VALUES ('U1', 'P1', 'S1', 'N', '20260301093000', "
         "'', 'C1', 'Y')");
    build(u"VexaRental");
    showInFrame();
    const char* title = "Returned product Serial Number";
    // Builds the given number of answers with an unknown SKU. The serial number is right each
    // time, so the refusal comes from the SKU alone.
    auto wrong = [&](int count) {
        std::vector<Step> script;
        for (int i = 0; i < count; ++i)
            script.push_back(answerTwo(title, u"NOPE", u"S1"));
        return script;
    };
    // The box has an empty caption, which is why the text starts with the colon.
    const std::vector<std::string> fiveRefusals(5, ": Invalid Sku");

    // Five unknown SKUs end the command: no sixth prompt.
    command(App_CustomerDashboard::returnRentalCommand, wrong(5));
    EXPECT_EQ(shown, fiveRefusals);
    // The unit's serial number was typed five times, yet without a valid SKU the unit stays out.
    EXPECT_EQ(single("SELECT IsInStock FROM ProductPart WHERE tyxuid='U1'"), "N");

    // A cancelled prompt ends it at once.
    shown.clear();
    // Two wrong answers and then a cancelled one that holds a valid SKU and serial number. If the
    // cancel were ignored, the unit would be returned here.
    std::vector<Step> cancelled = wrong(2);
    cancelled.push_back(answerTwo(title, u"R-1", u"S1", false));
    command(App_CustomerDashboard::returnRentalCommand, cancelled);
    // Two refusals and nothing for the cancelled prompt. The list begins anew for this command:
    // the five attempts of the one before do not count against it.
    EXPECT_EQ(shown, std::vector<std::string>(2, ": Invalid Sku"));

    // The fifth attempt still counts; the found SKU's unit is returned.
    shown.clear();
    // Four wrong answers and a good one make five, the last attempt allowed.
    std::vector<Step> found = wrong(4);
    found.push_back(answerTwo(title, u"R-1", u"S1"));
    command(App_CustomerDashboard::returnRentalCommand, found);
    // Four refusals, then the late fee warning and the confirmation.
    ASSERT_EQ(shown.size(), 6u);
    // Only the beginning is compared, as the text goes on with how long the rental has been out.
    EXPECT_EQ(shown[4].rfind("Late Fee Warning: This rental has been out for ", 0), 0u) << shown[4];
    EXPECT_EQ(shown[5], "Returned successfully: This product is now available for rental");
    // The return puts the unit back in stock but keeps the last renter's id on it.
    EXPECT_EQ(single("SELECT IsInStock, RentedByCustomerID FROM ProductPart WHERE tyxuid='U1'"), "Y|C1");
    // One history row, so neither the refused attempts nor the cancelled prompt wrote any.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductRentalHistory WHERE SerialNumber='S1'"), "1");
}

TEST_F(HomeCommands, TheSetupCheckNumbersWhatIsMissing)
{
    // Describes what the store has, and the warning expected for it. An empty warning means that
    // no box may appear.
    struct Case {
        const char* name;
        const char* rates; // Tax1Rate, Tax2Rate, Tax3Rate of the row in force; null for no row
        bool method;
        bool product;
        std::string warning;
    };
    const std::string head = "Warning: The system has detected you have not setup the following:\n\n";
    // The rates show where a tax begins to count: 0.009 is still treated as none, while 0.01 is
    // enough, and one of the three columns suffices. The numbers run over the missing entries
    // only, so Products is 4) in the first case and 1) in the second.
    const Case cases[] = {
        {"all missing", "'0', '0.00', '0.009'", false, false,
         head + "1) Company information\n2) Tax rates\n3) Payment methods\n4) Products\n"},
        {"only products", "'0', '0', '0.01'", true, false, head + "1) Products\n"},
        {"no tax row", nullptr, true, true, head + "1) Tax rates\n"},
        {"complete", "'8.25', '0', '0'", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the rows of the case before have to go first, or a
        // later case would look complete.
        for (const char* table : {"TaxRate", "PaymentMethod", "Product", "system_locations_table1234"})
            exec(std::string("DELETE FROM ") + table);
        // A shop that lacks anything else has typed its name (all missing: not even that).
        if (c.method)
            nameTheShop();
        // Rows of other kinds that never count: an ended or inactive rate, an inactive
        // method and product.
        exec("INSERT INTO TaxRate (tyxuid, isActive, TaxEffectiveDate, TaxEndDate, Tax1Rate, Tax2Rate, Tax3Rate) "
             "VALUES ('T0', 'Y', '20250101', '20251231', '9', '9', '9'), "
             "('T9', 'N', '20260101', '', '9', '9', '9')");
        exec("INSERT INTO PaymentMethod (tyxuid, isActive, Name, PaymentType) VALUES ('M0', 'N', 'Old', 'Cash')");
        exec("INSERT INTO Product (tyxuid, isActive, Sku, Name) VALUES ('P0', 'N', 'OLD', 'Old')");
        // Without rates no row in force is added, which must be reported the same way as a row
        // whose rates are all zero.
        if (c.rates != nullptr)
            exec(std::string("INSERT INTO TaxRate (tyxuid, isActive, TaxEffectiveDate, TaxEndDate, Tax1Rate, "
                             "Tax2Rate, Tax3Rate) VALUES ('T1', 'Y', '20260101', '', ") +
                 c.rates + ")");
        if (c.method)
            exec("INSERT INTO PaymentMethod (tyxuid, isActive, Name, PaymentType) VALUES ('M1', 'Y', 'Cash', 'Cash')");
        if (c.product)
            exec("INSERT INTO Product (tyxuid, isActive, Sku, Name) VALUES ('P1', 'Y', 'A-1', 'Apple')");
        App_CustomerDashboard& home = build(u"VexaRetail");
        // Cleared after build, so only boxes from the check itself are compared.
        shown.clear();
        home.checkInitialSetup();
        EXPECT_EQ(shown, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    }
}

TEST_F(HomeCommands, TheRestaurantItemsAreOnTheBarOnceAfterThreeLogins)
{
    // The shop gets a name, a tax rate, a payment method and a product, so that the check has
    // nothing to warn about and no box gets in the way.
    nameTheShop();
    exec("INSERT INTO TaxRate (tyxuid, isActive, TaxEffectiveDate, TaxEndDate, Tax1Rate, Tax2Rate, Tax3Rate) VALUES "
         "('T1', 'Y', '20260101', '', '8', '0', '0')");
    exec("INSERT INTO PaymentMethod (tyxuid, isActive, Name, PaymentType) VALUES ('M1', 'Y', 'Cash', 'Cash')");
    exec("INSERT INTO Product (tyxuid, isActive, Sku, Name) VALUES ('P1', 'Y', 'A-1', 'Apple')");
    // Turns the bar into a list of strings that can be compared in one go: a gap becomes its
    // width, as in "gap20", a separator "|", and a button its caption and command id, as in "Main
    // Menu:1009".
    auto items = [](tyxToolBar& bar) {
        std::vector<std::string> out;
        for (int i = 0; i < bar.getButtonCount(); ++i) {
            const auto& item = bar.getButton(i);
            out.push_back(item.kind == tyxToolBar::gapKind ? "gap" + std::to_string(item.gapWidth)
                          : item.kind == tyxToolBar::separatorKind
                              ? "|"
                              : item.caption.toUtf8() + ":" + std::to_string(item.commandId));
        }
        return out;
    };
    // Not in another edition.
    App_CustomerDashboard& retail = build(u"VexaRetail");
    const std::vector<std::string> before = items(retail.getToolBar());
    retail.checkInitialSetup();
    // Compared with the bar before the check, so the test does not depend on which items the
    // retail edition has.
    EXPECT_EQ(items(retail.getToolBar()), before);

    installRecordingDashboards();
    App_CustomerDashboard& home = build(u"VexaRestaurant");
    showInFrame();
    tyxToolBar& bar = home.getToolBar();
    // Taken before the first login and extended just once. If a later login appended the items
    // again, the bar would be four entries longer than this list.
    std::vector<std::string> expected = items(bar);
    for (const char* item : {"gap20", "Kitchen Monitor:1008", "gap10", "Main Menu:1009"})
        expected.push_back(item);
    for (int login = 1; login <= 3; ++login) {
        SCOPED_TRACE("login " + std::to_string(login));
        home.checkInitialSetup();
        EXPECT_EQ(items(bar), expected);
    }
    EXPECT_EQ(bar.getButton(itemOf(bar, 1008)).imagePlacement, 2);
    EXPECT_TRUE(shown.empty()) << "a complete store";

    // The appended buttons work: a click reaches the kitchen monitor and the dashboard's home.
    installRecordingOpeners();
    // The clicks below aim at the rectangles the bar holds for its items, so the bar is painted
    // with the appended ones first.
    host->paintNow();
    log.clear();
    DashboardFixture::clickAt(bar.getButton(itemOf(bar, 1008)).buttonRect);
    DashboardFixture::clickAt(bar.getButton(itemOf(bar, 1009)).buttonRect);
    // Goes through a click on the bar and not through command, so it also covers the way from the
    // mouse to the event.
    EXPECT_EQ(opened, std::vector<std::string>{"kitchen monitor"});
    EXPECT_EQ(log, std::vector<std::string>{"restaurant.showHome"});
}



TEST_F(HomeCommands, EmailToTheSelectedCustomerGoesThroughTheStoreAccount)
{
    SmtpServer server;
    // The test needs a running SMTP server and stops here without one, before any customer is
    // added.
    ASSERT_TRUE(smtpServer(server)) << "the SMTP test server is not running (scripts/servers/smtp.sh)";
    // Names the certificate authority the test server's certificate comes from, for the encrypted
    // connection. The temporary stream closes the file at the end of the statement, before the
    // first mail is sent.
    std::ofstream(folder + "/Vexa.ini") << "[Security]\nCAFile=" << server.caFile << "\n";
    // Addresses of their own per run: the listener's spool is shared.
    const std::string run = std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr));
    const std::string annAddress = "ann-" + run + "@example.test";
    const std::string walkInAddress = "walkin-" + run + "@example.test";
    const tyxString ann = customerWithEmail(u"Ann", annAddress);
    const tyxString noEmail = customerWithEmail(u"Bo", "");
    const tyxString gone = customerWithEmail(u"Cy", "cy@example.test");

    App_CustomerDashboard& home = build(u"VexaBakery");
    showInFrame();
    using Outcome = App_CustomerDashboard::MessageOutcome;
    // Calls the command directly and returns its outcome, so the kind of the box can be checked
    // too. The part through the button, further down, sees only the caption and text.
    auto email = [&](std::vector<Step> script) {
        Outcome outcome;
        // The local string named run hides the fixture's method, hence the explicit this.
        this->run(std::move(script), [&](tyxFrame&) { outcome = home.emailSelectedCustomer(); });
        return outcome;
    };
    // Puts an outcome into one string. When no box is due, the other members are not looked at.
    auto box = [](const Outcome& o) {
        if (!o.due)
            return std::string("no box");
        return std::string(o.kind == MessageBoxKind::Information ? "information " : "error ") + o.caption.toUtf8() +
               ": " + o.text.toUtf8();
    };
    // Static, so that the lambda below can use it although it captures nothing.
    static const tyxString initialText = u"Type the email message here...";
    // Checks that the dialog opens with the initial text, then types over it. A null pointer
    // leaves that text as it is, to test sending it unchanged.
    auto note = [](const char16_t* typed, bool accept = true) {
        return with<tyxGetNoteDialog>([=](tyxGetNoteDialog& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "");
            EXPECT_EQ(d.getTextArea().getText(), initialText);
            if (typed != nullptr)
                d.getTextArea().setText(typed);
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    };
    // Takes the address as a std::string, which the step copies, so a temporary can be passed.
    auto askAddress = [](const std::string& typed, bool accept = true) {
        return with<tyxGetStringDialog>([=](tyxGetStringDialog& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "Please enter the email address");
            EXPECT_EQ(d.getFieldColumns(), 6) << "the whole row";
            d.getField().setText(utf8ToWide(typed));
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    };

    // No selection; no account file (silent).
    EXPECT_EQ(box(email({})), "error No customer selected: There is no customer currently selected");
    home.showCustomer(ann);
    // The selection is checked before the account: without either, the error above was about the
    // customer. A missing account file alone ends the command without a box and before the note is
    // asked for.
    EXPECT_EQ(box(email({})), "no box") << "no account file";

    EmailAccount account = testEmailAccount(server);
    tyxString error;
    ASSERT_TRUE(writeEmailSettings(account, error)) << utf8(error);

    // The customer's address, the message as typed.
    EXPECT_EQ(box(email({note(u"Hello Ann,\nyour order is ready.")})),
              "information Email sent...: Email sent to " + annAddress);
    std::vector<std::string> messages = messagesTo(server.spool + "/starttls", annAddress);
    // Exactly one message, so the mail was not sent twice.
    ASSERT_EQ(messages.size(), 1u);
    // Checks the envelope, the login and the headers as the server received them. The note's
    // single line feed has become CR LF, as mail requires.
    for (const std::string& expected : {std::string("X-Test-Envelope-From: shop@example.test"),
                                        std::string("X-Test-Authenticated: yes"), std::string("From: shop@example.test"),
                                        "To: " + annAddress, std::string("Subject: Email\r\n"),
                                        std::string("Hello Ann,\r\nyour order is ready.")})
        EXPECT_NE(messages[0].find(expected), std::string::npos) << expected << "\n" << messages[0];
    // A cancelled note sends nothing.
    EXPECT_EQ(box(email({note(u"never", false)})), "no box");

    // The walk-in customer is asked for the address; the initial text left as it is is sent.
    dashboard->showCustomer(noEmail);
    // Another customer is shown just before, so the walk-in selection has to replace that one.
    selectWalkIn();
    EXPECT_EQ(box(email({askAddress(walkInAddress, false)})), "no box");
    // An address left empty is refused with the text used for a stored customer without one, and
    // no note is asked for. Cancelling the prompt, by contrast, shows nothing.
    EXPECT_EQ(box(email({askAddress("")})), "error Email address not configured: Selected customer does not have "
                                              "an email address setup");
    EXPECT_EQ(box(email({askAddress(walkInAddress), note(nullptr)})),
              "information Email sent...: Email sent to " + walkInAddress);
    messages = messagesTo(server.spool + "/starttls", walkInAddress);
    ASSERT_EQ(messages.size(), 1u);
    // The blank line ends the headers, so finding the text right behind it shows that the body
    // starts with the note.
    EXPECT_NE(messages[0].find("\r\n\r\nType the email message here..."), std::string::npos) << messages[0];

    // A customer without an address, and one whose row is gone.
    home.showCustomer(noEmail);
    EXPECT_EQ(box(email({})), "error Email address not configured: Selected customer does not have an email address "
                              "setup");
    home.showCustomer(gone);
    // The row is deleted after the customer was selected, so the dashboard still holds the id but
    // the look-up of the address finds nothing. That is reported as a retrieval error and not as a
    // missing address.
    exec("DELETE FROM Customer WHERE tyxuid='" + utf8(gone) + "'");
    EXPECT_EQ(box(email({})), "error Database Retrieval Error: Error retrieving the email address of the currently "
                              "selected customer");

    // Through the button: the boxes over the dashboard. A closed port gives the client's text.
    home.showCustomer(ann);
    shown.clear();
    press(home.getSendEmailButton(), {note(u"second")});
    EXPECT_EQ(shown, std::vector<std::string>{"Email sent...: Email sent to " + annAddress});
    // Nothing listens on this port, so the connection itself fails. The account is written again
    // because the command takes it from the file at each send.
    account.port = tyxString::fromInt(closedPort());
    ASSERT_TRUE(writeEmailSettings(account, error)) << utf8(error);
    shown.clear();
    press(home.getSendEmailButton(), {note(u"third")});
    ASSERT_EQ(shown.size(), 1u);
    // Only the caption is fixed; the text behind it comes from the mail client, so it is merely
    // required not to be empty.
    EXPECT_EQ(shown[0].rfind("Error sending email: ", 0), 0u) << shown[0];
    EXPECT_GT(shown[0].size(), std::string("Error sending email: ").size()) << "the client's text";
    // The error text is shown on screen and must not contain the account's password.
    EXPECT_EQ(shown[0].find(server.password), std::string::npos);
    // The first message and "second" have arrived. The cancelled note and the one sent to the
    // closed port left nothing in the spool.
    EXPECT_EQ(messagesTo(server.spool + "/starttls", annAddress).size(), 2u);
}

} // namespace

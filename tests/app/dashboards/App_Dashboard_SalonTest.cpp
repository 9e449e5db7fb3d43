// The salon home's commands: the looked-up customer and its histories, the waiting list,
// the sale and the screens of higher folders through their hooks, the e-mail dialog, and a
// text message through the real SMTP listener.
#include "SalonDashboardFixture.h"

#include "TestEmailAccount.h"
#include "app/dashboards/App_CustomerHistoryReport.h"
#include "app/dashboards/CreateAppointment.h"
#include "app/dashboards/EmailSettings.h"
#include "app/dashboards/SendEmailDialog.h"
#include "app/records/SMSCarrierRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Search = CustomerSearchDialog;
using Ask = tyxGetStringDialog;

// Drives the salon home the way a user would and checks what it shows, opens, stores and sends. A
// command goes from its painted bounds through a click inside run, whose script of steps acts on
// the dialogs that the click opens; the message boxes collect in the fixture's shown list. The
// tests clear that list once they have checked expected boxes, so a later emptiness check covers
// what came after. Screens of higher folders are replaced by hooks and openers that record their
// calls, while the text message goes to a real mail listener and is read back from its spool.
class SalonDashboardCommands : public SalonDashboardFixture {
protected:
    // Finds the button by its command id, ignoring case. An unknown id adds a failure without
    // stopping the test and yields an empty rectangle, which the width check in pressAt then turns
    // away before a click is tried.
    tyxRect buttonBounds(const char16_t* commandId)
    {
        for (const ButtonGridItem& item : salon->getButtonGrid().getButtons())
            if (item.id.equalsIgnoreCase(commandId))
                return item.bounds;
        ADD_FAILURE() << "no button " << tyxString(commandId).toUtf8();
        return tyxRect();
    }
    // Clicks the grid's button or a control of the dashboard while the script runs.
    void press(const char16_t* commandId, std::vector<Step> script = {})
    {
        // The bounds are looked up at the moment of the press, so they come from the layout as the
        // last repaint left it.
        pressAt(buttonBounds(commandId), std::move(script));
    }
    // Takes bounds instead of an id so that controls outside the grid, such as the lookup and
    // history buttons, go the same way. The repaint afterwards matters to the callers: their next
    // step reads bounds, visibility or the book's boxes.
    void pressAt(const tyxRect& bounds, std::vector<Step> script = {})
    {
        // A control that was not laid out has no width, and a click on it would prove nothing. The
        // assertion leaves this helper, not the calling test.
        ASSERT_GT(bounds.width, 0) << "laid out and shown";
        run(std::move(script), [this, bounds](tyxFrame&) { clickOn(bounds); });
        repaintHome();
    }
    // Hands the dashboard an action event under the component's id without a click. This reaches
    // the handler of a button that is hidden and so cannot be clicked.
    void sendFrom(const tyxComponent& source)
    {
        ActionEvent event;
        event.sourceId = source.getId();
        salon->actionPerformed(event);
    }
    // The customer search: checks the buttons it offers and picks the row (or none).
    static Step pick(int offersNew, const tyxString& key, const char16_t* display)
    {
        // The key is captured by value because the step runs later, when the dialog is open. An
        // empty key finishes the search with result 0, as if nothing was chosen; another key
        // finishes it with 1. offersNew is the expected state of the search's New button: 1 from
        // the lookup button, 0 from the SMS command.
        return with<Search>([offersNew, key, display](Search& search) {
            EXPECT_EQ(search.showsNew(), offersNew);
            EXPECT_EQ(search.showsWalkIn(), 0);
            search.finishWithSelection(key.isEmpty() ? 0 : 1, key, display);
        });
    }
    static Step answer(const char16_t* text, bool accept)
    {
        // Calls the dialog's accept or cancel handler directly after filling in the text.
        // Cancelling with text in the field is therefore possible, and one SMS case needs just
        // that.
        return with<Ask>([text, accept](Ask& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "SMS Message");
            EXPECT_EQ(d.getFieldColumns(), 6) << "the field spans the row";
            d.getField().setText(text);
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    }
    tyxString addEmailCustomer(const char16_t* first, const char16_t* last, const char16_t* email)
    {
        // The customer is added by name first, and the returned key then selects the row that
        // receives the address.
        const tyxString key = addCustomer(first, last);
        exec("UPDATE Customer SET Email = '" + tyxString(email).toUtf8() + "' WHERE tyxuid = '" + key.toUtf8() + "'");
        return key;
    }
};

// Checks the home as it stands after the fixture's set-up, before a customer is looked up, and
// then changes the day through the strip. The lists are compared in order, so moving a button in
// the grid fails here too.
TEST_F(SalonDashboardCommands, TheHomeHoldsTheDayStripTheCommandsAndTheCustomerPanel)
{
    EXPECT_EQ(salon->getHeadingLabel().getText().toUtf8(), "Beauty Salon and Spa Software");
    EXPECT_EQ(salon->getDateLabel().getText(), u"Today: " + todayForDisplay() + u"  ");
    EXPECT_EQ(salon->getDateLabel().getAlignment(), 2);
    const tyxColor red = salon->getDateLabel().getForeground();
    EXPECT_EQ(std::vector<int>({red.red, red.green, red.blue}), std::vector<int>({128, 0, 0}));
    EXPECT_EQ(salon->getCustomerLabel().getAlignment(), 4);
    EXPECT_EQ(salon->getShownDate(), todayYYYYMMDD());
    EXPECT_EQ(book().getTitleText(), u"Appointments for the day of " + todayForDisplay());
    // Eight hours in 32 rows make four rows an hour, one for each quarter.
    EXPECT_EQ(book().getTimeRows().size(), 32u) << "10:00 to 18:00 without settings of the shop's own";
    EXPECT_EQ(salon->getCustomerPanel().getPanelTitle().toUtf8(), "SELECTED CUSTOMER");

    struct Expected {
        const char* caption;
        const char* id;
        const char16_t* picture;
    };
    const Expected expected[] = {
        {"Waiting List Request", "RequestAppointment", u"add.gif"},
        {"Waiting List", "RequestedAppointments", u"waitinglist.gif"},
        {"Sale", "Sale", u"order.gif"},
        {"Gift Card", "GiftCard", u"giftcard.gif"},
        {"Returns/Receipt", "CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
        {"Returns/No Receipt", "CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
        {"Send Email", "SendEmail", u"sendemail.gif"},
        {"Send SMS", "SendSMS", u"sendsms.gif"},
    };
    const std::vector<ButtonGridItem>& buttons = salon->getButtonGrid().getButtons();
    // Fatal on purpose: the loop below indexes expected with the grid's own count, and a longer
    // grid would read past the array.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        // An empty caption list has no front, so this must stop the test before the next line
        // reads it.
        ASSERT_FALSE(buttons[i].captionLines.empty());
        EXPECT_EQ(buttons[i].captionLines.front().toUtf8(), expected[i].caption);
        EXPECT_EQ(buttons[i].id.toUtf8(), expected[i].id);
        // The image paths are compared only where the build has a pictures folder; the other
        // checks hold without one.
        if (!buildPicturesFolder().empty()) {
            EXPECT_EQ(buttons[i].imagePath, theApplication().getImagePath(expected[i].picture));
        }
        EXPECT_GT(buttons[i].bounds.width, 0) << "all on the one page";
    }
    // Two to a row, four rows.
    EXPECT_EQ(buttons[1].bounds.y, buttons[0].bounds.y);
    // The third button starts below the first at the same x, which shows that the row wraps after
    // two.
    EXPECT_EQ(buttons[2].bounds.x, buttons[0].bounds.x);
    EXPECT_GT(buttons[2].bounds.y, buttons[0].bounds.y);

    // The strip over the header over the customer panel; the commands left of the book.
    const tyxRect strip = salon->getDayStrip().getBounds();
    const tyxRect header = salon->getHeaderPanel().getBounds();
    const tyxRect customer = salon->getCustomerPanel().getBounds();
    const tyxRect grid = salon->getButtonGrid().getBounds();
    const tyxRect appointments = book().getBounds();
    EXPECT_EQ(strip.height, 120);
    EXPECT_GT(header.y, strip.getBottom());
    EXPECT_GT(customer.y, header.y);
    EXPECT_GT(grid.y, customer.getBottom());
    EXPECT_EQ(grid.width, 350);
    EXPECT_GT(appointments.x, grid.getRight());
    EXPECT_EQ(appointments.y, grid.y);
    EXPECT_TRUE(salon->getLookupButton().isShowing());
    EXPECT_FALSE(salon->getAppointmentHistoryButton().isShowing()) << "hidden until a lookup";
    EXPECT_FALSE(salon->getCustomerHistoryButton().isShowing());

    // A click on another day of the strip shows that day.
    const tyxHorizontalCalendar& days = salon->getDayStrip();
    // Looks for a day other than today without knowing where today sits in the strip. If the
    // clicked cell is today's, the selection stays and the loop tries the next one; once the
    // selection has moved, the remaining cells are skipped.
    for (int i = 0; i < tyxHorizontalCalendar::cellCount; ++i) {
        // The rectangle is copied before the click, since selecting a day may lay the strip out
        // anew.
        const tyxRect cell = days.getCell(i).rect;
        if (days.getCell(i).flag != 1 || days.getSelectedDate() != todayYYYYMMDD())
            continue;
        clickOn(cell);
    }
    repaintHome();
    // Without this check the two comparisons below would also pass if no click had changed the
    // day.
    EXPECT_NE(salon->getShownDate(), todayYYYYMMDD());
    EXPECT_EQ(salon->getShownDate(), days.getSelectedDate());
    EXPECT_EQ(book().getTitleText(), u"Appointments for the day of " + formatDateForDisplay(salon->getShownDate()));
}

// Follows one dashboard through four states: no customer, a search left without a choice, a
// customer with an e-mail address and one without. The order counts, because each state is reached
// from the one before.
TEST_F(SalonDashboardCommands, ALookedUpCustomerOpensItsHistoriesAndTheEmailDialog)
{
    std::vector<std::string> histories;
    serviceHooks().showAppointmentHistory = [&](tyxComponent* parent, const tyxString& key) {
        // The dashboard has to pass itself as the parent of the screen that opens.
        EXPECT_EQ(parent, salon);
        histories.push_back(key.toUtf8());
        return true;
    };
    // Without a lookup (the buttons are hidden then) both refuse.
    sendFrom(salon->getAppointmentHistoryButton());
    sendFrom(salon->getCustomerHistoryButton());
    // One refusal for each of the two events. The text begins with a colon because nothing stands
    // before it in the recorded box.
    EXPECT_EQ(shown, std::vector<std::string>(2, ": Please lookup a customer first"));
    shown.clear();
    // Unlike the histories, the e-mail dialog needs no customer; it opens with no address filled
    // in.
    press(u"SendEmail", {with<SendEmailDialog>([](SendEmailDialog& d) {
              EXPECT_TRUE(d.presetAddress.isEmpty());
              d.close();
          })});

    const tyxString ann = addEmailCustomer(u"Ann", u"Lee", u"ann@example.test");
    // The empty key ends the search without a choice, so the history buttons must stay hidden.
    pressAt(salon->getLookupButton().getBounds(), {pick(1, tyxString(), u"")});
    EXPECT_FALSE(salon->getAppointmentHistoryButton().isShowing()) << "nothing chosen, nothing changes";
    // From here the dashboard holds Ann's key. The chosen display text "Ann Lee" appears in
    // capitals on the label, and the history buttons come into view, which is why they can be
    // clicked below.
    pressAt(salon->getLookupButton().getBounds(), {pick(1, ann, u"Ann Lee")});
    EXPECT_EQ(salon->getCustomerLabel().getText().toUtf8(), "ANN LEE");
    EXPECT_EQ(salon->getSelectedCustomerId(), ann);
    EXPECT_TRUE(salon->getAppointmentHistoryButton().isShowing());
    EXPECT_TRUE(salon->getCustomerHistoryButton().isShowing());

    pressAt(salon->getAppointmentHistoryButton().getBounds());
    // Exactly one entry also proves that the refused event at the start never reached the hook.
    EXPECT_EQ(histories, std::vector<std::string>{ann.toUtf8()});
    pressAt(salon->getCustomerHistoryButton().getBounds(),
            {with<App_CustomerHistoryReport>([ann](App_CustomerHistoryReport& d) {
                EXPECT_EQ(d.getCustomerId(), ann);
                d.onCancel();
            })});
    press(u"SendEmail", {with<SendEmailDialog>([](SendEmailDialog& d) {
              EXPECT_EQ(d.presetAddress.toUtf8(), "ann@example.test");
              d.close();
          })});

    // The next customer has no e-mail: the dialog opens with an empty address.
    const tyxString bo = addCustomer(u"Bo", u"Park");
    // Choosing Bo after Ann catches an address left over from the earlier customer.
    pressAt(salon->getLookupButton().getBounds(), {pick(1, bo, u"Bo Park")});
    EXPECT_EQ(salon->getCustomerLabel().getText().toUtf8(), "BO PARK");
    press(u"SendEmail", {with<SendEmailDialog>([](SendEmailDialog& d) {
              EXPECT_TRUE(d.presetAddress.isEmpty());
              d.close();
          })});
    EXPECT_TRUE(shown.empty());
}

// Runs the same commands twice, first with nothing installed behind them and then with recording
// hooks, so the difference can only come from the hooks.
TEST_F(SalonDashboardCommands, TheCommandsGoThroughTheirHooksAndTheWaitingListReloadsTheBook)
{
    const tyxString ann = addStylist(u"Ann", u"Lee");
    // The stylist was added after the home had been built, so the book must be read again before
    // it can show appointments for her.
    refreshHome();
    // Without hooks or openers the commands do nothing and show nothing.
    for (const char16_t* command : {u"RequestAppointment", u"RequestedAppointments", u"GiftCard",
                                    u"CustomerReturnsWithReceipt", u"CustomerReturnsNoReceipt"})
        press(command);
    EXPECT_TRUE(shown.empty());

    std::vector<std::string> opened;
    // Builds a hook that stores a real appointment for today, one hour long from the given time.
    // "1000" splits into hour 10 and minute 0, so the booking runs from 10:00 to 11:00. Each hook
    // needs its own time, or the second would book the same stylist's hour again.
    const auto booking = [&](const char* name, const char16_t* time) {
        return [&opened, name, time, ann, this](tyxComponent* parent) {
            EXPECT_EQ(parent, salon);
            opened.push_back(name);
            tyxString uid, error;
            int hour = 0, minute = 0;
            splitHHMM(time, hour, minute);
            EXPECT_EQ(createAppointment(todayYYYYMMDD(), ann, u"C-5", u"Wai Ting", u"Trim", hour, minute, hour + 1,
                                        minute, u"ACTIVE", uid, error),
                      1);
            return true;
        };
    };
    serviceHooks().requestAppointment = booking("request", u"1000");
    serviceHooks().showRequestedAppointments = booking("waiting list", u"1200");
    for (DashboardScreen screen :
         {DashboardScreen::GiftCertificate, DashboardScreen::ReturnsWithReceipt, DashboardScreen::ReturnsNoReceipt})
        setScreenOpener(screen, [&opened, screen, this](tyxComponent* parent) {
            EXPECT_EQ(parent, salon);
            opened.push_back("screen " + std::to_string(static_cast<int>(screen)));
        });

    press(u"RequestAppointment");
    // The hook wrote straight to the database, so this box can appear only if the command read the
    // book again afterwards.
    EXPECT_EQ(boxes(), std::vector<std::string>{"Ann Lee 1000-1100 ACTIVE"}) << "the book read again";
    press(u"RequestedAppointments");
    EXPECT_EQ(boxes().size(), 2u);
    press(u"GiftCard");
    press(u"CustomerReturnsWithReceipt");
    press(u"CustomerReturnsNoReceipt");
    // The numbers are the enum values of the gift certificate, with-receipt and no-receipt
    // screens, in the order pressed. Renumbering DashboardScreen changes these texts.
    EXPECT_EQ(opened, (std::vector<std::string>{"request", "waiting list", "screen 5", "screen 0", "screen 1"}));

    // The sale starts without the looked-up customer.
    const tyxString bo = addCustomer(u"Bo", u"Park");
    // Bo is looked up first so that an empty customer in the sale means he was left out, not that
    // nobody was selected.
    pressAt(salon->getLookupButton().getBounds(), {pick(1, bo, u"Bo Park")});
    press(u"Sale", {with<App_SaleDialog>([](App_SaleDialog& d) {
              EXPECT_EQ(d.getSale().getOrderType().toUtf8(), "Pickup");
              EXPECT_TRUE(d.getSale().getCustomerId().isEmpty());
              d.closeUnchanged();
          })});
    EXPECT_TRUE(shown.empty());
}

// Sends one text and then goes through the ways a send can end without delivery. The cases share
// one address and one mail account, so their order is part of the test.
TEST_F(SalonDashboardCommands, SendSmsMailsTheTextToTheCarrierOrSaysWhyNot)
{
    SmtpServer server;
    ASSERT_TRUE(smtpServer(server)) << "the SMTP test server is not running (scripts/servers/smtp.sh)";
    // Names the listener's CA file in the settings of the test's folder; it must be there before
    // the first send.
    std::ofstream(folder + "/Vexa.ini") << "[Security]\nCAFile=" << server.caFile << "\n";
    SMSCarrierRecord carrier;
    carrier.CarrierName = u"Test Mobile";
    carrier.Prefix = u"1";
    carrier.EmailDomain = u"sms.example.test";
    tyxString error;
    // Saved before the customer is updated, because the update stores the carrier's uid.
    ASSERT_EQ(carrier.save(error), 1) << error.toUtf8();
    // A number of its own per run: the listener's spool is shared.
    const std::string number = std::to_string(::getpid()) + std::to_string(std::time(nullptr));
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    exec("UPDATE Customer SET SMSNumber = '" + number + "', SMSCarrierID = '" + carrier.getUid().toUtf8() +
         "' WHERE tyxuid = '" + ann.toUtf8() + "'");
    const tyxString noNumber = addCustomer(u"Bo", u"Park");
    EmailAccount account = testEmailAccount(server);
    ASSERT_TRUE(writeEmailSettings(account, error)) << error.toUtf8();
    const std::string address = "1" + number + "@sms.example.test";

    struct Case {
        const char* name;
        tyxString customer;
        bool closedPort;
        std::vector<Step> answers;
        std::string box; // the one box, or "" for none; an error box goes on with the reason
        // Counts the messages in the spool so far, not those of this case. It stays 1 after the
        // first case, which shows that the later ones sent nothing more to this address.
        std::size_t delivered;
    };
    std::vector<Case> cases;
    cases.push_back({"delivered", ann, false, {answer(u"Your colour is at 3.\r\nSee you!", true)},
                     ": SMS Message successfully delivered to the carrier", 1});
    cases.push_back({"an empty text", ann, false, {answer(u"", true)}, "", 1});
    cases.push_back({"the text cancelled", ann, false, {answer(u"Hello", false)}, "", 1});
    // No answer is scripted, because leaving the search without a customer must not bring up the
    // text prompt.
    cases.push_back({"no customer chosen", tyxString(), false, {}, "", 1});
    cases.push_back({"a customer without a number", noNumber, false, {answer(u"Hello", true)},
                     "Error sending SMS message to selected customer: ", 1});
    // Has to come last: the closed port is written to the stored settings and is not put back.
    cases.push_back({"the server unreachable", ann, true, {answer(u"Hello", true)},
                     "Error sending SMS message to selected customer: ", 1});
    // Not const, because the steps are moved out of the case into the script.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.closedPort) {
            account.port = tyxString::fromInt(closedPort());
            ASSERT_TRUE(writeEmailSettings(account, error)) << error.toUtf8();
        }
        shown.clear();
        // The search opens first, then the prompt for the text, so the pick must lead the script.
        std::vector<Step> script = {pick(0, c.customer, u"Customer")};
        for (Step& step : c.answers)
            script.push_back(std::move(step));
        press(u"SendSMS", std::move(script));
        if (c.box.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            // The reason after the prefix depends on the failure, so an error box is compared by
            // its beginning and must then be longer than the prefix. Other boxes must match in
            // full.
            if (c.box.rfind("Error", 0) == 0) {
                EXPECT_EQ(shown[0].rfind(c.box, 0), 0u) << shown[0];
                EXPECT_GT(shown[0].size(), c.box.size()) << "the reason is given";
            } else {
                EXPECT_EQ(shown[0], c.box);
            }
        }
        EXPECT_EQ(messagesTo(server.spool + "/starttls", address).size(), c.delivered);
    }
    const std::vector<std::string> messages = messagesTo(server.spool + "/starttls", address);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("To: " + address), std::string::npos) << messages[0];
    // The line break typed into the prompt must arrive as CR LF within the body.
    EXPECT_NE(messages[0].find("Your colour is at 3.\r\nSee you!"), std::string::npos) << messages[0];
}

} // namespace

/*
 * Builds the customer dashboard for one edition after another and checks which inner dashboard is
 * placed, what the tool bar offers, where commands go and how customers are searched and shown.
 * The fixture's build makes the dashboard under test, and showInFrame comes before any click or
 * measurement. Recording dashboards write their calls to a shared log, so a test notes the log's
 * size, makes one call and compares what was added. Recording listeners do the same for customer
 * changes and for the frame's interfaces. The search tests drive the dashboard with posted keys
 * and clicks and read the results table.
 */
#include "DashboardFixture.h"

#include "app/shell/StartUp.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxIniFile.h"

#include <fstream>
#include <sstream>

namespace {

using Command = App_CustomerDashboard::Command;

// Reads the inner panel through the fixture's dashboard pointer, so the helpers answer for the
// latest build, not for a reference kept from an earlier one.
class HomeDashboard : public DashboardFixture {
protected:
    // The placed content of the inner panel.
    std::vector<tyxComponent*> innerChildren() { return dashboard->getInnerPanel().getChildren(); }
    // The search panel stands for the whole generic layout: it is among the inner panel's children
    // when no edition's dashboard has taken the place.
    bool showsGenericLayout()
    {
        // innerChildren returns a copy. Binding it to a name keeps it alive and makes begin and
        // end come from the same vector; two separate calls would give iterators of two different
        // ones.
        const auto& children = innerChildren();
        return std::find(children.begin(), children.end(), &dashboard->getSearchPanel()) != children.end();
    }
    std::string readFile(const std::string& path) const
    {
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
};

// All eight inner dashboards are made and introduced to the home dashboard in every edition, but
// one at most is placed, and later calls must reach that one and no other.
TEST_F(HomeDashboard, EachEditionPlacesItsDashboardAndRoutesTheFramesCallsToItAlone)
{
    installRecordingDashboards();
    // The order in which the dashboards are handed the home dashboard differs from the order they
    // are made in: wholesale is made last but comes fifth here, ahead of rental. That puts rental
    // after jewelry and wholesale, which decides whose customer listener is left at the end of the
    // loop body.
    const std::vector<std::string> contractOrder = {
        "salon.setCustomerDashboard",   "restaurant.setCustomerDashboard", "retail.setCustomerDashboard",
        "jewelry.setCustomerDashboard", "wholesale.setCustomerDashboard",  "rental.setCustomerDashboard",
        "gas.setCustomerDashboard",     "cellular.setCustomerDashboard",
    };
    std::vector<Edition> cases = editions();
    cases.push_back({u"VexaBakery", DashboardSlot::Salon, nullptr}); // matches no edition test
    for (const Edition& edition : cases) {
        SCOPED_TRACE(tyxString(edition.text).toUtf8());
        App_CustomerDashboard& home = build(edition.text);
        // The log is split at eight entries: the constructions first, then the introductions. This
        // relies on the log holding nothing from the previous edition when a build starts.
        const std::vector<std::string> built(log.begin(), log.begin() + 8);
        EXPECT_EQ(built, (std::vector<std::string>{"salon.constructed", "restaurant.constructed",
                                                   "retail.constructed", "jewelry.constructed",
                                                   "rental.constructed", "gas.constructed",
                                                   "cellular.constructed", "wholesale.constructed"}));
        // Comparing up to the end of the log also proves that building makes no further call on a
        // dashboard, such as an early refresh.
        EXPECT_EQ(std::vector<std::string>(log.begin() + 8, log.end()), contractOrder);
        // The dashboards not placed hold the home dashboard too. The cast gives the address of the
        // interface part, which is what the recorder stores.
        for (int slot = 0; slot < dashboardSlotCount; ++slot)
            EXPECT_EQ(made[slot]->customerDashboard, static_cast<ICustomerDashboard*>(&home));

        // A null slot name marks the edition that has no dashboard of its own. It gets the generic
        // grid of nine rows and nine columns, while a placed dashboard fills a grid of one row.
        if (edition.slotName == nullptr) {
            EXPECT_TRUE(showsGenericLayout());
            EXPECT_EQ(home.getInnerPanel().getRows().size(), 9u);
            EXPECT_EQ(home.getInnerPanel().getColumns().size(), 9u);
            EXPECT_EQ(home.getCurrentDashboard(), nullptr);
        } else {
            // Equality with a list of one also shows that nothing of the generic layout stays
            // beside the placed dashboard.
            EXPECT_EQ(innerChildren(), std::vector<tyxComponent*>{recorder(edition.slot)});
            EXPECT_EQ(home.getInnerPanel().getRows().size(), 1u);
        }

        const std::string current = edition.slotName ? edition.slotName : "";
        // Copies the entries added since a mark, which is the log's size taken just before the
        // call under test.
        auto callsSince = [&](std::size_t from) { return std::vector<std::string>(log.begin() + static_cast<long>(from), log.end()); };
        // The expected calls: for gas, only("refresh") is {"gas.refresh"}; for the edition without
        // a dashboard it is an empty list, so the same comparison also proves that no dashboard
        // was called there.
        auto only = [&](const char* call) {
            return current.empty() ? std::vector<std::string>{} : std::vector<std::string>{current + "." + call};
        };
        std::size_t mark = log.size();
        EXPECT_EQ(home.canClose(), 1);
        EXPECT_EQ(callsSince(mark), only("canClose"));
        // The answer of the placed dashboard is passed on, so a refusal must turn 1 into 0.
        // Without a placed dashboard there is nobody to refuse. The answer is put back so that the
        // rest of the body runs with a willing dashboard.
        if (!current.empty()) {
            recorder(edition.slot)->closeAnswer = false;
            EXPECT_EQ(home.canClose(), 0) << "the placed dashboard refuses";
            recorder(edition.slot)->closeAnswer = true;
        }
        // A new mark is needed because the canClose calls above have lengthened the log.
        mark = log.size();
        home.refresh();
        EXPECT_EQ(callsSince(mark), only("refresh"));
        mark = log.size();
        home.checkInitialSetup();
        // The call changes its name on the way: checkInitialSetup on the home dashboard arrives as
        // showHome on the placed one.
        EXPECT_EQ(callsSince(mark), only("showHome"));

        // Registration replaces the listener: the rental dashboard's came last in every edition.
        tyxString walkIn;
        // The walk-in customer is used because the application knows its id without any stored
        // row. The listener hears id, name and walk-in flag, with the name left empty for this
        // customer.
        theApplication().getWalkInCustomerId(walkIn);
        home.showCustomer(walkIn);
        EXPECT_EQ(recorder(DashboardSlot::TitleRental)->listener.calls, std::vector<std::string>{"99999999||1"});
        EXPECT_TRUE(recorder(DashboardSlot::Jewelry)->listener.calls.empty());
        EXPECT_TRUE(recorder(DashboardSlot::Wholesale)->listener.calls.empty());
    }
}

// Two of the bar's items depend on the edition's text, while the clock menu is there in all of
// them. Presence is read from itemOf, whose result is an index when it is not negative.
TEST_F(HomeDashboard, TheToolBarHasTheRentalButtonOnlyInRentalAndTheShiftMenuButInGasAndWholesale)
{
    std::vector<Edition> cases = editions();
    cases.push_back({u"VexaBakery", DashboardSlot::Salon, nullptr});
    for (const Edition& edition : cases) {
        SCOPED_TRACE(tyxString(edition.text).toUtf8());
        tyxToolBar& bar = build(edition.text).getToolBar();
        const std::string name = edition.slotName ? edition.slotName : "";
        EXPECT_EQ(itemOf(bar, App_CustomerDashboard::returnRentalCommand) >= 0, name == "rental");
        // The edition that matches no test has an empty name and gets no shift menu either, so the
        // menu is missing in three cases here: gas, wholesale and the unmatched one.
        const bool shifts = !name.empty() && name != "gas" && name != "wholesale";
        EXPECT_EQ(itemOf(bar, App_CustomerDashboard::shiftMenuCommand) >= 0, shifts);
        const int clock = itemOf(bar, App_CustomerDashboard::clockMenuCommand);
        // Fatal, since the value is used as an index right after; the popup count below is fatal
        // for the same reason.
        ASSERT_GE(clock, 0);
        EXPECT_EQ(bar.getButton(clock).kind, tyxToolBar::dropDownKind);
        ASSERT_EQ(bar.getButton(clock).popupItems.size(), 2u);
        EXPECT_EQ(bar.getButton(clock).popupItems[0].commandId, App_CustomerDashboard::clockInCommand);
        EXPECT_EQ(bar.getButton(clock).popupItems[1].commandId, App_CustomerDashboard::clockOutCommand);
    }

    // The whole bar of the rental edition, which has every item.
    tyxToolBar& bar = build(u"VexaRental").getToolBar();
    std::vector<std::string> items;
    for (int i = 0; i < bar.getButtonCount(); ++i) {
        // Each item becomes one string, so a failure shows the whole bar at once. A separator is
        // "|", a gap of width 10 is "gap10", and a button is its caption and id followed by its
        // popup entries, as in "Clock In/Out:880 [Clock In:1004] [Clock Out:1005]".
        const auto& item = bar.getButton(i);
        std::string text = item.kind == tyxToolBar::separatorKind ? "|"
                           : item.kind == tyxToolBar::gapKind     ? "gap" + std::to_string(item.gapWidth)
                                                                  : item.caption.toUtf8() + ":" + std::to_string(item.commandId);
        for (const auto& popup : item.popupItems)
            text += " [" + popup.text.toUtf8() + ":" + std::to_string(popup.commandId) + "]";
        // Separators and gaps carry neither caption nor picture, so these checks are for the two
        // clickable kinds.
        if (item.kind == tyxToolBar::normalKind || item.kind == tyxToolBar::dropDownKind) {
            EXPECT_EQ(item.captionShown, 1);
            EXPECT_EQ(item.imagePlacement, 2);
            EXPECT_FALSE(item.imageFile.isEmpty()) << text << ": the build's picture";
        }
        items.push_back(text);
    }
    // The order counts as well as the content. 880 and 890 belong to the drop-down buttons
    // themselves; the commands a user can choose there are the ids in brackets.
    EXPECT_EQ(items, (std::vector<std::string>{
                         "System Administration:1001", "|", "Change Password:1002", "gap10", "|",
                         "Return Rental:9001", "gap10", "|", "Logout:1003", "gap10", "|",
                         "Clock In/Out:880 [Clock In:1004] [Clock Out:1005]", "|", "gap10",
                         "Shift Opening/Closing:890 [Start Cashier Shift:1006] [Close Cashier Shift:1007]", "|"}));
}

TEST_F(HomeDashboard, AnEditionWithoutItsDashboardShowsTheGenericLayoutThatAlwaysLetsTheFrameClose)
{
    // No factory installed (the fixture's installed ones removed): every slot is empty.
    clearDashboardFactories();
    // An edition that would normally place a dashboard, so the fallback seen here comes from the
    // empty slot and not from an unknown edition text.
    App_CustomerDashboard& home = build(u"VexaRetail");
    EXPECT_TRUE(showsGenericLayout());
    EXPECT_EQ(home.getCurrentDashboard(), nullptr);
    EXPECT_EQ(home.canClose(), 1);
    home.refresh();
    home.checkInitialSetup();
    EXPECT_GE(itemOf(home.getToolBar(), App_CustomerDashboard::shiftMenuCommand), 0) << "the bar follows the edition";

    // A factory that makes nothing leaves its slot empty too.
    setDashboardFactory(DashboardSlot::Pos, [] { return std::unique_ptr<IDashboard>(); });
    // This build replaces the one above, so the checks that follow go through the fixture's
    // dashboard instead of home.
    EXPECT_EQ(build(u"VexaRetail").getDashboard(DashboardSlot::Pos), nullptr);
    EXPECT_TRUE(showsGenericLayout());

    // The generic layout's controls and their faces.
    showInFrame();
    // The controls have bounds only once the frame has laid them out, which is why the window is
    // shown before this table is checked.
    const std::pair<tyxButton*, const char*> faces[] = {
        {&dashboard->getNewCustomerButton(), "New Customer"}, {&dashboard->getEditCustomerButton(), "Edit Customer"},
        {&dashboard->getSendEmailButton(), "Send Email"},     {&dashboard->getNewOrderButton(), "New Order"},
        {&dashboard->getEditOrderButton(), "Edit Order"},     {&dashboard->getReturnsWithReceiptButton(), "Returns/Receipt"},
        {&dashboard->getReturnsNoReceiptButton(), "Returns/No Receipt"}, {&dashboard->getGiftCardButton(), "Gift Card"},
    };
    for (const auto& [button, caption] : faces) {
        EXPECT_EQ(button->getText().toUtf8(), caption);
        EXPECT_GT(button->getBounds().width, 0) << caption << " is laid out";
        EXPECT_EQ(button->getActionHandler(), static_cast<tyxActionHandler*>(dashboard.get()));
    }
    // Colours are compared as text, so a mismatch prints readable values.
    EXPECT_EQ(dashboard->getEditOrderButton().getBackground().toString().toUtf8(), tyxColor(0, 128, 192).toString().toUtf8());
    EXPECT_EQ(dashboard->getEditOrderButton().getForeground().toString().toUtf8(), tyxColor(255, 255, 255).toString().toUtf8());
    EXPECT_EQ(dashboard->getNewOrderButton().getBackground().toString().toUtf8(), tyxColor(255, 255, 0).toString().toUtf8());
    EXPECT_EQ(dashboard->getSearchPanel().getPanelTitle().toUtf8(), "CUSTOMER SEARCH");
    EXPECT_EQ(dashboard->getSelectedCustomerPanel().getPanelTitle().toUtf8(), "SELECTED CUSTOMER");
    EXPECT_GT(dashboard->getCustomerCard().getBounds().height, 0);
    // A card row reads as text, weight and font size. The first row has no cell, so the message
    // stands in the second row, and that is the row whose alignment is read next.
    EXPECT_EQ(cardRows(), (std::vector<std::string>{"<no cell>", "No Customer Is Selected/bold/12"}));
    EXPECT_EQ(dashboard->getCustomerCard().getRows()[1].cells[0].alignment, 4);
}

// Covers both halves of a command: the way from a click to the frame's interfaces, and the table
// that turns an event's id and source into a command.
TEST_F(HomeDashboard, AdministrationAndLogoutReachTheFramesInterfacesFromTheToolBarOnly)
{
    App_CustomerDashboard& home = build(u"VexaBakery");
    showInFrame();
    // Without the frame's interfaces the commands do nothing.
    tyxToolBar& bar = home.getToolBar();
    // The item's rectangle is where the click goes, so the window must be shown first. These two
    // clicks come before any interface is set and must pass without a crash.
    clickAt(bar.getButton(itemOf(bar, App_CustomerDashboard::administrationCommand)).buttonRect);
    clickAt(bar.getButton(itemOf(bar, App_CustomerDashboard::logoutCommand)).buttonRect);

    // One recorder plays both interfaces, so its single list also shows the order of the calls
    // across them. Exactly two entries prove that the earlier clicks were not kept and delivered
    // late.
    RecordingFrameInterfaces frameSide;
    home.setAdminPanelListener(&frameSide);
    home.setAppController(&frameSide);
    clickAt(bar.getButton(itemOf(bar, App_CustomerDashboard::administrationCommand)).buttonRect);
    clickAt(bar.getButton(itemOf(bar, App_CustomerDashboard::logoutCommand)).buttonRect);
    EXPECT_EQ(frameSide.calls, (std::vector<std::string>{"showAdministration", "logout"}));

    // The dispatch in its order: buttons by source, tool bar items by command id.
    struct Case {
        // An event from a button carries the button's own id here and as its source. An event from
        // the tool bar carries the command id here and the bar's id as its source.
        std::int64_t id;
        std::int64_t source;
        Command expected;
    };
    const std::int64_t barId = bar.getId();
    const std::int64_t giftCard = home.getGiftCardButton().getId();
    // The source is as decisive as the id: 1003 means logout from the bar and nothing from the
    // gift card button. Ids are compared in all 64 bits: (1 << 32) + 1003 is 4294968299, which
    // would become 1003, a logout, if it were cut to 32 bits. 880 opens the clock menu and is no
    // command itself.
    const Case cases[] = {
        {home.getNewCustomerButton().getId(), home.getNewCustomerButton().getId(), Command::NewCustomer},
        {home.getEditCustomerButton().getId(), home.getEditCustomerButton().getId(), Command::EditCustomer},
        {home.getNewOrderButton().getId(), home.getNewOrderButton().getId(), Command::NewOrder},
        {home.getEditOrderButton().getId(), home.getEditOrderButton().getId(), Command::OpenOrder},
        {home.getReturnsWithReceiptButton().getId(), home.getReturnsWithReceiptButton().getId(), Command::ReturnsWithReceipt},
        {home.getReturnsNoReceiptButton().getId(), home.getReturnsNoReceiptButton().getId(), Command::ReturnsNoReceipt},
        {home.getSendEmailButton().getId(), home.getSendEmailButton().getId(), Command::SendEmail},
        {1001, barId, Command::Administration},
        {1002, barId, Command::ChangePassword},
        {1003, barId, Command::Logout},
        {1004, barId, Command::ClockIn},
        {1005, barId, Command::ClockOut},
        {1006, barId, Command::StartCashierShift},
        {1007, barId, Command::CloseCashierShift},
        {1008, barId, Command::KitchenMonitor},
        {1009, barId, Command::MainMenu},
        {9001, barId, Command::ReturnRental},
        {0, barId, Command::None},                              // a dismissed drop-down menu
        {(std::int64_t{1} << 32) + 1003, barId, Command::None}, // the high half is not 0
        {880, barId, Command::None},
        // The gift card button answers nothing, even when its id were a command's.
        {1003, giftCard, Command::None},
        {giftCard, giftCard, Command::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " from " + std::to_string(c.source));
        ActionEvent event;
        event.setId(c.id);
        event.setSourceId(c.source);
        EXPECT_EQ(home.commandOf(event), c.expected);
    }
    // The same mismatch once more, now through the real handler. The count stays at the two calls
    // recorded above.
    ActionEvent fromGiftCard;
    fromGiftCard.setId(1003);
    fromGiftCard.setSourceId(giftCard);
    home.actionPerformed(fromGiftCard);
    EXPECT_EQ(frameSide.calls.size(), 2u) << "no logout from another source";
}

// The card, the listener and getSelectedCustomer must agree after each step, and choosing the
// customer who is already selected must stay silent.
TEST_F(HomeDashboard, ShowCustomerFillsTheCardAndTellsTheListenerOncePerChange)
{
    // One customer with every line filled and one with a name alone, to show that the card leaves
    // out rows that are empty.
    const tyxString full = addCustomer(u"Ann", u"Baker", u"12 Elm Street", u"Suite 4", u"555-0101");
    const tyxString bare = addCustomer(u"Cy", u"Dee");
    App_CustomerDashboard& home = build(u"VexaBakery");
    RecordingCustomerListener listener;
    home.setCustomerChangeListener(&listener);

    // Marker values: with nobody selected the call returns 0 and must leave all three outputs as
    // they were, which the joined text below shows.
    tyxString id = u"untouched", name = u"untouched";
    int walkIn = 7;
    EXPECT_EQ(home.getSelectedCustomer(id, name, walkIn), 0);
    EXPECT_EQ(id.toUtf8() + name.toUtf8() + std::to_string(walkIn), "untoucheduntouched7");

    struct Step {
        tyxString customerId;
        std::vector<std::string> card;   // the card afterwards
        std::vector<std::string> heard;  // what the listener was told by this step
        std::string selected;            // getSelectedCustomer afterwards: "id|name|walk-in"
    };
    const std::string fullId = full.toUtf8();
    // The same key in capitals. It must count as the same customer, so the listener is not told
    // again and the id reported stays the stored spelling.
    tyxString upperFull = full;
    upperFull.toUpperCase();
    const std::string bareId = bare.toUtf8();
    const std::vector<std::string> walkInCard = {"<no cell>", "Walk-in Customer/bold/12", "Address Unknown/plain/10",
                                                 "Telephone Unknown/plain/10"};
    const std::vector<std::string> fullCard = {"<no cell>", "Ann Baker/bold/12", "12 Elm Street/plain/10",
                                               "Suite 4/plain/10", "555-0101/plain/10"};
    // The steps build on each other, so their order matters. The second walk-in step is silent
    // because the first already selected that customer, and the unknown id leaves Ann Baker on the
    // card and selected. The walk-in card spells out an unknown address and telephone, while Cy
    // Dee's card has just the name.
    const std::vector<Step> steps = {
        {u"", {"<no cell>", "No Customer Is Selected/bold/12"}, {}, ""},
        {u"99999999", walkInCard, {"99999999||1"}, "99999999|Walk-in Customer|1"},
        {u"99999999", walkInCard, {}, "99999999|Walk-in Customer|1"},
        {full, fullCard, {fullId + "|Ann Baker|0"}, fullId + "|Ann Baker|0"},
        {upperFull, fullCard, {}, fullId + "|Ann Baker|0"},
        {u"no-such-customer", fullCard, {}, fullId + "|Ann Baker|0"},
        {bare, {"<no cell>", "Cy Dee/bold/12"}, {bareId + "|Cy Dee|0"}, bareId + "|Cy Dee|0"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.customerId.toUtf8());
        // Cleared before each step, so that an empty list means this step told nothing.
        listener.calls.clear();
        home.showCustomer(step.customerId);
        EXPECT_EQ(cardRows(), step.card);
        EXPECT_EQ(listener.calls, step.heard);
        // An empty expectation marks the first step, after which there is still no selection to
        // read.
        if (step.selected.empty())
            continue;
        ASSERT_EQ(home.getSelectedCustomer(id, name, walkIn), 1);
        EXPECT_EQ(id.toUtf8() + "|" + name.toUtf8() + "|" + std::to_string(walkIn), step.selected);
    }
}

// The filter of the changed field comes first, then those of the other fields that hold text. With
// "Ba", "An" and "555" a change of the telephone gives Telephone, FirstName, LastName, while a
// change of the last name gives LastName, FirstName, Telephone.
TEST_F(HomeDashboard, TheSearchFiltersFollowTheChangedFieldAndAnEmptiedFieldKeepsTheResults)
{
    App_CustomerDashboard& home = build(u"VexaBakery");
    struct Case {
        const char16_t* last;
        const char16_t* first;
        const char16_t* telephone;
        tyxTextField* changed;
        std::vector<std::string> filters;
    };
    tyxTextField* last = &home.getLastNameField();
    tyxTextField* first = &home.getFirstNameField();
    tyxTextField* telephone = &home.getTelephoneField();
    // An empty list means that no search is to run. It is the answer for a changed field that is
    // now empty, even while the others hold text, and for a source that is none of the three
    // fields. The quote, "%" and "_" reach the filter value just as typed.
    const Case cases[] = {
        {u"Ba", u"", u"555", last, {"LastName StartsWith Ba", "Telephone Contains 555"}},
        {u"Ba", u"An", u"", first, {"FirstName StartsWith An", "LastName StartsWith Ba"}},
        {u"Ba", u"An", u"555", telephone,
         {"Telephone Contains 555", "FirstName StartsWith An", "LastName StartsWith Ba"}},
        {u"Ba", u"An", u"555", last,
         {"LastName StartsWith Ba", "FirstName StartsWith An", "Telephone Contains 555"}},
        {u"", u"An", u"555", last, {}}, // emptied: the results stay as they are
        {u"O'Ne%_", u"", u"", last, {"LastName StartsWith O'Ne%_"}},
        {u"Ba", u"An", u"555", nullptr, {}}, // another source
    };
    for (const Case& c : cases) {
        last->setText(c.last);
        first->setText(c.first);
        telephone->setText(c.telephone);
        // A case without a field takes the tool bar's id, a real id that belongs to no search
        // field.
        const std::int64_t source = c.changed ? c.changed->getId() : home.getToolBar().getId();
        std::vector<std::string> got;
        for (const auto& filter : home.searchFiltersFor(source))
            got.push_back(tyxString(filter.column).toUtf8() + " " + tyxString(filter.op).toUtf8() + " " +
                          filter.value.toUtf8());
        EXPECT_EQ(got, c.filters);
    }
}

// The choice has two effects that must not depend on each other: the file read at the next start,
// and the colour in use now.
TEST_F(HomeDashboard, AChosenThemeIsWrittenForTheNextStartAndAppliedEvenWhenTheFileCannotBeWritten)
{
    installRecordingDashboards();
    App_CustomerDashboard& home = build(u"VexaSalon");
    showInFrame();
    const std::string themePath = folder + "/AppTheme.ini";

    // The bar's id plus one stands for some other bar. Neither the file nor the colour may change.
    home.spinnerChanged(home.getToolBar().getId() + 1, u"green");
    EXPECT_FALSE(std::filesystem::exists(themePath)) << "another bar's choice is ignored";
    EXPECT_EQ(toolBarColorName().toUtf8(), "silver");

    home.spinnerChanged(home.getToolBar().getId(), u"green");
    // Read back from disk by a new object, so the check is on what was really written.
    tyxIniFile written;
    ASSERT_TRUE(written.load(utf8ToWide(themePath)));
    EXPECT_EQ(written.getValue(u"Theme", u"DefaultColor").toUtf8(), "green");
    EXPECT_EQ(written.getValue(u"Theme", u"AvailableColors").toUtf8(),
              "silver|gold|244,250,210|197,188,142|214,225,199|60,98,143");
    EXPECT_EQ(toolBarColorName().toUtf8(), "green");
    // The salon recorder notes whether it was painted while the theme mark was set. That needs the
    // recording dashboards and a shown window, and the mark must be cleared again afterwards.
    EXPECT_TRUE(recorder(DashboardSlot::Salon)->paintedInThemeRepaint) << "the window repainted for the theme";
    EXPECT_FALSE(isThemeRepaint());

    // What start-up reads at the next start.
    toolBarColorName() = u"silver";
    // The colour was set back to silver just before, so green can only have come from the file.
    loadThemeSettings(utf8ToWide(folder));
    EXPECT_EQ(toolBarColorName().toUtf8(), "green");

    // A folder in the file's place: nothing can be written, the theme is applied all the same.
    std::filesystem::remove(themePath);
    // A directory of the same name makes the write fail whatever rights the test runs with.
    std::filesystem::create_directory(themePath);
    home.spinnerChanged(home.getToolBar().getId(), u"blue");
    EXPECT_TRUE(std::filesystem::is_directory(themePath));
    EXPECT_EQ(toolBarColorName().toUtf8(), "blue");
    // The colour is shared by the whole program and outlives the test, so it is put back to the
    // value it had at the start.
    toolBarColorName() = u"silver";
}

} // namespace

namespace {

// Works the search as a user does, with keys and clicks in a shown window, where the filter test
// above asks searchFiltersFor directly.
class CustomerSearch : public HomeDashboard {
protected:
    // The last names of the results, sorted.
    std::vector<std::string> results()
    {
        // Cells are fetched by column name, so the place of the column does not matter. The names
        // are sorted because the order of the rows is not what is tested.
        tyxTable& table = dashboard->getResultsTable();
        std::vector<std::string> names;
        for (std::int64_t row = 0; row < table.getRowCount(); ++row) {
            tyxString name;
            EXPECT_TRUE(table.getCellText(row, u"LastName", name));
            names.push_back(name.toUtf8());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void backspace(tyxTextField& field, int times)
    {
        // The click gives the field the focus, since posted keys go to the window and not to a
        // field. Draining after each key lets every shorter text run its own search before the
        // next key.
        clickAt(field.getBounds());
        for (int i = 0; i < times; ++i) {
            native::Message message;
            message.code = native::MessageCode::keyDown;
            message.keyCode = native::vk::back;
            // A failed fatal check leaves this helper but not the test that called it.
            ASSERT_TRUE(native::postInput(host->getHandle(), message));
            drain();
        }
    }
};

// The fields work together, so every step below starts from the texts and results the earlier ones
// left.
TEST_F(CustomerSearch, TypedTextNarrowsTheResultsAndSelectPutsTheRowsCustomerOnTheCard)
{
    addCustomer(u"Ann", u"Baker", u"12 Elm Street", u"", u"555-0101");
    addCustomer(u"Bob", u"Baxter", u"", u"", u"555-0199");
    addCustomer(u"Ann", u"Smith", u"", u"", u"777-1234");
    addCustomer(u"Cy", u"Brown");
    build(u"VexaBakery");
    showInFrame();
    RecordingCustomerListener listener;
    dashboard->setCustomerChangeListener(&listener);
    EXPECT_FALSE(dashboard->getResultsTable().isOpen()) << "nothing is listed before a search";

    struct Step {
        tyxTextField* field;
        const char16_t* typed;
        std::vector<std::string> shown;
    };
    // Each row adds to the text already typed. "ba" finds Baker and Baxter, "A" then drops Bob
    // Baxter, and "019" is not part of Ann Baker's 555-0101, so nothing is left.
    const Step steps[] = {
        {&dashboard->getLastNameField(), u"ba", {"Baker", "Baxter"}},       // starts with, ignoring case
        {&dashboard->getFirstNameField(), u"A", {"Baker"}},                 // and the first name
        {&dashboard->getTelephoneField(), u"019", {}},                      // and the telephone, contains
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(tyxString(step.typed).toUtf8());
        typeInto(*step.field, step.typed);
        EXPECT_EQ(results(), step.shown);
    }
    // Emptying fields: each shorter text searches again; the emptied field keeps the results.
    backspace(dashboard->getTelephoneField(), 3);
    EXPECT_EQ(results(), std::vector<std::string>{"Baker"}) << "\"0\" found Ann Baker; the empty field kept her";
    // Emptying the first name runs no search, so Baker alone stays listed. The list grows when the
    // last name shrinks to "b", which searches with the other two fields empty.
    backspace(dashboard->getFirstNameField(), 1);
    backspace(dashboard->getLastNameField(), 1);
    EXPECT_EQ(results(), (std::vector<std::string>{"Baker", "Baxter", "Brown"})) << "from \"b\"";
    // The three names stay. A search without any filter would have brought in Smith as well.
    backspace(dashboard->getLastNameField(), 1);
    EXPECT_EQ(results(), (std::vector<std::string>{"Baker", "Baxter", "Brown"}));

    // "Select" on the row of Bob Baxter.
    typeInto(dashboard->getTelephoneField(), u"0199");
    // Fatal because the click below takes the first row and counts on it being Bob Baxter's.
    ASSERT_EQ(results(), std::vector<std::string>{"Baxter"});
    // The rows' rectangles are read after a paint, so that they belong to the new results.
    host->paintNow();
    tyxTable& table = dashboard->getResultsTable();
    ASSERT_FALSE(table.getRowRectangles().empty());
    // The button's cell is where column and row cross: left edge and width come from the column's
    // header, top and height from the row.
    const tyxRect select = table.getColumn(table.findColumn(u"Select"))->headerCellArea;
    const tyxRect row = table.getRowRectangles().front();
    listener.calls.clear();
    clickAt(tyxRect(select.x, row.y, select.width, row.height));
    EXPECT_EQ(cardRows(), (std::vector<std::string>{"<no cell>", "Bob Baxter/bold/12", "555-0199/plain/10"}));
    ASSERT_EQ(listener.calls.size(), 1u);
    // The customer's id is not known here, so the check covers the name and the flag behind it.
    EXPECT_NE(listener.calls[0].find("|Bob Baxter|0"), std::string::npos);

    // Another table's report is ignored.
    tyxTable other;
    // The report must come from the dashboard's own results table. Row 0 exists there and would be
    // a valid choice, so the count staying at one shows that the sender was checked.
    dashboard->buttonCellClicked(&other, 0, u"Select");
    dashboard->buttonCellClicked(nullptr, 0, u"Select");
    EXPECT_EQ(listener.calls.size(), 1u);
}

} // namespace

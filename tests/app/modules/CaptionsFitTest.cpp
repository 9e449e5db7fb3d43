// Every text of every home, of the administration panel and of every screen they open,
// painted on the 1280 x 1024 screen: none is drawn wider than the control it stands in (a
// floor plan tile counts as a control), and a text cut with an ellipsis was first shrunk to
// the floor size. The cut texts are listed, so the ones that matter can be given room.
#include "ModulesFixture.h"
#include "tests/support/HeadlessFrame.h"

#include "app/catalogue/ProductDialog.h"
#include "GenericHomeCommands.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/modules/gas/App_FuelPurchasesDialog.h"
#include "app/modules/gas/App_FuelSalesDialog.h"
#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"
#include "app/modules/gas/App_GasStationStoreSalesDialog.h"
#include "app/modules/gas/App_IncomeDialog.h"
#include "app/modules/gas/App_PriceAdjustmentsDialog.h"
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/modules/restaurant/App_KitchenMonitorDialog.h"
#include "app/modules/restaurant/App_ModifierSelectionDialog.h"
#include "app/modules/restaurant/App_ReservationsDialog.h"
#include "app/modules/restaurant/LayoutItemDialog.h"
#include "app/modules/restaurant/ReservationDialog.h"
#include "app/records/PaymentData.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductRecord.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/App_GratuityDialog.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/App_AdminPanel.h"
#include "framework/core/App_Software.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/Win32Graphic.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxToolBar.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/widgets/tyxButtonGrid.h"
#include "framework/widgets/tyxIconGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class LineRecorder : public DrawnLineListener {
public:
    void lineDrawn(const DrawnLine& line) override { lines.push_back(line); }
    std::vector<DrawnLine> lines;
};

// The smallest size the drawing layer shrinks a text of that size to before it cuts it.
double floorOf(double points) { return std::min(points, std::max(std::ceil(points * 0.75), 7.0)); }

bool holdsPoint(const tyxRect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

std::string describe(const tyxComponent& c)
{
    std::ostringstream out;
    out << c.getTypeName().toUtf8() << " " << c.getWidth() << "x" << c.getHeight();
    return out.str();
}

class CaptionsFit : public ModulesFixture {
protected:
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(savedEdition);
        if (!cut.empty()) {
            std::cout << "Texts cut with an ellipsis (" << cut.size() << "):\n";
            for (const std::string& line : cut)
                std::cout << "  " << line << "\n";
        }
        ModulesFixture::TearDown();
    }

    // Paints the window with every line recorded and checks each against the control it
    // stands in; then does the same for every card of every card panel in it.
    void checkWindow(tyxWindow& window, const std::string& screen)
    {
        tyxTablePanel* content = window.getContentPanel();
        ASSERT_NE(content, nullptr);
        checkPainted(window, screen);
        std::vector<tyxCardPanel*> panels;
        collectCardPanels(content, panels);
        for (tyxCardPanel* panel : panels) {
            const tyxString current = panel->getCurrentCardName();
            for (const tyxString& card : panel->getCardNames()) {
                if (card.equalsIgnoreCase(current))
                    continue;
                panel->showCard(card);
                checkPainted(window, screen + " [" + card.toUtf8() + "]");
            }
            panel->showCard(current);
        }
        ++windowsChecked;
        if (std::getenv("VEXA_LIST_CHECKED_WINDOWS") != nullptr)
            std::cout << "checked: " << screen << "\n";
    }

    void checkPainted(tyxWindow& window, const std::string& screen)
    {
        SCOPED_TRACE(screen);
        tyxDrawable* drawable = window.getDrawable(&window);
        ASSERT_NE(drawable, nullptr);
        LineRecorder recorder;
        drawable->getNativeGraphic()->setDrawnLineListener(&recorder);
        window.paintNow();
        drawable->getNativeGraphic()->setDrawnLineListener(nullptr);
        std::vector<tyxComponent*> showing;
        window.getContentPanel()->collectShowingComponents(showing);
        tyxRect client;
        window.getClientRect(client);
        for (const DrawnLine& line : recorder.lines) {
            tyxString trimmed = line.text;
            if (trimmed.trim().isEmpty())
                continue;
            const std::string text = line.text.toUtf8();
            if (line.linesHidden) {
                cut.insert(screen + ": \"" + text + "\" loses lines in " + std::to_string(line.box.width) + "x" +
                           std::to_string(line.box.height));
                continue;
            }
            const int middleX = line.left + line.width / 2;
            const int middleY = line.box.y + line.box.height / 2;
            // The topmost showing control under the text's middle is the one it stands in.
            const tyxComponent* owner = nullptr;
            for (const tyxComponent* c : showing)
                if (holdsPoint(c->getBounds(), middleX, middleY))
                    owner = c;
            tyxRect place = owner != nullptr ? owner->getBounds() : client;
            std::string where = owner != nullptr ? describe(*owner) : "window";
            // The controls drawn inside one component: a tile, a grid's or a menu's button, a
            // tool bar button.
            bool tile = false;
            const auto inner = [&](const tyxRect& area, const tyxString& caption, const char* kind) {
                if (!holdsPoint(area, middleX, middleY))
                    return false;
                place = area;
                where = std::string(kind) + " \"" + caption.toUtf8() + "\"";
                return true;
            };
            if (const auto* grid = dynamic_cast<const tyxIconGrid*>(owner)) {
                for (const IconGridIcon& icon : grid->getIcons())
                    tile = inner(icon.bounds, icon.caption, "tile") || tile;
            } else if (const auto* buttons = dynamic_cast<const tyxButtonGrid*>(owner)) {
                for (const ButtonGridItem& item : buttons->getButtons())
                    inner(item.bounds, item.captionLines.empty() ? tyxString() : item.captionLines.front(),
                          "grid button");
            } else if (const auto* menu = dynamic_cast<const tyxButtonMenu*>(owner)) {
                for (const tyxButtonMenu::Item& item : menu->getItems())
                    if (!item.isSeparator)
                        inner(item.itemRect, item.caption, "menu button");
            } else if (const auto* bar = dynamic_cast<const tyxToolBar*>(owner)) {
                for (int b = 0; b < bar->getButtonCount(); ++b)
                    inner(bar->getButton(b).buttonRect, bar->getButton(b).caption, "tool bar button");
            }
            ++linesChecked;
            EXPECT_GE(line.left, place.x) << "\"" << line.shown << "\" starts left of its " << where;
            EXPECT_LE(line.left + line.width, place.x + place.width)
                << "\"" << line.shown << "\" (" << line.width << " wide) ends right of its " << where << " at "
                << place.x << "+" << place.width;
            EXPECT_LE(line.width, line.box.width) << "\"" << line.shown << "\" is wider than its box";
            if (tile) {
                // A tile's lines stay inside it top to bottom too.
                EXPECT_GE(line.box.y, place.y) << "\"" << text << "\" above its " << where;
                EXPECT_LE(line.box.y + line.box.height, place.y + place.height + 1)
                    << "\"" << text << "\" below the bottom of its " << where;
                ++tileLines;
            }
            if (line.cut) {
                EXPECT_LE(line.shownPoints, floorOf(line.givenPoints) + 0.001)
                    << "\"" << text << "\" was cut before it was shrunk to the floor size";
                cut.insert(screen + ": \"" + text + "\" shown as \"" + line.shown + "\" in " + where + " (" +
                           std::to_string(line.box.width) + " px)");
            }
        }
    }

    static void collectCardPanels(tyxComponent* component, std::vector<tyxCardPanel*>& out)
    {
        auto* container = dynamic_cast<tyxContainer*>(component);
        if (container == nullptr)
            return;
        if (auto* panel = dynamic_cast<tyxCardPanel*>(container))
            out.push_back(panel);
        for (tyxComponent* child : container->getChildren())
            collectCardPanels(child, out);
    }

    // Closes a checked window without a choice made (Escape is some screens' OK).
    static void leave(tyxWindow& window, native::WindowHandle handle)
    {
        if (auto* dialog = dynamic_cast<tyxDialog*>(&window))
            dialog->dismiss();
        else
            native::postInput(handle, key(native::vk::escape));
    }

    // Runs open, which shows a screen modally; the screen is checked, then closed.
    void checkScreen(const std::string& name, const std::function<void(tyxFrame&)>& open)
    {
        SCOPED_TRACE(name);
        run({[&](tyxWindow& dialog, native::WindowHandle handle) {
                checkWindow(dialog, name + " (" + dialog.getTitle().toUtf8() + ")");
                leave(dialog, handle);
            }},
            open);
    }

    // Runs open, which may show a screen (or a screen over another); each window shown is
    // checked once and closed. Opening nothing is fine: the click had another use.
    void checkWhateverOpens(const std::string& name, const std::function<void(tyxFrame&)>& open)
    {
        SCOPED_TRACE(name);
        std::set<native::WindowHandle> checked;
        const Step checkAndClose = [&](tyxWindow& dialog, native::WindowHandle handle) {
            // A tip that came up under the pointer is no screen: it goes, and the step waits
            // for the screen.
            if (dynamic_cast<tyxDialog*>(&dialog) == nullptr) {
                native::postInput(handle, key(native::vk::escape));
                steps().push_front(checkAndClose);
                return;
            }
            if (checked.insert(handle).second)
                checkWindow(dialog, name + " (" + dialog.getTitle().toUtf8() + ")");
            leave(dialog, handle);
        };
        runLeniently(std::deque<Step>(6, checkAndClose), open);
    }

    struct Target {
        std::string caption;
        tyxRect area;
    };

    // Runs open with the script, which need not be used up: a dialog it does not expect
    // may not come.
    void runLeniently(std::deque<Step> script, const std::function<void(tyxFrame&)>& open)
    {
        tyxFrame main;
        frame() = &main;
        steps() = std::move(script);
        openedWindows().clear();
        idleTicks() = 0;
        native::setTimer(main.getHandle(), 1, 10, &tick);
        open(main);
        native::killTimer(main.getHandle(), 1);
        steps().clear();
        frame() = nullptr;
    }

    static std::vector<Target> buttonsOf(tyxWindow& window) { return pressablesIn(*window.getContentPanel()); }

    // Opens the screen once per button of it, presses the button and checks each window
    // that comes up over the screen; answers how many presses there were. A screen whose
    // title is in walked already (the same screen reached another way) is not pressed again.
    int checkWhatItsButtonsOpen(const std::string& name, const std::function<void(tyxFrame&)>& open,
                                std::set<std::string>* walked = nullptr)
    {
        std::vector<Target> targets;
        std::string title;
        runLeniently({[&](tyxWindow& window, native::WindowHandle handle) {
                          targets = buttonsOf(window);
                          title = window.getTitle().toUtf8();
                          leave(window, handle);
                      }},
                     open);
        if (walked != nullptr && !walked->insert(title).second)
            return 0;
        for (const Target& target : targets) {
            const std::string pressed = name + " (" + title + ") > " + target.caption;
            SCOPED_TRACE(pressed);
            native::WindowHandle screen = native::noWindow;
            std::set<native::WindowHandle> checked;
            std::deque<Step> script;
            script.push_back([&](tyxWindow&, native::WindowHandle handle) {
                screen = handle;
                clickAt(handle, target.area);
            });
            const Step follow = [&](tyxWindow& window, native::WindowHandle handle) {
                if (dynamic_cast<tyxDialog*>(&window) == nullptr) {
                    native::postInput(handle, key(native::vk::escape));
                    steps().push_front(follow);
                    return;
                }
                if (handle == screen) {
                    // Back on the screen: whatever the press opened has been checked.
                    leave(window, handle);
                    steps().clear();
                    return;
                }
                if (checked.insert(handle).second)
                    checkWindow(window, pressed + " (" + window.getTitle().toUtf8() + ")");
                leave(window, handle);
            };
            for (int i = 0; i < 6; ++i)
                script.push_back(follow);
            runLeniently(std::move(script), open);
        }
        return static_cast<int>(targets.size());
    }
    // What a user can press: the buttons and the entries of button grids and menus.
    static std::vector<Target> pressablesIn(tyxContainer& root)
    {
        std::vector<Target> targets;
        std::vector<tyxComponent*> showing;
        root.collectShowingComponents(showing);
        for (tyxComponent* c : showing) {
            if (auto* button = dynamic_cast<tyxButton*>(c)) {
                if (button->isEnabled() && button->getWidth() > 0 && button->getHeight() > 0)
                    targets.push_back({button->getText().toUtf8(), button->getBounds()});
            } else if (auto* grid = dynamic_cast<tyxButtonGrid*>(c)) {
                for (int i = std::max(grid->getFirstVisible(), 0);
                     i <= grid->getLastVisible() && i < static_cast<int>(grid->getButtons().size()); ++i) {
                    const ButtonGridItem& item = grid->getButtons()[static_cast<std::size_t>(i)];
                    if (item.enabled && !item.captionLines.empty())
                        targets.push_back({item.captionLines.front().toUtf8(), item.bounds});
                }
            } else if (auto* menu = dynamic_cast<tyxButtonMenu*>(c)) {
                for (const tyxButtonMenu::Item& item : menu->getItems())
                    if (!item.isSeparator && item.enabled && item.itemRect.width > 0)
                        targets.push_back({item.caption.toUtf8(), item.itemRect});
            }
        }
        return targets;
    }
    // On a home: the tool bar's commands are the frame's, checked with the generic home.
    static std::vector<Target> targetsOf(App_CustomerDashboard& home) { return pressablesIn(home.getInnerPanel()); }

    static void clickAtMiddle(tyxFrame& host, const tyxRect& r)
    {
        for (native::MessageCode code : {native::MessageCode::leftButtonDown, native::MessageCode::leftButtonUp})
            native::postInput(host.getHandle(), mouse(code, r.x + r.width / 2, r.y + r.height / 2));
        drainMessages();
    }

    void checkHome(const char16_t* edition)
    {
        App_Software::instance()->setEditionForTesting(edition);
        App_CustomerDashboard home;
        const std::unique_ptr<tyxFrame> host = showInHeadlessFrame(&home, 1280, 1024);
        checkWindow(*host, "home of " + tyxString(edition).toUtf8());
    }

    tyxString savedEdition = App_Software::instance()->getEdition();
    std::set<std::string> cut;
    int windowsChecked = 0;
    int linesChecked = 0;
    int tileLines = 0;
};

TEST_F(CaptionsFit, EveryEditionsHomeAndTheAdministrationPanel)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    // The floor plan with a seated table and a reserved one, as the restaurant shows them.
    for (const auto& [key, name, status, guest, count, column] :
         {std::tuple{"T1", "Table 1", "Occupied", "Smith", 4, 0},
          {"T2", "Patio Table 12", "Reserved", "Alexandra Montgomery", 12, 1}, {"T3", "Bar", "Available", "", 0, 2}})
        exec(std::string("INSERT INTO FloorLayoutItem (tyxuid, isActive, Name, ActionName, ImagePath, "
                         "BackgroundColor, ForegroundColor, StartRow, StartColumn, RowSpan, ColumnSpan, Status, "
                         "GuestName, GuestCount, OrderID) VALUES ('") +
             key + "', 'Y', '" + name + "', 'Table', '', '10,20,30', '200,210,220', 0, " + std::to_string(column) +
             ", 1, 1, '" + status + "', '" + guest + "', " + std::to_string(count) + ", '')");
    int count = 0;
    const char16_t* const* editions = App_Software::editionTexts(count);
    for (int i = 0; i < count; ++i)
        checkHome(editions[i]);
    EXPECT_GT(tileLines, 6) << "the floor plan's tiles were painted";

    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    App_AdminPanel panel;
    const std::unique_ptr<tyxFrame> host = showInHeadlessFrame(&panel, 1280, 1024);
    checkWindow(*host, "administration panel");
    EXPECT_GT(linesChecked, 500);
}

TEST_F(CaptionsFit, EveryScreenAButtonOfAHomeOpens)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName, Email, Telephone) "
         "VALUES ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', 'ann@example.test', '5550101')");
    int count = 0;
    const char16_t* const* editions = App_Software::editionTexts(count);
    int pressed = 0;
    int deeper = 0;
    // The sale screen, the returns and the searches come up from several homes: their own
    // buttons are pressed once.
    std::set<std::string> walked;
    for (int i = 0; i < count; ++i) {
        App_Software::instance()->setEditionForTesting(editions[i]);
        const std::string edition = tyxString(editions[i]).toUtf8();
        std::vector<Target> targets;
        {
            App_CustomerDashboard probe;
            const std::unique_ptr<tyxFrame> host = showInHeadlessFrame(&probe, 1280, 1024);
            probe.showCustomer(u"C1");
            host->paintNow();
            targets = targetsOf(probe);
        }
        for (const Target& target : targets) {
            // A home of its own for each press: a press may change the card or the customer.
            App_CustomerDashboard home;
            const std::unique_ptr<tyxFrame> host = showInHeadlessFrame(&home, 1280, 1024);
            home.showCustomer(u"C1");
            host->paintNow();
            // What the press opens, then what each button of that opens.
            const std::string name = edition + " home > " + target.caption;
            checkWhateverOpens(name, [&](tyxFrame&) { clickAtMiddle(*host, target.area); });
            deeper += checkWhatItsButtonsOpen(
                name, [&](tyxFrame&) { clickAtMiddle(*host, target.area); }, &walked);
            ++pressed;
        }
    }
    EXPECT_GT(pressed, 40);
    EXPECT_GT(deeper, 100);
    std::cout << pressed << " presses on the homes and " << deeper << " on what they opened showed " << windowsChecked
              << " windows\n";
}

TEST_F(CaptionsFit, EveryScreenAButtonOfAnAdministrationScreenOpens)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    int pressed = 0;
    for (int index = 0; index < adminScreenCount; ++index) {
        const auto screen = static_cast<AdminScreen>(index);
        if (hasAdminScreenOpener(screen))
            pressed += checkWhatItsButtonsOpen("administration screen " + std::to_string(index),
                                               [&](tyxFrame& main) { openAdminScreen(screen, &main); });
    }
    EXPECT_GT(pressed, 100);
    std::cout << pressed << " presses opened " << windowsChecked << " windows\n";
}

// Shows a new dialog of that kind over the frame.
template <typename Dialog, typename... Arguments>
std::function<void(tyxFrame&)> showing(Arguments... arguments)
{
    return [=](tyxFrame& main) {
        Dialog dialog(arguments...);
        dialog.showModal(&main);
    };
}

TEST_F(CaptionsFit, TheGasStationsDayAndTheRestaurantsOwnScreens)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    // The day's sheets open once the store sells something and has an income type.
    for (const char16_t* name : {u"Chips", u"Windscreen Washer Fluid 5 Litre"}) {
        ProductRecord product;
        product.Sku = tyxString(u"SKU-") + name;
        product.Name = name;
        product.Price = 2;
        product.CategoryID = u"CAT1";
        tyxString error;
        ASSERT_EQ(product.save(error), 1) << error.toUtf8();
    }
    exec("INSERT INTO CurrencyType (tyxuid, isActive, Name, Description) VALUES ('I1', 'Y', 'Car Wash', "
         "'Car wash tokens')");
    const tyxString day = u"20261201";
    checkScreen("fuel sales", showing<App_FuelSalesDialog>(day));
    checkScreen("fuel purchases", showing<App_FuelPurchasesDialog>(day));
    checkScreen("store sales", showing<App_GasStationStoreSalesDialog>(day));
    checkScreen("store purchases", showing<App_GasStationStorePurchasesDialog>(day));
    checkScreen("income", showing<App_IncomeDialog>(day));
    checkScreen("price adjustments", showing<App_PriceAdjustmentsDialog>(day));
    App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
    checkScreen("kitchen monitor", showing<App_KitchenMonitorDialog>());
    checkScreen("reservations", showing<App_ReservationsDialog>());
    checkScreen("reservation", showing<ReservationDialog>());
    checkScreen("floor layout item", showing<LayoutItemDialog>());
    EXPECT_EQ(windowsChecked, 10);
    // These two may decline to open without an order line to work on.
    checkWhateverOpens("modifier selection", showing<App_ModifierSelectionDialog>());
    checkWhateverOpens("gratuity", showing<App_GratuityDialog>());
}

TEST_F(CaptionsFit, ThePaymentWithAMethodOfEveryType)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    App_Software::instance()->setEditionForTesting(u"VexaRetail");
    std::vector<tyxString> types;
    PaymentMethodRecord::listPaymentTypes(types);
    for (const tyxString& type : types) {
        PaymentMethodRecord method;
        method.Name = type == u"CreditCard" ? tyxString(u"Credit Card") : type;
        method.PaymentType = type;
        tyxString error;
        ASSERT_EQ(method.save(error), 1) << error.toUtf8();
    }
    std::vector<tyxString> names;
    for (const tyxString& type : types)
        names.push_back(PaymentMethodRecord::getNameForType(type));
    for (const tyxString& method : names) {
        SCOPED_TRACE(method.toUtf8());
        // Each method shows the controls of its type.
        run({[&](tyxWindow& window, native::WindowHandle) {
                 auto& payment = dynamic_cast<App_PaymentDialog&>(window);
                 const int index = payment.getTypeBox().findItemByText(method);
                 ASSERT_GE(index, 0);
                 payment.getTypeBox().getList().setSelectedIndex(index);
                 payment.getTypeBox().itemChosen(index, u"", u"");
             },
             [&](tyxWindow& window, native::WindowHandle handle) {
                 checkWindow(window, "payment by " + method.toUtf8());
                 leave(window, handle);
             }},
            [](tyxFrame& main) {
                PaymentData payment;
                runPaymentDialog(&main, 123.45, payment);
            });
    }
    EXPECT_EQ(windowsChecked, static_cast<int>(types.size()));
}

TEST_F(CaptionsFit, EveryReportOfTheReportsMenu)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName) VALUES ('C1', 'Y', 'Ann Lee', 'Ann', "
         "'Lee')");
    AdminReportRequest request;
    request.from = u"20260101";
    request.to = u"20261231";
    request.key = u"C1";
    request.year = 2026;
    request.month = 12;
    request.payrollDate = u"20261215";
    int reports = 0;
    // The editions whose menus hold reports of their own, the gas station's, the rental's,
    // the cellular store's and the fulfilment's, each once.
    for (const char16_t* edition : {u"VexaWholesale", u"VexaGasStation", u"VexaRental", u"VexaCellular"}) {
        App_Software::instance()->setEditionForTesting(edition);
        App_Software::instance()->setFulfilmentEnabled(tyxString(edition) == u"VexaWholesale" ? 1 : 0);
        for (int id = 1; id <= 99; ++id) {
            // The rebuilds write, they show nothing.
            if (!hasAdminReportRunner(id) || id == 35 || id == 36)
                continue;
            const int before = windowsChecked;
            checkWhateverOpens(tyxString(edition).toUtf8() + " report " + std::to_string(id),
                               [&](tyxFrame& main) { runAdminReport(id, &main, request); });
            reports += windowsChecked > before ? 1 : 0;
        }
    }
    App_Software::instance()->setFulfilmentEnabled(0);
    EXPECT_GT(reports, 30);
    std::cout << reports << " reports shown\n";
}

TEST_F(CaptionsFit, EveryAdministrationScreen)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    // The gas station's setup screens are laid out in its edition only.
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    for (int index = 0; index < adminScreenCount; ++index) {
        const auto screen = static_cast<AdminScreen>(index);
        if (hasAdminScreenOpener(screen))
            checkScreen("administration screen " + std::to_string(index),
                        [&](tyxFrame& main) { openAdminScreen(screen, &main); });
    }
    EXPECT_GT(windowsChecked, 35);
}

TEST_F(CaptionsFit, TheProductFormAndTheGenericHomesScreens)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    for (const char16_t* edition : {u"VexaRetail", u"VexaRestaurant"}) {
        App_Software::instance()->setEditionForTesting(edition);
        checkScreen("product form", [](tyxFrame& main) {
            ProductDialog dialog(0);
            dialog.showModal(&main);
        });
    }
    App_Software::instance()->setEditionForTesting(u"VexaRetail");
    App_CustomerDashboard home;
    const std::unique_ptr<tyxFrame> host = showInHeadlessFrame(&home, 1280, 1024);
    exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName, Email) "
         "VALUES ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', 'ann@example.test')");
    home.showCustomer(u"C1");
    // Not the three that bring up no screen of their own here.
    for (const HomeCommand& command : genericHomeCommands(home))
        if (command.name != "Clock Out" && command.name != "Close Cashier Shift" && command.name != "Edit Order")
            checkScreen(command.name, [&](tyxFrame&) { command.press(); });
    EXPECT_EQ(windowsChecked, 10);
}

} // namespace

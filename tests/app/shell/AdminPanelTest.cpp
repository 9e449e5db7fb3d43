#include "DialogScript.h"
#include "ShellFixture.h"
#include "tests/support/TestFolders.h"

#include "app/records/CurrentUserRights.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/search/FuelTankSearchDialog.h"
#include "app/search/SupplierSearchDialog.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/App_AdminPanel.h"
#include "app/shell/HomeDashboard.h"
#include "app/shell/IAppController.h"
#include "app/shell/LoanCalculator.h"
#include "app/shell/MainFrame.h"
#include "framework/core/App_Software.h"
#include "framework/platform/Input.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/widgets/tyxCalendarDialog.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"
#include "framework/widgets/tyxMonthlyCalendarDialog.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Button = App_AdminPanel::Button;
using Right = int EmployeePermissionsRecord::*;

// The tests compare this with the recorded box text as a whole string, so a change of wording in
// the panel must be made here too.
const std::string refusal = "Unauthorized: You do not have the proper permissions to access this feature";

// The home dashboard as the frame sees it, counting its refreshes.
class CountingDashboard : public IHomeDashboard {
public:
    // The frame makes its own dashboard through the factory and the tests hold no pointer to it,
    // so the count is static and shared by all instances. It outlives a test: whoever reads it
    // must set it to 0 first.
    static int& refreshes()
    {
        static int count = 0;
        return count;
    }
    // Hands out the address of a member, so the pointer is good only while this dashboard lives.
    tyxComponent* getPanel() override { return &panel; }
    int canClose() override { return 1; }
    void refresh() override { ++refreshes(); }
    void checkInitialSetup() override {}
    void setAdminPanelListener(AdminPanelListener*) override {}
    void setAppController(IAppController*) override {}

private:
    tyxTablePanel panel;
};

// A plain function, because its address is what setHomeDashboardFactory is given. Each call makes
// a new dashboard, while the refresh count stays common to them.
std::unique_ptr<IHomeDashboard> makeCountingDashboard() { return std::make_unique<CountingDashboard>(); }

// The fresh database, the build's pictures, the main frame with the "Admin" card up; boxes
// and popup menus nobody answered are recorded in events, beside what the stand-in openers
// and report runners did.
class AdminPanelTest : public ShellFixture {
protected:
    // A failed ASSERT in the base SetUp leaves only that function, hence the HasFatalFailure check
    // before the database is touched. The tables must exist before addEmployee saves its rows at
    // the end.
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        buildFolder = testBuildFolder();
        images = buildPicturesFolder();
        // Only the path is fixed here, inside the test's own folder. The utilities test writes a
        // file at this path later, before it presses the button that needs it.
        settings = folder + "/VexaRetail.ini";
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(images), utf8ToWide(settings));
        App_Software& software = *App_Software::instance();
        // Edition and fulfilment have to be read before useEdition overwrites them, or TearDown
        // would put the test's values back instead of the earlier ones.
        savedEdition = software.getEdition();
        savedFulfilment = software.isFulfilmentEnabled();
        useEdition(u"VexaRetail", 0);
        clearAdminScreenOpeners();
        native::setUnexpectedBoxHandler([this](const std::string& text) { events.push_back(text); });
        logIn(u"0", u"ADMIN");
        // The empty grant leaves the permissions row at the record's defaults, which the tests
        // take as holding none of the rights. The key is kept so that a test can log this employee
        // in when it needs a refusal.
        noRights = addEmployee(u"none", [](EmployeePermissionsRecord&) {});
    }
    void TearDown() override
    {
        // The frame goes first, while the application, the user and the database it was built on
        // are still there; the base TearDown comes last for the same reason. The recording openers
        // read frame through this fixture, so they are cleared right after it.
        frame.reset();
        clearAdminScreenOpeners();
        setHomeDashboardFactory(nullptr);
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        dropCurrentUserRights();
        App_Software::instance()->setEditionForTesting(savedEdition);
        App_Software::instance()->setFulfilmentEnabled(savedFulfilment);
        ShellFixture::TearDown();
    }

    static void useEdition(const char16_t* edition, int fulfilment)
    {
        // The two values belong together, as the grid depends on both: VexaRestaurant has "Floor
        // Layout" at column 7, row 1 with fulfilment 0, but "Ship Order" there with 1. Call this
        // before openAdminCard, which builds a new frame for the edition then set.
        App_Software::instance()->setEditionForTesting(edition);
        App_Software::instance()->setFulfilmentEnabled(fulfilment);
    }
    static void logIn(const tyxString& employeeId, const tyxString& userName)
    {
        // Sets the current user directly, with no login dialog. The id is the key addEmployee
        // returned, or "0" for ADMIN, for whom this fixture saves no employee and no permissions
        // row.
        theApplication().setCurrentUser(employeeId, userName, u"pw");
    }
    // An employee and its permissions row; the key.
    tyxString addEmployee(const char16_t* userName, const std::function<void(EmployeePermissionsRecord&)>& grant)
    {
        // The employee is saved first because its key is what links the permissions row to it.
        // Rights the grant doesn't touch stay at the record's defaults.
        EmployeeRecord employee;
        employee.FirstName = userName;
        employee.LastName = u"Staff";
        employee.UserName = userName;
        employee.setPassword(u"pw");
        tyxString error;
        // EXPECT and not ASSERT: the function returns a value, and googletest's ASSERT macros need
        // a void function. A failed save is reported with its error text and the test goes on.
        EXPECT_EQ(employee.save(error), 1) << utf8(error);
        EmployeePermissionsRecord rights;
        rights.EmployeeID = employee.getUid();
        grant(rights);
        EXPECT_EQ(rights.save(error), 1) << utf8(error);
        return employee.getUid();
    }
    // Every right but the one given.
    tyxString employeeWithout(const char16_t* userName, Right missing)
    {
        // Sets the whole list to 1 and then clears the one, so the order of the two steps matters.
        // IsAdministrator is in the list as well, so an employee made here for another missing
        // right is an administrator and is still expected to be refused.
        return addEmployee(userName, [missing](EmployeePermissionsRecord& r) {
            for (Right right : allRights())
                r.*right = 1;
            r.*missing = 0;
        });
    }
    static std::vector<Right> allRights()
    {
        using R = EmployeePermissionsRecord;
        // Both the "full" user and employeeWithout are built from this list. A right added to the
        // record but not here stays at its default for them, and a button guarded by it would then
        // be refused where the tests expect it to open.
        return {&R::EditBusinessSettings, &R::EditEmailSetup,       &R::EditPaymentGateway,   &R::EditSMSCarriers,
                &R::EditTaxRates,         &R::EditPaymentMethods,   &R::EditLaborHours,       &R::EditPayrollEntries,
                &R::EditEmployees,        &R::EditSuppliers,        &R::EditRefunds,          &R::EditPayments,
                &R::EditGiftCards,        &R::ShipOrders,           &R::CreatePurchaseOrders, &R::ReceiveInventory,
                &R::SendMarketingMaterial, &R::EditSalesCostBase,   &R::EditProducts,         &R::MakeInventoryAdjustments,
                &R::IsAdministrator,      &R::DeleteCustomers,      &R::DiscountOrders};
    }

    // The frame as the program builds it, shown maximised the way its loop shows it
    // (1280 x 1024 headless), on the "Admin" card, laid out and painted.
    App_AdminPanel& openAdminCard()
    {
        // The old frame is destroyed before the new one is made. Assigning over it directly would
        // construct the second frame while the first was still alive.
        frame.reset();
        frame = std::make_unique<KeltoPOSMainFrame>();
        frame->buildContent();
        const native::WindowHandle handle = frame->getHandle();
        // The cast takes the address of the tyxWindow part before the pointer is stored with the
        // handle, so code that reads it back as a tyxWindow pointer gets the right address.
        native::setUserData(handle, static_cast<tyxWindow*>(frame.get()));
        // The window gets its full size before the client rectangle is read, as the content panel
        // and the frame are both sized from that rectangle.
        native::moveWindow(handle, native::Rect{0, 0, 1280, 1024}, false);
        tyxRect client;
        EXPECT_TRUE(frame->getClientRect(client));
        // With the content panel at 0, 0 its coordinates agree with the window's client area, and
        // press relies on that when it turns a button's bounds into mouse coordinates.
        frame->getContentPanel()->setLocation(0, 0);
        frame->getContentPanel()->setSize(client.width, client.height);
        native::showWindow(handle, native::ShowCommand::showMaximized);
        frame->setLocation(0, 0);
        frame->setSize(client.width, client.height);
        frame->showAdministration();
        // Messages queued by the showing and sizing are handled before the paint, so that the card
        // is settled when the caller gets it.
        drain();
        frame->paintNow();
        // The panel belongs to the frame, so the reference dies at the next openAdminCard. Tests
        // that loop over editions fetch it again in each round.
        return frame->getAdminPanel();
    }
    static void drain()
    {
        // Peeking takes one message at a time and never waits, so the loop ends once the queue is
        // empty. Messages that a handler posts during dispatch are handled in the same call.
        native::Message message;
        while (native::peekMessage(message, native::PeekMode::remove)) {
            native::translateMessage(message);
            native::dispatchMessage(message);
        }
    }
    // A click in the middle of the button, through the frame's window.
    void press(Button which)
    {
        // A button left out of the layout has no width, and the check below stops the press there
        // instead of clicking on whatever lies at that point. The ASSERT ends this helper only,
        // not the calling test.
        const tyxRect r = frame->getAdminPanel().getButton(which).getBounds();
        ASSERT_GT(r.width, 0) << "not laid out";
        for (native::MessageCode code : {native::MessageCode::leftButtonDown, native::MessageCode::leftButtonUp}) {
            native::Message message;
            // Down and up go to the same point, the middle of the bounds: with x 25 and width 238
            // that is 25 + 119 = 144. The leftButtonDown flag is true for the first message and
            // false for the second.
            message.code = code;
            message.x = r.x + r.width / 2;
            message.y = r.y + r.height / 2;
            message.clickCount = 1;
            message.leftButtonDown = code == native::MessageCode::leftButtonDown;
            ASSERT_TRUE(native::postInput(frame->getHandle(), message));
        }
        // Posting only queues the two messages; the click takes effect here. Menus and dialogs
        // opened by the button run inside this call, so when press returns the outcome is already
        // in events.
        drain();
    }
    // Presses with the given modal answers queued (popup-menu choices), acting in the dialogs
    // the press opens with the script.
    void pressWith(Button which, std::vector<int> answers, std::vector<DialogScript::Step> script = {})
    {
        // The answers are used in the order given, so a submenu command takes two: {9, 11} picks
        // entry 9 of the reports menu and then entry 11 of its submenu.
        for (int code : answers)
            native::pushModalAnswer({code, std::string()});
        // The script object has to live across the press, because the dialogs it acts in open and
        // close during that call. It is a named local for that reason; a temporary would be gone
        // before the click.
        DialogScript acting(frame->getHandle(), std::move(script));
        press(which);
    }

    // Stand-ins for every screen: each records its screen and whether its parent is the panel.
    void installRecordingOpeners()
    {
        // The index is captured by value, so each opener keeps its own number, while frame is read
        // through the fixture when the opener runs and is thus the current one. A parent other
        // than the panel leaves out the suffix: "open 3" instead of "open 3 over panel".
        for (int i = 0; i < adminScreenCount; ++i)
            setAdminScreenOpener(static_cast<AdminScreen>(i), [this, i](tyxComponent* parent) {
                events.push_back("open " + std::to_string(i) + (parent == &frame->getAdminPanel() ? " over panel" : ""));
            });
    }
    static std::string opened(AdminScreen screen)
    {
        // Must spell the text just as installRecordingOpeners builds it, since the two are
        // compared as strings.
        return "open " + std::to_string(static_cast<int>(screen)) + " over panel";
    }
    // Stand-ins for every report: each records the request it was given and the cursor.
    void installRecordingRunners()
    {
        // The range covers the command ids of the reports menu, from 1 to 39 and 99, and also
        // numbers without a report. A press that ran the wrong command therefore shows up as
        // another "run" line and not as silence.
        for (int id = 1; id <= 99; ++id)
            setAdminReportRunner(id, [this, id](tyxComponent* parent, const AdminReportRequest& r) {
                std::string text = "run " + std::to_string(id);
                // Empty parts are skipped, and the order is fixed as start, end, key, payroll date
                // whatever order the prompts came in. A customer report for March reads "run 11
                // 20260301 20260331 C7" although the customer was asked for first.
                for (const tyxString& part : {r.from, r.to, r.key, r.payrollDate})
                    if (!part.isEmpty())
                        text += " " + utf8(part);
                // A year of 0 means that the request carries no month. Otherwise the month goes in
                // unpadded, as in "2025/11".
                if (r.year != 0)
                    text += " " + std::to_string(r.year) + "/" + std::to_string(r.month);
                if (r.summary)
                    text += " summary";
                // The cursor has to be looked at while the runner is running, because the panel
                // has put the arrow back by the time the press returns.
                if (native::getCursor() == native::CursorKind::wait)
                    text += " waiting";
                if (parent != &frame->getAdminPanel())
                    text += " not over the panel";
                events.push_back(text);
            });
    }

    std::unique_ptr<KeltoPOSMainFrame> frame;
    // Comparisons are against the whole vector, so a test clears it after each check; a line left
    // behind would fail the next one.
    std::vector<std::string> events;
    std::string buildFolder;
    std::string images;
    std::string settings;
    tyxString noRights;
    tyxString savedEdition;
    int savedFulfilment = 0;
};

// --- Layout -------------------------------------------------------------------------------

// The caption and picture of every button.
const std::map<std::string, std::string> pictureOf = {
    {"Company Information", "companyprofile.gif"},
    {"Business Settings", "businesssettings.gif"},
    {"Tax Rate(s) Setup", "taxsetup.gif"},
    {"Email Account Settings", "emailsetup.gif"},
    {"Printer Settings", "printersetup.gif"},
    {"Cash Drawer Setup", "cashdrawersetup.gif"},
    {"Email and SMS Marketing", "marketing.gif"},
    {"Sales Cost Base", "edit.gif"},
    {"Suppliers", "suppliersetup.gif"},
    {"Suppliers and Carriers", "suppliersetup.gif"},
    {"Customers", "customersetup.gif"},
    {"Employees", "employeesetup.gif"},
    {"Job Titles", "jobtitlesetup.gif"},
    {"Labor Hours", "laborhours.gif"},
    {"Payroll Entries", "payrollentries.gif"},
    {"SMS Carriers Setup", "smssetup.gif"},
    {"Customer Consent Terms", "consenttermssetup.gif"},
    {"Refund History", "refundhistory.gif"},
    {"Returns History", "returnshistory.gif"},
    {"Import Data", "importdata.gif"},
    {"Purchase Orders", "purchaseorders.gif"},
    {"Payment Gateway", "paymentgateway.gif"},
    {"Gift Cards", "giftcards.gif"},
    {"Receive Inventory", "receiveinventory.gif"},
    {"Received Inventory History", "receivedinventoryhistory.gif"},
    {"Expense History", "expenseshistory.gif"},
    {"Cash Tips", "cashtips.gif"},
    {"Ship Order", "shiporder.gif"},
    {"Floor Layout", "floorlayout.gif"},
    {"Payment History", "paymenthistory.gif"},
    {"Reports", "reports.gif"},
    {"Utilities", "utilities.gif"},
    {"Department Setup", "departmentsetup.gif"},
    {"Category Setup", "categorysetup.gif"},
    {"Product Add-on Setup", "productoptionssetup.gif"},
    {"Product Modifiers", "productmodifiers.gif"},
    {"Product Setup", "productsetup.gif"},
    {"Payment Methods", "paymentmethods.gif"},
    {"Currency Denominations Setup", "currencydenominations.gif"},
    {"Income Types", "currencytypes.gif"},
    {"Inventory Adjustment(s)", "inventoryadjustments.gif"},
    {"Fuel Type Setup", "fueltypesetup.gif"},
    {"Fuel Tank Setup", "fueltanksetup.gif"},
    {"Fuel Pump Setup", "fuelpumpsetup.gif"},
    {"Exit Administration", "exit.gif"},
};

// The retail edition without fulfilment, by button column (1, 3, 5, 7, 9), rows 1 to 19.
using Grid = std::map<std::pair<int, int>, std::string>;
Grid retailGrid()
{
    // Each inner list is one button column read downwards and must hold ten entries. "-" stands
    // for an empty cell and can't be left out, as it keeps the later captions on their rows and
    // makes the test notice a button where none belongs.
    const std::vector<std::vector<std::string>> columns = {
        {"Company Information", "Business Settings", "Tax Rate(s) Setup", "Email Account Settings",
         "Currency Denominations Setup", "Income Types", "Payment Methods", "Printer Settings", "Cash Drawer Setup",
         "SMS Carriers Setup"},
        {"Customer Consent Terms", "Customers", "Job Titles", "Employees", "Labor Hours", "Payroll Entries", "-",
         "Suppliers", "-", "Email and SMS Marketing"},
        {"Payment Gateway", "Gift Cards", "-", "Cash Tips", "Expense History", "Refund History", "Payment History",
         "Returns History", "Sales Cost Base", "Reports"},
        {"-", "-", "-", "-", "-", "-", "-", "-", "Import Data", "Utilities"},
        {"Department Setup", "Category Setup", "Product Setup", "Product Add-on Setup", "-", "Inventory Adjustment(s)",
         "Purchase Orders", "Receive Inventory", "Received Inventory History", "Exit Administration"},
    };
    // List positions become layout cells by 2n + 1, because the even columns and rows are gaps or
    // the title. The last entry, c = 4 and r = 9, gives column 9, row 19, which is "Exit
    // Administration".
    Grid grid;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 10; ++r)
            grid[{2 * c + 1, 2 * r + 1}] = columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    return grid;
}

// Builds the card anew for each edition, collects the caption found in each cell and compares the
// result with the retail grid after the edition's changes are laid over it. The picture file, the
// span and the hit test are checked on the way.
TEST_F(AdminPanelTest, EachEditionPlacesItsButtonsWithTheirPicturesUnderTheTitle)
{
    struct Change {
        int column, row;
        const char* caption;
    };
    struct Case {
        const char16_t* edition;
        int fulfilment;
        // Each change overwrites one cell, so it can add a button, replace it or, with "-", remove
        // it.
        std::vector<Change> changes; // against the retail grid
        int buttons;
    };
    const Change ship = {7, 1, "Ship Order"};
    const std::vector<Change> fuel = {{7, 1, "Fuel Type Setup"}, {7, 3, "Fuel Tank Setup"}, {7, 5, "Fuel Pump Setup"}};
    const Change noExpenses = {5, 9, "-"}, noAddOns = {9, 7, "-"}, modifiers = {9, 9, "Product Modifiers"};
    const Change carriers = {3, 15, "Suppliers and Carriers"};
    // The retail grid has 50 cells, 12 of them empty, which gives 38 buttons. The gas station
    // without fulfilment adds three fuel buttons and loses "Expense History" and "Product Add-on
    // Setup": 38 + 3 - 2 = 39. The restaurant fills two empty cells, one with "Product Modifiers",
    // and reaches 40.
    const Case cases[] = {
        {u"VexaRetail", 0, {}, 38},
        {u"VexaRetail", 1, {ship}, 39},
        {u"VexaWholesale", 1, {ship}, 39},
        {u"VexaWholesale", 0, {}, 38},
        {u"VexaJewelry", 0, {}, 38},
        {u"VexaJewelry", 1, {ship}, 39},
        {u"VexaRental", 0, {}, 38},
        {u"VexaRental", 1, {ship}, 39},
        {u"VexaGasStation", 0, {fuel[0], fuel[1], fuel[2], noExpenses, noAddOns}, 39},
        {u"VexaGasStation", 1, {ship, noExpenses, noAddOns}, 37},
        {u"VexaRestaurant", 0, {{7, 1, "Floor Layout"}, modifiers}, 40},
        {u"VexaRestaurant", 1, {ship, modifiers}, 40},
        {u"VexaSalon", 0, {noAddOns}, 37},
        {u"VexaSalon", 1, {ship, noAddOns}, 38},
        {u"VexaCellular", 0, {carriers}, 38},
        {u"VexaCellular", 1, {ship, carriers}, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.edition) + (c.fulfilment ? " with fulfilment" : ""));
        useEdition(c.edition, c.fulfilment);
        App_AdminPanel& panel = openAdminCard();
        Grid expected = retailGrid();
        for (const Change& change : c.changes)
            expected[{change.column, change.row}] = change.caption;

        EXPECT_EQ(utf8(panel.getTitleLabel().getText()), "System Administration");
        const tyxRect title = panel.getTitleLabel().getBounds();
        const auto& columns = panel.getColumns();
        EXPECT_EQ(title.y, panel.getRows()[0].position);
        EXPECT_EQ(title.height, 80);
        EXPECT_EQ(title.x, columns[0].position);
        // The right edge of the last margin column: the title spans the eleven columns, margins
        // included.
        EXPECT_EQ(title.x + title.width, columns[10].position + columns[10].size);

        Grid placed;
        int buttons = 0;
        for (tyxComponent* child : panel.getChildren()) {
            // The panel's children include the title label as well, so whatever isn't a button is
            // passed over and not counted.
            auto* button = dynamic_cast<tyxButton*>(child);
            if (button == nullptr)
                continue;
            ++buttons;
            const std::string caption = utf8(button->getText());
            placed[{child->getLayoutColumn(), child->getLayoutRow()}] = caption;
            EXPECT_EQ(child->getLayoutColumnSpan(), 1);
            EXPECT_EQ(child->getLayoutRowSpan(), 1);
            const auto picture = pictureOf.find(caption);
            // ASSERT, because the next lines read through the iterator, which must not be done at
            // the end of the map.
            ASSERT_NE(picture, pictureOf.end()) << caption;
            EXPECT_EQ(utf8(button->getImage()), images + "/" + picture->second) << caption;
            EXPECT_TRUE(std::filesystem::is_regular_file(utf8(button->getImage()))) << utf8(button->getImage());
            // Where the cell lies on screen, that button is hit.
            const tyxRect bounds = button->getBounds();
            EXPECT_EQ(panel.findComponentAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2), child)
                << caption;
        }
        for (auto& [cell, caption] : expected) {
            const auto found = placed.find(cell);
            // A cell with nothing in it counts as "-", so a missing button and an unexpected one
            // both fail here. This walks the expected cells only; a button placed outside them is
            // caught by the total below.
            EXPECT_EQ(found == placed.end() ? std::string("-") : found->second, caption)
                << "column " << cell.first << " row " << cell.second;
        }
        EXPECT_EQ(buttons, c.buttons);
        // A button left out never shows.
        for (int i = 0; i < App_AdminPanel::buttonCount; ++i) {
            const auto which = static_cast<Button>(i);
            // Asks each button the panel owns, not just its children, since those left out of the
            // layout are still reachable through getButton.
            EXPECT_EQ(panel.getButton(which).isShowing() != 0, panel.isPlaced(which)) << i;
        }
    }
}

// Lays the panel out directly at three sizes, without resizing the window, and checks that the
// fixed tracks keep their size while the others grow and shrink.
TEST_F(AdminPanelTest, AResizeKeepsTheMarginsGapsAndTitleRowAndSharesTheRest)
{
    App_AdminPanel& panel = openAdminCard();
    std::vector<int> fillWidths, fillHeights;
    for (auto [width, height] : {std::pair{1280, 1000}, std::pair{900, 640}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        panel.layoutChildren(0, 0, width, height);
        const auto& columns = panel.getColumns();
        const auto& rows = panel.getRows();
        ASSERT_EQ(columns.size(), 11u);
        ASSERT_EQ(rows.size(), 21u);
        // Worked for width 1280: two margins of 25 and four gaps of 10 leave 1190, so the five
        // button columns get 238 each. At 900 they get 162 and at 1600 they get 302. The tolerance
        // of 1 further down allows for a remainder that doesn't divide evenly.
        EXPECT_EQ(columns[0].size, 25);
        EXPECT_EQ(columns[10].size, 25);
        for (int gap : {2, 4, 6, 8})
            EXPECT_EQ(columns[static_cast<std::size_t>(gap)].size, 10);
        for (int fill : {3, 5, 7, 9})
            EXPECT_NEAR(columns[static_cast<std::size_t>(fill)].size, columns[1].size, 1);
        EXPECT_EQ(rows[0].size, 80);
        for (std::size_t row = 2; row < 20; row += 2)
            EXPECT_EQ(rows[row].size, 5) << row;
        // Row 20 shares the height with the ten button rows, and the step of 1 after row 19 is
        // there to reach it. At height 1000, taking off 80 for the title and nine gaps of 5 leaves
        // 875 for eleven rows, about 79.5 each, so rounded rows may differ by one.
        for (std::size_t row = 3; row <= 20; row += (row == 19 ? 1 : 2))
            EXPECT_NEAR(rows[row].size, rows[1].size, 1) << row;
        fillWidths.push_back(columns[1].size);
        fillHeights.push_back(rows[1].size);
        const tyxRect exit = panel.getButton(App_AdminPanel::ExitButton).getBounds();
        EXPECT_EQ(exit.width, columns[9].size);
        EXPECT_EQ(exit.height, rows[19].size);
    }
    // The entries follow the order of the loop: 0 is the middle size, 1 the smallest and 2 the
    // largest.
    EXPECT_LT(fillWidths[1], fillWidths[0]);
    EXPECT_GT(fillWidths[2], fillWidths[0]);
    EXPECT_LT(fillHeights[1], fillHeights[0]);
    EXPECT_GT(fillHeights[2], fillHeights[0]);
}

TEST_F(AdminPanelTest, PicturesOfTheCardInThreeEditions)
{
    for (const char16_t* edition : {u"VexaRetail", u"VexaGasStation", u"VexaRestaurant"}) {
        useEdition(edition, 0);
        openAdminCard();
        frame->paintNow();
        // Cuts the four letters "Vexa" off the edition, so the first file is
        // admin-panel-Retail.png. The test checks that the picture could be written and that no
        // box came up; it doesn't compare the image with anything.
        const std::string file = buildFolder + "/admin-panel-" + utf8(edition).substr(4) + ".png";
        EXPECT_TRUE(native::writeWindowPng(frame->getHandle(), file)) << file;
    }
    EXPECT_TRUE(events.empty());
}

// --- Dispatch -----------------------------------------------------------------------------

struct ButtonCase {
    Button button;
    AdminScreen screen;
    Right right; // null: none
    // Retail with fulfilment on is the default because it places "Ship Order" too. Rows for
    // buttons that this layout leaves out name an edition that has them, since press fails on a
    // button without bounds.
    const char16_t* edition = u"VexaRetail";
    int fulfilment = 1;
};

// Ties each button that leads straight to a screen to that screen and the right it needs.
// Employees, Reports and Utilities open menus and Exit leaves the card, so these four have tests
// of their own. A null right means that the button opens even for the employee with no rights.
std::vector<ButtonCase> screenButtons()
{
    using R = EmployeePermissionsRecord;
    using A = AdminScreen;
    return {
        {App_AdminPanel::CompanyInformationButton, A::CompanyInformation, nullptr},
        {App_AdminPanel::BusinessSettingsButton, A::BusinessSettings, &R::EditBusinessSettings},
        {App_AdminPanel::TaxRateSetupButton, A::TaxRateSetup, &R::EditTaxRates},
        {App_AdminPanel::EmailAccountSettingsButton, A::EmailAccountSettings, &R::EditEmailSetup},
        {App_AdminPanel::PrinterSettingsButton, A::PrinterSettings, nullptr},
        {App_AdminPanel::CashDrawerSetupButton, A::CashDrawerSetup, nullptr},
        {App_AdminPanel::MarketingButton, A::EmailAndSmsMarketing, &R::SendMarketingMaterial},
        {App_AdminPanel::SalesCostBaseButton, A::SalesCostBase, &R::EditSalesCostBase},
        {App_AdminPanel::SuppliersButton, A::Suppliers, &R::EditSuppliers},
        {App_AdminPanel::CustomersButton, A::Customers, nullptr},
        {App_AdminPanel::JobTitlesButton, A::JobTitles, nullptr},
        {App_AdminPanel::LaborHoursButton, A::LaborHours, &R::EditLaborHours},
        {App_AdminPanel::PayrollEntriesButton, A::PayrollEntries, &R::EditPayrollEntries},
        {App_AdminPanel::SmsCarriersSetupButton, A::SmsCarriersSetup, &R::EditSMSCarriers},
        {App_AdminPanel::CustomerConsentTermsButton, A::CustomerConsentTerms, nullptr},
        {App_AdminPanel::RefundHistoryButton, A::RefundHistory, &R::EditRefunds},
        {App_AdminPanel::ReturnsHistoryButton, A::ReturnsHistory, nullptr},
        {App_AdminPanel::ImportDataButton, A::ImportData, nullptr},
        {App_AdminPanel::PurchaseOrdersButton, A::PurchaseOrders, &R::CreatePurchaseOrders},
        {App_AdminPanel::PaymentGatewayButton, A::PaymentGateway, &R::EditPaymentGateway},
        {App_AdminPanel::GiftCardsButton, A::GiftCards, &R::EditGiftCards},
        {App_AdminPanel::ReceiveInventoryButton, A::ReceiveInventory, &R::ReceiveInventory},
        {App_AdminPanel::ReceivedInventoryHistoryButton, A::ReceivedInventoryHistory, &R::ReceiveInventory},
        {App_AdminPanel::ExpenseHistoryButton, A::ExpenseHistory, nullptr},
        {App_AdminPanel::CashTipsButton, A::CashTips, nullptr},
        {App_AdminPanel::ShipOrderButton, A::ShipOrder, &R::ShipOrders},
        {App_AdminPanel::FloorLayoutButton, A::FloorLayout, nullptr, u"VexaRestaurant", 0},
        {App_AdminPanel::PaymentHistoryButton, A::PaymentHistory, &R::EditPayments},
        {App_AdminPanel::DepartmentSetupButton, A::DepartmentSetup, nullptr},
        {App_AdminPanel::CategorySetupButton, A::CategorySetup, nullptr},
        {App_AdminPanel::ProductAddOnSetupButton, A::ProductAddOnSetup, &R::EditProducts},
        {App_AdminPanel::ProductModifiersButton, A::ProductModifiers, &R::EditProducts, u"VexaRestaurant", 0},
        {App_AdminPanel::ProductSetupButton, A::ProductSetup, &R::EditProducts},
        {App_AdminPanel::PaymentMethodsButton, A::PaymentMethods, &R::EditPaymentMethods},
        {App_AdminPanel::CurrencyDenominationsSetupButton, A::CurrencyDenominationsSetup, nullptr},
        {App_AdminPanel::IncomeTypesButton, A::IncomeTypes, nullptr},
        {App_AdminPanel::InventoryAdjustmentsButton, A::InventoryAdjustments, &R::MakeInventoryAdjustments},
        {App_AdminPanel::FuelTypeSetupButton, A::FuelTypeSetup, nullptr, u"VexaGasStation", 0},
        {App_AdminPanel::FuelTankSetupButton, A::FuelTankSetup, nullptr, u"VexaGasStation", 0},
        {App_AdminPanel::FuelPumpSetupButton, A::FuelPumpSetup, nullptr, u"VexaGasStation", 0},
    };
}

// Three stages for each button: without an opener even the user with no rights sees nothing, so
// the opener is looked up before the right is judged; with openers that user gets the refusal or
// the screen; then ADMIN and an employee with the listed rights both get the screen.
TEST_F(AdminPanelTest, EveryScreenButtonOpensOverThePanelOnlyWithItsRightAndOnlyOnceBuilt)
{
    const tyxString full = addEmployee(u"full", [](EmployeePermissionsRecord& r) {
        for (Right right : allRights())
            r.*right = 1;
    });
    for (const ButtonCase& c : screenButtons()) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        useEdition(c.edition, c.fulfilment);
        App_AdminPanel& panel = openAdminCard();
        ASSERT_TRUE(panel.isPlaced(c.button));

        // Not built yet: nothing, not even the refusal.
        clearAdminScreenOpeners();
        logIn(noRights, u"none");
        press(c.button);
        EXPECT_TRUE(events.empty()) << events.front();
        events.clear();

        installRecordingOpeners();
        press(c.button);
        if (c.right != nullptr)
            EXPECT_EQ(events, (std::vector<std::string>{refusal}));
        else
            EXPECT_EQ(events, (std::vector<std::string>{opened(c.screen)}));
        events.clear();

        // ADMIN passes without a permissions row saved by this fixture, while "full" passes
        // through the rights stored in the database.
        for (const auto& [id, name] : {std::pair{tyxString(u"0"), tyxString(u"ADMIN")}, std::pair{full, tyxString(u"full")}}) {
            logIn(id, name);
            press(c.button);
            EXPECT_EQ(events, (std::vector<std::string>{opened(c.screen)})) << utf8(name);
            events.clear();
        }
    }
}

// Takes away one right at a time and presses each placed button, so it shows both that the named
// buttons are refused and that the others still open.
TEST_F(AdminPanelTest, OneRightGuardsThreeProductButtonsAndAnotherBothReceiveButtons)
{
    useEdition(u"VexaRestaurant", 0);
    openAdminCard();
    installRecordingOpeners();
    struct Case {
        const char16_t* user;
        Right missing;
        std::vector<Button> refused;
    };
    const Case cases[] = {
        {u"noproducts", &EmployeePermissionsRecord::EditProducts,
         {App_AdminPanel::ProductSetupButton, App_AdminPanel::ProductAddOnSetupButton,
          App_AdminPanel::ProductModifiersButton}},
        {u"noreceiving", &EmployeePermissionsRecord::ReceiveInventory,
         {App_AdminPanel::ReceiveInventoryButton, App_AdminPanel::ReceivedInventoryHistoryButton}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.user));
        logIn(employeeWithout(c.user, c.missing), c.user);
        for (const ButtonCase& b : screenButtons()) {
            // The restaurant without fulfilment has no "Ship Order" or fuel buttons, and pressing
            // one that isn't placed would fail in press.
            if (!frame->getAdminPanel().isPlaced(b.button))
                continue;
            press(b.button);
            const bool refused = std::find(c.refused.begin(), c.refused.end(), b.button) != c.refused.end();
            EXPECT_EQ(events, (std::vector<std::string>{refused ? refusal : opened(b.screen)})) << b.button;
            events.clear();
        }
    }
}

// The frame's product command is the "Product Setup" button's screen behind the same right.
TEST_F(AdminPanelTest, TheFramesProductCommandNeedsTheProductRight)
{
    openAdminCard();
    ActionEvent command;
    // This goes through the frame's own command handler and not through a button, so the recorded
    // parent isn't the panel and the expected text below lacks " over panel".
    command.id = KeltoPOSMainFrame::productSetupCommand;
    frame->actionPerformed(command);
    EXPECT_TRUE(events.empty()) << "not built yet: nothing";
    installRecordingOpeners();
    logIn(employeeWithout(u"noproducts", &EmployeePermissionsRecord::EditProducts), u"noproducts");
    frame->actionPerformed(command);
    logIn(u"0", u"ADMIN");
    frame->actionPerformed(command);
    EXPECT_EQ(events, (std::vector<std::string>{refusal, "open " + std::to_string(static_cast<int>(AdminScreen::ProductSetup))}));
}

// The card stays open throughout. A panel that remembered the rights it found when it was built or
// first pressed would fail at the second or third press.
TEST_F(AdminPanelTest, TheRightIsReadAgainAtEachPressAfterTheUserChanged)
{
    openAdminCard();
    installRecordingOpeners();
    press(App_AdminPanel::TaxRateSetupButton);
    logIn(noRights, u"none");
    press(App_AdminPanel::TaxRateSetupButton);
    logIn(u"0", u"ADMIN");
    press(App_AdminPanel::TaxRateSetupButton);
    EXPECT_EQ(events, (std::vector<std::string>{opened(AdminScreen::TaxRateSetup), refusal,
                                                opened(AdminScreen::TaxRateSetup)}));
}

TEST_F(AdminPanelTest, AButtonLeftOutOfTheLayoutCannotBePressed)
{
    useEdition(u"VexaRetail", 0);
    App_AdminPanel& panel = openAdminCard();
    installRecordingOpeners();
    ASSERT_FALSE(panel.isPlaced(App_AdminPanel::ShipOrderButton));
    // Three ways round the mouse, tried as ADMIN with an opener installed for the screen: firing
    // the button itself, handing the panel an event with the button's id, and handing it one with
    // the panel's own id, which belongs to no button. None of them may open anything.
    panel.getButton(App_AdminPanel::ShipOrderButton).fireAction();
    ActionEvent event;
    event.id = event.sourceId = panel.getButton(App_AdminPanel::ShipOrderButton).getId();
    panel.actionPerformed(event);
    event.id = event.sourceId = panel.getId();
    panel.actionPerformed(event);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdminPanelTest, TheEmployeesMenuComesAfterTheRightAndOnlyOnceOneOfItsScreensIsBuilt)
{
    openAdminCard();
    logIn(noRights, u"none");
    press(App_AdminPanel::EmployeesButton);
    EXPECT_TRUE(events.empty()) << "no screen of the menu is built: nothing at all";

    // One opener out of the menu's screens is enough for the button to come alive; the other
    // entries stay in the menu and do nothing when chosen.
    setAdminScreenOpener(AdminScreen::EmployeeSchedule, [this](tyxComponent* parent) {
        events.push_back(parent == &frame->getAdminPanel() ? "schedule over panel" : "schedule");
    });
    // The refusal comes first: no menu is shown (it would be recorded unanswered).
    press(App_AdminPanel::EmployeesButton);
    EXPECT_EQ(events, (std::vector<std::string>{refusal}));
    events.clear();

    logIn(u"0", u"ADMIN");
    press(App_AdminPanel::EmployeesButton);
    // No answer is queued for this press, so the menu is recorded with its captions, which proves
    // that it was shown. The presses after it bring answers and leave no such line.
    EXPECT_EQ(events, (std::vector<std::string>{"popup menu: [Setup] [Schedule] [Vacations/Time-off]"}));
    events.clear();
    pressWith(App_AdminPanel::EmployeesButton, {App_AdminPanel::employeeScheduleCommand});
    pressWith(App_AdminPanel::EmployeesButton, {App_AdminPanel::employeeSetupCommand}); // not built: nothing
    // An answer of 0 picks no entry, as when a menu is dismissed. The check below covers three
    // presses at once, and only the schedule may have left a line.
    pressWith(App_AdminPanel::EmployeesButton, {0});
    EXPECT_EQ(events, (std::vector<std::string>{"schedule over panel"}));

    tyxPopupMenu menu;
    App_AdminPanel::buildEmployeesMenu(menu);
    std::string items;
    for (const Win32MenuEntry& entry : menu.getNativeMenu().getEntries())
        items += entry.separator ? std::string("|-") : "|" + std::to_string(entry.commandId) + " " + utf8(entry.text);
    EXPECT_EQ(items, "|1 Setup|-|2 Schedule|-|3 Vacations/Time-off");
}

// --- Reports, utilities and exit ----------------------------------------------------------

std::string describe(const std::vector<Win32MenuEntry>& entries)
{
    // Entries are joined with "|", a separator becomes "-" and a submenu follows its entry in
    // braces by recursion, as in "34 Rebuild{35 Rebuild Inventory|36 Rebuild Customers Balance}".
    // The bar is added only when there is text before it, so none stands at the front.
    std::string text;
    for (const Win32MenuEntry& entry : entries) {
        if (!text.empty())
            text += "|";
        if (entry.separator)
            text += "-";
        else if (entry.submenu)
            text += std::to_string(entry.commandId) + " " + entry.text.toUtf8() + "{" + describe(entry.submenu->entries) + "}";
        else
            text += std::to_string(entry.commandId) + " " + entry.text.toUtf8();
    }
    return text;
}

TEST_F(AdminPanelTest, TheReportsMenuOfEachEdition)
{
    // The pieces are joined as they are, so each bar must belong to exactly one side: head and
    // fulfilment end with one, middle has none at its ends, and tail, rental and gas begin with
    // one.
    const std::string head = "99 Filtered Reports|1 Daily Report|2 Tax Report Totals|3 Tax Report - Detailed|"
                             "4 Tax Report - Summarized By Day|5 Sales Report - Detailed|6 Revenue Report|"
                             "7 Reconciliation Report|8 Profit Report|-|";
    const std::string fulfilment = "9 Order Fullfilment Reports{10 All Customers|11 By Customer|12 Un-shipped Orders}|";
    const std::string middle = "14 Expenses Report|15 Product Costing Report|16 Customer History|17 Commissions Report|"
                               "18 Commissions Report By Employee|19 Cash Tips Report|20 Labor Report";
    const std::string tail = "|-|31 Payroll Reports{32 Summary|33 Detailed}|-|"
                             "34 Rebuild{35 Rebuild Inventory|36 Rebuild Customers Balance}|37 Product Inventory Report";
    const std::string rental =
        "|-|21 Rental Reports{22 Products Rented Out|23 Rental History By Customer|24 Rental History By Date}";
    const std::string gas = "|25 Gas Station Reports{26 Tank Reconciliation Report|27 Fuel Sales Report|"
                            "28 Fuel Purchases Report|29 Fuel Purchases By Vendor Report|30 Price Adjustments Report}";
    struct Case {
        const char16_t* edition;
        int fulfilment;
        std::string menu;
    };
    // The gas station is listed with fulfilment on and still expects no fulfilment submenu, so the
    // flag alone doesn't bring it up.
    const Case cases[] = {
        {u"VexaRetail", 1, head + fulfilment + "13 Payments Received Report|" + middle + tail},
        {u"VexaRetail", 0, head + "13 Payments Received Report|" + middle + tail},
        {u"VexaGasStation", 1, head + "13 Payments Received Report|" + middle + gas + tail},
        {u"VexaRental", 1, head + fulfilment + "13 Payments Received Report|" + middle + rental + tail},
        {u"VexaCellular", 1,
         head + fulfilment + "13 Payments Received Report|38 Cellular Payments Report|39 Cellular Repairs Report|" +
             middle + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.edition));
        useEdition(c.edition, c.fulfilment);
        tyxPopupMenu menu;
        App_AdminPanel::buildReportsMenu(menu);
        EXPECT_EQ(describe(menu.getNativeMenu().getEntries()), c.menu);
    }
    // The press shows the menu of the edition at the time of the press, under the button.
    useEdition(u"VexaRetail", 1);
    App_AdminPanel& panel = openAdminCard();
    // Changed after the card was built for retail, so the gas station entries can only come from a
    // menu built at the press. The two checks below look for its submenu and for the absence of
    // the fulfilment one, which retail would have shown.
    useEdition(u"VexaGasStation", 1);
    press(App_AdminPanel::ReportsButton);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("[Labor Report] [Gas Station Reports  >] [Payroll Reports  >]"), std::string::npos)
        << events[0];
    EXPECT_EQ(events[0].find("Order Fullfilment"), std::string::npos) << events[0];
    (void)panel;
}

DialogScript::Step range(int fromDay, int toDay)
{
    // Both days fall in March 2026 and come out as year, month and day without separators:
    // range(2, 3) gives "20260302 20260303".
    return DialogScript::with<tyxGetDateRangeDialog>([fromDay, toDay](tyxGetDateRangeDialog& d) {
        d.getStartCalendar().setSelectedDate(2026, 3, fromDay);
        d.getEndCalendar().setSelectedDate(2026, 3, toDay);
        d.onAccept();
    });
}
template <typename Dialog>
DialogScript::Step chooseRow(const char16_t* key)
{
    // Ends the search dialog as if a row had been picked, so no such record has to exist in the
    // database. The step keeps the bare pointer, which is why the key should be a string literal
    // or something else that outlives the press.
    return DialogScript::with<Dialog>([key](Dialog& d) { d.finishWithSelection(1, key, key); });
}
DialogScript::Step cancel()
{
    // Takes the dialog as a plain tyxWindow, so the same step serves the date, search and calendar
    // dialogs alike.
    return [](tyxWindow& dialog) { dialog.onCancel(); };
}

// Walks through the reports menu one command at a time, answering the prompts by script, and
// compares the recorded request. The script's order is the order of the prompts, and the cases
// with a cancel show that giving up at either prompt runs nothing.
TEST_F(AdminPanelTest, EachReportAsksItsPromptsThenRunsOverThePanel)
{
    using S = DialogScript::Step;
    using Customers = CustomerSearchDialog;
    struct Case {
        const char16_t* edition;
        std::vector<int> choices; // the menu's, then a submenu's
        std::vector<S> script;
        std::string ran; // empty: nothing ran
    };
    const S month = DialogScript::with<tyxMonthlyCalendarDialog>([](tyxMonthlyCalendarDialog& d) {
        d.getPicker().setSelection(2025, 11);
        d.onAccept();
    });
    const S payDay = DialogScript::with<tyxCalendarDialog>([](tyxCalendarDialog& d) {
        d.getCalendar().setSelectedDate(2026, 4, 15);
        d.onAccept();
    });
    const std::string march = " 20260301 20260331";
    const Case cases[] = {
        {u"VexaRetail", {99}, {}, "run 99"},
        {u"VexaRetail", {1}, {}, "run 1"},
        {u"VexaRetail", {2}, {range(1, 31)}, "run 2" + march},
        {u"VexaRetail", {3}, {range(1, 31)}, "run 3" + march},
        {u"VexaRetail", {4}, {range(1, 31)}, "run 4" + march},
        {u"VexaRetail", {5}, {range(1, 31)}, "run 5" + march},
        {u"VexaRetail", {6}, {range(2, 3)}, "run 6 20260302 20260303"},
        {u"VexaRetail", {7}, {range(1, 31)}, "run 7" + march},
        {u"VexaRetail", {8}, {range(1, 31)}, "run 8" + march},
        {u"VexaRetail", {8}, {cancel()}, ""},
        {u"VexaRetail", {9, 10}, {range(1, 31)}, "run 10" + march},
        {u"VexaRetail", {9, 11}, {chooseRow<Customers>(u"C7"), range(1, 31)}, "run 11" + march + " C7"},
        {u"VexaRetail", {9, 11}, {cancel()}, ""},
        {u"VexaRetail", {9, 11}, {chooseRow<Customers>(u"C7"), cancel()}, ""},
        {u"VexaRetail", {9, 12}, {}, "run 12"},
        {u"VexaRetail", {9, 0}, {}, ""},
        {u"VexaRetail", {13}, {range(1, 31)}, "run 13" + march},
        {u"VexaCellular", {38}, {range(1, 31)}, "run 38" + march},
        {u"VexaCellular", {39}, {range(1, 31)}, "run 39" + march},
        {u"VexaRetail", {14}, {range(1, 31)}, "run 14" + march},
        {u"VexaRetail", {15}, {}, "run 15"},
        {u"VexaRetail", {16}, {}, "run 16"},
        {u"VexaRetail", {17}, {range(1, 31)}, "run 17" + march},
        {u"VexaRetail", {18}, {chooseRow<EmployeeSearchDialog>(u"E5"), range(1, 31)}, "run 18" + march + " E5"},
        {u"VexaRetail", {18}, {cancel()}, ""},
        {u"VexaRetail", {19}, {range(1, 31)}, "run 19" + march},
        {u"VexaRetail", {20}, {range(1, 31)}, "run 20" + march},
        {u"VexaRental", {21, 22}, {}, "run 22"},
        {u"VexaRental", {21, 23}, {chooseRow<Customers>(u"C9")}, "run 23 C9"},
        {u"VexaRental", {21, 23}, {cancel()}, ""},
        {u"VexaRental", {21, 24}, {range(1, 31)}, "run 24" + march},
        {u"VexaGasStation", {25, 26}, {chooseRow<FuelTankSearchDialog>(u"T2"), month}, "run 26 T2 2025/11"},
        {u"VexaGasStation", {25, 26}, {cancel()}, ""},
        {u"VexaGasStation", {25, 26}, {chooseRow<FuelTankSearchDialog>(u"T2"), cancel()}, ""},
        {u"VexaGasStation", {25, 27}, {range(1, 31)}, "run 27" + march},
        {u"VexaGasStation", {25, 28}, {range(1, 31)}, "run 28" + march},
        {u"VexaGasStation", {25, 29}, {chooseRow<SupplierSearchDialog>(u"S4"), range(1, 31)}, "run 29" + march + " S4"},
        {u"VexaGasStation", {25, 29}, {cancel()}, ""},
        {u"VexaGasStation", {25, 30}, {range(1, 31)}, "run 30" + march},
        {u"VexaRetail", {31, 32}, {payDay}, "run 32 20260415 summary"},
        {u"VexaRetail", {31, 33}, {payDay}, "run 33 20260415"},
        {u"VexaRetail", {31, 33}, {cancel()}, ""},
        {u"VexaRetail", {34, 35}, {}, "run 35 waiting"},
        {u"VexaRetail", {34, 36}, {}, "run 36"},
        {u"VexaRetail", {0}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.edition) + " " + std::to_string(c.choices.back()));
        // Fulfilment is on for each case because the commands under entry 9 need that submenu.
        useEdition(c.edition, 1);
        openAdminCard();
        // The same call drops the report runners too, which the second half of the loop depends
        // on. Here it gives each case a clean start before the recording runners go in.
        clearAdminScreenOpeners();
        installRecordingRunners();
        pressWith(App_AdminPanel::ReportsButton, c.choices, c.script);
        EXPECT_EQ(events, c.ran.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ran});
        // Report 35 runs under the wait cursor, so this shows that the cursor is put back
        // afterwards; the cancelled cases must leave the arrow as well.
        EXPECT_EQ(native::getCursor(), native::CursorKind::arrow);
        events.clear();
        // With no runner the command asks nothing.
        clearAdminScreenOpeners();
        // The same choices without a script: a prompt opened here would have no step to act in it.
        pressWith(App_AdminPanel::ReportsButton, c.choices);
        EXPECT_TRUE(events.empty()) << events.front();
        events.clear();
    }
}

TEST_F(AdminPanelTest, TheInventoryReportWarnsFirstAndThePayrollRegisterNeedsThePayrollRight)
{
    openAdminCard();
    installRecordingRunners();
    // The advice box gets no queued answer, so its text is recorded. Its place before "run 37"
    // proves that it comes up before the report starts, and that the report runs all the same.
    pressWith(App_AdminPanel::ReportsButton, {37});
    EXPECT_EQ(events, (std::vector<std::string>{
                          ": If you suspect the current inventory is showing the wrong quantities, we recommend "
                          "rebuilding the inventory first by selecting Rebuild->Rebuild Inventory from this menu",
                          "run 37"}));
    events.clear();

    // Everyone's pay: refused without the right, before the date is asked.
    logIn(employeeWithout(u"nopay", &EmployeePermissionsRecord::EditPayrollEntries), u"nopay");
    // Tried for both payroll commands without a date step, since the refusal has to come before
    // the calendar. The employee has the other rights, IsAdministrator included, and that doesn't
    // help.
    for (int id : {32, 33}) {
        pressWith(App_AdminPanel::ReportsButton, {31, id});
        EXPECT_EQ(events, (std::vector<std::string>{refusal})) << id;
        events.clear();
    }
    // The opposite case: an employee granted just this one right gets through to the date and the
    // report.
    logIn(addEmployee(u"payroll", [](EmployeePermissionsRecord& r) { r.EditPayrollEntries = 1; }), u"payroll");
    pressWith(App_AdminPanel::ReportsButton, {31, 33},
              {DialogScript::with<tyxCalendarDialog>([](tyxCalendarDialog& d) {
                  d.getCalendar().setSelectedDate(2026, 5, 1);
                  d.onAccept();
              })});
    EXPECT_EQ(events, (std::vector<std::string>{"run 33 20260501"}));
}

TEST_F(AdminPanelTest, UtilitiesOpenThePaymentCalculatorAndStartTheCalculatorProgram)
{
    const std::string mark = folder + "/calculator-started";
    const std::string script = folder + "/calculator.sh";
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // on disk and no longer open for writing before it is made executable and started.
    std::ofstream(script) << "#!/bin/sh\ntouch '" << mark << "'\n";
    ::chmod(script.c_str(), 0755);
    // The settings path was handed to the application in SetUp, but the file appears only now. It
    // has to be there before the standard calculator is chosen.
    std::ofstream(settings) << "[Utilities]\nCalculatorProgram=" << script << "\n";

    // The employee with no rights is used on purpose of the check: both utilities must work and
    // events must stay empty, so neither asks for a right.
    logIn(noRights, u"none");
    openAdminCard();
    tyxPopupMenu menu;
    App_AdminPanel::buildUtilitiesMenu(menu);
    EXPECT_EQ(describe(menu.getNativeMenu().getEntries()), "3 Loan Payment Calculator|5 Standard Calculator");

    bool calculatorShown = false;
    pressWith(App_AdminPanel::UtilitiesButton, {App_AdminPanel::loanCalculatorCommand},
              {DialogScript::with<LoanCalculator>([&](LoanCalculator& d) {
                  // The flag shows that the step really ran; without it a press that opened no
                  // dialog would look the same as one that did.
                  calculatorShown = d.getTitle().toUtf8() == "Payment Calculator";
                  d.onCancel();
              })});
    EXPECT_TRUE(calculatorShown);
    // Choosing the payment calculator must not start the outside program, so the mark file may not
    // exist before the second press.
    EXPECT_FALSE(std::filesystem::exists(mark));
    pressWith(App_AdminPanel::UtilitiesButton, {App_AdminPanel::standardCalculatorCommand});
    // The program runs as a process of its own, so its mark may come late. The loop polls up to
    // 200 times with pauses of 10 ms, about two seconds, and leaves as soon as the file is there.
    for (int i = 0; i < 200 && !std::filesystem::exists(mark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(mark));
    EXPECT_TRUE(events.empty());
}

TEST_F(AdminPanelTest, ExitAdministrationShowsTheRefreshedMainCard)
{
    // Has to come before openAdminCard, which builds the frame whose dashboard is counted. The
    // counter is static, so it is set to 0 as well.
    setHomeDashboardFactory(&makeCountingDashboard);
    CountingDashboard::refreshes() = 0;
    App_AdminPanel& panel = openAdminCard();
    ASSERT_EQ(utf8(frame->getCardPanel().getCurrentCardName()), "Admin");
    // Another card's exit is not this one.
    frame->onExit(panel.getId() + 1000);
    EXPECT_EQ(utf8(frame->getCardPanel().getCurrentCardName()), "Admin");
    EXPECT_EQ(CountingDashboard::refreshes(), 0);
    press(App_AdminPanel::ExitButton);
    EXPECT_EQ(utf8(frame->getCardPanel().getCurrentCardName()), "Main");
    EXPECT_EQ(CountingDashboard::refreshes(), 1);
    EXPECT_TRUE(events.empty());

    // A panel of its own: its id goes to its listener; with none the press does nothing.
    struct Recorder : ExitEventListener {
        std::vector<int> ids;
        void onExit(int componentId) override { ids.push_back(componentId); }
    } recorder;
    // Never put into a frame, so its exit can reach nothing but the listener it is given. The same
    // event is sent with no listener, with the recorder and with the listener taken away again,
    // and just the middle one may be recorded.
    App_AdminPanel alone;
    ActionEvent event;
    event.id = event.sourceId = alone.getButton(App_AdminPanel::ExitButton).getId();
    alone.actionPerformed(event);
    alone.setExitEventListener(&recorder);
    alone.actionPerformed(event);
    alone.setExitEventListener(nullptr);
    alone.actionPerformed(event);
    // What arrives is the id of the panel, not that of the button that was pressed. The refresh
    // count below stays at 1, since this panel has no tie to the frame.
    EXPECT_EQ(recorder.ids, (std::vector<int>{alone.getId()}));
    EXPECT_EQ(CountingDashboard::refreshes(), 1);
}

} // namespace

/*
 * Builds the surroundings for tests of the home dashboard: tables, folders and installed screens
 * before a test, and a reset of the process-wide registries, edition and user after it. A test
 * picks an edition through build(), then hosts the result with showInFrame(); clickAt() and
 * typeInto() post to that host's window, so they need it to exist. installRecordingDashboards()
 * swaps the slot factories for ones whose dashboards append to a single log owned by the fixture,
 * which makes the order of calls across slots comparable. The host displays a panel it was given
 * as a raw pointer, so it is released before the dashboard.
 */
#pragma once
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/HeadlessFrame.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/CustomerDialog.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/dashboards/DashboardSlots.h"
#include "app/dashboards/IDashboard.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/dashboards/ServiceScreens.h"
#include "app/records/CustomerRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/SalesScreens.h"
#include "app/search/RecordFormOpeners.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/IAppController.h"
#include "framework/core/App_Software.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/core/ThemeRepaint.h"
#include "framework/ui/tyxFrame.h"
#include "tests/support/TestFolders.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What reached the listener, one text per call: "id|name|walk-in flag".
class RecordingCustomerListener : public CustomerChangeListener {
public:
    void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) override
    {
        // The flag is written as its number: customer "7" named "Ann" with flag 1 becomes
        // "7|Ann|1".
        calls.push_back(customerId.toUtf8() + "|" + name.toUtf8() + "|" + std::to_string(isWalkIn));
    }
    std::vector<std::string> calls;
};

// A dashboard of one slot that writes every call of the contract into a shared log
// ("<slot>.<call>"). Like the real jewelry, rental and wholesale dashboards it registers
// its customer listener when it gets the customer dashboard.
class RecordingDashboard : public tyxTablePanel, public IDashboard {
public:
    // Keeps a reference to sharedLog, not a copy, so the log must outlive the recorder.
    RecordingDashboard(std::string slotName, std::vector<std::string>& sharedLog, bool registersListener)
        : name(std::move(slotName)), log(sharedLog), registers(registersListener)
    {
        // Reads the member name because slotName has already been moved from; slot "gas" logs
        // "gas.constructed".
        log.push_back(name + ".constructed");
    }
    tyxComponent* getPanel() override { return this; }
    void setCustomerDashboard(ICustomerDashboard* dashboard) override
    {
        customerDashboard = dashboard;
        // Logged ahead of the registration below, so this entry precedes whatever the registration
        // sets off.
        log.push_back(name + ".setCustomerDashboard");
        // Hands out the address of a member, so the customer dashboard must not call the listener
        // once this recorder is gone.
        if (registers)
            dashboard->setCustomerChangeListener(&listener);
    }
    void showHome() override { log.push_back(name + ".showHome"); }
    void refresh() override { log.push_back(name + ".refresh"); }
    bool canClose() override
    {
        // The question is logged whatever the answer; a test sets closeAnswer to false to have
        // this slot refuse to close.
        log.push_back(name + ".canClose");
        return closeAnswer;
    }
    void paint(tyxDrawable* drawable, const tyxRect& rect) override
    {
        // Latches: one paint during a theme repaint keeps it true, and later ordinary paints do
        // not clear it.
        paintedInThemeRepaint = paintedInThemeRepaint || isThemeRepaint();
        tyxTablePanel::paint(drawable, rect);
    }

    std::string name;
    std::vector<std::string>& log;
    bool registers;
    bool closeAnswer = true;
    bool paintedInThemeRepaint = false;
    ICustomerDashboard* customerDashboard = nullptr;
    RecordingCustomerListener listener;
};

// The frame's interfaces, writing down what the dashboard asked of them.
class RecordingFrameInterfaces : public IAppController, public AdminPanelListener {
public:
    void logout() override { calls.push_back("logout"); }
    void quit() override { calls.push_back("quit"); }
    void showAdministration() override { calls.push_back("showAdministration"); }
    std::vector<std::string> calls;
};

// Every table on the fixture's SQLite file, the build's pictures, the sales and dashboards
// folders installed as main installs them, and the edition, the slot factories and the
// openers reset after each test.
class DashboardFixture : public ShellFixture {
protected:
    // text goes to setEdition(), while slotName is the prefix that the slot's recorder writes into
    // the log, so the two lists of names must stay equal.
    struct Edition {
        const char16_t* text;
        DashboardSlot slot;
        const char* slotName;
    };
    // The eight editions with the slot of each.
    static const std::vector<Edition>& editions()
    {
        static const std::vector<Edition> all = {
            {u"VexaRestaurant", DashboardSlot::Restaurant, "restaurant"},
            {u"VexaGasStation", DashboardSlot::Gas, "gas"},
            {u"VexaCellular", DashboardSlot::Cellphone, "cellular"},
            {u"VexaRetail", DashboardSlot::Pos, "retail"},
            {u"VexaJewelry", DashboardSlot::Jewelry, "jewelry"},
            {u"VexaSalon", DashboardSlot::Salon, "salon"},
            {u"VexaRental", DashboardSlot::TitleRental, "rental"},
            {u"VexaWholesale", DashboardSlot::Wholesale, "wholesale"},
        };
        return all;
    }

    void SetUp() override
    {
        // Raised before the base set-up runs, so that the base can already see it.
        startsFromAllTables = true;
        ShellFixture::SetUp();
        // A fatal assertion in the base set-up returns from that function alone; without this
        // check the steps below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(buildAllTables(createAllTables));
        const std::string pictures = buildPicturesFolder();
        // An empty result means there is no pictures folder to use, and a path under the test's
        // own folder stands in.
        const std::string images = !pictures.empty() ? pictures : folder + "/images";
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(images), utf8ToWide(folder + "/Vexa.ini"));
        // The edition lives in a shared instance, so the value found here is put back in
        // TearDown().
        previousEdition = App_Software::instance()->getEdition();
        // Both registries are emptied before the two installs, so a test starts from what these
        // installs register.
        clearDashboardFactories();
        clearScreenOpeners();
        installSalesScreens();
        installDashboardScreens();
    }

    void TearDown() override
    {
        // The frame goes before the panel it shows, and both go while the base fixture is still
        // up; the base is torn down last.
        host.reset();
        dashboard.reset();
        clearDashboardFactories();
        clearScreenOpeners();
        setCustomerFormOpener({});
        setSupplierFormOpener({});
        setHomeDashboardFactory(nullptr);
        setAfterLoginHook(nullptr);
        clearAdminScreenOpeners();
        // Assigning a fresh object puts all the hooks back to their defaults in one step.
        serviceHooks() = ServiceHooks();
        App_Software::instance()->setEditionForTesting(previousEdition);
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        ShellFixture::TearDown();
    }

    static void setEdition(const tyxString& text) { App_Software::instance()->setEditionForTesting(text); }

    // A new home dashboard for the edition (the one before it goes first).
    App_CustomerDashboard& build(const tyxString& edition)
    {
        // Old objects are destroyed before the log is cleared, so nothing they do on the way out
        // lands in the new log. The edition is set before construction so that the constructor
        // already finds it.
        host.reset();
        dashboard.reset();
        log.clear();
        setEdition(edition);
        dashboard = std::make_unique<App_CustomerDashboard>();
        return *dashboard;
    }

    // A recording dashboard in every slot; made[slot] points at the one built last.
    void installRecordingDashboards()
    {
        const std::pair<DashboardSlot, const char*> slots[] = {
            {DashboardSlot::Salon, "salon"},         {DashboardSlot::Restaurant, "restaurant"},
            {DashboardSlot::Pos, "retail"},          {DashboardSlot::Jewelry, "jewelry"},
            {DashboardSlot::TitleRental, "rental"},  {DashboardSlot::Gas, "gas"},
            {DashboardSlot::Cellphone, "cellular"},  {DashboardSlot::Wholesale, "wholesale"},
        };
        for (const auto& [slot, slotName] : slots) {
            // As a std::string the name is compared by its text below, and the factory can capture
            // a copy of its own.
            const std::string nameText = slotName;
            const bool registers = nameText == "jewelry" || nameText == "rental" || nameText == "wholesale";
            // Points into the fixture's array, so the factory must not run after the fixture is
            // gone; TearDown() clears the factories.
            RecordingDashboard** latest = &made[static_cast<std::size_t>(slot)];
            setDashboardFactory(slot, [this, nameText, registers, latest] {
                // The raw pointer is noted before ownership moves to the caller. A slot created
                // twice leaves the later recorder in the array.
                auto recording = std::make_unique<RecordingDashboard>(nameText, log, registers);
                *latest = recording.get();
                return std::unique_ptr<IDashboard>(std::move(recording));
            });
        }
    }
    // Null until the slot's factory has run. The pointer does not own, so use it while the
    // dashboard holding that recorder is alive.
    RecordingDashboard* recorder(DashboardSlot slot) { return made[static_cast<std::size_t>(slot)]; }

    // The dashboard as the whole content of a headless frame of 1280 x 800, shown the way
    // the frame's loop shows it, laid out and painted.
    void showInFrame() { host = showInHeadlessFrame(dashboard.get(), 1280, 800); }
    // Clicks the middle of r, in the host's coordinates: x 10 and width 25 give 22. Press and
    // release are both queued before the queue is drained, and the button counts as held in the
    // press alone.
    void clickAt(const tyxRect& r)
    {
        const int x = r.x + r.width / 2;
        const int y = r.y + r.height / 2;
        for (native::MessageCode code : {native::MessageCode::leftButtonDown, native::MessageCode::leftButtonUp}) {
            native::Message message;
            message.code = code;
            message.x = x;
            message.y = y;
            message.clickCount = 1;
            message.leftButtonDown = code == native::MessageCode::leftButtonDown;
            ASSERT_TRUE(native::postInput(host->getHandle(), message));
        }
        drain();
    }
    // The click comes first to give the field the focus. One message is posted per UTF-16 unit, so
    // a character outside the basic plane arrives as two.
    void typeInto(tyxTextField& field, const std::u16string& text)
    {
        clickAt(field.getBounds());
        for (char16_t c : text) {
            native::Message message;
            message.code = native::MessageCode::character;
            message.keyCode = c;
            ASSERT_TRUE(native::postInput(host->getHandle(), message));
        }
        drain();
    }
    static void drain() { drainMessages(); }
    // The index of the tool bar item with that command id, -1 when there is none.
    static int itemOf(tyxToolBar& bar, int commandId)
    {
        // Id and kind must both match, so an item of another kind with the same id is passed over;
        // the first match wins.
        for (int i = 0; i < bar.getButtonCount(); ++i)
            if (bar.getButton(i).commandId == commandId &&
                (bar.getButton(i).kind == tyxToolBar::normalKind || bar.getButton(i).kind == tyxToolBar::dropDownKind))
                return i;
        return -1;
    }

    // Saves a customer and returns its key; "Ann" and "Lee" give the Name "Ann Lee". A failed save
    // is reported with EXPECT, since a fatal assertion cannot be used in a function that returns a
    // value.
    tyxString addCustomer(const char16_t* first, const char16_t* last, const char16_t* address1 = u"",
                          const char16_t* address2 = u"", const char16_t* telephone = u"")
    {
        CustomerRecord customer;
        customer.FirstName = first;
        customer.LastName = last;
        customer.Name = tyxString(first) + u" " + last;
        customer.AddressLine1 = address1;
        customer.AddressLine2 = address2;
        customer.Telephone = telephone;
        tyxString error;
        EXPECT_EQ(customer.save(error), 1) << error.toUtf8();
        return customer.getUid();
    }

    // The card as "text/bold/size" per row.
    std::vector<std::string> cardRows() const
    {
        // Reads the first cell of each row. A row without cells still adds an entry, so indexes
        // here match the card's rows.
        std::vector<std::string> out;
        for (const TextGridRow& row : dashboard->getCustomerCard().getRows()) {
            if (row.cells.empty()) {
                out.push_back("<no cell>");
                continue;
            }
            const TextGridCell& cell = row.cells.front();
            out.push_back(cell.text.toUtf8() + "/" + (cell.bold ? "bold" : "plain") + "/" +
                          std::to_string(cell.fontSize));
        }
        return out;
    }

    // Declared before the dashboard and therefore destroyed after it, as the recorders hold a
    // reference to it.
    std::vector<std::string> log;
    RecordingDashboard* made[dashboardSlotCount] = {};
    std::unique_ptr<App_CustomerDashboard> dashboard;
    // Declared after the dashboard so that, by member order too, the frame is destroyed first.
    std::unique_ptr<tyxFrame> host;
    tyxString previousEdition;
};

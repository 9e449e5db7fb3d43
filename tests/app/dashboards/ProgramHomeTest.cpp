/*
 * Starts the program through its real entry function on the headless backend and walks one
 * session: login, customer search, selection, the Admin card and logout. The fixture prepares a
 * private folder, environment variables and screen factories before start() runs the program. The
 * test body is a callback that start() invokes once the frame is shown, after which the frame
 * quits and the exit code comes back. Input is posted to the native queue and pumped by the click
 * helper, so it takes the same path through the frame as a user's. Message boxes are collected in
 * boxes and checked after the program has ended.
 */
#include "DashboardFixture.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/shell/MainFrame.h"
#include "app/shell/StartUp.h"
#include "framework/core/App_Software.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Window.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The whole program on the headless backend with the sales and dashboards folders installed
// as main installs them, in a data folder of its own; the test acts once the frame is up.
class ProgramHome : public ::testing::Test {
protected:
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};
    ScopedEnvironmentVariable editionVariable{"VEXAPOS_EDITION"};

    void SetUp() override
    {
        // TMPDIR has to be read before it is redirected below. Unset or empty, it falls back to
        // /tmp, which gives the pattern /tmp/vexa-home-XXXXXX.
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-home-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs the writable buffer, and pattern holds
        // the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        temporaryFolderVariable.set(folder);
        dataFolderVariable.set(folder + "/data");
        editionVariable.set("");
        installSalesScreens();
        installDashboardScreens();
        // Without the wholesale home in its slot the container lays out its generic one.
        setDashboardFactory(DashboardSlot::Wholesale, nullptr);
    }
    // The factories, openers, hook and edition are set through free functions and a singleton, so
    // they outlive the fixture and would leak into the next test of the process. The error code
    // keeps a failed removal of the folder from throwing.
    void TearDown() override
    {
        setHomeDashboardFactory(nullptr);
        clearDashboardFactories();
        setCustomerFormOpener({});
        setSupplierFormOpener({});
        setAfterLoginHook(nullptr);
        clearAdminScreenOpeners();
        App_Software::instance()->setWholesaleEdition();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Returns the program's exit code. A fatal assertion inside act leaves only act, so quit()
    // still runs and the program ends. The caller therefore needs a flag of its own to know that
    // act reached its end.
    int start(std::function<void(KeltoPOSMainFrame&)> act)
    {
        StartUpOptions options;
        options.headless = true;
        const std::string pictures = buildPicturesFolder();
        // Without a pictures folder from the build, the path names a folder that the fixture does
        // not create.
        options.shippedImagesFolder = !pictures.empty() ? pictures : folder + "/none";
        options.platformStarted = [this] {
            // Answers left by an earlier test are dropped first. From then on, a box without a
            // prepared answer has its text recorded.
            native::clearModalAnswers();
            native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
        };
        options.frameShown = [act](KeltoPOSMainFrame& frame) {
            act(frame);
            frame.quit();
        };
        return runVexaPos(options);
    }

    // Searches exactly two levels, the cards and then the children of those that are containers,
    // and returns the first match. The result is null when no dashboard was installed, so callers
    // must check it.
    static App_CustomerDashboard* homeOf(KeltoPOSMainFrame& frame)
    {
        for (tyxComponent* card : frame.getCardPanel().getChildren())
            if (auto* page = dynamic_cast<tyxContainer*>(card))
                for (tyxComponent* child : page->getChildren())
                    if (auto* home = dynamic_cast<App_CustomerDashboard*>(child))
                        return home;
        return nullptr;
    }
    // Posts a press and a release at the centre of r, then pumps the queue until it is empty. With
    // x 100 and width 50 the point is at x 125. The button state is true on the press and false on
    // the release. Anything posted earlier is dispatched by the same pump.
    static void click(KeltoPOSMainFrame& frame, const tyxRect& r)
    {
        for (native::MessageCode code : {native::MessageCode::leftButtonDown, native::MessageCode::leftButtonUp}) {
            native::Message message;
            message.code = code;
            message.x = r.x + r.width / 2;
            message.y = r.y + r.height / 2;
            message.clickCount = 1;
            message.leftButtonDown = code == native::MessageCode::leftButtonDown;
            ASSERT_TRUE(native::postInput(frame.getHandle(), message));
        }
        native::Message message;
        while (native::peekMessage(message, native::PeekMode::remove)) {
            native::translateMessage(message);
            native::dispatchMessage(message);
        }
    }
    // Finds a normal button by its command id, passing over other kinds that carry the same id.
    // The rectangles come from the bar's layout, so the frame has to be painted before they are
    // used for clicks.
    static const tyxRect& toolItem(App_CustomerDashboard& home, int commandId)
    {
        tyxToolBar& bar = home.getToolBar();
        for (int i = 0; i < bar.getButtonCount(); ++i)
            if (bar.getButton(i).commandId == commandId && bar.getButton(i).kind == tyxToolBar::normalKind)
                return bar.getButton(i).buttonRect;
        // Static because a reference is returned. An unknown command yields an empty rectangle, so
        // the click lands at 0,0 and the caller's check of the card is what fails.
        static const tyxRect none;
        return none;
    }
    // The employee is stored before the login fields are filled, since the login has to find the
    // account. A failed assertion here leaves this helper but not the test body.
    static void loginAsClerk(KeltoPOSMainFrame& frame)
    {
        EmployeeRecord clerk;
        clerk.FirstName = u"Pat";
        clerk.LastName = u"Lee";
        clerk.UserName = u"clerk";
        clerk.setPassword(u"pw-77");
        tyxString error;
        ASSERT_EQ(clerk.save(error), 1) << error.toUtf8();
        frame.getLoginPanel().getUserNameField().setText(u"clerk");
        frame.getLoginPanel().getPasswordField().setText(u"pw-77");
        ASSERT_EQ(frame.login(), 1);
    }

    std::string folder;
    std::vector<std::string> boxes;
};

TEST_F(ProgramHome, AfterLoginTheMainCardShowsTheHomeDashboardWhoseToolBarReachesTheFrame)
{
    // Set on the last line of the callback. It stays false if a fatal assertion left the callback
    // early or if the callback never ran.
    bool acted = false;
    EXPECT_EQ(start([&](KeltoPOSMainFrame& frame) {
                  App_CustomerDashboard* home = homeOf(frame);
                  ASSERT_NE(home, nullptr) << "the installed dashboard is the Main card's content";
                  loginAsClerk(frame);
                  EXPECT_EQ(frame.getCardPanel().getCurrentCardName().toUtf8(), "Main");
                  frame.paintNow();
                  EXPECT_TRUE(home->isShowing());
                  EXPECT_GT(home->getToolBar().getBounds().width, 0);
                  // The slot left empty: the generic layout.
                  EXPECT_EQ(home->getCurrentDashboard(), nullptr);
                  EXPECT_GT(home->getLastNameField().getBounds().width, 0);

                  // A search and a customer put on the card by posted keys and clicks, as the
                  // screenshot shows it.
                  const char16_t* const people[][4] = {
                      {u"Ann", u"Baker", u"12 Elm Street", u"(541) 555-0101"},
                      {u"Bob", u"Baxter", u"3 Mill Road", u"(541) 555-0199"},
                      {u"Cy", u"Brown", u"", u""},
                  };
                  for (const auto& person : people) {
                      CustomerRecord customer;
                      customer.FirstName = person[0];
                      customer.LastName = person[1];
                      customer.Name = tyxString(person[0]) + u" " + person[1];
                      customer.AddressLine1 = person[2];
                      // The first character tells whether there is an address: Cy Brown's is
                      // empty, so his second line stays empty too.
                      customer.AddressLine2 = person[2][0] ? u"Springfield, OR 97477" : u"";
                      customer.Telephone = person[3];
                      tyxString error;
                      ASSERT_EQ(customer.save(error), 1) << error.toUtf8();
                  }
                  click(frame, home->getLastNameField().getBounds());
                  // "Ba" matches Baker and Baxter but not Brown, hence the two rows expected
                  // below.
                  for (char16_t c : std::u16string(u"Ba")) {
                      native::Message typed;
                      typed.code = native::MessageCode::character;
                      typed.keyCode = c;
                      ASSERT_TRUE(native::postInput(frame.getHandle(), typed));
                  }
                  // An empty rectangle puts this click at 0,0. It is needed for its pump, which
                  // dispatches the two characters still waiting in the queue.
                  click(frame, tyxRect());
                  frame.paintNow();
                  tyxTable& results = home->getResultsTable();
                  ASSERT_EQ(results.getRowCount(), 2);
                  // The order of the two results is not assumed: Baker is in row 1 if that row
                  // says so, and otherwise in row 0.
                  std::int64_t bakerRow = 0;
                  tyxString lastName;
                  if (results.getCellText(1, u"LastName", lastName) && lastName == u"Baker")
                      bakerRow = 1;
                  // The cell to click is where the Select column crosses Baker's row: x and width
                  // come from the header cell, y and height from the row rectangle.
                  const tyxRect select = results.getColumn(results.findColumn(u"Select"))->headerCellArea;
                  const tyxRect row = results.getRowRectangles().at(static_cast<std::size_t>(bakerRow));
                  click(frame, tyxRect(select.x, row.y, select.width, row.height));
                  tyxString id, name;
                  int walkIn = 0;
                  ASSERT_EQ(home->getSelectedCustomer(id, name, walkIn), 1);
                  EXPECT_EQ(name.toUtf8(), "Ann Baker");
                  frame.paintNow();
                  // The picture is written only when the variable is set and not empty, so a
                  // normal run leaves no file.
                  if (const char* target = std::getenv("VEXA_SCREENSHOT_DIR"); target && *target) {
                      EXPECT_TRUE(native::writeWindowPng(frame.getHandle(),
                                                         std::string(target) + "/home-dashboard-generic.png"));
                  }

                  click(frame, toolItem(*home, App_CustomerDashboard::administrationCommand));
                  EXPECT_EQ(frame.getCardPanel().getCurrentCardName().toUtf8(), "Admin");
                  // The Admin card covers the home at this point. Main is brought back and painted
                  // so that the log-out item can be hit by the next click.
                  frame.getCardPanel().showCard(u"Main");
                  frame.paintNow();
                  click(frame, toolItem(*home, App_CustomerDashboard::logoutCommand));
                  EXPECT_EQ(frame.isLoggedIn(), 0);
                  EXPECT_EQ(frame.getCardPanel().getCurrentCardName().toUtf8(), "Login");
                  acted = true;
              }),
              0);
    EXPECT_TRUE(acted);
    // The empty store's setup warning only: a new database is not outdated.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Warning: The system has detected you have not setup the following:\n\n"
                        "1) Company information\n2) Tax rates\n3) Payment methods\n4) Products\n");
}

} // namespace

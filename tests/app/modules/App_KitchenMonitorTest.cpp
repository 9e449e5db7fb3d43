#include "ModulesFixture.h"

#include "app/modules/restaurant/App_KitchenMonitor.h"
#include "app/modules/restaurant/App_KitchenMonitorDialog.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Monitor = App_KitchenMonitorDialog;

constexpr int yes = 1;
constexpr int no = 2;
// No answer queued: the box is recorded in shown and counts as No.
constexpr int unanswered = 0;

// Orders and lines written straight into the tables, as the order screens store them, and the kitchen board read
// back as text: one string per tile, "Order <number>: " and its lines as "<name> x<count>", add-ons as
// "+<description>".
class KitchenMonitorTest : public ModulesFixture {
protected:
    // A 30-second timer fires at once when nothing else is left to do.
    void SetUp() override
    {
        native::useVirtualClock(true);
        ModulesFixture::SetUp();
    }
    void TearDown() override
    {
        ModulesFixture::TearDown();
        native::useVirtualClock(false);
    }

    void addOrder(const std::string& key, int number, const std::string& status = "New",
                  const std::string& active = "Y") const
    {
        exec("INSERT INTO OrderHeader (NativeID, tyxuid, OrderStatus, isactive, "
             "lastupdatetime) VALUES ("
             + std::to_string(number) + ", '" + key + "', '" + status + "', '" + active + "', '20261228100000')");
    }
    // fulfilled "NULL" stores none.
    void addLine(const std::string& key, const std::string& order, const std::string& name, const std::string& quantity,
                 const std::string& fulfilled = "NULL", const std::string& stamp = "20261228100000",
                 const std::string& active = "Y") const
    {
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, Name, OrderQuantity, "
             "FullfilledQuantity, isactive, "
             "lastupdatetime) VALUES ('"
             + key + "', '" + order + "', '" + name + "', " + quantity + ", " + fulfilled + ", '" + active + "', '"
             + stamp + "')");
    }
    void addAddOn(const std::string& order, const std::string& line, const std::string& description,
                  const std::string& stamp) const
    {
        exec("INSERT INTO OrderDetailAddOn (tyxuid, OrderID, OrderDetailID, "
             "Description, Price, isactive, "
             "lastupdatetime) VALUES ('"
             + line + "-" + description + "', '" + order + "', '" + line + "', '" + description + "', 1.5, 'Y', '"
             + stamp + "')");
    }
    std::string fulfilledOf(const std::string& line) const
    {
        const std::string stored = single("SELECT FullfilledQuantity FROM OrderDetail WHERE tyxuid = '" + line + "'");
        if (stored == "<null>" || stored == "<none>")
            return stored;
        std::string text = std::to_string(std::stod(stored));
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }

    static std::vector<std::string> board(App_KitchenMonitor& monitor)
    {
        std::vector<std::string> tiles;
        for (const FulfillmentItem& item : monitor.getQueue().getItems()) {
            std::string tile = item.name.toUtf8() + ":";
            for (const FulfillmentEntry& entry : item.entries)
                tile += entry.subEntry ? " +" + entry.text.toUtf8()
                                       : " " + entry.text.toUtf8() + " x" + std::to_string(entry.quantity);
            tiles.push_back(tile);
        }
        return tiles;
    }

    // A click on the box of the first line with that key, as the kitchen taps it.
    static Step tap(const std::string& lineKey)
    {
        return [lineKey](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Monitor*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            dialog->paintNow();
            for (const FulfillmentItem& item : dialog->getMonitor().getQueue().getItems())
                for (const FulfillmentEntry& entry : item.entries)
                    if (!entry.subEntry && entry.key.toUtf8() == lineKey) {
                        ASSERT_GT(entry.box.width, 0) << "the line was painted";
                        clickAt(h, entry.box);
                        return;
                    }
            ADD_FAILURE() << "no line " << lineKey << " on the board";
        };
    }
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) {
            if (code != unanswered)
                native::pushModalAnswer({code, ""});
        };
    }
    static Step closeMonitor()
    {
        return click<Monitor>([](Monitor& d) -> const tyxComponent& { return d.getCloseButton(); });
    }

    // Runs the loop for that many virtual milliseconds, timers included, and stops at that moment exactly (a
    // deadline timer on owner). The messages dispatched meanwhile.
    static int pump(native::WindowHandle owner, std::uint64_t milliseconds)
    {
        static bool due = false;
        due = false;
        native::setTimer(owner, deadlineTimer, static_cast<unsigned>(milliseconds),
                         [](native::WindowHandle, std::uint64_t, std::uint64_t) { due = true; });
        native::Message message;
        int dispatched = 0;
        while (!due && native::getMessage(message) > 0) {
            native::translateMessage(message);
            native::dispatchMessage(message);
            ++dispatched;
        }
        native::killTimer(owner, deadlineTimer);
        return dispatched - 1;
    }
    // The same inside a script: its own timer is held meanwhile, so only the program's timers fire.
    static void pumpFor(std::uint64_t milliseconds)
    {
        native::killTimer(frame()->getHandle(), 1);
        pump(frame()->getHandle(), milliseconds);
        native::setTimer(frame()->getHandle(), 1, 10, &tick);
    }
    static constexpr std::uint64_t deadlineTimer = 77;

    void runMonitor(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Monitor monitor;
            monitor.showModal(&main);
        });
    }
};

TEST_F(KitchenMonitorTest, TheBoardShowsWholeOpenUnitsOfOrdersNotVoided)
{
    struct Case {
        const char* name;
        const char* status;
        const char* orderActive;
        const char* quantity;
        const char* fulfilled;
        const char* lineActive;
        int shown; // the count on the board, 0 when the line is not there
    };
    const std::vector<Case> cases = {
        {"3 open", "New", "Y", "3", "NULL", "Y", 3},
        {"none done stored as 0", "New", "Y", "2", "0", "Y", 2},
        {"partly done", "New", "Y", "3", "1", "Y", 2},
        {"all done", "New", "Y", "2", "2", "Y", 0},
        {"half a unit", "New", "Y", "0.5", "NULL", "Y", 0},
        {"2.5 with 2 done", "New", "Y", "2.5", "2", "Y", 0},
        {"3.5 with 1.5 done", "New", "Y", "3.5", "1.5", "Y", 2},
        {"settled order kept", "Settled", "Y", "2", "NULL", "Y", 2},
        {"voided order left out", "Voided", "Y", "2", "NULL", "Y", 0},
        {"inactive line left out", "New", "Y", "2", "NULL", "N", 0},
        {"inactive order left out", "New", "N", "2", "NULL", "Y", 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string order = "O" + std::to_string(i + 1);
        addOrder(order, static_cast<int>(i + 1), c.status, c.orderActive);
        addLine("L" + std::to_string(i + 1), order, c.name, c.quantity, c.fulfilled, "20261228100000", c.lineActive);
    }
    tyxFrame main;
    App_KitchenMonitor monitor;
    const std::vector<std::string> tiles = board(monitor);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string tile = "Order " + std::to_string(i + 1) + ": " + c.name + " x" + std::to_string(c.shown);
        EXPECT_EQ(std::count(tiles.begin(), tiles.end(), tile), c.shown > 0 ? 1 : 0) << ::testing::PrintToString(tiles);
    }
    EXPECT_EQ(tiles.size(), 5u) << "one tile per order with an open line";
}

TEST_F(KitchenMonitorTest, AddOnsFollowTheirLineNewestFirst)
{
    addOrder("O-A", 7);
    addOrder("O-B", 8);
    addLine("L1", "O-A", "Burger", "2", "NULL", "20261228100001");
    addLine("L2", "O-A", "Fries", "1", "NULL", "20261228100002");
    addLine("L3", "O-B", "Soup", "1", "NULL", "20261228100003");
    addLine("L4", "O-B", "Tea", "1", "1", "20261228100004");
    addAddOn("O-A", "L1", "No onions", "20261228100101");
    addAddOn("O-A", "L1", "Extra cheese", "20261228100102");
    addAddOn("O-A", "L2", "Salt", "20261228100103");
    addAddOn("O-B", "L4", "Lemon", "20261228100104"); // its line is done: not on the board
    tyxFrame main;
    App_KitchenMonitor monitor;
    EXPECT_EQ(board(monitor), (std::vector<std::string>{"Order 7: Burger x2 +Extra cheese +No onions Fries x1 +Salt",
                                                        "Order 8: Soup x1"}));
    // Sub-entries carry their line's key and are never clicked.
    const FulfillmentItem& first = monitor.getQueue().getItems().front();
    EXPECT_EQ(first.entries[1].key.toUtf8(), "L1");
    EXPECT_EQ(first.entries[1].subEntry, 1);
}

TEST_F(KitchenMonitorTest, EachConfirmedTapAddsOneStoredUnit)
{
    struct Tap {
        int answer;
        const char* storedAfter;
    };
    struct Case {
        const char* name;
        const char* quantity;
        const char* fulfilled;
        bool deletedFirst; // the line is removed elsewhere before the first tap
        std::vector<Tap> taps;
        std::vector<std::string> boardAfter;
        std::vector<std::string> boxes;
    };
    const std::string question = "Update item?: Update and remove the item [Soup] from order [ORDER-KEY-1]";
    const std::vector<Case> cases = {
        {"three taps on a line of 3", "3", "NULL", false, {{yes, "1"}, {yes, "2"}, {yes, "3"}}, {}, {}},
        {"No keeps the count", "3", "NULL", false, {{no, "<null>"}}, {"Order 41: Soup x3"}, {}},
        // Unanswered, the box is recorded and counts as No.
        {"the question names the order by its key", "2", "NULL", false, {{unanswered, "<null>"}},
         {"Order 41: Soup x2"}, {question}},
        {"the last whole unit of 2.5", "2.5", "1", false, {{yes, "2"}}, {}, {}},
        {"a line gone elsewhere keeps its count", "3", "NULL", true, {{yes, "<none>"}}, {"Order 41: Soup x3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM OrderDetail");
        exec("DELETE FROM OrderHeader");
        addOrder("ORDER-KEY-1", 41);
        addLine("L1", "ORDER-KEY-1", "Soup", c.quantity, c.fulfilled);
        shown.clear();
        std::vector<Step> script;
        if (c.deletedFirst)
            script.push_back([this](tyxWindow&, native::WindowHandle) { exec("DELETE FROM OrderDetail"); });
        for (const Tap& t : c.taps) {
            script.push_back(answer(t.answer));
            script.push_back(tap("L1"));
            script.push_back(
                [this, t](tyxWindow&, native::WindowHandle) { EXPECT_EQ(fulfilledOf("L1"), t.storedAfter); });
        }
        std::vector<std::string> after;
        script.push_back(with<Monitor>([&after](Monitor& d) { after = board(d.getMonitor()); }));
        script.push_back(closeMonitor());
        runMonitor(script);
        EXPECT_EQ(after, c.boardAfter);
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(KitchenMonitorTest, TwoScreensOnOneDatabaseCountEachTapOnce)
{
    addOrder("O1", 5);
    addLine("L1", "O1", "Pasta", "3");
    std::vector<std::string> firstAfter;
    runMonitor({
        // A second kitchen screen opened over the first, both showing 3 left.
        with<Monitor>([this](Monitor& first) {
            Monitor second;
            steps().push_front(closeMonitor());
            steps().push_front([this](tyxWindow&, native::WindowHandle) { EXPECT_EQ(fulfilledOf("L1"), "1"); });
            steps().push_front(tap("L1"));
            steps().push_front(answer(yes));
            second.showModal(&first);
        }),
        // The first screen still shows 3: its tap adds to the 1 stored, not over it.
        answer(yes),
        tap("L1"),
        with<Monitor>([&](Monitor& first) {
            EXPECT_EQ(fulfilledOf("L1"), "2");
            firstAfter = board(first.getMonitor());
        }),
        closeMonitor(),
    });
    EXPECT_EQ(firstAfter, (std::vector<std::string>{"Order 5: Pasta x1"})) << "the count shown is the stored one";
}

TEST_F(KitchenMonitorTest, TheBoardReloadsEveryThirtySecondsAndOnlyThen)
{
    addOrder("O1", 1);
    addLine("L1", "O1", "Soup", "2");
    tyxFrame main;
    App_KitchenMonitor monitor;
    ASSERT_EQ(monitor.getReloadCount(), 1) << "loaded when made";
    const int dispatched = pump(main.getHandle(), 10 * 60 * 1000 + 1000);
    EXPECT_EQ(monitor.getReloadCount(), 21) << "20 ticks in ten minutes";
    EXPECT_EQ(dispatched, 20) << "nothing runs between the ticks";
    // A change made elsewhere shows at the next tick.
    exec("UPDATE OrderDetail SET FullfilledQuantity = 1");
    pump(main.getHandle(), 30 * 1000);
    EXPECT_EQ(board(monitor), (std::vector<std::string>{"Order 1: Soup x1"}));
}

TEST_F(KitchenMonitorTest, NoReloadWhileTheQuestionIsOpen)
{
    addOrder("O1", 1);
    addLine("L1", "O1", "Soup", "2");
    int reloadsDuringQuestion = -1;
    int before = 0;
    runMonitor({
        with<Monitor>([&](Monitor& d) {
            before = d.getMonitor().getReloadCount();
            // The question's own loop stands open for two minutes: four ticks come.
            native::setUnexpectedBoxHandler([&d, &reloadsDuringQuestion, this](const std::string& text) {
                shown.push_back(text);
                EXPECT_EQ(d.getMonitor().isBusy(), 1);
                pumpFor(2 * 60 * 1000);
                reloadsDuringQuestion = d.getMonitor().getReloadCount();
            });
        }),
        tap("L1"),
        with<Monitor>([&](Monitor& d) {
            EXPECT_EQ(reloadsDuringQuestion, before) << "the ticks were dropped";
            EXPECT_EQ(board(d.getMonitor()), (std::vector<std::string>{"Order 1: Soup x2"}));
            EXPECT_EQ(d.getMonitor().isBusy(), 0);
            pumpFor(30 * 1000);
            EXPECT_EQ(d.getMonitor().getReloadCount(), before + 1) << "not queued: one reload at the next tick";
        }),
        closeMonitor(),
    });
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(KitchenMonitorTest, RefreshGivesWhatATickGives)
{
    const std::vector<std::string> expected = {"Order 1: Soup x1", "Order 2: Salad x1"};
    for (const bool byTick : {false, true}) {
        SCOPED_TRACE(byTick ? "tick" : "Refresh");
        exec("DELETE FROM OrderDetail");
        exec("DELETE FROM OrderHeader");
        addOrder("O1", 1);
        addLine("L1", "O1", "Soup", "3");
        std::vector<std::string> shownBefore, shownAfter;
        runMonitor({
            with<Monitor>([&](Monitor& d) {
                shownBefore = board(d.getMonitor());
                // Another station's marks and a new order, meanwhile.
                exec("UPDATE OrderDetail SET FullfilledQuantity = 2");
                addOrder("O2", 2);
                addLine("L2", "O2", "Salad", "1", "NULL", "20261228110000");
            }),
            byTick ? Step([](tyxWindow&, native::WindowHandle) { pumpFor(30 * 1000); })
                   : click<Monitor>([](Monitor& d) -> const tyxComponent& { return d.getRefreshButton(); }),
            with<Monitor>([&](Monitor& d) { shownAfter = board(d.getMonitor()); }),
            closeMonitor(),
        });
        EXPECT_EQ(shownBefore, (std::vector<std::string>{"Order 1: Soup x3"}));
        EXPECT_EQ(shownAfter, expected);
    }
}

TEST_F(KitchenMonitorTest, NoTickReachesAClosedMonitor)
{
    addOrder("O1", 1);
    addLine("L1", "O1", "Soup", "2");
    struct Case {
        const char* name;
        Step close;
        int result;
    };
    const std::vector<Case> cases = {
        {"Close", closeMonitor(), 0},
        {"the close box",
         [](tyxWindow&, native::WindowHandle h) { native::postMessage(h, native::MessageCode::close); }, 0},
        {"accepted", with<Monitor>([](Monitor& d) { d.onAccept(); }), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reloadsAtClose = -1, reloadsLater = -1, result = -1;
        bool stopped = false;
        run({c.close}, [&](tyxFrame& main) {
            Monitor monitor;
            monitor.result = -1;
            monitor.showModal(&main);
            result = monitor.result;
            stopped = monitor.getMonitor().getTimer().isStopped() == 1;
            reloadsAtClose = monitor.getMonitor().getReloadCount();
            pumpFor(2 * 60 * 1000);
            reloadsLater = monitor.getMonitor().getReloadCount();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(stopped);
        EXPECT_EQ(reloadsLater, reloadsAtClose);
    }
    // A monitor destroyed while its timer runs takes the timer with it.
    tyxFrame main;
    auto monitor = std::make_unique<App_KitchenMonitor>();
    monitor.reset();
    EXPECT_EQ(pump(main.getHandle(), 2 * 60 * 1000), 0);
}

TEST_F(KitchenMonitorTest, Screenshot)
{
    addOrder("O1", 12);
    addOrder("O2", 13);
    addLine("L1", "O1", "Cheeseburger", "2", "NULL", "20261228100001");
    addLine("L2", "O1", "French fries", "1", "NULL", "20261228100002");
    addAddOn("O1", "L1", "No onions", "20261228100101");
    addLine("L3", "O2", "Tomato soup", "3", "1", "20261228100003");
    runMonitor({snapshot("kitchen-monitor"), closeMonitor()});
}

} // namespace

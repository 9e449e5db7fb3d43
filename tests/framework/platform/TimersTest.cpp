#include "HeadlessFixture.h"

#include "framework/platform/Timers.h"

#include <utility>

using namespace native;

namespace {
std::vector<std::pair<std::uint64_t, std::uint64_t>>& procedureTicks()
{
    static std::vector<std::pair<std::uint64_t, std::uint64_t>> ticks;
    return ticks;
}

void countTick(WindowHandle, std::uint64_t timerId, std::uint64_t timeMs)
{
    procedureTicks().emplace_back(timerId, timeMs);
}
} // namespace

class TimersTest : public HeadlessFixture {
protected:
    // (timer id, time) of each tick until the virtual clock passes untilMs.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> runUntil(std::uint64_t untilMs)
    {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ticks;
        Message message;
        while (getMessage(message) == 1 && message.timeMs <= untilMs) {
            if (message.code == MessageCode::timer)
                ticks.emplace_back(message.timerId, message.timeMs);
            dispatchMessage(message);
        }
        return ticks;
    }
};

TEST_F(TimersTest, EachTimerTicksOncePerPeriodWithItsOwnId)
{
    WindowHandle window = makeWindow();
    std::uint64_t start = tickCount();
    ASSERT_TRUE(setTimer(window, 1001, 10));
    ASSERT_TRUE(setTimer(window, 1002, 25));
    auto ticks = runUntil(start + 50);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> expected{
        {1001, start + 10}, {1001, start + 20}, {1002, start + 25}, {1001, start + 30},
        {1001, start + 40}, {1001, start + 50}, {1002, start + 50}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimersTest, SettingAgainReArmsAndKillStopsAtOnce)
{
    WindowHandle window = makeWindow();
    std::uint64_t start = tickCount();
    ASSERT_TRUE(setTimer(window, 7, 10));
    ASSERT_TRUE(setTimer(window, 7, 30)); // the same timer, new period
    ASSERT_TRUE(setTimer(window, 8, 100));
    auto ticks = runUntil(start + 95);
    EXPECT_EQ(ticks, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{7, start + 30}, {7, start + 60}, {7, start + 90}}));

    ASSERT_TRUE(killTimer(window, 7));
    EXPECT_FALSE(killTimer(window, 7)) << "a second kill finds nothing";
    ticks = runUntil(start + 250);
    for (const auto& tick : ticks)
        EXPECT_NE(tick.first, 7u) << "killed timer ticked at " << tick.second;
}

TEST_F(TimersTest, NoTickAfterKillInsideTheHandlerOrAfterTheWindowIsGone)
{
    WindowHandle window = makeWindow();
    ASSERT_TRUE(setTimer(window, 1, 5));
    Message message;
    ASSERT_EQ(getMessage(message), 1);
    ASSERT_EQ(message.code, MessageCode::timer);
    ASSERT_TRUE(killTimer(window, 1)); // as a handler stopping its own timer would
    EXPECT_EQ(getMessage(message), -1) << "nothing left to tick";

    ASSERT_TRUE(setTimer(window, 2, 5));
    ASSERT_TRUE(destroyWindow(window));
    EXPECT_EQ(getMessage(message), -1);
    EXPECT_FALSE(setTimer(window, 3, 5));
}

TEST_F(TimersTest, ATimerProcedureIsCalledByDispatch)
{
    WindowHandle window = makeWindow();
    procedureTicks().clear();
    ASSERT_TRUE(setTimer(window, 0xABCDEF0123ull, 20, &countTick)); // ids are pointer-wide
    received().clear();
    Message message;
    ASSERT_EQ(getMessage(message), 1);
    dispatchMessage(message);
    ASSERT_EQ(procedureTicks().size(), 1u);
    EXPECT_EQ(procedureTicks()[0].first, 0xABCDEF0123ull);
    EXPECT_TRUE(received().empty()) << "the window procedure is not called for it";
}

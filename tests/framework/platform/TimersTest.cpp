/*
 * Sets timers on headless windows and reads their ticks through the message loop, mostly on a
 * virtual clock, so that exact times can be expected without waiting. A tick arrives as a timer
 * message from getMessage, and dispatchMessage then hands it to the window or to the timer's own
 * procedure. When nothing is left that could produce a message, getMessage returns -1 and the
 * loops end. The last test switches to the real clock and measures elapsed time and processor time
 * instead.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Timers.h"

#include <chrono>
#include <ctime>
#include <utility>

using namespace native;

namespace {
std::vector<std::pair<std::uint64_t, std::uint64_t>>& procedureTicks()
{
    // The list lives as long as the process because the timer procedure is a plain function with
    // no context argument. A test must clear it before use.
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
        // The first message later than untilMs has already been taken when the loop stops, so it
        // is neither recorded nor dispatched, and a later call does not see it.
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
    // At start + 50 both timers are due, and 1001 is expected before 1002. The tick of 1001 at
    // start + 60 ends the run.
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
    // Keeps the loop supplied after timer 7 is killed; otherwise getMessage would return -1 at
    // once and the second run would check nothing.
    ASSERT_TRUE(setTimer(window, 8, 100));
    auto ticks = runUntil(start + 95);
    // The first setting would have ticked at start + 10. Only the 30 ms period counts, from the
    // second call on, and the tick of timer 8 at start + 100 ends the run.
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
    // The period would have brought another tick 5 ms later, so -1 shows that the kill also
    // cancelled the repeat.
    EXPECT_EQ(getMessage(message), -1) << "nothing left to tick";

    ASSERT_TRUE(setTimer(window, 2, 5));
    // The timer is not killed here; it has to go with its window.
    ASSERT_TRUE(destroyWindow(window));
    EXPECT_EQ(getMessage(message), -1);
    EXPECT_FALSE(setTimer(window, 3, 5));
}

TEST_F(TimersTest, ATimerProcedureIsCalledByDispatch)
{
    WindowHandle window = makeWindow();
    procedureTicks().clear();
    // The id needs 40 bits. Cut to 32 bits it would come back as 0xCDEF0123.
    ASSERT_TRUE(setTimer(window, 0xABCDEF0123ull, 20, &countTick)); // ids are pointer-wide
    // Removes the messages from creating the window, so the list stays empty unless dispatch calls
    // the window procedure.
    received().clear();
    Message message;
    ASSERT_EQ(getMessage(message), 1);
    dispatchMessage(message);
    ASSERT_EQ(procedureTicks().size(), 1u);
    EXPECT_EQ(procedureTicks()[0].first, 0xABCDEF0123ull);
    EXPECT_TRUE(received().empty()) << "the window procedure is not called for it";
}

namespace {

double processCpuSeconds()
{
    // Counts processor time of the whole process; time spent asleep does not add to it.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

} // namespace

// A program run headless (not a test) keeps the real clock: idle, it sleeps until its
// timers are due instead of running them back to back on one busy core.
TEST_F(TimersTest, WithTheRealClockAnIdleLoopSleepsUntilItsTimersAreDue)
{
    // The clock is chosen before the platform is started again. The window class is registered
    // anew afterwards, which would fail if the earlier registration were still in place.
    useVirtualClock(false);
    ASSERT_TRUE(initialize(BackendKind::headless));
    ASSERT_TRUE(registerClass({"Recorder", &record, classStyle::doubleClicks}));
    WindowHandle window = makeWindow();
    constexpr std::uint64_t poll = 1;
    constexpr std::uint64_t far = 2;
    ASSERT_TRUE(setTimer(window, poll, 100)); // like the termination signals' poll
    ASSERT_TRUE(setTimer(window, far, 1000));

    const auto startedAt = std::chrono::steady_clock::now();
    const double cpuBefore = processCpuSeconds();
    int pollTicks = 0;
    Message message;
    while (getMessage(message) == 1) {
        if (message.code == MessageCode::timer && message.timerId == far)
            break;
        if (message.code == MessageCode::timer && message.timerId == poll)
            ++pollTicks;
        dispatchMessage(message);
    }
    const double cpuUsed = processCpuSeconds() - cpuBefore;
    const auto elapsed = std::chrono::steady_clock::now() - startedAt;
    // Later tests in this process expect virtual time again.
    useVirtualClock(true);

    EXPECT_GE(elapsed, std::chrono::milliseconds(950)) << "the far timer came in real time";
    EXPECT_GE(message.timeMs, 1000u);
    // A 100 ms period gives at most 10 ticks in the second before the far timer arrives. There is
    // no lower limit, as a loaded machine may deliver fewer.
    EXPECT_LE(pollTicks, 10);
    // A busy loop would use the whole second; a sleeping one a sliver of it.
    EXPECT_LT(cpuUsed, 0.3) << "CPU seconds used while idle";
}

#include "WindowFixture.h"

#include "framework/platform/Timers.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"

#include <cstdint>
#include <memory>

namespace {

class Ticks : public tyxTimerHandler {
public:
    void timerFired(std::int64_t id) override
    {
        ids.push_back(id);
        times.push_back(native::tickCount());
        if (onTick)
            onTick(id);
    }
    std::vector<std::int64_t> ids;
    std::vector<std::uint64_t> times;
    std::function<void(std::int64_t)> onTick;
};

class Timer : public WindowFixture {
protected:
    // Runs the loop until the condition holds or nothing can arrive any more.
    template <typename Condition>
    static void pumpUntil(Condition done)
    {
        native::Message message;
        while (!done() && native::getMessage(message) > 0) {
            native::translateMessage(message);
            native::dispatchMessage(message);
        }
    }
};

TEST_F(Timer, NeedsAHandlerAndAMainFrame)
{
    Ticks ticks;
    tyxTimer timer;
    EXPECT_EQ(timer.start(&ticks, 100, 0), 0) << "no main frame yet";
    tyxFrame frame;
    EXPECT_EQ(timer.start(nullptr, 100, 0), 0);
    EXPECT_EQ(timer.start(&ticks, 100, 7), 1);
    EXPECT_EQ(timer.getTag(), 7);
    EXPECT_EQ(timer.stop(), 1);
    EXPECT_EQ(timer.stop(), 0) << "a second stop touches nothing";
}

TEST_F(Timer, TwoTimersReachOneHandlerWithTheirOwnIds)
{
    tyxFrame frame;
    Ticks ticks;
    tyxTimer left, right;
    left.setTimerId(1001);
    right.setTimerId(1002);
    left.start(&ticks, 25, 0);
    right.start(&ticks, 40, 0);
    pumpUntil([&] { return ticks.ids.size() >= 5; });
    EXPECT_EQ(ticks.ids, (std::vector<std::int64_t>{1001, 1002, 1001, 1001, 1002}));
}

TEST_F(Timer, AHandlerThatStopsItsTimerGetsNoMoreTicks)
{
    tyxFrame frame;
    Ticks ticks;
    tyxTimer timer;
    timer.setTimerId(5);
    ticks.onTick = [&](std::int64_t) { timer.stop(); };
    timer.start(&ticks, 25, 0);
    pumpUntil([] { return false; }); // ends when nothing can arrive any more
    EXPECT_EQ(ticks.ids.size(), 1u);
}

TEST_F(Timer, ADestroyedTimerNeverTicksAgain)
{
    tyxFrame frame;
    Ticks gone, kept;
    auto doomed = std::make_unique<tyxTimer>();
    tyxTimer survivor;
    doomed->start(&gone, 10, 0);
    survivor.start(&kept, 30, 0);
    pumpUntil([&] { return !gone.ids.empty(); });
    const std::size_t before = gone.ids.size();
    doomed.reset();
    pumpUntil([&] { return kept.ids.size() >= 3; });
    EXPECT_EQ(gone.ids.size(), before);
    survivor.stop();
}

TEST_F(Timer, StartingARunningTimerReArmsItWithTheNewInterval)
{
    tyxFrame frame;
    Ticks ticks;
    tyxTimer timer;
    timer.start(&ticks, 100, 0);
    timer.start(&ticks, 300, 0);
    pumpUntil([&] { return ticks.times.size() >= 2; });
    EXPECT_EQ(ticks.times[1] - ticks.times[0], 300u) << "one timer, not two";
    timer.stop();
}

// A stop while no frame is the main frame any more still takes the tick away from the
// window it was set on, or the destroyed timer would be reached through its address.
TEST_F(Timer, AStopWithoutAMainFrameStillDisarmsTheTimer)
{
    tyxFrame frame;
    Ticks ticks;
    tyxTimer timer;
    ASSERT_EQ(timer.start(&ticks, 10, 0), 1);
    std::make_unique<tyxFrame>().reset(); // the newer frame took the main frame over and left none
    ASSERT_EQ(theApplication().getMainFrame(), nullptr);
    EXPECT_EQ(timer.stop(), 0) << "without a main frame";
    EXPECT_FALSE(native::killTimer(frame.getHandle(), reinterpret_cast<std::uintptr_t>(&timer)))
        << "the system timer was still armed";
}

} // namespace

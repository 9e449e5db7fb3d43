#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"
#include "framework/widgets/tyxFulfillmentQueue.h"

#include <cstdint>

// The kitchen's board of open order lines: one tile per order, one line per order line still to prepare with the
// units left, its add-ons under it. A click on a line, once confirmed, marks one unit done in the stored line at
// once. The board reloads itself every 30 seconds on the main frame's timer, which also ticks inside the
// confirmation's own loop: a tick that comes while the board is busy is dropped.
class App_KitchenMonitor : public tyxTablePanel,
                           public tyxActionHandler,
                           public tyxTimerHandler,
                           public tyxFulfillmentQueueListener {
public:
    static constexpr int refreshInterval = 30000;

    App_KitchenMonitor();
    ~App_KitchenMonitor() override;

    // Empties the board and fills it from the stored open lines and their add-ons.
    void reload();
    void stopTimer();

    void actionPerformed(ActionEvent& event) override;
    void timerFired(std::int64_t timerId) override;
    int itemFulfilled(int entryIndex, FulfillmentItem* item, FulfillmentEntry* entry, const tyxString* text,
                      int quantity, int fulfilled) override;

    tyxFulfillmentQueue& getQueue() { return queue; }
    const tyxTimer& getTimer() const { return timer; }
    int isBusy() const { return busy; }
    // How many times the board was filled since it was made (for tests).
    int getReloadCount() const { return reloadCount; }

private:
    void startMonitoring();
    void loadAddOns();

    tyxTimer timer;
    tyxFulfillmentQueue queue;
    // 1 while the board is refilled or a mark is being confirmed.
    int busy = 0;
    int reloadCount = 0;
};

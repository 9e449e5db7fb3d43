#include "app/modules/restaurant/App_KitchenMonitor.h"

#include "app/records/OpenOrderLines.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxPaintPause.h"

namespace {

constexpr int answerYes = 1;
constexpr int yesNo = 5;
// Each click on a line counts one unit done.
constexpr int countDownMode = 1;

// Units are counted whole: a stored 2.5 is 2.
int wholeUnits(const tyxString& stored) { return static_cast<int>(stored.toDouble()); }
int wholeUnits(double stored) { return static_cast<int>(stored); }

// A scope that holds the board busy, so a tick meanwhile is dropped.
class BusyScope {
public:
    explicit BusyScope(int& busyFlag) : flag(busyFlag) { flag = 1; }
    ~BusyScope() { flag = 0; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& flag;
};

} // namespace

App_KitchenMonitor::App_KitchenMonitor() { startMonitoring(); }

App_KitchenMonitor::~App_KitchenMonitor() { stopTimer(); }

void App_KitchenMonitor::startMonitoring()
{
    addColumn(fillMarker);
    addRow(fillMarker);
    add(&queue, 0, 0);
    queue.setListener(this);
    queue.setDisplayMode(countDownMode);
    reload();
    timer.start(this, refreshInterval, 0);
}

void App_KitchenMonitor::reload()
{
    const BusyScope scope(busy);
    ++reloadCount;
    // One repaint when the board is complete.
    const tyxPaintPause pause(queue);
    queue.clearEntries();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    {
        ReadOnlyCursor cursor;
        // A failed query leaves the board empty, without a message.
        if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), OpenOrderLines::linesSelect()))
            return;
        while (cursor.next()) {
            const int ordered = wholeUnits(cursor.getFieldValue(u"OrderQuantity"));
            const int done = wholeUnits(cursor.getFieldValue(u"FullfilledQuantity"));
            if (ordered <= done)
                continue;
            const tyxString orderKey = cursor.getFieldValue(u"OrderID");
            queue.addItem(orderKey, u"Order " + cursor.getFieldValue(u"OrderNumber"));
            queue.addEntry(orderKey, cursor.getFieldValue(u"tyxuid"), cursor.getFieldValue(u"Name"), ordered - done);
        }
    }
    loadAddOns();
}

void App_KitchenMonitor::loadAddOns()
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr || queue.getItemCount() == 0)
        return;
    // One statement for every tile: the add-ons come newest first and each goes after the last line with its
    // line's key, so a line's add-ons follow it in that order. Add-ons of lines not on the board find no line
    // and are passed over.
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), OpenOrderLines::addOnsSelect()))
        return;
    while (cursor.next())
        queue.insertSubEntry(cursor.getFieldValueAt(0), cursor.getFieldValueAt(1), cursor.getFieldValueAt(2));
}

void App_KitchenMonitor::stopTimer() { timer.stop(); }

void App_KitchenMonitor::actionPerformed(ActionEvent&) {}

void App_KitchenMonitor::timerFired(std::int64_t)
{
    // While busy the board's item and entry are held by a confirmation (whose box runs its own loop) or half
    // built: the tick is dropped, and the next one reloads.
    if (busy == 0)
        reload();
}

int App_KitchenMonitor::itemFulfilled(int, FulfillmentItem* item, FulfillmentEntry* entry, const tyxString* text, int,
                                      int)
{
    if (item == nullptr || entry == nullptr || text == nullptr)
        return 0;
    const BusyScope scope(busy);
    if (askQuestion(u"Update and remove the item [" + *text + u"] from order [" + item->key + u"]", u"Update item?",
                    yesNo)
        != answerYes)
        return 0;
    // One unit more on what is stored now, not on what this board showed: another screen may have marked units
    // since the last reload. No message on failure: the board undoes the click, so it shows what is stored.
    double ordered = 0, done = 0;
    tyxString error;
    if (OpenOrderLines::addFulfilledUnit(entry->key, ordered, done, error) != 1)
        return 0;
    const int left = wholeUnits(ordered) - wholeUnits(done);
    if (left > 0) {
        entry->quantity = left;
        entry->fulfilled = 0;
        return 1;
    }
    // Copies: the removal destroys the entry and may destroy the item.
    const tyxString itemKey = item->key;
    const tyxString lineKey = entry->key;
    queue.removeEntry(itemKey, lineKey);
    if (queue.getRemainingCount(itemKey) <= 0)
        queue.removeItem(itemKey);
    return 1;
}

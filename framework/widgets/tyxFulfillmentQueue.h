#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <cstdint>
#include <vector>

// One line of a tile: an order line, or an indented add-on note under it.
struct FulfillmentEntry {
    tyxString key; // a sub-entry carries the key of its line
    tyxString text;
    int quantity = 0; // remaining, counted down in count-down mode
    int subEntry = 0; // 1: a note line without a box, never clicked
    int fulfilled = 0;
    tyxRect line; // set by paint
    tyxRect box;  // the clickable box at the line's right end, set by paint
};

// One tile: an open order with its lines.
struct FulfillmentItem {
    tyxString key; // compared ignoring case
    tyxString name;
    std::vector<FulfillmentEntry> entries;
    int firstEntry = 0;
    int lastEntry = -1;
    tyxRect tile;
    tyxRect previousLink;
    tyxRect nextLink;
};

// Told of every click on a line's box. The item and entry are valid only during the
// call: the listener may remove them (or destroy the board). Non-zero keeps the change,
// zero undoes it.
class tyxFulfillmentQueueListener {
public:
    virtual ~tyxFulfillmentQueueListener() = default;
    virtual int itemFulfilled(int entryIndex, FulfillmentItem* item, FulfillmentEntry* entry, const tyxString* text,
                              int quantity, int fulfilled) = 0;
};

// The kitchen monitor's tile board: 2 rows of 4 tiles, paged one row at a time, each
// tile listing its lines with a box to tick (tick mode) or count down (count-down mode).
class tyxFulfillmentQueue : public tyxComponent {
public:
    tyxFulfillmentQueue();
    ~tyxFulfillmentQueue() override;

    void setListener(tyxFulfillmentQueueListener* newListener) { listener = newListener; }
    // 0 tick mode, any other value count-down mode.
    void setDisplayMode(int mode);
    void addItem(const tyxString& key, const tyxString& name);
    void addEntry(const tyxString& itemKey, const tyxString& entryKey, const tyxString& text, int quantity);
    // After the last line with that key.
    void insertSubEntry(const tyxString& itemKey, const tyxString& entryKey, const tyxString& text);
    // Every entry with that key: the line with its sub-entries.
    void removeEntry(const tyxString& itemKey, const tyxString& entryKey);
    void removeItem(const tyxString& key);
    void clearEntries();
    // The base's scroll-bar query, which the board answers although it shows no scroll bar.
    std::int64_t getItemCount() override { return itemCount(); }
    bool getItem(int index, tyxString& key, tyxString& name) const;
    // Entries that are not sub-entries; -1 for an unknown item.
    int getRemainingCount(const tyxString& itemKey) const;

    // What the last paint placed (for tests).
    const std::vector<FulfillmentItem>& getItems() const { return items; }
    int getFirstItem() const { return firstItem; }
    int getLastVisibleItem() const { return lastVisibleItem; }
    const tyxRect& getPreviousLink() const { return previousLink; }
    const tyxRect& getNextLink() const { return nextLink; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;

private:
    int itemCount() const { return static_cast<int>(items.size()); }
    FulfillmentItem* findItem(const tyxString& key);
    const FulfillmentItem* findItem(const tyxString& key) const;
    void drawItem(tyxDrawable& drawable, FulfillmentItem& item, const tyxRect& tile, int textHeight);
    void clickEntry(FulfillmentItem& item, int entryIndex);

    std::vector<FulfillmentItem> items;
    tyxFulfillmentQueueListener* listener = nullptr;
    int rows = 2;
    int columns = 4;
    int verticalGap = 10;
    int horizontalGap = 10;
    int firstItem = 0;
    int lastVisibleItem = -1;
    int displayMode = 0;
    tyxRect previousLink;
    tyxRect nextLink;
    LifetimeFlag lifetime;
};

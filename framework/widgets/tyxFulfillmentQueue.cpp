/*
 * Draws a paged board of orders and turns clicks on it into ticked or counted-down lines. Painting
 * also does the layout: it stores the rectangles of tiles, boxes and links and the last index
 * shown, and the mouse handlers test against these stored values. A change to the data or the page
 * therefore asks for a repaint, and only that paint brings the rectangles up to date. A click on a
 * line's box is applied first and then put to the listener, which may reject it or remove what was
 * clicked.
 */
#include "framework/widgets/tyxFulfillmentQueue.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {

// Height of the strip under the tiles that holds the board's own page links.
constexpr int bottomBarHeight = 23;
const tyxColor titleBlue(51, 102, 152);
const tyxColor white(255, 255, 255);
const tyxColor grey(128, 128, 128);
const tyxColor lightGrey(221, 221, 221);
const tyxColor darkGrey(92, 92, 92);
const tyxColor linkBlue(60, 127, 177);

} // namespace

tyxFulfillmentQueue::tyxFulfillmentQueue()
{
    typeName = u"tyxFulfillmentQueue";
    paintsOwnBackground = true;
}

tyxFulfillmentQueue::~tyxFulfillmentQueue() = default;

void tyxFulfillmentQueue::setDisplayMode(int mode)
{
    // Quantities and ticks are kept when the mode changes; only the drawing and the effect of a
    // click differ.
    if (mode == displayMode)
        return;
    displayMode = mode;
    repaint();
}

FulfillmentItem* tyxFulfillmentQueue::findItem(const tyxString& key)
{
    // Entries are added right after their order, so the newest order is asked for most.
    if (!items.empty() && items.back().key.equalsIgnoreCase(key))
        return &items.back();
    for (FulfillmentItem& item : items)
        if (item.key.equalsIgnoreCase(key))
            return &item;
    return nullptr;
}

const FulfillmentItem* tyxFulfillmentQueue::findItem(const tyxString& key) const
{
    for (const FulfillmentItem& item : items)
        if (item.key.equalsIgnoreCase(key))
            return &item;
    return nullptr;
}

void tyxFulfillmentQueue::addItem(const tyxString& key, const tyxString& name)
{
    // A known key is ignored entirely: the existing item keeps its name and its entries.
    if (findItem(key) != nullptr)
        return;
    FulfillmentItem item;
    item.key = key;
    item.name = name;
    items.push_back(std::move(item));
    repaint();
}

void tyxFulfillmentQueue::addEntry(const tyxString& itemKey, const tyxString& entryKey, const tyxString& text,
                                   int quantity)
{
    FulfillmentItem* item = findItem(itemKey);
    if (item == nullptr)
        return;
    FulfillmentEntry entry;
    entry.key = entryKey;
    entry.text = text;
    entry.quantity = quantity;
    // Entry keys need not be unique within an item, so two lines may share one; clickEntry and
    // insertSubEntry allow for that.
    item->entries.push_back(std::move(entry));
    repaint();
}

void tyxFulfillmentQueue::insertSubEntry(const tyxString& itemKey, const tyxString& entryKey, const tyxString& text)
{
    FulfillmentItem* item = findItem(itemKey);
    if (item == nullptr)
        return;
    // Notes carry their line's key, so the search passes the notes already there and a new one
    // goes below them. With A, note of A, B, a note for A finds last = 1 and goes in at index 2.
    // If two lines share the key, the note goes under the later one.
    int last = -1;
    for (int i = 0; i < static_cast<int>(item->entries.size()); ++i)
        if (item->entries[static_cast<std::size_t>(i)].key.equalsIgnoreCase(entryKey))
            last = i;
    if (last < 0)
        return;
    FulfillmentEntry entry;
    // Takes the key as the line spells it, which may differ in letter case from the one passed in.
    entry.key = item->entries[static_cast<std::size_t>(last)].key;
    entry.text = text;
    entry.subEntry = 1;
    item->entries.insert(item->entries.begin() + last + 1, std::move(entry));
    repaint();
}

void tyxFulfillmentQueue::removeEntry(const tyxString& itemKey, const tyxString& entryKey)
{
    FulfillmentItem* item = findItem(itemKey);
    if (item == nullptr)
        return;
    // The tile's scroll position is left as it is; drawItem sets it back to 0 if it now lies past
    // the end.
    std::erase_if(item->entries, [&](const FulfillmentEntry& entry) { return entry.key.equalsIgnoreCase(entryKey); });
    repaint();
}

void tyxFulfillmentQueue::removeItem(const tyxString& key)
{
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->key.equalsIgnoreCase(key)) {
            // Erasing invalidates the iterator, so the loop must end here. The page position is
            // corrected by the next paint.
            items.erase(it);
            repaint();
            return;
        }
}

void tyxFulfillmentQueue::clearEntries()
{
    // Removes the orders themselves along with their entries.
    items.clear();
    repaint();
}

bool tyxFulfillmentQueue::getItem(int index, tyxString& key, tyxString& name) const
{
    // On a bad index both outputs keep their old values.
    if (index < 0 || index >= itemCount())
        return false;
    key = items[static_cast<std::size_t>(index)].key;
    name = items[static_cast<std::size_t>(index)].name;
    return true;
}

int tyxFulfillmentQueue::getRemainingCount(const tyxString& itemKey) const
{
    const FulfillmentItem* item = findItem(itemKey);
    if (item == nullptr)
        return -1;
    // Counts lines, not quantities. A line that is ticked or counted down to 0 still counts until
    // it is removed.
    return static_cast<int>(std::count_if(item->entries.begin(), item->entries.end(),
                                          [](const FulfillmentEntry& entry) { return entry.subEntry == 0; }));
}

void tyxFulfillmentQueue::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr || !isShowing())
        return;
    DrawingStateSaver saver(*drawable);
    if (rect.width == 0 || rect.height == 0)
        return;
    drawable->fillWindowColor(rect);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // One height, measured once, serves the title, caption, link and entry rows of the tiles.
    const int textHeight = drawable->getTextHeight(u"M");

    const tyxRect bar(rect.x, rect.getBottom() - bottomBarHeight, rect.width, bottomBarHeight);
    drawable->fillRectWithColor(bar, white);
    const tyxRect area(rect.x, rect.y, rect.width - 1, rect.height - bottomBarHeight);
    drawable->fillRectWithColor(tyxRect(area.x + area.width, area.y, 1, bar.y - area.y), lightGrey);

    // Items may have been removed since the last paint, leaving the page start past the end; the
    // board then goes back to the first page.
    if (firstItem < 0 || firstItem >= itemCount())
        firstItem = 0;
    // Starts one below the page and grows with each tile drawn, so an empty board ends at -1. With
    // 10 items and firstItem 4, six tiles are drawn and it ends at 9.
    lastVisibleItem = firstItem - 1;
    // There is one more gap than there are tiles, as both outer edges have one too. An area 850
    // wide leaves 850 - 5 x 10 = 800, or 200 for each of the 4 tiles.
    const int tileWidth = (area.width - (columns + 1) * horizontalGap) / columns;
    const int tileHeight = (area.height - (rows + 1) * verticalGap) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const tyxRect tile(area.x + horizontalGap - 1 + c * (tileWidth + horizontalGap),
                               area.y + verticalGap - 1 + r * (tileHeight + verticalGap), tileWidth, tileHeight);
            const int index = firstItem + r * columns + c;
            if (index < itemCount()) {
                drawItem(*drawable, items[static_cast<std::size_t>(index)], tile, textHeight);
                ++lastVisibleItem;
            }
            // Drawn after the item so the frame lies on top of its content; places without an item
            // get the frame alone.
            drawable->drawRectOutlineWithColor(tile, grey);
        }

    drawable->setForegroundColor(linkBlue);
    // Cleared before the tests below, so a link that is not drawn does not keep its rectangle from
    // an earlier paint.
    previousLink = nextLink = tyxRect();
    if (firstItem > 0) {
        previousLink = tyxRect(bar.x + 10, bar.y, drawable->getTextWidth(u"<< Prev "), bottomBarHeight);
        drawable->drawText(u"<< Prev", previousLink, 0, 1, 1);
    }
    if (lastVisibleItem < itemCount() - 1) {
        const int width = drawable->getTextWidth(u" Next >>");
        nextLink = tyxRect(bar.getRight() - 10 - width, bar.y, width, bottomBarHeight);
        drawable->drawText(u"Next >>", nextLink, 2, 1, 1);
    }
    drawable->drawLineWithColor(bar.x, bar.y, bar.getRight() + 1, bar.y, darkGrey);
    drawable->drawRectOutlineWithColor(rect, grey);
}

// Draws one tile from the top down and records where its parts are. The item is changed on the
// way: its scroll position is corrected and its last shown entry, links and entry rectangles are
// set for the mouse handlers.
void tyxFulfillmentQueue::drawItem(tyxDrawable& drawable, FulfillmentItem& item, const tyxRect& tile, int textHeight)
{
    item.tile = tile;
    const tyxRect titleBar(tile.x, tile.y, tile.width, textHeight + 4);
    drawable.fillRectWithColor(titleBar, titleBlue);
    if (!item.name.isEmpty()) {
        drawable.setForegroundColor(white);
        drawable.drawText(item.name, titleBar, 4, 1, 1);
    }
    const tyxRect captionRow(tile.x, titleBar.getBottom() + 1, tile.width, textHeight + 4);
    drawable.drawCellButton(captionRow, tyxString());
    drawable.setForegroundColor(defaultCaptionTextColor());
    drawable.drawText(u" Item", captionRow, 0, 1, 1);
    drawable.drawText(displayMode != 0 ? u"Remaining Count    " : u"Fulfilled ", captionRow, 2, 1, 1);
    // The row at the bottom is set aside even when no link is needed, so the space for entries
    // does not change while scrolling.
    const tyxRect linkRow(tile.x, tile.getBottom() - 4 - textHeight, tile.width, textHeight + 4);
    drawable.drawLineWithColor(tile.x, titleBar.getBottom(), tile.getRight() + 1, titleBar.getBottom(), grey);
    drawable.drawLineWithColor(tile.x, captionRow.getBottom(), tile.getRight() + 1, captionRow.getBottom(), grey);
    drawable.drawLineWithColor(tile.x, linkRow.y, tile.getRight() + 1, linkRow.y, grey);

    const int count = static_cast<int>(item.entries.size());
    // Entries may have been removed since the last paint; a start past the end goes back to the
    // first entry.
    if (item.firstEntry < 0 || item.firstEntry >= count)
        item.firstEntry = 0;
    // Ends at the last entry that fits. With 12 entries, firstEntry 3 and room for 8, it ends at
    // 10, and the next link appears because 10 is below 11.
    item.lastEntry = item.firstEntry - 1;
    drawable.setForegroundColor(defaultWindowTextColor());
    int y = captionRow.getBottom() + 2;
    for (int i = item.firstEntry; i < count; ++i) {
        FulfillmentEntry& entry = item.entries[static_cast<std::size_t>(i)];
        entry.line = tyxRect(tile.x, y, tile.width, textHeight);
        entry.box = tyxRect();
        // Only whole rows are shown; one that would reach into the link row ends the list and is
        // not counted in lastEntry.
        if (entry.line.getBottom() > linkRow.y)
            break;
        if (entry.subEntry) {
            drawable.drawText(tyxString(u"     ") + entry.text, entry.line, 0, 1, 1);
        } else {
            drawable.drawText(tyxString(u" ") + entry.text, entry.line, 0, 1, 1);
            // The box is 16 wide and starts 24 before the right end, which leaves 8 free: in a
            // line ending at 200 it covers 176 to 192.
            entry.box = tyxRect(entry.line.getRight() - 24, entry.line.y, 16, entry.line.height);
            if (displayMode != 0) {
                drawable.drawButton(entry.box, u"-", 1, 0, 1, 0);
                // Set again so that the quantity has the window text colour whatever colour the
                // button drawing left behind.
                drawable.setForegroundColor(defaultWindowTextColor());
                // Ends where the box begins, which keeps the quantity clear of the button.
                const tyxRect quantityRect(entry.line.x, entry.line.y, entry.box.x - entry.line.x, entry.line.height);
                drawable.drawText(tyxString::fromInt(entry.quantity) + u"  ", quantityRect, 2, 1, 1);
            } else {
                drawable.drawCheckCell(entry.box, 1, entry.fulfilled, 0, 4, 1);
            }
        }
        item.lastEntry = i;
        y += textHeight;
    }

    drawable.setForegroundColor(linkBlue);
    item.previousLink = item.nextLink = tyxRect();
    if (item.firstEntry > 0) {
        item.previousLink = tyxRect(linkRow.x + 10, linkRow.y, drawable.getTextWidth(u"<< Prev "), linkRow.height);
        drawable.drawText(u"<< Prev", item.previousLink, 0, 1, 1);
    }
    if (item.lastEntry < count - 1) {
        const int width = drawable.getTextWidth(u" Next >>");
        item.nextLink = tyxRect(linkRow.getRight() - 10 - width, linkRow.y, width, linkRow.height);
        drawable.drawText(u"Next >>", item.nextLink, 2, 1, 1);
    }
}

// Tests from the outside in: the board's links, then the tile under the pointer, then that tile's
// links, and last its boxes. The first match ends the search.
void tyxFulfillmentQueue::mousePressed(MouseEvent& event)
{
    // Focus is taken even when the board is empty or the click hits nothing.
    setFocusedComponent(this);
    if (items.empty())
        return;
    if (previousLink.contains(event.x, event.y)) {
        if (firstItem >= 1) {
            // Pages overlap: one row of 4 tiles moves out and the other stays, so firstItem goes
            // from 8 to 4.
            firstItem = std::max(firstItem - columns, 0);
            repaint();
        }
        return;
    }
    if (nextLink.contains(event.x, event.y)) {
        if (lastVisibleItem < itemCount() - 1) {
            firstItem += columns;
            repaint();
        }
        return;
    }
    FulfillmentItem* item = nullptr;
    // Only tiles of the last painted page are tested, because items off the page keep rectangles
    // from earlier paints. The test against itemCount() covers items removed since that paint.
    for (int i = std::max(firstItem, 0); i <= lastVisibleItem && i < itemCount() && item == nullptr; ++i)
        if (items[static_cast<std::size_t>(i)].tile.contains(event.x, event.y))
            item = &items[static_cast<std::size_t>(i)];
    if (item == nullptr || item->entries.empty())
        return;
    const int count = static_cast<int>(item->entries.size());
    if (item->previousLink.contains(event.x, event.y)) {
        if (item->firstEntry > 0) {
            // A tile scrolls by one entry for each click, unlike the board, which moves by a whole
            // row of tiles.
            --item->firstEntry;
            repaint();
        }
        return;
    }
    if (item->nextLink.contains(event.x, event.y)) {
        if (item->lastEntry < count - 1) {
            ++item->firstEntry;
            repaint();
        }
        return;
    }
    // Entries outside this range may hold boxes from an earlier scroll position, so they must not
    // be tested.
    for (int i = std::max(item->firstEntry, 0); i <= item->lastEntry && i < count; ++i) {
        const FulfillmentEntry& entry = item->entries[static_cast<std::size_t>(i)];
        if (!entry.subEntry && entry.box.contains(event.x, event.y)) {
            clickEntry(*item, i);
            return;
        }
    }
}

// Applies the click at once, asks the listener, and puts the old values back if it answers zero.
// The caller must not use the item afterwards, since the listener may have removed it.
void tyxFulfillmentQueue::clickEntry(FulfillmentItem& item, int entryIndex)
{
    FulfillmentEntry& entry = item.entries[static_cast<std::size_t>(entryIndex)];
    const int oldFulfilled = entry.fulfilled;
    const int oldQuantity = entry.quantity;
    if (displayMode != 0) {
        // A line already at 0 ignores the click, and the listener is not called.
        if (entry.quantity <= 0)
            return;
        --entry.quantity;
        // A quantity of 2 goes to 1 and the line stays open; the next click takes it to 0 and
        // marks it fulfilled.
        if (entry.quantity < 1)
            entry.fulfilled = 1;
    } else {
        entry.fulfilled = entry.fulfilled ? 0 : 1;
    }
    // The listener may remove the entry or the item (or the board): what is needed
    // afterwards is copied now, and they are found again by key.
    const tyxString itemKey = item.key;
    const tyxString entryKey = entry.key;
    int ordinal = 0; // which of the lines with this key was clicked
    // Keys can repeat, so the key alone does not identify the line. With lines A, B, A, a click on
    // index 2 gives ordinal 1, the second A. Notes are skipped here and in the search below, so
    // both count alike.
    for (int i = 0; i < entryIndex; ++i) {
        const FulfillmentEntry& other = item.entries[static_cast<std::size_t>(i)];
        if (!other.subEntry && other.key.equalsIgnoreCase(entryKey))
            ++ordinal;
    }
    // Taken while the board surely exists. After the listener returns, no member may be touched
    // until this token has been checked.
    const LifetimeFlag::Token alive = lifetime.watch();
    repaint();
    if (listener == nullptr || !LifetimeFlag::isAlive(alive))
        return;
    // A copy, so the text passed to the listener stays valid even if it removes the entry during
    // the call.
    const tyxString text = entry.text;
    const int kept = listener->itemFulfilled(entryIndex, &item, &entry, &text, entry.quantity, entry.fulfilled);
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (kept == 0) {
        // Searched afresh, because the references from before the call may point to removed or
        // moved elements. If the item or line is gone, there is nothing to restore.
        FulfillmentItem* found = findItem(itemKey);
        if (found != nullptr) {
            int seen = 0;
            for (FulfillmentEntry& candidate : found->entries) {
                if (candidate.subEntry || !candidate.key.equalsIgnoreCase(entryKey))
                    continue;
                if (seen++ == ordinal) {
                    // Both values go back together, as a count-down click can change the quantity
                    // and the mark at once.
                    candidate.fulfilled = oldFulfilled;
                    candidate.quantity = oldQuantity;
                    break;
                }
            }
        }
    }
    // Shows the restored values, or whatever else the listener changed on the board.
    repaint();
}

// Treated as a press, so a double click also ticks or counts down a line.
void tyxFulfillmentQueue::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxFulfillmentQueue::mouseWheel(MouseEvent& event)
{
    // The wheel scrolls the tile under the pointer, not the board, and uses the page and tiles of
    // the last paint.
    for (int i = std::max(firstItem, 0); i <= lastVisibleItem && i < itemCount(); ++i) {
        FulfillmentItem& item = items[static_cast<std::size_t>(i)];
        if (!item.tile.contains(event.x, event.y))
            continue;
        if (item.entries.empty())
            return;
        // One entry for each event, however large the delta; a negative one moves towards the end.
        // The limits are those of the tile's own links.
        if (event.wheelDelta < 0 && item.lastEntry < static_cast<int>(item.entries.size()) - 1)
            ++item.firstEntry;
        else if (event.wheelDelta > 0 && item.firstEntry > 0)
            --item.firstEntry;
        repaint();
        return;
    }
}

// Moves the board back by one row of tiles, with the same step and lower limit as its previous
// link.
void tyxFulfillmentQueue::keyUp(KeyEvent&)
{
    if (firstItem <= 0)
        return;
    firstItem = std::max(firstItem - columns, 0);
    repaint();
}

void tyxFulfillmentQueue::keyDown(KeyEvent&)
{
    // The same condition under which paint shows the next link, so the key stops where the link
    // disappears.
    if (lastVisibleItem >= itemCount() - 1)
        return;
    firstItem += columns;
    repaint();
}

/*
 * Drives an order board with paints, clicks, keys and wheel steps and checks the state it ends in.
 * Painting sets the rectangles of boxes and links, so a test paints before it clicks. A click
 * changes the line first, then calls the listener with the new values; an answer of 1 keeps the
 * change and 0 takes it back. The listener may remove the line, the item or the board during that
 * call, so several checks are about what the board touches afterwards.
 */
#include "AreaPaintCheck.h"
#include "WidgetFixture.h"

#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxFulfillmentQueue.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Values as they stood during the call, with the click already applied. The text is a copy, so it
// can be read once the line is gone.
struct Call {
    int entryIndex;
    std::string text;
    int quantity;
    int fulfilled;
};

class Listener : public tyxFulfillmentQueueListener {
public:
    int itemFulfilled(int entryIndex, FulfillmentItem* item, FulfillmentEntry* entry, const tyxString* text,
                      int quantity, int fulfilled) override
    {
        // Recorded before answer runs, because answer may delete the line that text belongs to.
        // With no answer set, the change is accepted.
        calls.push_back(Call{entryIndex, text->toUtf8(), quantity, fulfilled});
        return answer ? answer(*item, *entry) : 1;
    }
    std::vector<Call> calls;
    std::function<int(FulfillmentItem&, FulfillmentEntry&)> answer;
};

class FulfillmentQueue : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(board, 0, 0, 400, 300);
        board.setListener(&listener);
    }
    void order(const tyxString& key, int lines = 1, int quantity = 1)
    {
        board.addItem(key, tyxString(u"Order ") + key);
        for (int i = 0; i < lines; ++i)
            board.addEntry(key, tyxString(u"L") + tyxString::fromInt(i), tyxString(u"Line ") + tyxString::fromInt(i),
                           quantity);
    }
    const FulfillmentItem& item(int index) { return board.getItems().at(static_cast<std::size_t>(index)); }
    const FulfillmentEntry& entry(int itemIndex, int entryIndex)
    {
        return item(itemIndex).entries.at(static_cast<std::size_t>(entryIndex));
    }
    // Painting first brings the box up to date with lines added or removed since the last paint.
    void clickBox(int itemIndex, int entryIndex)
    {
        paint();
        clickIn(entry(itemIndex, entryIndex).box);
    }

    tyxFulfillmentQueue board;
    Listener listener;
};

TEST_F(FulfillmentQueue, NineItemsPageByOneRowOfTiles)
{
    for (int i = 0; i < 9; ++i)
        order(tyxString::fromInt(i));
    paint();
    EXPECT_EQ(board.getFirstItem(), 0);
    // The area holds eight tiles, two rows of four. Paging moves by one row, so the second page
    // starts at item 4 and shows items 4 to 7 again. A link that leads nowhere has width 0.
    EXPECT_EQ(board.getLastVisibleItem(), 7);
    EXPECT_EQ(board.getPreviousLink().width, 0);
    ASSERT_GT(board.getNextLink().width, 0);
    clickIn(board.getNextLink());
    paint();
    EXPECT_EQ(board.getFirstItem(), 4);
    EXPECT_EQ(board.getLastVisibleItem(), 8) << "three empty slots";
    EXPECT_EQ(board.getNextLink().width, 0);
    ASSERT_GT(board.getPreviousLink().width, 0);
    clickIn(board.getPreviousLink());
    paint();
    EXPECT_EQ(board.getFirstItem(), 0);
    focus();
    pressKey(native::vk::down);
    EXPECT_EQ(board.getFirstItem(), 4);
    pressKey(native::vk::up);
    EXPECT_EQ(board.getFirstItem(), 0);
}

TEST_F(FulfillmentQueue, CountDownAndTickModes)
{
    // Mode 1 takes one off the quantity per click: 2, 1, 0. The line counts as fulfilled only on
    // reaching 0, and a further click does not call the listener.
    order(u"A", 1, 2);
    board.setDisplayMode(1);
    clickBox(0, 0);
    EXPECT_EQ(entry(0, 0).quantity, 1);
    EXPECT_EQ(entry(0, 0).fulfilled, 0);
    clickBox(0, 0);
    EXPECT_EQ(entry(0, 0).quantity, 0);
    EXPECT_EQ(entry(0, 0).fulfilled, 1);
    clickBox(0, 0); // nothing left to count down
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[1].quantity, 0);
    EXPECT_EQ(listener.calls[1].fulfilled, 1);
    EXPECT_EQ(listener.calls[1].text, "Line 0");

    // Mode 0 flips the flag without waiting for the quantity: one click marks a line of 3, the
    // next unmarks it. Both are reported, which brings the calls from two to four.
    board.setDisplayMode(0);
    order(u"B", 1, 3);
    clickBox(1, 0);
    EXPECT_EQ(entry(1, 0).fulfilled, 1);
    clickBox(1, 0);
    EXPECT_EQ(entry(1, 0).fulfilled, 0);
    EXPECT_EQ(listener.calls.size(), 4u);
}

TEST_F(FulfillmentQueue, ARefusingListenerRestoresQuantityAndFlag)
{
    order(u"A", 2, 2);
    board.setDisplayMode(1);
    listener.answer = [](FulfillmentItem&, FulfillmentEntry&) { return 0; };
    clickBox(0, 1);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].entryIndex, 1);
    // The listener saw the quantity already counted down to 1; the refusal then puts the line back
    // to 2.
    EXPECT_EQ(listener.calls[0].quantity, 1);
    EXPECT_EQ(entry(0, 1).quantity, 2);
    EXPECT_EQ(entry(0, 1).fulfilled, 0);
}

TEST_F(FulfillmentQueue, AListenerMayRemoveWhatWasClicked)
{
    board.setDisplayMode(1);
    struct Case {
        const char* what;
        std::function<void(tyxFulfillmentQueue&)> remove;
        int answer;
    };
    const std::vector<Case> cases{
        {"the line, refusing", [](tyxFulfillmentQueue& b) { b.removeEntry(u"a", u"l0"); }, 0},
        {"the line, keeping", [](tyxFulfillmentQueue& b) { b.removeEntry(u"A", u"L0"); }, 1},
        {"the item, refusing", [](tyxFulfillmentQueue& b) { b.removeItem(u"a"); }, 0},
    };
    // The clicked line has quantity 5 and the others 7. If the board wrote a value back by
    // position after the removal, it would hit the line that moved up, and the check for 7 would
    // fail. In the last case it is order B's line that moves to the front.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board.clearEntries();
        order(u"A", 1, 5); // the clicked line, then two that differ from it
        board.addEntry(u"A", u"L1", u"Line 1", 7);
        board.addEntry(u"A", u"L2", u"Line 2", 7);
        order(u"B", 1, 7);
        listener.answer = [&](FulfillmentItem&, FulfillmentEntry&) {
            c.remove(board);
            return c.answer;
        };
        clickBox(0, 0);
        // Whatever moved into the removed one's place keeps its own values.
        for (const FulfillmentItem& left : board.getItems())
            for (const FulfillmentEntry& line : left.entries) {
                EXPECT_EQ(line.quantity, 7) << line.text.toUtf8();
                EXPECT_EQ(line.fulfilled, 0);
            }
    }
    // The last case removed item A, and an unknown key gives -1. B gives 1 although its quantity
    // is 7, since lines are counted, not pieces.
    EXPECT_EQ(board.getRemainingCount(u"a"), -1);
    EXPECT_EQ(board.getRemainingCount(u"B"), 1);
}

TEST_F(FulfillmentQueue, AListenerMayDestroyTheBoard)
{
    // Made here and not taken from the fixture, so that the callback can delete it. mousePressed
    // is still running at that moment and must return without using its members, even though the
    // answer 0 asks for a restore.
    auto owned = std::make_unique<tyxFulfillmentQueue>();
    owned->setSize(400, 300);
    owned->addItem(u"A", u"Order A");
    owned->addEntry(u"A", u"L0", u"Soup", 1);
    owned->setListener(&listener);
    owned->paint(&drawable, owned->getBounds());
    listener.answer = [&](FulfillmentItem&, FulfillmentEntry&) {
        owned.reset();
        return 0;
    };
    const tyxRect box = owned->getItems()[0].entries[0].box;
    MouseEvent event;
    event.x = box.x + 3;
    event.y = box.y + 3;
    event.clickCount = 1;
    owned->mousePressed(event);
    EXPECT_FALSE(owned);
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(FulfillmentQueue, KeysIgnoreCaseAndSubEntriesFollowTheLastLine)
{
    board.addItem(u"Table1", u"Order 1");
    board.addItem(u"TABLE1", u"again");
    EXPECT_EQ(board.getItemCount(), 1);
    board.addEntry(u"table1", u"soup", u"Soup", 1);
    board.addEntry(u"table1", u"tea", u"Tea", 1);
    board.addEntry(u"table1", u"SOUP", u"Soup", 2);
    // Two lines share the key soup, at 0 and 2. The sub-entry goes behind the later one, to index
    // 3, and the one for an unknown key is dropped.
    board.insertSubEntry(u"TABLE1", u"Soup", u"no salt");
    board.insertSubEntry(u"TABLE1", u"nothing", u"ignored");
    ASSERT_EQ(item(0).entries.size(), 4u);
    EXPECT_EQ(entry(0, 3).text.toUtf8(), "no salt");
    EXPECT_EQ(entry(0, 3).subEntry, 1);
    // The sub-entry is not counted, and neither are the quantities, which add up to 4.
    EXPECT_EQ(board.getRemainingCount(u"table1"), 3);
    paint();
    clickIn(item(0).entries[3].line); // a sub-entry has no box
    clickIn(tyxRect(item(0).entries[1].line.x, item(0).entries[1].line.y, 40, 5)); // the text part
    EXPECT_TRUE(listener.calls.empty());
    // Removing by key takes both soup lines and the sub-entry under them.
    board.removeEntry(u"Table1", u"soup");
    ASSERT_EQ(item(0).entries.size(), 1u);
    EXPECT_EQ(entry(0, 0).text.toUtf8(), "Tea");
    tyxString key, name;
    EXPECT_TRUE(board.getItem(0, key, name));
    EXPECT_EQ(name.toUtf8(), "Order 1");
    EXPECT_FALSE(board.getItem(1, key, name));
}

TEST_F(FulfillmentQueue, LinesThatDoNotFitScrollByOne)
{
    order(u"A", 12);
    paint();
    const int last = item(0).lastEntry;
    ASSERT_LT(last, 11);
    ASSERT_GT(item(0).nextLink.width, 0);
    clickIn(item(0).nextLink);
    paint();
    EXPECT_EQ(item(0).firstEntry, 1);
    EXPECT_EQ(item(0).lastEntry, last + 1);
    wheel(item(0).tile.x + 20, item(0).tile.y + 40, 120);
    EXPECT_EQ(item(0).firstEntry, 0);
}

// The board fills its area once per paint, and what it paints does not depend on what was
// there before: the same pixels as its paint over the window colour, in both modes, with
// and without tiles and paging links.
TEST_F(FulfillmentQueue, FillsItsAreaOnceWithTheSamePixels)
{
    struct Case {
        const char* name;
        int orders;
        int mode;
    };
    const Case cases[] = {{"empty board", 0, 0}, {"one page, tick mode", 3, 0}, {"paged, count-down", 9, 1}};
    const tyxColor window = defaultWindowColor();
    const native::Color windowColour{static_cast<std::uint8_t>(window.red), static_cast<std::uint8_t>(window.green),
                                     static_cast<std::uint8_t>(window.blue)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.clearEntries();
        board.setDisplayMode(c.mode);
        for (int i = 0; i < c.orders; ++i)
            order(tyxString::fromInt(i), 3, 2);
        AreaPaintCheck check(screen, board.getBounds());
        const auto onWindowColour = check.paintOver(windowColour, [&] { paint(); });
        // Magenta shows up any pixel the board leaves unpainted, because the same spot had the
        // window colour in the first picture. A result of -1 means that no pixel differs.
        const auto overMagenta = check.paintOver(native::Color{255, 0, 255}, [&] { board.paintAll(&drawable); });
        EXPECT_EQ(check.wholeFills, 1);
        EXPECT_EQ(AreaPaintCheck::firstDifference(onWindowColour, overMagenta), -1);
    }
}

} // namespace

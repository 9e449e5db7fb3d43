/*
 * Drives the button menu through paints, presses and key calls, and checks its geometry,
 * scrolling, marking and the actions it sends to the recorder. Painting comes first in nearly all
 * the tests because it works out the arrow and entry rectangles, and the helpers aim their mouse
 * events at those rectangles. Most tests paint through a context that only measures; the two about
 * pictures and arrow colours paint on a real surface and count pixels.
 */
#include "ControlsFixture.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxButtonMenu.h"

#include <string>
#include <vector>

namespace {

// A menu painted through a context without a device: the line height is then 22 (so
// h = 24), the value the geometry below is worked out for.
class ButtonMenu : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        menu.setSize(200, 300);
        menu.setActionHandler(&recorder);
    }

    // Keys start at 1001, so entry i has the caption "Entry i" and the numeric key 1001 + i; entry
    // 1, for example, has the key 1002.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            menu.addItem(tyxString(u"Entry ") + tyxString::fromInt(i), tyxString::fromInt(1001 + i));
    }
    void paint() { menu.paint(&measureOnly, menu.getBounds()); }

    // Aims at the middle of the rectangle, so small differences in the borders don't decide
    // whether the point hits.
    MouseEvent at(const tyxRect& rect, int clicks = 1)
    {
        MouseEvent event;
        event.x = rect.x + rect.width / 2;
        event.y = rect.y + rect.height / 2;
        event.clickCount = clicks;
        return event;
    }
    // Needs a paint after the last change of entries, since it reads the rectangle that the paint
    // stored. The same event serves for press and release, which makes it a whole click on one
    // spot.
    void click(int index)
    {
        MouseEvent event = at(menu.getItems().at(static_cast<std::size_t>(index)).itemRect);
        menu.mousePressed(event);
        menu.mouseReleased(event);
    }

    tyxGraphics measureOnly;
    tyxButtonMenu menu;
    ActionRecorder recorder;
};

TEST_F(ButtonMenu, EntryHeightFollowsTheSetting)
{
    struct Case {
        int setting; // 0: none
        int expectedHeight;
    };
    // The expected heights fit a floor of 30 and, above it, the setting plus 5: 25 gives 30 and 40
    // gives 45. Without a setting the height is 30 as well.
    for (const Case& c : std::vector<Case>{{0, 30}, {10, 30}, {25, 30}, {40, 45}}) {
        SCOPED_TRACE(c.setting);
        tyxButtonMenu sized;
        sized.setSize(200, 300);
        sized.addItem(u"One", u"1");
        if (c.setting > 0)
            sized.setItemHeight(c.setting);
        sized.paint(&measureOnly, sized.getBounds());
        EXPECT_EQ(sized.getItems().front().itemRect.height, c.expectedHeight);
    }
}

// With h = 24 the up arrow covers rows 6 to 29 and the entries start at 34. The down arrow starts
// at 263, which leaves 229 rows; at 30 each that makes 7 whole entries, with indices 0 to 6. The
// title moves the up arrow and the first entry down by the same 23 pixels.
TEST_F(ButtonMenu, LaysOutArrowsAndEntries)
{
    fill(10);
    paint();
    EXPECT_EQ(menu.getUpArrowRect().y, 6);
    EXPECT_EQ(menu.getUpArrowRect().getBottom(), 29);
    EXPECT_EQ(menu.getUpArrowRect().x, 6);
    EXPECT_EQ(menu.getUpArrowRect().width, 188);
    EXPECT_EQ(menu.getDownArrowRect().y, 263);
    EXPECT_EQ(menu.getVisibleItemCount(), 7);
    EXPECT_EQ(menu.getLastVisible(), 6);
    EXPECT_EQ(menu.getItems()[0].itemRect.y, 34);
    EXPECT_EQ(menu.getItems()[6].itemRect.y, 34 + 6 * 30);

    menu.setTitle(u"Refunds"); // the title band pushes the up arrow down
    paint();
    EXPECT_EQ(menu.getUpArrowRect().y, 29);
    EXPECT_EQ(menu.getItems()[0].itemRect.y, 57);
}

// With 10 entries and 7 in view, the first visible index runs from 0 to 3. Each way of scrolling
// is tried at its limit, where the position must stay put.
TEST_F(ButtonMenu, ScrollsByArrowsKeysAndScrollTo)
{
    fill(10);
    paint();
    MouseEvent down = at(menu.getDownArrowRect());
    menu.mousePressed(down);
    EXPECT_EQ(menu.getFirstVisibleItem(), 1);
    // The entry rectangles are worked out again here: entry 1 now has the place at y 34 that entry
    // 0 had.
    paint();
    EXPECT_EQ(menu.getLastVisible(), 7);
    EXPECT_EQ(menu.getItems()[1].itemRect.y, 34);

    // A default event is enough, because keyUp and keyDown name the direction themselves: they
    // stand for scrolling up and down, not for a key being let go or pressed.
    KeyEvent key;
    menu.keyUp(key);
    EXPECT_EQ(menu.getFirstVisibleItem(), 0);
    menu.keyUp(key); // already at the top
    EXPECT_EQ(menu.getFirstVisibleItem(), 0);
    MouseEvent up = at(menu.getUpArrowRect());
    menu.mousePressed(up); // nothing above: the press goes on to the entries and hits none
    EXPECT_EQ(menu.getFirstVisibleItem(), 0);
    EXPECT_EQ(recorder.count, 0);

    menu.scrollTo(8); // 7 fit: the last entry ends the view
    EXPECT_EQ(menu.getFirstVisibleItem(), 3);
    EXPECT_EQ(menu.getLastVisible(), 9);
    menu.keyDown(key); // at the bottom already
    EXPECT_EQ(menu.getFirstVisibleItem(), 3);
    menu.scrollTo(10); // out of range
    EXPECT_EQ(menu.getFirstVisibleItem(), 3);
}

TEST_F(ButtonMenu, AClickFiresTheEntryOnRelease)
{
    menu.addItem(u"Add Refund", u"1001");
    menu.addItem(u"Edit Refund", u"edit");
    paint();
    MouseEvent press = at(menu.getItems()[0].itemRect);
    menu.mousePressed(press);
    // Nothing may be sent on the press alone; the action belongs to the release on the same entry.
    EXPECT_EQ(recorder.count, 0);
    menu.mouseReleased(press);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.actionCommand.toUtf8(), "1001");
    // The id is the entry's key read as a number, while actionCommand carries the key as text. A
    // handler that tells entries apart by id therefore needs numeric keys.
    EXPECT_EQ(recorder.last.id, 1001);
    EXPECT_EQ(recorder.last.text.toUtf8(), "Add Refund");
    EXPECT_EQ(recorder.last.sourceId, menu.getId());

    click(1);
    EXPECT_EQ(recorder.count, 2);
    EXPECT_EQ(recorder.last.id, 0); // a key that is not a number
    EXPECT_EQ(recorder.last.actionCommand.toUtf8(), "edit");
}

TEST_F(ButtonMenu, ReleasingOffTheEntryCancelsAndMarksOnlyWhenSelectable)
{
    fill(3);
    tyxString key, caption;
    tyxColor background, text;
    // The press marks the entry when the menu is selectable, and releasing elsewhere cancels the
    // action but not the mark. The order 0, 1 matters: the key and caption checked after the loop
    // are those that the second round filled in.
    for (int selectable : {0, 1}) {
        SCOPED_TRACE(selectable);
        menu.setSelectable(selectable);
        paint();
        MouseEvent press = at(menu.getItems()[1].itemRect);
        menu.mousePressed(press);
        MouseEvent away = at(menu.getItems()[2].itemRect);
        menu.mouseReleased(away);
        EXPECT_EQ(recorder.count, 0);
        EXPECT_EQ(menu.getSelectedItem(key, caption, background, text), selectable);
    }
    EXPECT_EQ(key.toUtf8(), "1002");
    EXPECT_EQ(caption.toUtf8(), "Entry 1");
}

// The first press and release send one action, and the double-click event sends the second by
// itself. Were the last release to send one too, the count would be 3.
TEST_F(ButtonMenu, ADoubleClickFiresTwice)
{
    fill(2);
    paint();
    MouseEvent first = at(menu.getItems()[0].itemRect);
    menu.mousePressed(first);
    menu.mouseReleased(first);
    MouseEvent second = at(menu.getItems()[0].itemRect, 2);
    menu.mouseDoubleClicked(second);
    menu.mouseReleased(second); // the release after the double click does nothing
    EXPECT_EQ(recorder.count, 2);
}

TEST_F(ButtonMenu, SeparatorsDisabledEntriesAndADisabledMenuFireNothing)
{
    menu.addItem(u"Open", u"1");
    menu.addItem(u"", u"2"); // an empty caption makes a separator, key or not
    menu.addSeparator();
    menu.addItem(u"Delete", u"4");
    menu.setItemEnabled(u"4", 0);
    menu.addItem(u"Close", u"5");
    paint();
    EXPECT_EQ(menu.getItems()[1].isSeparator, 1);
    // Entries 1 and 2 are the separators and 3 is the disabled one. Entry 4 is an ordinary one,
    // kept for the checks of the menu's own enabled state below.
    click(1);
    click(2);
    click(3);
    EXPECT_EQ(recorder.count, 0);

    menu.setEnabled(0);
    click(4);
    EXPECT_EQ(recorder.count, 0);
    menu.setEnabled(1);
    click(4);
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(ButtonMenu, InsertsLooksUpByKeyAndChoosesColours)
{
    openLanguageDatabase();
    // The translation has to be stored before addItem, because the caption is looked up at that
    // moment.
    setTranslation(u"Add Refund", u"Anadir");
    menu.addItem(u"Add Refund", u"1001", u"data", tyxColor(10, 10, 10), tyxColor(20, 25, 29));
    menu.addItem(u"Delete Refund", u"1003", u"", tyxColor(0, 0, 200), tyxColor(255, 255, 0));
    // Goes in before the entry whose key is given, so 1003 moves from index 1 to 2. The next call
    // names a key that doesn't exist, and its entry is put at the end.
    menu.insertItem(u"Edit Refund", u"1002", u"", u"1003", 7, tyxColor(), tyxColor());
    menu.insertItem(u"Last", u"1009", u"", u"no such key", 0, tyxColor(), tyxColor());

    // A reference to the menu's own list, so the caption changed further down is seen through it
    // without fetching the list again.
    const std::vector<tyxButtonMenu::Item>& items = menu.getItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].caption.toUtf8(), "Anadir"); // translated when added
    EXPECT_EQ(items[1].key.toUtf8(), "1002");
    EXPECT_EQ(items[1].value, 7);
    EXPECT_EQ(items[3].key.toUtf8(), "1009");
    // Nearly equal colours give the default button colours; others are kept.
    EXPECT_EQ(items[0].backgroundColor.toString(), defaultButtonColor().toString());
    EXPECT_EQ(items[0].textColor.toString(), defaultButtonTextColor().toString());
    EXPECT_EQ(items[2].backgroundColor.blue, 200);

    menu.setItemCaption(u"1003", u"Remove");
    EXPECT_EQ(items[2].caption.toUtf8(), "Remove");
    menu.setItemCaption(u"missing", u"Nothing");

    menu.setSelectable(1);
    menu.selectItem(u"1002");
    tyxString key, caption;
    tyxColor background, text;
    ASSERT_EQ(menu.getSelectedItem(key, caption, background, text), 1);
    EXPECT_EQ(caption.toUtf8(), "Edit Refund");
    menu.selectItem(u"missing"); // unchanged
    ASSERT_EQ(menu.getSelectedItem(key, caption, background, text), 1);
    EXPECT_EQ(key.toUtf8(), "1002");

    menu.removeAllItems(); // refilling starts at the top with nothing marked
    EXPECT_EQ(menu.getSelectedItem(key, caption, background, text), 0);
    EXPECT_EQ(menu.getFirstVisibleItem(), 0);
}

// An entry shows the picture its data names, at the left of its caption, and its own
// colours; an entry whose picture is missing is a caption alone.
TEST_F(ButtonMenu, EntriesShowTheirPicturesAndColours)
{
    native::Surface red;
    ASSERT_TRUE(red.create(16, 16));
    red.fillRect(native::Rect{0, 0, 16, 16}, native::Color{255, 0, 0});
    // The file holds PNG data under a .gif name, so the picture can appear only if loading doesn't
    // depend on the extension. The second file is never written, which makes it the missing
    // picture.
    const std::string file = (folder / "cat_Drinks.gif").string();
    ASSERT_TRUE(red.writePng(file));
    menu.addItem(u"Drinks", u"1", utf8ToWide(file), tyxColor(0, 128, 128), tyxColor(255, 255, 255));
    menu.addItem(u"Food", u"2", utf8ToWide((folder / "cat_Food.gif").string()));
    menu.paint(&drawable, menu.getBounds());
    const tyxRect drinks = menu.getItems()[0].itemRect, food = menu.getItems()[1].itemRect;
    // A column close to the right edge, away from the picture at the left, so that the pixel read
    // there shows the entry's face colour.
    const int middleOfDrinks = drinks.getRight() - 3;
    EXPECT_GT(count(native::Color{255, 0, 0}, drinks.x, drinks.y, drinks.x + drinks.width / 3, drinks.getBottom()), 100);
    EXPECT_EQ(count(native::Color{255, 0, 0}, food.x, food.y, food.getRight(), food.getBottom()), 0);
    EXPECT_EQ(count(native::Color{150, 150, 150}, food.x + 1, food.y + 1, food.getRight(), food.getBottom()), 0)
        << "no no-picture marks in a menu";
    const native::Color face = screen.pixel(middleOfDrinks, drinks.getBottom() - 2);
    EXPECT_LT(face.red, 10);
    EXPECT_NEAR(face.green, 128, 5);
}

TEST_F(ButtonMenu, ArrowsAreBlueOnlyWhereThereIsMoreToSee)
{
    const native::Color blue{0, 0, 255};
    const native::Color grey{128, 128, 128};
    // Starts one pixel inside the rectangle to leave its top and left border out of the count.
    auto arrowInk = [&](const tyxRect& arrow, native::Color color) {
        return count(color, arrow.x + 1, arrow.y + 1, arrow.getRight(), arrow.getBottom());
    };
    menu.paint(&drawable, menu.getBounds());
    EXPECT_GT(arrowInk(menu.getUpArrowRect(), grey), 0);
    EXPECT_GT(arrowInk(menu.getDownArrowRect(), grey), 0);
    MouseEvent press = at(menu.getDownArrowRect());
    menu.mousePressed(press); // empty: ignored
    EXPECT_EQ(menu.getFirstVisibleItem(), 0);

    fill(12);
    // Of the 12 entries some are now hidden above the view and some below it, so both arrows have
    // to be blue.
    menu.scrollTo(2);
    menu.paint(&drawable, menu.getBounds());
    EXPECT_GT(arrowInk(menu.getUpArrowRect(), blue), 0);
    EXPECT_GT(arrowInk(menu.getDownArrowRect(), blue), 0);
    EXPECT_EQ(arrowInk(menu.getUpArrowRect(), grey), 0);
}

} // namespace

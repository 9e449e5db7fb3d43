/*
 * Exercises a grid of buttons by painting it and sending it mouse, wheel and key input, then
 * checks its layout, its paging and the actions it reports. Cell and strip rectangles are read
 * after a paint, so a test paints between changing the grid and aiming a click at it. Clicks go
 * through the grid to the recorder, which keeps the count and the last event. The first visible
 * index and the pressed index are the state that most of the tests follow.
 */
#include "WidgetFixture.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/LanguageService.h"
#include "framework/widgets/tyxButtonGrid.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Black works as "no colour given": addButton then uses the default button colours, while
// updateButton uses the window colours.
const tyxColor black(0, 0, 0);

// A 400 x 300 grid with the recorder as its handler. The expected pixel numbers in these tests
// come from that size.
class ButtonGrid : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(grid, 0, 0, 400, 300);
        grid.setActionHandler(&recorder);
    }
    // Button i gets the id 100 + i, so index 1 after fill(3) is "101". A different start gives a
    // refilled grid new captions and ids.
    void fill(int count, int from = 0)
    {
        for (int i = from; i < from + count; ++i)
            grid.addButton(tyxString(u"Item ") + tyxString::fromInt(i), tyxString::fromInt(100 + i), u"", black,
                           black);
    }
    // at() throws for an index out of range, and a negative one becomes a huge value that throws
    // as well.
    const tyxRect& cell(int index) { return grid.getButtons().at(static_cast<std::size_t>(index)).bounds; }
    void clickButton(int index) { clickIn(cell(index)); }
    // Both ends are inclusive, so a last index below the first gives an empty list.
    std::vector<int> shown()
    {
        std::vector<int> indexes;
        for (int i = grid.getFirstVisible(); i <= grid.getLastVisible(); ++i)
            indexes.push_back(i);
        return indexes;
    }

    tyxButtonGrid grid;
    ActionRecorder recorder;
};

TEST_F(ButtonGrid, CellsAndPagingStripFollowTheButtonCount)
{
    struct Case {
        int buttons;
        tyxRect firstCell;
        int imageSize;
        int lastVisible;
        bool downButtons;
    };
    // Sixteen buttons fill 4 x 4 cells. With margins and gaps of 10, a cell is (380 - 30) / 4 = 87
    // wide and (280 - 30) / 4 = 62 high, and the 2 pixels left over each way put the first cell at
    // 11, 11. A seventeenth button brings the 30-pixel strip, so the height becomes (250 - 30) / 4
    // = 55 with nothing left over and y is 10. The image size is the cell height less 4.
    const std::vector<Case> cases{
        {16, tyxRect(11, 11, 87, 62), 58, 15, false},
        {17, tyxRect(11, 10, 87, 55), 51, 15, true},
    };
    // The case with 17 buttons has to come last, since the strip checks below the loop read the
    // grid it leaves behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        grid.removeAllButtons();
        fill(c.buttons);
        paint();
        EXPECT_EQ(cell(0).x, c.firstCell.x);
        EXPECT_EQ(cell(0).y, c.firstCell.y);
        EXPECT_EQ(cell(0).width, c.firstCell.width);
        EXPECT_EQ(cell(0).height, c.firstCell.height);
        // Index 5 is the second column of the second row, so it lies one cell plus one gap away:
        // 87 + 10 = 97.
        EXPECT_EQ(cell(5).x, c.firstCell.x + 97);
        EXPECT_EQ(cell(5).y, c.firstCell.y + c.firstCell.height + 10);
        EXPECT_EQ(grid.getImageSize(), c.imageSize);
        EXPECT_EQ(grid.getLastVisible(), c.lastVisible);
        // A strip button that is not offered has width 0. No up button may appear here, as the
        // grid is on its first page.
        EXPECT_EQ(grid.getDownRect().width > 0, c.downButtons);
        EXPECT_EQ(grid.getUpRect().width, 0);
    }
    // The strip: down at the right, page down and to-bottom 31 apart to its left, 30 high at y 270.
    EXPECT_EQ(grid.getDownRect().x, 368);
    EXPECT_EQ(grid.getPageDownRect().x, 337);
    EXPECT_EQ(grid.getBottomRect().x, 306);
    EXPECT_EQ(grid.getDownRect().y, 270);
    EXPECT_EQ(grid.getDownRect().height, 30);
}

TEST_F(ButtonGrid, PagesByKeysStripButtonsAndWheel)
{
    fill(17);
    paint();
    focus();
    // The page moves by one button only: 17 buttons less the 16 that fit gives 1 as the last first
    // index.
    pressKey(native::vk::next); // Page Down: the last page ends with the last button
    paint();
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(grid.getUpRect().x, 1);
    EXPECT_EQ(grid.getPageUpRect().x, 31);
    EXPECT_EQ(grid.getTopRect().x, 61);
    EXPECT_EQ(grid.getDownRect().width, 0);

    clickIn(grid.getTopRect());
    paint();
    EXPECT_EQ(grid.getFirstVisible(), 0);

    wheel(200, 150, 120); // at the top already
    paint();
    EXPECT_EQ(grid.getFirstVisible(), 0);
    // A notch is 120. The two halves must add up to one move, so the first changes nothing and the
    // second scrolls a row.
    wheel(200, 150, -60); // half a notch is kept for later
    EXPECT_EQ(grid.getFirstVisible(), 0);
    wheel(200, 150, -60);
    paint();
    // The wheel keeps rows whole and goes from 0 to 4, unlike Page Down and End, which stop at 1.
    EXPECT_EQ(grid.getFirstVisible(), 4) << "one notch moves one row";
    wheel(200, 150, -240); // stops once the last button is on the page
    paint();
    EXPECT_EQ(grid.getFirstVisible(), 4);
    pressKey(native::vk::up);
    EXPECT_EQ(grid.getFirstVisible(), 0);
    paint();
    pressKey(native::vk::end);
    EXPECT_EQ(grid.getFirstVisible(), 1);
    pressKey(native::vk::home);
    EXPECT_EQ(grid.getFirstVisible(), 0);
}

TEST_F(ButtonGrid, GapsMarginsAndCapsAreKeptInRange)
{
    fill(4);
    // Both gaps are raised to 3, the smallest allowed, which is why three gaps take 9 pixels
    // below.
    grid.setHorizontalGap(0);
    grid.setVerticalGap(1);
    // Each margin is judged by itself: the negative left one leaves 10 in place while the top one
    // is still applied, capped.
    grid.setMargins(-1, 150); // keeps the left margin, caps the top one at 100
    grid.setMaxButtonWidth(0);  // ignored
    grid.setMaxButtonHeight(20);
    grid.setColumnCount(0); // ignored
    paint();
    // Block 380 x 100 from y 100: cells (380 - 9) / 4 = 92 wide, (100 - 9) / 4 = 22 high
    // capped at 20, and centred.
    EXPECT_EQ(cell(1).x - cell(0).x, 92 + 3);
    EXPECT_EQ(cell(0).width, 92);
    EXPECT_EQ(cell(0).height, 20);
    // Four cells and gaps take 377 of 380 pixels, and half of the 3 left over is 1, so x is 11.
    // Downwards they take 89 of 100, half of 11 is 5, so y is 105.
    EXPECT_EQ(cell(0).x, 10 + (380 - (4 * 92 + 9)) / 2);
    EXPECT_EQ(cell(0).y, 100 + (100 - (4 * 20 + 9)) / 2);
}

// Goes through the firing modes on one grid, so the recorder's count keeps growing from block to
// block.
TEST_F(ButtonGrid, FiresOnReleaseOnPressOrLatched)
{
    grid.addButton(u"Cash", u"7", u"", black, black);
    grid.addButton(u"Card", u"card", u"", black, black);
    paint();
    const tyxRect cash = cell(0);
    // In the default mode a press only marks the button; the action waits for the release, which
    // clears the mark again.
    press(cash.x + 5, cash.y + 5);
    EXPECT_EQ(recorder.count, 0);
    EXPECT_EQ(grid.getPressedIndex(), 0);
    release(cash.x + 5, cash.y + 5);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.id, 7);
    EXPECT_EQ(recorder.last.actionCommand.toUtf8(), "7");
    EXPECT_EQ(recorder.last.text.toUtf8(), "Cash");
    EXPECT_EQ(recorder.last.sourceId, grid.getId());
    EXPECT_EQ(grid.getPressedIndex(), -1);

    // A release outside the cell cancels the press, so the count stays at 1.
    press(cash.x + 5, cash.y + 5); // dragged off before letting go
    release(cash.x + 5, cash.y + 300);
    EXPECT_EQ(recorder.count, 1);

    doubleClickAt(cell(1).x + 5, cell(1).y + 5); // one action for a double click
    EXPECT_EQ(recorder.count, 2);
    EXPECT_EQ(recorder.last.id, 0) << "an id that is not a number";

    // Now the press fires at once and clears the mark itself, and the release that follows must
    // not fire a second time.
    grid.setReleaseOnPress(true);
    press(cash.x + 5, cash.y + 5);
    EXPECT_EQ(recorder.count, 3);
    EXPECT_EQ(grid.getPressedIndex(), -1);
    release(cash.x + 5, cash.y + 5);
    EXPECT_EQ(recorder.count, 3);

    // The previous mode is switched off first, because it would clear the mark that the latched
    // mode is expected to keep.
    grid.setReleaseOnPress(false);
    grid.setFireOnPress(true);
    press(cell(1).x + 5, cell(1).y + 5);
    EXPECT_EQ(recorder.count, 4);
    release(cell(1).x + 5, cell(1).y + 5);
    EXPECT_EQ(grid.getPressedIndex(), 1) << "the latched choice stays pressed";
}

TEST_F(ButtonGrid, ADisabledButtonIgnoresPresses)
{
    fill(3);
    grid.setButtonEnabled(u"101", false);
    paint();
    clickButton(1);
    EXPECT_EQ(recorder.count, 0);
    EXPECT_EQ(grid.getPressedIndex(), -1);
    grid.setAllButtonsEnabled(true);
    // No repaint is needed in between: enabling leaves the cells where the last paint put them.
    clickButton(1);
    EXPECT_EQ(recorder.count, 1);
}

// The handler deletes the grid while the grid is still inside its mouse method, so after firing
// the grid may not touch its own members. Both the press and the release path are tried.
TEST_F(ButtonGrid, AHandlerMayDestroyTheGrid)
{
    for (bool onPress : {true, false}) {
        SCOPED_TRACE(onPress);
        auto owned = std::make_unique<tyxButtonGrid>();
        owned->setSize(400, 300);
        owned->addButton(u"Close", u"1", u"", black, black);
        owned->setActionHandler(&recorder);
        owned->setFireOnPress(onPress);
        // Painting gives the button its bounds, from which the event's coordinates are taken.
        owned->paint(&drawable, owned->getBounds());
        MouseEvent event;
        event.x = owned->getButtons()[0].bounds.x + 5;
        event.y = owned->getButtons()[0].bounds.y + 5;
        event.clickCount = 1;
        recorder.onAction = [&](ActionEvent&) { owned.reset(); };
        owned->mousePressed(event);
        // When the press fires, the grid is already gone here and there is nothing left to send a
        // release to.
        if (owned)
            owned->mouseReleased(event);
        EXPECT_FALSE(owned);
    }
    EXPECT_EQ(recorder.count, 2);
}

TEST_F(ButtonGrid, RemovingAllAfterPagingShowsTheNewButtons)
{
    fill(40);
    paint();
    focus();
    pressKey(native::vk::end);
    paint();
    // End shows the last 16 of 40 buttons, so the first index is 24. Unless removing the buttons
    // resets it, the five new ones would lie before the visible range.
    ASSERT_EQ(grid.getFirstVisible(), 24);
    grid.removeAllButtons();
    fill(5, 50);
    paint();
    EXPECT_EQ(grid.getFirstVisible(), 0);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ButtonGrid, ButtonsAreKeptByIdWithTheirColoursAndProperties)
{
    grid.addButton(u"Tea", u"tea", u"", black, black);
    grid.addButton(u"Soup", u"soup", u"", tyxColor(0, 128, 0), tyxColor(255, 255, 255));
    // The position id is matched without regard to case, and the new button goes in front of the
    // match: Tea, Cake, Soup, Pie.
    grid.insertButton(u"Cake", u"cake", u"", u"SOUP", black, black);
    grid.insertButton(u"Pie", u"pie", u"", u"nothing", black, black);
    ASSERT_EQ(grid.getButtons().size(), 4u);
    EXPECT_EQ(grid.getButtons()[1].id.toUtf8(), "cake");
    EXPECT_EQ(grid.getButtons()[3].id.toUtf8(), "pie") << "an unknown position id appends";

    tyxString caption, image;
    tyxColor face, text;
    ASSERT_TRUE(grid.getButton(u"TEA", caption, image, face, text));
    EXPECT_EQ(rgb(face), rgb(defaultButtonColor()));
    EXPECT_EQ(rgb(text), rgb(defaultButtonTextColor()));
    ASSERT_TRUE(grid.getButton(u"soup", caption, image, face, text));
    EXPECT_EQ(rgb(face), rgb(tyxColor(0, 128, 0)));
    grid.updateButton(u"soup", u"Broth", u"", black, black);
    ASSERT_TRUE(grid.getButton(u"soup", caption, image, face, text));
    EXPECT_EQ(caption.toUtf8(), "Broth");
    // Updating with black does not bring back the button defaults used by addButton; the button
    // takes the window colours.
    EXPECT_EQ(rgb(face), rgb(defaultWindowColor()));
    EXPECT_EQ(rgb(text), rgb(defaultWindowTextColor()));
    EXPECT_FALSE(grid.getButton(u"none", caption, image, face, text));

    grid.setButtonProperty(u"tea", u"Price", u"1.00");
    // Property names ignore case too, so this replaces the first value and the button still has
    // one property.
    grid.setButtonProperty(u"tea", u"PRICE", u"2.50");
    EXPECT_EQ(grid.getButtonProperty(u"Tea", u"price").toUtf8(), "2.50");
    EXPECT_EQ(grid.getButtons()[0].properties.size(), 1u);
    grid.removeButton(u"cake");
    EXPECT_EQ(grid.getButtons().size(), 3u);
}

TEST_F(ButtonGrid, MissingAndUndrawablePicturesShowPlaceholders)
{
    const std::string broken = (folder / "broken.gif").string();
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // addButton opens it.
    std::ofstream(broken) << "not a picture";
    grid.addButton(u"Missing", u"1", utf8ToWide((folder / "none.gif").string()), black, black);
    grid.addButton(u"Broken", u"2", utf8ToWide(broken), black, black);
    grid.addButton(u"None", u"3", u"", black, black);
    EXPECT_TRUE(grid.getButtons()[0].imagePath.isEmpty()) << "a file that does not open is not kept";
    EXPECT_FALSE(grid.getButtons()[1].imagePath.isEmpty());

    // Layout 0: the 58 x 58 picture box sits 2 pixels in from the cell's left edge.
    auto pixelsInBox = [&](int index, const std::function<bool(native::Color)>& wanted) {
        const tyxRect c = cell(index);
        const int x = c.x + 2, y = c.y + (c.height - 58) / 2;
        int found = 0;
        for (int py = y + 3; py < y + 55; ++py)
            for (int px = x + 3; px < x + 55; ++px)
                found += wanted(at(px, py)) ? 1 : 0;
        return found;
    };
    // Dark pixels are text, except the grey 150 of the no-picture mark. The frame's grey 211 is
    // above the limit of 200 and does not count.
    auto text = [](native::Color pixel) { return pixel.red < 200 && pixel != native::Color{150, 150, 150}; };
    auto noPicture = [](native::Color pixel) { return pixel == native::Color{150, 150, 150}; };
    paint();
    EXPECT_GT(pixelsInBox(0, noPicture), 0) << "a missing picture shows the no-picture mark";
    EXPECT_EQ(pixelsInBox(0, text), 0) << "and no text";
    EXPECT_GT(pixelsInBox(1, text), 0) << "the wanted size is written into the box";
    EXPECT_EQ(pixelsInBox(2, noPicture), 0) << "a button without a picture has an empty box";
    // The frame is drawn even for a button without a picture.
    EXPECT_EQ(at(cell(0).x + 2, cell(0).y + (cell(0).height - 58) / 2 + 10), (native::Color{211, 211, 211}));
    grid.setShowImageSize(false);
    paint();
    EXPECT_GT(pixelsInBox(1, noPicture), 0) << "without the size hint an undrawable picture is missing too";
    EXPECT_EQ(pixelsInBox(1, text), 0);
}

} // namespace

namespace {

TEST_F(ButtonGrid, CaptionsShowTheirTranslation)
{
    openLanguageDatabase();
    setTranslation(u"Cash", u"Bargeld");
    auto captionPixels = [&](const tyxString& caption) {
        tyxButtonGrid single;
        single.setSize(400, 300);
        single.setColumnCount(2); // room for the whole caption beside the picture box
        single.addButton(caption, u"1", u"", black, black);
        // The surface is wiped before each caption, so that pixels of an earlier one cannot take
        // part in the comparison.
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        single.paint(&drawable, single.getBounds());
        const tyxRect c = single.getButtons()[0].bounds;
        std::vector<native::Color> pixels;
        // The picture box covers x + 2 to x + 60, so reading starts at 62, and 2 pixels are left
        // out at the other edges.
        for (int y = c.y + 2; y < c.getBottom() - 2; ++y)
            for (int x = c.x + 62; x < c.getRight() - 2; ++x)
                pixels.push_back(at(x, y));
        return pixels;
    };
    const std::vector<native::Color> translated = captionPixels(u"Cash");
    EXPECT_TRUE(translated == captionPixels(u"Bargeld"));
    // Guards the check above: two blank areas would be equal as well, so a different caption has
    // to give different pixels.
    EXPECT_FALSE(translated == captionPixels(u"Card"));

    paint();
    grid.addButton(u"Cash", u"7", u"", black, black);
    paint();
    clickIn(cell(0));
    EXPECT_EQ(recorder.last.text.toUtf8(), "Cash") << "the event carries the caption as added";
}

} // namespace

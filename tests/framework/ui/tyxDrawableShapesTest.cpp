/*
 * Checks fills, lines, arrows, frames and colour handling of the drawable by counting pixels and
 * comparing bounds on the fixture's surface. One test instead runs a long list of operations and
 * looks only at the two colours left behind. Two size rules return throughout: fills cover one
 * pixel less than the given width and height, and lines leave out their end point. Tables hold the
 * drawing calls as functions, so that one loop can prepare the surface or colours, draw and check.
 */
#include "DrawingFixture.h"

#include <functional>
#include <vector>

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class tyxDrawableShapesTest : public DrawingFixture {};

// Every drawing operation reads the colours first and sets both back at the end, also
// when it draws nothing.
TEST_F(tyxDrawableShapesTest, EveryOperationSetsTheColoursBack)
{
    tyxRect rect(10, 10, 80, 40);
    // Receive the areas some operations report; their values are not checked here.
    tyxRect out, outToo;
    tyxPoint corners[3] = {{5, 5}, {40, 5}, {5, 40}};
    using Operation = std::function<void()>;
    // The functions capture the locals above by reference, which holds because they run within
    // this test. The rows include calls that draw nothing, a 3 by 3 arrow and a missing picture
    // file, since an early return could skip setting the colours back. A new drawing operation
    // should get a row here.
    const std::vector<std::pair<const char*, Operation>> operations = {
        {"fillRect", [&] { drawable.fillRect(rect); }},
        {"fillRectWithColor", [&] { drawable.fillRectWithColor(rect, tyxColor(1, 1, 1)); }},
        {"fillBackground", [&] { drawable.fillBackground(rect); }},
        {"fillFieldBackground", [&] { drawable.fillFieldBackground(rect, false); }},
        {"fillGradient", [&] { drawable.fillGradient(rect, tyxColor(0, 0, 0), tyxColor(90, 0, 0), 1); }},
        {"fillCaptionGradient", [&] { drawable.fillCaptionGradient(rect, 0); }},
        {"drawRectOutlineWithColor", [&] { drawable.drawRectOutlineWithColor(rect, tyxColor(1, 2, 3)); }},
        {"drawBorder", [&] { drawable.drawBorder(rect); }},
        {"drawLineWithColor", [&] { drawable.drawLineWithColor(0, 0, 50, 50, tyxColor(1, 2, 3)); }},
        {"drawEtchedHorizontalLine", [&] { drawable.drawEtchedHorizontalLine(10, 10, 40); }},
        {"drawEtchedVerticalLine", [&] { drawable.drawEtchedVerticalLine(10, 10, 40); }},
        {"fillPolygon", [&] { drawable.fillPolygon(corners, 3); }},
        {"drawRightArrow", [&] { drawable.drawRightArrow(rect, tyxColor(1, 2, 3), 1); }},
        {"drawLeftArrow on a rectangle too small", [&] { drawable.drawLeftArrow(tyxRect(0, 0, 3, 3), tyxColor(1, 2, 3), 0); }},
        {"drawPageDownMark", [&] { drawable.drawPageDownMark(rect, tyxColor(1, 2, 3), 0); }},
        {"drawThreeDFrame", [&] { drawable.drawThreeDFrame(rect, 1, u"Caption", 4); }},
        {"drawRoundedFrame", [&] { drawable.drawRoundedFrame(rect, tyxColor(1, 2, 3), u"Caption", 4); }},
        {"drawFocusRect", [&] { drawable.drawFocusRect(rect); }},
        {"drawLabelText", [&] { drawable.drawLabelText(u"Label", rect, 4, 4); }},
        {"drawImage of a missing file", [&] { drawable.drawImage(u"/missing.gif", rect, 0, out, 4); }},
        {"drawButton", [&] { drawable.drawButton(rect, u"OK", 1, 0, 1, 1); }},
        {"drawButton selected", [&] { drawable.drawButton(rect, u"OK", 0, 1, 0, 1); }},
        {"drawButtonUntranslated", [&] { drawable.drawButtonUntranslated(rect, u"7", 1, 0, 0, 0); }},
        {"drawCellButton", [&] { drawable.drawCellButton(rect, u"Cell"); }},
        {"drawComboBox", [&] { drawable.drawComboBox(rect, u"Choice", out, 1, 1); }},
        {"drawStepperField", [&] { drawable.drawStepperField(rect, u"12", out, outToo, 0, 0); }},
        {"drawUpArrowButton", [&] { drawable.drawUpArrowButton(rect, 0, 1); }},
        {"drawScrollToBottomButton", [&] { drawable.drawScrollToBottomButton(rect, 1, 0); }},
        {"drawRadioButton", [&] { drawable.drawRadioButton(rect, u"Radio", 1, 1, 0); }},
        {"drawCheckBox", [&] { drawable.drawCheckBox(rect, u"Check", 1, 1, 1, 0, 0); }},
        {"drawCheckCell boxed", [&] { drawable.drawCheckCell(rect, 1, 1, 0, 4, 1); }},
        {"drawCheckCell tick", [&] { drawable.drawCheckCell(rect, 1, 1, 0, 4, 0); }},
        {"drawFieldBox", [&] { drawable.drawFieldBox(rect, u"Value", 0); }},
        {"drawIconTile", [&] { drawable.drawIconTile(rect, u"Tile", 0, 1, out); }},
        {"drawFolderIcon", [&] { drawable.drawFolderIcon(rect); }},
        {"drawFileIcon", [&] { drawable.drawFileIcon(rect); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // Set again for each operation, so that one which leaves a wrong colour behind does not
        // make the next ones fail. The two colours differ in every channel, so leaving them
        // swapped would also be noticed. The surface is not cleared, as no pixels are read.
        drawable.setBackgroundColor(tyxColor(11, 22, 33));
        drawable.setForegroundColor(tyxColor(44, 55, 66));
        operation();
        EXPECT_EQ(toNative(drawable.getBackgroundColor()), rgb(11, 22, 33));
        EXPECT_EQ(toNative(drawable.getForegroundColor()), rgb(44, 55, 66));
    }
}

TEST_F(tyxDrawableShapesTest, ThemeFillsUseTheDefaultColours)
{
    struct Case {
        const char* name;
        std::function<void(const tyxRect&)> fill;
        native::Color color;
    };
    // The colours expected here are those of the default theme, so changing a default means
    // changing its row.
    const std::vector<Case> cases = {
        {"background", [&](const tyxRect& r) { drawable.fillBackground(r); }, rgb(246, 246, 246)},
        {"window", [&](const tyxRect& r) { drawable.fillWindowColor(r); }, rgb(255, 255, 255)},
        {"selection", [&](const tyxRect& r) { drawable.fillSelection(r); }, rgb(177, 218, 250)},
        {"panel", [&](const tyxRect& r) { drawable.fillPanelColor(r); }, rgb(230, 230, 230)},
        {"white field", [&](const tyxRect& r) { drawable.fillFieldBackground(r, true); }, rgb(255, 255, 255)},
        {"field that cannot be edited", [&](const tyxRect& r) { drawable.fillFieldBackground(r, false); },
         rgb(230, 230, 230)},
        {"pale yellow", [&](const tyxRect& r) { drawable.fillPaleYellow(r); }, rgb(255, 255, 192)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Black is none of the expected colours, while white is two of them and could not be
        // counted on a white surface.
        clear(rgb(0, 0, 0));
        test.fill(tyxRect(0, 0, 10, 10));
        // A box of 10 by 10 fills 9 by 9 pixels. The count runs over the whole surface, so a fill
        // that reached further would fail too.
        EXPECT_EQ(count(test.color), 81);
    }
}

// The small marks by rows or columns of 6, 4, 2 pixels; a rectangle below the size
// test draws nothing.
TEST_F(tyxDrawableShapesTest, SmallMarksHaveTheirShapeAndSizeTests)
{
    const tyxColor ink(0, 0, 0);
    const native::Color black = rgb(0, 0, 0);
    const tyxRect rect(20, 20, 12, 12);
    // Both helpers count across the full surface and not just the rectangle, so ink that strays
    // along the same column or row is included.
    auto columnCount = [&](int x) { return count(black, native::Rect{x, 0, x + 1, surfaceHeight}); };
    auto rowCount = [&](int y) { return count(black, native::Rect{0, y, surfaceWidth, y + 1}); };

    drawable.drawRightArrow(rect, ink, 0);
    // The mark is centred as if it were 4 wide: 20 + (12 - 4) / 2 = 24. Columns 24, 25 and 26 hold
    // 6, 4 and 2 pixels, narrowing to the right.
    int column = rect.x + (rect.width - 4) / 2;
    EXPECT_EQ(columnCount(column), 6);
    EXPECT_EQ(columnCount(column + 1), 4);
    EXPECT_EQ(columnCount(column + 2), 2);
    // 6 + 4 + 2 leaves no room for ink in another column.
    EXPECT_EQ(count(black), 12);

    clear(rgb(255, 255, 255));
    drawable.drawUpArrow(rect, ink, 0);
    // The widest row is at the bottom, 20 + 4 + 4 = 28, and the rows above it narrow to the tip at
    // 26.
    int base = rect.y + (rect.height - 4) / 2 + 4;
    EXPECT_EQ(rowCount(base), 6);
    EXPECT_EQ(rowCount(base - 1), 4);
    EXPECT_EQ(rowCount(base - 2), 2);

    clear(rgb(255, 255, 255));
    drawable.drawPageDownMark(rect, ink, 0);
    // Bar and triangle together count as 8 high, so the mark starts at 20 + (12 - 8) / 2 = 22. The
    // bar takes rows 22 and 23, and the triangle narrows downward from 25 to 27.
    int top = rect.y + (rect.height - 8) / 2;
    EXPECT_EQ(rowCount(top), 6) << "the bar";
    EXPECT_EQ(rowCount(top + 1), 6);
    EXPECT_EQ(rowCount(top + 3), 6) << "the triangle's widest row";
    EXPECT_EQ(rowCount(top + 5), 2);

    struct TooSmall {
        const char* name;
        std::function<void()> draw;
    };
    // Each row makes one dimension too small and leaves the other at 20, so it is that one size
    // test which has to stop the drawing. The up arrow is asked for in its large form, the others
    // in the small one.
    const std::vector<TooSmall> tooSmall = {
        {"right arrow 3 wide", [&] { drawable.drawRightArrow(tyxRect(0, 0, 3, 20), ink, 0); }},
        {"left arrow 6 high", [&] { drawable.drawLeftArrow(tyxRect(0, 0, 20, 6), ink, 0); }},
        {"up arrow 6 wide", [&] { drawable.drawUpArrow(tyxRect(0, 0, 6, 20), ink, 1); }},
        {"down arrow 3 high", [&] { drawable.drawDownArrow(tyxRect(0, 0, 20, 3), ink, 0); }},
        {"page up 6 high", [&] { drawable.drawPageUpMark(tyxRect(0, 0, 20, 6), ink, 0); }},
        {"page down 7 high", [&] { drawable.drawPageDownMark(tyxRect(0, 0, 20, 7), ink, 0); }},
        {"to top 6 wide", [&] { drawable.drawScrollToTopMark(tyxRect(0, 0, 6, 20), ink, 0); }},
        {"to bottom 7 high", [&] { drawable.drawScrollToBottomMark(tyxRect(0, 0, 20, 7), ink, 0); }},
    };
    for (const TooSmall& test : tooSmall) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        test.draw();
        // Bounds of nothing are the default rectangle, so a single stray pixel fails this.
        EXPECT_EQ(inkBounds(), native::Rect{});
    }
}

TEST_F(tyxDrawableShapesTest, LargeArrowsHaveAShaftAndAHead)
{
    const tyxRect rect(40, 40, 16, 16);
    drawable.drawRightArrow(rect, tyxColor(0, 0, 0), 1);
    native::Rect ink = inkBounds();
    // The large arrow is 7 wide: 40 + (16 - 7) / 2 = 44, rounded down, with ink up to but not
    // including 51.
    int left = rect.x + (rect.width - 7) / 2;
    EXPECT_EQ(ink.left, left);
    EXPECT_EQ(ink.right, left + 7);
    // The upper of the two shaft rows, 40 + 8 - 1 = 47; the second is 48.
    int shaft = rect.y + rect.height / 2 - 1;
    EXPECT_EQ(at(left, shaft), rgb(0, 0, 0));
    EXPECT_EQ(at(left, shaft + 1), rgb(0, 0, 0));
    EXPECT_EQ(at(left, shaft - 1), rgb(255, 255, 255)) << "the shaft is two rows";
    EXPECT_EQ(count(rgb(0, 0, 0), native::Rect{left + 3, 0, left + 4, surfaceHeight}), 8) << "the head's widest column";
    EXPECT_EQ(count(rgb(0, 0, 0), native::Rect{left + 6, 0, left + 7, surfaceHeight}), 2) << "the tip";

    clear(rgb(255, 255, 255));
    drawable.drawLeftArrow(rect, tyxColor(0, 0, 0), 1);
    // Mirrored within the same 7 columns. The widest column is the middle one, left + 3, so it
    // stays in place while the tip moves from the last column to the first.
    EXPECT_EQ(inkBounds().left, left);
    EXPECT_EQ(count(rgb(0, 0, 0), native::Rect{left, 0, left + 1, surfaceHeight}), 2) << "the tip at the left";
    EXPECT_EQ(count(rgb(0, 0, 0), native::Rect{left + 3, 0, left + 4, surfaceHeight}), 8);
}

TEST_F(tyxDrawableShapesTest, LinesAndEtchedLines)
{
    // The end point is left out, so a length of 1 has no pixel at all. By the same rule the length
    // of 8 below gives 7 pixels, 10 to 16.
    drawable.drawEtchedHorizontalLine(0, 0, 1);
    EXPECT_EQ(inkBounds(), native::Rect{}) << "a line from a point to itself";

    drawable.drawEtchedHorizontalLine(10, 30, 8);
    EXPECT_EQ(boundsOf(rgb(128, 128, 128)), (native::Rect{10, 30, 17, 31}));
    // The etched line is a grey line with a white one beside it. On black both can be seen, which
    // the white surface used for the horizontal line does not allow.
    clear(rgb(0, 0, 0));
    drawable.drawEtchedVerticalLine(10, 30, 8);
    EXPECT_EQ(boundsOf(rgb(128, 128, 128)), (native::Rect{10, 30, 11, 37}));
    EXPECT_EQ(boundsOf(rgb(255, 255, 255)), (native::Rect{11, 30, 12, 37}));

    clear(rgb(255, 255, 255));
    drawable.setForegroundColor(tyxColor(0, 0, 255));
    drawable.drawLine(5, 5, 25, 5);
    // From 5 to 25 gives 20 pixels, because the one at 25 is not drawn.
    EXPECT_EQ(count(rgb(0, 0, 255)), 20);
}

TEST_F(tyxDrawableShapesTest, ThreeDFramesBreakTheirTopEdgeOnlyForACaptionThatFits)
{
    const tyxRect rect(20, 30, 120, 60);
    const native::Color lightOuter = rgb(255, 255, 255), darkOuter = rgb(172, 168, 153);
    // Blue sets off the white and the dark shades of the frame alike; on a white surface the light
    // edges could not be told from the background.
    clear(rgb(0, 0, 255));
    drawable.drawThreeDFrame(rect, 0, u"A caption far wider than the frame it belongs to", 4);
    // A caption that does not fit is dropped whole and leaves no gap: all 119 pixels of the top
    // edge carry the dark shade. The second frame below has the opposite colours, since the
    // argument after the rectangle turns it from sunken to raised.
    EXPECT_EQ(count(darkOuter, native::Rect{rect.x, rect.y, rect.getRight(), rect.y + 1}), rect.width - 1)
        << "an unbroken top edge";
    EXPECT_EQ(count(rgb(0, 0, 0)), 0) << "no caption";
    EXPECT_EQ(at(rect.getRight(), rect.y + 5), lightOuter) << "sunken: light bottom-right";
    EXPECT_EQ(at(rect.getRight() - 1, rect.y + 5), rgb(241, 239, 226));
    EXPECT_EQ(at(rect.x + 1, rect.y + 5), rgb(113, 111, 100));

    clear(rgb(0, 0, 255));
    drawable.drawThreeDFrame(rect, 1, u"Fits", 4);
    // The gap is 10 pixels wider than the text and centred for alignment 4. A text 20 wide would
    // give a gap of 30, starting at 20 + (120 - 30) / 2 = 65. Measuring with the drawable keeps
    // this right for other fonts.
    int gapWidth = drawable.getTextWidth(u"Fits") + 10;
    int gapStart = rect.x + (rect.width - gapWidth) / 2;
    EXPECT_EQ(at(rect.x + 2, rect.y), lightOuter) << "raised: light top-left";
    EXPECT_EQ(at(rect.getRight(), rect.y + 5), darkOuter);
    EXPECT_EQ(count(lightOuter, native::Rect{gapStart, rect.y, gapStart + gapWidth - 1, rect.y + 1}), 0)
        << "the caption's gap";
    // Picks out the caption by its dark pixels. All three channels must be below 100, which leaves
    // out the blue background and also the darkest frame shade, 113, 111, 100.
    native::Rect caption = boundsWhere([](native::Color c) { return c.red < 100 && c.green < 100 && c.blue < 100; });
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_LT(caption.top, rect.y) << "the caption sits across the top edge";
    EXPECT_GT(caption.bottom, rect.y);
}

TEST_F(tyxDrawableShapesTest, RoundedFramesCutTheirCorners)
{
    const tyxRect rect(20, 30, 60, 40);
    drawable.drawRoundedFrame(rect, tyxColor(255, 0, 0), tyxString(), 0);
    const native::Color red = rgb(255, 0, 0);
    // The corner pixel itself stays background, while the top edge has begun three pixels along;
    // the pixel checked between them lies on the slanted cut.
    EXPECT_EQ(at(rect.x, rect.y), rgb(255, 255, 255));
    EXPECT_EQ(at(rect.x + 3, rect.y), red);
    EXPECT_EQ(at(rect.x + 1, rect.y + 2), red) << "the cut";
    EXPECT_EQ(at(rect.getRight(), rect.getBottom()), rgb(255, 255, 255));
    EXPECT_EQ(at(rect.getRight(), rect.y + 10), red);
    // The bounds are exclusive, so the + 1 means that the right and bottom lines lie on getRight()
    // and getBottom() themselves.
    EXPECT_EQ(inkBounds(), (native::Rect{rect.x, rect.y, rect.getRight() + 1, rect.getBottom() + 1}));
}

// A colour read from text is not clamped; the device must not wrap 300 round to 44.
TEST_F(tyxDrawableShapesTest, ColoursOutOfRangeAreClampedTowardTheDevice)
{
    const tyxColor unchecked(tyxString(u"300,-5,20"));
    // The colour reaches the device in two ways, as an argument here and as the foreground colour
    // below, and both have to clamp: 300 becomes 255, -5 becomes 0 and 20 stays.
    drawable.fillRectWithColor(tyxRect(0, 0, 5, 5), unchecked);
    EXPECT_EQ(at(1, 1), rgb(255, 0, 20));
    drawable.setForegroundColor(unchecked);
    // Drawn at row 10, clear of the square filled above, so the pixel read next can only come from
    // this line.
    drawable.drawLine(0, 10, 5, 10);
    EXPECT_EQ(at(1, 10), rgb(255, 0, 20));
}

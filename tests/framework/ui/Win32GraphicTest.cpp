/*
 * Checks by counting pixels what Win32Graphic draws on an off-screen surface: fills, outlines,
 * lines, gradients, polygons, marks and wrapped text. Most tests clear the surface, make one
 * drawing call, then compare the number, bounds or position of pixels in one colour. The remaining
 * tests need no drawing fixture: one uses a graphic without a device, one checks the arithmetic of
 * fitImageRect, and one starts the headless platform itself to copy a back buffer to a window.
 * Expected values rest on getRight and getBottom naming the last column and row inside a
 * rectangle, so x 5 with width 10 gives 14.
 */
#include "DrawingFixture.h"

#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"

#include <vector>

class Win32GraphicTest : public DrawingFixture {
protected:
    Win32Graphic& native() { return *drawable.getNativeGraphic(); }
};

// With no surface attached, drawing calls and setters must report 0 instead of failing, so callers
// need not ask isActive first. The output parameters follow two different rules, checked below:
// drawImage still fills its placement, while getTextColor leaves its argument alone.
TEST(Win32GraphicWithoutDevice, EveryOperationDoesNothing)
{
    Win32Graphic graphic;
    // Starts with values no default would give, so the later check on red can tell an untouched
    // output from one that was overwritten.
    tyxColor out(1, 2, 3);
    tyxRect placed;
    tyxPoint corners[3] = {{0, 0}, {5, 0}, {0, 5}};
    EXPECT_FALSE(graphic.isActive());
    EXPECT_EQ(graphic.fillRect(tyxRect(0, 0, 10, 10)), 0);
    EXPECT_EQ(graphic.fillRectWithColor(tyxRect(0, 0, 10, 10), 1, 2, 3), 0);
    EXPECT_EQ(graphic.drawLine(0, 0, 5, 5), 0);
    EXPECT_EQ(graphic.drawRectOutline(tyxRect(0, 0, 10, 10)), 0);
    EXPECT_EQ(graphic.fillPolygon(corners, 3), 0);
    EXPECT_EQ(graphic.fillGradient(tyxRect(0, 0, 10, 10), tyxColor(0, 0, 0), tyxColor(9, 9, 9)), 0);
    EXPECT_EQ(graphic.drawText(u"x", tyxRect(0, 0, 50, 20), 0, 1, 1), 0);
    EXPECT_EQ(graphic.drawVerticalText(u"x", tyxRect(0, 0, 50, 20), 0), 0);
    // The call reports 0, yet placed must come back holding the requested area, here x 1 and
    // height 4, so a caller can go on laying out around the picture.
    EXPECT_EQ(graphic.drawImage(u"/no/such.gif", tyxRect(1, 2, 3, 4), 0, placed, 4), 0);
    EXPECT_EQ(placed.x, 1);
    EXPECT_EQ(placed.height, 4);
    EXPECT_EQ(graphic.setTextColor(tyxColor(9, 9, 9)), 0);
    EXPECT_EQ(graphic.getTextColor(out), 0);
    EXPECT_EQ(out.red, 1) << "the output stays as it was";
    EXPECT_EQ(graphic.getTextWidth(u"wide text"), 0);
    // Text height is the exception among these queries: it answers a fixed nonzero value without a
    // device, while the text width is 0.
    EXPECT_EQ(graphic.getTextHeight(u"x"), 22);
    EXPECT_EQ(graphic.setFont(tyxFont(u"Arial", 10, 0, 0, 0)), 0);
}

// A fill stops one pixel short of the right column and bottom row; rectangles 0 or 1
// wide or high fill nothing; an outline closes the last column and row.
TEST_F(Win32GraphicTest, FillsAndOutlinesFollowThePixelRules)
{
    // filled and outlined are pixel counts. For 10 x 10 the fill covers 9 * 9 = 81 pixels and the
    // outline 2 * 10 + 2 * 8 = 36, the corners counted once. At 2 x 2 one pixel is filled and all
    // four are outlined.
    struct Case {
        tyxRect rect;
        int filled;
        int outlined;
    };
    const std::vector<Case> cases = {
        {tyxRect(5, 5, 10, 10), 81, 36},  {tyxRect(5, 5, 100, 20), 99 * 19, 2 * 100 + 2 * 18},
        {tyxRect(5, 5, 1, 1), 0, 0},      {tyxRect(5, 5, 1, 10), 0, 0},
        {tyxRect(5, 5, 10, 1), 0, 0},     {tyxRect(5, 5, 0, 10), 0, 0},
        {tyxRect(5, 5, 2, 2), 1, 4},
    };
    const native::Color red = rgb(255, 0, 0);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.rect.width << " x " << test.rect.height);
        // count looks at the whole surface, so it is wiped before the fill and again before the
        // outline; red left from an earlier step would add to the next count.
        clear(rgb(255, 255, 255));
        native().fillRectWithColor(test.rect, 255, 0, 0);
        EXPECT_EQ(count(red), test.filled);
        if (test.filled > 0) {
            // Bounds are left, top, right, bottom, with right and bottom one past the last
            // coloured pixel. A 10 wide fill at 5 colours columns 5 to 13, so its right bound is
            // 14, the same number as getRight.
            EXPECT_EQ(boundsOf(red), (native::Rect{5, 5, test.rect.getRight(), test.rect.getBottom()}));
        }

        clear(rgb(255, 255, 255));
        native().setTextColor(tyxColor(255, 0, 0));
        native().drawRectOutline(test.rect);
        EXPECT_EQ(count(red), test.outlined);
        if (test.outlined > 0) {
            // The outline reaches one column and row further than the fill: 10 wide at 5 colours 5
            // to 14, giving a right bound of 15.
            EXPECT_EQ(boundsOf(red), (native::Rect{5, 5, 5 + test.rect.width, 5 + test.rect.height}));
            EXPECT_EQ(at(test.rect.getRight(), test.rect.getBottom()), red) << "the last corner is closed";
        }
    }
}

TEST_F(Win32GraphicTest, FillRectUsesTheDeviceBackgroundColour)
{
    native().setBackgroundColor(tyxColor(0, 0, 255));
    EXPECT_EQ(native().fillRect(tyxRect(0, 0, 4, 4)), 1);
    // A 4 x 4 rectangle loses its last column and row, leaving 3 * 3 = 9 pixels.
    EXPECT_EQ(count(rgb(0, 0, 255)), 9);
}

TEST_F(Win32GraphicTest, LinesLeaveOutTheirEndPoint)
{
    // pixels equals the longer of the two distances, since the start is drawn and the end is not.
    // The upward line from y 10 to y 4 colours rows 10 down to 5, six pixels, and leaves row 4
    // white.
    struct Case {
        int x1, y1, x2, y2;
        int pixels;
        int endX, endY;
    };
    const std::vector<Case> cases = {
        {10, 10, 20, 10, 10, 20, 10}, // horizontal
        {10, 10, 10, 4, 6, 10, 4},    // vertical, upward
        {10, 10, 15, 15, 5, 15, 15},  // diagonal
        {10, 10, 10, 10, 0, 10, 10},  // a point to itself draws nothing
    };
    native().setTextColor(tyxColor(0, 0, 0));
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.x1 << "," << test.y1 << " to " << test.x2 << "," << test.y2);
        clear(rgb(255, 255, 255));
        EXPECT_EQ(native().drawLine(test.x1, test.y1, test.x2, test.y2), 1);
        EXPECT_EQ(count(rgb(0, 0, 0)), test.pixels);
        EXPECT_EQ(at(test.endX, test.endY), rgb(255, 255, 255));
    }
}

// Horizontal bands over the whole rectangle (every row and column), coloured from the
// top colour toward the bottom one.
TEST_F(Win32GraphicTest, GradientsAreBandsDownToTheLastRow)
{
    // rows must hold exactly height entries, because the check below indexes it by row without a
    // bounds test.
    struct Case {
        tyxColor from;
        tyxColor to;
        int height;
        std::vector<native::Color> rows; // the colour of each row, top first
    };
    // Spells out a column of rows as colour and row count pairs, so the counts of a case must add
    // up to its height.
    auto repeat = [](std::initializer_list<std::pair<native::Color, int>> runs) {
        std::vector<native::Color> rows;
        for (const auto& [color, times] : runs)
            rows.insert(rows.end(), static_cast<std::size_t>(times), color);
        return rows;
    };
    std::vector<native::Color> tenBands;
    // Blue rises by 10 over 20 rows, which gives ten bands of two rows. The last band has blue 9:
    // the end colour itself is never reached, as in the falling case, which stops at 253 on its
    // way to 252.
    for (int band = 0; band < 10; ++band)
        tenBands.insert(tenBands.end(), 2, rgb(0, 0, band));
    const std::vector<Case> cases = {
        {tyxColor(0, 0, 0), tyxColor(0, 0, 10), 20, tenBands},
        {tyxColor(0, 0, 0), tyxColor(0, 0, 1), 20, repeat({{rgb(0, 0, 0), 20}})},
        // Equal colours shade toward a darker one: m = min(red 3, height 10) = 3.
        {tyxColor(3, 60, 90), tyxColor(3, 60, 90), 10, repeat({{rgb(3, 60, 90), 5}, {rgb(2, 59, 89), 5}})},
        // Red 0: m is 0 and the bottom colour is one step lighter.
        {tyxColor(0, 10, 10), tyxColor(0, 10, 10), 4, repeat({{rgb(0, 10, 10), 4}})},
        // Falling components.
        {tyxColor(255, 255, 255), tyxColor(252, 252, 252), 6,
         repeat({{rgb(255, 255, 255), 2}, {rgb(254, 254, 254), 2}, {rgb(253, 253, 253), 2}})},
    };
    const int width = 30;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "to " << test.to.toString().toUtf8() << " over " << test.height);
        // A background that occurs in none of the gradients, so a row left unpainted or a pixel
        // painted outside the rectangle shows up.
        clear(rgb(200, 0, 200));
        EXPECT_EQ(native().fillGradient(tyxRect(10, 10, width, test.height), test.from, test.to), 1);
        for (int row = 0; row < test.height; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row);
            EXPECT_EQ(at(10, 10 + row), test.rows[static_cast<std::size_t>(row)]);
            // The last column is checked as well as the first because a gradient fills the full
            // width, unlike fillRect, which would leave this column in the background colour.
            EXPECT_EQ(at(10 + width - 1, 10 + row), test.rows[static_cast<std::size_t>(row)]);
        }
        EXPECT_EQ(at(10, 10 + test.height), rgb(200, 0, 200)) << "nothing below the rectangle";
        EXPECT_EQ(at(10 + width, 10), rgb(200, 0, 200)) << "nothing right of the rectangle";
    }
}

// With red 1 the step is min(1, 20) = 1, and the result is no longer a set of bands but an
// ordinary fill. It therefore stops short of the last column and row: 9 * 19 pixels, not 10 * 20.
TEST_F(Win32GraphicTest, EqualColoursWithAStepOfOneFillTheRectangleFlat)
{
    clear(rgb(255, 255, 255));
    native().fillGradient(tyxRect(0, 0, 10, 20), tyxColor(1, 50, 50), tyxColor(1, 50, 50));
    EXPECT_EQ(count(rgb(1, 50, 50)), 9 * 19) << "a plain fill, with its pixel rules";
}

// The polygon closes itself from the last point to the first. Each of the four sides runs 20
// pixels without its end point, so the outline has 4 * 20 = 80 pixels and every corner is drawn
// once, in the text colour over the fill.
TEST_F(Win32GraphicTest, PolygonsAreFilledWithTheBackgroundAndOutlinedWithTheText)
{
    native().setBackgroundColor(tyxColor(0, 0, 255));
    native().setTextColor(tyxColor(255, 0, 0));
    tyxPoint square[4] = {{20, 20}, {40, 20}, {40, 40}, {20, 40}};
    EXPECT_EQ(native().fillPolygon(square, 4), 1);
    EXPECT_EQ(at(30, 30), rgb(0, 0, 255));
    for (const tyxPoint& corner : square)
        EXPECT_EQ(at(corner.x, corner.y), rgb(255, 0, 0));
    EXPECT_EQ(at(30, 20), rgb(255, 0, 0));
    EXPECT_EQ(at(45, 30), rgb(255, 255, 255));
    EXPECT_EQ(count(rgb(255, 0, 0)), 80) << "a one-pixel outline";
}

// Drawing the same rectangle twice must give back every original pixel, which lets a caller erase
// the focus mark without repainting what lies under it. The two calls must use equal rectangles.
TEST_F(Win32GraphicTest, TheFocusRectangleIsDottedAndRemovedByASecondDraw)
{
    native().drawFocusRect(tyxRect(10, 10, 11, 11));
    int dots = count(rgb(0, 0, 0));
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 40) << "dotted, not solid";
    EXPECT_EQ(inkBounds(), (native::Rect{10, 10, 20, 20}));
    native().drawFocusRect(tyxRect(10, 10, 11, 11));
    EXPECT_EQ(count(rgb(255, 255, 255)), surfaceWidth * surfaceHeight);
}

// Radio and check marks must leave the device's background and text colours as the caller set
// them, or the next fill or text would come out wrong. The closing bounds check makes sure that
// something was really drawn, since a call that did nothing would also keep the colours.
TEST_F(Win32GraphicTest, MarksKeepTheDeviceColours)
{
    native().setBackgroundColor(tyxColor(1, 2, 3));
    native().setTextColor(tyxColor(4, 5, 6));
    native().drawRadioMark(tyxRect(10, 10, 14, 14), true, true);
    native().drawCheckMark(tyxRect(30, 10, 14, 14), true, false);
    tyxColor background, text;
    native().getBackgroundColor(background);
    native().getTextColor(text);
    EXPECT_EQ(toNative(background), rgb(1, 2, 3));
    EXPECT_EQ(toNative(text), rgb(4, 5, 6));
    EXPECT_NE(inkBounds(), native::Rect{});
}

// The usable size is one less than the box: a 33 wide area offers 32 pixels. With stretch 0 the
// alignment moves the picture sideways only, 0 left, 2 right, 4 centred, while vertically it is
// centred: (29 - 16) / 2 = 6. An oversized picture takes the usable size, 19 x 9, without keeping
// its proportions. With stretch 1 the tighter side decides: 200 x 100 in 100 x 20 becomes 40 x 20
// at x (100 - 40) / 2 = 30.
TEST(FitImageRect, PlacesAndScalesPictures)
{
    struct Case {
        const char* name;
        tyxRect area;
        int imageWidth, imageHeight;
        int stretch, alignment;
        tyxRect expected;
    };
    const std::vector<Case> cases = {
        {"own size centred", tyxRect(0, 0, 40, 30), 16, 16, 0, 4, tyxRect(11, 6, 16, 16)},
        {"own size right", tyxRect(0, 0, 40, 30), 16, 16, 0, 2, tyxRect(24, 6, 16, 16)},
        {"own size left", tyxRect(0, 0, 40, 30), 16, 16, 0, 0, tyxRect(0, 6, 16, 16)},
        {"larger than the box is shrunk at its origin", tyxRect(5, 7, 20, 10), 64, 32, 0, 4, tyxRect(5, 7, 19, 9)},
        {"wide into a square", tyxRect(0, 0, 33, 33), 64, 32, 1, 4, tyxRect(0, 8, 32, 16)},
        {"tall into a square", tyxRect(10, 10, 33, 33), 32, 64, 1, 0, tyxRect(18, 10, 16, 32)},
        {"wide into a square area", tyxRect(0, 0, 51, 51), 200, 100, 1, 4, tyxRect(0, 12, 50, 25)},
        // Boxes that are not square keep the picture's proportions.
        {"wide into a wide box", tyxRect(0, 0, 101, 51), 200, 100, 1, 4, tyxRect(0, 0, 100, 50)},
        {"wide into a flat box", tyxRect(0, 0, 101, 21), 200, 100, 1, 4, tyxRect(30, 0, 40, 20)},
        {"tall into a narrow box", tyxRect(0, 0, 21, 101), 100, 200, 1, 4, tyxRect(0, 30, 20, 40)},
        {"small scaled up", tyxRect(0, 0, 65, 33), 16, 16, 1, 4, tyxRect(16, 0, 32, 32)},
        // Shrink only: larger pictures keep their proportions, smaller ones their size.
        {"shrink: wide into a square", tyxRect(0, 0, 51, 51), 200, 100, shrinkToFitImage, 4, tyxRect(0, 12, 50, 25)},
        {"shrink: tall into a square", tyxRect(0, 0, 51, 51), 100, 200, shrinkToFitImage, 4, tyxRect(12, 0, 25, 50)},
        {"shrink: small stays", tyxRect(0, 0, 65, 33), 16, 16, shrinkToFitImage, 4, tyxRect(24, 8, 16, 16)},
        {"shrink: exact fit stays", tyxRect(0, 0, 17, 17), 16, 16, shrinkToFitImage, 4, tyxRect(0, 0, 16, 16)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        tyxRect placed;
        // The function takes the edges of the area, not its width and height, so the last column
        // and row are passed.
        fitImageRect(test.alignment, test.area.x, test.area.y, test.area.getRight(), test.area.getBottom(),
                     test.imageWidth, test.imageHeight, test.stretch, placed);
        EXPECT_EQ(placed.x, test.expected.x);
        EXPECT_EQ(placed.y, test.expected.y);
        EXPECT_EQ(placed.width, test.expected.width);
        EXPECT_EQ(placed.height, test.expected.height);
    }
}

// Lines break at spaces and at line ends. Runs of spaces shrink to one, outer spaces and empty
// paragraphs vanish, and a word wider than the limit stays whole on a line of its own.
TEST_F(Win32GraphicTest, WrappingCutsParagraphsAndWords)
{
    drawable.setFont(u"Arial", 10, 0, 0, 0);
    // Limits are measured with the font in use, so the cases hold whatever its metrics are. A text
    // exactly as wide as the limit stays on one line; one pixel less breaks it.
    const int wordWidth = native().getTextWidth(u"word");
    const int twoWords = native().getTextWidth(u"word word");
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    };
    const std::vector<Case> cases = {
        {u"word word", twoWords, {u"word word"}},
        {u"word word", twoWords - 1, {u"word", u"word"}},
        {u"word\n\nword", 1000, {u"word", u"word"}},
        {u"word\r\nword", 1000, {u"word", u"word"}},
        {u"  word   word  ", twoWords, {u"word word"}},
        {u"a enormouslywideword b", wordWidth, {u"a", u"enormouslywideword", u"b"}},
        {u"", 100, {}},
        {u"\n\n", 100, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(tyxString(test.text).toUtf8());
        std::vector<tyxString> lines;
        native().splitLines(tyxString(test.text), test.width, lines);
        std::vector<std::u16string> got;
        for (const tyxString& line : lines)
            got.emplace_back(line.view());
        EXPECT_EQ(got, test.lines);
    }
}

TEST(Win32GraphicBuffers, ABackBufferIsCopiedToAWindowSurface)
{
    ASSERT_TRUE(native::initialize(native::BackendKind::headless));
    ASSERT_TRUE(native::registerClass({"DrawingTarget", &native::defaultWindowProcedure, 0}));
    native::WindowHandle window =
        native::createWindow("DrawingTarget", "Drawing", native::windowStyle::popup, native::noWindow, {0, 0, 64, 48});
    ASSERT_NE(window, native::noWindow);
    {
        // The inner block ends the life of both graphics before the platform that owns the window
        // surface is shut down.
        Win32Graphic front;
        Win32Graphic back;
        EXPECT_EQ(back.createCompatible(&front, 64, 48), 0) << "the screen graphic has no device yet";
        front.attachDC(native::getWindowSurface(window));
        ASSERT_TRUE(front.isActive());
        ASSERT_EQ(back.createCompatible(&front, 64, 48), 1);
        EXPECT_EQ(back.getBufferWidth(), 64);
        tyxColor background;
        back.getBackgroundColor(background);
        EXPECT_EQ(toNative(background), rgb(255, 255, 255)) << "a fresh buffer starts white";
        // One more than the buffer in each direction, because a fill leaves out its last column
        // and row; 65 x 49 covers all of 64 x 48.
        back.fillRectWithColor(tyxRect(0, 0, 65, 49), 10, 200, 30);
        // Copies 20 x 10 pixels at (8, 4), so columns 8 to 27 and rows 4 to 13 change. The checks
        // below take both extreme corners and the first column outside.
        EXPECT_EQ(front.copyFrom(&back, 8, 4, 20, 10, 8, 4), 1);
        native::Surface* shown = native::getWindowSurface(window);
        EXPECT_EQ(shown->pixel(8, 4), rgb(10, 200, 30));
        EXPECT_EQ(shown->pixel(27, 13), rgb(10, 200, 30));
        EXPECT_NE(shown->pixel(28, 13), rgb(10, 200, 30)) << "only the copied rectangle";
        back.releaseMemory();
        EXPECT_FALSE(back.isActive());
        EXPECT_EQ(front.copyFrom(&back, 0, 0, 10, 10, 0, 0), 0);
        // Releasing differs by ownership: back gives up the buffer it created, while front only
        // detaches, and the window's surface must still be there afterwards.
        front.releaseMemory();
        EXPECT_FALSE(front.isActive()) << "an attached surface is only let go";
        EXPECT_NE(native::getWindowSurface(window), nullptr);
    }
    native::shutdown();
}

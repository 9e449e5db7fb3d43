/*
 * Draws text through tyxGraphics onto the fixture's surface and checks where the ink falls, how
 * lines wrap, shrink and get cut, and what state the drawing calls leave behind. The set-up
 * selects black Arial 20 and records its line height, from which many expected positions are
 * built. The table-driven drawing tests wipe the surface, draw with one alignment or width, then
 * compare the ink's bounds with the box. Surface and selected font persist between the passes of a
 * loop, so without the wipe a pass would also measure the ink of the one before. The last tests
 * install a listener and read what became of a line instead of looking at pixels.
 */
#include "DrawingFixture.h"

#include "framework/ui/Win32Graphic.h"
#include "framework/ui/tyxLinePrinter.h"
#include "framework/ui/tyxMessageBoxDialog.h"

#include <cstdlib>
#include <vector>

// Text geometry: where the ink of a line lands, not what its glyphs look like.
class tyxDrawableTextTest : public DrawingFixture {
protected:
    // The font has to be selected before the height is measured. lineHeight therefore belongs to
    // Arial 20 and no longer matches the drawable once a test selects another size.
    void SetUp() override
    {
        DrawingFixture::SetUp();
        drawable.setFont(u"Arial", 20, 0, 0, 0);
        drawable.setForegroundColor(tyxColor(0, 0, 0));
        lineHeight = drawable.getTextHeight(u"");
    }

    // Integer halves truncate, so two centres that agree on paper can differ by a pixel. The
    // callers compare with a tolerance of 3 or 4.
    static int middle(int from, int to) { return (from + to) / 2; }

    int lineHeight = 0;
};

// With nothing attached, measuring gives fixed answers, 22 high and 0 wide, and setFont is ignored
// instead of being remembered for later. That is why other tests attach a surface before they
// select a font.
TEST(tyxDrawableWithoutDevice, MeasuresAndFontsAreInert)
{
    tyxGraphics drawable;
    EXPECT_EQ(drawable.getTextHeight(u"anything"), 22);
    EXPECT_EQ(drawable.getTextWidth(u"anything"), 0);
    drawable.setFont(u"Arial", 14, 1, 0, 0);
    EXPECT_TRUE(drawable.getFont().faceName.isEmpty()) << "the remembered font changes only on a device";
    EXPECT_EQ(drawable.getFont().size, 0);
    EXPECT_EQ(drawable.drawText(u"x", tyxRect(0, 0, 10, 10), 0, 1, 1), 0);
    // The out rectangle is filled in although nothing gets drawn and the call returns 0: it comes
    // back with the target's x.
    tyxRect placed;
    EXPECT_EQ(drawable.drawImage(u"/nothing.gif", tyxRect(3, 3, 9, 9), 0, placed, 4), 0);
    EXPECT_EQ(placed.x, 3);
}

TEST_F(tyxDrawableTextTest, TheLineHeightIsTheExtentOfAAAPlusThreeForEveryText)
{
    // The height comes from a fixed sample and not from the text itself, so an empty line takes as
    // much room as a full one and lines can be stacked by adding lineHeight.
    EXPECT_EQ(lineHeight, screen.measureText("AAA").height + 3);
    for (const char16_t* text : {u"x", u"Hgjy|", u"", u"a much longer text with descenders"})
        EXPECT_EQ(drawable.getTextHeight(text), lineHeight);
    EXPECT_EQ(drawable.getTextWidth(u""), 0);
    EXPECT_GT(drawable.getTextWidth(u"WW"), drawable.getTextWidth(u"W"));

    const tyxFont& font = drawable.getFont();
    EXPECT_EQ(font.faceName.toUtf8(), "Arial");
    EXPECT_EQ(font.size, 20);
    drawable.setFont(u"Arial", 10, 1, 0, 0);
    EXPECT_LT(drawable.getTextHeight(u"x"), lineHeight) << "a smaller font has a smaller line";
    EXPECT_EQ(drawable.getFont().bold, 1);
}

TEST_F(tyxDrawableTextTest, SingleLinesLandInTheBoxOfTheirAlignment)
{
    const tyxRect rect(20, 20, 200, 110);
    // These two name the last pixels inside the box, while the right and bottom of a native::Rect
    // lie one past the ink. An ink.right equal to lastColumn therefore still leaves the last
    // column blank.
    const int lastColumn = rect.getRight();
    const int lastRow = rect.getBottom();
    enum class Across { left, centre, right };
    enum class Down { topBand, centred, bottomBand };
    struct Case {
        int alignment;
        int verticalCentre;
        Across across;
        Down down;
    };
    // The vertical flag moves alignments 0 and 2 between the top band and the centre. Alignment 3
    // stays at the bottom with the flag on or off, and alignment 1 stays at the top even with it
    // on. Alignment 5 lands where 0 does.
    const std::vector<Case> cases = {
        {0, 0, Across::left, Down::topBand},      {0, 1, Across::left, Down::centred},
        {5, 1, Across::left, Down::centred},      {2, 0, Across::right, Down::topBand},
        {2, 1, Across::right, Down::centred},     {4, 1, Across::centre, Down::centred},
        {1, 1, Across::centre, Down::topBand},    {3, 1, Across::centre, Down::bottomBand},
        {3, 0, Across::centre, Down::bottomBand},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << test.alignment << ", centred " << test.verticalCentre);
        clear(rgb(255, 255, 255));
        EXPECT_EQ(drawable.drawText(u"Hig", rect, test.alignment, 1, test.verticalCentre), 1);
        native::Rect ink = inkBounds();
        // The position checks mean nothing on an empty rectangle. A failure here ends the whole
        // test, not just this case.
        ASSERT_FALSE(ink.isEmpty());
        switch (test.across) {
        case Across::left:
            // The first glyph carries a blank margin of its own, so its ink may start a few pixels
            // off the box edge, on either side.
            EXPECT_LE(std::abs(ink.left - rect.x), 4);
            break;
        case Across::right:
            EXPECT_LE(lastColumn - ink.right, 4);
            EXPECT_LE(ink.right, lastColumn) << "the box stops short of the last column";
            break;
        case Across::centre:
            EXPECT_LE(std::abs(middle(ink.left, ink.right) - middle(rect.x, lastColumn)), 3);
            break;
        }
        switch (test.down) {
        case Down::topBand:
            // The band is one line high with a pixel to spare: with a line height of 26 the ink
            // must lie between 20 and 47. The bottom band mirrors this from lastRow upward.
            EXPECT_GE(ink.top, rect.y);
            EXPECT_LE(ink.bottom, rect.y + lineHeight + 1);
            break;
        case Down::centred:
            EXPECT_LE(std::abs(middle(ink.top, ink.bottom) - middle(rect.y, lastRow)), 4);
            break;
        case Down::bottomBand:
            EXPECT_GE(ink.top, lastRow - lineHeight - 1);
            EXPECT_LE(ink.bottom, lastRow);
            break;
        }
    }
}

TEST_F(tyxDrawableTextTest, ABottomBandThatDoesNotFitStartsAtTheTop)
{
    // The box is exactly one line high, so there is no spare room to push the line down into. The
    // ink must stay within the box's own rows and not climb above rect.y.
    const tyxRect rect(20, 40, 150, lineHeight);
    drawable.drawText(u"Hig", rect, 3, 1, 1);
    native::Rect ink = inkBounds();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top, rect.y);
    EXPECT_LE(ink.bottom, rect.y + lineHeight + 1);
}

TEST_F(tyxDrawableTextTest, SingleLinesAreClippedAndKeepTheColours)
{
    // The green differs from both the black text and the white surface, so a single filled
    // background pixel anywhere would be counted below.
    drawable.setBackgroundColor(tyxColor(0, 200, 0));
    drawable.setBackgroundMode(false);
    const tyxRect rect(10, 10, 60, 40);
    drawable.drawText(u"far too wide for this box", rect, 0, 1, 1);
    native::Rect ink = inkBounds();
    EXPECT_EQ(ink.left >= rect.x && ink.right <= rect.getRight(), true) << "nothing in the last column or beyond";
    EXPECT_EQ(count(rgb(0, 200, 0)), 0) << "text never fills its background";
    EXPECT_EQ(toNative(drawable.getForegroundColor()), rgb(0, 0, 0));
    EXPECT_EQ(toNative(drawable.getBackgroundColor()), rgb(0, 200, 0));
    // A box without width draws nothing and reports 0, where a drawn line reports 1.
    EXPECT_EQ(drawable.drawText(u"x", tyxRect(10, 10, 0, 40), 0, 1, 1), 0);
}

// A line wider than its box keeps its start: shrunk to fit (down to three quarters of its
// size), then cut at its end with an ellipsis; centred, it never loses its first letters.
TEST_F(tyxDrawableTextTest, TooWideLinesShrinkThenEndInAnEllipsis)
{
    const tyxString caption = u"Add Modifier to Item";
    // The whole surface width is offered here so that the caption is neither shrunk nor cut. Its
    // extent is the yardstick for the three cases.
    drawable.drawText(caption, tyxRect(0, 10, surfaceWidth, lineHeight), 0, 1, 1);
    const native::Rect natural = inkBounds();
    const int naturalWidth = natural.right - natural.left;
    struct Case {
        const char* name;
        int width;
        bool shrunk;
    };
    // Multiplying before dividing keeps the fraction in integers. For a natural width of 200 the
    // boxes are 210, 180 and 80: 180 can be reached by shrinking, but 80 is below the 150 that
    // three quarters of the size needs, so that line must also be cut.
    for (const Case& test : {Case{"fits", naturalWidth + 10, false}, Case{"a little too wide", naturalWidth * 9 / 10, true},
                             Case{"far too wide", naturalWidth * 2 / 5, true}}) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        const tyxRect rect(10, 10, test.width, lineHeight);
        drawable.drawText(caption, rect, 4, 1, 1);
        const native::Rect ink = inkBounds();
        ASSERT_FALSE(ink.isEmpty());
        // A centred line that was merely clipped would have ink at both box edges at once, which
        // is the combination ruled out here.
        EXPECT_FALSE(ink.left == rect.x && ink.right >= rect.x + rect.width) << "not clipped at both ends";
        EXPECT_LT(ink.right, rect.x + rect.width) << "the last thing drawn is whole";
        // Height is what proves the shrinking, because a line that was only cut would be narrower
        // as well.
        if (test.shrunk)
            EXPECT_LT(ink.bottom - ink.top, natural.bottom - natural.top);
        else
            EXPECT_EQ(ink.right - ink.left, naturalWidth);
    }
    EXPECT_EQ(drawable.getFont().size, 20) << "the font stays the caller's";
    clear(rgb(255, 255, 255));
    // getFont reports the remembered font, which could be right while a smaller one is still
    // selected for drawing. Drawing the caption again and getting the same ink rules that out.
    drawable.drawText(caption, tyxRect(0, 10, surfaceWidth, lineHeight), 0, 1, 1);
    EXPECT_EQ(inkBounds(), natural);
}

// Words stand on their own lines (the box is narrower than any two), narrow and wide
// ones alternating, so each band's ink tells which line it holds.
TEST_F(tyxDrawableTextTest, WrappedTextShowsTheFirstLinesThatFitPlacedByAlignment)
{
    const tyxString text(u"i WWWWW i WWWWW i");
    const int boxWidth = drawable.getTextWidth(u"WWWWW") + 4;
    // Three lines leave six rows over, too few for a fourth line but enough to show where the
    // alignment puts the spare room.
    const tyxRect rect(30, 20, boxWidth, 3 * lineHeight + 6);
    struct Case {
        int alignment;
        int blockTop;
    };
    // Alignment 1 leaves the six spare rows below the block, 3 puts them above it, and 4 and 0
    // split them three and three. The + 1 turns the last row into the edge just past it.
    const std::vector<Case> cases = {
        {1, rect.y},
        {3, rect.getBottom() + 1 - 3 * lineHeight},
        {4, rect.y + 3},
        {0, rect.y + 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << test.alignment);
        clear(rgb(255, 255, 255));
        drawable.drawTextTransparent(text, rect, test.alignment);
        native::Rect ink = inkBounds();
        EXPECT_GE(ink.top, test.blockTop);
        EXPECT_LE(ink.bottom, test.blockTop + 3 * lineHeight) << "only three lines fit";
        std::vector<int> widths;
        for (int band = 0; band < 3; ++band) {
            int top = test.blockTop + band * lineHeight;
            native::Rect region{rect.x, top, rect.x + rect.width, top + lineHeight};
            // Subtracting the white pixels, instead of counting black ones, also takes in the grey
            // edge pixels of smoothed glyphs.
            int inked = region.width() * region.height() - count(rgb(255, 255, 255), region);
            widths.push_back(inked);
        }
        EXPECT_GT(widths[0], 0);
        EXPECT_GT(widths[1], 2 * widths[0]) << "the second line is the wide word";
        EXPECT_GT(widths[1], 2 * widths[2]) << "the third line is narrow again";
    }
}

TEST_F(tyxDrawableTextTest, VerticalTextReadsUpwardFromTheBoxBottom)
{
    // The length is measured in Arial 10 because vertical text is drawn in that size. Size 20 is
    // selected again before drawing, so a line drawn in the current font would come out too long.
    drawable.setFont(u"Arial", 10, 0, 0, 0);
    const tyxString text(u"Upward");
    const int length = drawable.getTextWidth(text);
    drawable.setFont(u"Arial", 20, 0, 0, 0);
    const tyxRect rect(50, 10, 40, 140);
    struct Case {
        int alignment;
        int expectedBottom;
    };
    // Each value is the row where the text starts, as it reads upward. For a length of 40,
    // alignment 1 gives 10 + 40 + 20 = 70 and alignment 4 gives 10 + 50 + 40 = 100, while 0 starts
    // at the bottom of the box.
    const std::vector<Case> cases = {
        {0, rect.getBottom()},
        {1, rect.y + length + 20},
        {4, rect.y + (rect.height - length) / 2 + length},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << test.alignment);
        clear(rgb(255, 255, 255));
        EXPECT_EQ(drawable.drawVerticalText(text, rect, test.alignment), 1);
        native::Rect ink = inkBounds();
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.height(), 2 * ink.width()) << "the line runs up, not across";
        EXPECT_LE(std::abs(ink.height() - length), 4) << "in Arial 10 whatever the current font";
        EXPECT_LE(std::abs(middle(ink.left, ink.right) - middle(rect.x, rect.x + rect.width)), 4);
        // The window is one-sided: the ink may end up to four rows above the expected bottom but
        // never below it.
        EXPECT_LE(ink.bottom, test.expectedBottom);
        EXPECT_GE(ink.bottom, test.expectedBottom - 4);
    }
    EXPECT_EQ(drawable.getTextHeight(u""), lineHeight) << "the current font is selected again";
}

TEST_F(tyxDrawableTextTest, LabelReliefIsGreyCopiesUnderBlackText)
{
    struct Case {
        int effect;
        std::vector<std::pair<int, int>> greyOffsets;
    };
    // The offsets are x then y, so {0, -1} is a copy one row higher. Effect 0 is expected to look
    // exactly like effect 4.
    const std::vector<Case> cases = {
        {1, {{1, 1}}}, {2, {{0, 1}}}, {3, {{0, -1}}}, {4, {{-1, -1}, {1, 1}}}, {0, {{-1, -1}, {1, 1}}},
    };
    const tyxRect rect(20, 20, 150, 60);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << test.effect);
        native::Surface expected;
        ASSERT_TRUE(expected.create(surfaceWidth, surfaceHeight));
        expected.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, rgb(255, 255, 255));
        tyxGraphics reference;
        // The surface has to be attached before the font is selected, since setFont has no effect
        // without a device.
        reference.getNativeGraphic()->attachDC(&expected);
        reference.setFont(u"Arial", 20, 0, 0, 0);
        reference.setForegroundColor(tyxColor(128, 128, 128));
        // The grey copies go down first and the black text last. In the other order grey would
        // cover parts of the black strokes.
        for (const auto& [dx, dy] : test.greyOffsets)
            reference.drawText(u"Relief", tyxRect(rect.x + dx, rect.y + dy, rect.width, rect.height), 4, 1, 1);
        reference.setForegroundColor(tyxColor(0, 0, 0));
        reference.drawText(u"Relief", rect, 4, 1, 1);

        clear(rgb(255, 255, 255));
        // Blue is neither of the relief's colours, so a label drawn in the current text colour
        // would fail the comparison, and a missing restore would show afterwards.
        drawable.setForegroundColor(tyxColor(0, 0, 200));
        drawable.drawLabelText(u"Relief", rect, 4, test.effect);
        // Whole pictures are compared, because ink bounds alone could not tell a grey pixel from a
        // black one.
        int different = 0;
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                different += at(x, y) == expected.pixel(x, y) ? 0 : 1;
        EXPECT_EQ(different, 0);
        EXPECT_EQ(toNative(drawable.getForegroundColor()), rgb(0, 0, 200)) << "the text colour is set back";
    }
}

TEST_F(tyxDrawableTextTest, WrappingForPrintFillsTheLastLinesFirst)
{
    const int twoWords = drawable.getTextWidth(u"bb cc");
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    };
    // Spaces alone separate words here: runs count as one, those at the ends vanish, and a newline
    // stays inside its word. A word wider than the width still gets a line of its own, and text
    // without words gives no lines at all.
    const std::vector<Case> cases = {
        {u"aa bb cc", twoWords, {u"aa", u"bb cc"}},
        {u"aa bb cc", 10000, {u"aa bb cc"}},
        {u"aa  bb   cc ", twoWords, {u"aa", u"bb cc"}},
        {u"aa bb cc", 1, {u"aa", u"bb", u"cc"}},
        {u"a\nb c", 10000, {u"a\nb c"}},
        {u"", 100, {}},
        {u"   ", 100, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(tyxString(test.text).toUtf8());
        // The vector starts with a stale line, so a call that appends instead of replacing fails,
        // even for the empty text.
        std::vector<tyxString> lines{tyxString(u"left over")};
        drawable.wrapTextToLines(tyxString(test.text), lines, test.width);
        std::vector<std::u16string> got;
        for (const tyxString& line : lines)
            got.emplace_back(line.view());
        EXPECT_EQ(got, test.lines);
    }
}

// A window remakes its back buffer at every resize; the next paint must measure in the
// font the drawing context says is selected.
TEST_F(tyxDrawableTextTest, ABackBufferKeepsTheSelectedFontWhenItIsMadeAgain)
{
    tyxGraphics back;
    back.createBackBuffer(nullptr, 50, 50);
    EXPECT_FALSE(back.getNativeGraphic()->isActive());
    back.createBackBuffer(&drawable, 50, 50);
    ASSERT_TRUE(back.getNativeGraphic()->isActive());
    // This must come after a successful createBackBuffer, because an inactive graphics does not
    // remember a font.
    back.setFont(u"Arial", 20, 0, 0, 0);
    back.createBackBuffer(&drawable, 80, 60);
    // Both the measured height and the font on the surface itself are checked, as one could
    // survive the remake while the other is lost.
    EXPECT_EQ(back.getTextHeight(u""), lineHeight);
    EXPECT_EQ(back.getNativeGraphic()->getDC()->font().pointSize, 20);

    back.fillRectWithColor(tyxRect(0, 0, 81, 61), tyxColor(0, 0, 255));
    EXPECT_EQ(drawable.copyFrom(nullptr, 0, 0, 10, 10, 0, 0), 0);
    // The copy lands at (5, 5) and is 80 by 60, so the blue ends at 5 + 80 = 85 and 5 + 60 = 65. A
    // null source, or one whose buffer was released, copies nothing and returns 0.
    EXPECT_NE(drawable.copyFrom(&back, 5, 5, 80, 60, 0, 0), 0);
    EXPECT_EQ(boundsOf(rgb(0, 0, 255)), (native::Rect{5, 5, 85, 65}));
    back.releaseBackBuffer();
    EXPECT_FALSE(back.getNativeGraphic()->isActive());
    EXPECT_EQ(drawable.copyFrom(&back, 0, 0, 10, 10, 0, 0), 0);
}

// A message box lays its text out as a system box does: the blank lines and indents the
// text carries stay, only an over-long paragraph wraps.
TEST_F(tyxDrawableTextTest, MessageBoxLinesKeepEmptyLinesAndIndents)
{
    const int twoWords = drawable.getTextWidth(u"word word");
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    };
    // The sequences \r\n, \r and \n each count as one break, and a break at the very end adds an
    // empty line. Leading spaces stay, while a run between words shrinks to one space. Empty text
    // gives one empty line, unlike wrapTextToLines, which gives none, and a word that is too wide
    // is not split.
    const std::vector<Case> cases = {
        {u"Product Name:\n     Mug\n\nPrice Per Unit:\n     12.50", 1000,
         {u"Product Name:", u"     Mug", u"", u"Price Per Unit:", u"     12.50"}},
        {u"a\r\nb\rc\n", 1000, {u"a", u"b", u"c", u""}},
        {u"word word word", twoWords, {u"word word", u"word"}},
        {u"  word  word", 1000, {u"  word word"}},
        {u"", 1000, {u""}},
        {u"enormouslywideword", 5, {u"enormouslywideword"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(tyxString(test.text).toUtf8());
        std::vector<std::u16string> got;
        for (const tyxString& line : messageBoxLines(drawable, tyxString(test.text), test.width))
            got.emplace_back(line.view());
        EXPECT_EQ(got, test.lines);
    }
}

namespace {

// Keeps a copy of each reported line, so that the tests can examine them after the drawing is
// done.
class RecordedLines : public DrawnLineListener {
public:
    void lineDrawn(const DrawnLine& line) override { lines.push_back(line); }
    std::vector<DrawnLine> lines;
};

} // namespace

// A listener hears each line as it was drawn: cut only once shrunk to the floor, and never
// wider than its box.
TEST_F(tyxDrawableTextTest, AListenerHearsWhatEachLineBecame)
{
    RecordedLines recorded;
    drawable.getNativeGraphic()->setDrawnLineListener(&recorded);
    const tyxString caption = u"Change Item Price";
    const int natural = drawable.getTextWidth(caption);
    // The first width fits, the second is within reach of shrinking, and a third of the natural
    // width lies below the three-quarter floor, so that line has to be cut.
    for (int width : {natural + 10, natural * 9 / 10, natural / 3})
        drawable.drawText(caption, tyxRect(10, 10, width, lineHeight), 4, 1, 1);
    // The recorder is a local and the drawable belongs to the fixture, so the pointer must be
    // taken back before this scope ends.
    drawable.getNativeGraphic()->setDrawnLineListener(nullptr);
    drawable.drawText(caption, tyxRect(10, 10, 5, lineHeight), 4, 1, 1);
    ASSERT_EQ(recorded.lines.size(), 3u) << "nothing is heard once the listener is gone";
    const DrawnLine& whole = recorded.lines[0];
    EXPECT_EQ(whole.shown, caption.toUtf8());
    EXPECT_EQ(whole.shownPoints, 20);
    EXPECT_FALSE(whole.cut);
    // With 10 spare pixels, for example, the line starts at 10 + 10 / 2 = 15.
    EXPECT_EQ(whole.left, 10 + (whole.box.width - whole.width) / 2) << "centred";
    const DrawnLine& shrunk = recorded.lines[1];
    EXPECT_EQ(shrunk.shown, caption.toUtf8());
    EXPECT_LT(shrunk.shownPoints, 20);
    EXPECT_FALSE(shrunk.cut);
    const DrawnLine& cut = recorded.lines[2];
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.shownPoints, 15) << "three quarters of 20 points";
    // The shown text is UTF-8, in which the single ellipsis character takes three bytes.
    EXPECT_EQ(cut.shown.substr(cut.shown.size() - 3), "\xE2\x80\xA6");
    for (const DrawnLine& line : recorded.lines) {
        EXPECT_EQ(line.givenPoints, 20);
        EXPECT_LE(line.width, line.box.width) << line.shown;
    }
}

// A report cell on screen (the report viewer's listings) is fitted by the printer's rule,
// down to half its size; the screen's own cut must never come first, at any column width.
TEST_F(tyxDrawableTextTest, AReportCellIsCutOnScreenOnlyOnceThePrinterShrankItAllItCould)
{
    PrintLine line;
    line.cells.resize(1);
    line.cells[0].text = u"ORDERED QUANTITY";
    line.cells[0].fontSize = 7;
    line.cells[0].alignment = 4;
    // The natural width has to be measured in the cell's own size, 7 points, because the range of
    // widths below is built from it.
    drawable.setFont(u"Arial", 7, 0, 0, 0);
    const int natural = drawable.getTextWidth(line.cells[0].text);
    RecordedLines recorded;
    drawable.getNativeGraphic()->setDrawnLineListener(&recorded);
    // Stepping one pixel at a time reaches the widths where rounding decides between shrinking and
    // cutting, which a few chosen widths could miss.
    for (int width = natural / 2; width <= natural + 12; ++width) {
        int height = 0;
        tyxLinePrinter::drawLine(drawable, 10, 0, width, line, height);
    }
    drawable.getNativeGraphic()->setDrawnLineListener(nullptr);
    // Without a recorded line the loop below would pass without having checked anything.
    ASSERT_FALSE(recorded.lines.empty());
    // givenPoints is the size the screen was asked to draw in, after the printer's own shrinking.
    // A cut at 7 or 6 points fails, while one at 5 or fewer is accepted.
    for (const DrawnLine& drawn : recorded.lines)
        EXPECT_FALSE(drawn.cut && drawn.givenPoints > 5) << "\"" << drawn.shown << "\" cut at " << drawn.givenPoints
                                                       << " points in " << drawn.box.width << " pixels";
}

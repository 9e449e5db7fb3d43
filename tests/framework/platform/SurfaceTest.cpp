/*
 * Draws on small in-memory surfaces and PDF pages and reads single pixels or text sizes back to
 * pin down the drawing rules. The shared surface is 120 by 40 and starts white in each test, so
 * any other colour was put there by the test itself. Rectangles are given as left, top, right,
 * bottom, with the right and bottom edges left out. Tests of kept layouts and kept pictures
 * compare against a surface that has drawn nothing before, or count calls of the painter. PDF
 * tests must call finishPdf before the file is read by another program.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/Image.h"
#include "framework/platform/Surface.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace native;

namespace {
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

// Columns that hold any pixel other than the background.
std::pair<int, int> inkColumns(const Surface& surface, Color background)
{
    // The start values are crossed on purpose: a surface with nothing but background returns
    // {width, -1}, so first > last tells the caller that no ink was found.
    int first = surface.width(), last = -1;
    for (int x = 0; x < surface.width(); ++x)
        for (int y = 0; y < surface.height(); ++y)
            if (!(surface.pixel(x, y) == background)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}
} // namespace

class SurfaceTest : public HeadlessFixture {
protected:
    void SetUp() override
    {
        HeadlessFixture::SetUp();
        // A fatal failure here keeps the test body from running, so the tests can use the surface
        // without checking it again.
        ASSERT_TRUE(surface.create(120, 40));
        surface.fillRect({0, 0, 120, 40}, white);
    }
    Surface surface;
};

TEST_F(SurfaceTest, FillAndClosedOutlineMeetAtTheLastColumnAndRow)
{
    // The framework fills a 100 by 20 rectangle as (0, 0)..(99, 19) exclusive and
    // outlines it through (99, 19).
    surface.setBackgroundColor(blue);
    // Without a colour argument the fill takes the background colour. The last pixel filled is
    // (98, 18), which leaves column 99 and row 19 to the outline.
    ASSERT_TRUE(surface.fillRect({0, 0, 99, 19}));
    surface.setTextColor(red);
    // The first point is repeated at the end because five points give four sides; with four points
    // the left side would be missing.
    const Point outline[] = {{0, 0}, {99, 0}, {99, 19}, {0, 19}, {0, 0}};
    ASSERT_TRUE(surface.drawPolyline(outline, 5));
    EXPECT_EQ(surface.pixel(98, 18), blue);
    EXPECT_EQ(surface.pixel(99, 10), red);
    EXPECT_EQ(surface.pixel(50, 19), red);
    EXPECT_EQ(surface.pixel(99, 19), red);
    EXPECT_EQ(surface.pixel(100, 10), white);
    EXPECT_EQ(surface.pixel(50, 20), white);
}

TEST_F(SurfaceTest, LinesLeaveTheirEndPointAndOutlinesStayInside)
{
    surface.setTextColor(black);
    // From x = 0 to x = 5 the pixels 0 to 4 are drawn. Lines joined end to end therefore do not
    // paint the shared point twice.
    surface.drawLine(0, 0, 5, 0);
    EXPECT_EQ(surface.pixel(4, 0), black);
    EXPECT_EQ(surface.pixel(5, 0), white);
    surface.drawLine(10, 10, 14, 14);
    EXPECT_EQ(surface.pixel(13, 13), black);
    EXPECT_EQ(surface.pixel(14, 14), white);

    // The outline uses the same exclusive edges as a fill: right 30 and bottom 25 put its last
    // pixel at (29, 24), and the inside stays untouched.
    ASSERT_TRUE(surface.drawRectOutline({20, 20, 30, 25}));
    EXPECT_EQ(surface.pixel(29, 24), black);
    EXPECT_EQ(surface.pixel(30, 24), white);
    EXPECT_EQ(surface.pixel(25, 22), white);
}

TEST_F(SurfaceTest, FocusRectangleDrawnTwiceLeavesNoTrace)
{
    surface.fillRect({0, 0, 60, 40}, Color{30, 90, 150});
    Surface before;
    ASSERT_TRUE(before.create(120, 40));
    // The arguments after the source are the target's left and top, then width and height, then
    // the source's left and top. This copy is the reference for the comparison below.
    before.copyFrom(surface, 0, 0, 120, 40, 0, 0);
    ASSERT_TRUE(surface.drawFocusRect({5, 5, 50, 30}));
    // Without this check a focus rectangle that draws nothing at all would pass the comparison
    // that follows.
    EXPECT_FALSE(surface.pixel(5, 5) == before.pixel(5, 5));
    // The second call must use the same rectangle, since it undoes the first one pixel by pixel.
    surface.drawFocusRect({5, 5, 50, 30});
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            ASSERT_EQ(surface.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST_F(SurfaceTest, ClipAndCopyMoveOnlyWhatTheyShould)
{
    // The clip has exclusive edges too: of the fill over the whole surface only columns and rows 0
    // to 9 turn red.
    surface.setClipRect({0, 0, 10, 10});
    surface.fillRect({0, 0, 120, 40}, red);
    surface.resetClip();
    EXPECT_EQ(surface.pixel(9, 9), red);
    EXPECT_EQ(surface.pixel(10, 9), white);

    Surface target;
    ASSERT_TRUE(target.create(50, 50));
    target.fillRect({0, 0, 50, 50}, blue);
    // Target pixel (x, y) comes from source (x - 15, y - 15), so (24, 24) reads (9, 9), the last
    // red one. The copied block starts at (20, 20), which leaves (19, 19) blue.
    ASSERT_TRUE(target.copyFrom(surface, 20, 20, 10, 10, 5, 5));
    EXPECT_EQ(target.pixel(24, 24), red);  // source (9, 9)
    EXPECT_EQ(target.pixel(25, 25), white); // source (10, 10)
    EXPECT_EQ(target.pixel(19, 19), blue);
}

TEST_F(SurfaceTest, ArialMeasuresAsLiberationSansWithOneLineHeight)
{
    std::vector<std::string> families = listFontFamilies();
    // The comparison below means little unless this family is installed, so its presence is
    // checked first.
    EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Sans"), families.end());
    surface.setFont(FontSpec{"Arial", 10});
    TextSize arial = surface.measureText("Total due: 12.50");
    surface.setFont(FontSpec{"Liberation Sans", 10});
    TextSize liberation = surface.measureText("Total due: 12.50");
    EXPECT_EQ(arial.width, liberation.width);
    EXPECT_EQ(arial.height, liberation.height);
    // One text has no descenders and the other has nothing but descenders. Equal heights show that
    // the height belongs to the font's line and not to the letters measured.
    EXPECT_EQ(surface.measureText("AAA").height, surface.measureText("gjy").height);
    EXPECT_EQ(surface.measureText("").width, 0);
    surface.setFont(FontSpec{"Arial", 10, true});
    EXPECT_GT(surface.measureText("Total due: 12.50").width, arial.width) << "bold is wider";
}

TEST_F(SurfaceTest, TextIsPlacedByItsFormatAndOpaqueModeFillsItsBox)
{
    surface.setTextColor(black);
    surface.setTransparentBackground(true);
    ASSERT_TRUE(surface.drawText("MMM", {0, 0, 120, 40}, textFormat::center | textFormat::singleLine | textFormat::verticalCenter));
    auto [first, last] = inkColumns(surface, white);
    // Fails if no ink was found, in which case the middle computed below would be meaningless.
    ASSERT_LE(first, last);
    // The middle of a 120 pixel box is 60; the tolerance leaves room for the blank margins inside
    // the glyphs and for rounding to whole columns.
    EXPECT_NEAR((first + last) / 2.0, 60, 2.5);

    surface.fillRect({0, 0, 120, 40}, white);
    surface.drawText("MMM", {0, 0, 120, 40}, textFormat::right | textFormat::singleLine);
    // The last column is 119, so right-aligned text may leave at most four blank columns after its
    // ink.
    EXPECT_GE(inkColumns(surface, white).second, 115);

    surface.fillRect({0, 0, 120, 40}, white);
    surface.setTransparentBackground(false);
    surface.setBackgroundColor(blue);
    // A space has no ink of its own, so a blue pixel can come only from the filled background of
    // the text.
    surface.drawText(" ", {0, 0, 120, 40}, textFormat::singleLine);
    EXPECT_EQ(surface.pixel(1, 1), blue);
}

TEST_F(SurfaceTest, PngRoundTripKeepsThePixels)
{
    surface.fillRect({10, 10, 20, 20}, Color{12, 34, 56});
    std::string path = (folder / "surface.png").string();
    ASSERT_TRUE(surface.writePng(path));
    std::shared_ptr<const Image> image = Image::load(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 120);
    // The filled square covers 10 to 19 in both directions: (15, 15) lies inside it and (25, 25)
    // outside.
    EXPECT_EQ(image->pixel(15, 15), (Color{12, 34, 56}));
    EXPECT_EQ(image->pixel(25, 25), white);
}

TEST_F(SurfaceTest, ASurfaceWithoutPixelsDrawsNothing)
{
    Surface empty;
    // A width of zero is refused. The object can still be called afterwards, and each call reports
    // failure through its return value.
    EXPECT_FALSE(empty.create(0, 10));
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.fillRect({0, 0, 5, 5}, red));
    EXPECT_FALSE(empty.drawText("x", {0, 0, 5, 5}, 0));
    EXPECT_FALSE(empty.writePng((folder / "none.png").string()));
    // Left and right are both 5, so the width is zero although the height is 4. This surface does
    // have pixels; the refusal comes from the rectangle alone.
    EXPECT_FALSE(surface.fillRect({5, 5, 5, 9}, red)) << "an empty rectangle is not drawn";
}

TEST_F(SurfaceTest, MarksAfterTextDrawOnlyInsideTheirRectangle)
{
    surface.setTextColor(black);
    surface.setTransparentBackground(true);
    surface.setBackgroundColor(blue); // the polygon's fill
    for (int mark = 0; mark < 3; ++mark) {
        SCOPED_TRACE(mark);
        surface.fillRect({0, 0, 120, 40}, white);
        surface.drawText("Ab", {0, 0, 40, 20}, textFormat::singleLine);
        // The triangle fits the same area as the two marks, from column 80 to 95 and row 10 to 25,
        // so one set of checks serves all three.
        const Point triangle[] = {{80, 10}, {95, 18}, {80, 25}};
        if (mark == 0)
            surface.drawRadioMark({80, 10, 95, 25}, true, true);
        else if (mark == 1)
            surface.drawCheckMark({80, 10, 95, 25}, true, true);
        else
            surface.fillPolygon(triangle, 3);
        // The text box ends at column 40 and the marks begin at 80. A stray line joining the end
        // of the text to the mark would have to cross this gap.
        for (int x = 45; x < 78; ++x)
            for (int y = 0; y < 40; ++y)
                ASSERT_EQ(surface.pixel(x, y), white) << x << "," << y;
        // This is near the middle of the mark's area and shows that something was drawn there; an
        // empty result would also leave the gap white.
        EXPECT_FALSE(surface.pixel(87, 17) == white);
    }
}

TEST_F(SurfaceTest, PdfPagesUseThePrinterResolution)
{
    std::string path = (folder / "job.pdf").string();
    Surface page;
    // The page size is in points, 72 to the inch, and the last argument is the resolution: 612 *
    // 600 / 72 = 5100 and 792 * 600 / 72 = 6600 device pixels.
    ASSERT_TRUE(page.createPdf(path, 612, 792, 600));
    EXPECT_TRUE(page.isPdf());
    EXPECT_EQ(page.width(), 5100);
    EXPECT_EQ(page.height(), 6600);
    page.setFont(FontSpec{"Arial", 10});
    TextSize printed = page.measureText("Receipt 1042");
    surface.setFont(FontSpec{"Arial", 10});
    TextSize screen = surface.measureText("Receipt 1042");
    // The same font size takes 600 / 96 = 6.25 times as many pixels on the page as on the screen.
    // The tolerance covers the rounding of widths at the coarse screen resolution.
    EXPECT_NEAR(static_cast<double>(printed.width) / screen.width, 600.0 / 96, 0.6) << "a 10 point font at 600 dpi";
    EXPECT_TRUE(page.drawText("Receipt 1042", {300, 300, 4800, 600}, textFormat::singleLine));
    EXPECT_TRUE(page.fillRect({300, 700, 4800, 720}, black));
    EXPECT_FALSE(surface.copyFrom(page, 0, 0, 10, 10, 0, 0)) << "a PDF page has no pixels";
    ASSERT_TRUE(page.newPage());
    page.drawText("Page 2", {300, 300, 4800, 600}, textFormat::singleLine);
    // The file is complete only after this call, which also ends the surface's use as a page until
    // it is created again.
    ASSERT_TRUE(page.finishPdf());
    EXPECT_FALSE(page.isValid());

    std::string info = (folder / "info.txt").string();
    // The pdfinfo tool has to be on the search path. Its output goes to a file because std::system
    // returns nothing but the exit status.
    ASSERT_EQ(std::system(("pdfinfo '" + path + "' > '" + info + "'").c_str()), 0);
    std::ifstream lines(info);
    std::string line;
    bool twoPages = false;
    // Searching backwards from position 0 can match only at the start, so this picks the one line
    // that begins with the label.
    while (std::getline(lines, line))
        if (line.rfind("Pages:", 0) == 0)
            twoPages = line.find(" 2") != std::string::npos;
    EXPECT_TRUE(twoPages);
    // The parent folder does not exist and is not created for the caller. The page object itself
    // can be used again after finishPdf.
    EXPECT_FALSE(page.createPdf((folder / "missing" / "job.pdf").string(), 612, 792, 600));
}

TEST_F(SurfaceTest, ACharacterNoFontHasIsABoxOfTheLinesSizeOnScreenAndPage)
{
    Surface page;
    ASSERT_TRUE(page.createPdf((folder / "job.pdf").string(), 612, 792, 600));
    // Both devices go through the same checks, since screen and page measure at different
    // resolutions and could choose different substitutes.
    for (Surface* device : {&surface, &page}) {
        device->setFont(FontSpec{"Arial", 10});
        const TextSize plain = device->measureText("Private use");
        // Plane 16: GNU Unifont (CSUR) draws the private-use points of the first plane.
        const TextSize missing = device->measureText("Private \U0010FFFD use");
        // A substitute font with taller lines would raise the height of the whole text; it has to
        // stay that of the plain line.
        EXPECT_EQ(missing.height, plain.height) << (device->isPdf() ? "page" : "screen");
        // The second text has one box and one space more than the first, which must not add half
        // the width: with a plain width of 70 the limit is 105.
        EXPECT_LT(missing.width, plain.width * 3 / 2) << (device->isPdf() ? "page" : "screen");
        EXPECT_EQ(device->measureText("Private \u25A1 use").width, missing.width) << "a plain box";
    }
    ASSERT_TRUE(page.finishPdf());
}

TEST_F(SurfaceTest, PrintingToPdfOrAnUnknownQueueFailsWithAReason)
{
    // Zero is the failure result, and the reason is then read from getLastErrorText. "PDF" appears
    // in the printer list, yet it is not a queue that can take a file.
    EXPECT_EQ(printFile("PDF", "/nonexistent.pdf", "Receipt"), 0);
    EXPECT_NE(getLastErrorText().find("not a print queue"), std::string::npos);
    EXPECT_EQ(printFile("no-such-queue-here", "/nonexistent.pdf", "Receipt"), 0);
    EXPECT_NE(getLastErrorText().find("no-such-queue-here"), std::string::npos);
}

namespace {

bool samePixels(const Surface& a, const Surface& b)
{
    // The sizes are compared first so that the loops never ask b for a pixel outside it.
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y)))
                return false;
    return true;
}

// One drawing with everything that can change its result, so that the same call can be repeated on
// several surfaces. The name is used only to label a failure.
struct TextDrawing {
    const char* name;
    FontSpec font;
    std::string text;
    Rect box;
    unsigned format;
};

// Clears the whole target and sets colour, background mode and font each time, so these do not
// carry over from an earlier drawing. The font stays selected, and the callers' measureText
// afterwards relies on that.
void drawOn(Surface& target, const TextDrawing& drawing)
{
    target.fillRect({0, 0, target.width(), target.height()}, white);
    target.setTextColor(black);
    target.setTransparentBackground(true);
    target.setFont(drawing.font);
    target.drawText(drawing.text, drawing.box, drawing.format);
}

} // namespace

// A text drawn or measured once is kept laid out; whatever differs in the next call (text,
// any part of the font, wrap width, alignment) must give what a fresh surface draws.
TEST_F(SurfaceTest, KeptTextLayoutsAreNeverServedForAnotherTextFontOrBox)
{
    using namespace textFormat;
    FontSpec arial;
    FontSpec bold = arial, italic = arial, underlined = arial, larger = arial, serif = arial;
    bold.bold = true;
    italic.italic = true;
    underlined.underline = true;
    larger.pointSize = 12;
    serif.face = "DejaVu Serif";
    const unsigned line = singleLine | verticalCenter;
    // Each case below differs from this drawing in one respect, apart from the first, which
    // repeats it exactly, and the wrapped ones, which also give up vertical centring.
    const TextDrawing first{"first", arial, "Total 12.50", {0, 0, 120, 40}, line};
    const std::vector<TextDrawing> cases = {
        {"same again", arial, "Total 12.50", {0, 0, 120, 40}, line},
        {"one character more", arial, "Total 112.50", {0, 0, 120, 40}, line},
        {"bold", bold, "Total 12.50", {0, 0, 120, 40}, line},
        {"italic", italic, "Total 12.50", {0, 0, 120, 40}, line},
        {"underlined", underlined, "Total 12.50", {0, 0, 120, 40}, line},
        {"larger", larger, "Total 12.50", {0, 0, 120, 40}, line},
        {"another face", serif, "Total 12.50", {0, 0, 120, 40}, line},
        {"right aligned", arial, "Total 12.50", {0, 0, 120, 40}, line | right},
        {"centred", arial, "Total 12.50", {0, 0, 120, 40}, line | center},
        {"wrapped", arial, "Total 12.50", {0, 0, 120, 40}, wordBreak},
        {"wrapped narrower", arial, "Total 12.50", {0, 0, 40, 40}, wordBreak},
    };
    for (const TextDrawing& drawing : cases) {
        SCOPED_TRACE(drawing.name);
        // Drawing the first text beforehand is what gives the surface a kept layout that could
        // wrongly be reused for the case.
        drawOn(surface, first);
        const TextSize measuredFirst = surface.measureText(first.text);
        drawOn(surface, drawing);
        // This surface has not drawn the first text, so it shows what the case must look like.
        Surface fresh;
        ASSERT_TRUE(fresh.create(surface.width(), surface.height()));
        drawOn(fresh, drawing);
        EXPECT_TRUE(samePixels(surface, fresh));
        EXPECT_EQ(surface.measureText(drawing.text).width, fresh.measureText(drawing.text).width);
        // Going back to the first font checks the other direction: the case must not have replaced
        // what was kept for the first text.
        surface.setFont(first.font);
        EXPECT_EQ(surface.measureText(first.text).width, measuredFirst.width);
    }
}

TEST_F(SurfaceTest, ATextDrawnAfterManyOthersStillDrawsAndMeasuresTheSame)
{
    const TextDrawing amount{"amount", FontSpec{}, "1234.56", {0, 0, 120, 40},
                             textFormat::singleLine | textFormat::right};
    Surface fresh;
    ASSERT_TRUE(fresh.create(surface.width(), surface.height()));
    drawOn(fresh, amount);
    // Both the picture and the width are taken before the many other texts, as the values to
    // compare with later.
    const int width = fresh.measureText(amount.text).width;
    drawOn(surface, amount);
    // More texts than are kept, so the first ones have been let go.
    for (int i = 0; i < 1500; ++i)
        ASSERT_GT(surface.measureText("Line " + std::to_string(i)).width, 0);
    drawOn(surface, amount);
    EXPECT_TRUE(samePixels(surface, fresh));
    EXPECT_EQ(surface.measureText(amount.text).width, width);
    EXPECT_EQ(surface.measureText("").width, 0);
}

namespace {

// Passed to the painter as its context. The count tells whether a picture was painted anew or
// taken from the kept ones.
struct KeptFace {
    int paints = 0;
    Color color{0, 128, 0};
};

// Fills all but the last column, so what lies under that column must stay.
void paintFace(Surface& target, int left, int top, const void* context)
{
    // The context arrives as const, but the counter has to change. The cast is allowed because the
    // tests pass objects that are not const themselves.
    auto& face = *static_cast<KeptFace*>(const_cast<void*>(context));
    ++face.paints;
    target.fillRect({left, top, left + 9, top + 10}, face.color);
}

} // namespace

TEST_F(SurfaceTest, KeptPicturesArePaintedOncePerKeyAndSizeAndLeaveUntouchedPixels)
{
    KeptFace face;
    // The arguments are key, left, top, width and height, then the painter and its context. The
    // second call has the same key and size at another place, so the painter runs once for both.
    ASSERT_TRUE(surface.drawKept(7, 0, 0, 10, 10, paintFace, &face));
    ASSERT_TRUE(surface.drawKept(7, 20, 5, 10, 10, paintFace, &face));
    EXPECT_EQ(face.paints, 1);
    EXPECT_EQ(surface.pixel(20, 5), face.color);
    // The painter fills 9 of the 10 columns: at left 20 and top 5 the last painted pixel is (28,
    // 14). Column 29 belongs to the picture but must keep the white below it.
    EXPECT_EQ(surface.pixel(28, 14), face.color);
    EXPECT_EQ(surface.pixel(29, 5), white);
    EXPECT_EQ(surface.pixel(30, 5), white);

    // Another key or another size is painted anew; the clip holds for kept pictures too.
    KeptFace other{0, Color{0, 0, 200}};
    surface.drawKept(8, 40, 0, 10, 10, paintFace, &other);
    surface.drawKept(8, 60, 0, 12, 10, paintFace, &other);
    // Key 8 was drawn 10 wide and then 12 wide. The key alone does not identify a picture, so each
    // size costs one call.
    EXPECT_EQ(other.paints, 2);
    surface.setClipRect({80, 0, 85, 40});
    surface.drawKept(7, 80, 0, 10, 10, paintFace, &face);
    surface.resetClip();
    EXPECT_EQ(surface.pixel(84, 0), face.color);
    EXPECT_EQ(surface.pixel(85, 0), white);

    // New pixels start without kept pictures; nothing is drawn without pixels or size.
    ASSERT_TRUE(surface.create(120, 40));
    surface.drawKept(7, 0, 0, 10, 10, paintFace, &face);
    EXPECT_EQ(face.paints, 2);
    EXPECT_FALSE(surface.drawKept(7, 0, 0, 0, 10, paintFace, &face));
    Surface none;
    EXPECT_FALSE(none.drawKept(7, 0, 0, 10, 10, paintFace, &face));

    // A printer page gets the painter's own drawing each time, never a picture of it.
    Surface page;
    ASSERT_TRUE(page.createPdf((folder / "kept.pdf").string(), 612, 792, 600));
    page.drawKept(7, 100, 100, 10, 10, paintFace, &face);
    page.drawKept(7, 200, 100, 10, 10, paintFace, &face);
    // Two calls so far and one for each drawing on the page make 4. The two refused drawings in
    // between must not have called the painter.
    EXPECT_EQ(face.paints, 4);
    EXPECT_TRUE(page.finishPdf());
}

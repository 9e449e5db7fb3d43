/*
 * Checks radio buttons, check boxes, check cells, design tiles, field boxes and small icons by
 * reading pixels back from the fixture's surface. Most tests clear to a background colour, draw
 * one control and compare the bounds or number of painted pixels with positions worked out from
 * the rectangle. The background is chosen so that the colours under test stand out from it. A last
 * test needs no surface and covers the translation functions.
 */
#include "DrawingFixture.h"

#include "framework/ui/LanguageService.h"

#include <vector>

class tyxDrawableMarksTest : public DrawingFixture {
protected:
    // The base set-up runs first, since the drawable belongs to it. Every test here then starts
    // with the same font, and the expected positions follow from its height instead of being fixed
    // numbers.
    void SetUp() override
    {
        DrawingFixture::SetUp();
        drawable.setFont(u"Arial", 10, 0, 0, 0);
        side = drawable.getTextHeight(u"");
    }

    // Inside the rectangle (exclusive edges)?
    static bool inside(const native::Rect& area, int x, int y) { return area.contains(x, y); }

    // Edge of the square that holds a radio or check box mark, taken from the text height of the
    // font set above.
    int side = 0;
};

// Only a mark without caption is placed by the alignment.
TEST_F(tyxDrawableMarksTest, RadioMarksArePlacedByAlignmentOnlyWithoutACaption)
{
    const tyxRect rect(20, 20, 120, 40);
    struct Case {
        const char16_t* caption;
        int alignment;
        int markLeft;
    };
    // With a side of 16 the mark alone starts at 20 for left, 20 + (120 - 16) / 2 = 72 for centre
    // and 20 + 120 - 1 - 16 = 123 for right. With a caption it stays at 20 whatever the alignment.
    const std::vector<Case> cases = {
        {u"", 0, rect.x},
        {u"", 4, rect.x + (rect.width - side) / 2},
        {u"", 2, rect.x + rect.width - 1 - side},
        {u"Yes", 0, rect.x},
        {u"Yes", 4, rect.x},
        {u"Yes", 2, rect.x},
    };
    // Centred and then raised by one pixel: a side of 16 gives 20 + 12 - 1 = 31. The maximum keeps
    // the mark from starting above the rectangle when the font is taller than it.
    const int top = std::max(rect.y, rect.y + (rect.height - side) / 2 - 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "caption \"" << tyxString(test.caption).toUtf8() << "\", alignment "
                                        << test.alignment);
        clear(rgb(255, 255, 255));
        drawable.drawRadioButton(rect, test.caption, 1, 1, test.alignment);
        native::Rect ink = inkBounds();
        // One pixel of play, as the outline of the mark need not touch the edge of its square.
        EXPECT_GE(ink.left, test.markLeft);
        EXPECT_LE(ink.left, test.markLeft + 1);
        EXPECT_GE(ink.top, top);
        EXPECT_LE(ink.top, top + 1);
        if (tyxString(test.caption).isEmpty()) {
            EXPECT_LE(ink.right, test.markLeft + side);
        } else {
            EXPECT_GT(ink.right, test.markLeft + side + 5) << "the caption right of the mark";
        }
    }
}

TEST_F(tyxDrawableMarksTest, CheckBoxesWithoutBackgroundPaintOnlyMarkAndCaption)
{
    // A colour the control does not use, so a pixel that is no longer magenta was painted by the
    // call.
    const native::Color magenta = rgb(255, 0, 255);
    const tyxRect rect(20, 20, 150, 30);
    const int top = std::max(rect.y, rect.y + (rect.height - side) / 2 - 1);
    struct Case {
        const char16_t* caption;
        int alignment;
        int markLeft;
    };
    // Unlike a radio button, a check box with a caption does follow alignment 2: the mark moves to
    // the right end and the caption takes the space to its left.
    const std::vector<Case> cases = {
        {u"", 0, rect.x},
        {u"", 4, rect.x + (rect.width - side) / 2},
        {u"Caption", 0, rect.x},
        {u"Caption", 2, rect.x + rect.width - 1 - side},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "caption \"" << tyxString(test.caption).toUtf8() << "\", alignment "
                                        << test.alignment);
        clear(magenta);
        drawable.drawCheckBox(rect, test.caption, 1, 1, 0, test.alignment, 1);
        native::Rect mark{test.markLeft, top, test.markLeft + side, top + side};
        // Stays empty for a mark without caption, so that painting outside the mark then counts as
        // a stray.
        native::Rect caption{};
        if (test.alignment == 2)
            caption = native::Rect{rect.x, rect.y, mark.left - 1, rect.y + rect.height};
        else if (!tyxString(test.caption).isEmpty())
            caption = native::Rect{mark.right + 4, rect.y, rect.getRight() - 2, rect.y + rect.height};
        int strays = 0;
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                if (!(at(x, y) == magenta) && !inside(mark, x, y) && !inside(caption, x, y))
                    ++strays;
        EXPECT_EQ(strays, 0);
        // More than three quarters of the square must be painted; for a side of 16, fewer than 64
        // of 256 pixels may stay magenta.
        EXPECT_LT(count(magenta, mark), side * side / 4) << "the mark is drawn";
        if (!caption.isEmpty()) {
            EXPECT_GT(caption.width() * caption.height() - count(magenta, caption), 10) << "the caption is drawn";
        }
    }

    clear(magenta);
    drawable.drawCheckBox(rect, u"Caption", 0, 1, 0, 0, 0);
    EXPECT_EQ(at(rect.getRight() - 1, rect.y), rgb(246, 246, 246)) << "with background the box is filled";
}

TEST_F(tyxDrawableMarksTest, CheckBoxFocusFramesTheMarkOnly)
{
    const tyxRect rect(20, 20, 150, 30);
    drawable.drawCheckBox(rect, u"Caption", 0, 1, 0, 0, 1);
    native::Rect unfocused = inkBounds();
    // Without this the ink of the first drawing would still be there and widen the second bounds.
    // The two calls differ only in the fifth argument, the focus.
    clear(rgb(255, 255, 255));
    drawable.drawCheckBox(rect, u"Caption", 0, 1, 1, 0, 1);
    native::Rect focused = inkBounds();
    EXPECT_EQ(focused.left, unfocused.left - 1) << "a frame just outside the mark";
    EXPECT_EQ(focused.right, unfocused.right) << "not around the caption";
}

TEST_F(tyxDrawableMarksTest, CheckCellsAreCrossedBoxesOrTicks)
{
    const native::Color black = rgb(0, 0, 0);
    const tyxRect rect(10, 10, 40, 20);
    struct Case {
        int alignment;
        int boxLeft;
    };
    // The box is 15 pixels square. Centred it starts at 10 + 25 / 2 = 22, rounded down. To the
    // right it starts at 35 and ends flush with the full width, without the pixel that radio
    // buttons and check boxes leave free.
    for (const Case& test : std::vector<Case>{{0, 10}, {2, 10 + 40 - 15}, {4, 10 + (40 - 15) / 2}}) {
        SCOPED_TRACE(testing::Message() << "alignment " << test.alignment);
        // Blue behind the box makes its white inside count as ink, so the bounds cover the whole
        // box.
        clear(rgb(0, 0, 255));
        drawable.drawCheckCell(rect, 1, 1, 0, test.alignment, 1);
        const int boxTop = 10 + (20 - 15) / 2;
        EXPECT_EQ(inkBounds(rgb(0, 0, 255)), (native::Rect{test.boxLeft, boxTop, test.boxLeft + 15, boxTop + 15}));
        EXPECT_EQ(at(test.boxLeft + 1, boxTop + 1), black) << "the cross";
        EXPECT_EQ(at(test.boxLeft + 13, boxTop + 1), black);
        EXPECT_EQ(at(test.boxLeft + 7, boxTop + 3), rgb(255, 255, 255)) << "white inside";
    }
    clear(rgb(0, 0, 255));
    drawable.drawCheckCell(rect, 0, 0, 0, 4, 1);
    EXPECT_EQ(count(black), 0) << "no cross when not checked";
    EXPECT_GT(count(rgb(212, 212, 212)), 0) << "grey when not enabled";

    clear(rgb(255, 255, 255));
    drawable.setForegroundColor(tyxColor(0, 128, 0));
    // The alignment passed is 0, yet the tick is expected in a centred square of 14, starting at
    // 10 + 26 / 2 = 23 across and 10 + 6 / 2 = 13 down. The limits are inequalities because the
    // tick need not fill that square.
    drawable.drawCheckCell(tyxRect(10, 10, 40, 20), 1, 0, 0, 0, 0);
    native::Rect tick = boundsOf(rgb(0, 128, 0));
    EXPECT_FALSE(tick.isEmpty()) << "a tick whatever checked says, in the text colour";
    EXPECT_GE(tick.left, 10 + (40 - 14) / 2);
    EXPECT_LE(tick.right, 10 + (40 - 14) / 2 + 14);
    EXPECT_GE(tick.top, 10 + (20 - 14) / 2);
}

TEST_F(tyxDrawableMarksTest, ADesignTileOfFortyPixelsHasMarginFiveAndHandlesTen)
{
    const tyxRect rect(100, 50, 40, 40);
    drawable.setForegroundColor(tyxColor(255, 0, 0));
    tyxRect inner;
    drawable.drawIconTile(rect, tyxString(), 0, 0, inner);
    // The frame lies at 105 and 134, so the inner area starts one pixel further in. Its width of
    // 29 suits the fills, which cover one pixel less than the width: 106 to 133, just inside the
    // frame.
    EXPECT_EQ(inner.x, 106);
    EXPECT_EQ(inner.y, 56);
    EXPECT_EQ(inner.width, 29);
    EXPECT_EQ(inner.height, 29);
    const native::Color red = rgb(255, 0, 0);
    EXPECT_EQ(at(105, 55), red) << "the frame of the inner area";
    EXPECT_EQ(at(134, 84), red);
    EXPECT_EQ(boundsOf(red), (native::Rect{101, 51, 138, 88}));
    // Margin and handle sizes also lose one pixel when filled: 5 by 10 becomes 4 by 9.
    EXPECT_EQ(count(red, native::Rect{101, 66, 105, 75}), 4 * 9) << "left handle";
    EXPECT_EQ(count(red, native::Rect{115, 51, 124, 55}), 9 * 4) << "top handle";
    EXPECT_EQ(at(100, 66), rgb(255, 255, 255));

    clear(rgb(255, 255, 255));
    drawable.drawIconTile(rect, u"Tile", 0, 1, inner);
    EXPECT_EQ(at(102, 52), rgb(177, 218, 250)) << "selected: filled with the selection colour";
    // Red was the foreground for the first tile, so black shows that a selected tile takes its
    // frame colour from elsewhere.
    EXPECT_EQ(at(105, 55), rgb(0, 0, 0)) << "and framed in the text colour";
}

TEST_F(tyxDrawableMarksTest, FieldBoxesAndSymbols)
{
    drawable.drawFieldBox(tyxRect(10, 10, 60, 20), u"Value", 0);
    EXPECT_EQ(at(65, 12), rgb(253, 253, 253));
    // The line is in the last row of the box, 10 + 20 - 1 = 29, and is one pixel shorter than the
    // width of 60.
    EXPECT_EQ(count(rgb(128, 128, 128), native::Rect{0, 29, surfaceWidth, 30}), 59) << "the bottom line";

    clear(rgb(255, 255, 255));
    drawable.drawFolderIcon(tyxRect(50, 50, 16, 11));
    // The edges are exclusive: a rectangle of 16 by 11 gives 15 columns but 12 rows, so the icon
    // reaches one row below the rectangle.
    EXPECT_EQ(boundsWhere([](native::Color c) { return !(c == rgb(255, 255, 255)); }), (native::Rect{50, 50, 65, 62}));
    EXPECT_EQ(at(50, 51), rgb(0, 0, 0)) << "the back panel's outline";
    EXPECT_EQ(at(51, 50), rgb(0, 0, 0)) << "the tab";
    EXPECT_EQ(at(51, 51), rgb(255, 255, 77));
    EXPECT_EQ(at(55, 57), rgb(166, 166, 77)) << "the front panel";

    clear(rgb(255, 255, 255));
    drawable.drawFileIcon(tyxRect(100, 100, 31, 35));
    // The icon is 11 by 15 and centred: (31 - 11) / 2 and (35 - 15) / 2 both give an offset of 10.
    EXPECT_EQ(boundsOf(rgb(134, 134, 134)), (native::Rect{110, 110, 121, 125}));
    EXPECT_EQ(at(112, 115), rgb(134, 134, 134)) << "a text line";
    EXPECT_EQ(at(112, 116), rgb(255, 255, 255));
}

// Trimming comes with the translation, so a caption of spaces alone ends up empty like an empty
// one. Editing a label is called with a null first argument and has to answer 0.
TEST(LanguageService, TheLeastServiceShowsCaptionsAsTheyAre)
{
    EXPECT_EQ(translate(u"  Save  ").toUtf8(), "Save");
    EXPECT_TRUE(translate(u"").isEmpty());
    EXPECT_TRUE(translate(u"   ").isEmpty());
    EXPECT_FALSE(isRightToLeft());
    EXPECT_EQ(editLabelTranslation(nullptr, tyxPoint(5, 5), u"Save", true), 0);
}

/*
 * Draws buttons, drop-down boxes, steppers and arrow buttons on an in-memory surface and checks
 * the resulting pixels. Tests call the fixture's drawable, then read single pixels, count a colour
 * or take the bounds of matching pixels. The surface is shared by the cases of a test, so it is
 * repainted before a measurement that earlier ink would spoil. The last test compares whole
 * surfaces, drawing the same faces a second time with basic fills.
 */
#include "DrawingFixture.h"

#include "framework/ui/DefaultColors.h"

#include <algorithm>
#include <functional>
#include <vector>

class tyxDrawableButtonsTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        drawable.setFont(u"Arial", 10, 0, 0, 0);
        drawable.setForegroundColor(tyxColor(0, 0, 0));
    }

    // Writes a solid red square as a PNG and returns its path. Pure red lets a test find the
    // picture again by colour, and captionInk() skips it because its red channel is not below 120.
    // The file name is fixed, so a second call in the same folder replaces the first picture.
    tyxString makePicture(int side)
    {
        native::Surface picture;
        EXPECT_TRUE(picture.create(side, side));
        picture.fillRect(native::Rect{0, 0, side, side}, rgb(255, 0, 0));
        std::string path = (folder / "picture.png").string();
        EXPECT_TRUE(picture.writePng(path));
        return utf8ToWide(path);
    }

    // Where the caption's ink lies: dark pixels only, so faces and pictures do not count.
    native::Rect captionInk() const
    {
        // All three channels must be below 120, which leaves out the grey frames at 128 and 158. A
        // black frame would count as ink, so tests that use this helper draw their buttons with
        // bordered set to 0.
        return boundsWhere([](native::Color c) { return c.red < 120 && c.green < 120 && c.blue < 120; });
    }
};

// The face: a gradient from the button colour plus its headroom (at most 50) at the
// top, down to the button colour; selected buttons are flat in the selection colour.
TEST_F(tyxDrawableButtonsTest, PushButtonFacesAndFrames)
{
    const tyxRect rect(20, 20, 90, 30);
    const native::Color black = rgb(0, 0, 0), focusGrey = rgb(158, 158, 158);
    const native::Color selection = rgb(177, 218, 250), top = rgb(255, 255, 255);
    struct Case {
        const char* name;
        int selected, bordered, focused;
        native::Color corner;     // (x, y)
        native::Color lastCorner; // (right, bottom)
    };
    // Without selection the black border wins over the focus grey. Selection suppresses the black
    // border but not the focus frame. In the selected and bordered case the last corner stays
    // white because the flat fill does not reach it and no outline covers it, so the cleared
    // ground shows.
    const std::vector<Case> cases = {
        {"plain", 0, 0, 0, top, rgb(241, 241, 241)},
        {"bordered", 0, 1, 0, black, black},
        {"bordered and focused", 0, 1, 1, black, black},
        {"focused", 0, 0, 1, focusGrey, focusGrey},
        {"selected and bordered: no black outline", 1, 1, 0, selection, rgb(255, 255, 255)},
        {"selected, bordered and focused", 1, 1, 1, focusGrey, focusGrey},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        drawable.drawButton(rect, tyxString(), 1, test.selected, test.bordered, test.focused);
        EXPECT_EQ(at(rect.x, rect.y), test.corner);
        EXPECT_EQ(at(rect.getRight(), rect.getBottom()), test.lastCorner);
        if (test.selected == 0 && test.bordered == 0 && test.focused == 0) {
            // (240, 240, 240) has a headroom of 15: fifteen bands from 255 down to 241.
            EXPECT_EQ(at(rect.x + 10, rect.y + 1), top);
            EXPECT_EQ(at(rect.x + 10, rect.getBottom()), rgb(241, 241, 241));
            // The 30 rows hold fifteen bands of two rows each. Row 15 lies in band 7, counted from
            // 0, which gives 255 - 7 = 248; the last row, 29, lies in band 14 and gives 241.
            EXPECT_EQ(at(rect.x + 10, rect.y + rect.height / 2), rgb(248, 248, 248));
        }
        if (test.selected != 0) {
            EXPECT_EQ(at(rect.x + 10, rect.y + 10), selection);
        }
    }
}

// A face given its colours shows them (the labour list's teal dates, a product's button
// colour); two alike colours, the defaults among them, leave the theme's colours.
TEST_F(tyxDrawableButtonsTest, APushButtonGivenColoursDrawsThem)
{
    const tyxRect rect(20, 20, 90, 30);
    struct Case {
        const char* name;
        tyxColor face, text;
        native::Color bottom;
        bool whiteInk;
    };
    // The third pair differs by only 10, 5 and 5 per channel, which is close enough to be treated
    // as no colours at all. Its expected bottom is therefore the theme's 241, not the red that was
    // passed.
    const std::vector<Case> cases = {
        {"teal with white text", tyxColor(0, 128, 128), tyxColor(255, 255, 255), rgb(0, 128, 128), true},
        {"none given", tyxColor(), tyxColor(), rgb(241, 241, 241), false},
        {"alike colours count as none", tyxColor(200, 0, 0), tyxColor(210, 5, 5), rgb(241, 241, 241), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        drawable.drawButton(rect, u"WWWW", 1, 0, 0, 0, tyxString(), 0, test.face, test.text);
        // The gradient ends at the face colour (within its last band).
        const native::Color bottom = at(rect.x + 3, rect.getBottom());
        EXPECT_NEAR(bottom.red, test.bottom.red, 3);
        EXPECT_NEAR(bottom.green, test.bottom.green, 3);
        EXPECT_NEAR(bottom.blue, test.bottom.blue, 3);
        // The lower half of the caption, below the theme face's white top rows.
        const native::Rect caption{rect.x + 1, rect.y + rect.height / 2 + 2, rect.getRight(), rect.y + rect.height / 2 + 6};
        EXPECT_EQ(count(rgb(255, 255, 255), caption) > 0, test.whiteInk);
    }
    clear(rgb(255, 255, 255));
    drawable.drawButton(rect, tyxString(), 1, 1, 0, 0, tyxString(), 0, tyxColor(0, 128, 128), tyxColor(255, 255, 255));
    EXPECT_EQ(at(rect.x + 10, rect.y + 10), rgb(177, 218, 250)) << "pressed: the selection colour";
}

// Captions pass through the language service, except under a picture. The service
// trims, so leading blanks show only where the caption is not translated.
TEST_F(tyxDrawableButtonsTest, CaptionsAreTranslatedExceptUnderAPicture)
{
    const tyxString picture = makePicture(16);
    const tyxRect rect(10, 10, 150, 90);
    struct Case {
        const char* name;
        tyxString image;
        int imageAbove;
        bool blanksShow;
    };
    const std::vector<Case> cases = {
        {"no picture", tyxString(), 0, false},
        {"picture at the left", picture, 0, false},
        {"picture above", picture, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        drawable.drawButton(rect, u"OK", 1, 0, 0, 0, test.image, test.imageAbove, tyxColor(), tyxColor(), 1);
        native::Rect plain = captionInk();
        clear(rgb(255, 255, 255));
        // The same caption with eight leading blanks. If it is translated the blanks are trimmed
        // and the ink lands on the same pixels; if it is drawn as given, the ink moves right by
        // more than 5 pixels.
        drawable.drawButton(rect, u"        OK", 1, 0, 0, 0, test.image, test.imageAbove, tyxColor(), tyxColor(), 1);
        native::Rect padded = captionInk();
        // Two empty rectangles would compare equal, so without this check the test could pass with
        // no caption drawn.
        ASSERT_FALSE(plain.isEmpty());
        if (test.blanksShow) {
            EXPECT_GT(padded.left, plain.left + 5);
        } else {
            EXPECT_EQ(padded, plain);
        }
    }
}

TEST_F(tyxDrawableButtonsTest, APictureAboveItsCaption)
{
    const tyxString picture = makePicture(16);
    const tyxRect rect(10, 10, 100, 80);
    drawable.drawButton(rect, u"Caption", 1, 0, 0, 0, picture, 1);
    native::Rect red = boundsOf(rgb(255, 0, 0));
    const int lineHeight = drawable.getTextHeight(u"");
    // The picture is centred in the space left above the caption: the button height less one text
    // line and 10 rows. With a line height of 16, for example, the box is 80 - 16 - 10 = 54 high
    // and the picture's top is 10 + (54 - 1 - 16) / 2 = 28. Its left edge is 10 + (99 - 16) / 2 =
    // 51 whatever the font.
    const int boxHeight = rect.height - lineHeight - 10;
    EXPECT_EQ(red, (native::Rect{10 + (99 - 16) / 2, 10 + (boxHeight - 1 - 16) / 2, 10 + (99 - 16) / 2 + 16,
                                 10 + (boxHeight - 1 - 16) / 2 + 16}));
    native::Rect caption = captionInk();
    EXPECT_GE(caption.top, red.bottom + 4) << "the caption starts 5 rows below the picture";
    EXPECT_LE(caption.bottom, red.bottom + 4 + lineHeight + 1);
}

// Beside a picture a caption that does not fit its room wraps inside it; one that fits
// stays on one centred line.
TEST_F(tyxDrawableButtonsTest, ALongCaptionBesideAPictureWrapsInsideTheButton)
{
    const tyxString picture = makePicture(16);
    const int lineHeight = drawable.getTextHeight(u"");
    struct Case {
        const char16_t* caption;
        int lines;
    };
    for (const Case& entry : {Case{u"Cash", 1}, Case{u"Currency Denominations Setup", 2}}) {
        SCOPED_TRACE(tyxString(entry.caption).toUtf8());
        // Repaints the area in white so that ink from the previous caption does not widen the
        // bounds measured below.
        drawable.fillRectWithColor(tyxRect(0, 0, 400, 200), tyxColor(255, 255, 255));
        const tyxRect rect(10, 10, 150, 60);
        drawable.drawButton(rect, entry.caption, 1, 0, 0, 0, picture, 0);
        const native::Rect red = boundsOf(rgb(255, 0, 0));
        const native::Rect ink = captionInk();
        EXPECT_GT(ink.left, red.right) << "the caption starts right of the picture";
        // Bounds are half-open, so ink.right is one past the last dark column. The caption
        // therefore ends before the button's last column, which getRight() names.
        EXPECT_LE(ink.right, rect.getRight()) << "the caption ends inside the button";
        // One line of ink is at most a text line high, with one row of tolerance. A taller block
        // proves the caption wrapped, though not into how many lines.
        const int height = ink.bottom - ink.top;
        if (entry.lines == 1)
            EXPECT_LE(height, lineHeight + 1);
        else
            EXPECT_GT(height, lineHeight + 1);
    }
}

TEST_F(tyxDrawableButtonsTest, KeyStyleButtonsShowTheirShadowInsideTheGreyOutline)
{
    const tyxRect rect(20, 20, 60, 30);
    const native::Color shadow = rgb(190, 190, 190), face = rgb(240, 240, 240), outline = rgb(158, 158, 158);
    drawable.drawButtonUntranslated(rect, tyxString(), 1, 0, 0, 0);
    // The rectangle gives right = 79 and bottom = 49, both being the last pixels inside it. The
    // shadow is then column 78 and rows 44 to 48, with the face ending at column 77 and row 43.
    const int right = rect.getRight(), bottom = rect.getBottom(), middleX = rect.x + 30, middleY = rect.y + 10;
    EXPECT_EQ(at(right - 1, middleY), shadow) << "the column just inside the right outline";
    EXPECT_EQ(at(right - 2, middleY), face);
    for (int row = bottom - 5; row < bottom; ++row)
        EXPECT_EQ(at(middleX, row), shadow) << "row " << row;
    EXPECT_EQ(at(middleX, bottom - 6), face);
    EXPECT_EQ(at(rect.x + 1, middleY), face);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{rect.x, rect.y}, {right, rect.y}, {right, bottom},
                                                               {rect.x, bottom}, {middleX, rect.y}, {right, middleY}})
        EXPECT_EQ(at(x, y), outline);

    clear(rgb(255, 255, 255));
    drawable.drawButtonUntranslated(rect, tyxString(), 1, 1, 0, 0);
    EXPECT_EQ(at(middleX, bottom - 2), rgb(246, 246, 246)) << "selected: flat in the background colour";
    EXPECT_EQ(at(right, bottom), outline) << "the outline whatever the state";
}

TEST_F(tyxDrawableButtonsTest, DropDownAndStepperBoxesReturnTheirButtons)
{
    const tyxRect rect(10, 20, 120, 24);
    for (const char16_t* text : {u"", u"Short", u"A choice far longer than the box can ever show"}) {
        SCOPED_TRACE(tyxString(text).toUtf8());
        // Neither the text length nor the white flag may move the returned button: it is 18 wide
        // and starts at 10 + 120 - 18 = 112 in every pass.
        for (int white : {0, 1}) {
            tyxRect button;
            drawable.drawComboBox(rect, text, button, white, 0);
            EXPECT_EQ(button.x, rect.x + rect.width - 18);
            EXPECT_EQ(button.y, rect.y);
            EXPECT_EQ(button.width, 18);
            EXPECT_EQ(button.height, rect.height);
        }
    }
    EXPECT_EQ(at(rect.getRight(), rect.y + 5), rgb(128, 128, 128)) << "the button's border";

    clear(rgb(255, 255, 255));
    tyxRect left, right;
    drawable.drawStepperField(rect, u"42", left, right, 1, 0);
    EXPECT_EQ(left.x, rect.x);
    EXPECT_EQ(left.width, 18);
    EXPECT_EQ(right.x, rect.x + rect.width - 18);
    EXPECT_EQ(right.width, 18);
    EXPECT_EQ(right.height, rect.height);
    native::Rect between{left.x + 18, rect.y, right.x, rect.y + rect.height};
    // Counts whatever is not pure white between the arrows, from column 28 up to but not including
    // 112, so the value's ink registers in any other shade.
    int valueInk = between.width() * between.height() - count(rgb(255, 255, 255), between);
    EXPECT_GT(valueInk, 10) << "the value sits between the arrows";
}

TEST_F(tyxDrawableButtonsTest, ArrowButtonsFrameTheirMarks)
{
    const tyxRect rect(30, 30, 18, 18);
    const native::Color border = rgb(128, 128, 128), darkOuter = rgb(172, 168, 153);
    struct Case {
        const char* name;
        std::function<void()> draw;
        native::Color frame;
    };
    // The calls are wrapped in functions because the left and right arrows take no framed
    // argument. For the others that argument selects the frame: 1 gives the dark outer colour, 0
    // the plain grey border.
    const std::vector<Case> cases = {
        {"left", [&] { drawable.drawLeftArrowButton(rect, 1); }, border},
        {"right", [&] { drawable.drawRightArrowButton(rect, 1); }, border},
        {"up, framed", [&] { drawable.drawUpArrowButton(rect, 1, 1); }, darkOuter},
        {"down, not framed", [&] { drawable.drawDownArrowButton(rect, 1, 0); }, border},
        {"page up, framed", [&] { drawable.drawPageUpButton(rect, 1, 1); }, darkOuter},
        {"page down", [&] { drawable.drawPageDownButton(rect, 1, 0); }, border},
        {"to top", [&] { drawable.drawScrollToTopButton(rect, 1, 0); }, border},
        {"to bottom", [&] { drawable.drawScrollToBottomButton(rect, 1, 0); }, border},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        test.draw();
        EXPECT_EQ(at(rect.x, rect.y + 5), test.frame);
        EXPECT_GE(count(rgb(0, 0, 0), native::Rect{rect.x + 2, rect.y + 2, rect.getRight() - 1, rect.getBottom() - 1}),
                  6)
            << "the mark in the button text colour";
    }
    clear(rgb(255, 255, 255));
    drawable.drawUpArrowButton(rect, 0, 0);
    EXPECT_EQ(count(rgb(0, 0, 0)), 0) << "a disabled mark is grey";
    // The search area is inset from the edges because a disabled mark has the same grey as the
    // button's border, which would otherwise be counted as part of the mark.
    EXPECT_GE(count(rgb(128, 128, 128), native::Rect{rect.x + 2, rect.y + 2, rect.getRight() - 1, rect.getBottom() - 1}),
              6);
}

// Faces come from a picture the device keeps per size and colours; every copy must give the
// pixels of the face drawn with the plain fills, over a ground that shows any pixel the face
// leaves out (gradient bands that stop short of the bottom row, the fills' open edges).
TEST_F(tyxDrawableButtonsTest, KeptButtonFacesEqualTheFacesDrawnWithPlainFills)
{
    enum Style { push, key };
    struct Case {
        const char* name;
        Style style;
        int width, height, enabled, selected, bordered, focused;
    };
    // Sizes and states vary so that faces kept for one case do not fit another. The disabled case
    // expects the same face as the enabled one, since the reference drawing takes no account of
    // that flag. The narrow key leaves an inner face rectangle only 1 wide and 3 high.
    const std::vector<Case> cases = {
        {"a ticket row's button", push, 20, 19, 1, 0, 0, 0},
        {"disabled", push, 20, 19, 0, 0, 0, 0},
        {"focused", push, 20, 19, 1, 0, 0, 1},
        {"bordered", push, 20, 19, 1, 0, 1, 0},
        {"selected, flat", push, 20, 19, 1, 1, 0, 0},
        {"tall, bands of several rows", push, 40, 47, 1, 0, 0, 0},
        {"one row", push, 9, 2, 1, 0, 0, 0},
        {"key", key, 60, 30, 1, 0, 0, 0},
        {"key pressed", key, 60, 30, 1, 1, 0, 0},
        {"narrow key", key, 3, 8, 1, 0, 0, 0},
    };
    const tyxColor ground = defaultBackgroundColor(), face = defaultButtonColor();
    // The lightening is limited by the brightest channel, so that no channel passes 255. A button
    // colour of 240 gives a headroom of 15 and a top of 255. The shade is limited by the darkest
    // channel in the same way, so 240 gives a ledge of 190.
    const int headroom = std::min({255 - face.red, 255 - face.green, 255 - face.blue, 50});
    const tyxColor top(face.red + headroom, face.green + headroom, face.blue + headroom);
    const int shade = std::min({50, face.red, face.green, face.blue});
    const tyxColor ledge(face.red - shade, face.green - shade, face.blue - shade);
    // Declared before the graphics object that draws on it, so it is destroyed after that object.
    native::Surface plain;
    ASSERT_TRUE(plain.create(surfaceWidth, surfaceHeight));
    tyxGraphics reference;
    reference.getNativeGraphic()->attachDC(&plain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both surfaces need the same ground. A pixel that a face leaves out stays red, and it
        // matches only if the reference leaves out the same pixel.
        clear(rgb(200, 0, 0));
        plain.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, rgb(200, 0, 0));
        // Three copies: the first paints the kept face, the others reuse it.
        for (int copy = 0; copy < 3; ++copy) {
            // Copies start at columns 5, 75 and 145, and the widest face is 60, so they never
            // overlap. The 3-row shift also makes each copy land at a different height.
            const tyxRect rect(5 + copy * 70, 10 + copy * 3, c.width, c.height);
            if (c.style == push) {
                drawable.drawButton(rect, tyxString(), c.enabled, c.selected, c.bordered, c.focused);
                if (c.selected != 0) {
                    reference.fillRectWithColor(rect, defaultSelectionColor());
                } else {
                    // The ground goes down before the gradient, so rows the bands do not reach
                    // show the background colour instead of red.
                    reference.fillRectWithColor(rect, ground);
                    reference.fillGradient(rect, top, face, 0);
                }
                if (c.bordered != 0 && c.selected == 0)
                    reference.drawRectOutlineWithColor(rect, tyxColor(0, 0, 0));
                else if (c.focused != 0)
                    reference.drawRectOutlineWithColor(rect, tyxColor(158, 158, 158));
            } else {
                drawable.drawButtonUntranslated(rect, tyxString(), c.enabled, c.selected, 0, 0);
                if (c.selected != 0) {
                    reference.fillRectWithColor(rect, ground);
                } else {
                    reference.fillRectWithColor(rect, ledge);
                    // Laid over the ledge colour, with the fill omitting its last row and column.
                    // On a 60 by 30 key it covers columns 1 to 57 and rows 0 to 23, leaving column
                    // 58 and rows 24 to 28 as shadow. The outline must follow, as it takes column
                    // 59 and row 29.
                    reference.fillRectWithColor(tyxRect(rect.x + 1, rect.y, rect.width - 2, rect.height - 5), face);
                }
                reference.drawRectOutlineWithColor(rect, tyxColor(158, 158, 158));
            }
        }
        int differing = 0;
        // Compares the whole surface, not just the three rectangles, so a stray pixel painted
        // outside a button is counted too.
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                differing += at(x, y) == plain.pixel(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

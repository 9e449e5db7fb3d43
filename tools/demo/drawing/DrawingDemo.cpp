/*
 * Paints a page of samples that show what the drawable can do: text, shapes, pictures, buttons and
 * marks. DrawingDemo::paint wraps the native surface, has five section functions draw into a back
 * buffer and copies the result across in one step. Each section gets its top left corner, draws a
 * captioned frame through group and places its samples by offsets from that corner. The sections
 * share one drawable, so a font or colour set in one stays in force for the next until it is
 * changed.
 */
#include "DrawingDemo.h"

#include "framework/platform/Surface.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxGraphics.h"

#include <utility>

namespace {

// Digits and the minus sign are plain ASCII, so the UTF-8 conversion gives the same characters.
tyxString number(int value)
{
    return utf8ToWide(std::to_string(value));
}

// A captioned group: the sunken frame with its caption in the top edge.
void group(tyxDrawable& drawable, const tyxRect& rect, const char16_t* caption)
{
    // The flags after the size are bold, italic and underline. The caption is drawn in bold, then
    // the plain font is set again, so the samples in the group start from it.
    drawable.setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    drawable.drawThreeDFrame(rect, 0, caption, 4);
    drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
}

void paintText(tyxDrawable& drawable, int x, int y)
{
    group(drawable, tyxRect(x, y, 780, 150), u"Text");
    const char16_t* names[] = {u"0 left", u"1 top", u"2 right", u"3 bottom", u"4 centre"};
    for (int alignment = 0; alignment <= 4; ++alignment) {
        // The alignment number is also the column. Boxes 112 wide every 120 leave gaps of 8, and
        // the fifth ends at x + 604, just before the vertical text at x + 616.
        tyxRect box(x + 12 + alignment * 120, y + 18, 112, 52);
        drawable.fillWindowColor(box);
        drawable.drawBorder(box);
        drawable.drawText(names[alignment], box, alignment, 1, 1);
    }
    const tyxString paragraph(u"Wrapped text fills its box line by line; a word that does not fit starts the next "
                              u"line.\n\nTwo line breaks give no empty line.");
    // The same paragraph is wrapped three times, aligned to the top, centre and bottom. The last
    // box ends at x + 484, before the font samples at x + 490.
    const int wrapAlignments[] = {1, 4, 3};
    for (int i = 0; i < 3; ++i) {
        tyxRect box(x + 12 + i * 160, y + 78, 152, 64);
        drawable.fillPaleYellow(box);
        drawable.drawBorder(box);
        drawable.drawTextTransparent(paragraph, box, wrapAlignments[i]);
    }
    tyxRect vertical(x + 616, y + 18, 30, 124);
    drawable.drawBorder(vertical);
    drawable.drawVerticalText(u"Upward", vertical, 4);
    for (int effect = 1; effect <= 4; ++effect) {
        // Effects start at 1, so the labels run from y + 40 to y + 118, and the last ends at y +
        // 142 inside the frame of 150.
        tyxRect label(x + 656, y + 14 + effect * 26, 116, 24);
        tyxString caption(u"Relief ");
        caption.append(number(effect));
        drawable.drawLabelText(caption, label, 4, effect);
    }
    // Shows bold with italic, then underline alone. The plain font must be set again afterwards,
    // because the drawable keeps the last one.
    drawable.setFont(defaultFontName(), 12, 1, 1, 0);
    drawable.drawText(u"Bold italic 12", tyxRect(x + 490, y + 78, 122, 30), 4, 1, 1);
    drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 1);
    drawable.drawText(u"Underlined €·ü", tyxRect(x + 490, y + 108, 122, 30), 4, 1, 1);
    drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
}

void paintShapes(tyxDrawable& drawable, int x, int y)
{
    group(drawable, tyxRect(x, y, 380, 190), u"Shapes and gradients");
    drawable.fillRectWithColor(tyxRect(x + 12, y + 20, 40, 30), tyxColor(52, 102, 153));
    drawable.drawRectOutlineWithColor(tyxRect(x + 60, y + 20, 40, 30), tyxColor(199, 31, 34));
    drawable.fillSelection(tyxRect(x + 108, y + 20, 40, 30));
    drawable.drawBorder(tyxRect(x + 108, y + 20, 40, 30));
    // fillPolygon takes no colours, so the drawable's current ones are set first.
    drawable.setBackgroundColor(tyxColor(255, 219, 27));
    drawable.setForegroundColor(tyxColor(0, 0, 0));
    // The points follow the order of a five-pointed star drawn in one stroke, so the edges cross.
    // Sorting them around the outline would give a different shape.
    tyxPoint star[] = {{x + 176, y + 18}, {x + 186, y + 50}, {x + 158, y + 30}, {x + 194, y + 30}, {x + 166, y + 50}};
    drawable.fillPolygon(star, 5);
    // Six parallel slanted lines, 6 apart; the last ends at x + 256, short of the rounded frame at
    // x + 270.
    for (int i = 0; i < 6; ++i)
        drawable.drawLineWithColor(x + 206 + i * 6, y + 50, x + 226 + i * 6, y + 20, tyxColor(0, 128, 0));
    drawable.drawRoundedFrame(tyxRect(x + 270, y + 22, 98, 28), tyxColor(52, 102, 153), u"Rounded", 4);

    const tyxColor ink(0, 0, 0);
    int markX = x + 12;
    // Draws a bordered box of 20, passes it to the given call and steps 26 to the right. markX is
    // captured by reference, so each use moves the next one along.
    auto mark = [&](auto draw) {
        tyxRect box(markX, y + 60, 20, 20);
        drawable.drawBorder(box);
        draw(box);
        markX += 26;
    };
    mark([&](const tyxRect& r) { drawable.drawLeftArrow(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawRightArrow(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawLeftArrow(r, ink, 1); });
    mark([&](const tyxRect& r) { drawable.drawRightArrow(r, ink, 1); });
    mark([&](const tyxRect& r) { drawable.drawUpArrow(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawDownArrow(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawPageUpMark(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawPageDownMark(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawScrollToTopMark(r, ink, 0); });
    mark([&](const tyxRect& r) { drawable.drawScrollToBottomMark(r, ink, 0); });
    // After ten marks markX is x + 12 + 260 = x + 272. The three samples placed from it end at x +
    // 364, inside the frame of 380; another mark would push them past its edge.
    drawable.drawEtchedHorizontalLine(markX + 2, y + 70, 40);
    drawable.drawEtchedVerticalLine(markX + 48, y + 58, 24);
    drawable.drawThreeDFrame(tyxRect(markX + 56, y + 58, 36, 24), 1, tyxString(), 0);

    struct Gradient {
        const char16_t* name;
        int kind;
    };
    const Gradient gradients[] = {{u"Title", 0}, {u"Caption", 1}, {u"Close", 2}, {u"Custom", 3}, {u"Equal", 4}};
    for (int i = 0; i < 5; ++i) {
        // Bands 66 wide every 72; the fifth ends at x + 366.
        tyxRect band(x + 12 + i * 72, y + 92, 66, 88);
        switch (gradients[i].kind) {
        case 0: drawable.fillTitleGradient(band, 1); break;
        case 1: drawable.fillCaptionGradient(band, 1); break;
        case 2: drawable.fillCloseButtonGradient(band, 1); break;
        case 3: drawable.fillGradient(band, tyxColor(255, 255, 255), tyxColor(60, 98, 143), 1); break;
        // The last sample has equal start and end colours, the case where a gradient has no
        // difference to spread over the band.
        default: drawable.fillGradient(band, tyxColor(197, 188, 142), tyxColor(197, 188, 142), 1); break;
        }
        // White text for the caption and close bands, black for the others. The line after the
        // text puts the ink colour back.
        drawable.setForegroundColor(i == 1 || i == 2 ? tyxColor(255, 255, 255) : tyxColor(0, 0, 0));
        drawable.drawText(gradients[i].name, band, 1, 1, 0);
        drawable.setForegroundColor(ink);
    }
}

void paintPictures(tyxDrawable& drawable, const std::string& folder, int x, int y)
{
    group(drawable, tyxRect(x, y, 390, 190), u"Pictures");
    // Joins folder and name with a slash and converts from UTF-8. It holds folder by reference, so
    // it is for use within this function.
    auto file = [&folder](const char* name) { return utf8ToWide(folder + "/" + name); };
    struct Placement {
        const char* name;
        tyxRect box;
        int fit, alignment;
        const char16_t* caption;
    };
    // The upper row uses fit 0 with three alignments and a box of only 24 by 16. The lower row
    // uses fit 1 in wide, square and tall boxes and ends with a name meant to have no file.
    const Placement placements[] = {
        {"ok.gif", tyxRect(x + 12, y + 20, 80, 50), 0, 0, u"fit 0, left"},
        {"cancel.gif", tyxRect(x + 100, y + 20, 80, 50), 0, 4, u"fit 0, centre"},
        {"save.gif", tyxRect(x + 188, y + 20, 80, 50), 0, 2, u"fit 0, right"},
        {"print.gif", tyxRect(x + 276, y + 20, 24, 16), 0, 4, u"shrunk"},
        {"find.gif", tyxRect(x + 12, y + 94, 120, 64), 1, 4, u"fit 1, wide box"},
        {"calculator.gif", tyxRect(x + 140, y + 94, 64, 64), 1, 4, u"fit 1, square"},
        {"login.gif", tyxRect(x + 212, y + 94, 40, 84), 1, 4, u"fit 1, tall"},
        {"no-such-picture.gif", tyxRect(x + 276, y + 94, 100, 64), 1, 4, u"missing file"},
    };
    for (const Placement& placement : placements) {
        drawable.fillWindowColor(placement.box);
        drawable.drawBorder(placement.box);
        tyxRect placed;
        // A non-zero result gives a red outline around placed, so the picture's place in its box
        // can be seen. On zero the box keeps just its fill and border.
        if (drawable.drawImage(file(placement.name), placement.box, placement.fit, placed, placement.alignment) != 0)
            drawable.drawRectOutlineWithColor(placed, tyxColor(199, 31, 34));
        // The caption sits 1 below the box and reaches 4 beyond it on both sides.
        tyxRect caption(placement.box.x - 4, placement.box.getBottom() + 1, placement.box.width + 8, 18);
        // Skips the caption of the box that is 16 high; the other boxes are at least 50 high.
        if (placement.box.height > 20)
            drawable.drawText(placement.caption, caption, 4, 1, 1);
    }
}

void paintButtons(tyxDrawable& drawable, const std::string& folder, int x, int y)
{
    group(drawable, tyxRect(x, y, 780, 140), u"Button faces");
    const tyxString ok = utf8ToWide(folder + "/ok.gif");
    const tyxString cancel = utf8ToWide(folder + "/cancel.gif");
    // The integers go to drawButton unchanged. picture decides whether an image is passed at all,
    // and above picks the cancel image and sets the last argument.
    struct Face {
        const char16_t* caption;
        int enabled, selected, bordered, focused;
        bool picture, above;
    };
    const Face faces[] = {
        {u"Plain", 1, 0, 0, 0, false, false},   {u"Selected", 1, 1, 0, 0, false, false},
        {u"Bordered", 1, 0, 1, 0, false, false}, {u"Focused", 1, 0, 0, 1, false, false},
        {u"Disabled", 0, 0, 0, 0, false, false}, {u"OK", 1, 0, 1, 0, true, false},
        {u"Cancel", 1, 0, 0, 0, true, true},
    };
    int faceX = x + 12;
    for (const Face& face : faces) {
        tyxRect rect(faceX, y + 18, 100, 56);
        // A face without a picture passes an empty string. "OK" has picture set and above clear,
        // so it gets ok.gif and 0; "Cancel" has both and gets cancel.gif and 1.
        drawable.drawButton(rect, face.caption, face.enabled, face.selected, face.bordered, face.focused,
                            face.picture ? (face.above ? cancel : ok) : tyxString(), face.above ? 1 : 0);
        // Faces 100 wide every 108; the seventh ends at x + 760 within the frame of 780.
        faceX += 108;
    }
    drawable.drawButtonUntranslated(tyxRect(x + 12, y + 82, 48, 48), u"7", 1, 0, 0, 0);
    drawable.drawButtonUntranslated(tyxRect(x + 64, y + 82, 48, 48), u"8", 1, 1, 0, 0);
    drawable.drawCellButton(tyxRect(x + 116, y + 82, 70, 24), u"Cell");
    // The calls below require these rectangles, but a page that only paints does not read them, so
    // the combo boxes can share one.
    tyxRect button, left, right;
    drawable.drawComboBox(tyxRect(x + 196, y + 82, 140, 22), u"White box", button, 1, 0);
    drawable.drawComboBox(tyxRect(x + 196, y + 108, 140, 22), u"Selected", button, 1, 1);
    drawable.drawComboBox(tyxRect(x + 344, y + 82, 140, 22), u"Not white", button, 0, 0);
    drawable.drawStepperField(tyxRect(x + 344, y + 108, 140, 22), u"42", left, right, 1, 0);
    int arrowX = x + 496;
    // Works like the mark helper in paintShapes, with boxes of 18 every 24. The eight buttons end
    // at x + 682.
    auto arrow = [&](auto draw) {
        draw(tyxRect(arrowX, y + 82, 18, 18));
        arrowX += 24;
    };
    arrow([&](const tyxRect& r) { drawable.drawLeftArrowButton(r, 1); });
    arrow([&](const tyxRect& r) { drawable.drawRightArrowButton(r, 1); });
    arrow([&](const tyxRect& r) { drawable.drawUpArrowButton(r, 1, 1); });
    arrow([&](const tyxRect& r) { drawable.drawDownArrowButton(r, 1, 0); });
    arrow([&](const tyxRect& r) { drawable.drawPageUpButton(r, 1, 1); });
    arrow([&](const tyxRect& r) { drawable.drawPageDownButton(r, 1, 1); });
    arrow([&](const tyxRect& r) { drawable.drawScrollToTopButton(r, 1, 0); });
    // The first flag is 0 here and 1 in the seven calls above, which makes this the disabled
    // sample named in the text below.
    arrow([&](const tyxRect& r) { drawable.drawScrollToBottomButton(r, 0, 0); });
    drawable.drawText(u"Arrow and paging buttons (the last one disabled)", tyxRect(x + 496, y + 104, 280, 22), 0, 1, 1);
}

// Lays the samples out in columns from radio buttons on the left to icons on the right. Most flags
// differ from one sample to the next, so a changed argument shows up as a changed picture.
void paintMarks(tyxDrawable& drawable, int x, int y)
{
    group(drawable, tyxRect(x, y, 780, 112), u"Marks, boxes and symbols");
    drawable.drawRadioButton(tyxRect(x + 12, y + 18, 120, 22), u"Chosen", 1, 1, 0);
    drawable.drawRadioButton(tyxRect(x + 12, y + 42, 120, 22), u"Not chosen", 0, 1, 0);
    drawable.drawRadioButton(tyxRect(x + 12, y + 66, 120, 22), u"Disabled", 1, 0, 0);
    // An empty caption with alignment 4 shows the mark by itself, centred. This fourth row is 20
    // high, not 22, and ends at y + 108 inside the frame of 112.
    drawable.drawRadioButton(tyxRect(x + 12, y + 88, 120, 20), tyxString(), 1, 1, 4);
    drawable.drawCheckBox(tyxRect(x + 140, y + 18, 130, 22), u"Checked", 1, 1, 0, 0, 0);
    drawable.drawCheckBox(tyxRect(x + 140, y + 42, 130, 22), u"Focused", 0, 1, 1, 0, 0);
    drawable.drawCheckBox(tyxRect(x + 140, y + 66, 130, 22), u"Right side", 1, 1, 0, 2, 0);
    drawable.drawCheckBox(tyxRect(x + 140, y + 88, 130, 20), u"Disabled", 1, 0, 0, 0, 1);
    drawable.drawCheckCell(tyxRect(x + 280, y + 18, 40, 22), 1, 1, 0, 4, 1);
    drawable.drawCheckCell(tyxRect(x + 280, y + 42, 40, 22), 0, 0, 0, 4, 1);
    drawable.drawCheckCell(tyxRect(x + 280, y + 66, 40, 22), 1, 1, 0, 4, 0);
    drawable.drawFieldBox(tyxRect(x + 330, y + 18, 120, 22), u"Value box", 0);
    drawable.drawFieldBox(tyxRect(x + 330, y + 44, 120, 22), u"12.50", 2);
    tyxRect inner;
    // Both tiles write to the same rectangle, which is not used afterwards.
    drawable.drawIconTile(tyxRect(x + 462, y + 18, 84, 84), u"Tile", 0, 0, inner);
    drawable.drawIconTile(tyxRect(x + 552, y + 18, 84, 84), u"Selected", 0, 1, inner);
    drawable.drawFolderIcon(tyxRect(x + 650, y + 24, 24, 20));
    drawable.drawText(u"Folder", tyxRect(x + 676, y + 24, 90, 20), 0, 1, 1);
    drawable.drawFileIcon(tyxRect(x + 650, y + 52, 24, 20));
    drawable.drawText(u"Document", tyxRect(x + 676, y + 52, 90, 20), 0, 1, 1);
}

} // namespace

DrawingDemo::DrawingDemo(std::string folder) : imagesFolder(std::move(folder)) {}

// Drawing into a back buffer keeps half-finished sections off the surface. The buffer starts at 0,
// 0, so the sections need not know left and top.
void DrawingDemo::paint(native::Surface& surface, int left, int top, int width, int height) const
{
    tyxGraphics front;
    front.getNativeGraphic()->attachDC(&surface);
    tyxGraphics back;
    back.createBackBuffer(&front, width, height);
    // Font, text colour and background come first, because the sections draw over them and rely on
    // them.
    back.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    back.setForegroundColor(defaultTextColor());
    back.fillBackground(tyxRect(0, 0, width + 1, height + 1));
    // Sections are stacked with gaps of 12: text from 10 to 160, shapes and pictures from 172 to
    // 362, buttons from 374 to 514, marks from 526 to 638. The right edge is at 790, so a page
    // smaller than 790 by 638 does not show them all. A change in one section's height means
    // moving those below it.
    paintText(back, 10, 10);
    paintShapes(back, 10, 172);
    paintPictures(back, imagesFolder, 400, 172);
    paintButtons(back, imagesFolder, 10, 374);
    paintMarks(back, 10, 526);
    // The one step that reaches the surface; it moves the finished page to left, top.
    front.copyFrom(&back, left, top, width, height, 0, 0);
}

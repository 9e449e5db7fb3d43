// Button faces of tyxDrawable: push and key-style buttons, drop-down and stepper boxes,
// arrow and paging buttons.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"

#include <algorithm>
#include <cstdint>

namespace {

// Paints buttons in layers: a face, then a caption or mark, then an outline, and a later layer
// would be covered if the order changed. Push buttons and key-style buttons each describe their
// face in a ButtonFace, which drawButtonFace either takes from the device's kept pictures or
// paints directly. Both styles then hand over to drawCaptionAndPicture, which shares the rectangle
// between text and image. Combo boxes, steppers, arrows and paging buttons start from a push
// button with an empty caption and put a mark on it. The combo box and the stepper also report the
// rectangles of their button parts through reference parameters.
const tyxColor disabledGrey(128, 128, 128);
const tyxColor focusGrey(158, 158, 158);
const tyxColor black(0, 0, 0);

// A button face: the ground, then either the shaded face from top to bottom (a push
// button) or a flat face above a darker ledge (a key). Faces repeat on every row of a list
// and every paint, so the device keeps each one as a picture per size and colours.
struct ButtonFace {
    enum Kind : std::uint64_t { shaded = 1, key = 2 };
    Kind kind = shaded;
    tyxColor ground;
    tyxColor top;
    tyxColor bottom;
    int width = 0;
    int height = 0;

    // The ground and the face colour name a face of a size: the shaded face's top and the
    // key's ledge are worked out from them.
    std::uint64_t cacheKey() const
    {
        // Masking with 255 keeps a channel inside its eight bits, so an out-of-range value cannot
        // spill into its neighbour: (255, 0, 16) packs to 0xFF0010.
        auto rgb = [](const tyxColor& c) {
            return static_cast<std::uint64_t>((c.red & 255) << 16 | (c.green & 255) << 8 | (c.blue & 255));
        };
        // The face colour fills bits 0 to 23, the ground bits 24 to 47, and the kind starts at bit
        // 56, so the parts cannot overlap. Width and height are not in the key; drawButtonFace
        // passes them to drawKept separately. A new field that changes the picture without
        // following from these colours must be added here, or two different faces would share one
        // key.
        return static_cast<std::uint64_t>(kind) << 56 | rgb(ground) << 24 | rgb(kind == shaded ? bottom : top);
    }
};

// Has the shape drawKept expects of a painter, so the face arrives as an untyped pointer and must
// really be a ButtonFace. The position comes from the arguments, not from the face, because one
// picture serves many places.
void paintButtonFace(native::Surface& target, int left, int top, const void* context)
{
    const ButtonFace& face = *static_cast<const ButtonFace*>(context);
    Win32Graphic graphic;
    graphic.attachDC(&target);
    const tyxRect box(left, top, face.width, face.height);
    // The ground covers the whole box first. For a key it stays visible as the side edges and the
    // ledge.
    graphic.fillRectWithColor(box, face.ground.red, face.ground.green, face.ground.blue);
    if (face.kind == ButtonFace::shaded) {
        graphic.fillGradient(box, face.top, face.bottom);
        return;
    }
    // Leaves one column of ground at either side and five rows at the bottom: an 80 by 24 key gets
    // a 78 by 19 face above its ledge.
    graphic.fillRectWithColor(tyxRect(left + 1, top, face.width - 2, face.height - 5), face.top.red, face.top.green,
                              face.top.blue);
}

// Tries the kept picture first and paints straight onto the device when drawKept reports failure,
// so the button appears either way. Without a device nothing is drawn. The face is passed by
// address and belongs to the caller, so the pointer is good only while the caller's object lives.
void drawButtonFace(Win32Graphic& graphic, const tyxRect& rect, const ButtonFace& face)
{
    native::Surface* device = graphic.getDC();
    if (device == nullptr)
        return;
    if (!device->drawKept(face.cacheKey(), rect.x, rect.y, rect.width, rect.height, paintButtonFace, &face))
        paintButtonFace(*device, rect.x, rect.y, &face);
}

// A picture button whose file is missing shows the no-picture mark at the size a
// picture of the program's own would have; answers where it went.
tyxRect missingPicture(tyxDrawable& drawable, const tyxRect& box)
{
    // A 100 by 60 box gives side 32 and a mark 34 pixels in and 14 down. Below 6 pixels
    // drawNoPicture paints nothing, yet the rectangle is still returned, so the caption can be
    // placed from it.
    const int side = std::min({box.width, box.height, 32});
    const tyxRect mark(box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side);
    drawable.drawNoPicture(mark);
    return mark;
}

} // namespace

// Has three layouts: caption alone, picture above the caption, or picture to the left of it. It
// sets no colour, so the caller must have chosen the text colour before calling.
void tyxDrawable::drawCaptionAndPicture(const tyxRect& rect, const tyxString& caption, bool translated,
                                        const tyxString& imageFile, int imageAbove)
{
    const int lineHeight = getTextHeight(caption);
    if (imageFile.isEmpty()) {
        drawText(translated ? translate(caption) : caption, rect, 4, 1, 1);
        return;
    }
    if (imageAbove != 0) {
        // Keeps one text line plus 10 pixels free for the caption: a button 100 high with 14 pixel
        // text leaves 76 for the picture.
        tyxRect pictureBox(rect.x, rect.y, rect.width, rect.height - lineHeight - 10);
        tyxRect placed;
        if (drawImage(imageFile, pictureBox, shrinkToFitImage, placed, 4) == 0)
            placed = missingPicture(*this, pictureBox);
        // The caption starts from the rectangle the picture really took, not from pictureBox,
        // which is why a failed drawImage has to fill placed with the mark's rectangle.
        int top = placed.getBottom() + 5;
        tyxRect captionBox(rect.x, top, rect.width, rect.getBottom() - top + 1);
        // Under a picture the caption is shown as given: it is often a name, not a label.
        if (caption.indexOf(u"\n", 0, 1) >= 0 || getTextWidth(caption) >= captionBox.width)
            drawTextTransparent(caption, captionBox, 1);
        else
            drawText(caption, captionBox, 1, 1, 0);
        return;
    }
    // The picture takes at most a third of the width and keeps 3 pixels clear above and below. For
    // a 120 by 30 button that is min(40, 24) = 24, so the caption begins 28 pixels in and has 92
    // left.
    int side = std::min(rect.width / 3, rect.height - 6);
    tyxRect pictureBox(rect.x + 3, rect.y + (rect.height - side) / 2, side, side);
    // A button 6 pixels high or less has no room for a picture; the caption is still laid out from
    // pictureBox.
    if (side > 0) {
        tyxRect placed;
        if (drawImage(imageFile, pictureBox, shrinkToFitImage, placed, 4) == 0)
            missingPicture(*this, pictureBox);
    }
    int left = pictureBox.getRight() + 2;
    tyxRect captionBox(left, rect.y, rect.getRight() - left + 1, rect.height);
    if (captionBox.width <= 0 || captionBox.height <= 0)
        return;
    // The width is measured on the translated text, since that is what gets drawn and may be
    // longer than the original.
    const tyxString shown = translated ? translate(caption) : caption;
    // A caption wider than the room beside the picture goes over two lines rather than
    // losing both ends.
    if (getTextWidth(shown) >= captionBox.width && captionBox.height >= 2 * lineHeight)
        drawTextTransparent(shown, captionBox, 4);
    else
        drawText(shown, captionBox, 4, 1, 1);
}

void tyxDrawable::drawButton(const tyxRect& rect, const tyxString& caption, int enabled, int selected, int bordered,
                             int focused, const tyxString& imageFile, int imageAbove, const tyxColor& colour1,
                             const tyxColor& colour2, int noFace)
{
    // Passing true lets the caption go through translate when it is drawn; drawTranslatedButton
    // passes false so that a text already translated is not looked up again.
    drawPushButton(rect, caption, true, enabled, selected, bordered, focused, imageFile, imageAbove, colour1, colour2,
                   noFace);
}

void tyxDrawable::drawTranslatedButton(const tyxRect& rect, const tyxString& shownCaption, int enabled, int selected,
                                       int bordered, int focused, const tyxString& imageFile, int imageAbove,
                                       const tyxColor& colour1, const tyxColor& colour2, int noFace)
{
    drawPushButton(rect, shownCaption, false, enabled, selected, bordered, focused, imageFile, imageAbove, colour1,
                   colour2, noFace);
}

// Common body of both push button forms. With noFace set, neither face nor caption colour is
// touched, so the text uses the foreground colour in force on entry; the outline at the end is
// drawn regardless of noFace.
void tyxDrawable::drawPushButton(const tyxRect& rect, const tyxString& caption, bool translated, int enabled,
                                 int selected, int bordered, int focused, const tyxString& imageFile, int imageAbove,
                                 const tyxColor& colour1, const tyxColor& colour2, int noFace)
{
    DrawingStateSaver saver(*this);
    if (noFace == 0) {
        // Two alike colours (the default black and black among them) mean none was given.
        const bool coloured = !colorsAreSimilar(colour1, colour2);
        tyxColor captionColor;
        // Selection replaces the shaded face with a flat fill and takes precedence over the given
        // colours and the disabled grey.
        if (selected != 0) {
            fillRectWithColor(rect, defaultSelectionColor());
            captionColor = defaultTextColor();
        } else {
            tyxColor face = coloured ? colour1 : defaultButtonColor();
            // The same amount is added to red, green and blue, limited by the channel nearest 255,
            // so none overflows and their differences stay. Face (212, 208, 200) has headroom 43
            // and a top of (255, 251, 243); a white face has 0 and comes out flat.
            int headroom = std::min({255 - face.red, 255 - face.green, 255 - face.blue, 50});
            ButtonFace shaded;
            shaded.ground = defaultBackgroundColor();
            shaded.top = tyxColor(face.red + headroom, face.green + headroom, face.blue + headroom);
            shaded.bottom = face;
            shaded.width = rect.width;
            shaded.height = rect.height;
            drawButtonFace(nativeGraphic, rect, shaded);
            captionColor = enabled == 0 ? disabledGrey : coloured ? colour2 : defaultButtonTextColor();
        }
        setForegroundColor(captionColor);
    }
    drawCaptionAndPicture(rect, caption, translated, imageFile, imageAbove);
    // The black border wins over the focus outline. A selected button gets no black border but can
    // still show focus.
    if (bordered != 0 && selected == 0) {
        drawRectOutlineWithColor(rect, black);
    } else if (focused != 0) {
        setForegroundColor(focusGrey);
        drawRectOutline(rect);
    }
}

// Draws the key style with its caption as given. The border, focus and colour parameters are
// unnamed and have no effect here; the signature matches that of the push buttons.
void tyxDrawable::drawButtonUntranslated(const tyxRect& rect, const tyxString& caption, int enabled, int selected,
                                         int, int, const tyxString& imageFile, int imageAbove, const tyxColor&,
                                         const tyxColor&, int noFace)
{
    DrawingStateSaver saver(*this);
    tyxRect face = rect;
    if (noFace == 0) {
        tyxColor captionColor;
        if (selected != 0) {
            fillRectWithColor(rect, defaultBackgroundColor());
            captionColor = enabled != 0 ? defaultTextColor() : disabledGrey;
        } else {
            tyxColor faceColor = defaultButtonColor();
            // Darkens by the same amount in each channel without going below zero: (212, 208, 200)
            // gives a ledge of (162, 158, 150), while (30, 40, 60) can lose only 30.
            int shade = std::min({50, faceColor.red, faceColor.green, faceColor.blue});
            ButtonFace keyFace;
            keyFace.kind = ButtonFace::key;
            keyFace.ground = tyxColor(faceColor.red - shade, faceColor.green - shade, faceColor.blue - shade);
            keyFace.top = faceColor;
            keyFace.width = rect.width;
            keyFace.height = rect.height;
            drawButtonFace(nativeGraphic, rect, keyFace);
            // Repeats the raised area that paintButtonFace fills, so the caption is centred on the
            // key and not over the ledge. The two sets of margins must change together.
            face = tyxRect(rect.x + 1, rect.y, rect.width - 2, rect.height - 5);
            captionColor = enabled != 0 ? defaultButtonTextColor() : disabledGrey;
        }
        setForegroundColor(captionColor);
    }
    drawCaptionAndPicture(face, caption, false, imageFile, imageAbove);
    drawRectOutlineWithColor(rect, focusGrey);
}

void tyxDrawable::drawCellButton(const tyxRect& rect, const tyxString& caption)
{
    drawButtonUntranslated(rect, caption, 1, 0, 0, 0);
}

void tyxDrawable::drawComboBox(const tyxRect& rect, const tyxString& text, tyxRect& buttonRect, int white, int selected)
{
    DrawingStateSaver saver(*this);
    fillRectWithColor(rect, selected != 0 ? defaultSelectionColor() : defaultFieldBackgroundColor(white != 0));
    // The last 18 columns are left for the drop-down button: in a box 120 wide the text area has
    // 102 and buttonRect starts at x + 102.
    tyxRect textArea(rect.x, rect.y, rect.width - 18, white != 0 ? rect.height - 1 : rect.height);
    if (white != 0) {
        setForegroundColor(selected != 0 ? defaultTextColor() : defaultFieldBorderColor(true));
    } else {
        fillRectWithColor(textArea, defaultPanelColor());
        setForegroundColor(defaultBorderColor());
    }
    if (!text.isEmpty()) {
        tyxString shown(u"  ");
        shown.append(text);
        drawText(shown, textArea, 0, 1, 1);
    }
    int left = textArea.getRight() + 1;
    // Handed back to the caller, and computed from the text area so that the two meet without a
    // gap.
    buttonRect = tyxRect(left, rect.y, rect.getRight() - left + 1, rect.height);
    // The button has to precede the arrow, because its face fills buttonRect.
    drawButton(buttonRect, tyxString(), 1, 0, 0, 1);
    tyxColor arrow = white == 0 ? focusGrey : selected != 0 ? defaultSelectionColor() : defaultButtonTextColor();
    drawDownArrow(buttonRect, arrow, 1);
    drawBorder(buttonRect);
}

void tyxDrawable::drawStepperField(const tyxRect& rect, const tyxString& text, tyxRect& leftRect, tyxRect& rightRect,
                                   int editable, int selected)
{
    DrawingStateSaver saver(*this);
    leftRect = tyxRect(rect.x, rect.y, 18, rect.height);
    rightRect = tyxRect(rect.x + rect.width - 18, rect.y, 18, rect.height);
    int valueLeft = leftRect.getRight() + 2;
    // Leaves one free column between the value and either arrow button. At x = 0 and width 100 the
    // buttons cover 0 to 17 and 82 to 99, and the value 19 to 80.
    tyxRect valueBox(valueLeft, rect.y, rightRect.x - leftRect.getRight() - 3, rect.height);
    if (selected != 0) {
        fillRectWithColor(rect, defaultSelectionColor());
        fillRectWithColor(valueBox, defaultSelectionColor());
        setForegroundColor(defaultTextColor());
    } else {
        fillRectWithColor(rect, defaultFieldBackgroundColor(editable != 0));
        setForegroundColor(defaultFieldBorderColor(editable != 0));
    }
    if (!text.isEmpty()) {
        tyxString shown(u" ");
        shown.append(text);
        drawText(shown, valueBox, 4, 1, 1);
    }
    drawLeftArrowButton(leftRect, 1);
    drawRightArrowButton(rightRect, 1);
    drawBorder(rect);
}

// Step 1 and the mark colour of the arrow and paging buttons.
void tyxDrawable::drawArrowButtonFace(const tyxRect& rect, int enabled, tyxColor& markColor)
{
    // The button is drawn as enabled whatever the argument says: it has no caption to grey, so the
    // disabled state shows in markColor alone. Callers draw their mark after this, since the face
    // would cover it.
    drawButton(rect, tyxString(), 1, 0, 0, 1);
    markColor = enabled != 0 ? defaultButtonTextColor() : disabledGrey;
}

void tyxDrawable::drawLeftArrowButton(const tyxRect& rect, int enabled, int)
{
    DrawingStateSaver saver(*this);
    tyxColor mark;
    drawArrowButtonFace(rect, enabled, mark);
    drawLeftArrow(rect, mark, 1);
    drawBorder(rect);
}

void tyxDrawable::drawRightArrowButton(const tyxRect& rect, int enabled, int)
{
    DrawingStateSaver saver(*this);
    tyxColor mark;
    drawArrowButtonFace(rect, enabled, mark);
    drawRightArrow(rect, mark, 1);
    drawBorder(rect);
}

namespace {

void frameVerticalButton(tyxDrawable& drawable, const tyxRect& rect, int framed)
{
    // The empty caption makes drawThreeDFrame close its top edge; 0 for raised gives the sunken
    // look.
    if (framed != 0)
        drawable.drawThreeDFrame(rect, 0, tyxString(), 0);
    else
        drawable.drawRectOutlineWithColor(rect, disabledGrey);
}

} // namespace

// Shared by the six up, down, paging and scroll buttons, which differ only in the member function
// passed as drawMark. That pointer must not be null. The frame comes last, over the edge of the
// face.
void tyxDrawable::drawVerticalMarkButton(const tyxRect& rect, int enabled, int framed, MarkDrawer drawMark)
{
    DrawingStateSaver saver(*this);
    tyxColor mark;
    drawArrowButtonFace(rect, enabled, mark);
    (this->*drawMark)(rect, mark, 1);
    frameVerticalButton(*this, rect, framed);
}

void tyxDrawable::drawUpArrowButton(const tyxRect& rect, int enabled, int framed)
{
    drawVerticalMarkButton(rect, enabled, framed, &tyxDrawable::drawUpArrow);
}

void tyxDrawable::drawDownArrowButton(const tyxRect& rect, int enabled, int framed)
{
    drawVerticalMarkButton(rect, enabled, framed, &tyxDrawable::drawDownArrow);
}

void tyxDrawable::drawPageUpButton(const tyxRect& rect, int enabled, int framed, int)
{
    drawVerticalMarkButton(rect, enabled, framed, &tyxDrawable::drawPageUpMark);
}

void tyxDrawable::drawPageDownButton(const tyxRect& rect, int enabled, int framed, int)
{
    drawVerticalMarkButton(rect, enabled, framed, &tyxDrawable::drawPageDownMark);
}

void tyxDrawable::drawScrollToTopButton(const tyxRect& rect, int enabled, int framed, int)
{
    drawVerticalMarkButton(rect, enabled, framed, &tyxDrawable::drawScrollToTopMark);
}

void tyxDrawable::drawScrollToBottomButton(const tyxRect& rect, int enabled, int framed, int)
{
    drawVerticalMarkButton(rect, enabled, framed, &tyxDrawable::drawScrollToBottomMark);
}

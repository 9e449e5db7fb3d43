/*
 * Keeps a list of buttons, separators and gaps, lays them out from left to right while painting,
 * and turns mouse input into command events. Positions exist only as a result of paint: it stores
 * the rectangles of the buttons it reaches, the arrow rectangles and lastVisible, and the mouse
 * handlers test against those stored values. Code that changes the list or firstVisible therefore
 * asks for a repaint. A press marks a button as pressed and the release clears the mark and raises
 * the event, while a drop-down button with items does all of this within the press.
 */
#include "framework/ui/tyxToolBar.h"

#include "framework/core/Event.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxFile.h"
#include "framework/core/tyxPoint.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

namespace {

const tyxColor frameGrey{180, 180, 180};
constexpr int imageSize = 32;

// Both edges are inclusive: x 10 with width 5 ends at 14. A width computed back from such an edge
// needs the + 1 seen in layoutButton.
int rightOf(const tyxRect& r) { return r.x + r.width - 1; }
int bottomOf(const tyxRect& r) { return r.y + r.height - 1; }

// A 32-pixel picture shrunk to the row and centred in the height when shorter.
tyxRect fitImage(int x, int top, int height)
{
    tyxRect image(x, top, imageSize, imageSize);
    // With height 20 the picture becomes 20 x 20 at top; with height 40 it stays 32 x 32 and
    // starts 4 pixels lower.
    if (height < imageSize) {
        image.width = height;
        image.height = height;
    }
    if (image.height < height)
        image.y = top + (height - image.height) / 2;
    return image;
}

} // namespace

void setThemeColorName(const tyxString& name)
{
    toolBarColorName() = name;
}

tyxToolBar::tyxToolBar()
{
    typeName = u"tyxToolBar";
    setFocusable(0);
}

tyxToolBar::~tyxToolBar() = default;

void tyxToolBar::addButton(const tyxString& caption, int commandId, const tyxString& imageFile, int captionShown,
                           int imagePlacement, int framed)
{
    tyxToolbarButton button;
    button.caption = caption;
    button.commandId = commandId;
    // The file is looked for once, when the button is added. If it is missing the name stays empty
    // and drawButton skips the picture, though layoutButton still reserves its room.
    if (!imageFile.isEmpty() && tyxFile::exists(imageFile))
        button.imageFile = imageFile;
    button.captionShown = captionShown;
    button.imagePlacement = imagePlacement;
    button.framed = framed;
    buttons.push_back(button);
    repaint();
}

void tyxToolBar::addDropDownButton(const tyxString& caption, int commandId, const tyxString& imageFile,
                                   int captionShown, int imagePlacement)
{
    addButton(caption, commandId, imageFile, captionShown, imagePlacement, 0);
    buttons.back().kind = dropDownKind;
}

void tyxToolBar::addSeparator()
{
    tyxToolbarButton separator;
    separator.kind = separatorKind;
    buttons.push_back(separator);
    repaint();
}

void tyxToolBar::addSpace(int width)
{
    tyxToolbarButton gap;
    gap.kind = gapKind;
    gap.gapWidth = width;
    buttons.push_back(gap);
    repaint();
}

void tyxToolBar::addPopupItem(int buttonId, const tyxString& text, int commandId)
{
    // Separators and gaps keep the default command id 0, so without the kind test a search for id
    // 0 could stop at one of them. Only the first match gets the item; an unknown id changes
    // nothing.
    for (tyxToolbarButton& button : buttons)
        if (button.commandId == buttonId && button.kind != separatorKind && button.kind != gapKind) {
            tyxToolbarPopupMenuItem item;
            item.text = text;
            item.commandId = commandId;
            button.popupItems.push_back(item);
            repaint();
            return;
        }
}

void tyxToolBar::removeButton(int commandId)
{
    // After an erase lastVisible may lie past the end of the list until the next paint, which is
    // why the mouse loops also test i < count.
    auto found = std::find_if(buttons.begin(), buttons.end(), [&](const tyxToolbarButton& button) {
        return button.commandId == commandId && button.kind != separatorKind && button.kind != gapKind;
    });
    if (found != buttons.end())
        buttons.erase(found);
    repaint();
}

void tyxToolBar::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

void tyxToolBar::setSpinnerListener(tyxToolBarSpinnerListener*, int) {}

void tyxToolBar::addSpinnerItem(const tyxString&) {}

void tyxToolBar::drawSeparatorLine(tyxDrawable* drawable, int x, int top, int bottom)
{
    const int length = bottom - top;
    // A long line is cut to 15 pixels near the middle: top 0 and bottom 30 become 6 and 21.
    // Lengths up to 16 are drawn whole.
    if (length > 16) {
        top += (length - 15) / 2 - 1;
        bottom = top + 15;
    }
    drawable->drawLineWithColor(x, top, x, bottom, tyxColor(241, 241, 241));
    drawable->drawLineWithColor(x + 1, top, x + 1, bottom, tyxColor(241, 241, 241));
    drawable->drawLineWithColor(x + 2, top, x + 2, bottom, tyxColor(128, 128, 128));
}

// Sets the three rectangles of one button and draws nothing, so paint can check the right edge
// before it commits to the button. Text is measured here, so the caption font must already be set
// on the drawable.
void tyxToolBar::layoutButton(tyxDrawable* drawable, tyxToolbarButton& button, int cursor, int top, int height,
                              int captionHeight)
{
    const int buttonBottom = top + height - 1;
    // Without a caption the button is a square icon, whatever imagePlacement says.
    if (!button.captionShown || button.caption.isEmpty()) {
        button.imageRect = tyxRect(cursor, top, height, height);
        button.captionRect = tyxRect(cursor, top, 0, 0);
        button.buttonRect = tyxRect(cursor, top, height - 1, height);
        return;
    }
    const int textWidth = drawable->getTextWidth(u" " + button.caption + u" ");
    // Read before the switch overwrites buttonRect. A picture above or below its caption is
    // centred in the width from the previous layout; on the first one this is 0 and the picture
    // starts at the cursor.
    const int previousWidth = button.buttonRect.width;
    switch (button.imagePlacement) {
    case 2:
        // With cursor 10, height 32 and a text width of 50, the image spans 15 to 46, the caption
        // 51 to 100, and the button is 96 wide and ends at 105.
        button.imageRect = fitImage(cursor + 5, top, height);
        button.captionRect = tyxRect(rightOf(button.imageRect) + 5, top, textWidth, height);
        button.buttonRect = tyxRect(cursor, top, rightOf(button.captionRect) + 5 - cursor + 1, height);
        break;
    case 0:
        button.captionRect = tyxRect(cursor, top, textWidth, height);
        button.imageRect = fitImage(rightOf(button.captionRect) + 5, top, height);
        button.buttonRect = tyxRect(cursor, top, rightOf(button.imageRect) + 5 - cursor + 1, height);
        break;
    case 1: {
        button.captionRect = tyxRect(cursor, top, textWidth, captionHeight);
        int side = std::min(imageSize, height);
        const int imageTop = bottomOf(button.captionRect) + 5;
        // The image takes what the caption and a 5 pixel space leave, never below 0. With top 4,
        // height 60 and captionHeight 20, the caption ends at 23, the image may use 28 to 63,
        // stays 32 high and is centred at y 30.
        side = std::max(0, std::min(side, buttonBottom - imageTop + 1));
        tyxRect image(cursor, imageTop, side, side);
        if (previousWidth > side)
            image.x = cursor + (previousWidth - side) / 2;
        const int below = buttonBottom - imageTop + 1;
        if (below > side)
            image.y = imageTop + (below - side) / 2;
        button.imageRect = image;
        button.buttonRect = tyxRect(cursor, top, textWidth, height);
        break;
    }
    default: {
        button.captionRect = tyxRect(cursor, buttonBottom - captionHeight, textWidth, captionHeight);
        // The mirror of the case above: with the same numbers the caption starts at 43, the image
        // must end before 38, and its 32 pixels start at y 5.
        const int imageBottom = button.captionRect.y - 5;
        int side = std::min(imageSize, height);
        side = std::max(0, std::min(side, imageBottom - top));
        tyxRect image(cursor, top, side, side);
        if (previousWidth > side)
            image.x = cursor + (previousWidth - side) / 2;
        const int above = imageBottom - top;
        if (above > side)
            image.y = top + (above - side) / 2;
        button.imageRect = image;
        button.buttonRect = tyxRect(cursor, top, textWidth, height);
        break;
    }
    }
}

void tyxToolBar::drawButton(tyxDrawable* drawable, const tyxToolbarButton& button)
{
    int mouseX = -1, mouseY = -1;
    getMousePosition(mouseX, mouseY);
    // No hover state is stored; the mouse position is asked for at each drawing. The fill comes
    // first so that caption and picture land on top of it.
    if (button.buttonRect.contains(mouseX, mouseY)) {
        drawable->fillRectWithColor(button.buttonRect, defaultSelectionColor());
        drawable->drawRectOutlineWithColor(button.buttonRect, frameGrey);
    }
    drawable->setForegroundColor(button.enabled ? defaultTextColor() : defaultBorderColor());
    if (button.captionShown && !button.caption.isEmpty())
        drawable->drawText(button.caption, button.captionRect, 4, 1, 1);
    if (!button.imageFile.isEmpty()) {
        tyxRect placed;
        drawable->drawImage(button.imageFile, button.imageRect, 1, placed, 4);
    }
    if (button.pressed) {
        if (button.framed)
            drawable->drawThreeDFrame(button.buttonRect, 1, tyxString(), 0);
        else
            drawable->drawRectOutlineWithColor(button.buttonRect, frameGrey);
    } else if (button.framed) {
        drawable->drawRoundedFrame(button.buttonRect, frameGrey, tyxString(), 0);
    }
}

void tyxToolBar::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    const tyxRect r = getBounds();
    drawable->fillBackground(r);
    if (!isShowing())
        return;
    const int right = rightOf(r);
    drawable->setFont(defaultFontName(), defaultFontSize() - 1, 1, 0, 0);
    drawable->setForegroundColor(defaultTextColor());
    // Switched back at the end of the method. The early returns come before this line, so they do
    // not leave the drawable with the mode changed.
    drawable->setBackgroundMode(true);
    drawSeparatorLine(drawable, r.x + 2, r.y, bottomOf(r));
    if (!title.isEmpty()) {
        drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
        drawable->drawText(title + u"   ", r, 2, 1, 1);
        // The smaller font has to return before captionHeight and the button captions are
        // measured, or the layout would be made for the title's size.
        drawable->setFont(defaultFontName(), defaultFontSize() - 1, 1, 0, 0);
    }
    const int count = static_cast<int>(buttons.size());
    // An index at or past the last entry wraps to the start: with 5 entries 3 is kept, but 4
    // becomes 0. This also covers a list that has shrunk or is empty.
    if (firstVisible < 0 || firstVisible >= count - 1)
        firstVisible = 0;
    // One less than firstVisible means that nothing is visible yet, so the mouse loops run zero
    // times if not even the first entry fits.
    lastVisible = firstVisible - 1;
    leftArrow = tyxRect();
    rightArrow = tyxRect();

    const int top = r.y + 4;
    // A bar 41 pixels high at y 0 gives buttons 32 high, from 4 to 35, clear of the frame lines at
    // 0 and 39.
    const int height = r.height - 9;
    const int captionHeight = drawable->getTextHeight(u"MMM") + 4;
    int cursor = r.x + 10;
    if (firstVisible > 0) {
        leftArrow = tyxRect(r.x + 5, r.y, 20, r.height);
        drawable->drawLeftArrowButton(leftArrow, 1);
        cursor = rightOf(leftArrow) + 10;
    }
    for (int i = firstVisible; i < count; ++i) {
        tyxToolbarButton& button = buttons[static_cast<std::size_t>(i)];
        if (button.kind == gapKind || button.kind == separatorKind) {
            if (button.kind == gapKind) {
                cursor += button.gapWidth;
            } else {
                drawSeparatorLine(drawable, cursor, top, top + height - 1);
                cursor += 10;
            }
            // Fewer than 10 pixels are left, so the row ends here. A trailing separator or gap
            // needs no arrow because nothing follows it.
            if (cursor > right - 10) {
                // Buttons after it stay reachable through the arrow.
                if (i < count - 1) {
                    rightArrow = tyxRect(right - 20, r.y, 20, r.height);
                    drawable->drawRightArrowButton(rightArrow, 1);
                }
                break;
            }
            lastVisible = i;
            continue;
        }
        layoutButton(drawable, button, cursor, top, height, captionHeight);
        // The button already has fresh rectangles but is neither drawn nor counted in lastVisible,
        // and that keeps it out of hit testing.
        if (rightOf(button.buttonRect) > right) {
            rightArrow = tyxRect(right - 20, r.y, 20, r.height);
            drawable->drawRightArrowButton(rightArrow, 1);
            break;
        }
        drawButton(drawable, button);
        lastVisible = i;
        cursor = rightOf(button.buttonRect) + 3;
    }
    drawable->drawLineWithColor(r.x, r.y, r.x + r.width - 2, r.y, frameGrey);
    drawable->drawLineWithColor(r.x, r.y + r.height - 2, r.x + r.width - 2, r.y + r.height - 2, frameGrey);
    drawable->setBackgroundMode(false);
}

void tyxToolBar::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    const int count = static_cast<int>(buttons.size());
    // Arrows move the row by one entry, separators and gaps included. They mark no button as
    // pressed, so the release that follows raises no event.
    if (firstVisible > 0 && leftArrow.width > 0 && leftArrow.contains(event.x, event.y)) {
        --firstVisible;
        repaint();
        return;
    }
    // Tested before the buttons because this arrow can lie over the end of the last drawn one: a
    // button may reach the right edge, while the arrow starts 20 pixels before it.
    if (lastVisible < count - 1 && rightArrow.width > 0 && rightArrow.contains(event.x, event.y)) {
        ++firstVisible;
        repaint();
        return;
    }
    // Entries outside this range may hold rectangles from an earlier paint and must not be tested.
    for (int i = std::max(firstVisible, 0); i <= lastVisible && i < count; ++i) {
        tyxToolbarButton& button = buttons[static_cast<std::size_t>(i)];
        if (button.kind == separatorKind || button.kind == gapKind || !button.buttonRect.contains(event.x, event.y))
            continue;
        if (!button.enabled)
            return;
        button.pressed = 1;
        // The second press of a double click clears the mark again, so its release raises no
        // second command and a drop-down does not open.
        if (event.clickCount > 1) {
            button.pressed = 0;
            repaint();
            return;
        }
        // A drop-down button without items falls through and behaves like a normal one, raising
        // its own command id on release.
        if (button.kind == dropDownKind && !button.popupItems.empty()) {
            openDropDown(button, event);
            return;
        }
        repaint();
        return;
    }
}

void tyxToolBar::openDropDown(tyxToolbarButton& button, const MouseEvent& event)
{
    tyxPopupMenu menu;
    for (const tyxToolbarPopupMenuItem& item : button.popupItems)
        menu.addItem(item.text, item.commandId, item.enabled != 0);
    tyxPoint corner(button.buttonRect.x, bottomOf(button.buttonRect));
    clientToScreen(corner);
    // Copies: the handler may change the bar's buttons.
    const std::vector<tyxToolbarPopupMenuItem> items = button.popupItems;
    const tyxString caption = button.caption;
    const int chosen = menu.show(corner.x, corner.y, getWindow());
    ActionEvent action;
    // A result of 0 or less becomes id 0, and the event then carries the button's caption instead
    // of an item's text.
    action.id = chosen > 0 ? chosen : 0;
    action.text = caption;
    for (const tyxToolbarPopupMenuItem& item : items)
        if (item.commandId == action.id && action.id != 0) {
            action.text = item.text;
            break;
        }
    action.x = event.x;
    action.y = event.y;
    action.sourceId = getId();
    // Walks the current list instead of using the button reference, which may no longer be valid
    // after the menu. Clearing the marks before the event keeps the coming release from raising a
    // second one.
    for (tyxToolbarButton& each : buttons)
        each.pressed = 0;
    repaint();
    fireActionEvent(action);
}

void tyxToolBar::mouseReleased(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    bool anyPressed = false;
    const tyxToolbarButton* chosen = nullptr;
    const int count = static_cast<int>(buttons.size());
    for (int i = std::max(firstVisible, 0); i <= lastVisible && i < count; ++i) {
        tyxToolbarButton& button = buttons[static_cast<std::size_t>(i)];
        if (!button.pressed)
            continue;
        button.pressed = 0;
        anyPressed = true;
        // Releasing outside the pressed button cancels the command: the mark is cleared and the
        // bar repainted, but nothing is chosen.
        if (button.buttonRect.contains(event.x, event.y)) {
            if (button.enabled)
                chosen = &button;
            break;
        }
    }
    if (!anyPressed)
        return;
    repaint();
    if (chosen == nullptr)
        return;
    ActionEvent action;
    // Id and caption are copied out before the event is fired, since chosen points into the list
    // and a handler may change it.
    action.id = chosen->commandId;
    action.text = chosen->caption;
    action.x = event.x;
    action.y = event.y;
    action.sourceId = getId();
    fireActionEvent(action);
}

void tyxToolBar::mouseDoubleClicked(MouseEvent& event)
{
    // mousePressed recognises a double click by this count. On an arrow the count is not looked
    // at, so a quick second click scrolls once more.
    event.clickCount = 2;
    mousePressed(event);
}

void tyxToolBar::rightMousePressed(MouseEvent& event)
{
    // Unlike the left button this does not test enabled, so captions of disabled buttons are
    // reached too. No pressed mark is set.
    const int count = static_cast<int>(buttons.size());
    for (int i = std::max(firstVisible, 0); i <= lastVisible && i < count; ++i) {
        const tyxToolbarButton& button = buttons[static_cast<std::size_t>(i)];
        if (button.kind == separatorKind || button.kind == gapKind || !button.buttonRect.contains(event.x, event.y))
            continue;
        if (button.captionShown && !button.caption.isEmpty() &&
            editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), button.caption, true) != 0)
            repaint();
        return;
    }
}

void tyxToolBar::mouseMoved(MouseEvent&)
{
    // The highlight is worked out only in drawButton, so without this repaint it would stay on the
    // button the mouse has left.
    repaint();
}

tyxRibbon::tyxRibbon()
{
    typeName = u"tyxRibbon";
    setFocusable(0);
}

tyxRibbon::~tyxRibbon() = default;

void tyxRibbon::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable != nullptr)
        drawable->fillBackground(getBounds());
}

// These replace the inherited handlers, so clicks leave selectedTab at 0 and pressedItem at -1.
void tyxRibbon::mousePressed(MouseEvent&) {}
void tyxRibbon::mouseReleased(MouseEvent&) {}
void tyxRibbon::rightMousePressed(MouseEvent&) {}

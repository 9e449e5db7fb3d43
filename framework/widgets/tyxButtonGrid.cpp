/*
 * Shows a list of buttons as pages of rows and columns, with an optional title above and a strip
 * of paging buttons below. Painting does the layout and records what it drew: the bounds of the
 * visible buttons, the last visible index and the rectangles of the paging buttons. The mouse
 * handlers test against those records, so they act on what the last paint showed. Paging by key,
 * wheel or click moves the first visible index and lets the next paint work out the rest. Firing a
 * button may destroy the grid, so handlers check a lifetime token before touching members again.
 */
#include "framework/widgets/tyxButtonGrid.h"

#include "framework/core/ThemeRepaint.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {

// Height of the paging strip when there is more than one page. paint also compares against it to
// tell whether the strip is in use, the other height being 1.
constexpr int stripHeight = 30;
constexpr int pagingButtonWidth = 30;
const tyxColor placeholderText(168, 168, 168);
const tyxColor placeholderOutline(211, 211, 211);
const tyxColor pagingBlue(60, 127, 177);
const tyxColor titleLine(128, 128, 128);
const tyxColor stripLine(92, 92, 92);

// Turns the path of a file that does not exist into an empty one. Callers compare it with the path
// asked for, to tell a picture that was not found from a button that has none.
tyxString existingPath(const tyxString& path) { return tyxFile::exists(path) ? path : tyxString(); }

} // namespace

tyxButtonGrid::tyxButtonGrid()
{
    typeName = u"tyxButtonGrid";
    fontSize = defaultFontSize();
}

tyxButtonGrid::~tyxButtonGrid() = default;

void tyxButtonGrid::setFont(int size, int boldFlag)
{
    fontSize = size;
    bold = boldFlag;
    repaint();
}

void tyxButtonGrid::setButtonStyle(int style)
{
    buttonStyle = style;
    repaint();
}

void tyxButtonGrid::setImageTextLayout(int mode)
{
    imageTextLayout = mode;
    repaint();
}

void tyxButtonGrid::setColumnCount(int n)
{
    // paint divides the block by this number, so zero must not get through; the old count stays.
    // setRowCount does the same for rows.
    if (n <= 0)
        return;
    columnCount = n;
    repaint();
}

void tyxButtonGrid::setRowCount(int n)
{
    if (n <= 0)
        return;
    rowCount = n;
    repaint();
}

void tyxButtonGrid::setMaxButtonWidth(int pixels)
{
    // 0 means no cap in paint, but it is refused here, so a cap once set can be changed and not
    // taken off. The same holds for the height.
    if (pixels <= 0)
        return;
    maxButtonWidth = pixels;
    repaint();
}

void tyxButtonGrid::setMaxButtonHeight(int pixels)
{
    if (pixels <= 0)
        return;
    maxButtonHeight = pixels;
    repaint();
}

void tyxButtonGrid::setHorizontalGap(int pixels)
{
    horizontalGap = std::max(pixels, 3);
    repaint();
}

void tyxButtonGrid::setVerticalGap(int pixels)
{
    verticalGap = std::max(pixels, 3);
    repaint();
}

void tyxButtonGrid::setMargins(int left, int top)
{
    // A negative value leaves that margin as it is, and a large one is cut to 100: (-1, 150)
    // changes the top margin alone, to 100. paint keeps each margin on both of its opposite sides.
    if (left >= 0)
        leftMargin = std::min(left, 100);
    if (top >= 0)
        topMargin = std::min(top, 100);
    repaint();
}

void tyxButtonGrid::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

void tyxButtonGrid::setShowImageSize(bool on)
{
    showImageSize = on ? 1 : 0;
    repaint();
}

// Ids are compared without regard to case. Adding does not refuse a duplicate id, so the first
// match in list order is the one that callers change, remove or insert before.
int tyxButtonGrid::findId(const tyxString& buttonId) const
{
    for (int i = 0; i < count(); ++i)
        if (buttons[static_cast<std::size_t>(i)].id.equalsIgnoreCase(buttonId))
            return i;
    return -1;
}

void tyxButtonGrid::addButton(const tyxString& caption, const tyxString& buttonId, const tyxString& imagePath,
                              const tyxColor& faceColor, const tyxColor& textColor)
{
    insertButton(caption, buttonId, imagePath, tyxString(), faceColor, textColor);
}

void tyxButtonGrid::insertButton(const tyxString& caption, const tyxString& buttonId, const tyxString& imagePath,
                                 const tyxString& positionId, const tyxColor& faceColor, const tyxColor& textColor)
{
    ButtonGridItem item;
    item.captionLines.push_back(caption);
    item.id = buttonId;
    item.imagePath = existingPath(imagePath);
    item.pictureMissing = !imagePath.isEmpty() && item.imagePath.isEmpty();
    // A caption in nearly the colour of its button could not be read, so both colours are then
    // replaced, not just one.
    const bool similar = colorsAreSimilar(faceColor, textColor);
    item.faceColor = similar ? defaultButtonColor() : faceColor;
    item.textColor = similar ? defaultButtonTextColor() : textColor;
    // An empty or unknown positionId gives -1, and the button goes to the end.
    const int before = positionId.isEmpty() ? -1 : findId(positionId);
    if (before < 0)
        buttons.push_back(std::move(item));
    else
        buttons.insert(buttons.begin() + before, std::move(item));
    repaint();
}

// Replaces caption, picture and colours in place. The id, the properties, the enabled state and
// the position in the list stay, and an unknown id changes nothing.
void tyxButtonGrid::updateButton(const tyxString& buttonId, const tyxString& caption, const tyxString& imagePath,
                                 const tyxColor& faceColor, const tyxColor& textColor)
{
    const int index = findId(buttonId);
    if (index < 0)
        return;
    ButtonGridItem& item = buttons[static_cast<std::size_t>(index)];
    item.captionLines.assign(1, caption);
    item.imagePath = existingPath(imagePath);
    item.pictureMissing = !imagePath.isEmpty() && item.imagePath.isEmpty();
    const bool similar = colorsAreSimilar(faceColor, textColor);
    item.faceColor = similar ? defaultWindowColor() : faceColor;
    item.textColor = similar ? defaultWindowTextColor() : textColor;
    repaint();
}

void tyxButtonGrid::removeButton(const tyxString& buttonId)
{
    const int index = findId(buttonId);
    if (index < 0)
        return;
    buttons.erase(buttons.begin() + index);
    // Indexes behind the removed button have moved down by one, so a remembered press could now
    // mean another button. firstVisible may be past the end as well, which paint puts right.
    pressedIndex = -1;
    repaint();
}

void tyxButtonGrid::removeAllButtons()
{
    buttons.clear();
    // A refilled grid starts on its first page; a paged position would show an empty one.
    firstVisible = 0;
    // With -1 the hit loops of the mouse handlers cover no button until the next paint.
    lastVisible = -1;
    pressedIndex = -1;
    repaint();
}

// On false the four output values are left untouched. The path comes back empty when the file was
// not found on adding, and the colours are those in use, which a theme repaint or the
// similar-colour rule may have replaced.
bool tyxButtonGrid::getButton(const tyxString& buttonId, tyxString& caption, tyxString& imagePath, tyxColor& faceColor,
                              tyxColor& textColor) const
{
    const int index = findId(buttonId);
    if (index < 0)
        return false;
    const ButtonGridItem& item = buttons[static_cast<std::size_t>(index)];
    tyxString joined;
    for (std::size_t i = 0; i < item.captionLines.size(); ++i) {
        if (i > 0)
            joined += u"\n";
        joined += item.captionLines[i];
    }
    caption = joined;
    imagePath = item.imagePath;
    faceColor = item.faceColor;
    textColor = item.textColor;
    return true;
}

// Overwrites a property of the same name, compared without regard to case, or appends a new one.
// There is no repaint, as painting does not read the properties.
void tyxButtonGrid::setButtonProperty(const tyxString& buttonId, const tyxString& name, const tyxString& value)
{
    const int index = findId(buttonId);
    if (index < 0)
        return;
    std::vector<tyxProperty>& properties = buttons[static_cast<std::size_t>(index)].properties;
    for (tyxProperty& property : properties)
        if (property.name.equalsIgnoreCase(name)) {
            property.value = value;
            return;
        }
    tyxProperty property;
    property.name = name;
    property.value = value;
    properties.push_back(property);
}

tyxString tyxButtonGrid::getButtonProperty(const tyxString& buttonId, const tyxString& name) const
{
    for (const ButtonGridItem& item : buttons)
        if (item.id.equalsIgnoreCase(buttonId))
            for (const tyxProperty& property : item.properties)
                if (property.name.equalsIgnoreCase(name))
                    return property.value;
    // A missing button, a missing property and a property holding an empty value all read the same
    // to the caller.
    return tyxString();
}

void tyxButtonGrid::setButtonEnabled(const tyxString& buttonId, bool on)
{
    const int index = findId(buttonId);
    if (index >= 0)
        buttons[static_cast<std::size_t>(index)].enabled = on ? 1 : 0;
    repaint();
}

void tyxButtonGrid::setAllButtonsEnabled(bool on)
{
    for (ButtonGridItem& item : buttons)
        item.enabled = on ? 1 : 0;
    repaint();
}

void tyxButtonGrid::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing() || rect.width == 0 || rect.height == 0)
        return;
    drawable->setFont(defaultFontName(), fontSize, bold, 0, 0);
    const int textHeight = drawable->getTextHeight(u"M");

    // An empty title still takes one pixel, which the - 1 in y0 takes off again, so the cells then
    // start exactly topMargin below the top of the rectangle.
    const tyxRect titleRect(rect.x, rect.y, rect.width, title.isEmpty() ? 1 : textHeight);
    // Removals may leave the paged position past the end: show the last full page then.
    if (firstVisible > 0 && firstVisible >= count())
        firstVisible = std::max(count() - pageSize(), 0);
    const int strip = count() > pageSize() ? stripHeight : 1;
    const tyxRect stripRect(rect.x, rect.y + rect.height - strip, rect.width, strip);
    if (strip == stripHeight)
        drawable->fillRectWithColor(stripRect, defaultWindowColor());

    int x0 = rect.x + leftMargin;
    int y0 = titleRect.y + titleRect.height - 1 + topMargin;
    // With a width of 320, a left margin of 10, three columns and a gap of 6, the block is 300
    // wide and a cell (300 - 12) / 3 = 96.
    const int blockWidth = rect.width - 2 * leftMargin;
    const int blockHeight = stripRect.y - y0 - topMargin + 1;
    int cellWidth = columnCount == 1 ? blockWidth : (blockWidth - (columnCount - 1) * horizontalGap) / columnCount;
    int cellHeight = rowCount == 1 ? blockHeight : (blockHeight - (rowCount - 1) * verticalGap) / rowCount;
    if (maxButtonWidth > 0 && maxButtonWidth < cellWidth)
        cellWidth = maxButtonWidth;
    if (maxButtonHeight > 0 && maxButtonHeight < cellHeight)
        cellHeight = maxButtonHeight;
    // Space left by the maximum size or by the rounding of the division is split, so the block of
    // cells is centred. With cells of that example capped at 80, 3 * 80 + 12 = 252 is used, 48 is
    // spare and x0 moves by 24.
    const int spareX = blockWidth - (columnCount * cellWidth + (columnCount - 1) * horizontalGap);
    if (spareX > 0)
        x0 += spareX / 2;
    const int spareY = blockHeight - (rowCount * cellHeight + (rowCount - 1) * verticalGap);
    if (spareY > 0)
        y0 += spareY / 2;

    // Pictures are square, at most 96 pixels, and keep 2 pixels of the cell on each side. In the
    // stacked layouts the caption needs room too: a cell of 100 by 80 with text 16 high starts at
    // 76, and as 76 + 16 + 14 exceeds 80 it drops to 50.
    int imageSize = std::min({96, cellWidth - 4, cellHeight - 4});
    if (imageTextLayout != 0 && imageTextLayout != 2 && imageSize + textHeight + 14 > cellHeight)
        imageSize = cellHeight - textHeight - 14;
    // In very small cells the subtractions go below zero, which would give a rectangle of negative
    // size.
    imageSize = std::max(imageSize, 0);
    lastImageSize = imageSize;

    int mouseX = -1, mouseY = -1;
    getMousePosition(mouseX, mouseY);

    // Starts one before the first button and grows with each cell drawn, so it ends on the last
    // button shown. The paging code and the hit loops depend on it.
    lastVisible = firstVisible - 1;
    int j = firstVisible;
    for (int row = 0; row < rowCount && j < count(); ++row) {
        for (int column = 0; column < columnCount && j < count(); ++column, ++j) {
            const tyxRect cell(x0 + column * (cellWidth + horizontalGap), y0 + row * (cellHeight + verticalGap),
                               cellWidth, cellHeight);
            ButtonGridItem& item = buttons[static_cast<std::size_t>(j)];
            drawable->drawButton(cell, tyxString(), 1, 0, 1, 0, tyxString(), 0, defaultWindowColor(),
                                 defaultWindowColor());
            // The theme's colours are stored in the item, not just drawn, so colours given by the
            // caller are lost from here on.
            if (isThemeRepaint()) {
                item.faceColor = defaultButtonColor();
                item.textColor = defaultTextColor();
            }
            // The pressed button keeps its own colours under the mouse. A hovered one is drawn
            // with the same state flag as a pressed one, so the colours tell them apart.
            const bool hovered = j != pressedIndex && cell.contains(mouseX, mouseY);
            const tyxColor face = hovered ? defaultSelectionColor() : item.faceColor;
            const tyxColor text = hovered ? defaultTextColor() : item.textColor;
            drawable->drawButton(cell, tyxString(), 1, j == pressedIndex || hovered ? 1 : 0, 1, buttonStyle == 2,
                                 tyxString(), 0, face, text);
            // Buttons on other pages keep bounds from an earlier paint, which is why hit tests
            // must stay within firstVisible to lastVisible.
            item.bounds = cell;

            tyxRect image(0, 0, imageSize, imageSize);
            tyxRect caption(0, 0, 0, textHeight);
            // Layout 0 puts the picture left of the caption and 2 puts it right, both centred in
            // height. Layout 3 stacks the caption above the picture, and other values put the
            // picture on top.
            if (imageTextLayout == 0 || imageTextLayout == 2) {
                image.y = cell.y + (cell.height - imageSize) / 2;
                caption.y = cell.y + (cell.height - textHeight) / 2;
                if (imageTextLayout == 0) {
                    image.x = cell.x + 2;
                    caption.x = image.x + imageSize + 5;
                    caption.width = cell.getRight() - 5 - caption.x;
                } else {
                    image.x = cell.getRight() - 2 - imageSize;
                    caption.x = cell.x + 5;
                    caption.width = image.x - caption.x - 10;
                }
            } else {
                const int groupHeight = std::min(imageSize + textHeight + 7, cell.height);
                const tyxRect group(cell.x, cell.y + (cell.height - groupHeight) / 2, cell.width, groupHeight);
                image.x = group.x + (group.width - imageSize) / 2;
                caption.x = group.x;
                caption.width = group.width;
                // The pointers name the two parts by position, so the spreading below works for
                // either order.
                tyxRect* upper = &image;
                tyxRect* lower = &caption;
                if (imageTextLayout == 3) {
                    image.y = group.getBottom() - 2 - imageSize;
                    caption.y = group.y + 2;
                    std::swap(upper, lower);
                } else {
                    image.y = group.y + 2;
                    caption.y = group.getBottom() - 2 - textHeight;
                }
                // Moves picture and caption apart when the cell has room. The smaller of the gaps
                // above and below, less 10, is shared out, up to 20: gaps of 30 and 34 give 20, so
                // each part moves 10 outwards, while a gap of 10 or less moves nothing.
                const int spread = std::min(std::min(upper->y - cell.y, cell.getBottom() - lower->getBottom()) - 10, 20);
                if (spread > 0) {
                    upper->y -= spread / 2;
                    lower->y += spread / 2;
                }
            }

            if (!item.imagePath.isEmpty()) {
                tyxRect placed;
                // A result of 0 is taken as a picture that could not be drawn. The placeholder is
                // then either the no-picture sign or, with showImageSize on, the size a fitting
                // picture should have.
                if (drawable->drawImage(item.imagePath, image, 1, placed, 4) == 0) {
                    if (!showImageSize) {
                        drawable->drawNoPicture(image);
                    } else {
                        drawable->setForegroundColor(placeholderText);
                        drawable->drawTextTransparent(tyxString(u"Image Size\n") + tyxString::fromInt(imageSize) +
                                                          u"x" + tyxString::fromInt(imageSize),
                                                      image, 1);
                    }
                    drawable->drawRectOutlineWithColor(image, placeholderOutline);
                }
            } else {
                if (item.pictureMissing)
                    drawable->drawNoPicture(image);
                drawable->drawRectOutlineWithColor(image, placeholderOutline);
            }
            if (!item.captionLines.empty()) {
                // The caption colour is the one sign of a disabled button; its face and picture
                // are drawn as usual.
                drawable->setForegroundColor(item.enabled ? text : defaultBorderColor());
                // Shown through the dictionary, so a caption retranslated with a right
                // click shows its new text; the event still carries the caption as added.
                drawable->drawText(translate(item.captionLines.front()), caption, 4, 1, 1);
            }
            ++lastVisible;
            drawable->drawBorder(cell);
        }
    }

    if (!title.isEmpty()) {
        drawable->fillRectWithColor(titleRect, defaultFieldColor());
        drawable->setForegroundColor(defaultFieldTextColor());
        drawable->drawText(title, titleRect, 4, 1, 1);
        drawable->drawLineWithColor(titleRect.x, titleRect.getBottom(), titleRect.getRight() + 1, titleRect.getBottom(),
                                    titleLine);
    }

    // Cleared on each paint, so a paging button no longer shown does not keep its old rectangle
    // and take clicks.
    upRect = downRect = pageUpRect = pageDownRect = topRect = bottomRect = tyxRect();
    if (firstVisible > 0) {
        drawable->setForegroundColor(pagingBlue);
        upRect = tyxRect(stripRect.x + 1, stripRect.y, pagingButtonWidth, strip);
        pageUpRect = tyxRect(upRect.x + pagingButtonWidth, stripRect.y, pagingButtonWidth, strip);
        topRect = tyxRect(pageUpRect.x + pagingButtonWidth, stripRect.y, pagingButtonWidth, strip);
        drawable->drawUpArrowButton(upRect, 1, 1);
        drawable->drawPageUpButton(pageUpRect, 1, 1);
        drawable->drawScrollToTopButton(topRect, 1, 1);
    }
    if (lastVisible < count() - 1) {
        drawable->setForegroundColor(pagingBlue);
        // The group for going forward is placed from the right edge inwards. In a strip 320 wide
        // starting at 0, down is at 288, page down at 257 and bottom at 226.
        downRect = tyxRect(stripRect.x + stripRect.width - 32, stripRect.y, pagingButtonWidth, strip);
        pageDownRect = tyxRect(downRect.x - 31, stripRect.y, pagingButtonWidth, strip);
        bottomRect = tyxRect(pageDownRect.x - 31, stripRect.y, pagingButtonWidth, strip);
        drawable->drawDownArrowButton(downRect, 1, 1);
        drawable->drawPageDownButton(pageDownRect, 1, 1);
        drawable->drawScrollToBottomButton(bottomRect, 1, 1);
    }
    drawable->drawLineWithColor(stripRect.x, stripRect.y, stripRect.getRight() + 1, stripRect.y, stripLine);
    drawable->drawBorder(rect);
}

// Closes what the paging handlers open with setPaintEnabled(0); leaving it out on any path would
// keep painting switched off.
void tyxButtonGrid::suspendedRepaint() { setPaintEnabled(1); }

// The index must be valid. Returns false when a listener destroyed the grid, and then the caller
// must not touch any member. The event is filled before firing, and the item is not used after it,
// as a listener may also change the list.
bool tyxButtonGrid::fireButton(int index)
{
    const ButtonGridItem& item = buttons[static_cast<std::size_t>(index)];
    ActionEvent event;
    event.setId(item.id.toLong());
    event.actionCommand = item.id;
    if (!item.captionLines.empty())
        event.text = item.captionLines.front();
    event.setSourceId(getId());
    const LifetimeFlag::Token alive = lifetime.watch();
    fireActionEvent(event);
    return LifetimeFlag::isAlive(alive);
}

void tyxButtonGrid::mousePressed(MouseEvent& event)
{
    // A grid made unfocusable (a keyboard's pads) leaves the focus, and so the caret, where it is.
    if (isFocusable())
        setFocusedComponent(this);
    if (buttons.empty())
        return;
    // Paging buttons are tested before the grid's own. The key handlers ignore their event, so a
    // blank one serves to run them.
    KeyEvent key;
    if (upRect.contains(event.x, event.y)) {
        keyUp(key);
        return;
    }
    if (downRect.contains(event.x, event.y)) {
        keyDown(key);
        return;
    }
    if (pageUpRect.contains(event.x, event.y)) {
        keyPageUp(key);
        return;
    }
    if (pageDownRect.contains(event.x, event.y)) {
        keyPageDown(key);
        return;
    }
    if (topRect.contains(event.x, event.y)) {
        keyHome(key);
        return;
    }
    if (bottomRect.contains(event.x, event.y)) {
        keyEnd(key);
        return;
    }
    // A press on empty space or on a disabled button ends the earlier press, which is also how a
    // latched button is let go.
    pressedIndex = -1;
    int hit = -1;
    for (int i = std::max(firstVisible, 0); i <= lastVisible && i < count() && hit < 0; ++i)
        if (buttons[static_cast<std::size_t>(i)].bounds.contains(event.x, event.y))
            hit = i;
    if (hit < 0 || !buttons[static_cast<std::size_t>(hit)].enabled)
        return;
    pressedIndex = hit;
    if (fireOnPress) {
        // Latched: the button keeps its pressed look until a press elsewhere.
        repaint();
        if (fireButton(hit))
            repaint();
        return;
    }
    if (releaseOnPress) {
        // The release runs within the press and may fire the button, so the token is taken before
        // and checked before pressedIndex is touched again.
        const LifetimeFlag::Token alive = lifetime.watch();
        releaseAt(event);
        if (!LifetimeFlag::isAlive(alive))
            return;
    }
    if (event.clickCount > 1) {
        repaint();
        pressedIndex = -1;
    }
    repaint();
}

// Fires if the mouse is still over the button that was pressed, so sliding off before letting go
// cancels the click. With fireOnPress the press has already fired, and firing here would do it
// twice.
void tyxButtonGrid::releaseAt(MouseEvent& event)
{
    if (buttons.empty() || fireOnPress)
        return;
    const int index = pressedIndex;
    // The list or the page may have changed since the press, so the index is checked again before
    // it is used.
    if (index < 0 || index < firstVisible || index > lastVisible || index >= count())
        return;
    // Cleared before firing, since the grid may be gone afterwards; for the same reason nothing
    // follows fireButton.
    pressedIndex = -1;
    repaint();
    if (buttons[static_cast<std::size_t>(index)].bounds.contains(event.x, event.y))
        fireButton(index);
}

void tyxButtonGrid::mouseReleased(MouseEvent& event) { releaseAt(event); }

// The second press of a double click counts as a press of its own, so quick clicking is not
// swallowed.
void tyxButtonGrid::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

// Opens the translation editor for the caption under the mouse. Disabled buttons are included, as
// their captions are shown too.
void tyxButtonGrid::rightMousePressed(MouseEvent& event)
{
    for (int i = std::max(firstVisible, 0); i <= lastVisible && i < count(); ++i) {
        const ButtonGridItem& item = buttons[static_cast<std::size_t>(i)];
        if (!item.bounds.contains(event.x, event.y))
            continue;
        if (item.captionLines.empty())
            return;
        const tyxString caption = item.captionLines.front();
        const LifetimeFlag::Token alive = lifetime.watch();
        // The order matters: the lifetime check must come after the editor returns, as the grid
        // may be destroyed while it is open.
        if (editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), caption, true) != 0 &&
            LifetimeFlag::isAlive(alive))
            repaint();
        return;
    }
}

// paint works out the hover look from the mouse position, so a move has to trigger one.
void tyxButtonGrid::mouseMoved(MouseEvent&) { repaint(); }

void tyxButtonGrid::mouseWheel(MouseEvent& event)
{
    // A wheel notch is 120 units and moves one row. Smaller deltas add up in wheelRemainder: two
    // of 80 give no step and 80 kept, then 160, one step and 40 kept. Division rounds towards
    // zero, so this works the same downwards.
    const int total = event.wheelDelta + wheelRemainder;
    const int steps = total / 120;
    wheelRemainder = total - steps * 120;
    setPaintEnabled(0);
    for (int step = 0; step < steps && firstVisible > 0; ++step)
        firstVisible = std::max(firstVisible - columnCount, 0);
    for (int step = 0; step > steps; --step) {
        // Worked out anew for each step, because lastVisible changes at the next paint and would
        // be stale within the loop.
        const int lastShown = std::min(firstVisible + pageSize() - 1, count() - 1);
        if (lastShown >= count() - 1)
            break;
        firstVisible += columnCount;
    }
    suspendedRepaint();
}

void tyxButtonGrid::keyUp(KeyEvent&)
{
    if (firstVisible <= 0)
        return;
    firstVisible = std::max(firstVisible - columnCount, 0);
    repaint();
}

// Moves one row. With 10 buttons in 3 by 3 cells the first page shows 0 to 8, and one step shows 3
// to 9 with the last row partly filled.
void tyxButtonGrid::keyDown(KeyEvent&)
{
    if (lastVisible >= count() - 1)
        return;
    firstVisible += columnCount;
    repaint();
}

void tyxButtonGrid::keyPageUp(KeyEvent&)
{
    if (firstVisible <= 0)
        return;
    setPaintEnabled(0);
    firstVisible = std::max(firstVisible - pageSize(), 0);
    suspendedRepaint();
}

void tyxButtonGrid::keyPageDown(KeyEvent&)
{
    if (lastVisible >= count() - 1)
        return;
    setPaintEnabled(0);
    firstVisible += pageSize();
    // lastVisible is set here too, so a second call before the next paint already knows the end.
    // With 10 buttons and a page of 9, going on from 0 would show 9 to 17; it is pulled back to 1
    // to 9, a full last page that need not start on a row of the first.
    lastVisible = firstVisible + pageSize() - 1;
    if (lastVisible > count() - 1) {
        lastVisible = count() - 1;
        firstVisible = std::max(count() - pageSize(), 0);
    }
    suspendedRepaint();
}

void tyxButtonGrid::keyHome(KeyEvent&)
{
    if (firstVisible <= 0)
        return;
    // lastVisible is left to the next paint, which derives it from firstVisible.
    setPaintEnabled(0);
    firstVisible = 0;
    suspendedRepaint();
}

void tyxButtonGrid::keyEnd(KeyEvent&)
{
    if (lastVisible >= count() - 1)
        return;
    setPaintEnabled(0);
    lastVisible = count() - 1;
    // Lands on the same last full page as keyPageDown; the lower bound of 0 covers a list shorter
    // than a page.
    firstVisible = std::max(count() - pageSize(), 0);
    suspendedRepaint();
}

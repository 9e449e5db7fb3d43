#include "framework/ui/tyxComponent.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxContainer.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxWindow.h"

tyxComponent::tyxComponent()
    : foreground(defaultWindowTextColor()),
      background(defaultWindowColor()),
      fontName(defaultFontName()),
      fontSize(defaultFontSize()),
      typeName(u"tyxComponent"),
      id(theApplication().nextComponentId())
{
}

tyxComponent::~tyxComponent()
{
    for (tyxContainer* container : listedIn.containers)
        container->forgetChild(this);
}

int tyxComponent::isContainer() { return 0; }

tyxDrawable* tyxComponent::getDrawable(tyxComponent* requester)
{
    return parent == nullptr ? nullptr : parent->getDrawable(requester);
}

int tyxComponent::close() { return parent == nullptr ? 0 : parent->close(); }

tyxWindow* tyxComponent::getWindow()
{
    if (parent == nullptr)
        return nullptr;
    if (window == nullptr)
        window = parent->getWindow();
    return window;
}

int tyxComponent::isWindow() { return 0; }

void tyxComponent::getMousePosition(int& x, int& y)
{
    x = 0;
    y = 0;
    if (tyxWindow* owner = getWindow())
        owner->getMousePosition(x, y);
}

void tyxComponent::showTip(int x, int y, const tyxString& text)
{
    if (parent != nullptr)
        parent->showTip(x, y, text);
}

void tyxComponent::hidePopups()
{
    if (parent != nullptr)
        parent->hidePopups();
}

int tyxComponent::validate() { return 1; }

void tyxComponent::clientToScreen(tyxPoint& point)
{
    if (tyxWindow* owner = getWindow())
        owner->clientToScreen(point);
}

void tyxComponent::screenToClient(tyxPoint& point)
{
    if (tyxWindow* owner = getWindow())
        owner->screenToClient(point);
}

int tyxComponent::containsPoint(int x, int y)
{
    return x >= boundsX && x <= boundsX + boundsWidth && y >= boundsY && y <= boundsY + boundsHeight ? 1 : 0;
}

void tyxComponent::paint(tyxDrawable*, const tyxRect&) {}
void tyxComponent::mousePressed(MouseEvent&) {}
void tyxComponent::mouseReleased(MouseEvent&) {}
void tyxComponent::mouseDoubleClicked(MouseEvent&) {}
void tyxComponent::rightMousePressed(MouseEvent&) {}
void tyxComponent::mouseMoved(MouseEvent&) {}
void tyxComponent::mouseWheel(MouseEvent&) {}
void tyxComponent::keyTyped(KeyEvent&) {}
void tyxComponent::keyUp(KeyEvent&) {}
void tyxComponent::keyDown(KeyEvent&) {}
void tyxComponent::keyPageUp(KeyEvent&) {}
void tyxComponent::keyPageDown(KeyEvent&) {}
void tyxComponent::keyLeft(KeyEvent&) {}
void tyxComponent::keyRight(KeyEvent&) {}
void tyxComponent::keyHome(KeyEvent&) {}
void tyxComponent::keyEnd(KeyEvent&) {}
void tyxComponent::keyInsert(KeyEvent&) {}
void tyxComponent::keyDelete(KeyEvent&) {}
void tyxComponent::keyBackspace(KeyEvent&) {}
void tyxComponent::keyEnter(KeyEvent&) {}
int tyxComponent::keyTab(KeyEvent&) { return 0; }
void tyxComponent::keyEscape(KeyEvent&) {}

void tyxComponent::keyF1(KeyEvent&)
{
    if (!tipText.isEmpty())
        showTip(boundsX, boundsY + boundsHeight, tipText);
}

void tyxComponent::keyF2(KeyEvent&) {}
void tyxComponent::keyF3(KeyEvent&) {}
void tyxComponent::keyF4(KeyEvent&) {}
void tyxComponent::keyF5(KeyEvent&) {}
void tyxComponent::keyF6(KeyEvent&) {}
void tyxComponent::keyF7(KeyEvent&) {}
void tyxComponent::keyF8(KeyEvent&) {}
void tyxComponent::keyF9(KeyEvent&) {}
void tyxComponent::keyF10(KeyEvent&) {}
void tyxComponent::keyF11(KeyEvent&) {}
void tyxComponent::keyF12(KeyEvent&) {}
void tyxComponent::focusGained(FocusEvent&) {}
void tyxComponent::focusLost(FocusEvent&) {}
void tyxComponent::windowOpened(WindowEvent&) {}
void tyxComponent::windowActivated(WindowEvent&) {}
int tyxComponent::mayClose(WindowEvent&) { return 1; }
void tyxComponent::windowClosed(WindowEvent&) {}
void tyxComponent::resized() {}
void tyxComponent::destroyed() {}
void tyxComponent::closeRequested() {}
tyxColor tyxComponent::getBackgroundColor() { return background; }
tyxColor tyxComponent::getForegroundColor() { return foreground; }
int tyxComponent::isScrollable() { return 0; }
std::int64_t tyxComponent::getItemCount() { return 0; }
std::int64_t tyxComponent::getFirstVisibleItem() { return 0; }
int tyxComponent::getVisibleItemCount() { return 0; }
void tyxComponent::scrollTo(std::int64_t) {}

void tyxComponent::setSize(int width, int height)
{
    boundsWidth = width;
    boundsHeight = height;
}

void tyxComponent::setLocation(int x, int y)
{
    boundsX = x;
    boundsY = y;
}

int tyxComponent::getX() const { return boundsX; }
int tyxComponent::getY() const { return boundsY; }
int tyxComponent::getWidth() const { return boundsWidth; }
int tyxComponent::getHeight() const { return boundsHeight; }

void tyxComponent::setFocusable(int flag) { focusable = flag; }
int tyxComponent::isFocusable() const { return focusable; }
void tyxComponent::showBorder(int flag) { borderShown = flag; }

int tyxComponent::hasFocus() const { return theApplication().getFocusedComponentId() == id ? 1 : 0; }

void tyxComponent::setLayoutCell(int column, int row, int columnSpan, int rowSpan)
{
    cellColumn = column;
    cellRow = row;
    cellColumnSpan = columnSpan;
    cellRowSpan = rowSpan;
}

void tyxComponent::setEnabled(int flag)
{
    enabled = flag;
    repaint();
}

void tyxComponent::setAlignment(int code)
{
    alignment = code;
    repaint();
}

void tyxComponent::setFont(const tyxString& faceName, int size, int bold, int italic)
{
    fontName = faceName;
    fontSize = size;
    fontBold = bold;
    fontItalic = italic;
    repaint();
}

void tyxComponent::setPaintEnabled(int flag)
{
    paintEnabled = flag;
    if (flag)
        repaint();
}

// FIXME: no repaint while the colour scheme repaints the whole program; that flag comes
// with the colour theme.
void tyxComponent::setBackground(const tyxColor& color)
{
    background = color;
    inheritBackground = 0;
    repaint();
}

void tyxComponent::setForeground(const tyxColor& color)
{
    foreground = color;
    repaint();
}

void tyxComponent::passParentShown(tyxComponent* child, int flag)
{
    if (child == nullptr)
        return;
    const tyxString kind = child->getTypeName();
    if (kind.equalsIgnoreCase(u"tyxTablePanel") || kind.equalsIgnoreCase(u"tyxTabbedPane") ||
        kind.equalsIgnoreCase(u"tyxAccordionVertical")) {
        if (auto* panel = dynamic_cast<tyxTablePanel*>(child)) {
            panel->setParentShown(flag);
            return;
        }
    } else if (kind.equalsIgnoreCase(u"tyxCardPanel")) {
        if (auto* cards = dynamic_cast<tyxCardPanel*>(child)) {
            cards->setParentShown(flag);
            return;
        }
    }
    // FIXME: splitter panels and horizontal accordions pass the flag to their children
    // once they exist; until then they keep it like any other component.
    child->parentShown = flag;
}

void tyxComponent::setVisible(int flag)
{
    if (flag == shown)
        return;
    shown = flag;
    const tyxString kind = typeName;
    if (kind.equalsIgnoreCase(u"tyxTablePanel") || kind.equalsIgnoreCase(u"tyxTabbedPane") ||
        kind.equalsIgnoreCase(u"tyxAccordionVertical")) {
        if (auto* panel = dynamic_cast<tyxTablePanel*>(this))
            panel->setParentShown(flag);
    } else if (kind.equalsIgnoreCase(u"tyxCardPanel")) {
        if (auto* cards = dynamic_cast<tyxCardPanel*>(this))
            cards->setParentShown(flag);
    }
    if (parent != nullptr)
        parent->repaint();
    else
        repaint();
}

int tyxComponent::canPaint() const
{
    return paintEnabled && shown && parentShown && boundsWidth != 0 && boundsHeight != 0 ? 1 : 0;
}

void tyxComponent::repaint()
{
    if (!canPaint())
        return;
    if (isWindow()) {
        static_cast<tyxWindow*>(this)->invalidateWhole();
        return;
    }
    if (tyxWindow* owner = getWindow())
        owner->markDirty(this);
}

void tyxComponent::paintNow()
{
    if (!canPaint())
        return;
    if (tyxDrawable* drawable = getDrawable(this))
        paintAll(drawable);
}

int tyxComponent::paintAll(tyxDrawable* drawable)
{
    if (drawable == nullptr || !canPaint())
        return 0;
    ++paintCount;
    const tyxRect bounds = getBounds();
    if (!paintsOwnBackground)
        drawable->fillRectWithColor(bounds, defaultWindowColor());
    const int right = boundsX + boundsWidth - 1;
    for (tyxRect* part : {&scrollTrack, &scrollThumb, &scrollLineUp, &scrollLineDown, &scrollPageUp,
                          &scrollPageDown, &scrollToTop, &scrollToBottom})
        part->setBounds(right, boundsY, 0, 0);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);

    tyxRect bar;
    const bool barShown = decideScrollBar(drawable, bar);
    tyxRect content = bounds;
    if (barShown)
        content.width = bar.x - bounds.x;
    // A control that fills its own area leaves only the column between it and a scroll bar
    // (a fill stops short of its rectangle's last column); the bar fills the rest.
    if (paintsOwnBackground && barShown && content.width > 0)
        drawable->fillRectWithColor(tyxRect(content.getRight(), bounds.y, 2, bounds.height), defaultWindowColor());
    paint(drawable, content);
    drawable->setForegroundColor(defaultWindowTextColor());
    if (barShown)
        layoutAndDrawScrollBar(drawable, bar);
    if (borderShown)
        drawable->drawBorder(bounds);
    tyxWindow* owner = getWindow();
    return owner == nullptr ? 0 : owner->flush(boundsX, boundsY, boundsWidth, boundsHeight);
}

void tyxComponent::dispatchRightMousePressed(MouseEvent& event) { rightMousePressed(event); }
void tyxComponent::dispatchMouseWheel(MouseEvent& event) { mouseWheel(event); }

void tyxComponent::fireActionEvent(ActionEvent& event)
{
    if (actionHandler != nullptr)
        actionHandler->actionPerformed(event);
}

void tyxComponent::fireDataChangeEvent(ChangeEvent& event)
{
    if (dataChangeHandler != nullptr)
        dataChangeHandler->dataChanged(event);
}

void tyxComponent::fireSelectionEvent(SelectionEvent& event)
{
    if (selectionHandler != nullptr)
        selectionHandler->selectionChanged(event);
}

void tyxComponent::fireMouseEvent(MouseEvent& event)
{
    if (mouseHandler != nullptr)
        mouseHandler->mouseEvent(event);
}

void tyxComponent::setFocusedComponent(tyxComponent* target)
{
    if (tyxWindow* owner = getWindow())
        owner->setFocusTo(target);
}

void tyxComponent::setCursor(int kind)
{
    if (tyxWindow* owner = getWindow())
        owner->setCursor(kind);
}

void tyxComponent::showInfoMessage(const tyxString& text, const tyxString& caption)
{
    infoBox(this, text, caption);
}

void tyxComponent::showWarningMessage(const tyxString& text, const tyxString& caption)
{
    warningBox(this, text, caption);
}

void tyxComponent::showErrorMessage(const tyxString& text, const tyxString& caption)
{
    errorBox(this, text, caption);
}

int tyxComponent::askQuestion(const tyxString& text, const tyxString& caption, int kind)
{
    return questionBox(this, text, caption, kind);
}

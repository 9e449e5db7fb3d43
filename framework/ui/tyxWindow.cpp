/*
 * Turns the events of a native window into calls on the components in its content panel, and
 * gathers repaint requests until they can be painted together. Mouse events find their target by
 * position, keys go through focusedComponent and routeKey. Component pointers remembered between
 * events are paired with an id and looked up again before use, because a handler may remove or
 * destroy components. Changes collect through markDirty or invalidateWhole and are painted by
 * paintContentPanel, or one by one by paintPending.
 */
#include "framework/ui/tyxWindow.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/Window.h"
#include "framework/ui/Win32Window.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxMenuBar.h"
#include "framework/ui/tyxOpenPopup.h"
#include "framework/ui/tyxTablePanel.h"

#include <algorithm>

// ownContentPanel holds the ownership and contentPanel is the plain pointer the code works with.
// The parent link lets a walk up from a component end at this window, which markDirty and
// hasDirtyAncestor rely on.
tyxWindow::tyxWindow() : nativeWindow(std::make_unique<Win32Window>()), ownContentPanel(std::make_unique<tyxTablePanel>())
{
    typeName = u"tyxWindow";
    setLocation(0, 0);
    setSize(400, 300);
    contentPanel = ownContentPanel.get();
    contentPanel->setParent(this);
}

// The body runs before the members are destroyed, so a popup is dismissed while the tooltip and
// the content panel still exist.
tyxWindow::~tyxWindow() { hidePopups(); }

int tyxWindow::isWindow() { return 1; }

void tyxWindow::getMousePosition(int& x, int& y) { nativeWindow->getMousePosition(x, y); }

void tyxWindow::showTip(int x, int y, const tyxString& text)
{
    // Empty text leaves the tooltip untouched; it does not close a tip that is open.
    if (text.isEmpty())
        return;
    tooltip.setText(text);
    tooltip.show(this, x, y, 300, 300, 1);
}

void tyxWindow::hidePopups()
{
    // Taken out first: dismissing tells the popup's owner, which may open another.
    tyxOpenPopup* popup = openPopup;
    openPopup = nullptr;
    if (popup != nullptr)
        popup->dismissPopup();
}

void tyxWindow::clientToScreen(tyxPoint& point) { nativeWindow->clientToScreen(point); }
void tyxWindow::screenToClient(tyxPoint& point) { nativeWindow->screenToClient(point); }

tyxComponent* tyxWindow::stillInTree(tyxComponent* component, int componentId)
{
    if (component == nullptr)
        return nullptr;
    // The pointer is only compared, never followed, so it may point to a destroyed component.
    // Comparing it with what the id finds also rejects another component that carries the same id.
    return contentPanel->findComponentById(componentId) == component ? component : nullptr;
}

// Both passes walk the collected list backwards, so the later entry wins where two overlap. A
// container is considered only when no leaf matched: with panel A, button B and panel C collected
// in that order and all three under the pointer, the result is B, although C comes last.
tyxComponent* tyxWindow::findStackedTarget(int x, int y, bool enabledLeaves, bool enabledContainers)
{
    std::vector<tyxComponent*> candidates;
    contentPanel->collectShowingComponents(candidates);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        tyxComponent* candidate = *it;
        if (!candidate->isContainer() && (!enabledLeaves || candidate->isEnabled()) &&
            candidate->containsPoint(x, y))
            return candidate;
    }
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        tyxComponent* candidate = *it;
        if (candidate->isContainer() && (!enabledContainers || candidate->isEnabled()) &&
            candidate->containsPoint(x, y))
            return candidate;
    }
    return nullptr;
}

void tyxWindow::mousePressed(MouseEvent& event)
{
    // The menu row covers y from 0 to 23 and takes its presses whole: one between or beyond the
    // captions does nothing and does not reach the content. Without a menu bar those rows belong
    // to the content panel.
    if (menuBar != nullptr && event.y >= 0 && event.y < menuBarHeight) {
        for (std::size_t i = 0; i < menuCaptionRects.size(); ++i)
            if (menuCaptionRects[i].contains(event.x, event.y)) {
                openMenu(static_cast<int>(i));
                break;
            }
        return;
    }
    // A disabled control still gets the press; each control ignores it itself.
    tyxComponent* target = findStackedTarget(event.x, event.y, false, false);
    // Remembered before the handler runs: a handler that opens a modal dialog may lead to
    // releasePressedComponent, and storing afterwards would bring the forgotten press back.
    pressedComponent = target;
    pressedComponentId = target != nullptr ? target->getId() : 0;
    if (target != nullptr)
        target->handleMousePressed(event);
}

void tyxWindow::mouseReleased(MouseEvent& event)
{
    // The target is resolved before the press is forgotten, and the press is forgotten before the
    // handler runs, so events arriving from inside the handler don't see it. hadPress is kept
    // apart from target: when the pressed component has vanished, its release is dropped rather
    // than given to whatever now lies there.
    tyxComponent* target = stillInTree(pressedComponent, pressedComponentId);
    const bool hadPress = pressedComponent != nullptr;
    pressedComponent = nullptr;
    pressedComponentId = 0;
    if (hadPress) {
        // The release goes to the pressed component wherever the pointer is, so it can
        // tell a click (release inside) from a cancelled one.
        if (target != nullptr)
            target->handleMouseReleased(event);
        return;
    }
    // No press is remembered, for instance after releasePressedComponent. The release then goes to
    // the first enabled leaf under the pointer, in collection order.
    std::vector<tyxComponent*> candidates;
    contentPanel->collectShowingComponents(candidates);
    for (tyxComponent* candidate : candidates)
        if (!candidate->isContainer() && candidate->isEnabled() && candidate->containsPoint(event.x, event.y)) {
            candidate->handleMouseReleased(event);
            return;
        }
}

void tyxWindow::mouseDoubleClicked(MouseEvent& event)
{
    if (tyxComponent* target = findStackedTarget(event.x, event.y, true, true))
        target->handleMouseDoubleClicked(event);
}

void tyxWindow::rightMousePressed(MouseEvent& event)
{
    // A disabled leaf still receives the right press, while a disabled container is passed over.
    if (tyxComponent* target = findStackedTarget(event.x, event.y, false, true))
        target->dispatchRightMousePressed(event);
}

void tyxWindow::mouseMoved(MouseEvent& event)
{
    // While a press is held, moves go to the pressed component alone and the hover memory stays as
    // it was. If that component has left the tree, the moves are dropped until the release.
    if (pressedComponent != nullptr) {
        if (tyxComponent* target = stillInTree(pressedComponent, pressedComponentId))
            target->handleMouseMoved(event);
        return;
    }
    tyxComponent* previous = stillInTree(hoverComponent, hoverComponentId);
    tyxComponent* target = contentPanel->findComponentAt(event.x, event.y);
    // The id is read before the handler is called, since the target may no longer exist
    // afterwards.
    const int targetId = target != nullptr ? target->getId() : 0;
    if (target != nullptr)
        target->handleMouseMoved(event);
    // The previous one hears the move too, so it can drop its hover look.
    if (previous != nullptr && stillInTree(previous, hoverComponentId) != nullptr)
        previous->handleMouseMoved(event);
    // The pointer may already be stale here if a handler removed the target; the next move checks
    // it through stillInTree before using it.
    hoverComponent = target;
    hoverComponentId = targetId;
}

void tyxWindow::mouseWheel(MouseEvent& event)
{
    if (tyxComponent* target = contentPanel->findComponentAt(event.x, event.y))
        target->dispatchMouseWheel(event);
}

// Keeps the list in order of last change, with one entry for a component. A null component adds no
// entry and only asks for a paint message.
void tyxWindow::markDirty(tyxComponent* component)
{
    // Listed even while the whole window waits: a window that cannot paint yet (never shown)
    // still paints what changed into its buffer, as it did when every change painted at once.
    if (component != nullptr) {
        auto known = std::find_if(dirtyComponents.begin(), dirtyComponents.end(), [component](const DirtyComponent& entry) {
            return entry.id == component->getId() && entry.component == component;
        });
        if (known != dirtyComponents.end()) {
            // Changed again: it paints after what changed in between, as it would have at once.
            std::rotate(known, known + 1, dirtyComponents.end());
        } else {
            // A part a control keeps outside the tree is painted with its nearest ancestor
            // that the window can find again.
            tyxComponent* target = component;
            while (target != nullptr && target != this && contentPanel->findComponentById(target->getId()) != target)
                target = target->getParent();
            // The walk found no ancestor the panel knows, so nothing smaller than the whole window
            // can be relied on to show the change.
            if (target == nullptr || target == this) {
                wholeDirty = true;
            } else {
                // An ancestor standing in for its part may be listed already; its old entry is
                // removed so that it is painted once, at its newest place.
                std::erase_if(dirtyComponents, [target](const DirtyComponent& entry) { return entry.component == target; });
                dirtyComponents.push_back(DirtyComponent{target->getId(), target});
            }
        }
    }
    native::invalidateWindow(getHandle());
}

void tyxWindow::invalidateWhole()
{
    wholeDirty = true;
    // The whole paint covers what was listed so far. Changes marked after this are listed again
    // beside the flag.
    dirtyComponents.clear();
    native::invalidateWindow(getHandle());
}

// True when a container above the component is in the same batch. That container's paint takes in
// its children, so painting the component too would repeat the work.
bool tyxWindow::hasDirtyAncestor(tyxComponent* component, const std::vector<DirtyComponent>& entries) const
{
    for (tyxComponent* above = component->getParent(); above != nullptr && above != this; above = above->getParent())
        for (const DirtyComponent& entry : entries)
            if (entry.component == above)
                return true;
    return false;
}

void tyxWindow::paintPending()
{
    if (!hasPendingPaint())
        return;
    // Through the paint message when the system holds one, so it is not painted again.
    native::updateWindow(getHandle());
    // If the update ran the paint message, paintContentPanel has cleared both the flag and the
    // list, and nothing is left to do.
    if (!hasPendingPaint())
        return;
    if (wholeDirty) {
        paintNow();
        // Painted whole unless it cannot paint yet; then what changed still reaches the buffer.
        if (!wholeDirty)
            return;
    }
    std::vector<DirtyComponent> entries;
    // The list is emptied before painting starts, so a component that marks something dirty while
    // it paints adds to a fresh list and does not disturb the loop; that entry waits for the next
    // paint.
    entries.swap(dirtyComponents);
    bool painted = false;
    for (const DirtyComponent& entry : entries) {
        tyxComponent* component = contentPanel->findComponentById(entry.id);
        // Still listed here but moved to another window: that one paints it.
        if (component == nullptr || component != entry.component || component->getWindow() != this ||
            hasDirtyAncestor(component, entries))
            continue;
        component->paintNow();
        painted = true;
    }
    // Painting a component may have covered the decorations, so they are drawn again, once, after
    // the last one.
    if (painted)
        paintDecorations(getDrawable(this));
}

void tyxWindow::paintContentPanel(tyxDrawable* buffer)
{
    // Cleared before painting, not after, so a change marked during the paint is kept for the next
    // one.
    wholeDirty = false;
    dirtyComponents.clear();
    tyxRect client;
    // When there is no client area to read, the panel keeps its last size and place and is still
    // painted into the buffer.
    if (getClientRect(client)) {
        int top = 0;
        if (menuBar != nullptr) {
            top = menuBarHeight;
            paintMenuBar(buffer, tyxRect(client.x, client.y, client.width, top));
        }
        // With a menu bar, a client area of 400 by 300 at 0,0 leaves the panel 400 by 276,
        // starting at y 24.
        contentPanel->setSize(client.width, client.height - top);
        contentPanel->setLocation(client.x, client.y + top);
    }
    contentPanel->paintAll(buffer);
    paintDecorations(buffer);
}

void tyxWindow::paintMenuBar(tyxDrawable* buffer, const tyxRect& row)
{
    // mousePressed tests against these rectangles and openMenu places the drop-down by them, so
    // they are rebuilt with each paint of the row. When the paint stops at the check below they
    // stay empty and no caption can be hit.
    menuCaptionRects.clear();
    if (buffer == nullptr || menuBar == nullptr || menuBar->getHandle() == nullptr)
        return;
    DrawingStateSaver saver(*buffer);
    buffer->fillPanelColor(row);
    buffer->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    buffer->setForegroundColor(defaultTextColor());
    int x = row.x + 4;
    for (const Win32MenuEntry& entry : menuBar->getHandle()->entries) {
        // Each caption is its text plus 16 wide, and the next starts where it ends. In a row at x
        // 0, texts 30 and 40 wide give captions at 4 and 50, with widths 46 and 56.
        const int width = buffer->getTextWidth(entry.text) + 16;
        const tyxRect caption(x, row.y, width, row.height);
        buffer->drawTextTransparent(entry.text, caption, 1);
        menuCaptionRects.push_back(caption);
        x += width;
    }
    buffer->drawLineWithColor(row.x, row.y + row.height - 1, row.x + row.width, row.y + row.height - 1,
                              tyxColor(172, 168, 153));
}

int tyxWindow::openMenu(int index)
{
    // An index outside the bar returns 0, the same as having no menu bar.
    if (menuBar == nullptr || index < 0 || index >= menuBar->getNativeBar().getMenuCount())
        return 0;
    // Before the row has been painted there is no rectangle for the caption, and the drop-down
    // opens at the left edge.
    tyxPoint corner(index < static_cast<int>(menuCaptionRects.size()) ? menuCaptionRects[index].x : 0, menuBarHeight);
    clientToScreen(corner);
    const int chosen = menuBar->getNativeBar().showMenu(index, corner.x, corner.y, this);
    // Only a positive id counts as a command; other values are returned without calling
    // actionPerformed.
    if (chosen > 0) {
        ActionEvent event;
        event.setId(chosen);
        event.window = getHandle();
        actionPerformed(event);
    }
    return chosen;
}

tyxComponent* tyxWindow::focusedComponent()
{
    const int focusedId = theApplication().getFocusedComponentId();
    // A negative id means nothing has the focus. An id that belongs to a component in another
    // window is not found in this panel and also gives null.
    if (focusedId < 0)
        return nullptr;
    return contentPanel->findComponentById(focusedId);
}

// slot is a pointer to a tyxComponent member, so the call still reaches the override of the
// focused component's class. A key with no usable target is dropped, and the caller is not told.
template <typename Slot>
void tyxWindow::routeKey(KeyEvent& event, Slot slot, bool needsEnabled)
{
    tyxComponent* target = focusedComponent();
    if (target == nullptr || !target->isShowing() || (needsEnabled && !target->isEnabled()))
        return;
    (target->*slot)(event);
}

void tyxWindow::keyTyped(KeyEvent& event)
{
    // Other characters stop here; Enter, Tab, Escape and the editing keys arrive through handlers
    // of their own.
    if (!isPrintableAscii(event.keyChar))
        return;
    routeKey(event, &tyxComponent::keyTyped, true);
}

// Navigation keys reach a disabled component too (it may still scroll).
void tyxWindow::keyUp(KeyEvent& event) { routeKey(event, &tyxComponent::keyUp, false); }
void tyxWindow::keyDown(KeyEvent& event) { routeKey(event, &tyxComponent::keyDown, false); }
void tyxWindow::keyPageUp(KeyEvent& event) { routeKey(event, &tyxComponent::keyPageUp, false); }
void tyxWindow::keyPageDown(KeyEvent& event) { routeKey(event, &tyxComponent::keyPageDown, false); }
void tyxWindow::keyLeft(KeyEvent& event) { routeKey(event, &tyxComponent::keyLeft, false); }
void tyxWindow::keyRight(KeyEvent& event) { routeKey(event, &tyxComponent::keyRight, false); }
void tyxWindow::keyHome(KeyEvent& event) { routeKey(event, &tyxComponent::keyHome, false); }
void tyxWindow::keyEnd(KeyEvent& event) { routeKey(event, &tyxComponent::keyEnd, false); }
// Insert, Delete and Backspace, unlike the navigation keys, stop at a disabled component.
void tyxWindow::keyInsert(KeyEvent& event) { routeKey(event, &tyxComponent::keyInsert, true); }
void tyxWindow::keyDelete(KeyEvent& event) { routeKey(event, &tyxComponent::keyDelete, true); }
void tyxWindow::keyBackspace(KeyEvent& event) { routeKey(event, &tyxComponent::keyBackspace, true); }

void tyxWindow::keyEnter(KeyEvent& event)
{
    // With this flag set, the focused component never sees Enter, whichever it is.
    if (enterAccepts) {
        onAccept();
        return;
    }
    routeKey(event, &tyxComponent::keyEnter, true);
}

int tyxWindow::keyTab(KeyEvent& event)
{
    std::vector<tyxComponent*> entries;
    contentPanel->collectShowingComponents(entries);
    const int focusedId = theApplication().getFocusedComponentId();
    // -1 stands for no focused component in this window: Tab then starts at the first entry, and
    // Shift+Tab, reaching -2, at the last.
    int index = -1;
    if (focusedId >= 0)
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->getId() == focusedId) {
                // The focused component is asked first; a nonzero answer means it used the Tab
                // itself, and the focus stays.
                if (entries[i]->keyTab(event) != 0)
                    return 1;
                index = static_cast<int>(i);
                break;
            }
    const int count = static_cast<int>(entries.size());
    if (count < 2)
        return 1;
    const int step = event.shiftDown ? -1 : 1;
    int start = index + step;
    if (start < 0)
        start = count - 1;
    else if (start >= count)
        start = 0;
    // Adding count keeps the index from going negative, as % alone would: with 4 entries, stepping
    // back from 0 gives (0 - 1 + 4) % 4 = 3. visited ends the search after one full round when no
    // entry can take the focus.
    for (int visited = 0, i = start; visited < count; ++visited, i = (i + step + count) % count) {
        tyxComponent* entry = entries[i];
        if (entry->getId() == focusedId)
            return 1; // came round to the focused one: the focus stays
        if (entry->isFocusable() && entry->isEnabled() && entry->isShowing()) {
            setFocusTo(entry);
            return 1;
        }
    }
    return 1;
}

void tyxWindow::keyEscape(KeyEvent& event)
{
    // An open popup is what Escape closes.
    const bool popupOpen = openPopup != nullptr;
    // popupOpen has to be read before this call, which sets openPopup to null. An Escape that
    // closes a popup goes no further, so a dialog underneath stays open until the next one.
    hidePopups();
    if (popupOpen)
        return;
    const tyxComponent* focused = focusedComponent();
    const bool focusedTakesIt =
        focused != nullptr && focused->isEnabled() && focused->isShowing() && focused->takesEscape() != 0;
    // A focused component that claims Escape comes before cancelling, but only while it is enabled
    // and showing; otherwise the window cancels.
    if (escapeCancels && !focusedTakesIt) {
        onCancel();
        return;
    }
    routeKey(event, &tyxComponent::keyEscape, true);
}

void tyxWindow::keyF1(KeyEvent& event) { routeKey(event, &tyxComponent::keyF1, true); }
void tyxWindow::keyF2(KeyEvent& event) { routeKey(event, &tyxComponent::keyF2, true); }
void tyxWindow::keyF3(KeyEvent& event) { routeKey(event, &tyxComponent::keyF3, true); }
void tyxWindow::keyF4(KeyEvent& event) { routeKey(event, &tyxComponent::keyF4, true); }
void tyxWindow::keyF5(KeyEvent& event) { routeKey(event, &tyxComponent::keyF5, true); }
void tyxWindow::keyF6(KeyEvent& event) { routeKey(event, &tyxComponent::keyF6, true); }
void tyxWindow::keyF7(KeyEvent& event) { routeKey(event, &tyxComponent::keyF7, true); }
void tyxWindow::keyF8(KeyEvent& event) { routeKey(event, &tyxComponent::keyF8, true); }
void tyxWindow::keyF9(KeyEvent& event) { routeKey(event, &tyxComponent::keyF9, true); }
void tyxWindow::keyF10(KeyEvent& event) { routeKey(event, &tyxComponent::keyF10, true); }
void tyxWindow::keyF11(KeyEvent& event) { routeKey(event, &tyxComponent::keyF11, true); }
void tyxWindow::keyF12(KeyEvent& event) { routeKey(event, &tyxComponent::keyF12, true); }

void tyxWindow::focusGained(FocusEvent& event)
{
    tyxComponent* focused = focusedComponent();
    // The focused id outlives a loss of focus, so a window that becomes active again returns to
    // the component it had, as long as that one is still usable.
    if (focused != nullptr && focused->isEnabled() && focused->isShowing()) {
        focused->focusGained(event);
        return;
    }
    std::vector<tyxComponent*> entries;
    contentPanel->collectShowingComponents(entries);
    for (tyxComponent* entry : entries)
        if (entry->isFocusable() && entry->isEnabled()) {
            // The id is set before the call, as in setFocusTo, so the component already counts as
            // focused inside its own handler.
            theApplication().setFocusedComponentId(entry->getId());
            FocusEvent gained;
            gained.setId(entry->getId());
            gained.window = getHandle();
            entry->focusGained(gained);
            return;
        }
}

void tyxWindow::focusLost(FocusEvent& event)
{
    const native::WindowHandle gaining = native::getFocus();
    // Focus going to the popup's own window must not dismiss it, or the popup would close the
    // moment it was used. Focus going elsewhere, or to no window known here, does.
    if (openPopup == nullptr || gaining == native::noWindow || openPopup->popupWindow() != gaining)
        hidePopups();
    tyxComponent* focused = focusedComponent();
    if (focused != nullptr && focused->isEnabled() && focused->isShowing())
        focused->focusLost(event);
}

void tyxWindow::resized()
{
    // Popups go first, as they were placed against the old layout; then the enabled components
    // that are showing are told.
    hidePopups();
    std::vector<tyxComponent*> entries;
    contentPanel->collectShowingComponents(entries);
    for (tyxComponent* entry : entries)
        if (entry->isEnabled())
            entry->resized();
}

void tyxWindow::paintDecorations(tyxDrawable*) {}

void tyxWindow::onAccept() {}
void tyxWindow::onCancel() {}
// The base copies nothing to the screen, which 0 reports.
int tyxWindow::flush(int, int, int, int) { return 0; }

int tyxWindow::setMenuBar(tyxMenuBar* bar)
{
    if (getTopLevelWindow() == nullptr)
        return 0;
    // The bar is not owned: the window never deletes it, so it must outlive the window or be
    // detached with null first. Its captions can be hit only after the row is next painted.
    menuBar = bar;
    menuBarSet = bar != nullptr ? 1 : 0;
    if (bar == nullptr)
        menuCaptionRects.clear();
    return 1;
}

void tyxWindow::shortcutPressed(int, int, int) {}

void tyxWindow::setTitle(const tyxString& text) { nativeWindow->setTitle(text); }
tyxString tyxWindow::getTitle() const { return nativeWindow->getTitle(); }
void tyxWindow::setInstance(void* module) { nativeWindow->setInstance(module); }
void* tyxWindow::getInstance() const { return nativeWindow->getInstance(); }
native::WindowHandle tyxWindow::getHandle() const { return nativeWindow->getHandle(); }
void tyxWindow::setHandle(native::WindowHandle handle)
{
    // The handle is stored first so that the paint request goes to the new native window, which
    // has nothing painted in it yet.
    nativeWindow->setHandle(handle);
    invalidateWhole();
}
int tyxWindow::getClientRect(tyxRect& rect) const { return nativeWindow->getClientRect(rect); }
int tyxWindow::getClientWidth() const { return nativeWindow->getClientWidth(); }
int tyxWindow::getClientHeight() const { return nativeWindow->getClientHeight(); }
void tyxWindow::hideCaret() { nativeWindow->hideCaret(); }
void tyxWindow::setCursor(int kind) { nativeWindow->setCursor(kind); }

void tyxWindow::setFocusTo(tyxComponent* target)
{
    tyxApplication& application = theApplication();
    if (target == nullptr || target->getId() == application.getFocusedComponentId())
        return;
    FocusEvent event;
    event.setId(target->getId());
    event.window = getHandle();
    // Both components receive the same event, carrying the target's id, so the one losing the
    // focus can tell where it goes.
    if (application.getFocusedComponentId() >= 0) {
        tyxComponent* old = contentPanel->findComponentById(application.getFocusedComponentId());
        application.setFocusedComponentId(target->getId());
        if (old != nullptr)
            old->focusLost(event);
    }
    // Set a second time because the old component's focusLost may have moved the focus itself; the
    // target of this call wins. It also covers the case where nothing had the focus.
    application.setFocusedComponentId(target->getId());
    target->focusGained(event);
}

int tyxWindow::isShortcut(int key, int shift, int control) const
{
    // shift and control are compared as numbers, not as flags: a caller passing 2 does not match
    // an entry stored with 1.
    for (const Shortcut& entry : shortcuts)
        if (entry.key == static_cast<std::uint16_t>(key) && entry.shift == shift && entry.control == control)
            return 1;
    return 0;
}

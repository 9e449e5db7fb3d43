#include "framework/ui/tyxDropdownList.h"

#include "framework/core/GlobalObjects.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Timers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/ui/tyxPopupWindow.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* listClassName = "tyxDropdownList";
constexpr int scrollColumnWidth = 18;

bool startsWithLetter(const tyxString& text, char16_t upper)
{
    return !text.isEmpty() && text.upperCharAt(0) == upper;
}

} // namespace

tyxDropdownList::~tyxDropdownList()
{
    // No listener is told: its owner is going too.
    listener = nullptr;
    close(true);
}

int tyxDropdownList::addItem(const tyxString& text, const tyxString& value, bool sorted)
{
    dropdownItem item{text, value.isEmpty() ? text : value, tyxRect()};
    if (sorted) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].text.compareIgnoreCase(text) > 0) {
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), item);
                return static_cast<int>(i);
            }
        }
    }
    items.push_back(item);
    return static_cast<int>(items.size()) - 1;
}

void tyxDropdownList::removeAllItems()
{
    items.clear();
    firstShown = 0;
    lastShown = -1;
    selected = -1;
}

bool tyxDropdownList::getItem(int index, tyxString& text, tyxString& value) const
{
    text = tyxString();
    value = tyxString();
    if (index < 0 || index >= getCount())
        return false;
    text = items[static_cast<std::size_t>(index)].text;
    value = items[static_cast<std::size_t>(index)].value;
    return true;
}

int tyxDropdownList::findByText(const tyxString& text) const
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text.equalsIgnoreCase(text))
            return static_cast<int>(i);
    return -1;
}

int tyxDropdownList::findByValue(const tyxString& value) const
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].value.equalsIgnoreCase(value))
            return static_cast<int>(i);
    return -1;
}

void tyxDropdownList::renameItem(const tyxString& newText, const tyxString& text, const tyxString& value)
{
    for (dropdownItem& item : items) {
        if (value.isEmpty() ? item.text.equalsIgnoreCase(text) : item.value.equalsIgnoreCase(value)) {
            item.text = newText;
            return;
        }
    }
}

void tyxDropdownList::setSelectedIndex(int index)
{
    if (index >= 0 && index < getCount())
        selected = index;
}

int tyxDropdownList::getSelectedIndex() const { return selected >= 0 && selected < getCount() ? selected : -1; }

bool tyxDropdownList::selectFirst()
{
    if (items.empty())
        return false;
    selected = 0;
    return true;
}

bool tyxDropdownList::selectLast()
{
    if (items.empty())
        return false;
    selected = getCount() - 1;
    return true;
}

bool tyxDropdownList::selectNext()
{
    if (items.empty() || selected >= getCount() - 1)
        return false;
    selected = selected < 0 ? 0 : selected + 1;
    return true;
}

bool tyxDropdownList::selectPrevious()
{
    if (items.empty() || selected == 0)
        return false;
    if (selected >= getCount())
        selected = getCount() - 1;
    else if (selected < 0)
        selected = 0;
    else
        --selected;
    return true;
}

int tyxDropdownList::page() const
{
    const int rows = lastShown - firstShown + 1;
    return rows > 0 ? rows : 1;
}

bool tyxDropdownList::pageUp()
{
    if (items.empty())
        return false;
    if (selected < 0 || selected >= getCount()) {
        selected = 0;
        return true;
    }
    if (selected == 0)
        return false;
    selected = std::max(selected - page(), 0);
    if (selected < firstShown)
        firstShown = selected;
    return true;
}

bool tyxDropdownList::pageDown()
{
    if (items.empty())
        return false;
    if (selected < 0 || selected >= getCount()) {
        selected = 0;
        return true;
    }
    if (selected >= getCount() - 1)
        return false;
    const int rows = page();
    selected = std::min(selected + rows, getCount() - 1);
    if (selected > lastShown) {
        lastShown = selected;
        firstShown = std::max(selected - rows + 1, 0);
    }
    return true;
}

bool tyxDropdownList::selectByLetter(char16_t letter)
{
    const char16_t upper = tyxString(letter).upperCharAt(0);
    const int index = getSelectedIndex();
    if (index >= 0 && startsWithLetter(items[static_cast<std::size_t>(index)].text, upper)) {
        if (index + 1 < getCount() && startsWithLetter(items[static_cast<std::size_t>(index + 1)].text, upper)) {
            selected = index + 1;
            return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (startsWithLetter(items[i].text, upper)) {
            selected = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool tyxDropdownList::isOpen() const { return native::isWindow(window) && native::isWindowVisible(window); }

void tyxDropdownList::openMenu(tyxComponent* comboBox, int x, int y)
{
    if (listener == nullptr)
        return;
    tyxPopupMenu menu;
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addItem(items[i].text, static_cast<std::int32_t>(i + 1), true);
    tyxPoint point(x, y);
    comboBox->getWindow()->clientToScreen(point);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(point.x, point.y, comboBox->getWindow());
    // The menu's loop may have closed the screen holding the box.
    if (!LifetimeFlag::isAlive(alive) || chosen < 1 || chosen > getCount() || listener == nullptr)
        return;
    selected = chosen - 1;
    const dropdownItem item = items[static_cast<std::size_t>(selected)];
    listener->itemChosen(selected, item.text, item.value);
}

void tyxDropdownList::open(tyxComponent* comboBox, int x, int y, int width, int height, bool borderOnly)
{
    if (comboBox == nullptr || comboBox->getWindow() == nullptr)
        return;
    tyxWindow* boxWindow = comboBox->getWindow();
    if (getCount() < windowThreshold) {
        openMenu(comboBox, x, y);
        return;
    }
    if (isOpen())
        return;
    tyxPoint point(x, y);
    boxWindow->clientToScreen(point);
    tyxWindow* topLevel = boxWindow->getTopLevelWindow();
    const native::WindowHandle owner = topLevel != nullptr ? topLevel->getHandle() : boxWindow->getHandle();
    const native::WindowHandle created =
        tyxPopupWindow::create(listClassName, &listWindowProcedure, owner, point, width, height, borderOnly);
    if (created == native::noWindow)
        return;
    window = created;
    native::setUserData(window, this);
    // A list open over another window's list replaces it.
    boxWindow->hidePopups();
    ownerWindow = boxWindow;
    ownerWindow->setOpenPopup(this);
    native::showWindow(window, native::ShowCommand::showNoActivate);
    paint();
}

void tyxDropdownList::close(bool cancelled)
{
    if (window == native::noWindow)
        return;
    const native::WindowHandle closing = window;
    window = native::noWindow;
    heldButton = -1;
    if (ownerWindow != nullptr && ownerWindow->getOpenPopup() == this)
        ownerWindow->setOpenPopup(nullptr);
    ownerWindow = nullptr;
    // Gone already when its owner went first.
    if (native::isWindow(closing)) {
        native::setUserData(closing, nullptr);
        native::destroyWindow(closing);
    }
    if (listener == nullptr)
        return;
    if (cancelled) {
        listener->listCancelled();
        return;
    }
    const int index = getSelectedIndex();
    if (index >= 0) {
        const dropdownItem item = items[static_cast<std::size_t>(index)];
        listener->itemChosen(index, item.text, item.value);
    }
}

void tyxDropdownList::choose(int index)
{
    if (!isOpen() || index < 0 || index >= getCount())
        return;
    selected = index;
    close(false);
}

void tyxDropdownList::stepUp()
{
    if (selected <= 0)
        return;
    if (selected >= getCount())
        selected = getCount();
    --selected;
    if (selected < firstShown)
        firstShown = selected;
}

void tyxDropdownList::stepDown()
{
    if (selected >= getCount() - 1)
        return;
    selected = selected < 0 ? 0 : selected + 1;
    if (selected > lastShown)
        ++firstShown;
}

bool tyxDropdownList::popupKeyDown(int virtualKey)
{
    if (!isOpen())
        return false;
    if (virtualKey == native::vk::escape) {
        close(true);
        return true;
    }
    keyPressed(virtualKey);
    return true;
}

void tyxDropdownList::keyPressed(int virtualKey)
{
    if (!isOpen())
        return;
    const int last = getCount() - 1;
    const int before = selected;
    const int beforeFirst = firstShown;
    switch (virtualKey) {
    case native::vk::returnKey:
        if (getSelectedIndex() >= 0)
            choose(getSelectedIndex());
        return;
    case native::vk::prior:
        if (selected > 0) {
            selected = std::max(selected - page(), 0);
            if (selected < firstShown)
                firstShown = selected;
        }
        break;
    case native::vk::next:
        if (selected < last) {
            const int rows = page();
            selected = std::min(std::max(selected, 0) + rows, last);
            if (selected > lastShown) {
                lastShown = selected;
                firstShown = std::max(selected - rows + 1, 0);
            }
        }
        break;
    case native::vk::end:
        if (selected < last) {
            const int rows = page();
            selected = last;
            lastShown = selected;
            firstShown = std::max(selected - rows + 1, 0);
        }
        break;
    case native::vk::home:
        if (selected > 0) {
            selected = 0;
            firstShown = 0;
        }
        break;
    case native::vk::up: stepUp(); break;
    case native::vk::down: stepDown(); break;
    default: return;
    }
    if (selected != before || firstShown != beforeFirst)
        paint();
}

void tyxDropdownList::mousePressed(int x, int y)
{
    if (!isOpen())
        return;
    const int last = getCount() - 1;
    if (scrollUpRect.width > 0 && scrollUpRect.contains(x, y)) {
        if (firstShown > 0) {
            heldButton = static_cast<int>(scrollUpTimerId);
            native::setTimer(window, scrollUpTimerId, scrollIntervalMs);
            paint();
        }
        return;
    }
    if (scrollDownRect.width > 0 && scrollDownRect.contains(x, y)) {
        if (lastShown < last) {
            heldButton = static_cast<int>(scrollDownTimerId);
            native::setTimer(window, scrollDownTimerId, scrollIntervalMs);
            paint();
        }
        return;
    }
    if (thumbRect.width > 0 && thumbRect.contains(x, y))
        return;
    if (trackRect.width > 0 && trackRect.contains(x, y)) {
        if (y < thumbRect.y)
            pageUp();
        else
            pageDown();
        paint();
        return;
    }
    for (int i = firstShown; i <= lastShown && i <= last; ++i) {
        if (items[static_cast<std::size_t>(i)].rect.contains(x, y)) {
            choose(i);
            return;
        }
    }
}

void tyxDropdownList::mouseReleased()
{
    if (heldButton < 0)
        return;
    const int held = heldButton;
    heldButton = -1;
    if (native::isWindow(window))
        native::killTimer(window, static_cast<std::uint64_t>(held));
    if (held == scrollUpTimerId)
        stepUp();
    else
        stepDown();
    if (isOpen())
        paint();
}

void tyxDropdownList::timerFired(std::int64_t timerId)
{
    if (timerId != heldButton)
        return;
    if (timerId == scrollUpTimerId)
        stepUp();
    else if (timerId == scrollDownTimerId)
        stepDown();
    if (isOpen())
        paint();
}

void tyxDropdownList::mouseWheel(int delta)
{
    for (int turn = delta; turn >= 120; turn -= 120)
        stepUp();
    for (int turn = delta; turn <= -120; turn += 120)
        stepDown();
    if (isOpen())
        paint();
}

void tyxDropdownList::paint()
{
    tyxGraphics graphics;
    tyxRect r;
    if (!tyxPopupWindow::beginPaint(window, graphics, r))
        return;
    tyxRect area(r.x + 5, r.y + 5, r.width - 10, r.height - 7);
    const int lineHeight = std::max(graphics.getTextHeight(u"M"), 1);
    const int visible = std::max(area.height / lineHeight, 1);
    const int last = getCount() - 1;
    if (selected >= 0 && selected < getCount()) {
        if (selected < firstShown)
            firstShown = selected;
        else if (selected > std::min(firstShown + visible - 1, last))
            firstShown = std::max(selected - visible + 1, 0);
    } else if (selected != -1) {
        selected = firstShown;
    }
    firstShown = std::clamp(firstShown, 0, std::max(last, 0));
    lastShown = std::min(firstShown + visible - 1, last);

    scrollUpRect = scrollDownRect = thumbRect = trackRect = tyxRect(0, 0, 0, 0);
    if (!items.empty() && (firstShown > 0 || lastShown < last)) {
        const int columnX = area.x + area.width - scrollColumnWidth;
        const int buttonHeight = std::min(area.height / 2, scrollColumnWidth);
        scrollUpRect = tyxRect(columnX, area.y, scrollColumnWidth, buttonHeight);
        scrollDownRect = tyxRect(columnX, area.y + area.height - buttonHeight, scrollColumnWidth, buttonHeight);
        trackRect = tyxRect(columnX, area.y + buttonHeight, scrollColumnWidth, area.height - 2 * buttonHeight);
        const int thumbHeight = std::min(trackRect.height, 20);
        int thumbY = trackRect.y + firstShown * trackRect.height / getCount();
        if (thumbY + thumbHeight > trackRect.y + trackRect.height)
            thumbY = trackRect.y + trackRect.height - thumbHeight;
        thumbRect = tyxRect(columnX, thumbY, scrollColumnWidth, thumbHeight);
        area.width -= scrollColumnWidth;
        graphics.fillRectWithColor(trackRect, tyxColor(241, 241, 241));
        graphics.drawUpArrowButton(scrollUpRect, firstShown > 0 ? 1 : 0, heldButton == scrollUpTimerId ? 1 : 0);
        graphics.drawDownArrowButton(scrollDownRect, lastShown < last ? 1 : 0,
                                     heldButton == scrollDownTimerId ? 1 : 0);
        if (thumbRect.height > 0)
            graphics.drawThreeDFrame(thumbRect, 1, tyxString(), 0);
    }
    for (int i = firstShown; i <= lastShown; ++i) {
        dropdownItem& item = items[static_cast<std::size_t>(i)];
        item.rect = tyxRect(area.x, area.y + (i - firstShown) * lineHeight, area.width, lineHeight);
        if (i == selected) {
            graphics.fillRectWithColor(item.rect, defaultSelectionColor());
            graphics.setForegroundColor(defaultTextColor());
        } else {
            graphics.setForegroundColor(tyxColor(0, 0, 0));
        }
        graphics.drawText(item.text, item.rect, 0, 1, 1);
    }
    graphics.drawRectOutlineWithColor(r, defaultBorderColor());
}

std::int64_t tyxDropdownList::listWindowProcedure(const native::Message& message)
{
    auto* list = static_cast<tyxDropdownList*>(native::getUserData(message.window));
    if (list == nullptr || list->window != message.window)
        return native::defaultWindowProcedure(message);
    using native::MessageCode;
    switch (message.code) {
    case MessageCode::paint:
    case MessageCode::size: list->paint(); return 0;
    case MessageCode::keyDown:
        list->popupKeyDown(message.keyCode);
        return 0;
    case MessageCode::leftButtonDown:
    case MessageCode::leftButtonDoubleClick: list->mousePressed(message.x, message.y); return 0;
    case MessageCode::leftButtonUp: list->mouseReleased(); return 0;
    case MessageCode::mouseWheel: list->mouseWheel(message.wheelDelta); return 0;
    case MessageCode::timer: list->timerFired(static_cast<std::int64_t>(message.timerId)); return 0;
    case MessageCode::killFocus:
    case MessageCode::close:
    case MessageCode::destroy: list->close(true); return 0;
    default: return native::defaultWindowProcedure(message);
    }
}

namespace {

std::unique_ptr<std::vector<tyxString>>& fontNameSlot()
{
    static std::unique_ptr<std::vector<tyxString>> names;
    return names;
}

void dropFontNames() { fontNameSlot().reset(); }

} // namespace

std::vector<tyxString>& loadFontNames()
{
    std::unique_ptr<std::vector<tyxString>>& names = fontNameSlot();
    if (!names) {
        names = std::make_unique<std::vector<tyxString>>();
        registerGlobalTeardown(GlobalObject::fontNameList, &dropFontNames);
    }
    if (!names->empty())
        return *names;
    for (const std::string& family : native::listFontFamilies()) {
        tyxString name;
        name.fromUtf8(family);
        if (name.isEmpty() || name.charAt(0) == u'@')
            continue;
        const auto place = std::lower_bound(names->begin(), names->end(), name,
                                            [](const tyxString& a, const tyxString& b) { return a.compareIgnoreCase(b) < 0; });
        if (place != names->end() && place->equalsIgnoreCase(name))
            continue;
        names->insert(place, name);
    }
    return *names;
}

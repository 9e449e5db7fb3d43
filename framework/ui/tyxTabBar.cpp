#include "framework/ui/tyxTabBar.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"

#include <algorithm>

tyxTabBar::tyxTabBar() { typeName = u"tyxTabBar"; }

tyxTabBar::~tyxTabBar() = default;

int tyxTabBar::addTab(const tyxString& name, int value)
{
    TabBarTab tab;
    tab.name = name;
    tab.caption = name;
    tab.value = value;
    tabs.push_back(tab);
    return static_cast<int>(tabs.size()) - 1;
}

tyxString tyxTabBar::getTabName(int index) const
{
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        return {};
    return tabs[static_cast<std::size_t>(index)].name;
}

tyxString tyxTabBar::getSelectedTabName() const { return getTabName(selected); }

bool tyxTabBar::hasHiddenTabs() const { return firstVisible > 0 || lastVisible < static_cast<int>(tabs.size()) - 1; }

void tyxTabBar::selectTab(const tyxString& name)
{
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].name.equalsIgnoreCase(name))
            continue;
        selected = static_cast<int>(i);
        if (selected > lastVisible) {
            lastVisible = selected;
            scrollPending = true;
        } else if (selected < firstVisible) {
            firstVisible = selected;
        }
        repaint();
        fireTabSelected();
        return;
    }
}

void tyxTabBar::fireTabSelected()
{
    if (selectionHandler == nullptr || selected < 0 || selected >= static_cast<int>(tabs.size()))
        return;
    SelectionEvent event;
    event.id = tabs[static_cast<std::size_t>(selected)].value;
    event.sourceId = getId();
    event.newText = tabs[static_cast<std::size_t>(selected)].name;
    fireSelectionEvent(event);
}

int tyxTabBar::layoutRow(tyxDrawable& drawable, int start, const tyxRect& area, bool draw)
{
    int x = area.x;
    int last = start - 1;
    const int right = area.x + area.width - 1;
    for (int i = std::max(0, start); i < static_cast<int>(tabs.size()); ++i) {
        TabBarTab& tab = tabs[static_cast<std::size_t>(i)];
        const bool isSelected = i == selected;
        drawable.setFont(defaultFontName(), defaultFontSize(), isSelected ? 1 : 0, 0, 0);
        int width = tab.caption.isEmpty() ? 10 : drawable.getTextWidth(tab.caption) + 38;
        width = std::min(width, area.width);
        const tyxRect place(x, area.y, width, area.height);
        if (place.x + place.width - 1 > right || width <= 0)
            break;
        if (draw) {
            tab.rectangle = place;
            paintTab(drawable, tab, isSelected);
        }
        last = i;
        x += width + 2;
    }
    return last;
}

void tyxTabBar::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    const tyxRect bounds = getBounds();
    drawable->fillBackground(bounds);
    if (!isShowing())
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    if (tabs.empty())
        return;
    const int right = bounds.x + bounds.width - 1;
    const int bottom = bounds.y + bounds.height - 1;
    drawable->fillGradient(tyxRect(bounds.x, bottom - 5, bounds.width, 6), tyxColor(114, 116, 118),
                           tyxColor(80, 82, 84), 1);
    overflowRect = tyxRect(right - 29, bounds.y, 30, (bottom - 5) - bounds.y);
    const tyxRect area(bounds.x, bounds.y, std::max(0, overflowRect.x - bounds.x - 1), (bottom - 5) - bounds.y);
    for (TabBarTab& tab : tabs)
        tab.rectangle = tyxRect();
    if (scrollPending) {
        scrollPending = false;
        int start = 0;
        for (; start <= selected; ++start)
            if (layoutRow(*drawable, start, area, false) >= selected)
                break;
        firstVisible = start <= selected ? start : 0;
    }
    lastVisible = layoutRow(*drawable, firstVisible, area, true);
    if (hasHiddenTabs()) {
        drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        drawable->drawButtonUntranslated(overflowRect, u">>", 1, 0, 1, 0);
    }
}

void tyxTabBar::paintTab(tyxDrawable& drawable, const TabBarTab& tab, bool isSelected)
{
    const tyxRect& r = tab.rectangle;
    if (r.width < 22)
        return;
    const int right = r.x + r.width - 1;
    const int bottom = r.y + r.height - 1;
    int shade = isSelected ? 90 : 240;
    const int greenExtra = isSelected ? 2 : 0;
    const int blueExtra = isSelected ? 4 : 0;
    for (int y = r.y, inset = 10; y <= bottom; ++y, inset = std::max(0, inset - 1)) {
        const int from = std::max(r.x, r.x + inset);
        const int to = std::min(right, right - inset);
        const tyxColor color(std::max(0, shade), std::max(0, shade + greenExtra), std::max(0, shade + blueExtra));
        drawable.drawLineWithColor(from, y, to + 1, y, color);
        shade -= 2;
    }
    drawable.setForegroundColor(isSelected ? tyxColor(255, 255, 255) : tyxColor(0, 0, 0));
    drawable.setBackgroundMode(true);
    drawable.drawText(tab.caption, tyxRect(r.x + 4, r.y, r.width - 4, r.height), 4, 1, 1);
    const tyxColor edge(148, 148, 148);
    drawable.drawLineWithColor(r.x, bottom, r.x, r.y + 10, edge);
    drawable.drawLineWithColor(r.x, r.y + 10, r.x + 10, r.y, edge);
    drawable.drawLineWithColor(r.x + 10, r.y, right - 10, r.y, edge);
    drawable.drawLineWithColor(right - 10, r.y, right, r.y + 10, edge);
    drawable.drawLineWithColor(right, r.y + 10, right, bottom + 1, edge);
}

int tyxTabBar::tabAt(int x, int y) const
{
    const int last = std::min(lastVisible, static_cast<int>(tabs.size()) - 1);
    for (int i = std::max(0, firstVisible); i <= last; ++i)
        if (tabs[static_cast<std::size_t>(i)].rectangle.contains(x, y))
            return i;
    return -1;
}

void tyxTabBar::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxTabBar::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    if (overflowRect.contains(event.x, event.y)) {
        if (hasHiddenTabs())
            openOverflowMenu(event);
        return;
    }
    const int hit = tabAt(event.x, event.y);
    if (hit < 0 || hit == selected)
        return;
    selected = hit;
    repaint();
    fireTabSelected();
}

void tyxTabBar::openOverflowMenu(const MouseEvent& event)
{
    tyxPopupMenu menu;
    for (int i = firstVisible - 1; i >= 0; --i)
        menu.addItem(tabs[static_cast<std::size_t>(i)].caption, i + 1, true);
    for (int i = lastVisible + 1; i < static_cast<int>(tabs.size()); ++i)
        menu.addItem(tabs[static_cast<std::size_t>(i)].caption, i + 1, true);
    tyxPoint point(event.x, event.y);
    clientToScreen(point);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(point.x, point.y, getWindow());
    if (!LifetimeFlag::isAlive(alive) || chosen < 1 || chosen > static_cast<int>(tabs.size()))
        return;
    const int index = chosen - 1;
    const TabBarTab tab = tabs[static_cast<std::size_t>(index)];
    tabs.erase(tabs.begin() + index);
    if (index < firstVisible)
        --firstVisible;
    tabs.insert(tabs.begin() + firstVisible, tab);
    selected = firstVisible;
    repaint();
    fireTabSelected();
}

void tyxTabBar::rightMousePressed(MouseEvent& event)
{
    const int hit = tabs.empty() ? -1 : tabAt(event.x, event.y);
    if (hit < 0)
        return;
    tyxPopupMenu menu;
    menu.addItem(u"Rename Tab", renameCommand, true);
    menu.addItem(u"Change Language Text", languageCommand, true);
    tyxPoint point(event.x, event.y);
    clientToScreen(point);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(point.x, point.y, getWindow());
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (chosen == renameCommand) {
        tyxString text;
        const int unmasked = 0;
        const bool accepted = askString(this, u"Tab (New) Name:", text, unmasked, u"Renaming Tab", -1);
        if (!LifetimeFlag::isAlive(alive) || !accepted || text.isEmpty() || hit >= static_cast<int>(tabs.size()))
            return;
        tabs[static_cast<std::size_t>(hit)].caption = text;
        repaint();
    } else if (chosen == languageCommand) {
        const tyxString caption = tabs[static_cast<std::size_t>(hit)].caption;
        if (caption.isEmpty())
            return;
        if (editLabelTranslation(this, point, caption, true) == 1 && LifetimeFlag::isAlive(alive))
            repaint();
    }
}

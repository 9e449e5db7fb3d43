/*
 * Shows a row of option buttons and tracks which one is picked. Painting divides the given
 * rectangle among the entries and stores each cell in its entry, and a press is then matched
 * against those stored cells, so clicks follow the layout of the last paint. A press that changes
 * the selection repaints first and raises the action event last.
 */
#include "framework/widgets/tyxButtonSelector.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

tyxButtonSelector::tyxButtonSelector() { typeName = u"tyxButtonSelector"; }

tyxButtonSelector::~tyxButtonSelector() = default;

void tyxButtonSelector::addOption(const tyxString& caption, const tyxString& value)
{
    if (value.isEmpty())
        return;
    entries.push_back(Entry{caption, value, tyxRect()});
    // Later additions leave the selection alone, and this initial choice raises no event.
    if (entries.size() == 1)
        selected = 0;
    repaint();
}

bool tyxButtonSelector::getSelected(tyxString& caption, tyxString& value) const
{
    caption = tyxString();
    value = tyxString();
    if (selected < 0 || selected >= static_cast<int>(entries.size()))
        return false;
    caption = entries[static_cast<std::size_t>(selected)].caption;
    value = entries[static_cast<std::size_t>(selected)].value;
    return true;
}

void tyxButtonSelector::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->fillRectWithColor(rect, defaultBackgroundColor());
    const int n = static_cast<int>(entries.size());
    if (n > 0) {
        // Integer division drops the remainder: 100 pixels for 3 entries gives 33 each, and the
        // last pixel keeps the background fill.
        const int width = rect.width / n;
        for (int i = 0; i < n; ++i) {
            Entry& entry = entries[static_cast<std::size_t>(i)];
            entry.rect = tyxRect(rect.x + i * width, rect.y, width, rect.height);
            if (entry.rect.getRight() > rect.getRight())
                entry.rect.width = rect.getRight() - entry.rect.x + 1;
            drawable->drawButton(entry.rect, entry.caption, 1, i == selected ? 1 : 0, 1, 0);
            if (i < n - 1)
                drawable->drawLineWithColor(entry.rect.getRight(), entry.rect.y, entry.rect.getRight(),
                                            entry.rect.getBottom() + 1, tyxColor(128, 128, 128));
        }
    }
    drawable->drawBorder(rect);
}

void tyxButtonSelector::mousePressed(MouseEvent& event)
{
    int hit = -1;
    for (int i = 0; i < static_cast<int>(entries.size()) && hit < 0; ++i)
        if (entries[static_cast<std::size_t>(i)].rect.contains(event.x, event.y))
            hit = i;
    // Pressing the selected entry again raises nothing, so the second press of a double click on a
    // newly picked entry is ignored here.
    if (hit < 0 || hit == selected)
        return;
    selected = hit;
    repaint();
    // Without a handler the selection still changes; getSelected reports it.
    if (actionHandler == nullptr)
        return;
    const Entry& entry = entries[static_cast<std::size_t>(hit)];
    ActionEvent action;
    action.setId(entry.value.toLong());
    action.actionCommand = entry.value;
    action.text = entry.caption;
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    action.setSourceId(getId());
    fireActionEvent(action); // nothing is touched afterwards: the handler may destroy us
}

void tyxButtonSelector::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }
void tyxButtonSelector::focusGained(FocusEvent&) { repaint(); }
void tyxButtonSelector::focusLost(FocusEvent&) { repaint(); }

#include "framework/ui/tyxTabbedPane.h"

#include "framework/ui/DefaultColors.h"

tyxTabbedPane::tyxTabbedPane()
{
    typeName = u"tyxTabbedPane";
    setBackground(defaultBackgroundColor());
    setForeground(defaultTextColor());
    setSelectionHandler(nullptr);
    addColumn(-1);
    addRow(35);
    addRow(2);
    addRow(-1);
    add(&tabBar, 0, 0);
    add(&cards, 0, 2);
    tabBar.setSelectionHandler(this);
}

tyxTabbedPane::~tyxTabbedPane() { tabBar.setSelectionHandler(nullptr); }

int tyxTabbedPane::addTab(const tyxString& name, int value, tyxComponent* component)
{
    if (component == nullptr)
        return -1;
    const int index = tabBar.addTab(name, value);
    cards.addCard(name, component);
    repaint();
    return index;
}

void tyxTabbedPane::selectionChanged(SelectionEvent& event)
{
    cards.showCard(tabBar.getSelectedTabName());
    if (selectionHandler != nullptr)
        selectionHandler->selectionChanged(event);
}

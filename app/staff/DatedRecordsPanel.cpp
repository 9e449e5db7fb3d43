/*
 * Gives the dated lists their shared frame: filter button, command menu, opening range and layout.
 * A menu choice arrives in onCommand, which passes it to the add, edit or delete method of the
 * subclass.
 */
#include "app/staff/DatedRecordsPanel.h"

#include "framework/core/DateTimeText.h"

DatedRecordsPanel::DatedRecordsPanel(const Source& from) : App_HistoryPanel(from)
{
    useFilterButton();
    fillCommandMenu(commandMenu,
                    {{u"Add Entry", u"1001"}, {u"", u""}, {u"Edit Entry", u"1002"}, {u"Delete Entry", u"1003"}});
}

void DatedRecordsPanel::openOnThisMonth(std::initializer_list<int> columnWidths)
{
    const tyxString today = todayYYYYMMDD();
    // left(6) keeps YYYYMM, so on the 17th the range runs from day 01 to day 17, not to the
    // month's end.
    setRange(today.left(6) + u"01", today);
    refresh();
    constexpr int fill = tyxFormLayout::fill;
    form.columns(columnWidths)
        .rows({30, 10, fill})
        .cells({{&startCaption, 0, 0},
                {&startField, 1, 0},
                {&startButton, 2, 0},
                {&endCaption, 3, 0},
                {&endField, 4, 0},
                {&endButton, 5, 0},
                {&filterButton, 7, 0},
                {&grid, 0, 2, 8},
                {&commandMenu, 9, 0, 1, 3}})
        .applyTo(*this);
}

void DatedRecordsPanel::onCommand(ActionEvent& event)
{
    if (event.sourceId != commandMenu.getId())
        return;
    // The menu's action text is the number given in the constructor, so those texts and the
    // command constants must agree.
    switch (event.actionCommand.toInt()) {
    case addCommand:
        addEntry();
        break;
    case editCommand:
        editEntry();
        break;
    case deleteCommand:
        deleteEntry();
        break;
    default:
        break;
    }
}

/*
 * Shows the rows of one table that fall between two dates, and reloads them when the range
 * changes. The two date texts are the shared state: setRange or a calendar pick writes them, and
 * refresh turns them into grid filters and a caption. Button clicks and double-clicks arrive here
 * first, and commands this class does not know go on to the subclass hooks. The edit and delete
 * helpers work from the key of the selected grid row.
 */
#include "app/sales/App_HistoryPanel.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/DefaultColors.h"
#include "framework/widgets/PickDialogs.h"

namespace {

constexpr int centred = 1;

} // namespace

App_HistoryPanel::App_HistoryPanel(const Source& from) : source(from)
{
    startCaption.setText(u"Filter Start Date:");
    endCaption.setText(u"Filter End Date:");
    // The fields only display the range. A date is changed through its button or setRange, so no
    // typed text gets into the filters.
    for (tyxTextField* field : {&startField, &endField}) {
        field->setEnabled(0);
        field->setAlignment(centred);
    }
    const tyxString calendar = theApplication().getImagesFolder() + u"/calendar.gif";
    startButton.setText(u"Start Date");
    endButton.setText(u"End Date");
    for (tyxButton* button : {&startButton, &endButton}) {
        button->setImage(calendar, 0);
        button->setActionHandler(this);
    }
    grid.setRowNumbersVisible(false);
    grid.setMouseHandler(this);
}

void App_HistoryPanel::useFilterButton()
{
    // The flag has two effects: pickDate stops reloading, and actionPerformed starts to treat the
    // Filter button's click as a refresh.
    reloadOnPick = false;
    startCaption.setText(u"Start Date:");
    endCaption.setText(u"End Date:");
    filterButton.setText(u"Filter");
    filterButton.setImage(theApplication().getImagesFolder() + u"/filter.gif", 0);
    filterButton.setActionHandler(this);
}

void App_HistoryPanel::setRange(const tyxString& start, const tyxString& end)
{
    startDate = start;
    endDate = end;
    startField.setText(formatDateForDisplay(startDate));
    endField.setText(formatDateForDisplay(endDate));
}

void App_HistoryPanel::refresh()
{
    grid.setPaintEnabled(0);
    grid.clearFilters();
    // "YYYYMMDD" texts compare as the dates they are.
    grid.addFilter(source.dateColumn, u">=", startDate);
    grid.addFilter(source.dateColumn, u"<=", endDate);
    // Subclass filters must go in between clearFilters, which would wipe them, and openTable, for
    // which they would come too late.
    addFilters();
    grid.openTable(source.table, source.dateColumn, source.ascending);
    grid.setCaption(tyxString(source.caption) + u"  -  " + formatDateForDisplay(startDate) + u"-" +
                    formatDateForDisplay(endDate));
    grid.setPaintEnabled(1);
}

void App_HistoryPanel::pickDate(tyxString& date, tyxTextField& field)
{
    if (askDateForField(this, date, field) && reloadOnPick)
        refresh();
}

void App_HistoryPanel::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == startButton.getId())
        pickDate(startDate, startField);
    else if (event.sourceId == endButton.getId())
        pickDate(endDate, endField);
    else if (event.sourceId == filterButton.getId() && !reloadOnPick)
        refresh();
    else
        onCommand(event);
}

void App_HistoryPanel::mouseEvent(MouseEvent& event)
{
    if (event.sourceId == grid.getId() && event.clickCount == 2)
        onDoubleClick();
}

bool App_HistoryPanel::selectedKey(tyxString& key)
{
    // Emptied first, so a key left from an earlier call cannot pass for the selected row's when
    // nothing is selected.
    key = tyxString();
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0)
        return false;
    grid.getCellText(row, u"tyxuid", key);
    // True means that a row is selected, not that it has a key, so callers test the key for
    // themselves.
    return true;
}

bool App_HistoryPanel::keyToEdit(const char16_t* noSelection, tyxString& key)
{
    if (!selectedKey(key)) {
        showErrorMessage(noSelection, tyxString());
        return false;
    }
    return !key.isEmpty();
}

void App_HistoryPanel::deleteSelectedRow(const char16_t* noSelection, const char16_t* question,
                                         int (*remove)(const tyxString&), const char16_t* failure)
{
    tyxString key;
    if (!selectedKey(key)) {
        showErrorMessage(noSelection, tyxString());
        return;
    }
    // Only the answer 1 goes ahead, and an empty key never reaches the remove function.
    if (askQuestion(question, u"Confirm Deletion", 5) != 1 || key.isEmpty())
        return;
    if (remove(key))
        refresh();
    else if (failure)
        showErrorMessage(withDatabaseReason(failure), tyxString());
}

bool App_HistoryPanel::rangeHolds(const tyxString& date) const
{
    // Year-first digits put the numbers in calendar order. Both ends count, so a range of a single
    // day holds that day.
    const int value = date.toLong();
    return startDate.toLong() <= value && value <= endDate.toLong();
}

void App_HistoryPanel::fillCommandMenu(tyxButtonMenu& menu,
                                       std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries)
{
    menu.setItemHeight(40);
    menu.setActionHandler(this);
    for (const auto& [caption, key] : entries) {
        // An empty caption is told by its first character, so captions must not be null; the key
        // of such an entry is not used.
        if (*caption == u'\0')
            menu.addSeparator();
        else
            menu.addItem(caption, key, tyxString(), defaultButtonColor(), defaultButtonTextColor());
    }
}

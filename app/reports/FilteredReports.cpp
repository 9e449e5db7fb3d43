/*
 * Runs a dialog that lists one table under at most one condition and prints or exports the grid.
 * Picking a type sets up the grid's columns and the Filter By list but reads no rows; showReport
 * opens the table. Two sets of state are kept apart: chosenType and tableName follow the type
 * combo, while shownType and shownCondition follow the rows in the grid. A printout is therefore
 * headed with the condition its rows were read under, even if the filter fields have been edited
 * since.
 */
#include "app/reports/FilteredReports.h"

#include "app/reports/FilteredReportCatalogue.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxColor.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGenericReport.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

FilteredReports::FilteredReports()
{
    orderBy = tyxString();
    openFlag = 1;
    setUpButtons({{&showReportButton, u"Show Report", u"report.gif"},
                  {&exportButton, u"Export", u"export.gif"},
                  {&printButton, u"Print", u"print.gif"},
                  {&closeButton, u"Close", u"cancel.gif"}},
                 this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

FilteredReports::~FilteredReports() = default;

void FilteredReports::windowOpened(WindowEvent&)
{
    setTitle(u"Filtered Reports");
    setSize(1800, 1000);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    // The window is filled once per object: without the isApplied test a second opening would add
    // the operators and types to their combos again.
    if (content == nullptr || form.isApplied())
        return;
    reportTypeLabel.setText(u"Report Type:");
    filterByLabel.setText(u"Filter By:");
    // A cell's numbers are column, row and, where given, the columns it spans, counted from zero.
    // Rows 1, 3 and 5 are gaps, so controls sit in rows 0, 2, 4 and 6, and the grid at 0, 4, 5
    // starts in row 4 and covers all five columns.
    form.insets(20)
        .columns({120, fill, fill, 120, 120})
        .rows({30, 10, 30, 10, fill, 10, 30})
        .cells({{&reportTypeLabel, 0, 0},
                {&reportTypeCombo, 1, 0},
                {&showReportButton, 3, 0, 2},
                {&filterByLabel, 0, 2},
                {&filterByCombo, 1, 2},
                {&operatorCombo, 2, 2},
                {&valueField, 3, 2, 2},
                {&grid, 0, 4, 5},
                {&exportButton, 0, 6},
                {&printButton, 3, 6},
                {&closeButton, 4, 6}})
        .applyTo(*content);
    for (const FilteredReportOperator& op : filteredReportOperators())
        operatorCombo.addItem(op.caption, op.value, 0);
    // Selected by value, so the operators have to be in the combo already.
    operatorCombo.setSelectedValue(u"contains");
    grid.setRowNumbersVisible(false);
    for (const FilteredReportType& type : filteredReportCatalogue())
        reportTypeCombo.addItem(type.name, type.name, 1);
    // Attached after the types are added, so filling the combo can't set off selectionChanged.
    reportTypeCombo.setSelectionHandler(this);
}

int FilteredReports::mayClose(WindowEvent&)
{
    return 1;
}

void FilteredReports::onAccept()
{
    result = 1;
    dismiss();
}

void FilteredReports::onCancel()
{
    result = 0;
    dismiss();
}

void FilteredReports::selectionChanged(SelectionEvent& event)
{
    // Events of another control must not clear the grid.
    if (event.sourceId != reportTypeCombo.getId())
        return;
    // Each item was added with the type's name as its text, so the text is enough to find the
    // catalogue entry.
    const FilteredReportType* type = findFilteredReportType(reportTypeCombo.getSelectedText());
    if (type == nullptr)
        return;
    // The pointer leads into the static catalogue, so it stays valid for as long as the dialog
    // lives.
    chosenType = type;
    tableName = type->table();
    grid.reset();
    // The rows of the type shown before go with its columns, until Show Report.
    grid.closeTable();
    // With shownType null, printReport has nothing to print until showReport succeeds for the new
    // type.
    shownType = nullptr;
    shownCondition = tyxString();
    const tyxColor white(255, 255, 255);
    const tyxColor black(0, 0, 0);
    for (const FilteredReportColumn& column : type->columns) {
        grid.addColumn(column.name, column.caption, column.width, column.decimals, false, column.type, tyxString(), 9,
                       2, white, black, true);
        if (column.lookupTable != nullptr)
            grid.setLookupColumn(column.name, column.lookupTable, u"tyxuid", column.lookupColumns);
    }
    // The filters belong to one type, so the former list has to go first. The operator and the
    // value typed are left as they are.
    filterByCombo.removeAllItems();
    for (const FilteredReportFilter& filter : type->filters)
        filterByCombo.addItem(filter.caption, filter.column, 0);
}

void FilteredReports::showReport()
{
    // The condition of an earlier run has to go before a new one is added, or both would apply.
    grid.clearFilters();
    if (chosenType == nullptr)
        return;
    const tyxString column = filterByCombo.getSelectedValue();
    const tyxString operatorValue = operatorCombo.getSelectedValue();
    const tyxString value = valueField.getText();
    // Stays "All rows" when the column, the operator or the value is empty, or when a find returns
    // null; the table is then opened without a filter.
    tyxString condition = u"All rows";
    if (!column.isEmpty() && !operatorValue.isEmpty() && !value.isEmpty()) {
        // Only the type's own Filter By columns and the listed operators reach the
        // statement; the value is always bound.
        const FilteredReportFilter* filter = findFilteredReportFilter(*chosenType, column);
        const FilteredReportOperator* op = findFilteredReportOperator(operatorValue);
        if (filter != nullptr && op != nullptr) {
            grid.addFilter(filter->column, op->value, value, 0, 0);
            // The captions go on paper, while the column and operator value go to the grid. A
            // telephone search for 555 reads "Telephone CONTAINS (LIKE %-%) 555".
            condition = tyxString(filter->caption) + u" " + op->caption + u" " + value;
        }
    }
    // The shown state is set from the outcome. A failed open clears it, so a later print can't put
    // the former report's heading on a grid that no longer holds it.
    if (grid.openTable(tableName, orderBy, openFlag != 0)) {
        shownType = chosenType;
        shownCondition = condition;
    } else {
        shownType = nullptr;
        shownCondition = tyxString();
    }
}

void FilteredReports::printReport()
{
    // The shownType test also guards the uses of shownType->name below: without a shown type, rows
    // is 0 and the method returns first.
    const std::int64_t rows = shownType != nullptr && grid.isOpen() ? grid.getRowCount() : 0;
    if (rows <= 0) {
        showInfoMessage(u"No data to print", u"Nothing to print");
        return;
    }
    tyxGenericReport report;
    report.setTitles(todayForDisplay(), shownType->name, tyxString());
    report.setHeaderText(1, tyxString(u"Filtered Reports: ") + shownType->name);
    report.setHeaderText(2, tyxString(u"Condition: ") + shownCondition);
    const int columns = grid.getVisibleColumnCount();
    for (int c = 0; c < columns; ++c) {
        const tyxGridColumn* column = grid.getColumn(c);
        report.addColumn(column->caption, column->weight, column->alignment);
    }
    for (std::int64_t row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            const tyxGridColumn* column = grid.getColumn(c);
            tyxString text;
            grid.getCellText(row, column->name, text);
            // Each report column was added under its caption and is addressed by it here, so the
            // captions within one type have to differ.
            report.setCell(column->caption, text);
        }
        if (!report.printRow()) {
            // Cancelled in the print dialog, or refused by the printer.
            if (!report.getLastError().isEmpty())
                showErrorMessage(report.getLastError(), u"Print Error");
            return;
        }
    }
    report.clear();
    // Asked again after clear, so an error left by the final step is shown too.
    if (!report.getLastError().isEmpty())
        showErrorMessage(report.getLastError(), u"Print Error");
}

void FilteredReports::exportGrid(const ActionEvent& event)
{
    tyxPopupMenu menu;
    menu.addItem(u"Export to Excel", exportToExcelCommand, true);
    menu.addItem(u"Export to Text (Pipe Delimited Text File)", exportToTextCommand, true);
    // A result other than the two commands exports nothing.
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (chosen == exportToExcelCommand)
        grid.exportToExcel();
    else if (chosen == exportToTextCommand)
        grid.exportToPipeText();
}

void FilteredReports::actionPerformed(ActionEvent& event)
{
    // Close takes the same path as a cancel, leaving result at 0.
    if (event.sourceId == closeButton.getId())
        onCancel();
    else if (event.sourceId == showReportButton.getId())
        showReport();
    else if (event.sourceId == printButton.getId())
        printReport();
    else if (event.sourceId == exportButton.getId())
        exportGrid(event);
}

void openFilteredReports(tyxComponent* parent)
{
    FilteredReports dialog;
    dialog.showModal(parent);
}

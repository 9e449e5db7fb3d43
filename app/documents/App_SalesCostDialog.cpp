/*
 * Lists order lines with their unit cost and overwrites that cost for one line or for a whole
 * filtered product. The filter object holds the product and the date range; the methods that
 * change it call refresh(), which rebuilds the grid from it. The bulk update builds its WHERE
 * clause from the same filter, not from the grid's rows, so it matches the list only while filter
 * and grid agree. Both updates ask for the amount first, write with one SQL statement and refresh
 * afterwards to show what was stored.
 */
#include "app/documents/App_SalesCostDialog.h"

#include "app/records/ProductRecord.h"
#include "app/search/ProductSearchDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int left = 0;
constexpr int right = 2;
constexpr int centred = 4;
constexpr int answerYes = 1;
constexpr int yesNo = 5;

// What a cost may be: none up to the largest the column takes, in cents.
constexpr double lowestCost = 0;
constexpr double highestCost = 9999999;
constexpr int costDecimals = 2;

const char16_t* const costTitle = u"New Cost per Unit";
const char16_t* const costPrompt = u"Cost Per Unit";

} // namespace

App_SalesCostDialog::App_SalesCostDialog() { createControls(); }

App_SalesCostDialog::~App_SalesCostDialog() = default;

void App_SalesCostDialog::createControls()
{
    for (tyxLabel* label : {&filter.recordLabel, &filter.fromDateLabel, &filter.toDateLabel}) {
        label->setBorderShown(1);
        label->setAlignment(left);
    }
    setUpButtons({{&closeButton, u"Close", u"close.gif"},
                  {&filterByProductButton, u"Filter By Product", u"select.gif"},
                  {&filterByDateButton, u"Filter By Date", u"calendar.gif"},
                  {&filter.clearButton, u"Clear Filters", u"clear.gif"},
                  {&updateSelectedButton, u"Update Cost of Selected Item", u"update.gif"},
                  {&updateAllButton, u"Update Cost of ALL Shown Items", u"update.gif"}},
                 this);
    filter.clearButton.setEnabled(0);
    grid.setCaption(u"Sales History");
    grid.setRowNumbersVisible(false);
    grid.setMouseHandler(this);
    // Enter belongs to the focused control.
    setEnterAccepts(0);
}

void App_SalesCostDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Sales History");
    setSize(1400, 800);
    setCentered(1);
    accepted = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr || form.isApplied())
        return;
    // Ten columns: the grid spans all of them in row 2, and rows 1 and 3 are left as gaps. Adding
    // or removing a column also changes that span of 10 and the position 9 of the last buttons.
    form.insets(20)
        .columns({100, 180, 180, fill, 100, 100, 100, 100, 100, 120})
        .rows({30, 10, fill, 10, 30})
        .fields({{0, u"Product:", &filter.recordLabel, 1, 0},
                 {0, u"From Date:", &filter.fromDateLabel, 1, 5},
                 {0, u"To Date:", &filter.toDateLabel, 1, 7}})
        .cells({{&filterByProductButton, 2, 0},
                {&filterByDateButton, 3, 0, 2},
                {&filter.clearButton, 9, 0},
                {&grid, 0, 2, 10},
                {&updateSelectedButton, 0, 4, 2},
                {&updateAllButton, 2, 4, 3},
                {&closeButton, 9, 4}})
        .applyTo(*content);
}

void App_SalesCostDialog::refresh()
{
    setCursor(4);
    grid.setPaintEnabled(0);
    // After the reset the caption, columns and filters are all set anew, and they have to be in
    // place before openTable() is called. Painting stays off meanwhile, so the half-built grid is
    // not drawn.
    grid.reset();
    grid.setCaption(u"Sales History");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"ProductID", u"Product", 3, left, false, tyxGridColumn::lookup);
    // The stored product key is shown as the Name of the Product row whose tyxuid equals it.
    grid.setLookupColumn(u"ProductID", u"Product", u"tyxuid", u"Name");
    grid.addColumn(u"Sku", u"Sku", 2, left, false, tyxGridColumn::text);
    grid.addColumn(u"LastUpdateDate", u"Created Date", 1, centred, false, tyxGridColumn::date);
    grid.addColumn(u"ProductCost", u"Cost/Unit", 1, right, false, tyxGridColumn::amount);
    // Bound values; the dates compare as YYYYMMDD texts, both ends included.
    if (!filter.getRecord().isEmpty())
        grid.addFilter(u"ProductID", u"=", filter.getRecord());
    if (!filter.getFromDate().isEmpty())
        grid.addFilter(u"LastUpdateDate", u">=", filter.getFromDate());
    if (!filter.getToDate().isEmpty())
        grid.addFilter(u"LastUpdateDate", u"<=", filter.getToDate());
    // The layer's default order is the newest update first (date, time, then number), the
    // order of the table's index: a page is read at its edge instead of sorting every row.
    grid.openTable(u"OrderDetail", tyxString(), false);
    grid.setPaintEnabled(1);
    setCursor(1);
}

void App_SalesCostDialog::filterByProduct()
{
    tyxString key;
    tyxString name;
    {
        ProductSearchDialog search;
        search.showModal(this);
        if (search.getSelection(key, name) != 1)
            return;
    }
    applyProductFilter(key);
}

bool App_SalesCostDialog::applyProductFilter(const tyxString& productId)
{
    ProductRecord product;
    if (productId.isEmpty() || product.findByUid(productId) != 1)
        return false;
    // Key and label both come from the record just loaded, so the name shown belongs to the
    // product filtered by.
    filter.setRecord(product.tyxuid, product.Name);
    refresh();
    return true;
}

void App_SalesCostDialog::filterByDate()
{
    if (filter.pickDateRange(this))
        refresh();
}

void App_SalesCostDialog::clearFilters()
{
    filter.clear();
    refresh();
}

// Changes the one line picked in the grid: its key is taken from the row, its present cost is
// offered in the prompt, and the typed amount is written under that key. Leaving the prompt
// changes nothing.
void App_SalesCostDialog::updateSelectedCost()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No item is selected", u"");
        return;
    }
    tyxString key;
    if (!grid.getCellText(row, u"tyxuid", key) || key.isEmpty())
        return;
    double current = 0;
    grid.getCellNumber(row, u"ProductCost", &current);
    tyxString cost = tyxString::fromDouble(current, costDecimals);
    if (!askNumber(this, lowestCost, highestCost, costDecimals, costPrompt, cost, costTitle))
        return;
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    if (db->executeSql(u"UPDATE OrderDetail SET ProductCost = ? WHERE tyxuid = ?", {SqlParameter::number(cost), key}) !=
        1) {
        showErrorMessage(lastDatabaseError(u"The cost could not be updated"), u"Database Error");
        return;
    }
    // Read back as stored, on the same line.
    refresh();
    // The row is selected again by position, not by key. That holds as long as the statement
    // writes nothing the sort order uses; here it writes only ProductCost.
    grid.setSelectedRow(row);
}

// Overwrites the cost of the lines the filter selects once three conditions are met: rows are
// listed, a product is filtered and the question is answered with yes. A date range alone is not
// enough, because it could give different products the same cost.
void App_SalesCostDialog::updateAllShownCosts()
{
    if (grid.getRowCount() <= 0) {
        showWarningMessage(u"There are no items shown in the list, please filter by the product and dates to show "
                           u"the items whose cost you wish to update.",
                           u"");
        return;
    }
    if (filter.getRecord().isEmpty()) {
        showWarningMessage(u"This function can ONLY be executed against a single product, please filter by the "
                           u"product whose cost you wish to update, and then try again",
                           u"");
        return;
    }
    // Starts empty, since the listed lines may have different costs and none of them can stand for
    // the rest.
    tyxString cost;
    if (!askNumber(this, lowestCost, highestCost, costDecimals, costPrompt, cost, costTitle))
        return;
    if (askQuestion(u"Are you sure you want to overwrite the cost of all the shown items?", u"Confirm Cost Update",
                    yesNo) != answerYes)
        return;
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    // The rows the list shows and no others: an inactive line keeps its cost.
    tyxString sql = u"UPDATE OrderDetail SET ProductCost = ? WHERE ProductID = ? AND isActive <> 'N'";
    SqlParameters parameters{SqlParameter::number(cost), filter.getRecord()};
    // The date conditions must match the filters in refresh(), or lines outside the list would be
    // changed. Each condition is added together with its value, which keeps the parameters in step
    // with the question marks: with the dates 20240105 and 20240131 they are cost, product,
    // 20240105, 20240131.
    if (!filter.getFromDate().isEmpty()) {
        sql += u" AND LastUpdateDate >= ?";
        parameters.push_back(filter.getFromDate());
    }
    if (!filter.getToDate().isEmpty()) {
        sql += u" AND LastUpdateDate <= ?";
        parameters.push_back(filter.getToDate());
    }
    if (db->executeSql(sql, parameters) != 1) {
        showErrorMessage(lastDatabaseError(u"The costs could not be updated"), u"Database Error");
        return;
    }
    refresh();
}

void App_SalesCostDialog::mouseEvent(MouseEvent& event)
{
    // A double click takes the same path as the update button, including its check for a selected
    // row.
    if (event.sourceId == grid.getId() && event.clickCount == 2)
        updateSelectedCost();
}

void App_SalesCostDialog::closeWithOk()
{
    accepted = 1;
    close();
}

void App_SalesCostDialog::closeWithCancel()
{
    accepted = 0;
    close();
}

void App_SalesCostDialog::onAccept() { closeWithOk(); }

void App_SalesCostDialog::onCancel() { closeWithCancel(); }

void App_SalesCostDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        closeWithCancel();
    else if (event.sourceId == filterByProductButton.getId())
        filterByProduct();
    else if (event.sourceId == filterByDateButton.getId())
        filterByDate();
    else if (event.sourceId == filter.clearButton.getId())
        clearFilters();
    else if (event.sourceId == updateSelectedButton.getId())
        updateSelectedCost();
    else if (event.sourceId == updateAllButton.getId())
        updateAllShownCosts();
}

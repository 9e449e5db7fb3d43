/*
 * Keeps a filter of two dates, a supplier key and a typed order number, and passes it to the
 * embedded history panel, which does the listing and the changes. windowOpened lays out the form
 * and sets the starting filter; after that each picker changes its own value and calls refresh,
 * the one place that hands the filter to the panel. Closing goes through finish, whichever way the
 * user leaves.
 */
#include "app/catalogue/App_ReceivedInventoryHistoryDialog.h"

#include "app/records/PurchaseOrderRecord.h"
#include "app/search/SupplierSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/PickDialogs.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int centredText = 1;

// The order key that no row has: an unknown order number lists nothing.
const char16_t* const noOrder = u"Invalid";

} // namespace

App_ReceivedInventoryHistoryDialog::App_ReceivedInventoryHistoryDialog()
    : App_ReceivedInventoryHistoryDialog(todayYYYYMMDD())
{
}

// The day is kept for buildUi, which cuts the month out of it by position, so the text must be
// YYYYMMDD.
App_ReceivedInventoryHistoryDialog::App_ReceivedInventoryHistoryDialog(const tyxString& day) : today(day)
{
    setUpButtons({{&startButton, u"Start Date", u"calendar.gif"},
                  {&endButton, u"End Date", u"calendar.gif"},
                  {&supplierButton, u"Filter By Supplier", u"select.gif"},
                  {&editButton, u"Edit Item", u"edit.gif"},
                  {&deleteButton, u"Delete Item", u"delete.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    // These three only show what the pickers chose; the order number field is left open for
    // typing.
    for (tyxTextField* field : {&startField, &endField, &supplierField})
        field->setEnabled(0);
    startField.setAlignment(centredText);
    endField.setAlignment(centredText);
}

App_ReceivedInventoryHistoryDialog::~App_ReceivedInventoryHistoryDialog() = default;

void App_ReceivedInventoryHistoryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ReceivedInventoryHistoryDialog::buildUi()
{
    setTitle(u"RECEIVED INVENTORY HISTORY");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // The form is applied once, but the lines after it run at each opening and put the dates and
    // the supplier back to their starting values.
    if (!form.isApplied())
        form.insets(20)
            .columns({150, 120, 120, fill, 150, 150})
            .rows({30, 30, 10, fill, 15, 30})
            .fields({{0, u"Filter Start Date:", &startField, 1, 0},
                     {0, u"Supplier:", &supplierField, 2, 3},
                     {1, u"Filter End Date:", &endField, 1, 0},
                     {1, u"Purchase Order#:", &orderNumberField, 1, 3}})
            .cells({{&startButton, 2, 0},
                    {&endButton, 2, 1},
                    {&supplierButton, 5, 1},
                    {&panel, 0, 3, 6},
                    {&editButton, 0, 5},
                    {&deleteButton, 1, 5},
                    {&closeButton, 5, 5}})
            .applyTo(*content);
    // The first six characters are the year and month: 20240517 gives a start of 20240501 and an
    // end of 20240517.
    startDate = today.left(6) + u"01";
    endDate = today;
    supplierId = tyxString();
    startField.setText(formatDateForDisplay(startDate));
    endField.setText(formatDateForDisplay(endDate));
    supplierField.setText(tyxString());
    refresh();
}

void App_ReceivedInventoryHistoryDialog::refresh()
{
    tyxString number = orderNumberField.getTrimmedText();
    tyxString orderKey;
    // An empty number leaves orderKey empty, which lets the supplier filter apply. An unknown
    // number must not do the same, or the list would show rows of other orders, so it gets the key
    // that matches none.
    if (!number.isEmpty() && PurchaseOrderRecord::findUidByNativeId(number, orderKey) != 1)
        orderKey = noOrder;
    panel.applyFilter(startDate, endDate, orderKey, supplierId);
}

void App_ReceivedInventoryHistoryDialog::pickDate(tyxString& date, tyxTextField& field)
{
    // date refers to startDate or endDate itself, so an accepted pick is already part of the
    // filter when refresh runs.
    if (askDateForField(this, date, field))
        refresh();
}

void App_ReceivedInventoryHistoryDialog::pickSupplier()
{
    tyxString key, name;
    {
        // The block ends the search dialog's life before the list reopens; key and name are
        // declared outside it to outlast it.
        SupplierSearchDialog search(0);
        search.showModal(this);
        // Leaving without a choice keeps the former supplier and its filter.
        if (search.getSelection(key, name) != 1 || key.isEmpty())
            return;
    }
    supplierId = key;
    supplierField.setText(name);
    refresh();
}

void App_ReceivedInventoryHistoryDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void App_ReceivedInventoryHistoryDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        finish(1);
    else if (event.sourceId == startButton.getId())
        pickDate(startDate, startField);
    else if (event.sourceId == endButton.getId())
        pickDate(endDate, endField);
    else if (event.sourceId == supplierButton.getId())
        pickSupplier();
    else if (event.sourceId == editButton.getId())
        panel.editItem();
    else if (event.sourceId == deleteButton.getId())
        panel.deleteItem();
}

void App_ReceivedInventoryHistoryDialog::onAccept() { finish(1); }

void App_ReceivedInventoryHistoryDialog::onCancel() { finish(0); }

void App_ReceivedInventoryHistoryDialog::finish(int value)
{
    // Set before dismiss, so whoever reads result once the dialog has closed finds the final
    // value.
    result = value;
    dismiss();
}

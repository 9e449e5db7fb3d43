#include "app/sales/App_Expenses.h"

#include "app/records/CurrentUserRights.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/ExpenseRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/widgets/PickDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;

} // namespace

App_Expenses::App_Expenses() : App_HistoryPanel({u"Expense", u"PaymentDate", false, u"E X P E N S E S"})
{
    layoutControls();
}

void App_Expenses::layoutControls()
{
    fillCommandMenu(commandMenu, {{u"Add Expense", u"1001"},
                                  {u"", u""},
                                  {u"Edit Expense", u"1002"},
                                  {u"Delete Expense", u"1003"}});
    grid.setCaption(u"E X P E N S E S");
    grid.addColumn(u"PaidToName", u"Paid To", 25, leftAligned, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"PaidToName", u"Supplier", u"tyxuid", u"Name");
    grid.addColumn(u"PaymentAmount", u"Amount", 15, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"PaymentType", u"Payment Type", 15, leftAligned, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"PaymentType", u"PaymentMethod", u"tyxuid", u"Name");
    grid.addColumn(u"PaymentDate", u"Payment Date", 15, centred, false, tyxGridColumn::date);
    grid.addColumn(u"Description", u"Description", 30, leftAligned, false, tyxGridColumn::text);
    const tyxString today = todayYYYYMMDD();
    setRange(today.left(4) + u"0101", today);
    refresh();

    for (int width : {140, 120, 120, -1, 100, -1, 140, 140, 10, 140})
        addColumn(width);
    for (int height : {30, 10, -1})
        addRow(height);
    add(&startCaption, 0, 0);
    add(&startField, 1, 0);
    add(&startButton, 2, 0);
    add(&endCaption, 3, 0, 3, 1);
    add(&endField, 6, 0);
    add(&endButton, 7, 0);
    add(&grid, 0, 2, 8, 1);
    add(&commandMenu, 9, 0, 1, 3);
}

void App_Expenses::onCommand(ActionEvent& event)
{
    if (event.sourceId != commandMenu.getId())
        return;
    if (event.actionCommand == u"1001")
        addExpense();
    else if (event.actionCommand == u"1002")
        editSelected();
    else if (event.actionCommand == u"1003")
        deleteSelected();
}

void App_Expenses::addExpense()
{
    tyxString date, error;
    if (addExpenseEntry(this, date, error)) {
        // A new expense outside the range would not be listed anyway.
        if (rangeHolds(date))
            refresh();
    } else if (!error.isEmpty()) {
        showErrorMessage(u"Error adding entry to the database: " + error, tyxString());
    }
}

void App_Expenses::deleteSelected()
{
    deleteSelectedRow(u"Please select the expense you wish to delete",
                      u"Are you sure you want to delete the selected expense?", ExpenseRecord::remove);
}

void App_Expenses::editSelected()
{
    tyxString key;
    if (!keyToEdit(u"Please select the expense you wish to modify", key))
        return;
    ExpenseRecord expense;
    if (!expense.findByUid(key)) {
        showErrorMessage(u"Error retrieving the selected expense record from the database", tyxString());
        return;
    }
    App_ExpenseEntryDialog entry;
    entry.setValues(expense);
    entry.showModal(this);
    if (!entry.getResult())
        return;
    entry.copyValuesInto(expense);
    tyxString error;
    if (expense.save(error))
        refresh();
    else
        showErrorMessage(u"Error updating the expense: " + error, tyxString());
}

App_ExpensesDialog::App_ExpensesDialog() : App_HistoryDialog(u"Expenses History", panel) {}

App_ExpenseEntryDialog::App_ExpenseEntryDialog() { init(); }

void App_ExpenseEntryDialog::init()
{
    amountField.setNumericMask(2);
    paidToKey = paidToName = invoiceNumber = paidByKey = paymentType = referenceNumber = description =
        tyxString();
    amount = 0;
    setUpButtons({{&okButton, u"OK", u"ok.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&dateButton, u"Select Date", u"calendar.gif"}},
                 this);
    static const char16_t* const texts[8] = {u"Paid To:",      u"Paid To Name:", u"Invoice No.:", u"Payment Type:",
                                             u"Payment Date:", u"Reference#:",   u"Description:", u"Payment Amount:"};
    for (int i = 0; i < 8; ++i)
        captions[i].setText(texts[i]);
    setEnterAccepts(0);
}

void App_ExpenseEntryDialog::setValues(const ExpenseRecord& expense)
{
    paidToKey = expense.PaidToID;
    paidToName = expense.PaidToName;
    invoiceNumber = expense.InvoiceNo;
    paidByKey = expense.PaidByID;
    paymentType = expense.PaymentType;
    setEntryDate(expense.PaymentDate);
    referenceNumber = expense.PaymentNumber;
    description = expense.Description;
    amount = expense.PaymentAmount;
}

void App_ExpenseEntryDialog::copyValuesInto(ExpenseRecord& expense) const
{
    expense.PaidToID = paidToKey;
    expense.PaidToName = paidToName;
    expense.InvoiceNo = invoiceNumber;
    expense.PaidByID = paidByKey;
    expense.PaymentType = paymentType;
    expense.PaymentDate = getEntryDate();
    expense.PaymentNumber = referenceNumber;
    expense.Description = description;
    expense.PaymentAmount = amount;
}

void App_ExpenseEntryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ExpenseEntryDialog::buildUi()
{
    setTitle(u"Expense Entry");
    setSize(500, 350);
    setCentered(1);
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    paidToBox.setSelectionHandler(this);
    // The supplier form lives above this folder: without its opener there is no "+".
    const bool mayAdd = getCurrentUserRights().EditSuppliers && hasSupplierFormOpener();
    paidToBox.setAddButtonVisible(mayAdd ? 1 : 0);
    if (mayAdd)
        paidToBox.setAddItemHandler(this);
    panel->setInsets(20, 20, 20, 20);
    for (int width : {180, 120, -1, 80, 80})
        panel->addColumn(width);
    for (int height : {30, 25, 25, 25, 25, 25, 25, 25, 15, 30})
        panel->addRow(height);
    // Caption index per row: date, paid to, paid-to name, invoice, description, type, reference, amount.
    const int captionOfRow[8] = {4, 0, 1, 2, 6, 3, 5, 7};
    for (int row = 0; row < 8; ++row)
        panel->add(&captions[captionOfRow[row]], 0, row);
    panel->add(&dateField, 1, 0);
    panel->add(&dateButton, 2, 0, 3, 1);
    panel->add(&paidToBox, 1, 1, 4, 1);
    panel->add(&paidToNameField, 1, 2, 4, 1);
    panel->add(&invoiceField, 1, 3, 3, 1);
    panel->add(&descriptionField, 1, 4, 4, 1);
    panel->add(&paymentTypeBox, 1, 5, 3, 1);
    panel->add(&referenceField, 1, 6, 3, 1);
    panel->add(&amountField, 1, 7);
    panel->add(&okButton, 3, 9);
    panel->add(&cancelButton, 4, 9);

    paymentTypeBox.removeAllItems();
    std::vector<PaymentMethodRecord> methods;
    PaymentMethodRecord::listActive(methods);
    for (const PaymentMethodRecord& method : methods)
        paymentTypeBox.addItem(method.Name, method.PaymentType, 1);
    loadSuppliers();

    showEntryDate();
    paidToBox.setSelectedValue(paidToKey);
    paidToNameField.setText(paidToName);
    invoiceField.setText(invoiceNumber);
    if (!paymentType.isEmpty())
        paymentTypeBox.setSelectedValue(paymentType);
    amountField.setText(tyxString::fromDouble(amount, 2));
    referenceField.setText(referenceNumber);
    descriptionField.setText(description);
}

void App_ExpenseEntryDialog::loadSuppliers()
{
    paidToBox.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT tyxuid, Name FROM " + SupplierRecord::getTableName() +
                            u" WHERE coalesce(isActive, '') <> 'N'"))
        return;
    while (cursor.next())
        paidToBox.addItem(cursor.getFieldValue(u"Name"), cursor.getFieldValue(u"tyxuid"), 1);
    cursor.close();
}

void App_ExpenseEntryDialog::selectionChanged(SelectionEvent& event)
{
    if (event.sourceId == paidToBox.getId())
        paidToNameField.setText(paidToBox.getSelectedText());
}

void App_ExpenseEntryDialog::addItemRequested(tyxComponent* source)
{
    if (source != &paidToBox)
        return;
    tyxString key, name;
    const int saved = openSupplierForm(this, key, name);
    loadSuppliers();
    if (saved)
        paidToBox.setSelectedValue(key);
}

void App_ExpenseEntryDialog::accept()
{
    if (getEntryDate().isEmpty()) {
        showErrorMessage(u"Payment date is not set", tyxString());
        return;
    }
    paidToKey = paidToBox.getSelectedValue();
    paidToName = paidToNameField.getText();
    if (paidToName.isEmpty()) {
        showErrorMessage(u"Paid To Name is not set", tyxString());
        return;
    }
    paymentType = paymentTypeBox.getSelectedValue();
    if (paymentType.isEmpty()) {
        showErrorMessage(u"Payment type is not set", tyxString());
        return;
    }
    amount = amountField.getText().toDouble();
    if (!(amount > 0.01)) {
        showErrorMessage(u"Payment amount is not set", tyxString());
        return;
    }
    invoiceNumber = invoiceField.getText();
    referenceNumber = referenceField.getText();
    description = descriptionField.getText();
    // Whoever saves an expense, new or edited, is who recorded it.
    paidByKey = theApplication().getCurrentEmployeeId();
    result = 1;
    dismiss();
}

bool addExpenseEntry(tyxComponent* parent, tyxString& date, tyxString& error)
{
    error = tyxString();
    App_ExpenseEntryDialog entry;
    entry.showModal(parent);
    if (!entry.getResult())
        return false;
    ExpenseRecord expense;
    entry.copyValuesInto(expense);
    if (!expense.save(error))
        return false;
    date = expense.PaymentDate;
    return true;
}

#include "app/documents/App_LayawayPaymentsDialog.h"

#include "app/records/OrderPaymentRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/PaymentDeletion.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxWaitCursor.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;

tyxString amountText(double amount) { return tyxString::fromDouble(amount, 2); }

// A card number shows only its last four digits, masked as everywhere else.
tyxString shownReference(const OrderPaymentRecord& payment) { return payment.getDisplayReference(); }

std::int64_t cents(double amount) { return std::llround(amount * 100); }

} // namespace

App_LayawayPaymentsDialog::App_LayawayPaymentsDialog(const tyxString& itemId) : layawayItemId(itemId)
{
    createControls();
}

void App_LayawayPaymentsDialog::createControls()
{
    paymentsChanged = 0;
    grid.setCaption(u"SELECTED LAYAWAY ITEM PAYMENTS");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"PaymentType", u"Payment Type", 2, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"PaymentReference", u"Reference#", 2, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"PaymentAmount", u"Amount", 1, rightAligned, false, tyxGridColumn::text);
    grid.addColumn(u"itemid", u"paymentid", 1, rightAligned, false, tyxGridColumn::text, tyxString(), 9, 2,
                   tyxColor(), tyxColor(), false);
    closeButton.setText(u"Close");
    closeButton.setImage(theApplication().getImagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
    if (layawayItemId.isEmpty())
        return;
    if (item.findByUid(layawayItemId) != 1) {
        layawayItemId = tyxString();
        showWarningMessage(u"Invalid Layaway Item ID", u"Layaway Payments");
        return;
    }
    loadPayments();
    grid.setAddRowButtonVisible(true);
    grid.setDeleteRowButtonVisible(true);
    grid.setActionHandler(this);
}

void App_LayawayPaymentsDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Layway");
    setSize(800, 500);
    setCentered(1);
    result = 0;
    paymentsChanged = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    constexpr int fill = tyxFormLayout::fill;
    form.insets(20).columns({fill, 120, 120}).rows({fill, 15, 30}).cells({{&grid, 0, 0, 3}, {&closeButton, 2, 2}});
    form.applyTo(*panel);
}

bool App_LayawayPaymentsDialog::loadPayments()
{
    if (layawayItemId.isEmpty())
        return false;
    tyxWaitCursor wait(*this);
    grid.setPaintEnabled(false);
    grid.removeAllRows();
    std::vector<OrderPaymentRecord> payments;
    OrderPaymentRecord::listForLayawayItem(layawayItemId, payments);
    for (const OrderPaymentRecord& payment : payments) {
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        grid.setCellText(row, u"PaymentType", payment.PaymentMethodName);
        grid.setCellText(row, u"PaymentReference", shownReference(payment));
        grid.setCellText(row, u"PaymentAmount", amountText(payment.PaymentAmount));
        grid.setCellText(row, u"itemid", payment.getUid());
    }
    updatePaymentsTotal();
    grid.setCaption(u"[" + item.Name + u"] Payments / Remaining Balance = [" +
                    amountText(item.ItemTotal - item.PaymentsTotal) + u"]");
    grid.setPaintEnabled(true);
    grid.repaint();
    return true;
}

bool App_LayawayPaymentsDialog::updatePaymentsTotal()
{
    if (layawayItemId.isEmpty())
        return false;
    std::int64_t sum = 0;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        double amount = 0;
        if (grid.getCellNumber(row, u"PaymentAmount", &amount))
            sum += cents(amount);
    }
    if (sum == cents(item.PaymentsTotal))
        return true;
    // A payment changed outside this dialog: the stored total follows the rows.
    tyxString error;
    if (LayawayRecord::updatePaymentsTotal(layawayItemId, error) == 1) {
        item.PaymentsTotal = static_cast<double>(sum) / 100;
        paymentsChanged = 1;
    }
    return true;
}

void App_LayawayPaymentsDialog::addPayment()
{
    if (layawayItemId.isEmpty())
        return;
    if (cents(item.ItemTotal) - cents(item.PaymentsTotal) <= 1) {
        showErrorMessage(u"This layway item has already been paid in full", u"No balance is due");
        return;
    }
    PaymentData taken;
    if (!runPaymentDialog(this, 0, taken))
        return;
    OrderPaymentRecord payment;
    static_cast<PaymentData&>(payment) = taken;
    payment.EmployeeID = theApplication().getCurrentEmployeeId();
    payment.PaymentDate = todayYYYYMMDD();
    tyxString error;
    if (LayawayRecord::addPayment(layawayItemId, payment, error) != 1) {
        showErrorMessage(error, u"Error saving the new layway payment");
        return;
    }
    paymentsChanged = 1;
    item.findByUid(layawayItemId);
    loadPayments();
}

void App_LayawayPaymentsDialog::deletePayment()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= grid.getRowCount()) {
        showWarningMessage(u"Please select the payment yopu wish to delete", u"");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected payment?", u"Confirm Deletion", 5) != 1)
        return;
    tyxString key;
    if (!grid.getCellText(row, u"itemid", key) || key.isEmpty()) {
        showErrorMessage(u"Error retrieving the selected payment id", u"");
        return;
    }
    OrderPaymentRecord stored;
    const bool card = stored.findByUid(key) == 1 &&
                      stored.PaymentType.equalsIgnoreCase(PaymentMethodRecord::getTypeCreditCard());
    // A card authorisation is voided first; the row, the balance and the item's total
    // then go in one transaction.
    if (deleteStoredPayment(key, this) != 1) {
        // A refused void has said why itself; a refused deletion says it here.
        OrderPaymentRecord still;
        if (!card && still.findByUid(key) == 1)
            showErrorMessage(lastDatabaseError(u"The payment could not be deleted"), u"Error deleting selected payment");
        return;
    }
    paymentsChanged = 1;
    item.findByUid(layawayItemId);
    loadPayments();
}

void App_LayawayPaymentsDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId()) {
        closeWithCancel();
        return;
    }
    if (event.sourceId == grid.getId()) {
        if (grid.isAddRowAction(event.actionCommand))
            addPayment();
        else if (grid.isDeleteRowAction(event.actionCommand))
            deletePayment();
        return;
    }
    tyxDialog::actionPerformed(event);
}

void App_LayawayPaymentsDialog::closeWithCancel()
{
    result = 0;
    close();
}

void App_LayawayPaymentsDialog::onAccept() { closeWithCancel(); }

void App_LayawayPaymentsDialog::onCancel() { closeWithCancel(); }

#include "app/staff/PayrollPanel.h"

#include "app/records/PayrollRecord.h"
#include "app/staff/PayrollEntryDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 4;
constexpr int rightAligned = 2;

} // namespace

PayrollPanel::PayrollPanel()
    : DatedRecordsPanel({u"PayrollRecord", u"PaymentDate", true, u"P A Y R O L L   R E C O R D S"})
{
    grid.setCaption(u"P A Y R O L L   R E C O R D S");
    grid.addColumn(u"PaymentDate", u"Date", 20, centred, false, tyxGridColumn::date);
    grid.addColumn(u"EmployeeID", u"Employee", 50, leftAligned, false, tyxGridColumn::lookup);
    // Only active employees resolve: one made inactive shows its key.
    grid.setLookupColumn(u"EmployeeID", u"Employee", u"tyxuid", u"FirstName");
    grid.addColumn(u"GrossPay", u"Gross Pay", 15, rightAligned, false, tyxGridColumn::amount);
    grid.addColumn(u"NetPay", u"Net Pay", 15, rightAligned, false, tyxGridColumn::amount);
    openOnThisMonth({120, 120, 120, 120, 120, 120, tyxFormLayout::fill, 120, 10, 140});
}

void PayrollPanel::addEntry()
{
    PayrollEntryDialog entry;
    entry.showModal(this);
    if (!entry.accepted)
        return;
    PayrollRecord payroll;
    entry.copyValuesTo(payroll);
    tyxString error;
    if (!payroll.save(error)) {
        showErrorMessage(u"Error adding entry to the database: " + error, tyxString());
        return;
    }
    // An entry paid outside the range is stored but not listed until the range holds it.
    if (rangeHolds(payroll.PaymentDate))
        refresh();
}

void PayrollPanel::editEntry()
{
    tyxString key;
    if (!keyToEdit(u"Please select the payroll entry you wish to modify", key))
        return;
    PayrollRecord payroll;
    if (!payroll.findByUid(key)) {
        showErrorMessage(u"Error retrieving the selected payroll record from the database", tyxString());
        return;
    }
    PayrollEntryDialog entry;
    entry.setValuesFrom(payroll);
    entry.showModal(this);
    if (!entry.accepted)
        return;
    entry.copyValuesTo(payroll);
    tyxString error;
    if (payroll.save(error))
        refresh();
    else
        showErrorMessage(u"Error updating the payroll entry: " + error, tyxString());
}

void PayrollPanel::deleteEntry()
{
    deleteSelectedRow(u"Please select the payroll entry you wish to delete",
                      u"Are you sure you want to delete the selected payroll entry?", PayrollRecord::remove,
                      u"Error deleting the payroll entry");
}

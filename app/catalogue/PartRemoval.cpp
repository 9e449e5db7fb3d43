#include "app/catalogue/PartRemoval.h"

#include "app/records/ProductPartRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/sales/CustomerAccount.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"

#include <vector>

int deleteProductPart(const tyxString& partId, int withSales, tyxString& error)
{
    IDatabase* db = TableRecord::database();
    if (!withSales) {
        if (ProductPartRecord::deactivate(partId) == 1)
            return 1;
        error = lastDatabaseError(u"Error deleting the part");
        return 0;
    }
    RecordTransaction transaction(db);
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"Error deleting the part");
        return 0;
    }
    std::vector<tyxString> customers;
    if (ProductPartRecord::removeWithSales(partId, customers, error) != 1)
        return 0;
    for (const tyxString& customer : customers) {
        // A row may name a customer who has no record (the walk-in one): nothing to derive.
        double sales = 0, returns = 0, refunds = 0, payments = 0;
        tyxString why;
        if (getCustomerBalanceSummary(customer, sales, returns, refunds, payments, &why) != 1) {
            if (why.isEmpty())
                continue;
            error = why;
            return 0;
        }
        if (setCustomerBalance(customer) != 1) {
            error = lastDatabaseError(u"Error updating the customer balance");
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}

#include "app/records/ProductInventoryRecord.h"

int ProductInventoryRecord::correctQuantity(const tyxString&, double, tyxString& error)
{
    error = u"Not built";
    return 0;
}

int ProductInventoryRecord::removeReceived(const tyxString&, tyxString& error)
{
    error = u"Not built";
    return 0;
}

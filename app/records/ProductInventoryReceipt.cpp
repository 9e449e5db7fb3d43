#include "app/records/ProductInventoryRecord.h"

int ProductInventoryRecord::receiveItem(ProductInventoryRecord&, ProductRecord*, const tyxString&, tyxString& error)
{
    error = u"Not built";
    return 0;
}

#include "app/sales/SalesScreens.h"

#include "app/shell/AdminScreens.h"

void installSalesScreens()
{
}

#include "app/catalogue/CatalogueScreens.h"

#include "app/shell/AdminScreens.h"

void installCatalogueScreens()
{
}

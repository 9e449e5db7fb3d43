#include "app/catalogue/CatalogueScreens.h"

#include "app/catalogue/CategoryDialog.h"

#include "app/shell/AdminScreens.h"

void installCatalogueScreens()
{
    setAdminScreenOpener(AdminScreen::CategorySetup, [](tyxComponent* parent) {
        CategoryDialog dialog(u"STOCK", 1, 0);
        dialog.showModal(parent);
    });
}

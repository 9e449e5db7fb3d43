#include "app/catalogue/CatalogueScreens.h"

#include "app/catalogue/App_InventoryAdjustmentsDialog.h"
#include "app/catalogue/App_PurchaseOrderDialog.h"
#include "app/catalogue/App_ReceivedInventoryDialog.h"
#include "app/catalogue/App_ReceivedInventoryHistoryDialog.h"
#include "app/catalogue/CategoryDialog.h"
#include "app/catalogue/DepartmentDialog.h"
#include "app/catalogue/GenericTypesDialog.h"
#include "app/catalogue/ProductAddOnSetupDialog.h"
#include "app/catalogue/ProductAddOnsDialog.h"
#include "app/catalogue/ProductDialog.h"
#include "app/sales/SaleHooks.h"
#include "app/shell/AdminScreens.h"

namespace {

void setValueListScreen(AdminScreen screen, const char16_t* listName, const char16_t* title,
                        const char16_t* caption, int width)
{
    setAdminScreenOpener(screen, [=](tyxComponent* parent) {
        GenericTypesDialog dialog(listName, title, caption);
        dialog.setSize(width, 400);
        dialog.showModal(parent);
    });
}

} // namespace

void installCatalogueScreens()
{
    setAdminScreenOpener(AdminScreen::ProductSetup, [](tyxComponent* parent) {
        ProductDialog dialog(0);
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::CategorySetup, [](tyxComponent* parent) {
        CategoryDialog dialog(u"STOCK", 1, 0);
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::DepartmentSetup, [](tyxComponent* parent) {
        DepartmentDialog dialog(1, 0);
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::ProductAddOnSetup, [](tyxComponent* parent) {
        ProductAddOnSetupDialog dialog;
        dialog.showModal(parent);
    });
    setModalAdminScreen<App_PurchaseOrderDialog>(AdminScreen::PurchaseOrders);
    setModalAdminScreen<App_ReceivedInventoryDialog>(AdminScreen::ReceiveInventory);
    setModalAdminScreen<App_ReceivedInventoryHistoryDialog>(AdminScreen::ReceivedInventoryHistory);
    setModalAdminScreen<App_InventoryAdjustmentsDialog>(AdminScreen::InventoryAdjustments);
    saleHooks().chooseAddOns = [](tyxComponent* parent, const tyxString& addOnName, std::vector<SaleAddOn>& chosen) {
        ProductAddOnsDialog dialog(addOnName);
        dialog.showModal(parent);
        if (!dialog.accepted)
            return false;
        std::vector<tyxOptionItem> options;
        dialog.getSelectedAddOns(options);
        for (const tyxOptionItem& option : options)
            chosen.push_back({option.optionId, tyxString::fromDouble(option.price, 2)});
        return true;
    };
    setValueListScreen(AdminScreen::JobTitles, u"JobTitleType", u"Job Titles", u"Title", 600);
    setValueListScreen(AdminScreen::CustomerConsentTerms, u"CustomerConsentTermType", u"Customer Consent Terms",
                       u"Term", 900);
}

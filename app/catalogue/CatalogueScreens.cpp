#include "app/catalogue/CatalogueScreens.h"

#include "app/catalogue/CategoryDialog.h"
#include "app/catalogue/DepartmentDialog.h"
#include "app/catalogue/GenericTypesDialog.h"
#include "app/catalogue/ProductDialog.h"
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
    setValueListScreen(AdminScreen::JobTitles, u"JobTitleType", u"Job Titles", u"Title", 600);
    setValueListScreen(AdminScreen::CustomerConsentTerms, u"CustomerConsentTermType", u"Customer Consent Terms",
                       u"Term", 900);
}

/*
 * Connects the customer document dialogs to the dashboard and administration screens that open
 * them. installDocumentScreens() registers an opener for each screen; for those set up here, the
 * dialog is created only when the opener runs.
 */
#include "app/documents/DocumentScreens.h"

#include "app/dashboards/ScreenOpeners.h"
#include "app/documents/App_GiftCertificate.h"
#include "app/documents/App_LayawayDialog.h"
#include "app/documents/App_QuoteDialog.h"
#include "app/documents/App_ReturnsHistoryDialog.h"
#include "app/documents/App_ReturnsNoReceiptDialog.h"
#include "app/documents/App_ReturnsWithReceiptDialog.h"
#include "app/documents/App_SalesCostDialog.h"
#include "app/shell/AdminScreens.h"

namespace {

// Needs a Dialog with a default constructor. The object lives inside the lambda until showModal()
// returns, so each opening starts with a new one.
template <class Dialog>
void setModalScreen(DashboardScreen screen)
{
    setScreenOpener(screen, [](tyxComponent* parent) {
        Dialog dialog;
        dialog.showModal(parent);
    });
}

// This constructor is called with two texts, which the template above cannot pass; both gift
// certificate screens share this opener.
void openGiftCertificate(tyxComponent* parent)
{
    App_GiftCertificate dialog{tyxString(), tyxString()};
    dialog.showModal(parent);
}

} // namespace

void installDocumentScreens()
{
    setModalScreen<App_ReturnsWithReceiptDialog>(DashboardScreen::ReturnsWithReceipt);
    setModalScreen<App_ReturnsNoReceiptDialog>(DashboardScreen::ReturnsNoReceipt);
    setModalScreen<App_LayawayDialog>(DashboardScreen::Layaway);
    setModalScreen<App_QuoteDialog>(DashboardScreen::Quote);
    setScreenOpener(DashboardScreen::GiftCertificate, openGiftCertificate);
    setAdminScreenOpener(AdminScreen::GiftCards, openGiftCertificate);
    setModalAdminScreen<App_ReturnsHistoryDialog>(AdminScreen::ReturnsHistory);
    setModalAdminScreen<App_SalesCostDialog>(AdminScreen::SalesCostBase);
}

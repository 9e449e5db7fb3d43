#include "app/sales/PaymentDeletion.h"

#include "app/records/OrderPaymentRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/PaymentGatewayBase.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/sales/tyxPaymentGatewayHelper.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxComponent.h"

namespace {

void showError(tyxComponent* owner, const tyxString& text, const tyxString& caption)
{
    if (owner != nullptr)
        owner->showErrorMessage(text, caption);
    else
        theApplication().showMessage(text, caption);
}

} // namespace

int deleteStoredPayment(const tyxString& paymentKey, tyxComponent* owner)
{
    OrderPaymentRecord payment;
    // Gateway fields come from the stored row itself (deciphered by its load).
    if (paymentKey.isEmpty() || payment.findByUid(paymentKey) != 1) {
        showError(owner, u"Error retrieving the selected payment info", u"");
        return 0;
    }
    tyxString orderId = payment.OrderID;
    orderId.trim();
    // A payment of neither an order nor a layaway item is never deleted, so its charge
    // must not be voided either.
    if (orderId.isEmpty() && payment.LayawayItemID.isEmpty())
        return 0;
    if (payment.PaymentType.equalsIgnoreCase(PaymentMethodRecord::getTypeCreditCard())) {
        tyxPaymentGatewayHelper* gateway = installedPaymentGateway();
        if (gateway == nullptr) {
            tyxPaymentGatewayHelper::reportNotSet();
            return 0;
        }
        if (gateway->cancelTransaction(payment.GatewayAuthorizationCode, payment.GatewayTransactionID,
                                       payment.GatewayAuthorizationType) == 0)
            return 0; // not sent or not answered: the transport or the dispatch has said why
        if (isGatewayAuthorizationType(payment.GatewayAuthorizationType) && gateway->isApproved() == 0) {
            // A declined void leaves the charge standing: the payment must stay with it.
            tyxString reason = gateway->getResponseReasonText();
            if (reason.isEmpty())
                reason = u"The card service did not approve the void.";
            showError(owner, reason, u"Payment Processing Error");
            return 0;
        }
    }
    return OrderPaymentRecord::remove(paymentKey) == 1 ? 1 : 0;
}

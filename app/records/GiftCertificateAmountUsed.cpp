/*
 * Works out what is left on a gift certificate from three lookups: the gift card payment method,
 * the certificate, and the payments that carry its number as reference.
 */
#include "app/records/GiftCertificateAmountUsed.h"

#include "app/records/GiftCertificateRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PaymentMethodRecord.h"

#include <vector>

int getGiftCertificateAmountUsed(const tyxString& certificateNumber, double& balance)
{
    // Set before the first exit, so a failed lookup leaves no earlier balance with the caller.
    balance = 0;
    PaymentMethodRecord giftCard;
    if (PaymentMethodRecord::findGiftCard(giftCard) != 1)
        return 0;
    GiftCertificateRecord certificate;
    if (certificateNumber.isEmpty() || certificate.findByNativeID(certificateNumber) != 1)
        return 0;
    std::vector<OrderPaymentRecord> payments;
    if (!OrderPaymentRecord::listByReference(giftCard.PaymentType, certificateNumber, payments))
        return 0;
    double used = 0;
    for (const OrderPaymentRecord& payment : payments)
        used += payment.PaymentAmount;
    // A Value above 0 wins over the purchase value: with 50 and payments of 20 and 12.50, the
    // balance is 17.50.
    const double amount = certificate.Value > 0 ? certificate.Value : certificate.PurchaseValue;
    balance = roundToDecimals(amount - used, 2);
    return 1;
}

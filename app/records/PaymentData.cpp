/*
 * Prepares card payment texts for display, storage and the gateway: masks the reference by payment
 * type and splits the cardholder's name.
 */
#include "app/records/PaymentData.h"

tyxString PaymentData::getDisplayReference() const
{
    if (PaymentType.equalsIgnoreCase(u"CreditCard"))
        return maskCardNumber(PaymentReferenceNo);
    return PaymentReferenceNo;
}

void PaymentData::maskCardReference() { PaymentReferenceNo = getDisplayReference(); }

void PaymentData::splitCardholderName(const tyxString& name, tyxString& firstName, tyxString& lastName)
{
    tyxString whole = name;
    whole.trim();
    int split = whole.length();
    while (split > 0 && whole.charAt(split - 1) != u' ')
        --split;
    // "Ann Mary Lee" splits at 9: last name "Lee", first name "Ann Mary " before its trim. Without
    // a blank, split reaches 0 and the first name is empty.
    lastName = whole.substring(split);
    firstName = whole.substring(0, split);
    firstName.trim();
}

tyxString PaymentData::maskCardNumber(const tyxString& number)
{
    int digits = 0;
    for (int i = 0; i < number.length(); ++i)
        if (isDigit(number.charAt(i)))
            ++digits;
    tyxString masked = number;
    int seen = 0;
    for (int i = 0; i < masked.length(); ++i) {
        if (!isDigit(masked.charAt(i)))
            continue;
        // With 16 digits the first 12 are replaced. A masked number has 4 digits left, so nothing
        // changes.
        if (seen < digits - 4)
            masked.setCharAt(i, u'*');
        ++seen;
    }
    return masked;
}

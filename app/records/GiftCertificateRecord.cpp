/*
 * Maps gift certificates onto their table, finds them by printed number and checks them before
 * saving. The number's spelling is tested before the database is asked, so a text the database
 * might convert to a number never reaches the query.
 */
#include "app/records/GiftCertificateRecord.h"

const GiftCertificateRecord::Schema& GiftCertificateRecord::schema()
{
    using Record = GiftCertificateRecord;
    static const Schema table{u"GiftCertificate",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"IssuedToName", 50, &Record::IssuedToName),
                                  text(u"ExpirationDate", 10, &Record::ExpirationDate),
                                  text(u"IssuedDate", 10, &Record::IssuedDate),
                                  text(u"IssuedByEmployeeID", 40, &Record::IssuedByEmployeeID),
                                  amount(u"PurchaseValue", &Record::PurchaseValue),
                                  amount(u"Value", &Record::Value),
                              },
                              {u"CustomerID"}};
    return table;
}

namespace {

// The one spelling a stored number has: digits without a leading zero.
bool isStoredNumberSpelling(const tyxString& number)
{
    // Eighteen digits always fit a signed 64-bit integer, whose largest value has nineteen. "0"
    // itself fails the leading-zero test.
    if (number.isEmpty() || number.length() > 18 || number.charAt(0) == u'0')
        return false;
    for (int i = 0; i < number.length(); ++i)
        if (!number.isDigitAt(i))
            return false;
    return true;
}

} // namespace

int GiftCertificateRecord::findByNativeID(const tyxString& number)
{
    if (!isStoredNumberSpelling(number)) {
        // Without this, a record used for an earlier search would still hold that certificate
        // beside a result of 0.
        clear();
        return 0;
    }
    return findWhere({{u"NativeID", number}});
}

int GiftCertificateRecord::save(tyxString& error)
{
    if (!requireText(CustomerID, u"Customer ID is not set", error) ||
        !requireText(IssuedToName, u"Issued-To Name is not set", error))
        return 0;
    // The negated form also refuses a NaN, which PurchaseValue <= 0 would let through.
    if (!(PurchaseValue > 0)) {
        error = u"Purchase Value is not set";
        return 0;
    }
    // Runs after the purchase value has passed, so the copied amount is above 0: a purchase of 25
    // with Value 0 is saved with Value 25, while a Value of 30 stays 30.
    if (!(Value > 0))
        Value = PurchaseValue;
    return saveRow(error);
}

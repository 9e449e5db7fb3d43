#include "app/records/PaymentData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PaymentDataTest, CardNumbersAreShownByTheirLastFourDigits)
{
    struct Case {
        const char16_t* type;
        const char16_t* reference;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {u"CreditCard", u"4111111111111111", "************1111"},
        {u"creditcard", u"4111 1111 1111 1234", "**** **** **** 1234"},
        {u"CreditCard", u"123", "123"},
        {u"CreditCard", u"", ""},
        {u"GiftCard", u"GC-000123", "GC-000123"},
        {u"Check", u"1001", "1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PaymentData payment;
        payment.PaymentType = c.type;
        payment.PaymentReferenceNo = c.reference;
        EXPECT_EQ(payment.getDisplayReference().toUtf8(), c.shown);
    }
}

} // namespace

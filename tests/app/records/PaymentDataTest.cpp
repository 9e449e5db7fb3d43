/*
 * Checks two pieces of text handling in PaymentData: masking a card number down to its last four
 * digits, and splitting a cardholder name into a first and a last part.
 */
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
    // The credit card type is masked whatever its letter case, while a card number inside a note
    // is left alone. Spaces between digits keep their place, a reference of three digits stays
    // whole and one already masked comes back unchanged.
    const std::vector<Case> cases = {
        {u"CreditCard", u"4111111111111111", "************1111"},
        {u"creditcard", u"4111 1111 1111 1234", "**** **** **** 1234"},
        {u"CreditCard", u"123", "123"},
        {u"CreditCard", u"", ""},
        {u"GiftCard", u"GC-000123", "GC-000123"},
        {u"Check", u"1001", "1001"},
        {u"Note", u"paid 4111111111111111", "paid 4111111111111111"},
        {u"CreditCard", u"************1111", "************1111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PaymentData payment;
        payment.PaymentType = c.type;
        payment.PaymentReferenceNo = c.reference;
        EXPECT_EQ(payment.getDisplayReference().toUtf8(), c.shown);
        // What is kept is what is shown, and keeping it again changes nothing.
        payment.maskCardReference();
        EXPECT_EQ(payment.PaymentReferenceNo.toUtf8(), c.shown);
        payment.maskCardReference();
        EXPECT_EQ(payment.PaymentReferenceNo.toUtf8(), c.shown);
    }
}

TEST(PaymentDataTest, TheNameOnTheCardSplitsAtItsLastWord)
{
    struct Case {
        const char16_t* name;
        const char* first;
        const char* last;
    };
    const std::vector<Case> cases = {
        {u"Ann Lee", "Ann", "Lee"},
        {u"  Ann  Marie   Lee  ", "Ann  Marie", "Lee"},
        {u"Cher", "", "Cher"},
        {u"", "", ""},
        {u"   ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + std::string("|") + c.last);
        // Both outputs start with old text because they must be overwritten even when the name is
        // blank; a single word goes to the last name.
        tyxString first = u"stale", last = u"stale";
        PaymentData::splitCardholderName(c.name, first, last);
        EXPECT_EQ(first.toUtf8(), c.first);
        EXPECT_EQ(last.toUtf8(), c.last);
    }
}

} // namespace

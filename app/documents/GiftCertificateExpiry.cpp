/*
 * Checks an eight-character MMDDYYYY expiry and converts between it, the stored YYYYMMDD and the
 * displayed form. normalizeExpirationDate() only rearranges characters, so isValidExpiryText() has
 * to be asked first.
 */
#include "app/documents/GiftCertificateExpiry.h"

namespace {

constexpr int expiryLength = 8;

// A result of -1 marks a character that is no digit; the range checks in isValidExpiryText() then
// reject it.
int digitsValue(const tyxString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.charAt(i);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

bool isValidExpiryText(const tyxString& typed)
{
    // Other lengths pass because normalizeExpirationDate() turns them into its fixed date.
    if (typed.length() != expiryLength)
        return true;
    const int month = digitsValue(typed, 0, 2);
    const int day = digitsValue(typed, 2, 2);
    const int year = digitsValue(typed, 4, 4);
    if (month < 1 || month > 12 || year < 1900)
        return false;
    return day >= 1 && day <= daysInMonth(year, month);
}

tyxString normalizeExpirationDate(const tyxString& typed)
{
    if (typed.length() != expiryLength)
        return u"20991231";
    // For example, 02282031 becomes 20310228.
    return typed.substring(4, 4) + typed.substring(0, 2) + typed.substring(2, 2);
}

tyxString expirationForField(const tyxString& stored)
{
    if (stored.length() != expiryLength)
        return stored;
    return stored.substring(4, 2) + u"/" + stored.substring(6, 2) + u"/" + stored.substring(0, 4);
}

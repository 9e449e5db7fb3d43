// What the customer documents' screens take from outside: each input goes to one section,
// chosen by its first byte.
//   - the quote writer over arbitrary stored texts and numbers: the document's tags are
//     the template's own and every "&" of the text starts an entity;
//   - the gift certificate's typed expiry: accepted eight characters are a calendar date
//     from 1900 on and come back as typed; any other length means no expiry;
//   - a quantity typed on the quote or returns screen: accepted only as whole units from 1
//     to the highest, which read back as the same number.
#include "FuzzHtml.h"

#include "app/documents/GiftCertificateExpiry.h"
#include "app/documents/QuoteDocument.h"
#include "app/documents/WholeQuantity.h"
#include "app/records/QuoteRecord.h"
#include "app/shell/CompanyInformation.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

void quoteWriter(FuzzInput& in)
{
    CompanyInformation company{};
    for (auto [field, width] : {std::pair{company.companyName, 100}, std::pair{company.address1, 100},
                                std::pair{company.address2, 100}, std::pair{company.telephone, 50}})
        setCompanyField(field, width, anyText(in));
    QuoteCustomerBlock customer{anyText(in), anyText(in), anyText(in), anyText(in), anyText(in)};
    // The logo's element is the template's own markup, never a value.
    const tyxString logo = in.byte() % 2 == 0 ? tyxString() : tyxString(u"<img src=\"data:image/gif;base64,R0lG\">");

    QuoteRecord quote;
    quote.tyxuid = anyText(in);
    quote.NativeID = anyText(in);
    quote.QuoteDate = anyText(in);
    quote.CustomerID = anyText(in);
    quote.QuoteNote = anyText(in);
    quote.SurchargeAmount = anyNumber(in);
    // The same shape with nothing in it: the surcharge row stays as the amount decides.
    QuoteRecord neutral;
    neutral.QuoteDate = u"20260101";
    neutral.SurchargeAmount = quote.SurchargeAmount > 0.01 ? 1 : 0;
    const int lineCount = in.number(0, 6);
    for (int i = 0; i < lineCount; ++i) {
        QuoteDetailRecord line;
        line.ProductID = anyText(in);
        line.Name = anyText(in);
        line.QuoteQuantity = anyNumber(in);
        line.UnitPrice = anyNumber(in);
        line.AddOnsPricePerUnit = anyNumber(in);
        line.DiscountRate = anyNumber(in);
        quote.lines.push_back(line);
        neutral.lines.push_back(QuoteDetailRecord());
    }

    const std::u16string html(quoteHtml(quote, company, customer, logo).view());
    const std::u16string plain(quoteHtml(neutral, CompanyInformation{}, QuoteCustomerBlock{}, logo).view());
    FUZZ_CHECK(html.empty() == (lineCount == 0));
    FUZZ_CHECK(plain.empty() == (lineCount == 0));
    std::vector<std::u16string> tags, templateTags;
    FUZZ_CHECK(tagsOf(html, tags));
    FUZZ_CHECK(tagsOf(plain, templateTags));
    FUZZ_CHECK(tags == templateTags);
}

// Typed text: mostly digits and the field's separators, sometimes anything.
tyxString typedText(FuzzInput& in)
{
    if (in.byte() % 4 == 0)
        return anyText(in);
    static const char16_t alphabet[] = u"0123456789/ .-+eE";
    std::u16string text;
    const int length = in.number(0, 12);
    for (int i = 0; i < length; ++i)
        text += alphabet[in.byte() % (sizeof alphabet / sizeof alphabet[0] - 1)];
    return tyxString(std::u16string_view(text));
}

int digitsAt(const std::u16string& text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

void expiryText(FuzzInput& in)
{
    const tyxString typed = typedText(in);
    const std::u16string text(typed.view());
    const bool valid = isValidExpiryText(typed);
    const std::u16string stored(normalizeExpirationDate(typed).view());
    if (text.size() != 8) {
        FUZZ_CHECK(valid);
        FUZZ_CHECK(stored == u"20991231");
        return;
    }
    const int month = digitsAt(text, 0, 2);
    const int day = digitsAt(text, 2, 2);
    const int year = digitsAt(text, 4, 4);
    const bool calendar = month > 0 && day > 0 && year >= 1900 &&
                          std::chrono::year_month_day(std::chrono::year(year),
                                                      std::chrono::month(static_cast<unsigned>(month)),
                                                      std::chrono::day(static_cast<unsigned>(day)))
                              .ok();
    FUZZ_CHECK(valid == calendar);
    if (!valid)
        return;
    FUZZ_CHECK(stored.size() == 8 && digitsAt(stored, 0, 8) >= 0);
    const std::u16string shown(expirationForField(tyxString(std::u16string_view(stored))).view());
    FUZZ_CHECK(shown == text.substr(0, 2) + u"/" + text.substr(2, 2) + u"/" + text.substr(4, 4));
}

void typedQuantity(FuzzInput& in)
{
    const tyxString typed = typedText(in);
    int units = -12345;
    const bool whole = wholeQuantityOf(typed, units);
    if (!whole) {
        FUZZ_CHECK(units == -12345);
        return;
    }
    FUZZ_CHECK(units >= 1 && units <= highestWholeQuantity);
    tyxString trimmed = typed;
    trimmed.trim();
    FUZZ_CHECK(trimmed.toDouble() == static_cast<double>(units));
    int again = 0;
    FUZZ_CHECK(wholeQuantityOf(tyxString::fromInt(units), again) && again == units);
}

// One entry per input kind; new kinds go before sectionCount.
enum Section : std::uint8_t {
    QuoteWriter,
    ExpiryText,
    TypedQuantity,
    sectionCount
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    switch (static_cast<Section>(in.byte() % sectionCount)) {
    case QuoteWriter: quoteWriter(in); break;
    case ExpiryText: expiryText(in); break;
    case TypedQuantity: typedQuantity(in); break;
    case sectionCount: break;
    }
    return 0;
}

// What the customer documents' screens take from outside: each input goes to one section,
// chosen by its first byte.
//   - the quote writer over arbitrary stored texts and numbers: the document's tags are
//     the template's own and every "&" of the text starts an entity.
#include "FuzzInput.h"

#include "app/documents/QuoteDocument.h"
#include "app/records/QuoteRecord.h"
#include "app/shell/CompanyInformation.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

double anyNumber(FuzzInput& in)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | in.byte();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

tyxString anyText(FuzzInput& in) { return in.byte() % 2 == 0 ? in.text() : in.units(); }

// The tags of a document in order; false when a "<" has no ">" or the text between tags
// holds a ">" or an "&" that starts no entity.
bool tagsOf(const std::u16string& html, std::vector<std::u16string>& tags)
{
    static const std::u16string entities[] = {u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&#39;"};
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char16_t c = html[at];
        if (c == u'<') {
            const std::size_t end = html.find(u'>', at);
            if (end == std::u16string::npos)
                return false;
            tags.push_back(html.substr(at, end - at + 1));
            at = end;
        } else if (c == u'>') {
            return false;
        } else if (c == u'&') {
            bool known = false;
            for (const std::u16string& entity : entities)
                known = known || html.compare(at, entity.size(), entity) == 0;
            if (!known)
                return false;
        }
    }
    return true;
}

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

// One entry per input kind; new kinds go before sectionCount.
enum Section : std::uint8_t {
    QuoteWriter,
    // The gift certificate's typed expiry text goes here.
    // The quantities typed on the quote and returns screens go here.
    sectionCount
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    switch (static_cast<Section>(in.byte() % sectionCount)) {
    case QuoteWriter: quoteWriter(in); break;
    case sectionCount: break;
    }
    return 0;
}

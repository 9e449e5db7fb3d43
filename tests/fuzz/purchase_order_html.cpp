// Stored texts and numbers of a purchase order, its supplier and the company put into the
// order's HTML document: whatever they hold, the document's tags are the template's own
// and every "&" of the text starts an entity.
#include "FuzzInput.h"

#include "app/catalogue/PurchaseOrderDocument.h"
#include "app/records/PurchaseOrderRecord.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    CompanyInformation company{};
    for (auto [field, width] : {std::pair{company.companyName, 100}, std::pair{company.address1, 100},
                                std::pair{company.address2, 100}, std::pair{company.telephone, 50}})
        setCompanyField(field, width, anyText(in));
    const tyxString supplier = anyText(in);
    // The logo's element is the template's own markup, never a value.
    const tyxString logo = in.byte() % 2 == 0 ? tyxString() : tyxString(u"<img src=\"data:image/gif;base64,R0lG\">");

    PurchaseOrderRecord order;
    order.NativeID = anyText(in);
    order.OrderDate = anyText(in);
    PurchaseOrderRecord neutral;
    neutral.OrderDate = u"20260101";
    const int lineCount = in.number(0, 6);
    for (int i = 0; i < lineCount; ++i) {
        PurchaseOrderDetailRecord line;
        line.SupplierSku = anyText(in);
        line.Name = anyText(in);
        line.OrderQuantity = anyNumber(in);
        line.UnitCost = anyNumber(in);
        order.lines.push_back(line);
        neutral.lines.push_back(PurchaseOrderDetailRecord());
    }

    const std::u16string html(purchaseOrderHtml(order, company, supplier, logo).view());
    const std::u16string plain(purchaseOrderHtml(neutral, CompanyInformation{}, tyxString(), logo).view());
    FUZZ_CHECK(html.empty() == (lineCount == 0));
    FUZZ_CHECK(plain.empty() == (lineCount == 0));
    std::vector<std::u16string> tags, templateTags;
    FUZZ_CHECK(tagsOf(html, tags));
    FUZZ_CHECK(tagsOf(plain, templateTags));
    FUZZ_CHECK(tags == templateTags);
    return 0;
}

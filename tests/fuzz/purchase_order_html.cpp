// Stored texts and numbers of a purchase order, its supplier and the company put into the
// order's HTML document: whatever they hold, the document's tags are the template's own
// and every "&" of the text starts an entity.
#include "FuzzHtml.h"

#include "app/catalogue/PurchaseOrderDocument.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/shell/CompanyInformation.h"

#include <cstring>
#include <string>
#include <vector>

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

// Listings whose headings are wider than their columns: on paper each heading and cell
// text stays inside its column (shrunk, then cut with an ellipsis), so no two words of the
// page are drawn over each other.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/CatalogueReports.h"
#include "app/reports/FulfilmentReports.h"
#include "app/reports/ServiceReports.h"
#include "framework/core/DateTimeText.h"

#include <functional>

namespace {

class ListingHeadingsTest : public ReportPrintouts {};

bool overlap(const pdfReader::Word& a, const pdfReader::Word& b)
{
    // A tenth of a point: glyph boxes that merely touch are apart.
    constexpr double slack = 0.1;
    return a.xMin < b.xMax - slack && b.xMin < a.xMax - slack && a.yMin < b.yMax - slack && b.yMin < a.yMax - slack;
}

TEST_F(ListingHeadingsTest, EveryListingsWordsStandApartOnThePage)
{
    exec("INSERT INTO Product (tyxuid, Name, InitialInventory, MinimumInventory, MaximumInventory, CurrentInventory) "
         "VALUES ('P1', 'Espresso machine with a rather long name', 1234567, 2, 3000000, 4)");
    // An open order line late in the day: the longest date and time of the stamp column.
    exec("INSERT INTO Customer (tyxuid, isactive, Name) VALUES ('C1', 'Y', 'Ann Lee')");
    exec("INSERT INTO Product (tyxuid, Sku, Name) VALUES ('P2', 'MUG-1', 'Coffee Mug')");
    exec("INSERT INTO OrderHeader (tyxuid, NativeID, isactive, CustomerID, OrderStatus) "
         "VALUES ('H1', 123456, 'Y', 'C1', 'New')");
    exec("INSERT INTO OrderDetail (tyxuid, isactive, updatedatetime, OrderID, CustomerID, ProductID, "
         "OrderQuantity, ShippedQuantity, ReturnedQuantity) "
         "VALUES ('L1', 'Y', '20261228235959', 'H1', 'C1', 'P2', 5, 1, 0)");
    const struct {
        const char* name;
        std::function<void(tyxFrame&)> open;
        std::vector<std::string> words; // standing on their own, not run into a neighbour
        bool whole = false;             // no text of the page cut with an ellipsis
    } listings[] = {
        {"inventory", [](tyxFrame& main) { showInventoryReport(&main); }, {"Name"}},
        {"repairs", [](tyxFrame& main) { showRepairsReport(&main, u"20260301", u"20260331", u""); }, {"IMEI"}},
        {"airtime payments",
         [](tyxFrame& main) { showAirtimePaymentsReport(&main, u"20260301", u"20260331", u""); }, {"IMEI"}},
        {"unshipped orders",
         [](tyxFrame& main) { showUnshippedOrdersReport(&main); },
         {"ORDER#", "123456", formatTimestampForDisplay(u"20261228235959").toUtf8(), "QTY"},
         true},
    };
    for (const auto& listing : listings) {
        SCOPED_TRACE(listing.name);
        removePrints();
        std::string title;
        run(printFromPreview(title), listing.open);
        const auto files = prints();
        ASSERT_EQ(files.size(), 1u);
        const std::vector<pdfReader::Word> words = pdfReader::pageWords(files[0].string(), 1);
        ASSERT_FALSE(words.empty());
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j)
                EXPECT_FALSE(overlap(words[i], words[j])) << words[i].text << " over " << words[j].text;
        for (const std::string& word : listing.words)
            EXPECT_FALSE(pdfReader::findWord(words, word).text.empty()) << word << " is not a word of its own";
        for (const pdfReader::Word& word : words)
            EXPECT_TRUE(!listing.whole || word.text.find("\u2026") == std::string::npos) << word.text << " is cut";
    }
}

} // namespace

/*
 * Checks the HTML made for a customer quote: its amounts, its heading and the escaping of stored
 * texts. Quotes are built in memory by quoteOf and not saved. The figures test hands quoteHtml an
 * empty company and customer, while the other tests go through writeQuoteHtml, which finds the
 * customer by the quote's CustomerID. The expected texts are exact pieces of markup, so a change
 * to the page's tags or widths has to be made here as well.
 */
#include "DocumentsFixture.h"

#include "app/documents/QuoteDocument.h"
#include "app/records/CustomerRecord.h"
#include "app/records/QuoteRecord.h"
#include "app/shell/CompanyInformation.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

class QuoteDocumentTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // No logo: the company's name and address head the page.
        const std::string pictures = folder + "/no-pictures";
        std::filesystem::create_directories(pictures);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(pictures), utf8ToWide(folder + "/Vexa.ini"));
    }

    // The rate is a percentage: 2 at 10.00 with a rate of 10 comes to 18.00.
    struct Line {
        double quantity, price, rate;
    };
    static QuoteRecord quoteOf(const std::vector<Line>& lines, double surcharge)
    {
        QuoteRecord quote;
        quote.clear();
        quote.tyxuid = u"Q-LONG-KEY";
        quote.NativeID = u"17";
        quote.QuoteDate = u"20260317";
        quote.CustomerID = u"C1";
        quote.SurchargeAmount = surcharge;
        for (const Line& l : lines) {
            const int index = quote.addLine(u"P1", u"SKU1", u"CAT", u"Mug", l.quantity, l.price, u"E1");
            // addLine takes no discount, so the rate is set afterwards through the index it
            // returns.
            quote.lines[static_cast<std::size_t>(index)].DiscountRate = l.rate;
        }
        return quote;
    }

    // The line rows as "qty|price|total;" and the amounts as "label amount,".
    static std::string figures(const std::string& html)
    {
        std::string out;
        // Matches three right-aligned cells in a row that end the table row. If the page's markup
        // changes, nothing matches and the comparison fails, so a changed page cannot pass
        // unnoticed.
        const std::regex line(R"(<td width="15%" align="right">([^<]*)</td><td width="15%" align="right">([^<]*)</td>)"
                              R"(<td width="15%" align="right">([^<]*)</td></tr>)");
        for (std::sregex_iterator it(html.begin(), html.end(), line), end; it != end; ++it)
            out += (*it)[1].str() + "|" + (*it)[2].str() + "|" + (*it)[3].str() + ";";
        const std::regex amount(R"(<b>([^<]*)</b></td><td width="30%" align="right">([^<]*)</td>)");
        for (std::sregex_iterator it(html.begin(), html.end(), amount), end; it != end; ++it)
            out += " " + (*it)[1].str() + (*it)[2].str();
        return out;
    }
};

TEST_F(QuoteDocumentTest, LinesAndTotalsAreTheQuotesOwnFigures)
{
    struct Case {
        const char* name;
        std::vector<Line> lines;
        double surcharge;
        std::string expected;
    };
    // The surcharge joins the total even when it has no row: 25.00 and 0.01 give 25.01. A negative
    // price counts as 0, so -4 and 10 make a subtotal of 10.00, and ten percent off leaves 9.00.
    // In the last case 20 and 5 make 25.00, less 2.50, plus 3.00, which is 25.50.
    const Case cases[] = {
        {"two at 12.50, no surcharge row", {{2, 12.5, 0}}, 0,
         "2|12.50|25.00; Subtotal:25.00 Discount Amount:0.00 Total:25.00"},
        {"a surcharge of 5.00 has its row and joins the total", {{2, 12.5, 0}}, 5,
         "2|12.50|25.00; Subtotal:25.00 Discount Amount:0.00 Surcharge Amount:5.00 Total:30.00"},
        {"a surcharge of 0.01 has no row", {{2, 12.5, 0}}, 0.01,
         "2|12.50|25.00; Subtotal:25.00 Discount Amount:0.00 Total:25.01"},
        {"1.5 shows as 1 and is priced as 1.5", {{1.5, 10, 0}}, 0,
         "1|10.00|15.00; Subtotal:15.00 Discount Amount:0.00 Total:15.00"},
        {"a negative price adds nothing", {{1, -4, 10}, {1, 10, 10}}, 0,
         "1|-4.00|0.00;1|10.00|9.00; Subtotal:10.00 Discount Amount:1.00 Total:9.00"},
        {"ten percent on every line", {{2, 10, 10}, {1, 5, 10}}, 3,
         "2|10.00|18.00;1|5.00|4.50; Subtotal:25.00 Discount Amount:2.50 Surcharge Amount:3.00 Total:25.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuoteRecord quote = quoteOf(c.lines, c.surcharge);
        EXPECT_EQ(figures(utf8(quoteHtml(quote, CompanyInformation{}, QuoteCustomerBlock{}, tyxString()))),
                  c.expected);
    }
    // The surcharge of 5 does not help: without lines the result is empty.
    EXPECT_TRUE(writeQuoteHtml(quoteOf({}, 5)).isEmpty()) << "a quote without lines has no document";
}

TEST_F(QuoteDocumentTest, TheHeadingNamesKeyNumberAndCustomerAndAWalkInBoxIsEmpty)
{
    // One line is enough to get a document. No customer C1 is stored, so the customer box comes
    // out blank.
    const std::string html = utf8(writeQuoteHtml(quoteOf({{1, 1, 0}}, 0)));
    EXPECT_NE(html.find("<b>Customer Quote<b></font>"), std::string::npos);
    EXPECT_NE(html.find("QUOTE ID: Q-LONG-KEY - QUOTE NUMBER: 17<b></font>"), std::string::npos) << html;
    EXPECT_NE(html.find("CUSTOMER ID: C1<b></font></p>"), std::string::npos) << html;
    EXPECT_NE(html.find("<legend><b>CUSTOMER INFO:</b></legend><b> </b><br/><br/><br/></fieldset>"),
              std::string::npos)
        << "no such customer: " << html;
    EXPECT_NE(html.find("<td width=\"20%\" align=\"center\"><b>Product ID</b>"), std::string::npos);
}

// Whatever the rows hold comes out as text: the customer, the quote's texts and the lines.
TEST_F(QuoteDocumentTest, StoredTextsAreEscaped)
{
    CustomerRecord customer;
    customer.Name = u"Baker & <b>Sons</b>";
    customer.FirstName = u"Baker & <b>Sons</b>";
    customer.LastName = u"O'Neil";
    customer.AddressLine1 = u"1 \"Mill\" Lane";
    tyxString error;
    // The customer must be stored, and its key taken after the save, because writeQuoteHtml looks
    // it up.
    ASSERT_EQ(customer.save(error), 1) << utf8(error);
    QuoteRecord quote = quoteOf({{1, 2, 0}}, 0);
    quote.CustomerID = customer.getUid();
    quote.QuoteNote = u"<script>alert(1)</script>";
    quote.lines[0].Name = u"Cup <i>&</i> saucer";
    const std::string html = utf8(writeQuoteHtml(quote));
    // Covers the five characters with a special meaning in HTML. Each is escaped once: the
    // ampersand of &lt; must not turn into &amp;lt;.
    EXPECT_NE(html.find("<b>Baker &amp; &lt;b&gt;Sons&lt;/b&gt; O&#39;Neil</b><br/>1 &quot;Mill&quot; Lane<br/>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>"), std::string::npos);
    EXPECT_NE(html.find("Cup &lt;i&gt;&amp;&lt;/i&gt; saucer"), std::string::npos);
    // None of these may occur anywhere in the page, so the page's own markup has to do without <i>
    // and <script>. The bold tag is tested together with Sons, since the page uses bold itself.
    for (const char* raw : {"<b>Sons", "<script>", "<i>", "O'Neil", "\"Mill\""})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
}

} // namespace

/*
 * Prints tickets to PDF files and checks the result by its text, read back with the Poppler
 * command line tools. A test fills a ticket, queues the answer for the printer dialog, prints, and
 * turns the kept PDF into plain rows that must match patterns in a given order; unwanted text is
 * searched for in the joined rows. The answer has to be queued before the print call, unless a
 * configured printer or an empty job makes the dialog needless. Kitchen prints also update how
 * much of each line was sent, and later prints of the same ticket build on that.
 */
#include "ReceiptFixture.h"

#include "framework/core/tyxPrinterRecordManager.h"

#include <cstdio>
#include <regex>
#include <sstream>
#include "tests/support/PdfReader.h"

namespace {

using pdfReader::runOutput;

// The printout's text, one row per line with runs of blanks made one.
std::vector<std::string> rowsOf(const std::filesystem::path& pdf, int page = 0)
{
    // Page 0 means the whole document; page 2 gives " -f 2 -l 2", the first and last page to read.
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    // The layout option keeps an item's name, quantity and amount on one row. Error output is
    // dropped, so a tool that fails shows up as missing rows.
    std::istringstream text(runOutput("pdftotext -layout" + pages + " '" + pdf.string() + "' - 2>/dev/null"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(text, line);) {
        // Takes the form feed between pages along with the blanks; it would otherwise stick to the
        // first row of the next page and defeat a whole-row match. "Tea   1   1.00" becomes "Tea 1
        // 1.00".
        line = std::regex_replace(line, std::regex("[ \f]+"), " ");
        line = std::regex_replace(line, std::regex("^ | $"), "");
        if (!line.empty())
            rows.push_back(line);
    }
    return rows;
}

int pageCount(const std::filesystem::path& pdf)
{
    const std::string info = runOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    // The 6 skips "Pages:" and atoi passes over the blanks after it; without that label the count
    // is 0.
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// Rows of the printout matching each pattern, in this order (other rows may come between).
void expectRowsInOrder(const std::vector<std::string>& rows, const std::vector<std::string>& patterns)
{
    std::size_t at = 0;
    for (const std::string& pattern : patterns) {
        const std::regex wanted(pattern);
        // The pattern must match the whole row, so "Item 1 1 1\.00" does not accept the row of
        // Item 10. The position never goes back, which is what enforces the order.
        while (at < rows.size() && !std::regex_match(rows[at], wanted))
            ++at;
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_LT(at, rows.size()) << "no row \"" << pattern << "\" in order";
        // Steps past the matched row so that it cannot serve the next pattern too.
        ++at;
    }
}

std::string joined(const std::vector<std::string>& rows)
{
    std::string all;
    for (const std::string& row : rows)
        all += row + "\n";
    return all;
}

// Pixels of the rendered first page near the add-ons' dark red.
int darkRedPixels(const std::filesystem::path& pdf, const std::filesystem::path& folder)
{
    const std::filesystem::path prefix = folder / "page";
    runOutput("pdftoppm -r 60 -f 1 -l 1 '" + pdf.string() + "' '" + prefix.string() + "' 2>/dev/null");
    std::filesystem::path ppm;
    // pdftoppm adds a page number to the prefix, so the picture is found by its extension. The
    // folder must hold no other .ppm file, and this one is removed below so that a later call
    // finds its own.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".ppm")
            ppm = entry.path();
    // With no picture the path is empty, the open fails, and -1 tells this apart from a page
    // without dark red.
    std::FILE* file = std::fopen(ppm.c_str(), "rb");
    if (file == nullptr)
        return -1;
    int width = 0, height = 0, maximum = 0;
    const int read = std::fscanf(file, "P6 %d %d %d", &width, &height, &maximum);
    // One whitespace byte separates the header from the pixels; left unread, it would shift every
    // colour by a byte.
    std::fgetc(file);
    int found = 0;
    for (long i = 0; read == 3 && i < static_cast<long>(width) * height; ++i) {
        const int r = std::fgetc(file), g = std::fgetc(file), b = std::fgetc(file);
        // The range is wide enough for shades around the exact colour: 160, 0, 0 counts, while
        // white fails on green and blue.
        found += r > 140 && g < 60 && b < 60 ? 1 : 0;
    }
    std::fclose(file);
    std::filesystem::remove(ppm);
    return found;
}

class ReceiptPrint : public ReceiptFixture {
protected:
    // A dine-in order of 42.10: 2 burgers with cheese (25.00, 10 % tax), 2 exempt sodas (4.50),
    // a 15 % tip (4.80) and a surcharge of 5.30.
    void fillOrder(tyxRestaurantSalesReceipt& ticket)
    {
        ticket.addHeaderLine(u"Vexa Diner", 4);
        ticket.addHeaderLine(u"1 Main Street", 4);
        ticket.setCustomer(u"C1", u"Jane Roe", u"Jane", u"Roe", u"", u"", u"", u"", u"", u"");
        ticket.setEmployee(u"7", u"Sam Lee");
        ticket.setOrderNumber(u"1042");
        // Two burgers at 12 and cheese at 2 x 0.50 make 25.00, with 2.50 of tax; the exempt sodas
        // add 4.50. The tip is 15 % of the sum with tax, 32.00, so 4.80, and the surcharge of 5.30
        // brings the total to 42.10.
        const int burger = ticket.addLine(2, u"Burger", 12, 0);
        ticket.setLineTaxes(burger, 0, 0, 0, 10, 0, 0);
        ticket.setLineEmployee(burger, u"7", u"Sam Lee");
        ticket.addAddOnLine(u"Cheese", u"0.50", ticket.getLineId(burger), 0, 0);
        const int soda = ticket.addLine(2, u"Soda", 2.25, 0);
        ticket.setLineTaxes(soda, 1, 0, 0, 10, 0, 0);
        ticket.setLineEmployee(soda, u"0", u"Nobody");
        ticket.setTip(15, true, u"Tip");
        ticket.setSurcharge(5.3, false);
        ticket.setPaymentAmount(u"50.00");
        ticket.setRefundAmount(u"0.00");
        // Footers print in reverse, the last added first, so this line ends the receipt.
        ticket.addFooterLine(u"Thank you for shopping at Vexa Diner", 4);
        ticket.addFooterLine(u"", 4);
        ticket.addFooterLine(u"Please Keep Your Receipt", 4);
    }

    std::filesystem::path onlyPrint()
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. With no
        // file the result is an empty path, since back() on an empty list is undefined.
        const auto files = keptPrints();
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::filesystem::path() : files.back();
    }
};

TEST_F(ReceiptPrint, ReceiptRowsInOrder)
{
    tyxRestaurantSalesReceipt ticket;
    fillOrder(ticket);
    tyxString longNote;
    for (int i = 0; i < 40; ++i)
        longNote += u"note" + tyxString::fromInt(i) + u" ";
    ticket.addFooterLine(longNote, 0);
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printReceipt());
    const std::vector<std::string> rows = rowsOf(onlyPrint());
    // The patterns for note0 and note39 need two different rows, so they already require the long
    // footer to wrap. The balance is 42.10 - 50.00 = -7.90.
    expectRowsInOrder(rows, {
                                "Vexa Diner",
                                "1 Main Street",
                                "Jane Roe",
                                "Sam Lee",
                                "Invoice#: 1042",
                                R"(\d\d/\d\d/\d{4}-\d\d:\d\d:\d\d)",
                                "ITEM QTY AMT",
                                R"(Burger \(Sam Lee\) 2 24\.00)",
                                R"(> Cheese 1\.00)",
                                "Soda 2 4.50",
                                R"(Subtotal: 29\.50)",
                                R"(Tax: 2\.50)",
                                R"(Discount: 0\.00)",
                                R"(Tip Amount \(15%\): 4\.80)",
                                R"(Surcharge: 5\.30)",
                                R"(Total: 42\.10)",
                                R"(Payment: 50\.00)",
                                R"(Refund: 0\.00)",
                                R"(Balance: -7\.90)",
                                "note0 .*",
                                ".*note39",
                                "Please Keep Your Receipt",
                                "Thank you for shopping at Vexa Diner",
                            });
    // Extra rows pass the ordered check unnoticed, so unwanted text needs its own search.
    EXPECT_EQ(joined(rows).find("Nobody"), std::string::npos) << "no name for employee 0";
    int noteRows = 0;
    for (const std::string& row : rows)
        noteRows += row.find("note") != std::string::npos ? 1 : 0;
    EXPECT_GT(noteRows, 1) << "a long footer wraps";
}

TEST_F(ReceiptPrint, SmallFiguresLeaveOutTheirRows)
{
    tyxRestaurantSalesReceipt ticket;
    const int line = ticket.addLine(1, u"Tea", 1, 0);
    ticket.setLineTaxes(line, 0, 0, 0, 1, 0, 0); // 0.01 of tax
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printReceipt());
    const std::string text = joined(rowsOf(onlyPrint()));
    // Only the row is left out; the 0.01 of tax is still part of the total of 1.01.
    EXPECT_EQ(text.find("Tax:"), std::string::npos);
    EXPECT_EQ(text.find("Tip"), std::string::npos);
    EXPECT_EQ(text.find("Surcharge"), std::string::npos);
    EXPECT_NE(text.find("Total: 1.01"), std::string::npos);
}

TEST_F(ReceiptPrint, ALongReceiptGoesOnToASecondPageWithoutLosingARow)
{
    tyxRestaurantSalesReceipt ticket;
    for (int i = 0; i < 80; ++i)
        ticket.addLine(1, u"Item " + tyxString::fromInt(i), 1, 0);
    ticket.addFooterLine(u"Please Keep Your Receipt", 4);
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printReceipt());
    const std::filesystem::path pdf = onlyPrint();
    EXPECT_EQ(pageCount(pdf), 2);
    std::vector<std::string> patterns;
    for (int i = 0; i < 80; ++i)
        patterns.push_back("Item " + std::to_string(i) + " 1 1\\.00");
    patterns.push_back(R"(Total: 80\.00)");
    patterns.push_back("Please Keep Your Receipt");
    expectRowsInOrder(rowsOf(pdf), patterns);
    EXPECT_NE(joined(rowsOf(pdf, 2)).find("Please Keep Your Receipt"), std::string::npos);
}

TEST_F(ReceiptPrint, ConfiguredPrintersAreUsedByName)
{
    theApplication().initDefaultFolders(); // the test's own data folder
    // Guards the save below: the settings must go to the test's own folder, and the test ends here
    // if the application points elsewhere.
    ASSERT_EQ(theApplication().getDataFolder().toUtf8(), folder.string());
    tyxPrinterRecord receipt;
    receipt.resetToDefaults();
    receipt.kind = tyxPrinterRecord::receiptKind;
    receipt.printerName = u"PDF";
    receipt.fontName = u"Arial";
    receipt.fontSize = 14.7;
    receipt.marginLeft = 20.9;
    tyxPrinterRecord kitchen = receipt;
    kitchen.kind = tyxPrinterRecord::kitchenKind;
    kitchen.printerName = u"No Such Printer";
    ASSERT_TRUE(tyxPrinterRecordManager(theApplication().getPrinterSettingsPath()).savePrinters({receipt, kitchen}));

    tyxRestaurantSalesReceipt ticket;
    ticket.addLine(1, u"Tea", 1, 0);
    // No answer is queued, as the saved printer is found by name. The result is read before the
    // kitchen print, because onlyPrint expects exactly one file.
    ASSERT_TRUE(ticket.printReceipt()) << "no dialog for a printer that answers";
    EXPECT_NE(joined(rowsOf(onlyPrint())).find("Tea 1 1.00"), std::string::npos);
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printKitchenTicket()) << "an unknown printer: the dialog chooses";
    EXPECT_EQ(keptPrints().size(), 2u);
}

TEST_F(ReceiptPrint, NothingToPrintAndACancelledDialog)
{
    tyxRestaurantSalesReceipt ticket;
    EXPECT_TRUE(ticket.printReceipt()) << "an empty ticket asks for no printer";
    EXPECT_TRUE(ticket.printKitchenTicket());
    EXPECT_TRUE(keptPrints().empty());
    ticket.addLine(1, u"Tea", 1, 0);
    // False is the result of a cancelled dialog, unlike the true above for having nothing to
    // print. Each of the two prints uses up one queued answer.
    native::pushModalAnswer({2, ""});
    EXPECT_FALSE(ticket.printReceipt()) << "the dialog was cancelled";
    native::pushModalAnswer({2, ""});
    EXPECT_FALSE(ticket.printKitchenTicket());
    // Starts at -1, so a getter that wrote nothing would not pass as 0.
    int printed = -1;
    ticket.getLinePrintedToKitchenQuantity(0, printed);
    EXPECT_EQ(printed, 0) << "nothing printed, nothing marked";
    EXPECT_TRUE(keptPrints().empty());
}

TEST_F(ReceiptPrint, KitchenTicketSendsWhatIsPendingOnce)
{
    tyxRestaurantSalesReceipt ticket;
    ticket.setOrderNumber(u"1042");
    ticket.setCustomer(u"C1", u"Jane Roe", u"", u"", u"", u"", u"", u"", u"", u"");
    const int burger = ticket.addLine(3, u"Burger", 12, 0);
    // Three ordered and one already sent leave two pending, hence "2 Burger" below; the soda, one
    // of one, has none.
    ticket.setLinePrintedToKitchenQuantity(burger, 1);
    ticket.addAddOnLine(u"Cheese", u"0.50", ticket.getLineId(burger), 0, 0);
    ticket.addAddOnLine(u"Bacon", u"1.00", ticket.getLineId(burger), 0, 0);
    const int fries = ticket.addLine(1, u"Fries", 3, 1);
    ticket.addAddOnLine(u"Salt", u"0", ticket.getLineId(fries), 0, 0);
    const int soda = ticket.addLine(1, u"Soda", 2, 0);
    ticket.setLinePrintedToKitchenQuantity(soda, 1);

    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printKitchenTicket());
    std::filesystem::path pdf = keptPrints().back();
    std::vector<std::string> rows = rowsOf(pdf);
    expectRowsInOrder(rows, {"Table:", "Order Number: 1042", "Customer: Jane Roe",
                             R"(\d\d/\d\d/\d{4}-\d\d:\d\d:\d\d)", "2 Burger", "> Cheese", "> Bacon"});
    for (const char* absent : {"Fries", "Salt", "Soda"})
        EXPECT_EQ(joined(rows).find(absent), std::string::npos) << absent;
    EXPECT_GT(darkRedPixels(pdf, folder), 0) << "add-ons in dark red";
    // Every line must end up marked as sent in full, even the fries and their salt, which are not
    // on the paper.
    for (int i = 0; i < ticket.getLineCount(); ++i) {
        int quantity = 0, printed = 0;
        ticket.getLineQuantity(i, quantity);
        ticket.getLinePrintedToKitchenQuantity(i, printed);
        EXPECT_EQ(printed, quantity) << i;
    }

    EXPECT_TRUE(ticket.printKitchenTicket()) << "nothing pending: no printer";
    EXPECT_EQ(keptPrints().size(), 1u);

    // The burger goes from 3 to 4 with 3 sent, so one is pending. Its add-ons print again with it,
    // although they were already marked as sent.
    ticket.setSelectedLine(burger);
    ASSERT_TRUE(ticket.incrementSelectedQuantity());
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printKitchenTicket());
    rows = rowsOf(keptPrints().back());
    expectRowsInOrder(rows, {"1 Burger", "> Cheese", "> Bacon"});

    // An add-on for a burger already sent goes under its name, without a quantity.
    ticket.addAddOnLine(u"Onions", u"0.25", ticket.getLineId(burger), 0, 0);
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printKitchenTicket());
    rows = rowsOf(keptPrints().back());
    expectRowsInOrder(rows, {"Customer: Jane Roe", R"(\d\d/.*)", "Burger", "> Onions"});
    const std::string text = joined(rows);
    EXPECT_EQ(text.find("Cheese"), std::string::npos) << "only the new add-on";
    EXPECT_EQ(text.find("4 Burger"), std::string::npos);
    EXPECT_EQ(text.find("1 Burger"), std::string::npos);
    int printed = 0;
    // Add-ons follow their line in the order they were added: burger 0, Cheese 1, Bacon 2, Onions
    // 3, ahead of the fries.
    ticket.getLinePrintedToKitchenQuantity(3, printed);
    EXPECT_EQ(printed, 1) << "Onions";
    EXPECT_EQ(keptPrints().size(), 3u);
}

} // namespace

// Text of the printout with blanks and direction marks left out: pdftotext cuts
// right-to-left words at its own places.
std::string compact(const std::string& text)
{
    // The pattern works on UTF-8 bytes. A direction mark is three bytes long, so the marks stand
    // as alternatives; inside brackets their bytes would match one by one and damage other
    // characters.
    return std::regex_replace(text, std::regex("\\s|\u202A|\u202B|\u202C|\u202D|\u202E"), "");
}

TEST_F(ReceiptPrint, EveryScriptPrintsWithAFontThatHasItAndAMissingCharacterIsABoxAlone)
{
    const std::vector<tyxString> lines{u"Ramen \u6771 noodles", u"Stra\u00dfe 1", u"\u05e9\u05dc\u05d5\u05dd",
                                       u"\U0001F600", u"\u039a\u03b1\u03bb\u03ae", u"\u041f\u0440\u0438\u0432\u0435\u0442",
                                       u"\u0645\u0631\u062d\u0628\u0627"};
    tyxRestaurantSalesReceipt ticket;
    for (const tyxString& line : lines)
        ticket.addHeaderLine(line, 4);
    // This character takes two UTF-16 units, yet the row expected below has a single box for it.
    // It stays out of the list because its printed text differs from the text given.
    ticket.addHeaderLine(u"Private \U0010FFFD use", 4);
    ticket.addLine(1, u"Ramen \u6771 noodles", 1, 0);
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(ticket.printReceipt());
    const std::filesystem::path pdf = onlyPrint();
    const std::vector<std::string> rows = rowsOf(pdf);
    const std::string text = compact(joined(rows));
    for (const tyxString& line : lines)
        EXPECT_NE(text.find(compact(line.toUtf8())), std::string::npos) << line << " in\n" << joined(rows);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Private \u25A1 use"), rows.end())
        << "the character no font has is a box alone\n" << joined(rows);
    expectRowsInOrder(rows, {R"(Ramen 東 noodles 1 1\.00)", R"(Total: 1\.00)"});

    const std::string fonts = runOutput("pdffonts '" + pdf.string() + "' 2>/dev/null");
    // Looks for each name anywhere in the listing, since an embedded subset carries a prefix
    // before the font's name.
    for (const char* face : {"LiberationSans-Bold", "NotoSansCJK", "DejaVuSans"})
        EXPECT_NE(fonts.find(face), std::string::npos) << face << " embedded\n" << fonts;
    EXPECT_EQ(fonts.find("Emoji"), std::string::npos) << "the emoji in outline, as text\n" << fonts;
}

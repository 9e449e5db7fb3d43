// The service desk's receipts printed to the "PDF" printer (and once through the CUPS test
// queue) and read back as the customer reads the paper.
#include "ModulesFixture.h"
#include "tests/support/PdfReader.h"

#include "app/modules/service/ServiceReceipts.h"
#include "app/records/AirtimePaymentRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"
#include "tests/support/CupsQueueLock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using PrintFunction = void (*)(const tyxString&);

// Matched as a whole line: it ends the body in body() and must be the last line of a page.
const char* const footer = "Thank you for your business, see you again soon!";

// Blanks squeezed to one, so a check does not depend on the column widths.
std::string squeezed(const std::string& text)
{
    // A blank is dropped only when the last character kept is also a blank, so "A   B" becomes "A
    // B". A single leading or trailing blank survives, and tabs are left alone.
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

// A page as an RGB image at 72 pixels per inch, so a pixel is a point.
struct PageImage {
    int width = 0;
    int height = 0;
    // Three bytes per pixel, row after row from the top of the page.
    std::vector<unsigned char> pixels;
    // Red, green and blue of a pixel, as one number 0xRRGGBB; -1 outside.
    long at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return -1;
        // Widened before multiplying so that a large page cannot overflow an int. In a page 612
        // wide, pixel (150, 2) starts at byte (2 * 612 + 150) * 3 = 4122.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
        // The bytes 0x35, 0x66 and 0x97 become 0x356697, the form the band colour is compared in.
        return static_cast<long>(pixels[i]) << 16 | static_cast<long>(pixels[i + 1]) << 8 | pixels[i + 2];
    }
    // Rows between two heights holding a horizontal rule over half the page's width.
    int rulesBetween(int top, int bottom) const
    {
        int rules = 0;
        bool inRule = false;
        // The range is clipped to the page and leaves out the bottom row itself, so callers may
        // pass heights beyond either edge.
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
            int longest = 0;
            int run = 0;
            for (int x = 0; x < width; ++x) {
                // Any colour but pure white extends the run, including the grey of a smoothed
                // edge. Text does not pass for a rule, because the white gaps between letters
                // reset the run.
                run = at(x, y) != 0xffffff ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            // Strictly more than half: on a page 612 pixels wide the unbroken run has to be at
            // least 307.
            const bool rule = longest > width / 2;
            // Counted only where a rule begins, so a rule two or three rows thick is still one. A
            // white row in between makes the next one a new rule.
            rules += rule && !inRule ? 1 : 0;
            inRule = rule;
        }
        return rules;
    }
};

// Has the page rendered to a file by pdftoppm and reads that file back. A failed rendering gives
// an image of width 0, which the caller's check of the width catches.
PageImage firstPageImage(const std::string& pdf)
{
    // Beside the prints folder, so the image is not taken for another print.
    const std::string base = (std::filesystem::path(pdf).parent_path().parent_path() / "receipt-page").string();
    // With -singlefile the output is named base plus ".ppm" with no page number added, which is
    // the name opened below. At 72 dots per inch a pixel position equals a position in points, so
    // word boxes from the PDF can index the image directly.
    pdfReader::runOutput("pdftoppm -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + base + "' 2>/dev/null");
    PageImage image;
    FILE* file = std::fopen((base + ".ppm").c_str(), "rb");
    if (file == nullptr)
        return image;
    int depth = 0;
    const int header = std::fscanf(file, "P6 %d %d %d", &image.width, &image.height, &depth);
    // Exactly one whitespace byte separates the header from the pixels. A blank at the end of the
    // scanf format would instead skip any number of them and could swallow pixel bytes that happen
    // to equal a blank.
    std::fgetc(file);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    // Without all three header numbers nothing is read, since the size would mean nothing.
    const std::size_t read = header == 3 ? std::fread(image.pixels.data(), 1, image.pixels.size(), file) : 0;
    std::fclose(file);
    // A short read discards the whole image, so no test judges half a page.
    if (read != image.pixels.size())
        image = PageImage{};
    return image;
}

// Expected dates go through the application's own display format, so the checks hold whichever
// format is in force.
std::string shownDate(const char* yyyymmdd) { return formatDateForDisplay(utf8ToWide(yyyymmdd)).toUtf8(); }

class ServiceReceiptFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and the
        // statements below need the database.
        if (HasFatalFailure())
            return;
        CompanyInformation company{};
        clearCompanyInformation(&company);
        setCompanyField(company.companyName, 100, u"Harbour Repairs");
        setCompanyField(company.address1, 100, u"12 Quay Street");
        setCompanyField(company.address2, 100, u"Porttown, PT 40100");
        setCompanyField(company.telephone, 50, u"555-0142");
        setCompanyField(company.webSite, 250, u"repairs.example.test");
        ASSERT_EQ(saveCompanyInformation(database.get(), &company), 1);
        // The keys E1, S1 and C1 are the ones storeRepair and storePayment fill in by default, so
        // a plain stored row prints these names. A test that wants a missing row sets a key that
        // is not inserted here.
        exec("INSERT INTO Employee (tyxuid, FirstName, LastName, UserName, isactive) VALUES "
             "('E1', 'Ann', 'Lee', 'ALee', 'Y')");
        exec("INSERT INTO Supplier (tyxuid, Name, isactive) VALUES ('S1', 'North Tel', 'Y')");
        exec("INSERT INTO Customer (tyxuid, isActive, Name) VALUES ('C1', 'Y', 'Dee Park')");
    }

public:
    // A repair order as the repair dialogs store it; its number.
    tyxString storeRepair(const std::function<void(RepairOrderRecord&)>& change)
    {
        RepairOrderRecord order;
        order.CarrierID = u"S1";
        order.CustomerID = u"C1";
        order.EmployeeID = u"E1";
        order.IMEI = u"356938035643809";
        order.Telephone = u"555-0100";
        order.Description = u"Cracked clasp";
        order.RepairStatus = u"In Progress";
        order.EntryDate = u"20261215";
        order.EstimatedRepairAmount = 120.5;
        order.PaymentAmount = 40;
        // Runs after the defaults and before the save, so a case states only what differs from
        // them.
        change(order);
        tyxString error;
        EXPECT_EQ(order.save(error), 1) << error.toUtf8();
        return order.NativeID;
    }
    // Public, like storeRepair, because the lambdas in the case table reach it through a
    // ServiceReceiptFixture reference, and C++ does not allow a derived test protected access that
    // way.
    tyxString storePayment(const std::function<void(AirtimePaymentRecord&)>& change)
    {
        AirtimePaymentRecord payment;
        payment.CarrierID = u"S1";
        payment.CustomerID = u"C1";
        payment.EmployeeID = u"E1";
        payment.IMEI = u"356938035643809";
        payment.Telephone = u"555-0177";
        payment.Description = u"Monthly plan";
        payment.ReferenceNumber = u"CONF-881";
        payment.EntryDate = u"20261216";
        payment.PaymentAmount = 25;
        change(payment);
        tyxString error;
        EXPECT_EQ(payment.save(error), 1) << error.toUtf8();
        return payment.NativeID;
    }

protected:
    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // With the error_code overload a missing folder gives an empty range instead of an
        // exception, so "nothing printed" reads as an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/prints", ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    void clearPrints() const
    {
        // The folder goes as a whole; the next print is then the only file in it, which is what
        // lets printed() tell which file is its own.
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/prints", ignored);
    }
    // The receipt printed with the "PDF" printer chosen: its file, or "" when none was made.
    std::string printed(PrintFunction print, const tyxString& number)
    {
        clearPrints();
        // Queued before the call because print shows its dialog and returns only afterwards. Code
        // 1 accepts the dialog and the text names the printer; the cancelled case further down
        // uses code 0.
        native::pushModalAnswer({1, "PDF"});
        print(number);
        // The answer is gone only if a dialog took it, so this shows that the printer was really
        // asked for.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "the print dialog was not shown";
        const auto files = prints();
        EXPECT_EQ(files.size(), 1u);
        // Anything but exactly one file gives an empty path, and the callers stop on that before
        // opening a PDF.
        return files.size() == 1 ? files[0].string() : std::string();
    }
    static std::vector<std::string> lines(const std::string& pdf, int page)
    {
        std::vector<std::string> out = pdfReader::pageLines(pdf, page);
        for (std::string& line : out)
            line = squeezed(line);
        return out;
    }
    // The page's lines between the title and the footer.
    static std::vector<std::string> body(const std::string& pdf, const std::string& title)
    {
        const std::vector<std::string> all = lines(pdf, 1);
        const auto start = std::find(all.begin(), all.end(), title);
        const auto end = std::find(all.begin(), all.end(), footer);
        // The order is checked too, because a footer found before the title would make a reversed,
        // invalid range. The placeholder line returned instead shows up in the failed comparison
        // and says what was missing.
        if (start == all.end() || end == all.end() || end < start)
            return {"<no title or footer>"};
        return {start + 1, end};
    }
};

class ServiceReceiptBody : public ServiceReceiptFixture {};

// The body lines of each receipt, as the cases the paper must tell apart: a repair still in
// the shop and one returned, the administrator and users whose rows are gone, a payment
// with and without the carrier's confirmation.
TEST_F(ServiceReceiptBody, EachReceiptPrintsItsLinesFromTheStoredRow)
{
    const std::string entered = shownDate("20261215");
    const std::string paid = shownDate("20261216");
    // One receipt to print: how its row is stored, and the title and body lines expected on the
    // paper. The store function returns the number the row was given, which is all that the print
    // function receives.
    struct Case {
        const char* name;
        PrintFunction print;
        std::function<tyxString(ServiceReceiptFixture&)> store;
        const char* title;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"general, in the shop",
         printGeneralRepairReceipt,
         // A date left from an earlier return: the flag decides.
         [](ServiceReceiptFixture& f) {
             // ReturnedToOwner stays unset while a date is present, and the expected line still
             // reads "No" with "N/A".
             return f.storeRepair([](RepairOrderRecord& o) { o.ReturnedToOwnerDate = u"20261220"; });
         },
         "Repair Order Receipt",
         {"Employee: Ann Lee Payment Date: " + entered, "Telephone Number: 555-0100",
          "Estimated Repair Amount: 120.50 Deposit Amount: 40.00", "Repair Status: In Progress",
          "Returned To Owner: No Date Returned To Owner: N/A", "Note: Cracked clasp"}},
        {"general, returned, by the administrator",
         printGeneralRepairReceipt,
         [](ServiceReceiptFixture& f) {
             return f.storeRepair([](RepairOrderRecord& o) {
                 // The key "0" has no Employee row, yet it prints as "Admin"; other keys without a
                 // row print as themselves, as E404 does in the next case.
                 o.EmployeeID = u"0";
                 o.ReturnedToOwner = 1;
                 o.ReturnedToOwnerDate = u"20261220";
                 o.RepairStatus = u"Returned To Owner";
                 // Amounts print with two decimals, rounded and without a thousands separator:
                 // 0.126 becomes 0.13 and 1234.5 becomes 1234.50.
                 o.EstimatedRepairAmount = 0.126;
                 o.PaymentAmount = 1234.5;
             });
         },
         "Repair Order Receipt",
         {"Employee: Admin Payment Date: " + entered, "Telephone Number: 555-0100",
          "Estimated Repair Amount: 0.13 Deposit Amount: 1234.50", "Repair Status: Returned To Owner",
          "Returned To Owner: Yes Date Returned To Owner: " + shownDate("20261220"), "Note: Cracked clasp"}},
        {"general, its employee gone",
         printGeneralRepairReceipt,
         [](ServiceReceiptFixture& f) { return f.storeRepair([](RepairOrderRecord& o) { o.EmployeeID = u"E404"; }); },
         "Repair Order Receipt",
         {"Employee: E404 Payment Date: " + entered, "Telephone Number: 555-0100",
          "Estimated Repair Amount: 120.50 Deposit Amount: 40.00", "Repair Status: In Progress",
          "Returned To Owner: No Date Returned To Owner: N/A", "Note: Cracked clasp"}},
        {"cellular",
         printRepairOrderReceipt,
         [](ServiceReceiptFixture& f) { return f.storeRepair([](RepairOrderRecord& o) { o.Password = u"7391"; }); },
         "Repair Order Receipt",
         {"Carrier: North Tel Customer: Dee Park", "Employee: Ann Lee Payment Date: " + entered,
          "IMEI: 356938035643809 Mobile Number: 555-0100", "Estimated Repair Amount: 120.50 Deposit Amount: 40.00",
          "Repair Status: In Progress", "Returned To Owner: No Date Returned To Owner: N/A", "Note: Cracked clasp"}},
        {"cellular, its carrier, customer and employee gone",
         printRepairOrderReceipt,
         [](ServiceReceiptFixture& f) {
             return f.storeRepair([](RepairOrderRecord& o) {
                 // None of the three keys has a row, so the receipt falls back to the stored keys
                 // and still prints.
                 o.CarrierID = u"S404";
                 o.CustomerID = u"C404";
                 o.EmployeeID = u"E404";
                 o.ReturnedToOwner = 1;
                 o.ReturnedToOwnerDate = u"20261221";
             });
         },
         "Repair Order Receipt",
         {"Carrier: S404 Customer: C404", "Employee: E404 Payment Date: " + entered,
          "IMEI: 356938035643809 Mobile Number: 555-0100", "Estimated Repair Amount: 120.50 Deposit Amount: 40.00",
          "Repair Status: In Progress", "Returned To Owner: Yes Date Returned To Owner: " + shownDate("20261221"),
          "Note: Cracked clasp"}},
        {"airtime, confirmed by the carrier",
         printAirtimePaymentReceipt,
         [](ServiceReceiptFixture& f) { return f.storePayment([](AirtimePaymentRecord&) {}); },
         "Airtime Payment Receipt",
         {"Carrier: North Tel Customer: Dee Park", "Employee: Ann Lee Payment Date: " + paid,
          "IMEI: 356938035643809 Mobile Number: 555-0177", "Payment Amount: 25.00 Carrier Confimation: CONF-881",
          "Note: Monthly plan"}},
        {"airtime, no confirmation, its rows gone",
         printAirtimePaymentReceipt,
         [](ServiceReceiptFixture& f) {
             return f.storePayment([](AirtimePaymentRecord& p) {
                 // With an empty reference the confirmation caption disappears as well, so the
                 // amount stands alone on its line.
                 p.ReferenceNumber = u"";
                 p.CarrierID = u"S404";
                 p.CustomerID = u"C404";
                 p.EmployeeID = u"E404";
                 // Rounds up across the whole number, from 9.999 to 10.00.
                 p.PaymentAmount = 9.999;
             });
         },
         "Airtime Payment Receipt",
         {"Carrier: S404 Customer: C404", "Employee: E404 Payment Date: " + paid,
          "IMEI: 356938035643809 Mobile Number: 555-0177", "Payment Amount: 10.00", "Note: Monthly plan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds a row to the same database, so the number comes from the store call and
        // is not assumed.
        const tyxString number = c.store(*this);
        const std::string pdf = printed(c.print, number);
        // A fatal check leaves the whole test, so the cases after a failed print are not run.
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(pdfReader::pageCount(pdf), 1);
        EXPECT_EQ(body(pdf, c.title), c.expected);
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The company block above the title and the thanks below, on every receipt alike; the
// captions ending in a blank keep it on the paper's text, the title stands in its band.
TEST_F(ServiceReceiptBody, TheHeaderAndFooterFrameEveryReceipt)
{
    const tyxString number = storeRepair([](RepairOrderRecord&) {});
    const std::string pdf = printed(printGeneralRepairReceipt, number);
    ASSERT_FALSE(pdf.empty());
    const std::vector<std::string> all = lines(pdf, 1);
    // The count is capped at the page's size, so a nearly empty page fails the comparison below
    // instead of reading past the end.
    const std::vector<std::string> top(all.begin(), all.begin() + std::min<std::size_t>(6, all.size()));
    EXPECT_EQ(top, (std::vector<std::string>{"Harbour Repairs", "12 Quay Street", "Porttown, PT 40100", "555-0142",
                                             "repairs.example.test", "Repair Order Receipt"}));
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), footer);
    // The title is centred on the page in its band, white on blue from margin to margin;
    // the company name stands at the left margin; the thanks sit between two rules.
    const auto words = pdfReader::pageWords(pdf, 1);
    // Positions are in points. The title is measured from the left edge of its first word to the
    // right edge of its second.
    const pdfReader::Word repair = pdfReader::findWord(words, "Repair");
    const pdfReader::Word receipt = pdfReader::findWord(words, "Receipt");
    const pdfReader::Word company = pdfReader::findWord(words, "Harbour");
    const pdfReader::Word thanks = pdfReader::findWord(words, "Thank");
    // Half of the page width of 612 points, with 3 points of tolerance.
    EXPECT_NEAR((repair.xMin + receipt.xMax) / 2, 306, 3);
    // The left margin is 5 percent of the width, 612 * 0.05 = 30.6 points.
    EXPECT_NEAR(company.xMin, 612 * 0.05, 3);
    const PageImage page = firstPageImage(pdf);
    // Also catches an image that could not be rendered, whose width is 0, before any pixel is
    // looked up.
    ASSERT_EQ(page.width, 612);
    // The middle height of the title's text, which has to lie inside the coloured band.
    const int bandY = static_cast<int>((repair.yMin + repair.yMax) / 2);
    // The band runs between margins of 30.6 points, so from about 31 to 581. The points 35 and 575
    // lie just inside its two ends, and 150 lies between the left end and the centre.
    for (int x : {35, 150, 575})
        EXPECT_EQ(page.at(x, bandY), 0x356697) << "x " << x;
    // Looks at the 20 rows directly above the thanks, and the next check at the 20 directly below;
    // exactly one rule in each means that the text is framed.
    EXPECT_EQ(page.rulesBetween(static_cast<int>(thanks.yMin) - 20, static_cast<int>(thanks.yMin)), 1);
    EXPECT_EQ(page.rulesBetween(static_cast<int>(thanks.yMax), static_cast<int>(thanks.yMax) + 20), 1);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

class ServiceReceiptPassCode : public ServiceReceiptFixture {};

// The device's pass code is stored with the order but never printed, on either repair
// receipt, not even as part of another text.
TEST_F(ServiceReceiptPassCode, NoReceiptPrintsIt)
{
    // Letters and digits are both distinctive, so either half of the code can be searched for on
    // its own below.
    const tyxString number = storeRepair([](RepairOrderRecord& o) { o.Password = u"PIN-73914"; });
    ASSERT_EQ(single("SELECT COUNT(*) FROM RepairOrder WHERE Password LIKE '%73914%'"), "0") << "stored enciphered";
    // Both print functions get the same number, so the two layouts are tested against the same
    // stored code.
    for (PrintFunction print : {printGeneralRepairReceipt, printRepairOrderReceipt}) {
        const std::string pdf = printed(print, number);
        ASSERT_FALSE(pdf.empty());
        // The "-" sends the text to standard output, and with no page range given every page is
        // searched.
        const std::string text = pdfReader::runOutput("pdftotext '" + pdf + "' - 2>/dev/null");
        // Proves that text was extracted at all; an empty result would pass the two searches below
        // for the wrong reason.
        EXPECT_NE(text.find("Cracked clasp"), std::string::npos) << text;
        EXPECT_EQ(text.find("73914"), std::string::npos) << text;
        EXPECT_EQ(text.find("PIN"), std::string::npos) << text;
    }
}

class ServiceReceiptPages : public ServiceReceiptFixture {};

// A note of many lines runs onto a second page: every line of it is printed once, in
// order, and both pages carry the company block, the title and the thanks.
TEST_F(ServiceReceiptPages, ALongNoteRunsOntoASecondPageWithHeaderAndFooter)
{
    std::vector<std::string> noteLines;
    std::string note;
    // The string holds 26 + 26 + 10 = 62 different characters, so each note line is unique and a
    // lost, repeated or swapped line shows.
    for (int i = 0; i < 62; ++i) {
        noteLines.push_back(std::string(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"[i]) + "q");
        // The separator goes before every line but the first, so the note does not end in an empty
        // line.
        note += (i ? "\r\n" : "") + noteLines.back();
    }
    const tyxString number = storeRepair([&](RepairOrderRecord& o) { o.Description = utf8ToWide(note); });
    const std::string pdf = printed(printGeneralRepairReceipt, number);
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(pdfReader::pageCount(pdf), 2);
    std::vector<std::string> printedNote;
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> all = lines(pdf, page);
        // Six header lines and the footer are the least a page can have; the iterator arithmetic
        // below depends on it.
        ASSERT_GE(all.size(), 7u);
        EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 6),
                  (std::vector<std::string>{"Harbour Repairs", "12 Quay Street", "Porttown, PT 40100", "555-0142",
                                            "repairs.example.test", "Repair Order Receipt"}));
        EXPECT_EQ(all.back(), footer);
        // Starts after the six header lines and stops before the footer. Note lines are recognised
        // by their length of two characters; the first one shares its line with the caption, so
        // "Note: Aq" is cut after six characters to "Aq".
        for (auto line = all.begin() + 6; line + 1 < all.end(); ++line)
            if (line->size() == 2 || line->rfind("Note: ", 0) == 0)
                printedNote.push_back(line->rfind("Note: ", 0) == 0 ? line->substr(6) : *line);
    }
    // Compared over both pages together, so it does not matter at which line the page breaks.
    EXPECT_EQ(printedNote, noteLines);
}

// A note line wider than its cell is broken at its blanks, so none of its words is cut off.
TEST_F(ServiceReceiptPages, ANoteLineWiderThanItsCellIsBrokenAtBlanks)
{
    // Builds "word0" to "word29", 199 characters with the blanks and without a line break of its
    // own, so any break on the paper comes from the printing.
    std::string note;
    for (int i = 0; i < 30; ++i)
        note += (i ? " " : "") + std::string("word") + std::to_string(i);
    const tyxString number = storeRepair([&](RepairOrderRecord& o) { o.Description = utf8ToWide(note); });
    const std::string pdf = printed(printGeneralRepairReceipt, number);
    ASSERT_FALSE(pdf.empty());
    const std::vector<std::string> part = body(pdf, "Repair Order Receipt");
    const auto first =
        std::find_if(part.begin(), part.end(), [](const std::string& l) { return l.rfind("Note: ", 0) == 0; });
    ASSERT_NE(first, part.end());
    std::string joined = first->substr(6);
    // The pieces are rejoined with one blank each. This restores the note only if every break fell
    // on a blank; a word split in two would come back with a blank inside it.
    for (auto line = first + 1; line != part.end(); ++line)
        joined += " " + *line;
    // Guards the test's own premise: if the note fitted on one line, no breaking would have been
    // tested.
    EXPECT_GT(part.end() - first, 1) << "one line cannot hold the note";
    EXPECT_EQ(joined, note);
}

class ServiceReceiptNothing : public ServiceReceiptFixture {};

// No number, a number with no row and a cancelled print dialog print nothing and show no
// box; only the cancelled case gets as far as the dialog.
TEST_F(ServiceReceiptNothing, NoRowOrACancelledDialogPrintsNothing)
{
    const tyxString repair = storeRepair([](RepairOrderRecord&) {});
    const tyxString payment = storePayment([](AirtimePaymentRecord&) {});
    // Repairs and payments are numbered separately and both start at 1. The cases below rely on
    // it, because "1" and "1x" are passed to all three print functions.
    ASSERT_EQ(repair.toUtf8(), "1");
    ASSERT_EQ(payment.toUtf8(), "1");
    struct Case {
        const char* name;
        tyxString number;
        bool cancelled;
    };
    const Case cases[] = {{"empty number", u"", false},
                          {"blank number", u"   ", false},
                          {"unknown number", u"999", false},
                          {"a number with letters after a stored one", u"1x", false},
                          {"a stored number, dialog cancelled", u"1", true}};
    for (PrintFunction print : {printGeneralRepairReceipt, printRepairOrderReceipt, printAirtimePaymentReceipt}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            clearPrints();
            // The answer left by a case that showed no dialog has to go first, or it would be
            // counted in the next case.
            native::clearModalAnswers();
            // An accepting answer is queued even where no dialog is expected. A dialog shown by
            // mistake would take it and print, and both checks below would notice.
            native::pushModalAnswer(c.cancelled ? native::ModalAnswer{0, ""} : native::ModalAnswer{1, "PDF"});
            print(c.number);
            // One answer still waiting means that no dialog was shown; none waiting means that the
            // dialog came up and was cancelled.
            EXPECT_EQ(native::pendingModalAnswers(), c.cancelled ? 0 : 1);
            EXPECT_TRUE(prints().empty());
        }
    }
    native::clearModalAnswers();
    EXPECT_TRUE(shown.empty()) << shown.front();
}

class ServiceReceiptQueue : public ServiceReceiptFixture {};

// A receipt on a real print queue: the job goes through the spooler and comes out whole.
TEST_F(ServiceReceiptQueue, AReceiptPrintsThroughTheTestQueue)
{
    const char* queue = std::getenv("VEXA_CUPS_QUEUE");
    const char* output = std::getenv("VEXA_CUPS_OUTPUT");
    // Without the queue's environment the test fails instead of being skipped, and stops before a
    // null pointer is used as text.
    ASSERT_TRUE(queue != nullptr && output != nullptr)
        << "the CUPS test server is not running (scripts/servers/cups.sh)";
    // A named local, so it lives until the test ends and covers both the printing and the reading
    // of the shared output file.
    const CupsQueueLock queueTurn(output);
    // The description is a marker that tells this job's page from whatever an earlier job left in
    // the output file.
    const tyxString number = storePayment([](AirtimePaymentRecord& p) { p.Description = u"QUEUED-RECEIPT-5521"; });
    native::pushModalAnswer({1, queue});
    printAirtimePaymentReceipt(number);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(prints().empty()) << "a queue keeps no file of its own";
    std::string text;
    // The spooler works on its own time, so the result is polled: up to 300 rounds with a pause of
    // 100 ms, at least 30 seconds before giving up. Finding the marker ends the loop early.
    for (int i = 0; i < 300 && text.find("QUEUED-RECEIPT-5521") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // While lpstat lists no completed job the output is not read. A completed job may be an
        // earlier one, so the marker still decides.
        if (pdfReader::runOutput("lpstat -W completed -o " + std::string(queue) + " 2>/dev/null").empty())
            continue;
        text = squeezed(pdfReader::pageText(std::string(output) + "/printed.pdf", 1));
    }
    // Every check streams the extracted text, so a timeout shows what was on the page last, or
    // nothing.
    EXPECT_NE(text.find("QUEUED-RECEIPT-5521"), std::string::npos) << text;
    EXPECT_NE(text.find("Airtime Payment Receipt"), std::string::npos) << text;
    EXPECT_NE(text.find("Payment Amount: 25.00 Carrier Confimation: CONF-881"), std::string::npos) << text;
    EXPECT_TRUE(shown.empty()) << shown.front();
}

class ServiceReceiptPicture : public ServiceReceiptFixture {};

// The cellular repair receipt's page as an image beside the dialogs' screenshots.
TEST_F(ServiceReceiptPicture, AReceiptPageRendered)
{
    const tyxString number = storeRepair([](RepairOrderRecord& o) {
        o.Password = u"7391";
        // The line break inside the note puts a note of two lines into the picture.
        o.Description = u"Screen cracked in the top corner\r\nCustomer keeps the case";
    });
    const std::string pdf = printed(printRepairOrderReceipt, number);
    ASSERT_FALSE(pdf.empty());
    std::error_code ignored;
    std::filesystem::create_directories(screenshotFolder(), ignored);
    const std::string png = screenshotFolder() + "/service-receipt";
    // An image from an earlier run would satisfy the final check even if nothing were rendered
    // now.
    std::filesystem::remove(png + ".png", ignored);
    // pdftoppm adds ".png" to the name itself, which is why the path is kept without it.
    pdfReader::runOutput("pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + pdf + "' '" + png + "' 2>/dev/null");
    EXPECT_TRUE(std::filesystem::exists(png + ".png"));
}

} // namespace

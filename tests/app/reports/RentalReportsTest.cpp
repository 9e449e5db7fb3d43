// The rented-out products and rental history previews printed from their tool bar to the
// "PDF" printer and read back: which parts are out now, which rentals a customer and a
// period select, and what the title carries.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/RentalReports.h"
#include "framework/core/DateTimeText.h"

#include <functional>

namespace {

// The expected text comes from the application's own display formatter, so the tests pin which
// stamp is printed and where, not the date format itself.
std::string stamp(const char* text)
{
    return formatTimestampForDisplay(utf8ToWide(text)).toUtf8();
}

// A NULL column where the text is "NULL", else the quoted text.
std::string sqlValue(const char* text)
{
    // An empty text becomes '', an empty string in the column, which is a different value from
    // NULL; the rented-out test needs both. The text is put between the quotes as it stands, so it
    // must not hold a single quote.
    return std::string(text) == "NULL" ? "NULL" : "'" + std::string(text) + "'";
}

class RentalReportsTest : public ReportPrintouts {
protected:
    void SetUp() override
    {
        ReportPrintouts::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // The tests join their parts and rentals to these rows by key. They use other keys, such
        // as C9 or PRGONE, where the joined row is meant to be absent.
        exec("INSERT INTO Customer (tyxuid, isactive, Name, Balance) VALUES ('C1', 'Y', 'Harbor Cafe', 0), "
             "('C2', 'Y', 'Lena Park', 0)");
        exec("INSERT INTO Product (tyxuid, isactive, Sku, Name, Price) VALUES ('PR1', 'Y', 'DR-1', 'Drill', 20), "
             "('PR2', 'Y', 'LD-1', 'Ladder', 15)");
    }

    std::vector<std::string> rentedOut()
    {
        // The first element is the window's title, the rest are the page's rows. printedPreview
        // removes earlier prints first, so this can be called again and again within one test.
        // Rows are read by their place on the page because narrow cells can clip their texts.
        return printedPreview([](tyxFrame& main) { showRentedOutProductsReport(&main); }, {}, Reading::rows);
    }

    void part(const char* key, const char* active, const char* product, const char* serial, const char* start,
              const char* lastReturn, const char* customer)
    {
        // IsInStock is 'N' for every part, even one never rented, so what the report lists or
        // leaves out in these tests follows from the two stamps and not from that flag. Only the
        // stamps go through sqlValue and can be NULL.
        exec(std::string("INSERT INTO ProductPart (tyxuid, isactive, ProductID, SerialNumber, IsInStock, "
                         "RentalStartDateTime, RentalLastReturnDateTime, RentedByCustomerID) VALUES ('") +
             key + "', '" + active + "', '" + product + "', '" + serial + "', 'N', " + sqlValue(start) + ", " +
             sqlValue(lastReturn) + ", '" + customer + "')");
    }
    void rental(const char* key, const char* serial, const char* customer, const char* rented, const char* returned)
    {
        // An open rental is given as an empty return stamp, stored as '' and not as NULL.
        exec(std::string("INSERT INTO ProductRentalHistory (tyxuid, isactive, SerialNumber, RentedByCustomerID, "
                         "RentalDateTime, RentalReturnDateTime, RentalLateFeeAmount) VALUES ('") +
             key + "', 'Y', '" + serial + "', '" + customer + "', '" + rented + "', '" + returned + "', 0)");
    }
};

const char* const rentedOutHeading = "PRODUCT SERIAL# RENTED ON CUSTOMER";

// Out now: rented after the last return, a missing return stamp read as none; oldest
// rental first.
TEST_F(RentalReportsTest, TheRentedOutReportListsThePartsOutNow)
{
    struct Part {
        const char* name;
        const char* key;
        const char* active;
        const char* product;
        const char* serial;
        const char* start;
        const char* lastReturn;
        const char* customer;
        const char* shown; // the printed row, null when the part is not out
    };
    const std::string rentedAgain = "Drill S-2 " + stamp("20260310090000") + " Harbor Cafe";
    const std::string neverReturned = "Ladder S-3 " + stamp("20260302080000") + " Lena Park";
    const std::string nullReturn = "Ladder S-4 " + stamp("20260303080000") + " Harbor Cafe";
    // Without a customer row the printed row simply ends after the stamp; the key C9 is not
    // printed in its place.
    const std::string missingCustomer = "Drill S-6 " + stamp("20260304080000");
    const std::string inactive = "Ladder S-7 " + stamp("20260305080000") + " Lena Park";
    // Without a product row the printed row begins with the serial number, and the part is still
    // listed.
    const std::string noProduct = "S-8 " + stamp("20260306080000") + " Lena Park";
    // The parts are inserted out of rental order: P2 goes in second, but its rental of 10 March
    // makes it the last row printed. P9 pins the tie: with start and return both 20260307080000
    // the start is not later than the return, so the part counts as back.
    const Part parts[] = {
        {"returned after its rental", "P1", "Y", "PR1", "S-1", "20260301100000", "20260305120000", "C1", nullptr},
        {"rented again after its last return", "P2", "Y", "PR1", "S-2", "20260310090000", "20260305120000", "C1",
         rentedAgain.c_str()},
        {"never returned", "P3", "Y", "PR2", "S-3", "20260302080000", "", "C2", neverReturned.c_str()},
        {"never returned, no return stamp at all", "P4", "Y", "PR2", "S-4", "20260303080000", "NULL", "C1",
         nullReturn.c_str()},
        {"never rented", "P5", "Y", "PR2", "S-5", "", "", "", nullptr},
        {"its customer row gone", "P6", "Y", "PR1", "S-6", "20260304080000", "", "C9", missingCustomer.c_str()},
        {"deactivated", "P7", "N", "PR2", "S-7", "20260305080000", "", "C2", inactive.c_str()},
        {"its product row gone", "P8", "Y", "PRGONE", "S-8", "20260306080000", "", "C2", noProduct.c_str()},
        {"returned the second it was rented", "P9", "Y", "PR1", "S-9", "20260307080000", "20260307080000", "C1",
         nullptr},
    };
    for (const Part& p : parts)
        part(p.key, p.active, p.product, p.serial, p.start, p.lastReturn, p.customer);
    // The title stands twice because the window's title comes first and the page's own heading
    // second. The rows then run by rental start: 2, 3, 4, 5, 6 and 10 March.
    const std::vector<std::string> expected = {"RENTED OUT PRODUCTS REPORT",
                                               "RENTED OUT PRODUCTS REPORT",
                                               rentedOutHeading,
                                               neverReturned,
                                               nullReturn,
                                               missingCustomer,
                                               inactive,
                                               noProduct,
                                               rentedAgain};
    EXPECT_EQ(rentedOut(), expected);
    // This needs the one file that rentedOut() has just left behind; printedPreview clears prints
    // when it starts, not when it ends.
    pagePicture("rented_out_page");
    // The streamed front() is evaluated only when the expectation fails, so it is not reached on
    // an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// One part through its life: out, back, out again.
TEST_F(RentalReportsTest, APartRentedAgainIsListedAgain)
{
    part("P1", "Y", "PR1", "S-1", "", "", "");
    struct Stage {
        const char* name;
        const char* start;
        const char* lastReturn;
        bool listed;
    };
    // Each stage is decided by comparing the stamps. In the fourth, the start of 10 March is later
    // than the return of 5 March, so the part is out again although an old return stamp is still
    // there.
    const Stage stages[] = {
        {"in stock, never rented", "", "", false},
        {"rented", "20260301100000", "", true},
        {"returned", "20260301100000", "20260305120000", false},
        {"rented again", "20260310090000", "20260305120000", true},
        {"returned again", "20260310090000", "20260311090000", false},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.name);
        // The UPDATE has no WHERE, which works because the test has a single part. The customer is
        // set in every stage, so a customer key alone must not get a part listed.
        exec(std::string("UPDATE ProductPart SET RentalStartDateTime = '") + s.start +
             "', RentalLastReturnDateTime = '" + s.lastReturn + "', RentedByCustomerID = 'C1'");
        // The column headings are expected even in the stages that list no part.
        std::vector<std::string> expected = {"RENTED OUT PRODUCTS REPORT", "RENTED OUT PRODUCTS REPORT",
                                             rentedOutHeading};
        if (s.listed)
            expected.push_back("Drill S-1 " + stamp(s.start) + " Harbor Cafe");
        EXPECT_EQ(rentedOut(), expected);
    }
}

// By customer, by period or both; a period's last day ends at 23:59:59; dates shorter
// than a day are not filters.
TEST_F(RentalReportsTest, TheRentalHistoryOfACustomerOrAPeriod)
{
    // The rentals sit on the edges of March 2026: H5 in the last second before it, H6 in its first
    // second, H2 in its last and H3 in the first second after. They are inserted out of order, so
    // the expected rows also prove the sorting by rental stamp.
    rental("H1", "S-1", "C1", "20260301100000", "20260305120000");
    rental("H2", "S-1", "C2", "20260331235959", "");
    rental("H3", "S-2", "C1", "20260401000000", "20260402090000");
    rental("H4", "S-3", "C9", "20260315120000", "20260316120000");
    rental("H5", "S-2", "C1", "20260228235959", "20260301080000");
    rental("H6", "S-3", "C1", "20260301000000", "20260301230000");
    const auto row = [](const char* serial, const char* rented, const char* returned, const char* customer) {
        std::string text = std::string(serial) + " " + stamp(rented);
        // An empty cell leaves no gap in the row as it is read back, so it adds neither text nor
        // blank here.
        if (*returned)
            text += " " + stamp(returned);
        if (*customer)
            text += " " + std::string(customer);
        return text;
    };
    const std::string h1 = row("S-1", "20260301100000", "20260305120000", "Harbor Cafe");
    // Not yet returned: RETURNED ON stays empty.
    const std::string h2 = row("S-1", "20260331235959", "", "Lena Park");
    const std::string h3 = row("S-2", "20260401000000", "20260402090000", "Harbor Cafe");
    // Its customer row is gone: CUSTOMER stays empty.
    const std::string h4 = row("S-3", "20260315120000", "20260316120000", "");
    const std::string h5 = row("S-2", "20260228235959", "20260301080000", "Harbor Cafe");
    const std::string h6 = row("S-3", "20260301000000", "20260301230000", "Harbor Cafe");
    struct Case {
        const char* name;
        const char16_t* customer;
        const char16_t* from;
        const char16_t* to;
        std::string title;
        std::vector<std::string> rows;
    };
    // The period is matched against the rental stamp, not the return: H5 came back on 1 March but
    // was rented on 28 February, so the March case leaves it out. The title names only the filters
    // in force, with the customer's key and the dates as passed in; the short dates "2026" and
    // "0331" therefore do not appear in it.
    const std::vector<Case> cases = {
        {"no filter", u"", u"", u"", "RENTAL HISTORY REPORT", {h5, h6, h1, h4, h2, h3}},
        {"the month: its first second in, the next day's first second out", u"", u"20260301", u"20260331",
         "RENTAL HISTORY REPORT ( From Date: 20260301 To Date: 20260331 )", {h6, h1, h4, h2}},
        {"one customer, every date", u"C1", u"", u"", "RENTAL HISTORY REPORT ( Customer: C1 )", {h5, h6, h1, h3}},
        {"short dates ignored", u"C1", u"2026", u"0331", "RENTAL HISTORY REPORT ( Customer: C1 )",
         {h5, h6, h1, h3}},
        {"a customer over a period", u"C1", u"20260301", u"20260331",
         "RENTAL HISTORY REPORT ( Customer: C1 From Date: 20260301 To Date: 20260331 )", {h6, h1}},
        {"from only", u"", u"20260331", u"", "RENTAL HISTORY REPORT ( From Date: 20260331 )", {h2, h3}},
        {"to only", u"", u"", u"20260228", "RENTAL HISTORY REPORT ( To Date: 20260228 )", {h5}},
        {"a period without rows", u"", u"20250101", u"20250131",
         "RENTAL HISTORY REPORT ( From Date: 20250101 To Date: 20250131 )", {}},
        {"a key that matches nothing", u"C7", u"", u"", "RENTAL HISTORY REPORT ( Customer: C7 )", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected = {c.title, c.title, "SERIAL NUMBER RENTED ON RETURNED ON CUSTOMER"};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        // True for the March case alone, since the other case starting on 20260301 has a customer.
        // The string view compares the characters; comparing the bare pointers would not.
        const bool pictured = std::u16string_view(c.from) == u"20260301" && *c.customer == 0;
        // An empty picture name makes printedPreview take no snapshot. The lambda may hold c by
        // reference because it runs before the call returns.
        EXPECT_EQ(printedPreview([&](tyxFrame& main) { showRentalHistoryReport(&main, c.customer, c.from, c.to); },
                                 pictured ? "rental-history" : "", Reading::rows),
                  expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

} // namespace

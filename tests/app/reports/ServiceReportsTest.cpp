// The airtime payments and repairs previews printed from their tool bar to the "PDF" printer
// and read back: which rows a period and a customer select, newest first, what each cell
// shows, and that a device's pass code reaches neither the paper nor the preview's pages.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/records/RepairOrderRecord.h"
#include "app/reports/PaymentReports.h"
#include "app/reports/ServiceReports.h"
#include "framework/core/DateTimeText.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Both days go through displayDay, as the dates in the expected rows do, so the tests do not spell
// out a date format of their own.
std::string period(const char16_t* from, const char16_t* to)
{
    return displayDay(from) + " - " + displayDay(to);
}

// A file's bytes, as they are on disk.
std::string fileBytes(const std::string& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // so a search for something absent proves nothing until something present has been found too.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// The text as the page store keeps it: UTF-16LE code units.
std::string utf16le(const std::string& ascii)
{
    // Each character becomes its own byte and then a zero byte, so "35" is 33 00 35 00 in hex.
    // This holds for ASCII text alone, where the high byte is zero.
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

class ServiceReportsTest : public ReportPrintouts {
protected:
    // A1 and A3 lie on the first and last day of March, so they show whether both ends count; A4,
    // a day later, must stay out. A2 is the one row of customer C2, which tells the customer
    // filter apart from the period.
    void seedAirtime()
    {
        const char* columns = "INSERT INTO AirtimePayment (tyxuid, isactive, CarrierID, CustomerID, EmployeeID, IMEI, "
                              "Telephone, Description, ReferenceNumber, EntryDate, PaymentAmount) VALUES ";
        exec(std::string(columns) + "('A1', 'Y', 'K1', 'C1', 'E1', '351111', '5550101', 'Monthly plan', 'R-1', "
                                    "'20260301', 25)");
        exec(std::string(columns) + "('A2', 'Y', 'K1', 'C2', 'E1', '352222', '5550102', 'Top-up', '', '20260315', "
                                    "10.5)");
        exec(std::string(columns) + "('A3', 'Y', 'K2', 'C1', 'E1', '351111', '5550101', 'Data pack', 'R-3', "
                                    "'20260331', 7.2)");
        exec(std::string(columns) + "('A4', 'Y', 'K2', 'C1', 'E1', '351111', '5550101', 'April plan', '', "
                                    "'20260401', 25)");
    }
};

TEST_F(ServiceReportsTest, TheAirtimePaymentsOfAPeriodNewestFirst)
{
    seedAirtime();
    // On paper the centred "Entry Date" fills its narrow cell up to "IMEI".
    const std::string heading = "Entry Date IMEI Telephone Description Amount";
    // The stored 7.2 is printed with two decimals. The reference number R-3 is seeded but has no
    // column on the report.
    const std::string last = displayDay(u"20260331") + " 351111 5550101 Data pack 7.20";
    const std::string middle = displayDay(u"20260315") + " 352222 5550102 Top-up 10.50";
    const std::string first = displayDay(u"20260301") + " 351111 5550101 Monthly plan 25.00";
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        // An empty key takes the rows of all customers.
        const char16_t* customer;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"the month, both ends included", u"20260301", u"20260331", u"", {last, middle, first}},
        {"one customer", u"20260301", u"20260331", u"C1", {last, first}},
        {"a key that matches nothing", u"20260301", u"20260331", u"C9", {}},
        {"a period without rows", u"20250101", u"20251231", u"", {}},
        {"from after to", u"20260331", u"20260301", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What printedPreview gives back holds the title twice, then the period and the headings,
        // so rows start at the fifth element. A case without rows still expects these four.
        std::vector<std::string> expected = {"AIRTIME PAYMENTS REPORT", "AIRTIME PAYMENTS REPORT",
                                             period(c.from, c.to), heading};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(
            printedPreview([&](tyxFrame& main) { showAirtimePaymentsReport(&main, c.from, c.to, c.customer); }, {},
                           Reading::rows),
            expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// Cellular and general repair orders side by side; one not yet returned keeps its flag
// as stored and an empty return date, not today's.
TEST_F(ServiceReportsTest, TheRepairOrdersOfAPeriodWithTheirReturn)
{
    const char* columns = "INSERT INTO RepairOrder (tyxuid, isactive, CarrierID, CustomerID, EmployeeID, IMEI, "
                          "Telephone, Description, RepairStatus, EntryDate, EstimatedRepairAmount, PaymentAmount, "
                          "ReturnedToOwner, ReturnedToOwnerDate) VALUES ";
    // R1 is the one order inside March that went back to its owner, so it alone shows a flag of 1
    // and a return date.
    exec(std::string(columns) + "('R1', 'Y', 'K1', 'C1', 'E1', '351111', '5550101', 'Cracked screen', 'Completed', "
                                "'20260302', 80, 80, 1, '20260306')");
    // The service desk's general repair: no carrier, no IMEI.
    exec(std::string(columns) + "('R2', 'Y', '', 'C2', 'E1', '', '5550102', 'Watch strap', 'In Progress', "
                                "'20260310', 15, 0, 0, '')");
    exec(std::string(columns) + "('R3', 'Y', 'K2', 'C1', 'E1', '353333', '5550101', 'Battery', 'Not Started', "
                                "'20260320', 40, 0, 0, '')");
    // Entered on 28 February and returned on 1 March: it must stay out of the March report, which
    // shows that the period selects by entry date and not by return date.
    exec(std::string(columns) + "('R4', 'Y', 'K2', 'C1', 'E1', '354444', '5550101', 'Old one', 'Completed', "
                                "'20260228', 10, 10, 1, '20260301')");
    const std::string heading = "Entry Date IMEI Telephone Status Returned to Owner Returned Date";
    // The line ends at the flag, because an empty return date leaves no word on the paper.
    const std::string battery = displayDay(u"20260320") + " 353333 5550101 Not Started 0";
    // The empty IMEI leaves no word either, so the telephone follows the date directly.
    const std::string general = displayDay(u"20260310") + " 5550102 In Progress 0";
    const std::string screen = displayDay(u"20260302") + " 351111 5550101 Completed 1 " + displayDay(u"20260306");
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        const char16_t* customer;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"the month", u"20260301", u"20260331", u"", {battery, general, screen}},
        {"one customer", u"20260301", u"20260331", u"C1", {battery, screen}},
        {"the general repair's customer", u"20260301", u"20260331", u"C2", {general}},
        {"a period without rows", u"20250101", u"20251231", u"", {}},
        {"from after to", u"20260331", u"20260301", u"", {}},
    };
    // The text an empty return date must not turn into, in the same display form as the printed
    // dates.
    const std::string today = todayForDisplay().toUtf8();
    // The pictures have fixed names, so just the first case, the full month with three rows, makes
    // them; the later cases pass an empty name.
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected = {"REPAIRS REPORT", "REPAIRS REPORT", period(c.from, c.to), heading};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        const std::vector<std::string> lines = printedPreview(
            [&](tyxFrame& main) { showRepairsReport(&main, c.from, c.to, c.customer); },
            pictured ? std::string() : "repairs_preview", Reading::rows);
        EXPECT_EQ(lines, expected);
        if (!pictured)
            pagePicture("repairs_page");
        pictured = true;
        // Comparing whole lines above would catch a wrong date too; this loop names the cause when
        // it is today's date that slipped in.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(today), std::string::npos) << "an empty return date shown as today: " << line;
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// Other builders' date columns go through the same printed form: a real date as before,
// a date never set as an empty cell.
TEST_F(ServiceReportsTest, APaymentsReportDateIsUnchangedForARealDate)
{
    // The report prints the customer's name, so the payments need a Customer row to take it from.
    exec("INSERT INTO Customer (tyxuid, isactive, Name, Balance) VALUES ('C1', 'Y', 'Harbor Cafe', 0)");
    const char* columns = "INSERT INTO OrderPayment (tyxuid, isactive, lastupdatedate, PaymentDate, CustomerID, "
                          "OrderID, LayawayItemID, PaymentAmount) VALUES ";
    // The two dates differ on purpose: 4 March must be printed, which shows that the column holds
    // PaymentDate and not the last change on 5 March.
    exec(std::string(columns) + "('PM1', 'Y', '20260305', '20260304', 'C1', '', '', 25)");
    // Without a payment date this row is still listed, so the period cannot be selecting by
    // PaymentDate; the last change on 6 March lies inside it.
    exec(std::string(columns) + "('PM2', 'Y', '20260306', '', 'C1', '', '', 5)");
    const std::vector<std::string> lines = printedPreview(
        [](tyxFrame& main) { showPaymentsReport(&main, u"20260301", u"20260331", u""); }, {}, Reading::rows);
    // PM2 is expected first, and its line starts with the customer because the empty date prints
    // nothing.
    const std::vector<std::string> expected = {"RECEIVED PAYMENTS REPORT",
                                               "RECEIVED PAYMENTS REPORT",
                                               period(u"20260301", u"20260331"),
                                               "Date Customer Order LayawayItemID Amount",
                                               "Harbor Cafe 5.00",
                                               displayDay(u"20260304") + " Harbor Cafe 25.00"};
    EXPECT_EQ(lines, expected);
}

// The pass code, plain or enciphered, is neither on the paper nor in the preview's page
// store on disk.
TEST_F(ServiceReportsTest, TheRepairsReportNeverCarriesThePassCode)
{
    // Letters among the digits keep the code from matching part of a telephone number, an IMEI or
    // an amount by chance.
    const std::string passCode = "7391PIN";
    RepairOrderRecord order;
    order.CustomerID = u"C1";
    order.EmployeeID = u"E1";
    order.IMEI = u"351111";
    order.Telephone = u"5550101";
    order.RepairStatus = u"Not Started";
    order.EntryDate = u"20260305";
    order.Password = utf8ToWide(passCode);
    tyxString error;
    // The order is saved through the record and not by an INSERT, so the Password column gets what
    // save() itself writes.
    ASSERT_EQ(order.save(error), 1) << error.toUtf8();
    // The column as it is stored, read past the record; both this text and the plain code are
    // searched for below.
    const std::string stored = single("SELECT Password FROM RepairOrder");
    // An empty string is found in any text, so the searches below would fail without saying
    // anything about the pass code.
    ASSERT_FALSE(stored.empty());

    removePrints();
    // These are filled by the steps, which capture them by reference, so they are declared outside
    // the script and outlive the run.
    std::vector<std::string> storeFiles;
    std::string storeBytes;
    tyxReportViewer* viewer = nullptr;
    // Two steps: the first prints from the preview, the second reads the page store's files while
    // the preview is still open and then closes it.
    std::vector<Step> script;
    script.push_back([&](tyxWindow& w, native::WindowHandle h) {
        viewer = previewViewer(w);
        ASSERT_NE(viewer, nullptr) << "no preview is active";
        EXPECT_TRUE(pressPreviewPrint(*viewer, h));
    });
    script.push_back([&](tyxWindow&, native::WindowHandle h) {
        // A failed ASSERT in the first step leaves that lambda alone, not the test, so the pointer
        // has to be checked again here.
        ASSERT_NE(viewer, nullptr);
        // Pages still held in memory have to be on disk before the files are read, or the search
        // would miss them.
        viewer->getPageStore().flush();
        for (const tyxString& path : {viewer->getPageStore().getHeaderPath(viewer->getStoreName()),
                                      viewer->getPageStore().getDetailPath(viewer->getStoreName())}) {
            storeFiles.push_back(path.toUtf8());
            storeBytes += fileBytes(path.toUtf8());
        }
        // Comes last in the step, since the store's paths are asked from the viewer; nothing uses
        // the viewer after this.
        native::Message close;
        close.code = native::MessageCode::close;
        native::postMessage(h, close);
    });
    run(script, [](tyxFrame& main) { showRepairsReport(&main, u"20260301", u"20260331", u""); });
    EXPECT_TRUE(shown.empty()) << shown.front();

    // Two paths, header and detail, show that the second step ran to its end.
    ASSERT_EQ(storeFiles.size(), 2u);
    // The IMEI has to be found first: it shows that the right files were read and that the text is
    // stored in this encoding. Without it, empty files would pass the checks below.
    EXPECT_NE(storeBytes.find(utf16le("351111")), std::string::npos) << "the store holds the listed row";
    for (const std::string& secret : {passCode, stored}) {
        // Each secret is searched for twice, as UTF-16LE and as plain bytes, so that neither way
        // of writing it goes unnoticed.
        EXPECT_EQ(storeBytes.find(utf16le(secret)), std::string::npos) << "page store has " << secret;
        EXPECT_EQ(storeBytes.find(secret), std::string::npos) << "page store has " << secret;
    }
    const auto files = prints();
    ASSERT_EQ(files.size(), 1u);
    // The text is extracted because a PDF's page contents are usually compressed, and a search in
    // the raw bytes would then find nothing. The "-" sends the text to standard output.
    const std::string text = pdfReader::runOutput("pdftotext '" + files[0].string() + "' - 2>/dev/null");
    // As with the store, a listed value must be readable before a missing one means anything.
    EXPECT_NE(text.find("351111"), std::string::npos) << text;
    for (const std::string& secret : {passCode, stored})
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    // The raw bytes are searched as well, for parts of the file that text extraction does not
    // show.
    EXPECT_EQ(fileBytes(files[0].string()).find(passCode), std::string::npos);
}

} // namespace

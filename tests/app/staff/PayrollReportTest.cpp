// The payroll register of a pay date printed to the "PDF" printer and read back as the
// user reads the paper: its entries as stored, its totals as the database sums them.
#include "StaffFixture.h"
#include "tests/support/PdfReader.h"

#include "app/records/CurrentUserRights.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/shell/App_AdminPanel.h"
#include "app/staff/PayrollReport.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/Event.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/widgets/tyxCalendarDialog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string payDay = "20260415";

// One stored entry; deductions are (name, amount) pairs in slots 1 to 9.
struct Entry {
    const char* key;
    const char* employee;
    const char* date;
    const char* reference;
    const char* gross;
    const char* net;
    std::vector<std::pair<const char*, const char*>> deductions = {};
    const char* active = "Y";
};

// Blanks squeezed to one, so a check does not depend on the column widths.
std::string squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

class PayrollReportTest : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Employee (tyxuid, FirstName, LastName, UserName, isactive) VALUES "
             "('E1', 'Ann', 'Lee', 'ALee', 'Y'), ('E2', 'Bo', 'Kim', 'BKim', 'Y')");
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        dropCurrentUserRights();
        StaffFixture::TearDown();
    }

    void store(const Entry& e)
    {
        std::string columns = "tyxuid, EmployeeID, PaymentDate, ReferenceNumber, GrossPay, NetPay, isactive";
        std::string values = "'" + std::string(e.key) + "', '" + e.employee + "', '" + e.date + "', '" + e.reference +
                             "', " + e.gross + ", " + e.net + ", '" + e.active + "'";
        for (std::size_t i = 0; i < e.deductions.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            columns += ", Deduction" + n + "Name, Deduction" + n + "Amount";
            values += ", '" + std::string(e.deductions[i].first) + "', " + e.deductions[i].second;
        }
        exec("INSERT INTO PayrollRecord (" + columns + ") VALUES (" + values + ")");
    }
    void store(const std::vector<Entry>& entries)
    {
        for (const Entry& e : entries)
            store(e);
    }

    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/prints", ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // The register printed with the "PDF" printer chosen; the lines of its first page.
    std::vector<std::string> printed(int summary)
    {
        native::pushModalAnswer({1, "PDF"});
        showPayrollReport(utf8ToWide(payDay), summary);
        const auto files = prints();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1)
            return {};
        EXPECT_EQ(pdfReader::pageCount(files[0].string()), 1);
        // The page as an image beside the dialogs' screenshots, to be looked at.
        std::error_code ignored;
        std::filesystem::create_directories(screenshotFolder(), ignored);
        pdfReader::runOutput("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + files[0].string() + "' '" +
                             screenshotFolder() + "/payroll_register_" + (summary ? "summary" : "detailed") +
                             "' 2>/dev/null");
        std::vector<std::string> lines = pdfReader::pageLines(files[0].string(), 1);
        for (std::string& line : lines)
            line = squeezed(line);
        return lines;
    }
    std::string totalsLine()
    {
        return "TOTALS " + single("SELECT printf('%.2f', ROUND(SUM(GrossPay), 2)) || ' ' || "
                                  "printf('%.2f', ROUND(SUM(NetPay), 2)) FROM PayrollRecord WHERE PaymentDate = '" +
                                  payDay + "'");
    }
    static std::string title()
    {
        return "PAYROLL RECORDS FOR DATE " + formatDateForDisplay(utf8ToWide(payDay)).toUtf8();
    }
};

// The entries of the date (an inactive one too, two of one employee apart, one of an
// unknown employee) each on a line with gross and net cut to two decimals; the totals as
// the database rounds its sum. 1510.675 and 1209.675 are half cents that binary doubles
// hold just below: printing the plain double sum would show 1510.67 and 1209.67.
TEST_F(PayrollReportTest, TheSummaryPrintsALinePerEntryAndTheDatabasesTotals)
{
    store({{"P1", "E1", "20260415", "R-100", "10.129", "8.5"},
           {"P2", "E1", "20260415", "R-101", "1500", "1200.675"},
           {"P3", "E2", "20260415", "R-102", "0.546", "0.5", {}, "N"},
           {"P4", "E9", "20260415", "R-103", "0", "0"},
           {"P5", "E1", "20260416", "R-104", "99", "99"}});
    const std::vector<std::string> expected = {title(),
                                               "EMPLOYEE GROSS PAY NET PAY",
                                               "Ann Lee (ID: E1) 10.12 8.50",
                                               "Ann Lee (ID: E1) 1500.00 1200.67",
                                               "Bo Kim (ID: E2) 0.54 0.50",
                                               "(ID: E9) 0.00 0.00",
                                               totalsLine()};
    EXPECT_EQ(expected.back(), "TOTALS 1510.68 1209.68");
    EXPECT_EQ(printed(1), expected);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Rows of a grey page image that hold a long horizontal rule, one per rule drawn, between
// two heights in points.
int rulesBetween(const std::string& pdf, double topPoints, double bottomPoints)
{
    const std::string base = pdf + "-page";
    pdfReader::runOutput("pdftoppm -gray -r 100 -f 1 -l 1 -singlefile '" + pdf + "' '" + base + "' 2>/dev/null");
    FILE* file = std::fopen((base + ".pgm").c_str(), "rb");
    if (file == nullptr)
        return -1;
    int width = 0;
    int height = 0;
    int depth = 0;
    const int header = std::fscanf(file, "P5 %d %d %d", &width, &height, &depth);
    std::fgetc(file);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t read = header == 3 ? std::fread(pixels.data(), 1, pixels.size(), file) : 0;
    std::fclose(file);
    if (read != pixels.size())
        return -1;
    int rules = 0;
    bool inRule = false;
    for (int y = static_cast<int>(topPoints * 100 / 72); y < static_cast<int>(bottomPoints * 100 / 72) && y < height;
         ++y) {
        int longest = 0;
        int run = 0;
        for (int x = 0; x < width; ++x) {
            run = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] <
                          220
                      ? run + 1
                      : 0;
            longest = std::max(longest, run);
        }
        const bool rule = longest > width / 2;
        if (rule && !inRule)
            ++rules;
        inRule = rule;
    }
    return rules;
}

// Each entry's block: who and the reference, gross pay cut to two decimals, the named
// deductions in slot order with their amounts as stored (an unnamed one left out even with
// an amount), net pay; then the totals after an empty line and a rule.
TEST_F(PayrollReportTest, TheDetailedFormPrintsABlockPerEntryWithItsNamedDeductions)
{
    store({{"P1",
            "E1",
            "20260415",
            "R-100",
            "10.129",
            "8.5",
            {{"Federal", "1.255"}, {"", "9.99"}, {"Union dues", "0.374"}}},
           {"P2", "E2", "20260415", "R-101", "1500", "1500", {}, "N"}});
    const std::vector<std::string> lines = printed(0);
    const std::vector<std::string> expected = {title(),
                                               "EMPLOYEE GROSS PAY NET PAY",
                                               "Employee: Ann Lee (ID: E1) Reference#: R-100",
                                               "Gross Pay 10.12",
                                               "DEDUCTION AMOUNT",
                                               "Federal 1.255",
                                               "Union dues 0.374",
                                               "Net Pay 8.50",
                                               "Employee: Bo Kim (ID: E2) Reference#: R-101",
                                               "Gross Pay 1500.00",
                                               "DEDUCTION AMOUNT",
                                               "Net Pay 1500.00",
                                               totalsLine()};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(expected.back(), "TOTALS 1510.13 1508.50");

    // The rules: one under the caption line and one after the deductions, so none between
    // them for an entry without deductions.
    const std::string pdf = prints().at(0).string();
    std::vector<pdfReader::Word> deductionCaptions;
    std::vector<pdfReader::Word> netCaptions;
    std::vector<pdfReader::Word> employeeCaptions;
    for (const pdfReader::Word& word : pdfReader::pageWords(pdf, 1)) {
        if (word.text == "DEDUCTION")
            deductionCaptions.push_back(word);
        if (word.text == "Net")
            netCaptions.push_back(word);
        if (word.text == "Employee:")
            employeeCaptions.push_back(word);
    }
    ASSERT_EQ(deductionCaptions.size(), 2u);
    ASSERT_EQ(netCaptions.size(), 2u);
    ASSERT_EQ(employeeCaptions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rulesBetween(pdf, deductionCaptions[i].yMax, netCaptions[i].yMin), 2);
        // And the one under net pay before the next block or the totals.
        const double next = i == 0 ? employeeCaptions[1].yMin : pdfReader::findWord(pdfReader::pageWords(pdf, 1), "TOTALS").yMin;
        EXPECT_EQ(rulesBetween(pdf, netCaptions[i].yMax, next), i == 0 ? 1 : 2);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A date without entries asks for no printer and prints nothing.
TEST_F(PayrollReportTest, ADateWithoutEntriesAsksForNoPrinter)
{
    store({{"P1", "E1", "20260416", "R-100", "10", "10"}});
    for (int summary : {1, 0}) {
        showPayrollReport(utf8ToWide(payDay), summary);
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_TRUE(prints().empty());
    }
}

// Through the administration panel's "Payroll Reports": refused without the payroll right
// before the date is asked; with it, the date asked and the register of that date printed.
TEST_F(PayrollReportTest, ThePanelPrintsTheRegisterOfTheAskedDateForThePayrollRight)
{
    store({{"P1", "E1", "20260415", "R-100", "10.129", "8.5"}});
    const auto addUser = [this](const char* key, const char* user, int payroll) {
        exec(std::string("INSERT INTO Employee (tyxuid, FirstName, LastName, UserName, isactive) VALUES ('") + key +
             "', 'Pat', 'Doe', '" + user + "', 'Y')");
        EmployeePermissionsRecord rights;
        rights.EmployeeID = utf8ToWide(key);
        rights.EditEmployees = 1;
        rights.EditLaborHours = 1;
        rights.EditPayrollEntries = payroll;
        tyxString error;
        ASSERT_EQ(rights.save(error), 1) << error.toUtf8();
    };
    addUser("U1", "clerk", 0);
    addUser("U2", "payroll", 1);
    const auto press = [this](std::vector<Step> script, std::vector<native::ModalAnswer> answers) {
        App_AdminPanel panel;
        run(std::move(script), [&](tyxFrame& main) {
            tyxTablePanel* content = main.getContentPanel();
            content->addColumn(-1);
            content->addRow(-1);
            content->add(&panel, 0, 0);
            for (const native::ModalAnswer& answer : answers)
                native::pushModalAnswer(answer);
            ActionEvent event;
            event.sourceId = panel.getButton(App_AdminPanel::ReportsButton).getId();
            panel.actionPerformed(event);
        });
    };

    theApplication().setCurrentUser(u"U1", u"clerk", u"pw");
    for (int id : {32, 33}) {
        SCOPED_TRACE(id);
        press({}, {{31, ""}, {id, ""}});
        EXPECT_EQ(shown, std::vector<std::string>{
                             "Unauthorized: You do not have the proper permissions to access this feature"});
        shown.clear();
        EXPECT_TRUE(prints().empty());
    }

    theApplication().setCurrentUser(u"U2", u"payroll", u"pw");
    int asked = 0;
    press({with<tyxCalendarDialog>([&asked](tyxCalendarDialog& d) {
              ++asked;
              d.getCalendar().setSelectedDate(2026, 4, 15);
              d.onAccept();
          })},
          {{31, ""}, {32, ""}, {1, "PDF"}});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(shown.empty()) << shown.front();
    const auto files = prints();
    ASSERT_EQ(files.size(), 1u);
    const std::string text = squeezed(pdfReader::pageText(files[0].string(), 1));
    EXPECT_NE(text.find(title()), std::string::npos) << text;
    EXPECT_NE(text.find("Ann Lee (ID: E1) 10.12 8.50"), std::string::npos) << text;
}

} // namespace

/*
 * Prints a starting cash receipt to a PDF, with the print dialog answered from a queue, and reads
 * the file back as text to check its rows and total. The answer must be queued before the print
 * call that uses it.
 */
#include "SalesFixture.h"

#include "app/sales/StartingCashReceipt.h"
#include "framework/platform/ModalAnswers.h"

#include <cstdio>
#include <filesystem>

namespace {

// Needs the pdftotext tool. Its error output is discarded, so if it is missing the result is an
// empty string and the text checks fail.
std::string pdfText(const std::filesystem::path& pdf)
{
    std::string output;
    if (FILE* pipe = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

// Blanks squeezed to one, so the check does not depend on the column widths.
std::string squeezed(const std::string& text)
{
    // Only runs of blanks shrink and line breaks stay, so an indented row still begins with one
    // blank, as in " 0.25 3 0.75".
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

class StartingCashReceipt : public SalesFixture {
protected:
    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // With the error code, a folder that does not exist yet yields an empty list instead of an
        // exception. The order of the entries is unspecified.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
            files.push_back(entry.path());
        return files;
    }
};

// 3 x 0.25 + 2 x 20 + 5 = 45.75. The row with a blank count is printed at 0.00, and the 9 beside
// the blank caption counts for nothing.
TEST_F(StartingCashReceipt, RowsTotalAndTheShiftsOwnStart)
{
    StartingCash cash;
    cash.captions[0] = u"0.25      ";
    cash.counts[0] = u"3";
    cash.captions[1] = u"      "; // no face value: not printed, its count not added
    cash.counts[1] = u"9";
    cash.captions[2] = u"20      ";
    cash.counts[2] = u"2";
    cash.captions[3] = u"1      ";
    cash.counts[3] = u"";
    cash.otherAmount = u" 5 ";
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(printStartingCashReceipt(u"01/05/2024-08:00:00", cash));
    ASSERT_EQ(prints().size(), 1u);
    const std::string text = squeezed(pdfText(prints()[0]));
    for (const char* line : {"Shift Start Date/Time: 01/05/2024-08:00:00", "STARTING CASH", "Denomination Count Amount",
                             " 0.25 3 0.75", " 20 2 40.00", " 1 0.00", " Other Amount 5.00", " Total: 45.75"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find(" 9 "), std::string::npos) << "the row without a face value was printed\n" << text;
    EXPECT_NE(text.find("Date: "), std::string::npos);

    // Answer 0 stands for a cancelled print dialog: the call reports false and the folder still
    // holds one file.
    native::pushModalAnswer({0, ""});
    EXPECT_FALSE(printStartingCashReceipt(u"01/05/2024-08:00:00", cash)) << "a cancelled print dialog";
    EXPECT_EQ(prints().size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

} // namespace

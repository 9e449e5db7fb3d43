// The spreadsheet libraries are opened by the first export or import that needs each, so a
// till that never touches a workbook maps none of them.
#include "framework/widgets/tyxExcel.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FixtureFolders.h"
#include "tests/support/MappedLibraries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// An Excel 97 .xls needs libgsf; FreeXL only reads older ones.
const char* const libraries[] = {"libxlsxwriter.so", "libxml2.so", "libgsf-1.so"};

// One bit per library of the list, set when the process maps it.
char mappedNow()
{
    char bits = 0;
    for (int i = 0; i < 3; ++i)
        if (isMapped(libraries[i]))
            bits = static_cast<char>(bits | (1 << i));
    return bits;
}

} // namespace

// A fresh process goes through an export, an .xlsx import and an .xls import; after each,
// the libraries it needed so far are mapped and no other.
TEST(SpreadsheetLibraries, EachIsMappedAtTheFirstWorkbookThatNeedsIt)
{
    if (mappedNow() != 0)
        GTEST_SKIP() << "an earlier test of this process read or wrote a workbook (ctest runs each test alone)";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexa-sheet-libraries-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const tyxString written = utf8ToWide((folder / "export.xlsx").string());
    const tyxString xls = utf8ToWide((spreadsheetFixtures() / "awkward_xlwt.xls").string());

    const struct {
        const char* step;
        std::function<bool()> run; // true when the workbook did what it should
        char expected;             // bits of the libraries mapped afterwards
    } steps[] = {
        {"nothing yet", [] { return true; }, 0},
        {"an export",
         [&] {
             tyxExcel book;
             book.createWorkbook();
             book.setCellText(u"Sheet1", 0, 0, u"Tea");
             book.setCellNumber(u"Sheet1", 0, 1, 2.5);
             return book.saveAs(written);
         },
         1},
        {"an .xlsx import",
         [&] {
             tyxExcel book;
             tyxString text;
             if (!book.load(written))
                 return false;
             book.getCellText(text, u"Sheet1", 0, 0);
             return text == u"Tea";
         },
         1 | 2},
        {"an .xls import",
         [&] {
             tyxExcel book;
             return book.load(xls) && book.getSheetCount() > 0;
         },
         1 | 2 | 4},
    };
    ChildProcess child([&steps](auto tell) {
        for (const auto& step : steps) {
            tell(step.run() ? 'w' : '?');
            tell(static_cast<char>('0' + mappedNow()));
        }
    });
    ASSERT_TRUE(child.started());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        EXPECT_EQ(child.nextReport(), 'w');
        EXPECT_EQ(child.nextReport(), '0' + step.expected);
    }
    ASSERT_TRUE(child.wait());
    EXPECT_TRUE(WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0);
    std::filesystem::remove_all(folder);
}

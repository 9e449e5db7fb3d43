/*
 * Prints column reports to PDF through a print dialog whose answers are queued beforehand, then
 * reads the PDF back and checks where the words stand. The dialog opens at the first printed row,
 * so its answer must be queued before that. The document ends with clear or with the report's
 * destruction, and only then is the PDF examined. Positions are worked out in printer dots and
 * converted to points. The layout tests print nothing and check column spans and cell texts.
 */
#include "tests/support/PdfReader.h"

#include "framework/core/tyxPrinterRecordManager.h"
#include "framework/widgets/tyxGenericReport.h"
#include "tests/framework/ui/ControlsFixture.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pdfReader;

class GenericReport : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        const tyxString data = utf8ToWide(folder.string());
        theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
    }

    // A prints folder that does not exist gives an empty list instead of an exception. The order
    // of the files is not defined.
    std::vector<std::filesystem::path> keptPrints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
            files.push_back(entry.path());
        return files;
    }

    // Code, Name and Note weighted 1, 1 and 2, left-aligned so their words start at the
    // columns' left edges, under a full page head.
    static void describe(tyxGenericReport& report)
    {
        report.setTitles(u"Printed 01/02/2026", u"  Customer List  ", u"End of list");
        report.setHeaderText(1, u"Vexa Corner Shop");
        report.setHeaderText(2, u"12 Market Street");
        report.setHeaderText(3, u"Springfield");
        report.setHeaderText(4, u"555-0100");
        report.setHeaderText(5, u"ignored");
        report.addColumn(u"Code", 1, 0);
        report.addColumn(u"Name", 1, 0);
        report.addColumn(u"Note", 2, 0);
    }

    // A failed ASSERT_TRUE leaves only this helper, and the caller goes on. The captions differ in
    // case from those in describe because setCell must match them regardless.
    static void printRows(tyxGenericReport& report, int count)
    {
        for (int row = 0; row < count; ++row) {
            report.setCell(u"Code", u"C" + tyxString::fromInt(row));
            report.setCell(u"name", u"Name" + tyxString::fromInt(row));
            report.setCell(u"NOTE", u"Note" + tyxString::fromInt(row));
            ASSERT_TRUE(report.printRow()) << "row " << row;
        }
    }

    // An empty text stands for a word that was not found. The tolerance of 2 points is about 17
    // dots at 600 per inch.
    static void expectNear(const Word& word, double x, const std::string& what)
    {
        ASSERT_FALSE(word.text.empty()) << what << " not printed";
        EXPECT_NEAR(word.xMin, x, 2.0) << what;
    }
};

TEST(GenericReportLayout, ColumnsShareTheWidthByTheirWeights)
{
    struct {
        std::vector<int> weights;
        int left;
        int width;
        // Left and right edges, both inclusive. Each column gets width * weight / sum of weights,
        // rounded down: 30, 30, 20 and 10 over 450 give 150, 150, 100 and 50, so the first one
        // runs from 100 to 249. A column of no width ends one before it starts, as in 10 to 9.
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {{1, 1, 2}, 0, 1000, {{0, 249}, {250, 499}, {500, 999}}},
        {{1, 1, 1}, 0, 1000, {{0, 332}, {333, 665}, {666, 998}}}, // the remainder stays blank
        {{30, 30, 20, 10}, 100, 450, {{100, 249}, {250, 399}, {400, 499}, {500, 549}}},
        {{0, 0}, 0, 100, {{0, 49}, {50, 99}}},                 // no weights: equal shares
        {{-5, 1}, 10, 100, {{10, 9}, {10, 109}}},              // a negative weight gets nothing
    };
    for (const auto& c : cases) {
        tyxGenericReport report;
        for (int weight : c.weights)
            report.addColumn(u"Column" + tyxString::fromInt(static_cast<int>(report.getColumns().size())), weight,
                             4);
        report.layoutColumns(c.left, c.width);
        ASSERT_EQ(report.getColumns().size(), c.spans.size());
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_EQ(report.getColumns()[i].left, c.spans[i].first) << "column " << i << " of " << c.width;
            EXPECT_EQ(report.getColumns()[i].right, c.spans[i].second) << "column " << i << " of " << c.width;
        }
    }
    EXPECT_EQ(tyxGenericReport().getTypeName(), u"tyxGenericReport");
}

TEST(GenericReportLayout, CellsFillWithBlanksAndKeepTheirTexts)
{
    tyxGenericReport report;
    report.addColumn(u"Code", 1, 4);
    report.addColumn(u"Name", 1, 4);
    report.addColumn(u"Note", 2, 4);
    report.setCell(u"Missing", u"x");
    EXPECT_TRUE(report.getCells().empty()) << "an unknown caption does nothing";
    report.setCell(u"note", u"third");
    // The first known caption fills the whole row with single blanks, one per column, besides
    // setting its own cell.
    ASSERT_EQ(report.getCells().size(), 3u);
    EXPECT_EQ(report.getCells()[0], u" ");
    EXPECT_EQ(report.getCells()[1], u" ");
    EXPECT_EQ(report.getCells()[2], u"third");
    report.setCell(u"CODE", u"first");
    EXPECT_EQ(report.getCells()[0], u"first");
    EXPECT_EQ(report.getCells()[2], u"third") << "cells keep their texts until set again";
    report.setTitles(u"", u"  Sales  ", u"");
    EXPECT_EQ(report.getTitle(), u"Sales") << "the title passes through the dictionary";
    report.clear();
    EXPECT_TRUE(report.getColumns().empty());
    EXPECT_TRUE(report.getCells().empty());
}

TEST_F(GenericReport, PrintsHeadCaptionsAndRowsInTheirColumns)
{
    native::pushModalAnswer({1, "PDF"});
    tyxGenericReport report;
    describe(report);
    printRows(report, 3);
    EXPECT_TRUE(report.isDocumentStarted());
    const tyxRect area = report.getPageArea();
    // A Letter sheet is 8.5 inches wide, 5100 dots at 600 per inch. 5 percent of that is 255, and
    // 5100 - 2 * 255 leaves 4590.
    EXPECT_EQ(area.x, 255) << "no report printer: margins of 5 percent on a Letter sheet";
    EXPECT_EQ(area.width, 4590);
    report.clear();
    EXPECT_FALSE(report.isDocumentStarted());
    const std::string pdf = report.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty()) << report.getLastError().toUtf8();
    ASSERT_EQ(pageCount(pdf), 1);

    // Weights 1, 1 and 2 over 4590 dots: 0-1146, 1147-2293 and 2294-4588 from the left edge.
    const std::vector<Word> words = pageWords(pdf, 1);
    const double code = dotsToPoints(255), name = dotsToPoints(255 + 1147), note = dotsToPoints(255 + 2294);
    expectNear(findWord(words, "Code"), code, "caption Code");
    expectNear(findWord(words, "Name"), name, "caption Name");
    expectNear(findWord(words, "Note"), note, "caption Note");
    expectNear(findWord(words, "C2"), code, "cell C2");
    expectNear(findWord(words, "Name2"), name, "cell Name2");
    expectNear(findWord(words, "Note2"), note, "cell Note2");
    // y grows downwards, so the smaller value is higher on the page.
    EXPECT_LT(findWord(words, "Code").yMax, findWord(words, "C0").yMin) << "captions above the rows";
    EXPECT_LT(findWord(words, "C0").yMin, findWord(words, "C1").yMin);

    const std::string text = pageText(pdf, 1);
    for (const char* expected : {"Printed 01/02/2026", "Vexa Corner Shop", "12 Market Street", "Springfield",
                                 "555-0100", "Customer List", "End of list"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    EXPECT_EQ(text.find("ignored"), std::string::npos);
    // Header lines sit in the left half of the page, centred there.
    const Word shop = findWord(words, "Springfield");
    // The left half runs from 255 to 2550, with its middle near 1402 dots. Springfield is a header
    // line of one word, so the word's centre is also the line's.
    EXPECT_NEAR((shop.xMin + shop.xMax) / 2, dotsToPoints(255 + 4590 / 4), 3.0);
    EXPECT_EQ(pageLines(pdf, 1).back(), "1") << "the page number is the lowest line";
}

TEST_F(GenericReport, APageBreakRepeatsTheHeadCaptionsAndPageNumber)
{
    native::pushModalAnswer({1, "PDF"});
    tyxGenericReport report;
    describe(report);
    printRows(report, 100);
    EXPECT_GE(report.getPageNumber(), 2);
    // Read while the last page is still open; it must equal the page count of the finished PDF.
    const int lastPage = report.getPageNumber();
    report.clear();
    const std::string pdf = report.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty()) << report.getLastError().toUtf8();
    ASSERT_EQ(pageCount(pdf), lastPage);
    // If the variable is set, its value is the path a copy of the PDF goes to, replacing a file
    // already there.
    if (const char* keep = std::getenv("VEXA_KEEP_PRINT"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    std::vector<int> seen(100, 0);
    for (int page = 1; page <= lastPage; ++page) {
        const std::string text = pageText(pdf, page);
        for (const char* expected : {"Printed 01/02/2026", "Vexa Corner Shop", "555-0100", "Customer List", "Code",
                                     "Name", "Note", "End of list"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " on page " << page;
        EXPECT_EQ(pageLines(pdf, page).back(), std::to_string(page));
        // A C followed by a digit is a row's first cell; Code, Corner and Customer also start with
        // C and are left out. C42 adds one to seen[42]. The cast matters because isdigit is
        // undefined for negative characters.
        for (const Word& word : pageWords(pdf, page))
            if (word.text.size() > 1 && word.text[0] == 'C' && std::isdigit(static_cast<unsigned char>(word.text[1])))
                ++seen[static_cast<std::size_t>(std::atoi(word.text.c_str() + 1))];
        // The last row of the page stays 20 dots clear of the footer band.
        double lowestRow = 0, band = 0;
        for (const Word& word : pageWords(pdf, page)) {
            if (word.text.size() > 1 && word.text[0] == 'C' && std::isdigit(static_cast<unsigned char>(word.text[1])))
                lowestRow = std::max(lowestRow, word.yMax);
            if (word.text == "End")
                band = word.yMin;
        }
        // band stays 0 when the bottom text is missing, so that fails here too.
        EXPECT_LT(lowestRow, band) << "rows stay above the bottom text on page " << page;
    }
    // Exactly 1 catches both a row lost at a page break and a row printed on both pages.
    for (int row = 0; row < 100; ++row)
        EXPECT_EQ(seen[static_cast<std::size_t>(row)], 1) << "row " << row << " printed once";
    EXPECT_NE(pageText(pdf, 1).find("C0"), std::string::npos);
    EXPECT_NE(pageText(pdf, lastPage).find("C99"), std::string::npos);
}

TEST_F(GenericReport, TheReportPrinterMarginsPlaceThePage)
{
    tyxPrinterRecord reports;
    reports.resetToDefaults();
    reports.kind = tyxPrinterRecord::reportKind;
    reports.printerName = u"PDF";
    reports.marginLeft = 10;
    reports.marginTop = 10;
    reports.marginRight = 20;
    reports.marginBottom = 10;
    // Saved before the report is made, so that it finds these margins instead of the 5 percent
    // ones.
    ASSERT_TRUE(tyxPrinterRecordManager().savePrinters({reports}));

    native::pushModalAnswer({1, "PDF"}); // the report always asks
    tyxGenericReport report;
    describe(report);
    printRows(report, 1);
    // The margins are percentages of a sheet of 5100 by 6600 dots: left 510, top 660, and a width
    // of 5100 - 510 - 1020 = 3570.
    EXPECT_EQ(report.getPageArea().x, 510);
    EXPECT_EQ(report.getPageArea().y, 660);
    EXPECT_EQ(report.getPageArea().width, 3570);
    report.clear();
    const std::string pdf = report.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    const std::vector<Word> words = pageWords(pdf, 1);
    expectNear(findWord(words, "Code"), dotsToPoints(510), "caption Code");
    // The two columns before Note get 892 dots each, so it starts at 1784; the 1785 used here is
    // one dot off, well within the tolerance.
    expectNear(findWord(words, "Note"), dotsToPoints(510 + 3570 / 2), "caption Note");
}

TEST_F(GenericReport, ACancelledDialogPrintsNothingAndTheNextRowAsksAgain)
{
    {
        // No answer is queued for this report: clear must not ask when no row was printed.
        tyxGenericReport report;
        describe(report);
        report.clear();
        EXPECT_TRUE(keptPrints().empty()) << "no rows: no dialog, no document";
    }
    tyxGenericReport report;
    describe(report);
    report.setCell(u"Code", u"lost");
    // An answer of 0 cancels. printRow then returns false and leaves no document open, so the next
    // row asks again and needs an answer of its own.
    native::pushModalAnswer({0, ""});
    EXPECT_FALSE(report.printRow());
    EXPECT_FALSE(report.isDocumentStarted());
    native::pushModalAnswer({1, "PDF"});
    // Replaces the text of the refused row, which must not be held back and printed later.
    report.setCell(u"Code", u"kept");
    EXPECT_TRUE(report.printRow());
    EXPECT_TRUE(report.isDocumentStarted());
    report.clear();
    ASSERT_EQ(keptPrints().size(), 1u);
    const std::string text = pageText(keptPrints()[0].string(), 1);
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_EQ(text.find("lost"), std::string::npos);
}

TEST_F(GenericReport, DestroyedWhilePrintingItStillEndsTheDocument)
{
    // clear is not called in this test, so leaving the inner scope has to end the document;
    // otherwise there would be no finished PDF to read below.
    native::pushModalAnswer({1, "PDF"});
    {
        tyxGenericReport report; // no columns: rows only move down, pages still get frames
        report.setTitles(u"Top", u"Empty Columns", u"");
        for (int row = 0; row < 100; ++row)
            ASSERT_TRUE(report.printRow());
        EXPECT_GE(report.getPageNumber(), 2);
    }
    ASSERT_EQ(keptPrints().size(), 1u);
    const std::string pdf = keptPrints()[0].string();
    ASSERT_GE(pageCount(pdf), 2);
    for (int page = 1; page <= pageCount(pdf); ++page) {
        EXPECT_EQ(pageLines(pdf, page).back(), std::to_string(page));
        EXPECT_NE(pageText(pdf, page).find("Empty Columns"), std::string::npos) << "page " << page;
    }
}

} // namespace

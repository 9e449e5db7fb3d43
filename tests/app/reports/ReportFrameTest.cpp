/*
 * Checks the building blocks that reports are put together from, at three levels. Cells, heads,
 * rules, figures and listings are first added to a viewer and compared attribute by attribute with
 * the rows it recorded, without opening a window. The same kind of cells then go through a line
 * printer to a PDF, which is read back as text, as word boxes and as grey levels of a rendered
 * page. Last, the sales report functions are run in an edition where they must open no window.
 */
#include "tests/app/reports/ReportsFixture.h"

#include "tests/support/PdfReader.h"

#include "app/reports/ReportFrame.h"
#include "app/reports/SalesReports.h"
#include "app/reports/TaxReports.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxReportViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ReportFrame : public ReportsFixture {};

// Colours are compared as text so that a failed expectation prints readable values.
std::string colour(const tyxColor& c)
{
    return c.toString().toUtf8();
}

// Every attribute of a recorded cell.
struct CellShape {
    std::string text;
    int width;
    int alignment;
    int format;
    // Stands for font size, weight and text colour together; expectCell looks these up instead of
    // having each row spell them out.
    ReportStyle style;
};

void expectCell(const PrintCell& cell, const CellShape& shape)
{
    // A throwaway cell built in the expected style supplies the size, weight and text colour to
    // compare with. This proves that a cell uses the right style, not what the style looks like;
    // the literal values are pinned in TheStylesSetFontSizeWeightAndColours. The content, width
    // and alignment given here are not compared.
    const PrintCell styled = reportCell(u"", 1, 0, 1, shape.style);
    EXPECT_EQ(cell.text.toUtf8(), shape.text);
    EXPECT_EQ(cell.relativeWidth, shape.width) << shape.text;
    EXPECT_EQ(cell.alignment, shape.alignment) << shape.text;
    EXPECT_EQ(cell.valueType, shape.format) << shape.text;
    EXPECT_EQ(cell.fontFace.toUtf8(), "ARIAL") << shape.text;
    EXPECT_EQ(cell.fontSize, styled.fontSize) << shape.text;
    EXPECT_EQ(cell.bold, styled.bold) << shape.text;
    EXPECT_EQ(colour(cell.textColor), colour(styled.textColor)) << shape.text;
    EXPECT_EQ(colour(cell.background), colour(defaultWindowColor())) << shape.text;
    // The three flags are added up so that one expectation covers them all.
    EXPECT_EQ(cell.italic + cell.boxed + cell.underlined, 0) << shape.text;
}

void expectRow(const PrintLine& row, int separator, const std::vector<CellShape>& cells)
{
    EXPECT_EQ(row.boxed + row.underlined, 0);
    EXPECT_EQ(row.separator, separator);
    // Must be fatal, because the loop below indexes row.cells by the expected count. It leaves
    // only this function, and the calling test goes on with its next row. A rule is expected as
    // separator 1 with an empty list of cells.
    ASSERT_EQ(row.cells.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        expectCell(row.cells[i], cells[i]);
}

TEST_F(ReportFrame, TheStylesSetFontSizeWeightAndColours)
{
    struct Case {
        ReportStyle style;
        int size;
        int bold;
        tyxColor text;
    };
    const tyxColor grey(92, 92, 92);
    // The sizes, weights and colours are written out here, so a change to a style shows up in this
    // test first. Data cells follow the default window text colour, while printed cells are fixed
    // to black.
    for (const Case& c : {Case{ReportStyle::title, 16, 1, grey}, Case{ReportStyle::statics, 12, 1, grey},
                          Case{ReportStyle::data, 9, 0, defaultWindowTextColor()},
                          Case{ReportStyle::printed, 12, 0, tyxColor(0, 0, 0)}}) {
        const PrintCell cell = reportCell(u"x", 3, reportAlign::right, reportFormat::amount, c.style);
        EXPECT_EQ(cell.fontFace.toUtf8(), "ARIAL");
        EXPECT_EQ(cell.fontSize, c.size);
        EXPECT_EQ(cell.bold, c.bold);
        EXPECT_EQ(cell.italic + cell.boxed + cell.underlined, 0);
        EXPECT_EQ(cell.textColor.toString().toUtf8(), c.text.toString().toUtf8());
        EXPECT_EQ(cell.background.toString().toUtf8(), defaultWindowColor().toString().toUtf8());
        EXPECT_EQ(cell.relativeWidth, 3);
        EXPECT_EQ(cell.alignment, reportAlign::right);
        EXPECT_EQ(cell.valueType, reportFormat::amount);
    }
}

TEST_F(ReportFrame, AFiguresReportHasItsHeadARuleAndThreeCellsPerFigure)
{
    tyxReportViewer viewer;
    addReportHead(viewer, u"TITLE", u"20260101", u"20261231");
    addRuleRow(viewer);
    addFigureRow(viewer, u"Sales Total: ", reportAmount(10.005));
    const auto& rows = viewer.getStaticRows();
    // The head makes four rows (title, blank, period, blank), then come the rule and the figure: 4
    // + 1 + 1 = 6. The row indexes used below depend on this count.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].cells.at(0).text.toUtf8(), "TITLE");
    EXPECT_EQ(rows[0].cells.at(0).alignment, reportAlign::centre);
    EXPECT_TRUE(rows[1].cells.empty());
    EXPECT_EQ(rows[2].cells.at(0).alignment, reportAlign::right);
    EXPECT_TRUE(rows[3].cells.empty());
    EXPECT_EQ(rows[4].separator, 1);
    ASSERT_EQ(rows[5].cells.size(), 3u);
    // The three widths add up to 100, so a figure row spans the same width as the title cell; the
    // empty last cell of 35 keeps the amount away from the right edge.
    EXPECT_EQ(rows[5].cells[0].relativeWidth, 50);
    EXPECT_EQ(rows[5].cells[1].relativeWidth, 15);
    // reportAmount has already rounded to two decimals: 10.005 gives 10.01.
    EXPECT_EQ(rows[5].cells[1].text.toUtf8(), "10.01");
    EXPECT_EQ(rows[5].cells[2].relativeWidth, 35);
    using enum ReportStyle;
    const std::string period = formatDateForDisplay(u"20260101").toUtf8() + " - " +
                               formatDateForDisplay(u"20261231").toUtf8();
    expectRow(rows[0], 0, {{"TITLE", 100, reportAlign::centre, reportFormat::text, title}});
    expectRow(rows[2], 0, {{period, 100, reportAlign::right, reportFormat::text, statics}});
    expectRow(rows[5], 0,
              {{"Sales Total: ", 50, reportAlign::right, reportFormat::text, statics},
               {"10.01", 15, reportAlign::right, reportFormat::amount, statics},
               {"", 35, reportAlign::right, reportFormat::text, statics}});
    // A figures report lives in the static rows alone, so the foot, the data row and the query
    // must stay untouched.
    EXPECT_TRUE(viewer.getFooterRows().empty());
    EXPECT_TRUE(viewer.getDataRow().cells.empty());
    EXPECT_TRUE(viewer.getQuery().isEmpty());
}

// Headings, a rule, the foot's rule and totals with the headings' widths and alignments,
// the data columns in data style under them, and the statement with its values.
TEST_F(ReportFrame, AListingWithTotalsHasHeadingsAFootAndItsDataColumns)
{
    using enum ReportStyle;
    // In order: heading, width, heading alignment, database field, data format, data alignment,
    // foot text and foot format. A data alignment of -1 means the same as the heading, so this
    // column's data is left-aligned too.
    ReportColumn date{u"Date", 2, reportAlign::left, u"lastupdatedate", reportFormat::date, -1, u"TOTAL:",
                      reportFormat::text};
    ReportColumn amount{u"Tax-1", 1, reportAlign::right, u"Tax1", reportFormat::amount, -1, reportAmount(2.5),
                        reportFormat::amount};
    // The column that sets its own data alignment: heading and foot are right-aligned, the data
    // under them left-aligned.
    ReportColumn note{u"Note", 3, reportAlign::right, u"Note", reportFormat::text, reportAlign::left, u"",
                      reportFormat::text};
    tyxReportViewer viewer;
    addReportHead(viewer, u"LISTING", u"20260301", u"20260331");
    // The flag asks for the foot. The two values travel beside the statement, one for each
    // question mark, and are not written into its text.
    addListing(viewer, {date, amount, note}, true,
               ReportQuery{u"SELECT lastupdatedate, Tax1, Note FROM T WHERE d >= ? AND d <= ?",
                           {u"20260301", u"20260331"}});
    const auto& rows = viewer.getStaticRows();
    ASSERT_EQ(rows.size(), 6u);
    // Index 4 follows the four rows of the head. Headings are plain text even over an amount
    // column; the amount format belongs to the data and the foot.
    expectRow(rows[4], 0,
              {{"Date", 2, reportAlign::left, reportFormat::text, statics},
               {"Tax-1", 1, reportAlign::right, reportFormat::text, statics},
               {"Note", 3, reportAlign::right, reportFormat::text, statics}});
    expectRow(rows[5], 1, {});
    const auto& foot = viewer.getFooterRows();
    ASSERT_EQ(foot.size(), 2u);
    expectRow(foot[0], 1, {});
    // The foot takes its alignment from the heading and not from the data, which is why the Note
    // cell is right-aligned here and left-aligned in the data row.
    expectRow(foot[1], 0,
              {{"TOTAL:", 2, reportAlign::left, reportFormat::text, statics},
               {"2.50", 1, reportAlign::right, reportFormat::amount, statics},
               {"", 3, reportAlign::right, reportFormat::text, statics}});
    const PrintLine& dataRow = viewer.getDataRow();
    EXPECT_EQ(dataRow.boxed + dataRow.underlined + dataRow.separator, 0);
    ASSERT_EQ(dataRow.cells.size(), 3u);
    const CellShape columns[] = {{"lastupdatedate", 2, reportAlign::left, reportFormat::date, ReportStyle::data},
                                 {"Tax1", 1, reportAlign::right, reportFormat::amount, ReportStyle::data},
                                 {"Note", 3, reportAlign::left, reportFormat::text, ReportStyle::data}};
    for (std::size_t i = 0; i < 3; ++i) {
        // In the data row a cell names its database field in spareText.
        EXPECT_EQ(dataRow.cells[i].spareText.toUtf8(), columns[i].text);
        // A copy is changed, not the viewer's row: moving the field name into text lets expectCell
        // check these cells like any other.
        PrintCell cell = dataRow.cells[i];
        cell.text = cell.spareText;
        expectCell(cell, columns[i]);
    }
    EXPECT_EQ(viewer.getQuery().toUtf8(), "SELECT lastupdatedate, Tax1, Note FROM T WHERE d >= ? AND d <= ?");
    ASSERT_EQ(viewer.getQueryParameters().size(), 2u);

    // Without totals there is no foot.
    tyxReportViewer plain;
    addListing(plain, {date}, false, ReportQuery{u"SELECT lastupdatedate FROM T", {}});
    EXPECT_TRUE(plain.getFooterRows().empty());
    // Only the headings and their rule, since no head was added to this viewer.
    EXPECT_EQ(plain.getStaticRows().size(), 2u);
}

// The darkest grey level inside a box of a page rendered at one pixel per point.
int darkestIn(const std::string& pgm, const pdfReader::Word& box)
{
    FILE* file = std::fopen(pgm.c_str(), "rb");
    // A picture that cannot be opened, or whose pixels are cut short, gives -1, which is no grey
    // level.
    if (file == nullptr)
        return -1;
    int width = 0;
    int height = 0;
    int depth = 0;
    const int header = std::fscanf(file, "P5 %d %d %d", &width, &height, &depth);
    // Takes the single whitespace byte that ends the header; left in place, it would shift every
    // pixel by one.
    std::fgetc(file);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t read = header == 3 ? std::fread(pixels.data(), 1, pixels.size(), file) : 0;
    std::fclose(file);
    if (read != pixels.size())
        return -1;
    // Starts at white, so a box lying wholly beyond the right or bottom edge of the page yields
    // 255.
    int darkest = 255;
    // Points serve directly as pixel positions because of the rendering scale. The loops stop at
    // the page's edge, and the pixels are stored row by row, so (x, y) is at y * width + x.
    for (int y = static_cast<int>(box.yMin); y <= static_cast<int>(box.yMax) && y < height; ++y)
        for (int x = static_cast<int>(box.xMin); x <= static_cast<int>(box.xMax) && x < width; ++x)
            darkest = std::min<int>(darkest, pixels[static_cast<std::size_t>(y * width + x)]);
    return darkest;
}

// The printed head on the page: the title centred, large and dark grey; the period at the
// right edge; the body line in black, smaller than the title.
TEST_F(ReportFrame, APrintedReportHasItsHeadAndBodyLines)
{
    tyxLinePrinter printer;
    addPrintedHead(printer, u"PRINTED", u"20260301", u"20260331");
    // Queued before the document starts, so that the answer is already waiting when a printer has
    // to be chosen.
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(printer.startDocument());
    // The two cells of 50 fill the line, so the label starts at the left edge and the amount ends
    // at the right edge. The position checks below measure against these two words.
    printReportLine(printer, {reportCell(u"Label", 50, reportAlign::left, reportFormat::text, ReportStyle::printed),
                              reportCell(u"12.345", 50, reportAlign::right, reportFormat::amount,
                                         ReportStyle::printed)});
    printRuleLine(printer);
    printReportLine(printer, {reportCell(u"After", 100, reportAlign::left, reportFormat::text, ReportStyle::printed)});
    // The document has to be finished before its file is read back.
    EXPECT_TRUE(finishPrintedReport(printer, nullptr));
    const std::string pdf = printer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    const std::string period =
        formatDateForDisplay(u"20260301").toUtf8() + " - " + formatDateForDisplay(u"20260331").toUtf8();
    // The amount format prints 12.345 as 12.34. The rule between the two body lines adds no line
    // of text.
    EXPECT_EQ(pdfReader::squeezedLines(pdf, 1), (std::vector<std::string>{"PRINTED", period, "Label 12.34", "After"}));

    const std::vector<pdfReader::Word> words = pdfReader::pageWords(pdf, 1);
    const pdfReader::Word title = pdfReader::findWord(words, "PRINTED");
    const pdfReader::Word label = pdfReader::findWord(words, "Label");
    const pdfReader::Word amount = pdfReader::findWord(words, "12.34");
    const pdfReader::Word periodEnd = pdfReader::findWord(words, formatDateForDisplay(u"20260331").toUtf8());
    // The comparisons below are meaningless for a word that was not found, so the test stops here
    // in that case.
    ASSERT_FALSE(title.text.empty());
    ASSERT_FALSE(label.text.empty());
    ASSERT_FALSE(amount.text.empty());
    ASSERT_FALSE(periodEnd.text.empty());
    // The middle of the body line, from the label's left edge to the amount's right edge, stands
    // for the middle of the printable width.
    EXPECT_NEAR((title.xMin + title.xMax) / 2, (label.xMin + amount.xMax) / 2, 20) << "centred";
    EXPECT_NEAR(periodEnd.xMax, amount.xMax, 3) << "at the right edge";
    // 16 / 12 is about 1.33; asking for more than 1.2 leaves room for the way word boxes are
    // measured.
    EXPECT_GT(title.yMax - title.yMin, (label.yMax - label.yMin) * 1.2) << "16 points against 12";

    // Two levels up from the PDF, so the picture does not land in the folder that holds the
    // printouts.
    const std::string base = (std::filesystem::path(pdf).parent_path().parent_path() / "printed-page").string();
    // At 72 dots per inch one pixel is one point, which is what darkestIn needs. With -singlefile
    // the name gets no page number, so the result is exactly base plus ".pgm".
    pdfReader::runOutput("pdftoppm -gray -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + base + "' 2>/dev/null");
    const int titleGrey = darkestIn(base + ".pgm", title);
    // The darkest pixel is taken because smoothed letter edges are lighter than the ink. The range
    // 80 to 104 allows for rendering around the title's grey of 92.
    EXPECT_NEAR(titleGrey, 92, 12) << "dark grey";
    EXPECT_LT(darkestIn(base + ".pgm", label), 40) << "black";
}

// In the gas-station edition the sales documents' reports read nothing and open nothing,
// even where every read would fail.
TEST_F(ReportFrame, TheGasStationEditionOpensNoneOfTheSalesReports)
{
    using Builder = void (*)(tyxComponent*, const tyxString&, const tyxString&);
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    // With the table renamed, any statement that still names OrderDetail fails, so a report that
    // tried to read it could not pass by merely finding no rows.
    exec("ALTER TABLE OrderDetail RENAME TO OrderDetailMoved");
    // The six functions share one signature, so a single pointer type and loop cover them all.
    for (Builder builder : {showTaxTotalsReport, showTaxDetailReport, showTaxSummaryReport, showDetailedSalesReport,
                            showRevenueSummaryReport, showProfitSummaryReport}) {
        // No steps are passed, because no window is expected that could be driven or closed.
        run({}, [&](tyxFrame& frame) { builder(&frame, u"20260101", u"20261231"); });
        EXPECT_TRUE(openedWindows().empty());
    }
    // Checked once after the loop, so it covers all six reports together.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace

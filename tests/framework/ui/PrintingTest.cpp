/*
 * Prints through the printer classes and reads the result back with command-line PDF tools, or
 * paints on the test's surface and samples pixels. Each printer opened needs a queued dialog
 * answer: 1 with a printer name accepts, 0 cancels. The line printer is driven in a fixed order of
 * startDocument, then beginLine, cells and printLine for each line, then endDocument, after which
 * the output file can be read. Two tests need a running CUPS test server, named by environment
 * variables. The print dialog itself is tested with clicks posted from a timer.
 */
#include "ControlsFixture.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/InstalledPrinters.h"
#include "framework/platform/Timers.h"
#include "framework/ui/PrintedValueFormat.h"
#include "framework/ui/tyxGiftCertificate.h"
#include "framework/ui/tyxLinePrinter.h"
#include "framework/ui/tyxPrintDialog.h"
#include "framework/ui/tyxPrinter.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include "tests/support/CupsQueueLock.h"
#include "tests/support/PdfReader.h"

namespace {

using pdfReader::runOutput;

// Pages count from 1, and giving the same number as first and last page limits the text to that
// page. Error output is dropped, so a file that cannot be read gives an empty string and the
// caller's search fails. The path stands in single quotes and must not contain one.
std::string pageText(const std::string& pdf, int page)
{
    return runOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf +
                     "' - 2>/dev/null");
}

// Skips the six characters of "Pages:" and lets atoi pass over the blanks behind it, so "Pages:
// 3" gives 3. Without that line, as for an unreadable file, the result is 0, which no expected
// count matches.
int pageCount(const std::string& pdf)
{
    const std::string info = runOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// A greyscale map as pdftoppm -gray writes it: one byte a pixel, row by row.
struct GreyMap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Coordinates must lie inside the map. With a width of 200, the pixel at 10, 12 is byte 12 *
    // 200 + 10 = 2410.
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// False when the file is not there.
bool readGreyMap(const std::string& file, GreyMap& map)
{
    std::ifstream check(file);
    if (!check.good())
        return false;
    std::string magic;
    int max = 0;
    // The header is text: a magic word, the width, the height and the largest value, parted by
    // white space.
    check >> magic >> map.width >> map.height >> max;
    // Takes the one white-space byte between header and pixels. Formatted reading leaves it in the
    // stream, and without this the map would be shifted by one byte.
    check.get();
    map.pixels.resize(static_cast<std::size_t>(map.width * map.height));
    check.read(reinterpret_cast<char*>(map.pixels.data()), static_cast<std::streamsize>(map.pixels.size()));
    return true;
}

class Printing : public ControlsFixture {
protected:
    // With the error code the iterator is simply at its end when the folder does not exist, so a
    // test that printed nothing gets an empty list and no exception.
    std::vector<std::filesystem::path> keptPrints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
            files.push_back(entry.path());
        return files;
    }

    // Adds a black on white Arial cell to the line begun last. The fourth argument of addCell is
    // the value type, and type 1 leaves the text as it is.
    static void addTextCell(tyxLinePrinter& printer, const char16_t* text, int size = 9)
    {
        printer.addCell(text, 1, 0, 1, tyxColor(255, 255, 255), tyxColor(0, 0, 0), u"Arial", size, 0, 0, 0, 0);
    }
};

TEST(PrintedValueFormat, TypesAndDecimals)
{
    // Decimals are filled up or cut, not rounded, as 1.239 giving 1.23 below shows, and no leading
    // zero is added: .5 becomes .50. Type 15 hides the value behind stars, type 16 sets ten digits
    // as a phone number, and an unknown type such as 99 returns the value unchanged.
    struct {
        const char16_t* value;
        int type;
        int decimals;
        const char16_t* expected;
    } cases[] = {
        {u"12", 18, 2, u"12.00"},        {u"12.5", 18, 2, u"12.50"},   {u"12.345", 18, 2, u"12.34"},
        {u".5", 18, 2, u".50"},          {u"12.345", 6, 0, u"12"},     {u"12.3", 6, 3, u"12.300"},
        {u"12.345", 6, 1, u"12.3"},      {u"7", 6, 2, u"7.00"},        {u"secret", 15, 2, u"******"},
        {u"5551234567", 16, 2, u"(555) 123-4567"},                     {u"plain", 1, 2, u"plain"},
        {u"A-1", 3, 2, u"A-1"},          {u"anything", 99, 2, u"anything"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValueByType(c.value, c.type, c.decimals).toUtf8(), tyxString(c.expected).toUtf8())
            << tyxString(c.value).toUtf8() << " type " << c.type;
    EXPECT_EQ(formatValueByType(u"20240131", 7, 2), formatDateForDisplay(u"20240131"));
    EXPECT_EQ(formatValueByType(u"1.239", 18, u"#", 0, 5), u"1.23") << "the long form reads neither mask nor flag";
}

// A date never set prints as an empty cell; the screens' own display form still shows
// today for it, which the printed form must not take over.
TEST(PrintedValueFormat, ADateNeverSetPrintsEmpty)
{
    // The border lies between two neighbouring days: 18991231 still counts as never set and prints
    // empty, while 19000101 prints as a date.
    struct {
        const char16_t* value;
        const char16_t* expected; // null: the screens' display form
    } cases[] = {
        {u"", u""},
        {u"0", u""},
        {u"18991231", u""},
        {u"00000000", u""},
        {u"19000101", nullptr},
        {u"20240131", nullptr},
        {u"20240131103000", nullptr},
        {u"01/31/2024", u"01/31/2024"}, // already in display form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tyxString(c.value).toUtf8());
        // The expected text for the null rows is computed by the display function itself, so the
        // test does not depend on how that function writes a date.
        const tyxString expected = c.expected != nullptr ? tyxString(c.expected) : formatDateForDisplay(c.value);
        EXPECT_EQ(formatValueByType(c.value, 7, 2).toUtf8(), expected.toUtf8());
    }
    EXPECT_EQ(formatDateForDisplay(u"").toUtf8(), todayForDisplay().toUtf8()) << "screens keep today";
    EXPECT_EQ(formatValueByType(u"", 8, 2).toUtf8(), "") << "an empty stamp stays empty";
}

TEST_F(Printing, PrintableAreaKeepsInsideTheSheet)
{
    native::pushModalAnswer({1, "PDF"});
    tyxPrinter printer;
    tyxRect area;
    // Before open there is no sheet to measure and no document to start, so both calls must fail
    // without a crash.
    EXPECT_FALSE(printer.getPrintableArea(area, 5, 5, 5, 5)) << "closed";
    EXPECT_FALSE(printer.startDocument());
    ASSERT_TRUE(printer.open(u""));
    // The margins are percentages of a sheet of 5100 by 6600 units. Five percent gives x = 255 and
    // y = 330, and the 90 percent left over give 4590 by 5940. Margins that leave nothing are cut
    // back until one percent remains: 60 and 60 keep the left at 3060 and leave a width of 51. A
    // left margin of 150 counts as 99, giving 5049, and a negative right margin as 0.
    struct {
        int left, top, right, bottom;
        tyxRect expected;
    } cases[] = {
        {5, 5, 5, 5, tyxRect(255, 330, 4590, 5940)},
        {0, 0, 0, 0, tyxRect(0, 0, 5100, 6600)},
        {60, 0, 60, 0, tyxRect(3060, 0, 51, 6600)}, // the pair leaves one percent
        {150, 0, -10, 100, tyxRect(5049, 0, 51, 66)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(printer.getPrintableArea(area, c.left, c.top, c.right, c.bottom));
        EXPECT_EQ(area.x, c.expected.x);
        EXPECT_EQ(area.y, c.expected.y);
        EXPECT_EQ(area.width, c.expected.width) << c.left << "+" << c.right;
        EXPECT_EQ(area.height, c.expected.height) << c.top << "+" << c.bottom;
        EXPECT_GT(area.width, 0);
    }
    // No document has been started since open, because the only startDocument call came before it
    // and failed; aborting still succeeds.
    EXPECT_TRUE(printer.abortDocument());
    EXPECT_TRUE(keptPrints().empty()) << "an aborted printout leaves nothing";
}

TEST_F(Printing, AFailedSubmissionIsAFailedEnd)
{
    // The unknown queue lets open, startDocument and the page calls succeed. The failure comes up
    // in endDocument, where the finished printout is submitted, so callers must check that result
    // and not just the earlier ones.
    native::pushModalAnswer({1, "No Such Queue"});
    tyxPrinter printer;
    ASSERT_TRUE(printer.open(u""));
    ASSERT_TRUE(printer.startDocument());
    ASSERT_TRUE(printer.startPage());
    printer.drawText(u"lost", tyxRect(100, 100, 1000, 200), 0, 1, 1);
    ASSERT_TRUE(printer.endPage());
    EXPECT_FALSE(printer.endDocument());
    EXPECT_FALSE(printer.getLastError().isEmpty());
    EXPECT_TRUE(keptPrints().empty());
}

TEST_F(Printing, ACancelledDialogOpensNothingAndInstalledPrintersAreListedOnce)
{
    native::pushModalAnswer({0, ""});
    tyxPrinter printer;
    EXPECT_FALSE(printer.open(u"No Such Printer"));
    EXPECT_FALSE(printer.startPage());

    std::vector<tyxString> names{u"stale"};
    EXPECT_TRUE(listInstalledPrinters(names));
    ASSERT_FALSE(names.empty());
    // PDF comes last in the list. The print dialog test expects the same name from the last
    // printer button.
    EXPECT_EQ(names.back(), u"PDF");
    // Compares each pair of names once, so a printer listed twice fails wherever the two entries
    // stand.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_NE(names[i], names[j]);
}

TEST_F(Printing, LinePrinterRepeatsHeadersAndFootersOnEveryPage)
{
    const tyxString data = utf8ToWide(folder.string());
    // Set before anything is printed, since the test reads the application's log at the end to
    // find the printed file named there.
    theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    // Header and footer lines are described before the document starts. As with body lines, the
    // line comes first and its cells are added to it.
    printer.addHeaderLine(0, 1, 0);
    printer.addHeaderCell(u"Sales Report", 1, 0, 1, tyxColor(255, 255, 255), tyxColor(0, 0, 0), u"Arial", 12, 1, 0, 0, 0);
    printer.addFooterLine(0, 0, 0);
    printer.addFooterCell(u"Footer Line", 1, 0, 1, tyxColor(255, 255, 255), tyxColor(0, 0, 0), u"Arial", 8, 0, 0, 0, 0);
    ASSERT_TRUE(printer.startDocument());
    // Just one dialog answer was queued, so a second dialog would find none left.
    EXPECT_TRUE(printer.startDocument()) << "a second start shows no dialog";
    // Enough rows to overflow a page, so the header and footer must be repeated. The rows count
    // from 0, which makes "Row 119" the last one, expected on the last page.
    for (int row = 0; row < 120; ++row) {
        printer.beginLine(0, 0, 0);
        // The joined string is a temporary that lives to the end of this statement, so the pointer
        // into it is good for the call alone.
        addTextCell(printer, (u"Row " + tyxString::fromLong(row)).view().data());
        printer.addCell(u"1234.5", 1, 2, 18, tyxColor(255, 255, 255), tyxColor(0, 0, 0), u"Arial", 9, 0, 0, 0, 0);
        ASSERT_EQ(printer.printLine(), 1);
    }
    ASSERT_EQ(printer.endDocument(), 1);
    const std::string pdf = printer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pageText(pdf, page);
        EXPECT_NE(text.find("Sales Report"), std::string::npos) << "page " << page;
        EXPECT_NE(text.find("Footer Line"), std::string::npos) << "page " << page;
    }
    EXPECT_NE(pageText(pdf, 1).find("1234.50"), std::string::npos) << "type 18 prints two decimals";
    EXPECT_NE(pageText(pdf, pages).find("Row 119"), std::string::npos);
    // A kept printout can be read and written by its owner and by no one else. The mask drops the
    // special bits, so that the comparison covers the nine permission bits only.
    EXPECT_EQ((std::filesystem::status(pdf).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The folder gives its owner full access, including the execute bit needed to enter it, and
    // gives none to others.
    EXPECT_EQ((std::filesystem::status(folder / "prints").permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_all);
    std::ifstream log(theApplication().getLogPath().toUtf8());
    const std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find(pdf), std::string::npos) << "the kept file is logged";
}

// Fills a page so that the last line ends exactly at the body bottom, then repeats it with one
// unit more. The filler heights come from the printer's own lineHeight, so the test holds for
// whatever heights the fonts have.
TEST_F(Printing, ALineThatFitsExactlyStaysAndOneUnitMoreBreaks)
{
    // Find a filler count and a font size whose line ends exactly at the body bottom.
    for (int extra : {0, 1}) {
        native::pushModalAnswer({1, "PDF"});
        tyxLinePrinter printer;
        ASSERT_TRUE(printer.startDocument());
        printer.beginLine(0, 0, 0);
        addTextCell(printer, u"first");
        printer.printLine();
        // Fillers of one size, chosen so that the last line (Arial 9) ends exactly at the
        // body bottom, or one unit below it.
        std::vector<PrintCell> probe(1);
        // Measured first, while the probe is still a default cell. heightOf changes the font size
        // of this same probe, so a later call would measure some filler's height instead.
        const int last = printer.lineHeight(probe);
        // What the fillers must take up between the current position and the start of the last
        // line. With a body bottom of 6000, a position of 300 and a last line of 90, that is 5610
        // for the exact fit and 5611 for the one that breaks.
        const int space = printer.getBodyBottom() + extra - printer.getCurrentY() - last;
        auto heightOf = [&](int size) {
            probe[0].fontSize = size;
            return printer.lineHeight(probe);
        };
        // Some of size a, the rest of size b.
        std::vector<int> fillers;
        // Looks for a number of lines of size a whose remainder divides evenly by the height of
        // size b. With heights of 100 and 110 and a space of 530, none and one of a leave
        // remainders of 90 and 100, but two leave 330, which is three of b. The loop conditions
        // end the outer loops once fillers is set.
        for (int a = 8; a <= 40 && fillers.empty(); ++a)
            for (int b = a; b <= 40 && fillers.empty(); ++b)
                for (int i = 0; i * heightOf(a) <= space; ++i)
                    if ((space - i * heightOf(a)) % heightOf(b) == 0) {
                        fillers.assign(static_cast<std::size_t>(i), a);
                        fillers.insert(fillers.end(), static_cast<std::size_t>((space - i * heightOf(a)) / heightOf(b)), b);
                        break;
                    }
        // Fails here if no pair of sizes fits, since without fillers the page count below would
        // say nothing about the limit.
        ASSERT_FALSE(fillers.empty()) << "no filler heights add up to the space left";
        for (int size : fillers) {
            printer.beginLine(0, 0, 0);
            addTextCell(printer, u"x", size);
            printer.printLine();
        }
        printer.beginLine(0, 0, 0);
        addTextCell(printer, u"LastLine");
        printer.printLine();
        ASSERT_EQ(printer.endDocument(), 1);
        const std::string pdf = printer.getOutputFile().toUtf8();
        // One page when extra is 0 and two when it is 1; the last line is then looked for on the
        // last page.
        EXPECT_EQ(pageCount(pdf), 1 + extra) << (extra ? "one unit taller breaks" : "an exact fit stays");
        EXPECT_NE(pageText(pdf, 1 + extra).find("LastLine"), std::string::npos);
    }
}

TEST_F(Printing, CellWidthsShareTheLine)
{
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    ASSERT_TRUE(printer.startDocument());
    const int width = printer.getArea().width;
    PrintLine line;
    line.cells.resize(3);
    // When all three weights are the same, each cell gets a third, even where they add up to zero
    // or less and could not serve as a divisor.
    for (int relative : {1, 0, -2}) {
        for (PrintCell& cell : line.cells)
            cell.relativeWidth = relative;
        const std::vector<int> widths = printer.cellWidths(line);
        ASSERT_EQ(widths.size(), 3U);
        for (int w : widths)
            EXPECT_EQ(w, width / 3) << "relative " << relative << ": equal shares, never a division by zero";
    }
    // The weights add up to 3, so the cells get one third, two thirds and nothing. An area 4590
    // wide would give 1530, 3060 and 0.
    line.cells[0].relativeWidth = 1;
    line.cells[1].relativeWidth = 2;
    line.cells[2].relativeWidth = 0;
    EXPECT_EQ(printer.cellWidths(line), (std::vector<int>{width / 3, width * 2 / 3, 0}));
    EXPECT_EQ(printer.endDocument(), 1);
}

TEST_F(Printing, OnlyHeadersOrACancelPrintNothing)
{
    {
        native::pushModalAnswer({1, "PDF"});
        tyxLinePrinter printer;
        printer.addHeaderLine(0, 0, 0);
        printer.addHeaderCell(u"Title", 1, 0, 1, tyxColor(), tyxColor(), u"Arial", 9, 0, 0, 0, 0);
        ASSERT_TRUE(printer.startDocument());
        // Ending a document without a body line is a success, yet it must leave no file, which the
        // check after both blocks confirms.
        EXPECT_EQ(printer.endDocument(), 1);
    }
    {
        native::pushModalAnswer({0, ""});
        tyxLinePrinter printer;
        // The refused start is not fatal: adding a cell afterwards is still allowed, and printLine
        // reports 0.
        EXPECT_FALSE(printer.startDocument());
        addTextCell(printer, u"lost");
        EXPECT_EQ(printer.printLine(), 0) << "nothing prints before a start";
    }
    EXPECT_TRUE(keptPrints().empty());
}

TEST_F(Printing, ABoxedCellIsOutlinedAndASeparatorRulesTheMiddle)
{
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    ASSERT_TRUE(printer.startDocument());
    printer.beginLine(0, 0, 0);
    // Of the flags after the font size, the third draws the box and the last underlines the text.
    printer.addCell(u"Boxed", 1, 0, 1, tyxColor(255, 255, 255), tyxColor(0, 0, 0), u"Arial", 9, 0, 0, 1, 1);
    // Read before printLine moves the current position; the difference afterwards is the height of
    // one line.
    const int top = printer.getArea().y;
    printer.printLine();
    const int height = printer.getCurrentY() - top;
    printer.printSeparatorLine();
    printer.beginLine(0, 0, 1); // the rule stays for the next line as well
    ASSERT_EQ(printer.endDocument(), 1);
    const std::string pdf = printer.getOutputFile().toUtf8();
    const std::string png = (folder / "page").string();
    // The page is rendered at 600 dots an inch, where one pixel equals one printer unit. The
    // cut-out starts 10 units left of and above the printed area, so the area's corner lies at 10,
    // 10 in the map.
    const int left = printer.getArea().x;
    // The first rows of the page at full resolution, as a greyscale map.
    runOutput("pdftoppm -r 600 -gray -x " + std::to_string(left - 10) + " -y " + std::to_string(top - 10) +
              " -W 200 -H " + std::to_string(3 * height + 20) + " -f 1 -l 1 -singlefile '" + pdf + "' '" + png + "'");
    GreyMap map;
    ASSERT_TRUE(readGreyMap(png + ".pgm", map));
    // Accepts 121 to 199, which leaves out both black text and white paper.
    auto grey = [&](int x, int y) {
        const int value = map.at(x, y);
        return value > 120 && value < 200;
    };
    // Walks down column 10, where the left edge of the box lies. More than half of the height is
    // enough, so a few pixels lost to smoothing do not fail the test.
    int outline = 0;
    for (int y = 12; y < height; ++y)
        outline += grey(10, y) ? 1 : 0;
    EXPECT_GT(outline, height / 2) << "the left edge of the box";
    // The separator is the second line, so its middle lies one and a half line heights below the
    // map's row 10; with a height of 100 that is row 160. Of the 170 columns looked at, more than
    // 150 must be grey.
    int rule = 0;
    for (int x = 20; x < 190; ++x)
        rule += grey(x, 10 + height + height / 2) ? 1 : 0;
    EXPECT_GT(rule, 150) << "the separator through the middle of its line";
}

// A character without a glyph in the fonts must not cost the rest of its cell or the cells beside
// it. The private-use character is replaced by the box U+25A1, while the CJK character comes back
// unchanged.
TEST_F(Printing, AReportLineWithACharacterNoFontHasPrintsItsOtherCells)
{
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    ASSERT_TRUE(printer.startDocument());
    printer.beginLine(0, 0, 0);
    addTextCell(printer, u"Ramen \u6771 noodles");
    addTextCell(printer, u"Private \U0010FFFD use");
    addTextCell(printer, u"Total 12.50");
    printer.printLine();
    ASSERT_EQ(printer.endDocument(), 1);
    const std::string text = pageText(printer.getOutputFile().toUtf8(), 1);
    for (const char* words : {"Ramen \u6771 noodles", "Private \u25A1 use", "Total 12.50"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
}

TEST_F(Printing, GiftCertificatePanelsOnScreen)
{
    tyxGiftCertificate certificate;
    certificate.setSize(400, 200);
    // The logo path leads nowhere on purpose: the certificate must still paint its panels and
    // texts.
    certificate.setTexts(u"/no/such/logo.gif", u"Corner Shop", u"GC-1", u"Ann", u"Bob", u"Cyd", u"20301231", u"", u"25");
    certificate.paint(&drawable, certificate.getBounds());
    EXPECT_EQ(at(5, 150), (native::Color{0, 64, 96})) << "panel A";
    EXPECT_EQ(at(396, 152), (native::Color{255, 255, 255})) << "panel B";
    EXPECT_EQ(at(5, 190), (native::Color{145, 188, 14})) << "band D from the last row of A";
    EXPECT_EQ(at(100, 159), (native::Color{145, 188, 14}));
    // Grey rules under the rows, near their right end (the band's shrunk signature line
    // runs under the last one further left): four of five rows, not the number's (the last
    // row reaches into the band at this size). Rows 0 and 199 are the border.
    std::vector<int> rules;
    // Runs down a single column and collects the rows with the exact rule colour, so each rule one
    // pixel thick gives one entry.
    for (int y = 1; y < 199; ++y)
        if (at(378, y) == (native::Color{128, 128, 128}))
            rules.push_back(y);
    ASSERT_EQ(rules.size(), 4U);
    // Counted from the top, the row after the second rule is the one without a rule, so the next
    // gap spans two rows. With regular gaps of 20 it would be 40, well over the required 30.
    const int gapAfterSecond = rules[2] - rules[1];
    const int regularGap = rules[1] - rules[0];
    EXPECT_GT(gapAfterSecond, regularGap + regularGap / 2) << "the certificate number row has none";
    EXPECT_EQ(rules[3] - rules[2], regularGap);

    certificate.setVisible(0);
    // Wipes the first painting with a colour the certificate does not use, so panel pixels left
    // from before cannot be counted.
    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{1, 2, 3});
    certificate.paint(&drawable, certificate.getBounds());
    EXPECT_EQ(count(native::Color{0, 64, 96}, 0, 0, 400, 200), 0) << "not showing: background only";
}

TEST_F(Printing, GiftCertificatePrintsInTheTopThirdOfTheSheet)
{
    native::pushModalAnswer({1, "PDF"});
    tyxGiftCertificate certificate;
    certificate.setTexts(u"", u"Corner Shop", u"GC-77", u"Ann Lee", u"Bob Ray", u"Cyd", u"20301231", u"", u"25");
    // print reports through getLastPrintError and getLastOutputFile, so the error is checked
    // before the file is read.
    certificate.print();
    ASSERT_TRUE(certificate.getLastPrintError().isEmpty()) << certificate.getLastPrintError().toUtf8();
    const std::string pdf = certificate.getLastOutputFile().toUtf8();
    const std::string text = pageText(pdf, 1);
    for (const char* expected : {"Gift", "Certificate", "$25.00", "GC-77", "PURCHASED FOR: Ann Lee", "Corner Shop"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    const std::string png = (folder / "gift").string();
    // At 20 dots an inch a Letter sheet is 170 by 220 pixels. The samples are then taken in column
    // 42, at row 36 within the top third and at row 110 in the middle of the sheet.
    runOutput("pdftoppm -r 20 -gray -singlefile '" + pdf + "' '" + png + "'");
    GreyMap map;
    ASSERT_TRUE(readGreyMap(png + ".pgm", map));
    auto row = [&](int y) { return map.at(map.width / 4, y); };
    EXPECT_LT(row(map.height / 6), 100) << "the dark panel in the top third";
    EXPECT_GT(row(map.height / 2), 250) << "the rest of the sheet stays white";
}

TEST_F(Printing, GiftCertificateThroughTheTestQueue)
{
    const char* queue = std::getenv("VEXA_CUPS_QUEUE");
    const char* output = std::getenv("VEXA_CUPS_OUTPUT");
    ASSERT_TRUE(queue != nullptr && output != nullptr) << "the CUPS test server is not running (scripts/servers/cups.sh)";
    // Held until the test ends. The result is read from a fixed file name in the output folder, so
    // another job printed meanwhile could replace it.
    const CupsQueueLock queueTurn(output);
    native::pushModalAnswer({1, queue});
    tyxGiftCertificate certificate;
    certificate.setTexts(u"", u"Queue Shop", u"GC-Q1", u"Dee", u"Eve", u"Fay", u"20301231", u"", u"40");
    certificate.print();
    ASSERT_TRUE(certificate.getLastPrintError().isEmpty()) << certificate.getLastPrintError().toUtf8();
    EXPECT_TRUE(certificate.getLastOutputFile().isEmpty()) << "a queue keeps no file";
    std::string text;
    // Waits up to 300 times 100 milliseconds, about 30 seconds plus the time of the commands. A
    // completed job alone does not end the wait, since it may be an earlier one; the certificate
    // number has to appear in the file.
    for (int i = 0; i < 300 && text.find("GC-Q1") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (runOutput("lpstat -W completed -o " + std::string(queue) + " 2>/dev/null").empty())
            continue;
        text = pageText(std::string(output) + "/printed.pdf", 1);
    }
    EXPECT_NE(text.find("GC-Q1"), std::string::npos);
    EXPECT_NE(text.find("$40.00"), std::string::npos);
}

TEST_F(Printing, PagesTakeTheQueuesDefaultMediaOrLetter)
{
    double width = 0, height = 0;
    // Sizes are in points, 72 to the inch, so 612 by 792 is 8.5 by 11 inches.
    native::defaultPageSize("PDF", width, height);
    EXPECT_EQ(width, 612);
    EXPECT_EQ(height, 792);
    native::defaultPageSize("No Such Queue", width, height);
    EXPECT_EQ(width, 612) << "a queue that cannot be asked gives Letter";
    const char* queue = std::getenv("VEXA_CUPS_QUEUE");
    ASSERT_NE(queue, nullptr) << "the CUPS test server is not running (scripts/servers/cups.sh)";
    native::defaultPageSize(queue, width, height);
    // The generic PDF queue's default media: Letter or A4 by the machine's paper size.
    const bool letter = std::abs(width - 612) < 1 && std::abs(height - 792) < 1;
    const bool a4 = std::abs(width - 595.3) < 1 && std::abs(height - 841.9) < 1;
    EXPECT_TRUE(letter || a4) << width << " x " << height;
}

// The dialog itself, with posted clicks while its loop runs.
class PrintDialogClicks : public Printing {
protected:
    // Static because the timer takes a plain function, which cannot carry the step of the current
    // case.
    static std::function<void()>& script()
    {
        static std::function<void()> step;
        return step;
    }
    // Empties the slot before running the step, so a tick that arrives during or after it finds
    // nothing to do. The explicit null is needed because a moved-from std::function is not
    // guaranteed to be empty.
    static void runScript(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        if (script()) {
            auto step = std::move(script());
            script() = nullptr;
            step();
        }
    }
};

TEST_F(PrintDialogClicks, APrinterButtonChoosesAndCancelOrEscapeChooseNothing)
{
    // The Cancel case also picks a printer first, which shows that a click on a printer button
    // counts only once OK confirms it.
    struct {
        const char* name;
        bool pickLast;
        int finish; // 0 OK, 1 Cancel, 2 Escape
        bool accepted;
    } cases[] = {{"last printer, OK", true, 0, true}, {"Cancel", true, 1, false}, {"Escape", false, 2, false}};
    for (const auto& c : cases) {
        tyxFrame frame;
        tyxPrintDialog dialog;
        // Refers to the dialog and the case by reference, so it may run only within this pass of
        // the loop. The button positions are read when the timer fires, with the dialog already
        // up, and 5 units inward lands the click inside the button.
        script() = [&] {
            const native::WindowHandle handle = native::getActiveWindow();
            if (c.pickLast) {
                const tyxRect b = dialog.getPrinterButton(dialog.getPrinterCount() - 1)->getBounds();
                native::postInput(handle, mouse(native::MessageCode::leftButtonDown, b.x + 5, b.y + 5));
                native::postInput(handle, mouse(native::MessageCode::leftButtonUp, b.x + 5, b.y + 5));
            }
            if (c.finish == 2) {
                native::postInput(handle, key(native::vk::escape));
            } else {
                const tyxRect b = (c.finish == 0 ? dialog.getOkButton() : dialog.getCancelButton()).getBounds();
                native::postInput(handle, mouse(native::MessageCode::leftButtonDown, b.x + 5, b.y + 5));
                native::postInput(handle, mouse(native::MessageCode::leftButtonUp, b.x + 5, b.y + 5));
            }
        };
        // Started before dialog.run, which blocks until the posted input ends the dialog, and
        // stopped before the frame that owns the timer goes.
        native::setTimer(frame.getHandle(), 1, 10, &runScript);
        dialog.run(&frame);
        native::killTimer(frame.getHandle(), 1);
        EXPECT_EQ(dialog.getResult(), c.accepted ? 1 : 0) << c.name;
        // A dialog left by Cancel or Escape must report an empty printer name, not the one clicked
        // before.
        EXPECT_EQ(dialog.getChosenPrinter().toUtf8(), c.accepted ? "PDF" : "") << c.name;
    }
}

} // namespace

// Emoji print as outlines of a monochrome font (Symbola), not as empty boxes: the PDF
// embeds that font for them, and the letters around them read back.
TEST_F(Printing, EmojiPrintAsOutlinesOfAMonochromeFont)
{
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    ASSERT_TRUE(printer.startDocument());
    printer.beginLine(0, 0, 0);
    addTextCell(printer, u"Pizza 🍕 Cake 🎂 Tart 🍰");
    ASSERT_EQ(printer.printLine(), 1);
    ASSERT_EQ(printer.endDocument(), 1);
    const std::string pdf = printer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    // pdffonts lists the fonts the document uses, so the check is on the font that drew the emoji
    // and not on their looks.
    const std::string fonts = pdfReader::runOutput("pdffonts '" + pdf + "' 2>/dev/null");
    EXPECT_NE(fonts.find("Symbola"), std::string::npos) << fonts;
    EXPECT_NE(pageText(pdf, 1).find("Pizza"), std::string::npos);
}

// Emoji of the later Unicode versions, which Symbola lacks, print as the outlines of GNU
// Unifont's upper planes: each reads back as itself, not as the box a missing one becomes.
TEST_F(Printing, LaterEmojiPrintAsOutlinesToo)
{
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    ASSERT_TRUE(printer.startDocument());
    // Unicode 10, 11, 12 and 13: a giraffe, a flamingo, a yawn, a ringed planet, a boomerang.
    const char16_t* const emoji[] = {u"\U0001F992", u"\U0001F9A9", u"\U0001F971", u"\U0001FA90", u"\U0001FA83"};
    // One line for each emoji, so a failed print points to a single character.
    for (const char16_t* one : emoji) {
        printer.beginLine(0, 0, 0);
        // The joined string lives to the end of this statement, which covers the call that takes
        // its pointer.
        addTextCell(printer, (tyxString(u"Item ") + one).c_str());
        ASSERT_EQ(printer.printLine(), 1);
    }
    ASSERT_EQ(printer.endDocument(), 1);
    const std::string pdf = printer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    const std::string text = pageText(pdf, 1);
    for (const char16_t* one : emoji)
        EXPECT_NE(text.find(tyxString(one).toUtf8()), std::string::npos) << tyxString(one).toUtf8() << " in:\n" << text;
    // A character replaced by the box would show up here, even if the search above were changed.
    EXPECT_EQ(text.find("\u25A1"), std::string::npos) << text;
    const std::string fonts = pdfReader::runOutput("pdffonts '" + pdf + "' 2>/dev/null");
    EXPECT_NE(fonts.find("Unifont"), std::string::npos) << fonts;
    // No font with "Emoji" in its name may be used; together with the line before, this ties the
    // outlines to Unifont.
    EXPECT_EQ(fonts.find("Emoji"), std::string::npos) << fonts;
}

// Right-to-left names print shaped and read back from the PDF as typed, so a search of the
// document finds them (as it finds them in a PDF that a word processor writes); Latin text
// beside them, and an underlined name, still read back.
TEST_F(Printing, RightToLeftNamesReadBackAsTyped)
{
    native::pushModalAnswer({1, "PDF"});
    tyxLinePrinter printer;
    ASSERT_TRUE(printer.startDocument());
    // Arabic and Hebrew names of two words, with a Latin one as a control that must pass in the
    // same way.
    const char16_t* const names[] = {u"قهوة مختصة", u"محمد علي", u"שלום עולם", u"سلام إلهام", u"Plain Latin 42"};
    for (const char16_t* name : names) {
        printer.beginLine(0, 0, 0);
        addTextCell(printer, name);
        ASSERT_EQ(printer.printLine(), 1);
    }
    printer.beginLine(0, 0, 0);
    // Mixes both directions in one cell. Its Latin parts are searched for separately below, on
    // either side of the name.
    addTextCell(printer, u"Order 7 for محمد علي paid");
    ASSERT_EQ(printer.printLine(), 1);
    printer.beginLine(0, 0, 0);
    printer.addCell(u"סוף הרשימה", 1, 0, 1, tyxColor(255, 255, 255), tyxColor(0, 0, 0), u"Arial", 12, 0, 0, 0, 1);
    ASSERT_EQ(printer.printLine(), 1);
    ASSERT_EQ(printer.endDocument(), 1);
    const std::string pdf = printer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    // Read both in pdftotext's default order and in its layout mode, because the two put the text
    // together differently; whole names must be found in both.
    for (const char* mode : {"", "-layout "}) {
        const std::string text = pdfReader::runOutput(std::string("pdftotext ") + mode + "'" + pdf + "' - 2>/dev/null");
        for (const char16_t* name : names)
            EXPECT_NE(text.find(tyxString(name).toUtf8()), std::string::npos)
                << "pdftotext " << mode << "misses " << tyxString(name).toUtf8() << " in:\n" << text;
        for (const char* part : {"סוף הרשימה", "Order 7 for", "paid"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in:\n" << text;
    }
    // In the order of the page's content every word is still whole.
    const std::string raw = pdfReader::runOutput("pdftotext -raw '" + pdf + "' - 2>/dev/null");
    // Looks for single words instead of whole names, because the raw order follows the page's
    // content, where the words of a right-to-left line need not stand in reading order.
    for (const char* word : {"قهوة", "مختصة", "محمد", "שלום", "עולם", "Latin"})
        EXPECT_NE(raw.find(word), std::string::npos) << word << " in:\n" << raw;
}

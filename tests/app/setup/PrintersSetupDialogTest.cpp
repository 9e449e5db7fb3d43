/*
 * Plays scripted user steps against the printer setup dialog and compares the printer file it
 * leaves on disk, byte for byte, with files built here by hand. A test describes records as Stored
 * values, fileOf turns them into bytes, writeFile may put such a file in place before the dialog
 * opens, and runSetup plays the script and hands back the dialog's result. Afterwards difference
 * names the first byte that departs. Several tests also read the file back through the
 * application's settings calls, because some values change on reading. The file at path() is the
 * state shared by the test, the dialog and those calls, and the scripts end with a step that
 * closes the dialog.
 */
#include "SetupFixture.h"

#include "app/sales/StartingCashReceipt.h"
#include "app/setup/PrintersSetupDialog.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/InstalledPrinters.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxPrinterRecordManager.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetFontDialog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include "tests/support/CupsQueueLock.h"
#include "tests/support/PdfReader.h"

namespace {

using PrinterSetup = PrintersSetupDialog;

// One record as the file layout gives it: texts UTF-16LE zero-filled in their fields,
// flags "Y"/"N", the kind as a 32-bit little-endian number, the size as a double and the
// margins as whole numbers "left|top|right|bottom".
struct Stored {
    // Empty when no printer is chosen; the list's "No Selection" entry is stored as an empty name
    // too.
    std::u16string name;
    char receipt = 'N';
    char active = 'N';
    char spare = 'N';
    // 11 marks the receipt record, 12 the kitchen record and 10 the report record. Any other
    // number, such as the 7 used in one case below, belongs to no section and is gone after a
    // save.
    int kind = 0;
    std::u16string port;
    std::u16string font = u"Arial";
    // A double, so a fraction such as 9.5 survives in a record that is passed through without
    // being edited.
    double size = 10;
    std::u16string margins = u"0|0|0|0";
};

// Builds one 1720-byte record by writing the fields at fixed offsets. The texts have to fit their
// fields, since nothing here checks: the name has 1024 bytes (512 UTF-16 units), the port 60 bytes
// (30 units), the font 100 bytes (50 units) and the margins the last 512.
std::string recordBytes(const Stored& r)
{
    // Starting from zeros matters for the comparison: the three bytes after a flag and the rest of
    // a text field stay zero, so the dialog must write zeros there as well to match.
    std::string bytes(1720, '\0');
    // Splits a unit into low byte, then high byte: "P" (0x50) at offset 0 becomes 50 00. No
    // terminator is written, as the zero fill already supplies it.
    auto put = [&bytes](std::size_t at, const std::u16string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            bytes[at + 2 * i] = static_cast<char>(text[i] & 0xFF);
            bytes[at + 2 * i + 1] = static_cast<char>(text[i] >> 8);
        }
    };
    put(0, r.name);
    bytes[1024] = r.receipt;
    bytes[1028] = r.active;
    bytes[1032] = r.spare;
    // Lowest byte first, so kind 11 becomes 0B 00 00 00 at offsets 1036 to 1039.
    for (int i = 0; i < 4; ++i)
        bytes[1036 + static_cast<std::size_t>(i)] = static_cast<char>((static_cast<unsigned>(r.kind) >> (8 * i)) & 0xFF);
    put(1040, r.port);
    put(1100, r.font);
    unsigned char size[8];
    std::memcpy(size, &r.size, 8); // the machine is little-endian like the file
    for (int i = 0; i < 8; ++i)
        bytes[1200 + static_cast<std::size_t>(i)] = static_cast<char>(size[i]);
    put(1208, r.margins);
    return bytes;
}

// Puts a four-byte count before the records. Three records give 4 + 3 * 1720 = 5164 bytes.
std::string fileOf(const std::vector<Stored>& records)
{
    std::string bytes(4, '\0');
    // Fills the lowest count byte and leaves the other three zero, which is enough for lists of up
    // to 255 records.
    bytes[0] = static_cast<char>(records.size());
    for (const Stored& r : records)
        bytes += recordBytes(r);
    return bytes;
}

// "" when equal; else where the first byte differs, by record and offset in it.
std::string difference(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return "";
    std::size_t at = 0;
    // Stops at the end of the shorter string when one is a prefix of the other; the position then
    // equals the shorter length, and the side that ran out is reported as "end".
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    std::string where = "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
                        "; first difference at byte " + std::to_string(at);
    // The first four bytes are the count and belong to no record. A difference at byte 2764 gives
    // (2764 - 4) / 1720 = 1 and a remainder of 1040, so it is the port of the second record,
    // records being counted from 0.
    if (at >= 4)
        where += " (record " + std::to_string((at - 4) / 1720) + ", offset " + std::to_string((at - 4) % 1720) + ")";
    // The cast to unsigned char makes bytes from 0x80 up print as 128 to 255 instead of as
    // negative numbers where char is signed.
    auto byteAt = [](const std::string& s, std::size_t i) {
        return i < s.size() ? std::to_string(static_cast<unsigned char>(s[i])) : std::string("end");
    };
    return where + ": " + byteAt(actual, at) + " instead of " + byteAt(expected, at);
}

using pdfReader::runOutput;

// Name of the print queue of the CUPS test server, taken from the environment. An unset variable
// gives an empty string, which the tests that need the queue turn into a failure with a hint, so
// nothing is built from a null pointer.
std::string testQueue()
{
    const char* queue = std::getenv("VEXA_CUPS_QUEUE");
    return queue == nullptr ? std::string() : std::string(queue);
}

// The receipt kitchen and report records of a dialog whose controls were not touched.
Stored initialReceipt() { return Stored{u"", 'N', 'N', 'N', 11, u"", u"Arial", 10, u"0|0|0|0"}; }
// The zero margins are what untouched fields write. They hold for a kitchen record that was not in
// the file beforehand: once such a record has been read, its zeros have become 5 and a save writes
// "5|5|5|5" instead.
Stored initialKitchen() { return Stored{u"", 'N', 'N', 'N', 12, u"", u"Arial", 10, u"0|0|0|0"}; }
// Last in the file though it has the lowest kind: a save writes receipts, kitchen, reports, so the
// kinds run 11, 12, 10.
Stored initialReport() { return Stored{u"", 'N', 'N', 'N', 10, u"", u"Arial", 10, u"0|0|0|0"}; }

// Adds to the setup fixture the printer file's path and raw contents, a runner for the dialog,
// ready-made closing steps and helpers that fill in or read a section's controls.
class PrintersSetupTest : public SetupFixture {
protected:
    // A fatal failure in the base SetUp ends that function but not this one, hence the check
    // before going on.
    void SetUp() override
    {
        SetupFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The tests write and read path() while the dialog and the printing services go by the
        // application's own setting. If the two differed, the comparisons would look at a file the
        // dialog never touches.
        ASSERT_EQ(utf8(theApplication().getPrinterSettingsPath()), path());
    }

    std::string path() const { return folder + "/tyxPrinters.dat"; }
    // Reads the raw bytes without any decoding. A file that cannot be opened gives an empty
    // string, which difference then reports as size 0.
    std::string fileBytes() const
    {
        std::ifstream in(path(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end
    // of the statement, before a dialog can open the file.
    void writeFile(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }

    // Opens the dialog over the main frame while the script acts on it, and returns 1 after a save
    // and 0 after any other close. The starting value of -1 remains if the dialog was never shown,
    // so that case cannot pass for a cancel.
    int runSetup(std::vector<Step> script, int showKitchen = 0)
    {
        int result = -1;
        run(std::move(script), [&result, showKitchen](tyxFrame& main) {
            PrinterSetup setup;
            // Has to be set before showModal, where the dialog is put on screen; with 1 the
            // kitchen tab appears as a third tab.
            setup.showKitchenPrinter = showKitchen;
            setup.showModal(&main);
            // Copied out here because the dialog is a local of this callback and is gone when it
            // ends.
            result = setup.result;
        });
        return result;
    }
    // The button is looked up through a callback, since the dialog does not exist yet when the
    // script is put together.
    static Step clickSave() { return click<PrinterSetup>([](PrinterSetup& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickCancel()
    {
        return click<PrinterSetup>([](PrinterSetup& d) -> const tyxButton& { return d.getCancelButton(); });
    }
    // Ends the dialog through its window handle instead of a button or key, as its own way of
    // leaving without a save.
    static Step closeBox()
    {
        return [](tyxWindow&, native::WindowHandle h) {
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(h, close);
        };
    }
    // Sets a section's controls as a user would leave them.
    static void enter(PrinterSetupSection& s, const tyxString& printer, const tyxString& port, bool receipt,
                      const tyxString& size, int left, int top, int right, int bottom)
    {
        // An expectation that does not stop the step: a printer missing from the list is reported
        // by name and the remaining controls are still filled in.
        EXPECT_TRUE(s.getPrinterList().setSelectedText(printer)) << printer.toUtf8();
        // An empty port means "leave the list alone", as needed for the report section, which has
        // no port.
        if (!port.isEmpty()) {
            EXPECT_TRUE(s.getPortList().setSelectedText(port));
        }
        s.getReceiptPrinterBox().setChecked(receipt);
        s.getFontSizeField().setText(size);
        s.getLeftMargin().setValue(left);
        s.getTopMargin().setValue(top);
        s.getRightMargin().setValue(right);
        s.getBottomMargin().setValue(bottom);
    }
    // Collects what the user sees in the list. The hidden value that goes with an entry is
    // dropped, so a test that cares about it has to ask for the item itself.
    static std::vector<std::string> itemTexts(tyxComboBox& box)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < static_cast<int>(box.getItemCount()); ++i) {
            tyxString text, value;
            box.getItem(i, text, value);
            texts.push_back(text.toUtf8());
        }
        return texts;
    }
    static std::string captionOf(PrinterSetupSection& s, const tyxComponent& control)
    {
        tyxLabel* label = s.getLayout().captionOf(&control);
        return label == nullptr ? std::string("<none>") : label->getText().toUtf8();
    }
};

// Checks the dialog as first opened, with no printer file: tabs, captions, lists and starting
// values, then that Escape and Cancel leave the disk alone. The second run asks for the kitchen
// tab.
TEST_F(PrintersSetupTest, OpensWithTwoTabsTheInstalledPrintersAndTheInitialValues)
{
    std::vector<tyxString> installed;
    // The expected list comes from the machine itself, so the test does not depend on which
    // printers are installed. They follow "No Selection", which makes 1 the index of the first
    // real printer.
    listInstalledPrinters(installed);
    std::vector<std::string> expectedPrinters{"No Selection"};
    for (const tyxString& name : installed)
        expectedPrinters.push_back(name.toUtf8());
    const int result = runSetup({with<PrinterSetup>([&](PrinterSetup& d) {
                                     EXPECT_EQ(utf8(d.getTitle()), "Printer Setup");
                                     EXPECT_NEAR(d.getBounds().width, 480, 1);
                                     EXPECT_NEAR(d.getBounds().height, 460, 1);
                                     EXPECT_EQ(d.getSaveButton().getBounds().width, 100);
                                     EXPECT_EQ(d.getSaveButton().getBounds().height, 30);
                                     for (const tyxButton* button : std::initializer_list<const tyxButton*>{&d.getSaveButton(), &d.getCancelButton(),
                                                                     &d.getReceiptSection().getSelectFontButton()})
                                         EXPECT_TRUE(std::filesystem::exists(button->getImage().toUtf8()))
                                             << button->getImage().toUtf8();
                                     tyxTabBar& bar = d.getTabs().getTabBar();
                                     ASSERT_EQ(bar.getTabCount(), 2);
                                     EXPECT_EQ(utf8(bar.getTabName(0)), "Station Printer");
                                     EXPECT_EQ(utf8(bar.getTabName(1)), "Report Printer");
                                     // The kitchen section is included although its tab is not
                                     // shown in this run: it is built and filled all the same, and
                                     // its record is part of a save.
                                     for (PrinterSetupSection* s :
                                          {&d.getReceiptSection(), &d.getReportSection(), &d.getKitchenSection()}) {
                                         EXPECT_EQ(itemTexts(s->getPrinterList()), expectedPrinters);
                                         tyxString text, value;
                                         s->getPrinterList().getItem(0, text, value);
                                         EXPECT_EQ(utf8(value), "NOSELECTION");
                                         // -1 means nothing is selected yet and differs from index
                                         // 0, the explicit "No Selection" entry.
                                         EXPECT_EQ(s->getPrinterList().getSelectedIndex(), -1);
                                         EXPECT_EQ(s->getPortList().getSelectedIndex(), -1);
                                         EXPECT_EQ(utf8(s->getFontNameField().getText()), "Arial");
                                         EXPECT_EQ(s->getFontNameField().isEnabled(), 0);
                                         EXPECT_EQ(s->getFontSizeField().getText().toLong(), 10);
                                         // The margin fields start blank, not with "0"; a save
                                         // nevertheless writes blank margins as 0.
                                         EXPECT_EQ(utf8(s->getLeftMargin().getText()), "");
                                         EXPECT_EQ(s->getReceiptPrinterBox().isChecked(), 0);
                                         EXPECT_EQ(utf8(s->getPanel().getPanelTitle()), utf8(s->getTabName()));
                                     }
                                     PrinterSetupSection& r = d.getReceiptSection();
                                     EXPECT_EQ(itemTexts(r.getPortList()),
                                               (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4", "LPT1",
                                                                         "LPT2", "LPT3", "LPT4"}));
                                     EXPECT_EQ(captionOf(r, r.getPrinterList()), "Printer: ");
                                     EXPECT_EQ(captionOf(r, r.getPortList()), "Port:");
                                     EXPECT_EQ(captionOf(r, r.getFontNameField()), "Font Name:");
                                     EXPECT_EQ(captionOf(r, r.getFontSizeField()), "Font Size:");
                                     EXPECT_EQ(captionOf(r, r.getLeftMargin()), "Margins-Left:");
                                     EXPECT_EQ(captionOf(r, r.getTopMargin()), "Top:");
                                     EXPECT_EQ(captionOf(r, r.getRightMargin()), "Right:");
                                     EXPECT_EQ(captionOf(r, r.getBottomMargin()), "Bottom:");
                                     EXPECT_EQ(utf8(r.getReceiptPrinterBox().getText()), "Is Receipt Printer");
                                     EXPECT_EQ(utf8(r.getSelectFontButton().getText()), "Select Font");
                                     EXPECT_EQ(utf8(r.getHeading().getText()), "Settings for Customer Receipts");
                                     EXPECT_EQ(utf8(d.getReportSection().getHeading().getText()),
                                               "Settings for Back-office Reports");
                                     EXPECT_EQ(utf8(d.getKitchenSection().getHeading().getText()),
                                               "Settings for Kitchen Printouts");
                                     PrinterSetupSection& reports = d.getReportSection();
                                     EXPECT_EQ(captionOf(reports, reports.getPortList()), "<none>")
                                         << "reports have no port";
                                     // A control without a parent is not part of the window. That
                                     // is why a saved report record has an empty port and 'N' for
                                     // the receipt flag.
                                     EXPECT_EQ(reports.getPortList().getParent(), nullptr);
                                     EXPECT_EQ(reports.getReceiptPrinterBox().getParent(), nullptr);
                                     EXPECT_EQ(r.getActiveBox().getParent(), nullptr) << "never placed";
                                     // A width above zero shows that the layout really gave the
                                     // last margin field a place.
                                     EXPECT_GT(r.getBottomMargin().getBounds().width, 0);
                                 }),
                                 snapshot("printer_setup"), pressKey(native::vk::escape)});
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(std::filesystem::exists(path())) << "Escape writes nothing";
    // The test framework evaluates the streamed part only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();

    runSetup({with<PrinterSetup>([](PrinterSetup& d) {
                  tyxTabBar& bar = d.getTabs().getTabBar();
                  ASSERT_EQ(bar.getTabCount(), 3);
                  EXPECT_EQ(utf8(bar.getTabName(2)), "Kitchen Printer");
              }),
              clickCancel()},
             1);
    EXPECT_FALSE(std::filesystem::exists(path())) << "Cancel writes nothing";
}

// Fills in two sections and leaves the kitchen one alone, then compares the complete file. The
// kitchen record is still written, with its initial values, because a save puts down all three
// records whether or not a tab was visible.
TEST_F(PrintersSetupTest, SaveWritesTheThreeRecordsOfTheLayoutByteForByte)
{
    const std::string queue = testQueue();
    ASSERT_FALSE(queue.empty()) << "the CUPS test server is not running (scripts/servers/cups.sh)";
    const tyxString queueName = utf8ToWide(queue);
    const int result = runSetup({with<PrinterSetup>([&](PrinterSetup& d) {
                                     enter(d.getReceiptSection(), queueName, u"LPT2", true, u"12", 1, 2, 3, 4);
                                     // The empty port skips the port list, and the two zero
                                     // margins serve the reading checks at the end of the test.
                                     enter(d.getReportSection(), u"PDF", u"", false, u"9", 0, 7, 0, 12);
                                 }),
                                 snapshot("printer_setup_receipts"), clickSave()});
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(shown.empty()) << shown.front();
    const std::u16string queue16 = queueName.c_str();
    EXPECT_EQ(difference(fileBytes(), fileOf({Stored{queue16, 'Y', 'N', 'N', 11, u"LPT2", u"Arial", 12, u"1|2|3|4"},
                                   initialKitchen(), Stored{u"PDF", 'N', 'N', 'N', 10, u"", u"Arial", 9, u"0|7|0|12"}})), "");

    // The printing services read it back by kind; a margin of 0 reads as 5.
    tyxPrinterRecord receipt, report;
    ASSERT_TRUE(theApplication().getReceiptPrinterSettings(receipt));
    EXPECT_EQ(receipt.printerName, queueName);
    EXPECT_EQ(utf8(receipt.port), "LPT2") << "stored as chosen";
    EXPECT_EQ(receipt.fontSize, 12);
    ASSERT_TRUE(theApplication().getReportPrinterSettings(report));
    EXPECT_EQ(utf8(report.printerName), "PDF");
    // The file keeps "0|7|0|12"; the zeros turn into 5 on reading, while 7 and 12 pass unchanged.
    EXPECT_EQ(report.marginLeft, 5);
    EXPECT_EQ(report.marginTop, 7);
    EXPECT_EQ(report.marginRight, 5);
    EXPECT_EQ(report.marginBottom, 12);
}

// Loads a prepared file, saves without touching anything and checks what was kept. In the first
// case the later of two receipt records wins, "pdf" matches the installed "PDF" and is saved in
// that spelling, the record of kind 7 is dropped, and the report loses its port and its first two
// flags but keeps the third. In the second case an uninstalled printer and the port "USB9" become
// blank, and the sizes 60 and 7 become 10.
TEST_F(PrintersSetupTest, StoredRecordsComeBackAndEverySaveWritesReceiptsKitchenReports)
{
    struct Case {
        const char* what;
        std::vector<Stored> file;
        // What the sections show after loading.
        int receiptPrinterIndex;
        const char* receiptPort;
        long receiptSize;
        const char* reportLeft;
        // The file after an untouched Save.
        std::vector<Stored> saved;
    } cases[] = {
        {"an installed printer, a later record of a kind, other kinds and a report with flags and a port",
         {Stored{u"Old", 'Y', 'Y', 'N', 11, u"COM1", u"Arial", 11, u"1|1|1|1"},
          Stored{u"pdf", 'N', 'Y', 'N', 11, u"COM3", u"Courier", 14, u"2|3|4|6"},
          Stored{u"Kitchen Queue", 'Y', 'Y', 'Y', 12, u"LPT3", u"Courier", 9.5, u"0|2|0|3"},
          Stored{u"Elsewhere", 'Y', 'Y', 'Y', 7, u"COM2", u"Arial", 10, u"1|1|1|1"},
          Stored{u"PDF", 'Y', 'Y', 'Y', 10, u"COM4", u"Times", 20, u"8|8|8|8"}},
         -2, "COM3", 14, "8",
         {Stored{u"PDF", 'N', 'Y', 'N', 11, u"COM3", u"Courier", 14, u"2|3|4|6"},
          // Decoded once: the 0 margins became 5, the name and fraction stay.
          Stored{u"Kitchen Queue", 'Y', 'Y', 'Y', 12, u"LPT3", u"Courier", 9.5, u"5|2|5|3"},
          Stored{u"PDF", 'N', 'N', 'Y', 10, u"", u"Times", 20, u"8|8|8|8"}}},
        {"a printer that is no longer installed, a size outside 8 to 48 and an unknown port",
         {Stored{u"Gone Printer", 'N', 'N', 'N', 11, u"USB9", u"Arial", 60, u"3|3|3|3"},
          Stored{u"Gone Too", 'N', 'N', 'N', 10, u"", u"Arial", 7, u"0|0|0|0"}},
         -1, "", 10, "5",
         {Stored{u"", 'N', 'N', 'N', 11, u"", u"Arial", 10, u"3|3|3|3"}, initialKitchen(),
          Stored{u"", 'N', 'N', 'N', 10, u"", u"Arial", 10, u"5|5|5|5"}}},
    };
    // In the second case the file has no kitchen record, so the saved one has margins of 0,
    // whereas the report's zeros were read and come back as 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(fileOf(c.file));
        const int result = runSetup({with<PrinterSetup>([&](PrinterSetup& d) {
                                         PrinterSetupSection& r = d.getReceiptSection();
                                         const int pdf = r.getPrinterList().findItemByText(u"PDF");
                                         // The position of "PDF" depends on the machine, so -2 in
                                         // the table stands for "wherever PDF is"; other values
                                         // are compared as they are.
                                         EXPECT_EQ(r.getPrinterList().getSelectedIndex(),
                                                   c.receiptPrinterIndex == -2 ? pdf : c.receiptPrinterIndex);
                                         EXPECT_EQ(utf8(r.getPortList().getSelectedText()), c.receiptPort);
                                         EXPECT_EQ(r.getFontSizeField().getText().toLong(), c.receiptSize);
                                         EXPECT_EQ(utf8(d.getReportSection().getLeftMargin().getText()), c.reportLeft);
                                     }),
                                     clickSave()});
        EXPECT_EQ(result, 1);
        const std::string expected = fileOf(c.saved);
        const std::string bytes = fileBytes();
        // The file may be longer than the three records just saved: the first case starts with
        // five, 8604 bytes, and what lies after byte 5164 is left out of the comparison.
        ASSERT_GE(bytes.size(), expected.size());
        EXPECT_EQ(difference(bytes.substr(0, expected.size()), expected), "");
        std::vector<tyxPrinterRecord> loaded;
        // Reads the file through the record manager to show that leftover bytes do no harm: the
        // count now says 3, so three records come back.
        ASSERT_TRUE(tyxPrinterRecordManager(utf8ToWide(path())).loadPrinters(loaded));
        ASSERT_EQ(loaded.size(), 3u) << "the count governs: old records past it are not read";
        std::filesystem::remove(path());
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Shows that the dialog stores what was entered, even out of range, and that the correction
// happens on reading. Size 6 is written as 6 and size 49 as 49, yet both are read as 10, the
// accepted range being 8 to 48. Likewise a margin of 0 is written as 0 and read as 5.
TEST_F(PrintersSetupTest, NoSelectionAMarginOfZeroAndASizeOutOfRangeAsThePrintingServicesReadThem)
{
    writeFile(fileOf({Stored{u"PDF", 'Y', 'Y', 'N', 11, u"COM2", u"Arial", 12, u"4|4|4|4"}, initialKitchen(),
                      Stored{u"PDF", 'N', 'N', 'N', 10, u"", u"Arial", 12, u"4|4|4|4"}}));
    runSetup({with<PrinterSetup>([](PrinterSetup& d) {
                  PrinterSetupSection& r = d.getReceiptSection();
                  EXPECT_EQ(utf8(r.getPrinterList().getSelectedText()), "PDF");
                  EXPECT_TRUE(r.getPrinterList().setSelectedIndex(0)); // "No Selection"
                  r.getLeftMargin().setValue(0);
                  r.getFontSizeField().setText(u"6");
                  d.getReportSection().getFontSizeField().setText(u"49");
                  // A blanked margin is stored as 0, giving "4|0|4|4", and is then read as 5 like
                  // a typed zero.
                  d.getReportSection().getTopMargin().setText(u"");
              }),
              clickSave()});
    // The kitchen record goes back as read: its margins of 0 were read as 5.
    EXPECT_EQ(difference(fileBytes(), fileOf({Stored{u"", 'Y', 'Y', 'N', 11, u"COM2", u"Arial", 6, u"0|4|4|4"},
                                              Stored{u"", 'N', 'N', 'N', 12, u"", u"Arial", 10, u"5|5|5|5"},
                                   Stored{u"PDF", 'N', 'N', 'N', 10, u"", u"Arial", 49, u"4|0|4|4"}})), "");
    tyxPrinterRecord receipt, report;
    ASSERT_TRUE(theApplication().getReceiptPrinterSettings(receipt));
    // Choosing "No Selection" clears the stored name, while the flags, the port and the other
    // margins of the loaded record stay.
    EXPECT_EQ(utf8(receipt.printerName), "");
    EXPECT_EQ(receipt.marginLeft, 5);
    EXPECT_EQ(receipt.marginTop, 4);
    EXPECT_EQ(receipt.fontSize, 10);
    ASSERT_TRUE(theApplication().getReportPrinterSettings(report));
    EXPECT_EQ(report.fontSize, 10);
    EXPECT_EQ(report.marginTop, 5);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A file that gives no complete record must neither stop the dialog from opening nor show a
// message, and a save must replace it with three full records.
TEST_F(PrintersSetupTest, AMissingOrUnreadableFileOpensWithTheInitialValuesAndSaveWritesAWholeFile)
{
    struct Case {
        const char* what;
        bool present;
        // The literals are passed with an explicit length because they contain zero bytes, at
        // which a plain conversion would stop. "\x05\x00\x00\x00" with length 4 is a count of five
        // with nothing after it; the two-byte one does not even fill the count.
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"shorter than its count", true, std::string("\x02\x00", 2)},
        {"a count without records", true, std::string("\x05\x00\x00\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The save at the end of a round leaves a file behind, so it is removed before the next.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(path());
        if (c.present)
            writeFile(c.bytes);
        runSetup({with<PrinterSetup>([](PrinterSetup& d) {
                      for (PrinterSetupSection* s : {&d.getReceiptSection(), &d.getReportSection()}) {
                          EXPECT_EQ(s->getPrinterList().getSelectedIndex(), -1);
                          EXPECT_EQ(utf8(s->getFontNameField().getText()), "Arial");
                          EXPECT_EQ(utf8(s->getTopMargin().getText()), "");
                      }
                  }),
                  clickSave()});
        // Compares the complete file, length included, so a wrong count or bytes left from the
        // damaged file would show.
        EXPECT_EQ(difference(fileBytes(), fileOf({initialReceipt(), initialKitchen(), initialReport()})), "");
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The first save fails, the dialog stays open with a message, and after the obstacle is removed
// Enter saves the same values. The order of the steps matters: the folder must still be there for
// the click and be gone before the key press.
TEST_F(PrintersSetupTest, AFailedWriteKeepsTheDialogOpenWithTheEnteredValues)
{
    // A folder where the file should be: it can be neither read nor written.
    std::filesystem::create_directory(path());
    const int result = runSetup({with<PrinterSetup>([](PrinterSetup& d) {
                                     enter(d.getReceiptSection(), u"PDF", u"COM4", true, u"16", 2, 2, 2, 2);
                                 }),
                                 clickSave(),
                                 with<PrinterSetup>([this](PrinterSetup& d) {
                                     // A fatal check, because back() on an empty list is
                                     // undefined.
                                     ASSERT_FALSE(shown.empty());
                                     EXPECT_EQ(shown.back(), "Unknown error: Error saving printer settings");
                                     // The result must still be 0 after the failed attempt;
                                     // otherwise closing the dialog now would look like a
                                     // completed save.
                                     EXPECT_EQ(d.result, 0);
                                     PrinterSetupSection& r = d.getReceiptSection();
                                     EXPECT_EQ(utf8(r.getPrinterList().getSelectedText()), "PDF");
                                     EXPECT_EQ(utf8(r.getPortList().getSelectedText()), "COM4");
                                     EXPECT_EQ(r.getFontSizeField().getText().toLong(), 16);
                                     EXPECT_EQ(utf8(r.getLeftMargin().getText()), "2");
                                     // This call removes a folder only if it is empty, so it also
                                     // fails if the failed save left something inside.
                                     std::filesystem::remove(path());
                                 }),
                                 pressKey(native::vk::returnKey)});
    EXPECT_EQ(result, 1) << "Enter saves once the file can be written";
    // The values typed before the failure arrive in the file without being entered again.
    EXPECT_EQ(difference(fileBytes(), fileOf({Stored{u"PDF", 'Y', 'N', 'N', 11, u"COM4", u"Arial", 16, u"2|2|2|2"},
                                   initialKitchen(), initialReport()})), "");
}

// Makes the same edits in each round and varies only the way the dialog is closed, so any
// difference in the file comes from the closing step.
TEST_F(PrintersSetupTest, OnlySaveAndEnterWrite)
{
    // One record, 1724 bytes, where a save writes three. A save is therefore visible in the file's
    // length as well as in its contents.
    const std::string before = fileOf({Stored{u"PDF", 'N', 'Y', 'N', 11, u"COM1", u"Arial", 12, u"4|4|4|4"}});
    struct Case {
        const char* what;
        Step close;
        int result;
        bool written;
    } cases[] = {
        {"Escape", pressKey(native::vk::escape), 0, false},
        {"Cancel", clickCancel(), 0, false},
        {"the close box", closeBox(), 0, false},
        {"Enter", pressKey(native::vk::returnKey), 1, true},
        {"Save", clickSave(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored for each round, so that no round starts from what another one saved.
        writeFile(before);
        const int result = runSetup({with<PrinterSetup>([](PrinterSetup& d) {
                                         // Clears the stored "PDF" name, so a write that should
                                         // not happen would change the record.
                                         d.getReceiptSection().getPrinterList().setSelectedIndex(0);
                                         d.getReportSection().getLeftMargin().setValue(9);
                                     }),
                                     c.close});
        EXPECT_EQ(result, c.result);
        if (c.written) {
            // Compares the first 5164 bytes, the count and three records. The receipt record keeps
            // its port, flag and margins and loses its name; the report record, absent before, has
            // the entered 9 and zeros for the blank margins.
            EXPECT_EQ(difference(fileBytes().substr(0, 4 + 3 * 1720),
                      fileOf({Stored{u"", 'N', 'Y', 'N', 11, u"COM1", u"Arial", 12, u"4|4|4|4"}, initialKitchen(),
                              Stored{u"", 'N', 'N', 'N', 10, u"", u"Arial", 10, u"9|0|0|0"}})), "");
        } else {
            // Without a save the complete file has to be unchanged, its length included.
            EXPECT_EQ(difference(fileBytes(), before), "");
        }
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Goes through the font chooser twice, once with OK and once with Cancel, and then saves. The
// chosen face and size must reach the receipt section alone and survive the cancelled second
// visit.
TEST_F(PrintersSetupTest, SelectFontTakesTheChosenFaceAndWholeSize)
{
    // Lives outside the script because one step fills it, later steps compare with it and the
    // stored record is checked against it after the dialog has closed.
    tyxString chosenFace;
    runSetup({with<PrinterSetup>([](PrinterSetup& d) { d.getReceiptSection().getFontSizeField().setText(u"12.75"); }),
              click<PrinterSetup>([](PrinterSetup& d) -> const tyxButton& { return d.getReceiptSection().getSelectFontButton(); }),
              with<tyxGetFontDialog>([&chosenFace](tyxGetFontDialog& f) {
                  // 12.75 opens as 12, so the fraction is cut off and not rounded to 13.
                  EXPECT_EQ(utf8(f.getSizeField().getText()), "12") << "opened with the whole size";
                  // At least two faces are needed to be able to choose a different one.
                  ASSERT_GT(f.getFaceBox().getItemCount(), 1);
                  // Picks a face other than the current one: index 0 leads to 1, anything else to
                  // 0. Choosing the same face again would prove nothing.
                  const int index = f.getFaceBox().getSelectedIndex() == 0 ? 1 : 0;
                  ASSERT_TRUE(f.getFaceBox().setSelectedIndex(index));
                  chosenFace = f.getFaceBox().getSelectedText();
                  f.getSizeField().setText(u"18");
                  f.getBoldBox().setChecked(true);
              }),
              click<tyxGetFontDialog>([](tyxGetFontDialog& f) -> const tyxButton& { return f.getOkButton(); }),
              with<PrinterSetup>([&chosenFace](PrinterSetup& d) {
                  EXPECT_EQ(d.getReceiptSection().getFontNameField().getText(), chosenFace);
                  EXPECT_EQ(d.getReceiptSection().getFontSizeField().getText().toLong(), 18);
                  // The report section still has its initial font, so the choice was not applied
                  // to both sections.
                  EXPECT_EQ(utf8(d.getReportSection().getFontNameField().getText()), "Arial");
              }),
              click<PrinterSetup>([](PrinterSetup& d) -> const tyxButton& { return d.getReceiptSection().getSelectFontButton(); }),
              click<tyxGetFontDialog>([](tyxGetFontDialog& f) -> const tyxButton& { return f.getCancelButton(); }),
              with<PrinterSetup>([&chosenFace](PrinterSetup& d) {
                  EXPECT_EQ(d.getReceiptSection().getFontNameField().getText(), chosenFace) << "a cancelled choice";
              }),
              clickSave()});
    tyxPrinterRecord receipt;
    ASSERT_TRUE(theApplication().getReceiptPrinterSettings(receipt));
    EXPECT_EQ(receipt.fontName, chosenFace);
    // 18 lies within 8 to 48, so reading returns it as stored.
    EXPECT_EQ(receipt.fontSize, 18);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Follows a printer from the dialog to paper: it is chosen and saved, a receipt is printed through
// the stored record, and the text of the resulting PDF is searched.
TEST_F(PrintersSetupTest, AReceiptPrintsThroughTheStoredReceiptPrinterOnTheTestQueue)
{
    const std::string queue = testQueue();
    const char* output = std::getenv("VEXA_CUPS_OUTPUT");
    ASSERT_TRUE(!queue.empty() && output != nullptr) << "the CUPS test server is not running (scripts/servers/cups.sh)";
    // Has a name so that it lasts until the end of the test. An unnamed object would be destroyed
    // at the end of this statement, before anything is printed or read back.
    const CupsQueueLock queueTurn(output);
    runSetup({with<PrinterSetup>([&queue](PrinterSetup& d) {
                  EXPECT_TRUE(d.getReceiptSection().getPrinterList().setSelectedText(utf8ToWide(queue)));
                  // The port is kept as chosen; printing goes by the printer's name alone.
                  EXPECT_TRUE(d.getReceiptSection().getPortList().setSelectedText(u"LPT1"));
                  d.getReceiptSection().getReceiptPrinterBox().setChecked(true);
              }),
              clickSave()});
    tyxPrinterRecord stored;
    ASSERT_TRUE(theApplication().getReceiptPrinterSettings(stored));
    EXPECT_EQ(utf8(stored.port), "LPT1");
    StartingCash cash;
    // Three times 20 plus 4.25 makes 60 + 4.25 = 64.25, the total looked for in the printed text.
    cash.captions[0] = u"20";
    cash.counts[0] = u"3";
    cash.otherAmount = u"4.25";
    // No box: the stored name is installed, so the print dialog never asks.
    ASSERT_TRUE(printStartingCashReceipt(u"SETUP-QUEUE-4711", cash));
    std::string text;
    // Printing goes on outside this process, so the result is polled: up to 300 rounds with a
    // pause of 100 ms, about 30 seconds plus the time the commands take. The loop ends as soon as
    // the marker text appears.
    for (int i = 0; i < 300 && text.find("SETUP-QUEUE-4711") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // While the queue lists no completed job there is no point in reading the PDF. A listed
        // job may also be an earlier one, which is why the marker, not the list, ends the loop.
        if (runOutput("lpstat -W completed -o " + queue + " 2>/dev/null").empty())
            continue;
        text = runOutput("pdftotext -layout '" + std::string(output) + "/printed.pdf' - 2>/dev/null");
    }
    EXPECT_NE(text.find("SETUP-QUEUE-4711"), std::string::npos) << text;
    EXPECT_NE(text.find("64.25"), std::string::npos) << text;
    // A relative name, so it looks in the working directory, where treating the port as a file
    // name would have left a file.
    EXPECT_FALSE(std::filesystem::exists("LPT1")) << "no device is made from the port";
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Opens the dialog through the registered admin screen opener instead of creating it directly, and
// checks that it comes up without the kitchen tab.
TEST_F(PrintersSetupTest, ThePanelsPrinterSettingsButtonOpensTheDialog)
{
    // Starts from an empty registration, so that the check below can succeed only through
    // installSetupScreens.
    clearAdminScreenOpeners();
    installSetupScreens();
    ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::PrinterSettings));
    // Set from inside the dialog's step, as proof that the dialog really opened.
    bool opened = false;
    run({with<PrinterSetup>([&opened](PrinterSetup& d) {
             opened = true;
             EXPECT_EQ(d.showKitchenPrinter, 0);
             EXPECT_EQ(d.getTabs().getTabBar().getTabCount(), 2);
         }),
         clickCancel()},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::PrinterSettings, &main); });
    EXPECT_TRUE(opened);
    // The openers are not held by any object of this test, so they are cleared here and not left
    // for whatever runs next.
    clearAdminScreenOpeners();
}

} // namespace

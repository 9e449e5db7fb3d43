/*
 * Checks the cash drawer code from its stored record up to a full opening. Settings are encoded
 * into a fixed 898-byte record, and openCashDrawer reads that record, then either sends the codes
 * to the mapped device or prints a line on the receipt printer. An opening that works adds a line
 * to the log, while a refused one shows a box and logs nothing. Tests store a record and map a
 * port first, then call openCashDrawer and look at the pseudo terminal, the boxes and the log.
 */
#include "SalesFixture.h"

#include "app/sales/CashDrawer.h"
#include "framework/core/tyxIniFile.h"
#include "framework/platform/ModalAnswers.h"
#include "tests/support/PseudoTerminal.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "tests/support/PdfReader.h"

namespace {

// Binary mode keeps the zero bytes and line ends as they are on disk. A file that cannot be opened
// gives an empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using pdfReader::runOutput;

class CashDrawer : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // An ASSERT that fails in the base SetUp does not stop this function, so it has to leave
        // by itself.
        if (HasFatalFailure())
            return;
        theApplication().setCurrentUser(u"E7", u"Ann", u"pw");
    }
    std::filesystem::path logPath() const { return folder / "tyxDrawerLog.txt"; }
    std::filesystem::path recordPath() const { return folder / "tyxDrawer.dat"; }

    // The port argument is simply the key written to the CashDrawer section, so the same helper
    // also sets BaudRate.
    void mapPort(const char16_t* port, const std::string& device)
    {
        tyxIniFile settings;
        settings.load(theApplication().getSettingsPath());
        settings.setValue(u"CashDrawer", port, utf8ToWide(device));
        ASSERT_TRUE(settings.saveAs(theApplication().getSettingsPath(), true));
    }
    // The first argument, false, selects the port. With true, openCashDrawer goes to the receipt
    // printer instead.
    void storePortMode(const char16_t* port, const char16_t* codes)
    {
        ASSERT_TRUE(writeCashDrawerSettings(false, port, u"Serial Port", codes, u"", true, true));
    }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const Box& box : boxes)
            texts.push_back(box.caption + "|" + box.text);
        return texts;
    }
};

TEST_F(CashDrawer, RecordRoundTripsAndReadsHandWrittenFlags)
{
    ASSERT_TRUE(writeCashDrawerSettings(false, u"USB2", u"USB Port", u"27,112,0,25,250", u"", true, false));
    const std::string bytes = readFile(recordPath());
    // The texts are two-byte units, low byte first. The flag takes bytes 0-1, the port 2-101, the
    // type 102-201, the codes 202-801, the reserved text 802-861, the other two flags 862-865, and
    // 32 zero bytes fill the rest: 2+100+100+600+60+4+32 = 898.
    ASSERT_EQ(bytes.size(), 898u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("N\0", 2));
    // The literal is split because "\0" followed directly by 2 would be read as the single octal
    // escape \02. The explicit length keeps the zero bytes in the string.
    EXPECT_EQ(bytes.substr(2, 10), std::string("U\0S\0B\0" "2\0\0\0", 10));
    EXPECT_EQ(bytes.substr(102, 4), std::string("U\0S\0", 4));
    EXPECT_EQ(bytes.substr(202, 6), std::string("2\0" "7\0,\0", 6));
    EXPECT_EQ(bytes.substr(862, 4), std::string("Y\0N\0", 4));
    EXPECT_EQ(bytes.substr(866), std::string(32, '\0'));

    // The flags start out opposite to the stored values, and reserved starts as x, so the load has
    // to write them all to pass.
    bool printer = true, paid = false, button = true;
    tyxString port, type, codes, reserved = u"x";
    ASSERT_TRUE(loadCashDrawerSettings(printer, port, type, codes, reserved, paid, button));
    EXPECT_FALSE(printer);
    EXPECT_EQ(port, u"USB2");
    EXPECT_EQ(type, u"USB Port");
    EXPECT_EQ(codes, u"27,112,0,25,250");
    EXPECT_EQ(reserved, u"");
    EXPECT_TRUE(paid);
    EXPECT_FALSE(button);
    const std::vector<unsigned char> again = encodeCashDrawerRecord(printer, port, type, codes, reserved, paid, button);
    EXPECT_EQ(std::string(again.begin(), again.end()), bytes) << "byte for byte";

    // Written by hand: odd flag values, garbage after a terminator, a field filled to its end.
    std::string hand(898, '\0');
    // A lower-case y does not switch the printer flag on. In the paid flag at byte 862, a
    // lower-case n does not switch it off either, so that one reads as true.
    hand[0] = 'y';
    hand.replace(2, 8, std::string("C\0O\0M\0" "3\0", 8));
    hand.replace(12, 4, std::string("\0\0Z\0", 4));
    // The 300 units fill bytes 202 to 801 and leave no room for a terminator. The reader has to
    // stop at the end of the field and return all 300.
    for (int i = 0; i < 300; ++i)
        hand.replace(202 + 2 * i, 2, std::string("7\0", 2));
    hand[862] = 'n';
    hand[864] = 'N';
    struct {
        std::string record;
        bool printer, paid, button;
    } flags[] = {
        {hand, false, true, false},
        {std::string("Y\0", 2) + hand.substr(2), true, true, false},
    };
    for (const auto& c : flags) {
        ASSERT_TRUE(decodeCashDrawerRecord(reinterpret_cast<const unsigned char*>(c.record.data()), c.record.size(),
                                           printer, port, type, codes, reserved, paid, button));
        EXPECT_EQ(printer, c.printer);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(button, c.button);
        EXPECT_EQ(port, u"COM3");
        EXPECT_EQ(codes.length(), 300);
    }
    // One byte short of a full record is refused outright, with no attempt at a partial read.
    EXPECT_FALSE(decodeCashDrawerRecord(reinterpret_cast<const unsigned char*>(hand.data()), 897, printer, port, type,
                                        codes, reserved, paid, button));

    // Texts longer than their fields are cut and never spill into the next field.
    const std::vector<unsigned char> cut = encodeCashDrawerRecord(false, tyxString().fill(u'P', 80), u"",
                                                                  tyxString().fill(u'9', 400), u"", false, false);
    ASSERT_EQ(cut.size(), 898u);
    // The port field holds 50 units and the last one, at byte 2 + 98 = 100, must stay zero, so at
    // most 49 of the 80 letters are kept. In the same way the codes keep at most 299 of 400
    // characters, which matches the length limit of the dialog's codes field.
    EXPECT_EQ(cut[2 + 98], 0) << "port terminator kept";
    EXPECT_EQ(cut[102], 0);
    EXPECT_EQ(cut[202 + 598], 0) << "codes terminator kept";
    EXPECT_EQ(cut[802], 0);

    std::ofstream(recordPath(), std::ios::binary) << bytes.substr(0, 897);
    port = u"keep";
    EXPECT_FALSE(loadCashDrawerSettings(printer, port, type, codes, reserved, paid, button));
    EXPECT_EQ(port, u"keep") << "a short file leaves the outputs";
}

TEST_F(CashDrawer, CodesTextsTakeOnlyWholeNumbersUpTo255)
{
    const std::vector<unsigned char> five = {27, 112, 0, 25, 250};
    // Commas and blanks both separate codes, and empty items between them are skipped, so ",27"
    // gives just 27. Leading zeros are fine: 007 is 7. Signs are refused, even +5, and so is a
    // number too long for an integer, which must not wrap round into range. A semicolon is no
    // separator, so "27;112" is reported as one bad item.
    struct {
        const char16_t* codes;
        bool ok;
        std::vector<unsigned char> bytes;
        const char* bad;
    } cases[] = {
        {u"27,112,0,25,250", true, five, ""},
        {u"27, 112, 0, 25, 250", true, five, ""},
        {u"27 112 0 25 250", true, five, ""},
        {u",27", true, {27}, ""},
        {u"27,", true, {27}, ""},
        {u"", true, {}, ""},
        {u"  ", true, {}, ""},
        {u"10,0,255,007", true, {10, 0, 255, 7}, ""},
        {u"27,300", false, {}, "300"},
        {u"-1", false, {}, "-1"},
        {u"27,ab", false, {}, "ab"},
        {u"27;112", false, {}, "27;112"},
        {u"99999999999999999999", false, {}, "99999999999999999999"},
        {u"+5", false, {}, "+5"},
    };
    for (const auto& c : cases) {
        // Starts with a stray byte to show that the list is emptied first. It must also end up
        // empty on a refusal: "27,300" may not leave the valid 27 behind.
        std::vector<unsigned char> bytes = {1};
        tyxString bad;
        EXPECT_EQ(parseCashDrawerCodes(c.codes, bytes, bad), c.ok) << tyxString(c.codes).toUtf8();
        EXPECT_EQ(bytes, c.bytes) << tyxString(c.codes).toUtf8();
        EXPECT_EQ(bad.toUtf8(), c.bad) << tyxString(c.codes).toUtf8();
    }
    EXPECT_EQ(cashDrawerCodeRefusal(u"300").toUtf8(), "The code \"300\" is not a whole number from 0 to 255.");
}

TEST_F(CashDrawer, PortModeWritesTheCodesUnchangedAndLogs)
{
    PseudoTerminal line;
    ASSERT_TRUE(line.ready());
    mapPort(u"COM2", line.devicePath());
    const std::vector<unsigned char> five = {27, 112, 0, 25, 250};
    // The row 10,13,0,10 shows whether the line is raw. With output processing on, a terminal
    // would normally send 10 as 13,10. The empty row sends nothing but still counts as an opening
    // and is logged.
    struct {
        const char16_t* codes;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {u"27,112,0,25,250", five},
        {u"27, 112, 0, 25, 250", five},
        {u"27 112 0 25 250", five},
        {u"10,13,0,10", {10, 13, 0, 10}},
        {u"", {}},
    };
    int logged = 0;
    for (const auto& c : cases) {
        // Stored in lower case while the mapping above uses COM2, so the lookup has to ignore
        // case.
        storePortMode(u"com2", c.codes);
        openCashDrawer(u"", u"");
        EXPECT_EQ(line.received(), c.bytes) << tyxString(c.codes).toUtf8();
        ++logged;
    }
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    termios settings {};
    // Read from the pseudo terminal after the openings, to see the settings the drawer code left
    // on it: 9600 baud, eight data bits, no parity and one stop bit.
    ASSERT_TRUE(line.lineSettings(settings));
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B9600));
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u) << "raw: no output processing";

    const std::string log = readFile(logPath());
    int lines = 0;
    // Moves on by two to step over the line end just counted; otherwise the search would find it
    // again and never finish.
    for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, logged);
    EXPECT_NE(log.find(": Cash Drawer opened by User  Ann   (User#  E7)\r\n"), std::string::npos) << log;

    // With no BaudRate key the speed was 9600. The next opening must pick up the new value from
    // the settings file.
    mapPort(u"BaudRate", "19200");
    storePortMode(u"COM2", u"7");
    openCashDrawer(u"Bo", u"");
    EXPECT_EQ(line.received(), std::vector<unsigned char>{7});
    ASSERT_TRUE(line.lineSettings(settings));
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B19200));
}

TEST_F(CashDrawer, RefusedPortsAndCodesCreateAndLogNothing)
{
    PseudoTerminal line;
    ASSERT_TRUE(line.ready());
    std::ofstream(folder / "plain.bin") << "";
    // COM1 leads to a working line, so the row with 300 can fail on its codes alone. The others
    // fail on the device: COM3 is a plain file, COM4 a path that does not exist, and USB1 a
    // relative path.
    mapPort(u"COM1", line.devicePath());
    mapPort(u"COM3", (folder / "plain.bin").string());
    mapPort(u"COM4", (folder / "missing-device").string());
    mapPort(u"USB1", "relative/lp0");
    const std::string portBox = "Invalid port.|Unable to connect to the cash drawer port.";
    struct {
        const char16_t* port;
        const char16_t* codes;
        std::string box;
    } cases[] = {
        {u"LPT1", u"27", portBox},
        {u"../COM1", u"27", portBox},
        {u"", u"27", portBox},
        {u"COM3", u"27", portBox},
        {u"COM4", u"27", portBox},
        {u"USB1", u"27", portBox},
        {u"COM1", u"27,300", "Invalid codes.|The code \"300\" is not a whole number from 0 to 255."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        storePortMode(c.port, c.codes);
        openCashDrawer(u"Bo", u"why");
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.box}) << tyxString(c.port).toUtf8();
    }
    EXPECT_TRUE(line.received().empty()) << "refused codes never reach the port";
    EXPECT_FALSE(std::filesystem::exists(logPath()));
    // Opening a missing device must not create a file with that name, and the plain file must stay
    // at zero bytes.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing-device"));
    // A relative path, so this looks in the working directory, where a port name used directly as
    // a file name would turn up.
    EXPECT_FALSE(std::filesystem::exists("LPT1"));
    EXPECT_EQ(std::filesystem::file_size(folder / "plain.bin"), 0u);

    boxes.clear();
    // With the record gone, the opening stops at reading the settings and shows a different box
    // from the port errors.
    std::filesystem::remove(recordPath());
    openCashDrawer(u"", u"");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Database Error.|Unable to retrieve Cash Drawer settings, please "
                                                   "make sure the cash drawer has been setup."});
}

TEST_F(CashDrawer, DefaultDevicesWithoutASettingsFile)
{
    // Removes the mappings, so the names fall back to built-in devices. Device numbers start at
    // zero: COM1 is ttyS0 and USB4 is lp3. COM5 and a bare COM give an empty path.
    std::filesystem::remove(theApplication().getSettingsPath().toUtf8());
    struct {
        const char16_t* port;
        const char* device;
    } cases[] = {
        {u"COM1", "/dev/ttyS0"},   {u"COM4", "/dev/ttyS3"},   {u"usb1", "/dev/usb/lp0"},
        {u"USB4", "/dev/usb/lp3"}, {u"COM5", ""},             {u"COM", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cashDrawerPortDevice(c.port).toUtf8(), c.device) << tyxString(c.port).toUtf8();
}

TEST_F(CashDrawer, LogLines)
{
    // An empty or blank user stands for the current one, shown with the user number. A given name
    // is trimmed and gets no number. The reason is added untrimmed, so " change " leaves two
    // blanks after the colon.
    struct {
        const char16_t* user;
        const char16_t* reason;
        const char* line;
    } cases[] = {
        {u"", u"", "T: Cash Drawer opened by User  Ann   (User#  E7)"},
        {u"   ", u"", "T: Cash Drawer opened by User  Ann   (User#  E7)"},
        {u"  Bo ", u"", "T: Cash Drawer opened by User  Bo"},
        {u"Bo", u" change ", "T: Cash Drawer opened by User  Bo   REASON:  change "},
        {u"", u"float", "T: Cash Drawer opened by User  Ann   (User#  E7)   REASON: float"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cashDrawerLogLine(u"T", c.user, c.reason).toUtf8(), c.line);

    logCashDrawerOpening(u"Zoë", u"");
    logCashDrawerOpening(u"", u"r");
    const std::string log = readFile(logPath());
    const std::size_t first = log.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    // The searched text is 34 bytes long before the line end, counting the last letter of the name
    // as two UTF-8 bytes. With the line end that makes 36.
    EXPECT_EQ(log.substr(first - 34, 36), ": Cash Drawer opened by User  Zo\xc3\xab\r\n");
    EXPECT_EQ(log.substr(log.size() - 14), "   REASON: r\r\n");
    EXPECT_EQ(log[2], '/') << "month/day/year first: " << log;
}

TEST_F(CashDrawer, PrinterModePrintsTheLineOrReportsACancelledDialog)
{
    ASSERT_TRUE(writeCashDrawerSettings(true, u"", u"Serial Port", u"", u"", true, true));
    // Queued before the call, because the print dialog is modal and takes its answer while
    // openCashDrawer is still running.
    native::pushModalAnswer({1, "PDF"}); // no receipt printer set up: the print dialog asks
    openCashDrawer(u"Bo", u"till");
    EXPECT_TRUE(boxes.empty());
    std::vector<std::filesystem::path> prints;
    std::error_code ignored;
    // With the error code passed in, a missing prints folder gives an empty loop instead of an
    // exception, and the count below then reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
        prints.push_back(entry.path());
    ASSERT_EQ(prints.size(), 1u);
    const std::string text = runOutput("pdftotext -layout '" + prints[0].string() + "' - 2>/dev/null");
    EXPECT_NE(text.find("Cash Drawer Opened at "), std::string::npos) << text;
    EXPECT_NE(readFile(logPath()).find("User  Bo   REASON: till\r\n"), std::string::npos);

    // The log of the first opening must go, or the final check could not tell whether the
    // cancelled one wrote a line.
    std::filesystem::remove(logPath());
    // An answer of 0 stands for a cancelled print dialog, which leaves no printer to open the
    // drawer with.
    native::pushModalAnswer({0, ""});
    openCashDrawer(u"Bo", u"");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{".|Unable to obtain a handle to the receipt printer."});
    EXPECT_FALSE(std::filesystem::exists(logPath()));
}

} // namespace

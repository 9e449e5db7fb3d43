/*
 * Keeps the drawer settings in a fixed-size binary record and opens the drawer by them.
 * openCashDrawer loads the record afresh for each opening, then either prints a short page on the
 * receipt printer or turns the codes text into bytes and writes them to the device mapped from the
 * port name. Both ways show a message and stop at the first failure they test for, and reach the
 * log only past those tests. Encoding and decoding share the offsets below, so a change of layout
 * affects both, and records already stored keep the old one.
 */
#include "app/sales/CashDrawer.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/core/tyxIniFile.h"
#include "framework/core/tyxPrinterRecord.h"
#include "framework/platform/PortWriter.h"
#include "framework/ui/tyxPrinter.h"

#include <cstdio>

namespace {

// Byte offsets of the fields, two bytes to a character. Each text field spans its limit plus one
// terminator: the port takes 2 * (49 + 1) = 100 bytes from 2 to 101, so the type starts at 102;
// the codes take 2 * 300 = 600 from 202, so the reserved text starts at 802 and, with 60 bytes,
// ends just before 862.
constexpr std::size_t portOffset = 2;
constexpr std::size_t portTypeOffset = 102;
constexpr std::size_t codesOffset = 202;
constexpr std::size_t reservedOffset = 802;
constexpr std::size_t paidInvoiceOffset = 862;
constexpr std::size_t drawerButtonOffset = 864;

// Low byte first, put together by hand so that neither the machine's byte order nor the alignment
// of the offset matters: bytes 0x59, 0x00 give 'Y'.
char16_t unitAt(const unsigned char* bytes, std::size_t offset)
{
    return static_cast<char16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void putUnit(std::vector<unsigned char>& record, std::size_t offset, char16_t unit)
{
    record[offset] = static_cast<unsigned char>(unit & 0xff);
    record[offset + 1] = static_cast<unsigned char>(unit >> 8);
}

// The text up to the terminator; a field without one ends at its last unit.
tyxString textAt(const unsigned char* bytes, std::size_t offset, int limit)
{
    tyxString text;
    for (int i = 0; i < limit; ++i) {
        const char16_t unit = unitAt(bytes, offset + 2 * static_cast<std::size_t>(i));
        if (unit == 0)
            break;
        text += unit;
    }
    return text;
}

void putText(std::vector<unsigned char>& record, std::size_t offset, const tyxString& text, int limit)
{
    // Cutting at the limit leaves the field's last unit zero, so the stored text keeps its
    // terminator: of 60 characters for the port the first 49 are stored.
    const int count = text.length() < limit ? text.length() : limit;
    for (int i = 0; i < count; ++i)
        putUnit(record, offset + 2 * static_cast<std::size_t>(i), text.charAt(i));
    // The terminator is already there: the record starts as zeros.
}

struct PortName {
    const char16_t* name;
    const char* defaultDevice;
};

// Names are compared without regard to case. Each is also the key looked up in the settings file,
// so renaming one here orphans its entry and the records that store the old name.
constexpr PortName portNames[] = {
    {u"COM1", "/dev/ttyS0"},   {u"COM2", "/dev/ttyS1"},   {u"COM3", "/dev/ttyS2"},
    {u"COM4", "/dev/ttyS3"},   {u"USB1", "/dev/usb/lp0"}, {u"USB2", "/dev/usb/lp1"},
    {u"USB3", "/dev/usb/lp2"}, {u"USB4", "/dev/usb/lp3"},
};

constexpr int defaultBaudRate = 9600;

const char16_t* const invalidPortText = u"Unable to connect to the cash drawer port.";
const char16_t* const invalidPortCaption = u"Invalid port.";

} // namespace

bool decodeCashDrawerRecord(const unsigned char* bytes, std::size_t count, bool& printerConnected,
                            tyxString& port, tyxString& portType, tyxString& openCodes, tyxString& reserved,
                            bool& openOnPaidInvoice, bool& showOpenDrawerButton)
{
    if (bytes == nullptr || count != cashDrawerRecordSize)
        return false;
    printerConnected = unitAt(bytes, 0) == u'Y';
    // One unit past the limit is read, so a record whose port field has no terminator yields 50
    // characters; encoding that text again keeps 49.
    port = textAt(bytes, portOffset, cashDrawerPortLimit + 1);
    portType = textAt(bytes, portTypeOffset, cashDrawerPortLimit + 1);
    openCodes = textAt(bytes, codesOffset, cashDrawerCodesLimit + 1);
    reserved = textAt(bytes, reservedOffset, cashDrawerReservedLimit + 1);
    openOnPaidInvoice = unitAt(bytes, paidInvoiceOffset) != u'N';
    showOpenDrawerButton = unitAt(bytes, drawerButtonOffset) != u'N';
    return true;
}

std::vector<unsigned char> encodeCashDrawerRecord(bool printerConnected, const tyxString& port,
                                                  const tyxString& portType, const tyxString& openCodes,
                                                  const tyxString& reserved, bool openOnPaidInvoice,
                                                  bool showOpenDrawerButton)
{
    std::vector<unsigned char> record(cashDrawerRecordSize, 0);
    putUnit(record, 0, printerConnected ? u'Y' : u'N');
    putText(record, portOffset, port, cashDrawerPortLimit);
    putText(record, portTypeOffset, portType, cashDrawerPortLimit);
    putText(record, codesOffset, openCodes, cashDrawerCodesLimit);
    putText(record, reservedOffset, reserved, cashDrawerReservedLimit);
    putUnit(record, paidInvoiceOffset, openOnPaidInvoice ? u'Y' : u'N');
    putUnit(record, drawerButtonOffset, showOpenDrawerButton ? u'Y' : u'N');
    return record;
}

tyxString cashDrawerSettingsPath()
{
    return theApplication().getDataFolder() + u"/tyxDrawer.dat";
}

tyxString cashDrawerLogPath()
{
    return theApplication().getDataFolder() + u"/tyxDrawerLog.txt";
}

bool loadCashDrawerSettings(bool& printerConnected, tyxString& port, tyxString& portType,
                            tyxString& openCodes, tyxString& reserved, bool& openOnPaidInvoice,
                            bool& showOpenDrawerButton)
{
    tyxFile file;
    if (!file.open(cashDrawerSettingsPath(), false))
        return false;
    // Read into a local buffer and decoded only after a complete read, which is what leaves the
    // caller's values alone on failure.
    std::vector<unsigned char> record(cashDrawerRecordSize, 0);
    const bool read = file.rewind() && file.read(record.data(), static_cast<std::int64_t>(record.size()));
    file.close();
    return read && decodeCashDrawerRecord(record.data(), record.size(), printerConnected, port, portType,
                                          openCodes, reserved, openOnPaidInvoice, showOpenDrawerButton);
}

bool writeCashDrawerSettings(bool printerConnected, const tyxString& port, const tyxString& portType,
                             const tyxString& openCodes, const tyxString& reserved, bool openOnPaidInvoice,
                             bool showOpenDrawerButton)
{
    const std::vector<unsigned char> record = encodeCashDrawerRecord(
        printerConnected, port, portType, openCodes, reserved, openOnPaidInvoice, showOpenDrawerButton);
    tyxFile file;
    if (!file.create(cashDrawerSettingsPath(), false))
        return false;
    const bool written = file.rewind() && file.write(record.data(), static_cast<std::int64_t>(record.size()));
    // close() stands first so that it runs even after a failed write; its own failure also makes
    // the result false.
    return file.close() && written;
}

// "27, 112 0" gives the bytes 27, 112 and 0; "27,300" is refused with "300" as the bad piece.
bool parseCashDrawerCodes(const tyxString& codes, std::vector<unsigned char>& bytes, tyxString& badPiece)
{
    bytes.clear();
    std::vector<tyxString> pieces;
    codes.tokenize(pieces, u", ");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const tyxString& piece = pieces[i];
        // The empty first piece of a leading separator is no code.
        if (i == 0 && piece.length() == 0)
            continue;
        int value = 0;
        bool whole = piece.length() > 0;
        for (int at = 0; whole && at < piece.length(); ++at) {
            const char16_t c = piece.charAt(at);
            if (c < u'0' || c > u'9') {
                whole = false;
                break;
            }
            // The range is checked after each digit, so value gets no higher than 255 * 10 + 9 =
            // 2559 and a long run of digits can't overflow the int. Leading zeros are accepted:
            // "007" is 7.
            value = value * 10 + (c - u'0');
            if (value > 255)
                whole = false;
        }
        if (!whole) {
            bytes.clear();
            badPiece = piece;
            return false;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

tyxString cashDrawerCodeRefusal(const tyxString& badPiece)
{
    tyxString text;
    text.format(u"The code \"%s\" is not a whole number from 0 to 255.", badPiece);
    return text;
}

tyxString cashDrawerPortDevice(const tyxString& port)
{
    for (const PortName& known : portNames) {
        if (!port.equalsIgnoreCase(known.name))
            continue;
        tyxIniFile settings;
        tyxString device;
        if (settings.load(theApplication().getSettingsPath()))
            device = settings.getValue(u"CashDrawer", known.name);
        device.trim();
        if (device.length() == 0)
            device.fromUtf8(known.defaultDevice);
        // The empty result for a relative path makes openThroughPort report an invalid port
        // instead of writing to something relative to the working directory.
        return device.startsWith(u"/", 1) ? device : tyxString();
    }
    return tyxString();
}

tyxString cashDrawerLogLine(const tyxString& now, const tyxString& userText, const tyxString& reason)
{
    tyxString line = now;
    line += u": Cash Drawer opened by User  ";
    tyxString user = userText;
    // A text of blanks counts as no user. With user Ann and key 7 the fallback reads "Ann   (User#
    // 7)".
    user.trim();
    if (user.length() == 0) {
        user = theApplication().getCurrentUserName();
        user += u"   (User#  ";
        user += theApplication().getCurrentEmployeeId();
        user += u")";
    }
    line += user;
    if (reason.length() > 0) {
        line += u"   REASON: ";
        line += reason;
    }
    return line;
}

void logCashDrawerOpening(const tyxString& userText, const tyxString& reason)
{
    // Append mode creates a missing log and keeps earlier lines; binary mode keeps the CR LF from
    // being translated on platforms that alter line ends.
    std::FILE* log = std::fopen(cashDrawerLogPath().toUtf8().c_str(), "ab");
    if (log == nullptr)
        return;
    const std::string line = cashDrawerLogLine(nowForDisplay(), userText, reason).toUtf8() + "\r\n";
    std::fwrite(line.data(), 1, line.size(), log);
    std::fclose(log);
}

namespace {

// Sends a page with one line of text and no code bytes; the configured port and codes play no
// part. The failures tested here return before the log call, so a job that didn't start leaves no
// entry.
void openThroughPrinter(const tyxString& userText, const tyxString& reason)
{
    tyxPrinterRecord entry;
    theApplication().getReceiptPrinterSettings(entry);
    tyxPrinter printer;
    if (!printer.open(entry.printerName)) {
        theApplication().showMessage(u"Unable to obtain a handle to the receipt printer.", u".");
        return;
    }
    if (!printer.startDocument()) {
        // The document did not start, so it is aborted; after a failed startPage below it has
        // started and is ended instead.
        printer.abortDocument();
        theApplication().showMessage(u"Error connecting to the receipt printer.", u".");
        return;
    }
    if (!printer.startPage()) {
        theApplication().showMessage(u"Error connecting to the receipt printer.", u".");
        printer.endDocument();
        return;
    }
    tyxString text = u"Cash Drawer Opened at ";
    text += nowForDisplay();
    printer.drawText(text, tyxRect(0, 0, 500, 100), 0, 1, 1);
    printer.endPage();
    logCashDrawerOpening(userText, reason);
    printer.endDocument();
}

int configuredBaudRate()
{
    tyxIniFile settings;
    if (!settings.load(theApplication().getSettingsPath()))
        return defaultBaudRate;
    tyxString value = settings.getValue(u"CashDrawer", u"BaudRate");
    value.trim();
    // A rate that is no number is handed on as 0, which the port refuses.
    return value.length() == 0 ? defaultBaudRate : value.toInt();
}

void openThroughPort(const tyxString& port, const tyxString& codes, const tyxString& userText,
                     const tyxString& reason)
{
    std::vector<unsigned char> bytes;
    tyxString badPiece;
    // Codes are parsed before the port is looked up, so a bad piece is reported without anything
    // being sent.
    if (!parseCashDrawerCodes(codes, bytes, badPiece)) {
        theApplication().showMessage(cashDrawerCodeRefusal(badPiece), u"Invalid codes.");
        return;
    }
    const tyxString device = cashDrawerPortDevice(port);
    // Preset for an unknown port: the || below then skips the write, and this text is what reaches
    // the log.
    std::string error = "\"" + port.toUtf8() + "\" is not a cash drawer port";
    if (device.length() == 0
        || !native::writeToPort(device.toUtf8(), configuredBaudRate(), bytes.data(), bytes.size(), error)) {
        theApplication().writeLog(tyxString().fromUtf8("cash drawer: " + error));
        theApplication().showMessage(invalidPortText, invalidPortCaption);
        return;
    }
    logCashDrawerOpening(userText, reason);
}

} // namespace

void openCashDrawer(const tyxString& userText, const tyxString& reason)
{
    bool printerConnected = false;
    bool openOnPaidInvoice = false;
    bool showOpenDrawerButton = false;
    tyxString port, portType, codes, reserved;
    // The load hands back all settings, but the flags for the paid invoice and the button aren't
    // consulted here: a call tries to open the drawer whatever they say, so a check of them
    // belongs before the call.
    if (!loadCashDrawerSettings(printerConnected, port, portType, codes, reserved, openOnPaidInvoice,
                                showOpenDrawerButton)) {
        theApplication().showMessage(
            u"Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been setup.",
            u"Database Error.");
        return;
    }
    if (printerConnected)
        openThroughPrinter(userText, reason);
    else
        openThroughPort(port, codes, userText, reason);
}

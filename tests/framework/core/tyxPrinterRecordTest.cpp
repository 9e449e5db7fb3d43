// The printer settings record, its 1720-byte form and the load and save of the file.
#include "ScratchFolder.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxPrinterRecordManager.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// While it lives, a write that would make any file of the process longer than the limit
// fails with EFBIG, as on a full disk: the real write paths fail, whoever runs the test
// (file modes stop nothing for root).
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
    // process; once ignored, the write just returns an error.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit is lowered. An unprivileged process may raise it again up to the
        // hard limit, which the destructor relies on.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would put the old limit back when it died, while the first object still counts on the
    // low one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undoes the constructor in reverse: the limit goes up before the old handler returns, so the
    // signal cannot strike in between.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// Writes a UTF-16LE text into a record image.
void putText(tyxPrinterRecord::Bytes& bytes, std::size_t offset, const std::u16string& text)
{
    // Low byte first, two bytes per UTF-16 unit. No terminator is written, so the image must be
    // zeroed beforehand, and the caller keeps the text within its field.
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[offset + 2 * i] = static_cast<unsigned char>(text[i] & 0xFF);
        bytes[offset + 2 * i + 1] = static_cast<unsigned char>(text[i] >> 8);
    }
}

// Builds a stored record by hand instead of through encode, so that decode can be fed values an
// encoder might never write. The port at 1040 is left empty.
tyxPrinterRecord::Bytes imageWith(const std::u16string& margins, double fontSize, const std::u16string& font,
                                  const std::u16string& receiptFlag = u"Y")
{
    tyxPrinterRecord::Bytes bytes{};
    putText(bytes, 0, u"Front desk");
    putText(bytes, 1024, receiptFlag);
    putText(bytes, 1028, u"Y");
    putText(bytes, 1032, u"N");
    // The kind is stored low byte first; the bytes above it are already zero, so one assignment is
    // enough for 11.
    bytes[1036] = 11;
    putText(bytes, 1100, font);
    // The size lies as the raw bytes of a double, in the machine's own order.
    std::memcpy(&bytes[1200], &fontSize, sizeof fontSize);
    putText(bytes, 1208, margins);
    return bytes;
}

TEST(tyxPrinterRecord, StoredFormLayout)
{
    tyxPrinterRecord record;
    record.printerName = u"Tëst";
    record.isActive = 1;
    record.isReceiptPrinter = 0;
    record.spareFlag = 1;
    record.kind = 12;
    record.port = u"LPT1";
    record.fontName = u"Mono";
    record.fontSize = 12.5;
    // Margins are stored as whole numbers in one text joined by |, and the fraction is dropped,
    // not rounded. This record gives 7|5|0|10: the 7 at 1208, the bar at 1210 and so on in steps
    // of two bytes, up to the final 0 at 1222 and a zero unit at 1224.
    record.marginLeft = 7.9;
    record.marginTop = 5;
    record.marginRight = 0;
    record.marginBottom = 10;
    const tyxPrinterRecord::Bytes bytes = record.encode();
    struct Byte {
        std::size_t offset;
        unsigned value;
    };
    // The flags lie as receipt printer, active, spare.
    const Byte expected[] = {{0, 'T'},    {2, 0xEB},  {3, 0},      {1024, 'N'}, {1028, 'Y'}, {1032, 'Y'},
                             {1036, 12},  {1037, 0},  {1040, 'L'}, {1100, 'M'}, {1208, '7'}, {1210, '|'},
                             {1212, '5'}, {1216, '0'}, {1220, '1'}, {1222, '0'}, {1224, 0},  {1258, 0}};
    for (const Byte& b : expected) {
        SCOPED_TRACE(b.offset);
        EXPECT_EQ(bytes[b.offset], b.value);
    }
    double size = 0;
    std::memcpy(&size, &bytes[1200], sizeof size);
    EXPECT_EQ(size, 12.5);

    // A text longer than its field keeps a zero at the end.
    record.port = tyxString().fill(u'p', 40);
    const tyxPrinterRecord::Bytes cut = record.encode();
    EXPECT_EQ(cut[1040 + 58], 0);
    EXPECT_EQ(tyxPrinterRecord::decode(cut).port.length(), 29);
}

TEST(tyxPrinterRecord, DecodingRepairsOutOfRangeValues)
{
    struct Case {
        std::u16string margins;
        double fontSize;
        std::u16string font;
        std::u16string receiptFlag;
        double left, top, right, bottom;
        double expectedSize;
        const char* expectedFont;
        int receipt;
    };
    // Each margin is repaired by itself: in -2|x|9|4|99 the negative and the unreadable entry
    // become 5, 9 and 4 stay and the fifth is ignored. A left margin of 0 or a missing entry also
    // becomes 5. Sizes from 8 to 48 inclusive are kept, and 7.5 and 48.5 turn into 10. A blank
    // font becomes Arial, others are trimmed. Only a capital Y sets the receipt flag.
    const Case cases[] = {
        {u"7|5|5|5", 12, u"Courier", u"Y", 7, 5, 5, 5, 12, "Courier", 1},
        {u"0|3", 7.5, u"", u"y", 5, 3, 5, 5, 10, "Arial", 0},
        {u"", 48.5, u"   ", u"N", 5, 5, 5, 5, 10, "Arial", 0},
        {u"-2|x|9|4|99", 48, u" Mono ", u"Y", 5, 5, 9, 4, 48, "Mono", 1},
        {u"1|2|3|4", 8, u"A", u"", 1, 2, 3, 4, 8, "A", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(std::u16string_view(c.margins)).toUtf8());
        const tyxPrinterRecord record = tyxPrinterRecord::decode(imageWith(c.margins, c.fontSize, c.font, c.receiptFlag));
        EXPECT_EQ(record.printerName.toUtf8(), "Front desk");
        EXPECT_EQ(record.kind, 11);
        EXPECT_EQ(record.isActive, 1);
        EXPECT_EQ(record.isReceiptPrinter, c.receipt);
        EXPECT_EQ(record.spareFlag, 0);
        EXPECT_EQ(record.marginLeft, c.left);
        EXPECT_EQ(record.marginTop, c.top);
        EXPECT_EQ(record.marginRight, c.right);
        EXPECT_EQ(record.marginBottom, c.bottom);
        EXPECT_EQ(record.fontSize, c.expectedSize);
        EXPECT_EQ(record.fontName.toUtf8(), c.expectedFont);
    }
}

class PrinterFileTest : public ::testing::Test {
protected:
    // The hooks set by the tests refer to a local vector, which is gone when the test body ends,
    // so the hook must not outlive the test.
    void TearDown() override { setMessageHook(nullptr); }

    static tyxPrinterRecord named(const char16_t* name, int kind)
    {
        tyxPrinterRecord record;
        record.printerName = name;
        record.kind = kind;
        record.fontName = u"Arial";
        record.fontSize = 10;
        return record;
    }

    ScratchFolder scratch;
    // Initialised from scratch, which therefore has to be declared first.
    tyxString path = utf8ToWide(scratch.file("tyxPrinters.dat"));
};

TEST_F(PrinterFileTest, LoadAndSaveFollowTheCount)
{
    tyxPrinterRecordManager manager(path);
    // The stale entry shows that a load of a missing file clears the caller's list as well as
    // returning false.
    std::vector<tyxPrinterRecord> loaded = {named(u"stale", 10)};
    EXPECT_FALSE(manager.loadPrinters(loaded));
    EXPECT_TRUE(loaded.empty());
    // An empty list leaves things as they are, even no file.
    EXPECT_TRUE(manager.savePrinters({}));
    EXPECT_TRUE(ScratchFolder::readBytes(scratch.file("tyxPrinters.dat")).empty());

    ASSERT_TRUE(manager.savePrinters({named(u"A", 11), named(u"B", 12), named(u"C", 10)}));
    const std::string three = ScratchFolder::readBytes(scratch.file("tyxPrinters.dat"));
    // A count of four bytes comes first, then 1720 bytes per record: 5164 for three. The count is
    // stored low byte first, so its first byte is 3.
    ASSERT_EQ(three.size(), 4u + 3u * 1720u);
    EXPECT_EQ(three[0], 3);

    ASSERT_TRUE(manager.savePrinters({named(u"D", 11), named(u"E", 12)}));
    const std::string two = ScratchFolder::readBytes(scratch.file("tyxPrinters.dat"));
    // The third record's bytes stay; the count hides them.
    ASSERT_EQ(two.size(), three.size());
    EXPECT_EQ(two[0], 2);
    EXPECT_EQ(two.substr(4 + 2 * 1720), three.substr(4 + 2 * 1720));
    ASSERT_TRUE(manager.loadPrinters(loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].printerName.toUtf8(), "D");
    EXPECT_EQ(loaded[1].printerName.toUtf8(), "E");
    EXPECT_EQ(loaded[1].kind, 12);
}

TEST_F(PrinterFileTest, ACountBeyondTheFileStopsTheLoad)
{
    std::string bytes(4 + 1720, '\0');
    // These four bytes make the count 2147483647, while the file has room for one record. The load
    // must stop at the end of the file: it returns false but keeps the record it did read.
    bytes[0] = '\xFF';
    bytes[1] = '\xFF';
    bytes[2] = '\xFF';
    bytes[3] = '\x7F';
    ScratchFolder::writeBytes(scratch.file("tyxPrinters.dat"), bytes);
    std::vector<tyxPrinterRecord> loaded;
    EXPECT_FALSE(tyxPrinterRecordManager(path).loadPrinters(loaded));
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(PrinterFileTest, AFailedWriteLeavesTheOldFileByteForByte)
{
    std::vector<std::string> shown;
    // Collects each message as caption and text in place of a dialog, and answers OK so that the
    // save can go on.
    setMessageHook([&shown](const tyxString& caption, const tyxString& text, MessageBoxKind) {
        shown.push_back(caption.toUtf8() + ": " + text.toUtf8());
        return AnswerOk;
    });
    tyxPrinterRecordManager manager(path);
    ASSERT_TRUE(manager.savePrinters({named(u"Old", 11)}));
    const std::string before = ScratchFolder::readBytes(scratch.file("tyxPrinters.dat"));
    ASSERT_EQ(before.size(), 4u + 1720u);
    {
        // Three records need 5164 bytes; the disk takes 3000.
        FileSizeLimit limit(3000);
        // The old file of 1724 bytes is below the limit, so only the new content hits it. The
        // block ends before the checks, which puts the normal limit back.
        EXPECT_FALSE(manager.savePrinters({named(u"A", 11), named(u"B", 12), named(u"C", 10)}));
    }
    EXPECT_EQ(ScratchFolder::readBytes(scratch.file("tyxPrinters.dat")), before);
    EXPECT_EQ(shown, (std::vector<std::string>{"tyxPrinter.savePrinters: File write error - 1"}));
    std::vector<tyxPrinterRecord> loaded;
    ASSERT_TRUE(manager.loadPrinters(loaded));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].printerName.toUtf8(), "Old");
    // No half-written file is left beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(PrinterFileTest, SaveFailuresAreShown)
{
    std::vector<std::string> shown;
    setMessageHook([&shown](const tyxString& caption, const tyxString& text, MessageBoxKind) {
        shown.push_back(caption.toUtf8() + ": " + text.toUtf8());
        return AnswerOk;
    });
    tyxPrinterRecordManager inMissingFolder(utf8ToWide(scratch.file("no/such/folder/tyxPrinters.dat")));
    EXPECT_FALSE(inMissingFolder.savePrinters({named(u"A", 11)}));
    EXPECT_EQ(shown, (std::vector<std::string>{"tyxPrinter.savePrinters: Error opening printer file"}));
    // With an empty path the save fails silently: the number of messages stays at one.
    EXPECT_FALSE(tyxPrinterRecordManager(tyxString()).savePrinters({named(u"A", 11)}));
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace

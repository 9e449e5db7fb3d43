/*
 * Checks a record store that keeps its texts in a header file and a detail file, and the tagged
 * text format. The store tests append texts under a name, then compare what read returns with what
 * the files hold, so a flush or a read comes before the file bytes are looked at. The fixture
 * points TMPDIR at a folder per test, which is state shared by the whole process. The tagged text
 * tests need no files.
 */
#include "framework/core/DataFolders.h"
#include "framework/widgets/TaggedRecordText.h"
#include "framework/widgets/tyxFileDB.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, so a wrong path shows up as a failed
// comparison. Records a store still holds in memory are not seen.
std::vector<unsigned char> fileBytes(const tyxString& path)
{
    std::ifstream in(path.toUtf8(), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const tyxString& path)
{
    return std::filesystem::exists(path.toUtf8());
}

// Each test gets its own temporary folder, so the private folder made under it is fresh.
class FileDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is worked out while TMPDIR still has its old value, because temp_directory_path
        // reads that variable. The process id keeps test programs running at the same time apart.
        folder = std::filesystem::temp_directory_path() /
                 ("vexa-filedb-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        temporaryFolderVariable.set(folder.string());
    }
    void TearDown() override
    {
        removePrivateTemporaryFolder();
        temporaryFolderVariable.restore();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
};

TEST_F(FileDB, TwoRecordsLayTheirIndexAndTextsOutByteForByte)
{
    tyxFileDB store;
    ASSERT_TRUE(store.open(u"tyxReportViewer"));
    ASSERT_TRUE(store.append(u"tyxReportViewer", u"ab"));
    ASSERT_TRUE(store.append(u"TYXREPORTVIEWER", u"xyz")) << "names ignore case";
    EXPECT_EQ(store.getRecordCount(u"tyxreportviewer"), 2);
    ASSERT_TRUE(store.flush());
    const std::vector<unsigned char> index = fileBytes(store.getHeaderPath(u"tyxReportViewer"));
    // Each record takes 16 index bytes: its start in the detail file, then its length, both in
    // bytes as 64-bit little-endian numbers. "ab" is two UTF-16 units, so it starts at 0 with
    // length 4; "xyz" follows at 4 with length 6.
    const std::vector<unsigned char> expectedIndex = {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0,
                                                      4, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(index, expectedIndex);
    const std::vector<unsigned char> detail = fileBytes(store.getDetailPath(u"tyxReportViewer"));
    // Texts are little-endian UTF-16, one after another with no terminator, so only the index
    // tells where one ends.
    const std::vector<unsigned char> expectedDetail = {'a', 0, 'b', 0, 'x', 0, 'y', 0, 'z', 0};
    EXPECT_EQ(detail, expectedDetail);
    tyxString out;
    ASSERT_TRUE(store.read(u"tyxReportViewer", 1, out));
    EXPECT_EQ(out, u"xyz");
    ASSERT_TRUE(store.read(u"tyxReportViewer", 0, out));
    EXPECT_EQ(out, u"ab");
}

TEST_F(FileDB, RefusalsLeaveCountsAndOutputsAlone)
{
    tyxFileDB store;
    EXPECT_EQ(store.getRecordCount(u"never"), 0);
    EXPECT_FALSE(store.append(u"never", u"text"));
    ASSERT_TRUE(store.open(u"Report"));
    EXPECT_FALSE(store.append(u"Report", u""));
    EXPECT_EQ(store.getRecordCount(u"Report"), 0);
    ASSERT_TRUE(store.append(u"Report", u"only"));
    tyxString out = u"untouched";
    // With one record only index 0 is valid. The values lie just below it, just above it and
    // beyond 32 bits: 1 << 40 cut to 32 bits would become 0 and wrongly find the record.
    for (std::int64_t index : {std::int64_t{-1}, std::int64_t{1}, std::int64_t{1} << 40})
        EXPECT_FALSE(store.read(u"Report", index, out)) << index;
    EXPECT_FALSE(store.read(u"Other", 0, out));
    EXPECT_EQ(out, u"untouched");
}

TEST_F(FileDB, OpeningANameAgainKeepsTheStoreAndItsFiles)
{
    tyxFileDB store;
    ASSERT_TRUE(store.open(u"Report"));
    ASSERT_TRUE(store.append(u"Report", u"kept"));
    ASSERT_TRUE(store.flush());
    const tyxString header = store.getHeaderPath(u"Report");
    ASSERT_TRUE(store.open(u"REPORT"));
    EXPECT_EQ(store.getHeaderPath(u"report"), header);
    EXPECT_EQ(store.getRecordCount(u"Report"), 1);
    EXPECT_EQ(fileBytes(header).size(), 16u) << "not truncated";
    tyxString out;
    ASSERT_TRUE(store.read(u"Report", 0, out));
    EXPECT_EQ(out, u"kept");
}

TEST_F(FileDB, FilesLiveInThePrivateFolderUnderUniqueNamesAndGoWithTheObject)
{
    const std::filesystem::path privateFolder = privateTemporaryFolderPath();
    ASSERT_FALSE(privateFolder.empty());
    auto first = std::make_unique<tyxFileDB>();
    auto second = std::make_unique<tyxFileDB>();
    ASSERT_TRUE(first->open(u"tyxReportViewer"));
    ASSERT_TRUE(second->open(u"tyxReportViewer"));
    ASSERT_TRUE(first->open(u"../escape/a b"));
    std::vector<tyxString> paths;
    // The checks below rely on this order: 0 and 1 are the first object's header and detail, 2 and
    // 3 the second's, 4 and 5 those of the name with path characters.
    for (tyxFileDB* store : {first.get(), second.get()}) {
        paths.push_back(store->getHeaderPath(u"tyxReportViewer"));
        paths.push_back(store->getDetailPath(u"tyxReportViewer"));
    }
    paths.push_back(first->getHeaderPath(u"../escape/a b"));
    paths.push_back(first->getDetailPath(u"../escape/a b"));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(exists(paths[i])) << paths[i];
        // The parent must be the private folder itself, so the ../ in a name may not act as a
        // folder step.
        EXPECT_EQ(std::filesystem::path(paths[i].toUtf8()).parent_path(), privateFolder) << paths[i];
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            EXPECT_NE(paths[i], paths[j]);
    }
    EXPECT_TRUE(paths[0].endsWith(u"_hdr2001.drn", 1));
    EXPECT_TRUE(paths[1].endsWith(u"_dtl2001.drn", 1));

    // Two live stores of one name keep their own records.
    ASSERT_TRUE(first->append(u"tyxReportViewer", u"first"));
    ASSERT_TRUE(second->append(u"tyxReportViewer", u"second"));
    tyxString out;
    ASSERT_TRUE(first->read(u"tyxReportViewer", 0, out));
    EXPECT_EQ(out, u"first");
    ASSERT_TRUE(second->read(u"tyxReportViewer", 0, out));
    EXPECT_EQ(out, u"second");

    first.reset();
    EXPECT_FALSE(exists(paths[0]));
    EXPECT_FALSE(exists(paths[1]));
    EXPECT_FALSE(exists(paths[4]));
    EXPECT_TRUE(exists(paths[2])) << "the other object's files stay";
    second.reset();
    EXPECT_FALSE(exists(paths[2]));
    EXPECT_FALSE(exists(paths[3]));
}

TEST_F(FileDB, ManyRecordsAcrossBufferWritesReadBackExactly)
{
    tyxFileDB store;
    ASSERT_TRUE(store.open(u"Big"));
    std::vector<tyxString> texts;
    for (int i = 0; i < 6000; ++i) {
        tyxString text;
        appendTaggedValue(text, u"Row", tyxString::fromInt(i));
        // The accented letter and the euro sign take one UTF-16 unit each but two and three bytes
        // in UTF-8, so mixing up the two would spoil the lengths. The fill of 0 to 96 characters
        // makes the offsets uneven.
        appendTaggedValue(text, u"Name", tyxString(u"Caf\u00e9 \u20ac ") + tyxString().fill(u'x', i % 97));
        texts.push_back(text);
        ASSERT_TRUE(store.append(u"Big", text));
    }
    EXPECT_EQ(store.getRecordCount(u"Big"), 6000);
    tyxString out;
    // The jumps back and forth make read depend on the index. Nothing was flushed by hand, so
    // record 5999 must be found even if it is still buffered.
    for (int i : {5999, 0, 3001, 4096, 17}) {
        ASSERT_TRUE(store.read(u"Big", i, out));
        EXPECT_EQ(out, texts[static_cast<std::size_t>(i)]) << i;
    }
    ASSERT_TRUE(store.append(u"Big", u"after reading"));
    ASSERT_TRUE(store.read(u"Big", 6000, out));
    EXPECT_EQ(out, u"after reading");
    // The read above followed the last append, so the index file is expected to be complete
    // without a flush: 6001 entries of 16 bytes, 96016 in all.
    EXPECT_EQ(fileBytes(store.getHeaderPath(u"Big")).size(), 6001u * 16);
}

// Writes beyond a file-size limit fail as on a full disk (the signal ignored).
class FileSizeLimit {
public:
    // SIGXFSZ would end the process by default; with it ignored, a write past the limit returns an
    // error instead. The limit holds for the whole process, so keep the object in a short scope.
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the old handler returns, so no write can meet the limit with the
    // signal active.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(FileDB, AFailedWriteDropsTheBufferedRecordsAndTheNextWritesOverThem)
{
    tyxFileDB store;
    ASSERT_TRUE(store.open(u"Full"));
    ASSERT_TRUE(store.append(u"Full", u"on disk"));
    ASSERT_TRUE(store.flush());
    // 40000 units are 80000 bytes. With the 14 bytes of "on disk", one such record fits under
    // 100000 and two do not, so the expected count of 1 also means that the first big one was
    // still buffered when the write failed.
    const tyxString big = tyxString().fill(u'b', 40000);
    {
        FileSizeLimit limit(100000);
        bool refused = false;
        for (int i = 0; i < 10 && !refused; ++i)
            refused = !store.append(u"Full", big);
        EXPECT_TRUE(refused) << "the buffer could not be written";
        EXPECT_EQ(store.getRecordCount(u"Full"), 1) << "only what the files hold counts";
    }
    // The files may now end in part of a failed write. The next record must still get index 1,
    // right after the last good one.
    ASSERT_TRUE(store.append(u"Full", u"next"));
    tyxString out;
    ASSERT_TRUE(store.read(u"Full", 1, out));
    EXPECT_EQ(out, u"next");
    ASSERT_TRUE(store.read(u"Full", 0, out));
    EXPECT_EQ(out, u"on disk");
    EXPECT_EQ(store.getRecordCount(u"Full"), 2);
}

TEST(TaggedRecordText, ExtractsTheExactFieldIgnoringCase)
{
    auto record = [](std::initializer_list<std::pair<const char16_t*, const char16_t*>> fields) {
        tyxString text;
        for (const auto& [field, value] : fields)
            appendTaggedValue(text, field, value);
        return text;
    };
    const tyxString lines = record({{u"Qty", u"1"}, {u"Note", u""}, {u"Ref", u"x"}});
    const tyxString subFirst = record({{u"SubTotal", u"5"}, {u"Total", u"6"}});
    const tyxString totalFirst = record({{u"Total", u"6"}, {u"SubTotal", u"5"}});
    // The last value already looks escaped, so it must be unescaped exactly once: a second pass
    // would turn &amp;lt; into &lt;.
    const tyxString tricky = record({{u"Note", u"a</Note>b & <c>"}, {u"a>b", u"odd name"}, {u"Amp", u"&amp;lt;"}});
    struct {
        tyxString text;
        const char16_t* field;
        const char16_t* expected;
    } cases[] = {
        {lines, u"qty", u"1"},           // letter case ignored
        {lines, u"Note", u""},           // empty value
        {lines, u"Price", u""},          // not present
        {lines, u"Ref", u"x"},
        {subFirst, u"Total", u"6"},      // a longer name ending alike is another field
        {subFirst, u"subtotal", u"5"},
        {totalFirst, u"Total", u"6"},
        {tricky, u"Note", u"a</Note>b & <c>"}, // the value holds its own closing tag
        {tricky, u"a>b", u"odd name"},
        {tricky, u"Amp", u"&amp;lt;"},
        {tyxString(u"<Qty>3"), u"Qty", u""},            // no closing tag
        {tyxString(u"<Qty>1 &copy; 2</Qty>"), u"Qty", u"1 &copy; 2"}, // unknown entities stay
        {tyxString(u"xQty>4</Qty>"), u"Qty", u""},      // not at a tag start
        {tyxString(), u"Qty", u""},
        {lines, u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extractTaggedValue(c.text, c.field), tyxString(c.expected)) << c.text << " / " << tyxString(c.field);
    EXPECT_TRUE(tricky.startsWith(u"<Note>a&lt;/Note&gt;b &amp; &lt;c&gt;</Note><a&gt;b>", 1)) << tricky;
}

TEST(TaggedRecordText, EscapingRoundTrips)
{
    // Some of these already look like entities and one is cut off in the middle of one. They come
    // back only if the ampersand is escaped too, and not after the brackets, which would turn <
    // into &amp;lt;.
    for (const char16_t* text : {u"", u"plain", u"&", u"<>", u"&amp;", u"a&lt;b", u"&&<<>>", u"&am"}) {
        const tyxString escaped = escapeTaggedText(text);
        EXPECT_EQ(escaped.indexOf(u"<", 0, 1), -1) << tyxString(text);
        EXPECT_EQ(escaped.indexOf(u">", 0, 1), -1) << tyxString(text);
        EXPECT_EQ(unescapeTaggedText(escaped), tyxString(text));
    }
    EXPECT_EQ(escapeTaggedText(u"a<b>&c"), u"a&lt;b&gt;&amp;c");
}

} // namespace

/*
 * Loads, edits and saves settings files in a scratch folder and compares values and exact bytes.
 * The usual path is loadBytes, which writes raw bytes to in.ini and parses them, then a lookup or
 * change, then saved, which writes out.ini and hands back its bytes. That checks both the reading
 * rules and the normalised form a save produces. Some tests load the output again to show that it
 * is stable. The last test saves while writes are made to fail and expects the old file to stay as
 * it was.
 */
#include "framework/core/tyxIniFile.h"

#include "ScratchFolder.h"
#include "tests/support/FailingWrites.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class tyxIniFileTest : public testing::Test {
protected:
    tyxString path(const char* name) const { return utf8ToWide(folder.file(name)); }
    // Writes bytes to a file of the scratch folder and loads it.
    void loadBytes(tyxIniFile& ini, const std::string& bytes)
    {
        ScratchFolder::writeBytes(folder.file("in.ini"), bytes);
        // A failed ASSERT_TRUE in a helper leaves only the helper, so the calling test runs on
        // with whatever the object holds.
        ASSERT_TRUE(ini.load(path("in.ini")));
    }
    std::string saved(tyxIniFile& ini)
    {
        // Overwriting is allowed because a test may call this more than once, and out.ini then
        // exists already.
        EXPECT_TRUE(ini.saveAs(path("out.ini"), true));
        return ScratchFolder::readBytes(folder.file("out.ini"));
    }

    ScratchFolder folder;
};

TEST_F(tyxIniFileTest, ParsesAndWritesBack)
{
    // One file text, one lookup in it and the full text expected from a save. An empty value
    // stands both for a key without a value and for a key not found; written tells them apart, as
    // Name comes back as Name= while the missing B adds nothing.
    struct Case {
        const char* name;
        std::string file;
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
        std::string written;
    };
    // Duplicates are skipped by lookups but kept by saves: with A=1 in [C] and B=2, A=3 in [c],
    // looking up B passes over the first section, which lacks it, and finds 2, yet both sections
    // and both A lines are written. A value runs from the first = to the line end, so a=b stays
    // whole. A byte that is not UTF-8 becomes one character: E9 is read as U+00E9 and written as
    // C3 A9.
    const Case cases[] = {
        {"blanks around key and value, any case", "[Connection]\nServer = 10.0.0.5 \n", u"connection", u"SERVER",
            u"10.0.0.5", "[Connection]\nServer=10.0.0.5\n"},
        {"arguments are trimmed", "[ Connection ]\nServer=x\n", u" Connection ", u" server ", u"x",
            "[Connection]\nServer=x\n"},
        {"value holding =", "[S]\nKey=a=b\n", u"S", u"Key", u"a=b", "[S]\nKey=a=b\n"},
        {"key alone", "[S]\nName\n", u"S", u"Name", u"", "[S]\nName=\n"},
        {"no comments: ; is a key", "[S]\n;note\nA=1\n", u"S", u";note", u"", "[S]\n;note=\nA=1\n"},
        {"lines before the first section go", "Lost=1\n[S]\nA=1\n", u"S", u"Lost", u"", "[S]\nA=1\n"},
        {"blank lines and blank-only lines go", "[S]\n\n   \nA=1\n", u"S", u"A", u"1", "[S]\nA=1\n"},
        {"CR LF line ends", "[S]\r\nA=1\r\n[T]\r\n", u"S", u"A", u"1", "[S]\nA=1\n[T]\n"},
        {"header without ]", "[Open\nA=1\n", u"Open", u"A", u"1", "[Open]\nA=1\n"},
        {"header without ] and CR LF", "[Open\r\nA=1\r\n", u"Open", u"A", u"1", "[Open]\nA=1\n"},
        {"byte order mark", "\xEF\xBB\xBF[S]\nA=1\n", u"S", u"A", u"1", "[S]\nA=1\n"},
        {"first of duplicate sections that has the key", "[C]\nA=1\n[c]\nB=2\nA=3\n", u"C", u"B", u"2",
            "[C]\nA=1\n[c]\nB=2\nA=3\n"},
        {"first of duplicate keys", "[S]\nA=1\na=2\n", u"S", u"A", u"1", "[S]\nA=1\na=2\n"},
        {"missing key", "[S]\nA=1\n", u"S", u"B", u"", "[S]\nA=1\n"},
        {"UTF-8 text", "[S]\nName=Caf\xC3\xA9 \xE6\x97\xA5\n", u"S", u"Name", u"Caf\u00E9 \u65E5",
            "[S]\nName=Caf\xC3\xA9 \xE6\x97\xA5\n"},
        {"bytes that are not UTF-8 read one per character", "[S]\nName=Caf\xE9\n", u"S", u"Name", u"Caf\u00E9",
            "[S]\nName=Caf\xC3\xA9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxIniFile ini;
        loadBytes(ini, c.file);
        EXPECT_EQ(ini.getValue(c.section, c.key), c.value);
        EXPECT_EQ(saved(ini), c.written);
    }
}

TEST_F(tyxIniFileTest, LongLinesComeBackWhole)
{
    const std::string value(300, 'v');
    tyxIniFile ini;
    // With its key the line is 305 bytes long. Reading Next afterwards shows that no tail of it
    // was mistaken for a further line.
    loadBytes(ini, "[S]\nLong=" + value + "\nNext=1\n");
    EXPECT_EQ(ini.getValue(u"S", u"Long").toUtf8(), value);
    EXPECT_EQ(ini.getValue(u"S", u"Next"), u"1");
}

TEST_F(tyxIniFileTest, SetValueAddsThenReplaces)
{
    tyxIniFile ini;
    loadBytes(ini, "[Connection]\nServer=a\n[Theme]\nDefaultColor=silver\n");
    // setValue returns false when it adds a key and true when it replaces one. Key and value are
    // trimmed, and the spelling first stored stays: the second call says port, but the file keeps
    // Port=1434.
    EXPECT_FALSE(ini.setValue(u"connection", u" Port ", u" 1433"));
    EXPECT_TRUE(ini.setValue(u"Connection", u"port", u"1434"));
    EXPECT_FALSE(ini.setValue(u"New", u"K", u"V"));
    EXPECT_EQ(ini.getValue(u"Connection", u"Port"), u"1434");
    EXPECT_EQ(saved(ini), "[Connection]\nServer=a\nPort=1434\n[Theme]\nDefaultColor=silver\n[New]\nK=V\n");

    tyxIniFile twice;
    loadBytes(twice, "[C]\nA=1\n[C]\nB=2\n");
    EXPECT_FALSE(twice.setValue(u"C", u"X", u"9"));
    EXPECT_EQ(saved(twice), "[C]\nA=1\nX=9\n[C]\nB=2\nX=9\n") << "added to every section of that name";
}

TEST_F(tyxIniFileTest, FreshObjectBuildsAFile)
{
    tyxIniFile ini;
    // This must come before the saveAs calls, while the object has neither a path nor any section.
    EXPECT_FALSE(ini.save()) << "nothing was loaded";
    EXPECT_FALSE(ini.saveAs(path("empty.ini"), true)) << "no sections";
    EXPECT_FALSE(ini.setValue(u"Theme", u"DefaultColor", u"silver"));
    EXPECT_TRUE(ini.saveAs(path("theme.ini"), false));
    EXPECT_EQ(ScratchFolder::readBytes(folder.file("theme.ini")), "[Theme]\nDefaultColor=silver\n");
    EXPECT_FALSE(ini.saveAs(path("theme.ini"), false)) << "an existing file is kept without overwrite";
    EXPECT_FALSE(ini.saveAs(tyxString(), true));
}

TEST_F(tyxIniFileTest, MissingFileLeavesContentAndPath)
{
    tyxIniFile ini;
    loadBytes(ini, "[S]\nA=1\n");
    // The failed load must not take over missing.ini as the path either: the save below, which
    // names no file, has to land in in.ini.
    EXPECT_FALSE(ini.load(path("missing.ini")));
    EXPECT_EQ(ini.getValue(u"S", u"A"), u"1");
    ASSERT_TRUE(ini.setValue(u"S", u"A", u"2"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(ScratchFolder::readBytes(folder.file("in.ini")), "[S]\nA=2\n");
}

TEST_F(tyxIniFileTest, CharactersBeyondLatin1SurviveARoundTrip)
{
    // The text mixes two-byte, three-byte and four-byte UTF-8 characters, the last being a
    // surrogate pair in UTF-16. The entry written after it would be lost if the output stopped at
    // one of them.
    const tyxString value(u"p\u00E4ss \u20AC \u65E5\u672C \U0001F600 end");
    tyxIniFile ini;
    ini.setValue(u"S", u"Text", value);
    ini.setValue(u"S", u"After", u"still here");
    ASSERT_TRUE(ini.saveAs(path("u.ini"), true));
    tyxIniFile back;
    ASSERT_TRUE(back.load(path("u.ini")));
    EXPECT_EQ(back.getValue(u"S", u"Text"), value);
    EXPECT_EQ(back.getValue(u"S", u"After"), u"still here");
}

TEST_F(tyxIniFileTest, LineBreaksInAValueCannotAddLines)
{
    tyxIniFile ini;
    // The value is cut at its first line break. Written whole, it would come back as an extra
    // RebuildDatabase key and an [Other] section.
    ini.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE\nRebuildDatabase=Y\n[Other]");
    EXPECT_EQ(saved(ini), "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n");
}

} // namespace

namespace {

TEST_F(tyxIniFileTest, AKeyBeginningWithABracketStaysAKeyAfterASave)
{
    tyxIniFile ini;
    // A line is a header only when [ is its very first character. The blank in front makes this
    // one a key, and the save has to write that blank again, or the next load would read [a as a
    // section.
    loadBytes(ini, "[S]\n [a=from file\n");
    ini.setValue(u"S", u"[", u"set");
    const std::string text = saved(ini);
    EXPECT_EQ(text, "[S]\n [a=from file\n [=set\n");
    tyxIniFile back;
    loadBytes(back, text);
    EXPECT_EQ(back.getValue(u"S", u"[a"), u"from file");
    EXPECT_EQ(back.getValue(u"S", u"["), u"set");
    EXPECT_EQ(saved(back), text);
}

} // namespace

namespace {

// A zero ends a text, as at every UTF-8 border: a line read stops there, a text written too.
TEST_F(tyxIniFileTest, AZeroEndsTheLineItStandsIn)
{
    tyxIniFile ini;
    // The explicit length of 24 is needed because a string built from the bare literal would end
    // at the zero. The tail after the zero is dropped up to the line end, and next=1 is still
    // read.
    loadBytes(ini, std::string("[S]\nk=caf\xC3\xA9\0tail\nnext=1\n", 24));
    EXPECT_EQ(ini.getValue(u"S", u"k"), tyxString(u"caf\u00E9"));
    ini.setValue(u"S", u"z", tyxString(std::u16string_view(u"a\0b", 3)));
    const std::string text = saved(ini);
    EXPECT_EQ(text, "[S]\nk=caf\xC3\xA9\nnext=1\nz=a\n");
    tyxIniFile back;
    loadBytes(back, text);
    EXPECT_EQ(saved(back), text);
}

} // namespace

namespace {

// A file that cannot be opened yields an empty string, so a vanished file also differs from the
// old content.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The settings file holds the connection and the key's check value: a save that cannot
// finish leaves the old file byte for byte and says why.
TEST_F(tyxIniFileTest, ASaveThatCannotFinishKeepsTheOldFileByteForByte)
{
    const std::string old = "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nDatabaseName=/data/shop.db\n";
    // The added FieldKeyCheck line makes the new text 301 bytes against 75 in the old file, so the
    // save has to write more than is already there.
    const auto changed = [] {
        tyxIniFile ini;
        ini.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
        ini.setValue(u"Connection", u"DatabaseName", u"/data/shop.db");
        ini.setValue(u"Security", u"FieldKeyCheck", utf8ToWide(std::string(200, 'x')));
        return ini;
    };
    for (const WriteFailure kind : {WriteFailure::sizeLimit, WriteFailure::sizeLimitKill, WriteFailure::diskFull}) {
        SCOPED_TRACE(writeFailureName(kind));
        // Each kind of failure gets its own folder, so leftovers of one run cannot affect the
        // checks of the next.
        const std::string here = folder.file(std::string("run") + std::to_string(static_cast<int>(kind)));
        std::filesystem::create_directories(here);
        // The first callback puts the old file in place and confirms it; the second attempts the
        // save and reports the outcome as a number, which is read below as the exit code. Both
        // work on the folder passed as at.
        const WriteFailureRun run = runWithFailingWrites(
            kind, here,
            [&](const std::string& at) {
                ScratchFolder::writeBytes(at + "/shop.ini", old);
                return fileBytes(at + "/shop.ini") == old;
            },
            [&](const std::string& at) {
                tyxIniFile ini = changed();
                const bool saved = ini.saveAs(utf8ToWide(at + "/shop.ini"), true);
                if (saved)
                    return 1;
                if (ini.getSaveError().isEmpty())
                    return 2;
                if (fileBytes(at + "/shop.ini") != old)
                    return 3;
                // Nothing half-written is left beside it.
                for (const auto& entry : std::filesystem::directory_iterator(at))
                    if (entry.path().filename().string().rfind("shop.ini.", 0) == 0)
                        return 4;
                return 0;
            });
        if (run.noTmpfs) {
            ADD_FAILURE() << "no tmpfs could be mounted in a mount namespace of the test's own";
            continue;
        }
        // A process killed by the signal returns no code, so the old file is checked from here. A
        // leftover beside it is not checked in this case, since the killed process had no chance
        // to remove one.
        if (kind == WriteFailure::sizeLimitKill) {
            EXPECT_EQ(run.signal, SIGXFSZ) << "ended in the middle of the write";
            EXPECT_EQ(fileBytes(here + "/shop.ini"), old);
        } else {
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.exitCode, 0) << "1: saved, 2: no reason, 3: the old file changed, 4: a file left behind";
        }
    }

    // A save that works replaces the file whole and keeps its mode.
    const std::string path = folder.file("kept.ini");
    ScratchFolder::writeBytes(path, old);
    // The mode is set to something particular so that a replacement file created with default
    // permissions would show up in the check below.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    tyxIniFile ini = changed();
    ASSERT_TRUE(ini.saveAs(utf8ToWide(path), true)) << ini.getSaveError().toUtf8();
    EXPECT_TRUE(ini.getSaveError().isEmpty());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_NE(fileBytes(path).find("FieldKeyCheck=xxx"), std::string::npos);
}

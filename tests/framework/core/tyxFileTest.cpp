/*
 * Exercises tyxFile on real files in a scratch folder: open files and their sharing, whole-file
 * calls, listings, path texts, temporary files, the open dialog and file modes. Results are mostly
 * read back through ScratchFolder or the standard library, so that a mistake in tyxFile cannot
 * hide itself. Failures are judged by the return value and also by what stays on disk, in the
 * caller's buffer or list, or in the log. The dialog is replaced by a hook that answers for the
 * user.
 */
#include "CoreAppFixture.h"
#include "ScratchFolder.h"

#include "framework/core/FileChooserHook.h"
#include "framework/core/Win32File.h"
#include "framework/core/tyxFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace {

struct PathCase {
    const char16_t* path;
    const char16_t* expected;
};

// Takes a function pointer so that one loop serves the static path functions; the trace names the
// path that failed.
void expectEach(const std::vector<PathCase>& cases, tyxString (*function)(const tyxString&))
{
    for (const PathCase& c : cases) {
        SCOPED_TRACE(tyxString(c.path).toUtf8());
        EXPECT_EQ(function(c.path), c.expected);
    }
}

bool isFolder(const std::string& path) { return std::filesystem::is_directory(path); }

// Sorted so that comparisons do not depend on the order a folder is read in. The order goes by
// character code, which is why B.TXT stands before a.txt in the expected lists.
std::vector<std::string> namesOf(const std::vector<tyxFileEntry>& entries)
{
    std::vector<std::string> names;
    for (const tyxFileEntry& entry : entries)
        names.push_back(entry.getName().toUtf8());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class tyxFileTest : public CoreAppFixture {};

TEST(tyxFilePathTest, PathTextsAcceptBothSeparators)
{
    expectEach({{u"C:\\data\\a.txt", u"a.txt"}, {u"C:\\data\\", u""}, {u"a.txt", u"a.txt"}, {u"/srv/data/a.txt", u"a.txt"},
                {u"/srv/data/", u""}, {u"", u""}, {u"dir\\sub/x", u"x"}},
               tyxFile::fileNameOf);
    // The extension is what follows the last dot of the whole text, even a dot in a folder name. A
    // closing dot and no dot at all both give an empty text.
    expectEach({{u"a.tar.gz", u"gz"}, {u"name.", u""}, {u"C:\\old.2\\file", u"2\\file"}, {u"noext", u""}, {u"", u""}},
               tyxFile::extensionOf);
    // The separator stays with the folder, so folderOf and fileNameOf joined give the path back:
    // "/srv/data/" and "a.txt".
    expectEach({{u"C:\\data\\a.txt", u"C:\\data\\"}, {u"a.txt", u""}, {u"/srv/data/a.txt", u"/srv/data/"},
                {u"/srv/data/", u"/srv/data/"}, {u"dir\\sub/x", u"dir\\sub/"}},
               tyxFile::folderOf);
    EXPECT_EQ(pathSeparator(), u"/");
    EXPECT_EQ(pathSeparatorChar(), u'/');
}

TEST_F(tyxFileTest, ReadWriteSeekOnARealFile)
{
    const tyxString path = file("data.bin");
    tyxFile out;
    ASSERT_TRUE(out.create(path, true));
    EXPECT_TRUE(out.write("abcdef", 6));
    EXPECT_EQ(out.size(), 6);
    // Positions count from the start of the file: XY lands on c and d, and the bytes around them
    // stay.
    EXPECT_TRUE(out.seek(2));
    EXPECT_TRUE(out.write("XY", 2));
    EXPECT_TRUE(out.rewind());
    char buffer[6] = {};
    EXPECT_TRUE(out.read(buffer, 6));
    EXPECT_EQ(std::string(buffer, 6), "abXYef");
    EXPECT_TRUE(out.close());
    // After close the object refuses further work without harm. Its size of -1 sets it apart from
    // an open empty file, whose size is 0.
    EXPECT_FALSE(out.close());
    EXPECT_FALSE(out.write("z", 1));
    EXPECT_EQ(out.size(), -1);

    // create with failIfExists refuses, without it the file is emptied.
    tyxFile again;
    EXPECT_FALSE(again.create(path, true));
    ASSERT_TRUE(again.create(path, false));
    EXPECT_EQ(again.size(), 0);
}

TEST_F(tyxFileTest, ShortReadLeavesZerosAndFails)
{
    const tyxString path = file("four.bin");
    ASSERT_TRUE(tyxFile::writeBytes(path, "1234", 4));
    tyxFile in;
    ASSERT_TRUE(in.open(path, false));
    std::array<char, 10> buffer;
    // The filler makes the clearing visible: bytes 4 to 9 must turn from '#' to 0, so a caller
    // does not mistake old buffer contents for data.
    buffer.fill('#');
    EXPECT_FALSE(in.read(buffer.data(), 10));
    EXPECT_EQ(std::string(buffer.data(), 4), "1234");
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(buffer[i], 0) << i;

    buffer.fill('#');
    EXPECT_FALSE(tyxFile::readBytes(path, buffer.data(), 10));
    EXPECT_EQ(buffer[9], 0);
    EXPECT_TRUE(tyxFile::readBytes(path, buffer.data(), 4));
}

TEST_F(tyxFileTest, FailedOpenIsLoggedWithPathAndReason)
{
    const tyxString missing = file("missing.dat");
    tyxFile in;
    EXPECT_FALSE(in.open(missing, false));
    // Asking for no bytes still fails on a file that is not open, and the null buffer must not be
    // touched.
    EXPECT_FALSE(in.read(nullptr, 0));
    char byte = 'x';
    EXPECT_FALSE(in.read(&byte, 1));
    EXPECT_EQ(byte, 0);
    // The static readBytes differs from read here: with no file it leaves the buffer alone, so
    // defaults placed there beforehand survive. A file that exists but is too short does overwrite
    // them, as the test of short reads shows.
    byte = 'd';
    EXPECT_FALSE(tyxFile::readBytes(missing, &byte, 1));
    EXPECT_EQ(byte, 'd') << "a missing file keeps the caller's defaults";
    EXPECT_FALSE(tyxFile::exists(missing));
    const std::string log = logText();
    // Sixteen characters stand before the message in each log line, so two equal lines have
    // exactly the size checked below; an extra line from exists would make the log longer.
    const std::string expected = missing.toUtf8() + ": No such file or directory\n";
    // Two lines: the open and readBytes; exists is a quiet probe.
    ASSERT_EQ(log.size(), 2 * (16 + expected.size()));
    EXPECT_EQ(log.substr(16, expected.size()), expected);

    // With the create flag the file comes into being.
    EXPECT_TRUE(in.open(missing, true));
    EXPECT_TRUE(tyxFile::exists(missing));
}

TEST_F(tyxFileTest, ExclusiveOpenKeepsOthersOut)
{
    const tyxString path = file("drawer.dat");
    tyxFile holder;
    ASSERT_TRUE(holder.openExclusive(path, true));
    ASSERT_TRUE(holder.write("keep", 4));
    tyxFile other;
    EXPECT_FALSE(other.open(path, false));
    EXPECT_FALSE(other.openExclusive(path, false));
    // An emptying create must not reach the held file either.
    EXPECT_FALSE(other.create(path, false));
    // Had the refused create emptied the file before learning that it is held, this would be 0.
    EXPECT_EQ(holder.size(), 4);
    // Existence is not a matter of sharing.
    EXPECT_TRUE(tyxFile::exists(path));
    holder.close();
    // The hold ends with close, and the four bytes written under it are there for the next holder.
    EXPECT_TRUE(other.openExclusive(path, false));
    EXPECT_EQ(other.size(), 4);

    tyxFile shared1;
    tyxFile shared2;
    // other still holds the file exclusively and would refuse both plain opens. Plain opens allow
    // each other, but they keep an exclusive one out.
    other.close();
    EXPECT_TRUE(shared1.open(path, false));
    EXPECT_TRUE(shared2.open(path, false));
    EXPECT_FALSE(holder.openExclusive(path, false));
}

TEST_F(tyxFileTest, WholeFileOperations)
{
    const tyxString text = file("page.html");
    // Characters above 255 are written as UTF-8, never cut off.
    const tyxString content = u"Caf\u00e9 \u20ac 5\nline two";
    ASSERT_TRUE(tyxFile::writeText(text, content));
    EXPECT_EQ(ScratchFolder::readBytes(text.toUtf8()), content.toUtf8());

    const tyxString copy = file("copy.html");
    // With true as the third argument an existing target is refused: this first copy succeeds
    // because there is none yet, while the second fails and "old" stays in place.
    EXPECT_TRUE(tyxFile::copyFile(text, copy, true));
    EXPECT_EQ(ScratchFolder::readBytes(copy.toUtf8()), content.toUtf8());
    ScratchFolder::writeBytes(copy.toUtf8(), "old");
    EXPECT_FALSE(tyxFile::copyFile(text, copy, true));
    EXPECT_EQ(ScratchFolder::readBytes(copy.toUtf8()), "old");
    EXPECT_TRUE(tyxFile::copyFile(text, copy, false));
    EXPECT_EQ(ScratchFolder::readBytes(copy.toUtf8()), content.toUtf8());
    // Onto itself: refused, and the file keeps its bytes.
    EXPECT_FALSE(tyxFile::copyFile(text, text, false));
    EXPECT_EQ(ScratchFolder::readBytes(text.toUtf8()), content.toUtf8());
    EXPECT_FALSE(tyxFile::copyFile(file("none"), copy, false));

    EXPECT_TRUE(tyxFile::deleteFile(copy));
    EXPECT_FALSE(tyxFile::exists(copy));
    EXPECT_FALSE(tyxFile::deleteFile(copy));
    // exists answers for files only, so a folder that is there still gives false.
    EXPECT_FALSE(tyxFile::exists(folder()));

    // writeText does not create missing folders on the way; that takes a call of createFolders
    // first.
    EXPECT_FALSE(tyxFile::writeText(file("no/such/folder.txt"), u"x"));
}

TEST_F(tyxFileTest, WholeReplacementKeepsTheOldFileOnFailure)
{
    const tyxString target = file("picture.gif");
    const tyxString source = file("new.png");
    ScratchFolder::writeBytes(target.toUtf8(), "old bytes");
    // The length of 9 carries the NUL in the middle of the data; without it the string would end
    // after PNG and the test would not cover binary content.
    ScratchFolder::writeBytes(source.toUtf8(), std::string("\x89PNG\0data", 9));
    std::filesystem::create_directories(scratch.file("a-folder"));

    struct Case {
        const char* name;
        tyxString source;
        tyxString target;
    };
    for (const Case& c : {Case{"folder as source", file("a-folder"), target}, Case{"missing source", file("none"), target},
                          Case{"missing target folder", source, file("no/such/picture.gif")}}) {
        SCOPED_TRACE(c.name);
        tyxString reason;
        EXPECT_FALSE(tyxFile::copyWhole(c.source, c.target, reason));
        EXPECT_FALSE(reason.isEmpty());
        // This is the outer target, not the one of the row, so the old picture has to survive even
        // where the row names another path.
        EXPECT_EQ(ScratchFolder::readBytes(target.toUtf8()), "old bytes");
    }
    // Unlike copyFile, copyWhole replaces an existing target without being told to, accepts a file
    // as its own target and explains a failure in reason.
    tyxString reason;
    ASSERT_TRUE(tyxFile::copyWhole(source, target, reason)) << reason.toUtf8();
    EXPECT_EQ(ScratchFolder::readBytes(target.toUtf8()), std::string("\x89PNG\0data", 9));
    // Onto itself the file keeps its bytes.
    ASSERT_TRUE(tyxFile::copyWhole(target, target, reason));
    EXPECT_EQ(ScratchFolder::readBytes(target.toUtf8()), std::string("\x89PNG\0data", 9));
    ASSERT_TRUE(tyxFile::writeWhole(target, "abc", 3, reason));
    EXPECT_EQ(ScratchFolder::readBytes(target.toUtf8()), "abc");
    // No temporary file is left beside the target.
    std::vector<tyxFileEntry> entries;
    // The search text ends with a dot, so it finds a name built from the target's name plus an
    // ending, but not picture.gif itself.
    ASSERT_TRUE(tyxFile::listFolder(entries, folder(), u"*"));
    for (const std::string& name : namesOf(entries))
        EXPECT_EQ(name.find("picture.gif."), std::string::npos) << name;
}

TEST_F(tyxFileTest, CreateFoldersStopsBeforeAFileName)
{
    const std::string base = scratch.path();
    // Both separators divide the path, so a\b becomes two folders. The last part, c, has no dot
    // and is created as a folder; file.txt below has one and is taken for a file name.
    tyxFile::createFolders(folder() + u"/a\\b/c");
    EXPECT_TRUE(isFolder(base + "/a/b/c"));
    EXPECT_FALSE(std::filesystem::exists(base + "/a\\b"));

    EXPECT_TRUE(tyxFile::createFolders(folder() + u"/d/e/file.txt"));
    EXPECT_TRUE(isFolder(base + "/d/e"));
    EXPECT_FALSE(std::filesystem::exists(base + "/d/e/file.txt"));

    // Dotted folders on the way (".local") are created like any other.
    tyxFile::createFolders(folder() + u"/.local/share/Vexa/");
    EXPECT_TRUE(isFolder(base + "/.local/share/Vexa"));
    // There is nothing to create for an empty path, and that counts as success.
    EXPECT_TRUE(tyxFile::createFolders(u""));
}

TEST_F(tyxFileTest, ListFolderByExtension)
{
    const std::string base = scratch.path() + "/list";
    std::filesystem::create_directories(base + "/sub.d");
    ScratchFolder::writeBytes(base + "/a.txt", "12345");
    ScratchFolder::writeBytes(base + "/B.TXT", "");
    ScratchFolder::writeBytes(base + "/c.dat", "");
    ScratchFolder::writeBytes(base + "/a.txt.bak", "");
    // Three entries to begin with show that listFolder replaces the list: five names must come
    // back, not eight.
    std::vector<tyxFileEntry> entries(3);

    const tyxString plain = utf8ToWide(base);
    ASSERT_TRUE(tyxFile::listFolder(entries, plain, u""));
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"B.TXT", "a.txt", "a.txt.bak", "c.dat", "sub.d"}));
    std::vector<tyxFileEntry> withSlash;
    // Neither the closing slash nor "*" in place of an empty extension may change the result.
    ASSERT_TRUE(tyxFile::listFolder(withSlash, plain + u"/", u"*"));
    EXPECT_EQ(namesOf(withSlash), namesOf(entries));

    // The case of the extension does not matter, so B.TXT is found; only the last extension
    // counts, so a.txt.bak is not.
    ASSERT_TRUE(tyxFile::listFolder(entries, plain, u"txt"));
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"B.TXT", "a.txt"}));
    for (const tyxFileEntry& entry : entries) {
        EXPECT_EQ(entry.getPath(), plain + u"/" + entry.getName());
        EXPECT_EQ(entry.isFolder(), 0);
        // The time of writing differs from run to run, so only the lengths of its two forms are
        // checked.
        EXPECT_EQ(entry.getModifiedText().length(), 24);
        EXPECT_EQ(tyxString::fromInt64(entry.getModifiedStamp()).length(), 17);
        if (entry.getName() == u"a.txt") {
            EXPECT_EQ(entry.getSize(), 5);
        }
    }
    // Folders are matched by extension as well: sub.d answers to "d".
    ASSERT_TRUE(tyxFile::listFolder(entries, plain, u"d"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].isFolder(), 1);

    // The list still holds sub.d from the call before, so finding it empty shows that a failed
    // listing clears it.
    EXPECT_FALSE(tyxFile::listFolder(entries, plain + u"/missing", u""));
    EXPECT_TRUE(entries.empty());
}

TEST(tyxFileDrivesTest, DrivesStartAtTheRoot)
{
    std::vector<tyxFileEntry> entries(2);
    ASSERT_TRUE(tyxFile::listDrives(entries));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].getName(), u"/");
    for (const tyxFileEntry& entry : entries) {
        EXPECT_EQ(entry.isFolder(), 1);
        // For a drive the path and the name are the same text, and the closing slash lets a file
        // name be added directly.
        EXPECT_EQ(entry.getPath(), entry.getName());
        EXPECT_TRUE(entry.getName().endsWith(u"/", 1));
    }
}

TEST_F(tyxFileTest, PrivateTemporaryFolderAndUniqueFiles)
{
    const std::string folder = privateTemporaryFolderPath();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.rfind(scratch.path() + "/", 0), 0u);
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // Only the owner may enter the folder, and the second call below has to return this same
    // folder instead of making another.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(privateTemporaryFolderPath(), folder);
    EXPECT_EQ(tyxFile::getTempFolder(), utf8ToWide(folder + "/"));

    const std::string first = createUniqueTemporaryFile("QUOTE", ".html");
    const std::string second = createUniqueTemporaryFile("QUOTE", ".html");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(folder + "/QUOTE", 0), 0u);
    EXPECT_EQ(first.substr(first.size() - 5), ".html");
    // The file is created along with its name, not merely named, so stat finds it, and with access
    // for its owner alone.
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A prefix that climbs out of the folder is refused, and an empty result is the sign of
    // failure.
    EXPECT_TRUE(createUniqueTemporaryFile("../x", "").empty());

    // A folder someone else loosened is not used again.
    ::chmod(folder.c_str(), 0755);
    // The mode is now 0755 instead of 0700, so the next call has to turn to a new folder, and that
    // new one is what the removal below takes away.
    const std::string replacement = privateTemporaryFolderPath();
    EXPECT_NE(replacement, folder);
    removePrivateTemporaryFolder();
    EXPECT_FALSE(std::filesystem::exists(replacement));
}

TEST_F(tyxFileTest, TemporaryFolderThatDoesNotExistFallsBackToTmp)
{
    const std::string missing = scratch.file("no such folder");
    ::setenv("TMPDIR", missing.c_str(), 1);
    // The missing folder is not created on the quiet: /tmp is used in its place, and the log names
    // the path that did not work.
    EXPECT_EQ(temporaryFolderPath(), "/tmp");
    const std::string folder = privateTemporaryFolderPath();
    EXPECT_EQ(folder.rfind("/tmp/vexapos-", 0), 0u) << folder;
    const std::string file = createUniqueTemporaryFile("cache", ".db");
    EXPECT_EQ(file.rfind(folder + "/cache", 0), 0u) << file;
    EXPECT_NE(logText().find("TMPDIR names " + missing + ", which is not a folder"), std::string::npos) << logText();
    // This folder lies directly in /tmp and not under the scratch path, so the test removes it
    // itself.
    removePrivateTemporaryFolder();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(tyxFileTest, DriveRootIsAboveTheDataFolder)
{
    // The root is the folder that holds the data folder, not the root of the file system: for
    // /x/data it would be /x/.
    EXPECT_EQ(tyxFile::getSystemDriveRoot() + tyxFile::fileNameOf(utf8ToWide(dataFolderPath())),
              utf8ToWide(dataFolderPath()));
    EXPECT_TRUE(tyxFile::getSystemDriveRoot().endsWith(u"/", 1));
}

TEST_F(tyxFileTest, ChooseFileToOpenKeepsTheDialogRules)
{
    ScratchFolder::writeBytes(scratch.file("prices.csv"), "1");
    ScratchFolder::writeBytes(scratch.file("notes"), "1");
    const tyxString base = folder() + u"/";
    struct Case {
        const char* what;
        const char16_t* answer; // nullptr: cancelled
        bool mustExist;
        const char16_t* defaultExtension;
        const char16_t* expected; // nullptr: false and an empty list
    };
    // The default extension is added only to a name without one. The folder of a new file must
    // exist even where the file need not, and an answer that names a folder is refused whatever
    // mustExist says.
    const std::vector<Case> cases = {
        {"cancelled", nullptr, false, u"", nullptr},
        {"an existing file", u"prices.csv", true, u"csv", u"prices.csv"},
        {"extension added to a bare name", u"prices", true, u"csv", u"prices.csv"},
        {"a dot in the default is not doubled", u"prices", true, u".csv", u"prices.csv"},
        {"no default extension", u"notes", true, u"", u"notes"},
        {"a new name when the file need not exist", u"new.csv", false, u"csv", u"new.csv"},
        {"a missing file when it must exist", u"new.csv", true, u"csv", nullptr},
        {"a missing folder", u"nowhere/new.csv", false, u"csv", nullptr},
        {"a folder, not a file", u"sub/", false, u"", nullptr},
    };
    std::filesystem::create_directory(scratch.file("sub"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plays the user: false stands for a cancelled dialog, otherwise the answer is a bare name
        // that has to come back joined to the folder given in the call.
        setFileChooserHook([&](const FileChooserRequest&, tyxString& path) {
            if (!c.answer)
                return false;
            path = c.answer;
            return true;
        });
        // The stale entry shows that the list is replaced after a choice and emptied after a
        // failure, so a caller never works on an old path.
        std::vector<tyxString> paths{tyxString(u"stale")};
        const bool chosen = tyxFile::chooseFileToOpen(nullptr, paths, c.mustExist, u"Import", u"", c.defaultExtension,
                                                      folder());
        EXPECT_EQ(chosen, c.expected != nullptr);
        if (c.expected) {
            ASSERT_EQ(paths.size(), 1u);
            EXPECT_EQ(paths[0], base + c.expected);
        } else {
            EXPECT_TRUE(paths.empty());
        }
    }

    // What the dialog is asked for: the default title and a name cut to its box.
    FileChooserRequest asked;
    // Keeps a copy, since the request is looked at after the call has returned, and then cancels
    // because the choice itself does not matter here.
    setFileChooserHook([&](const FileChooserRequest& request, tyxString&) {
        asked = request;
        return false;
    });
    std::vector<tyxString> paths;
    tyxString longName;
    longName.fill(u'n', 300);
    tyxFile::chooseFileToOpen(nullptr, paths, true, u"", longName, u"txt", folder());
    EXPECT_EQ(asked.title, u"Please select or enter a file name");
    EXPECT_EQ(asked.initialName.length(), 259);
    EXPECT_EQ(asked.initialFolder, folder());
    EXPECT_TRUE(asked.mustExist);

    // With no dialog installed nothing is chosen and the reason is logged.
    setFileChooserHook(nullptr);
    // The hook set before refers to a local of this test, so taking it away also keeps later tests
    // from calling into it. The log line opens with the title given in this call.
    EXPECT_FALSE(tyxFile::chooseFileToOpen(nullptr, paths, false, u"Import", u"", u"", folder()));
    EXPECT_NE(logText().find("Import: no file dialog is available"), std::string::npos);
}

// Whatever way a file or folder is made, in the data folder it is the user's alone; beside
// it (a name that merely begins the same, a path that climbs out) the usual modes hold.
TEST(tyxFileModeTest, FilesAndFoldersMadeInTheDataFolderArePrivate)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string data = scratch.file("data");
    scratch.useAsDataFolder(data);
    // The umask belongs to the whole process, so it is fixed for the test and put back at the end.
    // With 022 the usual modes come out as 0777 to 0755 for folders and 0666 to 0644 for files.
    const mode_t mask = ::umask(022);
    // 07777 stands for a failed stat; it equals none of the expected modes, so a file that was not
    // made cannot pass.
    const auto modeOf = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 07777u;
    };
    struct Case {
        std::string folder;
        unsigned folderMode;
        unsigned fileMode;
    };
    // Both paths with the usual modes begin with the text of the data folder's path, so a plain
    // comparison of the beginning would wrongly make them private.
    const Case cases[] = {
        {data, 0700, 0600},
        {data + "/images/sub", 0700, 0600},
        {data + "-other", 0755, 0644},
        {data + "/../elsewhere", 0755, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(tyxFile::createFolders(utf8ToWide(c.folder)));
        EXPECT_EQ(modeOf(c.folder), c.folderMode);
        tyxString reason;
        // Files come into being in three ways here, by writeWhole, by open with the create flag
        // and by openForAppend of Win32File, and each must give the same mode.
        ASSERT_TRUE(tyxFile::writeWhole(utf8ToWide(c.folder + "/whole.txt"), "x", 1, reason)) << reason.toUtf8();
        EXPECT_EQ(modeOf(c.folder + "/whole.txt"), c.fileMode);
        tyxFile appended;
        ASSERT_TRUE(appended.open(utf8ToWide(c.folder + "/opened.txt"), true));
        appended.close();
        EXPECT_EQ(modeOf(c.folder + "/opened.txt"), c.fileMode);
        Win32File log;
        ASSERT_TRUE(log.openForAppend(c.folder + "/log.txt"));
        log.close();
        EXPECT_EQ(modeOf(c.folder + "/log.txt"), c.fileMode);
    }
    // An existing file keeps the mode it has.
    ASSERT_EQ(::chmod((data + "/whole.txt").c_str(), 0640), 0);
    // 0640 is neither the 0600 of new files in this folder nor the usual 0644, so finding it again
    // shows that the replacement took over the old file's mode.
    tyxString reason;
    ASSERT_TRUE(tyxFile::writeWhole(utf8ToWide(data + "/whole.txt"), "y", 1, reason));
    EXPECT_EQ(modeOf(data + "/whole.txt"), 0640u);
    ::umask(mask);
}

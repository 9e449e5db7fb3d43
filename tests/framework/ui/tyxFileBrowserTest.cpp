/*
 * Drives the file browser, the dialog around it and the file chooser hook against a small real
 * folder tree, using made-up mouse presses and scripted dialog steps. A test points a browser at
 * the tree, paints it so that its entries and arrows have places, and then presses on those
 * places. Modal windows are handled by queueing an answer or by a script of steps, and both must
 * be ready before the call that opens the window. The last browsed folder is global state that new
 * browsers start from, so it is cleared around each test.
 */
#include "ControlsFixture.h"
#include "DialogScript.h"

#include "framework/core/FileChooserHook.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/tyxFileBrowser.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/ui/tyxValueDialog.h"

#include <fstream>

namespace {

// A folder tree: two sub-folders and four files, so the lines are
// [parent] alpha beta a.txt b.txt c.txt d.txt in some listing order of each group.
class FileBrowserTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        // The inner folder gives the going-up test a second level to climb from. It stays out of
        // the listing of the tree itself, which shows one level.
        tree = folder / "tree";
        std::filesystem::create_directories(tree / "alpha" / "inner");
        std::filesystem::create_directories(tree / "beta");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before a browser lists them.
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            std::ofstream(tree / name) << name;
        root = utf8ToWide(tree.string());
        shutDownGlobalObjects(); // lastBrowsedFolder starts empty
    }

    void TearDown() override
    {
        // The hook and the global objects outlive a test, so both are reset here. Otherwise a
        // later test would inherit the installed chooser or the last folder.
        setFileChooserHook({});
        shutDownGlobalObjects();
        ControlsFixture::TearDown();
    }

    // Paints the browser at (0, 0) with that width on a surface of its own.
    void paintAt(tyxFileBrowser& browser, int width, int height = 300)
    {
        // Entry bounds, column counts and arrow rectangles are read after a paint, so call this
        // before pressing on anything and again after the listing or the page changes. The
        // graphics is local, while the picture it draws on is a member and is made anew at each
        // call.
        browser.setLocation(0, 0);
        browser.setSize(width, height);
        ASSERT_TRUE(picture.create(width, height));
        tyxGraphics graphics;
        graphics.getNativeGraphic()->attachDC(&picture);
        browser.paint(&graphics, browser.getBounds());
    }

    // The point lies 5 pixels in and 2 down from the entry's corner, so the entry needs bounds
    // from an earlier paint.
    static MouseEvent pressOn(const tyxFileBrowserEntry& entry, bool shift = false, bool ctrl = false, int clicks = 1)
    {
        MouseEvent event;
        event.x = entry.bounds.x + 5;
        event.y = entry.bounds.y + 2;
        event.shiftDown = shift ? 1 : 0;
        event.ctrlDown = ctrl ? 1 : 0;
        event.clickCount = clicks;
        return event;
    }

    // Compares the displayed name, not the path, and gives -1 when no line carries it.
    static int indexOf(const tyxFileBrowser& browser, const char* name)
    {
        const auto& entries = browser.getEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].displayName.toUtf8() == name)
                return static_cast<int>(i);
        return -1;
    }

    static std::vector<std::string> names(const std::vector<tyxString>& paths)
    {
        std::vector<std::string> result;
        for (const tyxString& path : paths)
            result.push_back(tyxFile::fileNameOf(path).toUtf8());
        return result;
    }

    // Folders get a trailing slash, so one string comparison checks both the name and the kind of
    // a line.
    static std::vector<std::string> lines(const tyxFileBrowser& browser)
    {
        std::vector<std::string> result;
        for (const tyxFileBrowserEntry& entry : browser.getEntries())
            result.push_back(entry.displayName.toUtf8() + (entry.isFolder ? "/" : ""));
        return result;
    }

    using Step = DialogScript::Step;
    static void runScript(tyxFrame& main, std::vector<Step> script, const std::function<void()>& action)
    {
        DialogScript::run(main, std::move(script), action);
    }
    static void clickCentre(native::WindowHandle handle, const tyxRect& r, bool twice = false)
    {
        DialogScript::clickCentre(handle, r, twice);
    }

    std::filesystem::path tree;
    tyxString root;
    native::Surface picture;
};

} // namespace

TEST_F(FileBrowserTest, ColumnsFollowTheWidth)
{
    struct Case {
        int width;
        int columnWidth;
        int columns;
    };
    // Three columns of 194 take 582 of the 600 pixels. At 300, two columns of 150 would need the
    // entire width, and just one is expected.
    for (const Case& c : {Case{600, 194, 3}, Case{300, 150, 1}}) {
        SCOPED_TRACE(c.width);
        tyxFileBrowser browser;
        browser.setFolder(root);
        paintAt(browser, c.width);
        EXPECT_EQ(browser.getColumnWidth(), c.columnWidth);
        EXPECT_EQ(browser.getColumnCount(), c.columns);
        // The parent line, two folders and four files make seven lines, so the last index is 6.
        EXPECT_EQ(browser.getLastVisible(), 6); // every line fits
        EXPECT_EQ(browser.getEntries()[1].bounds.width, c.columnWidth);
    }
}

TEST_F(FileBrowserTest, PagingMovesByOneColumn)
{
    // Forty more files make 47 lines, more than the one column of a browser 200 pixels high can
    // show, so there is something to page through.
    for (int i = 0; i < 40; ++i)
        std::ofstream(tree / ("many" + std::to_string(i) + ".txt")) << i;
    tyxFileBrowser browser;
    browser.setFolder(root);
    paintAt(browser, 300, 200);
    const int rows = browser.getRowsPerColumn();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(browser.getLastVisible(), rows - 1);
    // A width of 0 means the arrow is absent: on the first page there is nothing to go back to.
    EXPECT_EQ(browser.getLeftArrowRect().width, 0);
    ASSERT_GT(browser.getRightArrowRect().width, 0);
    MouseEvent press;
    press.x = browser.getRightArrowRect().x + 5;
    press.y = browser.getRightArrowRect().y + 5;
    press.clickCount = 1;
    browser.mousePressed(press);
    EXPECT_EQ(browser.getFirstVisible(), rows);
    EXPECT_EQ(browser.getCursor(), 0); // the arrows page without moving the cursor
    // The left arrow gets its rectangle in the paint that follows the page change.
    paintAt(browser, 300, 200);
    EXPECT_GT(browser.getLeftArrowRect().width, 0);
}

TEST_F(FileBrowserTest, DriveListAndGoingUp)
{
    // With no last folder remembered, a new browser starts at the drive list, which is the empty
    // path and has no parent line.
    tyxFileBrowser drives;
    ASSERT_TRUE(drives.getCurrentFolder().isEmpty());
    ASSERT_FALSE(drives.getEntries().empty());
    EXPECT_EQ(drives.getEntries().front().path, u"/");
    for (const tyxFileBrowserEntry& entry : drives.getEntries())
        EXPECT_NE(entry.path, tyxFileBrowser::parentLine);
    drives.goUp(); // nothing above the drives
    EXPECT_TRUE(drives.getCurrentFolder().isEmpty());

    struct Case {
        tyxString from;
        tyxString to;
    };
    const tyxString alpha = root + u"/alpha";
    // A trailing slash does not count as a level, so going up from alpha/ reaches the root of the
    // tree and not alpha itself. Surrounding blanks are ignored as well. Above "/" comes the drive
    // list, written as the empty path.
    for (const Case& c : {Case{alpha + u"/inner", alpha}, Case{alpha + u"/", root}, Case{u"  " + alpha + u"  ", root},
                          Case{u"/home", u"/"}, Case{u"/", u""}}) {
        SCOPED_TRACE(c.from.toUtf8());
        tyxFileBrowser browser;
        browser.setFolder(c.from);
        browser.goUp();
        EXPECT_EQ(browser.getCurrentFolder().toUtf8(), c.to.toUtf8());
        // Reaching the drive list does not overwrite the remembered folder: going up from "/"
        // shows the drives but still remembers "/".
        EXPECT_EQ(lastBrowsedFolder().toUtf8(), (c.to.isEmpty() ? c.from : c.to).toUtf8());
    }
    // A new browser opens where the last one left off.
    tyxFileBrowser browser;
    browser.setFolder(alpha);
    tyxFileBrowser next;
    EXPECT_EQ(next.getCurrentFolder(), alpha);
}

TEST_F(FileBrowserTest, ListingFolderModeAndRefresh)
{
    tyxFileBrowser browser;
    browser.setFolder(root);
    std::vector<std::string> listed = lines(browser);
    // An assert, because the lines below index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[0], "[Parent Directory]/");
    // Folders before files.
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 1, listed.begin() + 3).size(), 2u);
    EXPECT_EQ(listed[1].back(), '/');
    EXPECT_EQ(listed[2].back(), '/');
    for (std::size_t i = 3; i < listed.size(); ++i)
        EXPECT_NE(listed[i].back(), '/') << listed[i];

    // Refresh lists the folder again: a file made meanwhile shows.
    std::ofstream(tree / "new.txt") << "new";
    browser.refresh();
    EXPECT_GE(indexOf(browser, "new.txt"), 0);

    // Folder mode set after construction drops the plain files at once; the result is the
    // folder shown, whatever the cursor is on.
    browser.setFolderMode(true);
    // The parent line and the two folders remain.
    EXPECT_EQ(lines(browser).size(), 3u);
    paintAt(browser, 600);
    MouseEvent press = pressOn(browser.getEntries()[1]);
    browser.mousePressed(press);
    // The stale entry shows that the call replaces what the vector held. At the drive list there
    // is no folder to return, so the vector must come back empty.
    std::vector<tyxString> paths{u"stale"};
    browser.getSelectedPaths(paths);
    EXPECT_EQ(paths, std::vector<tyxString>{root});
    browser.setFolder(u"");
    browser.getSelectedPaths(paths);
    EXPECT_TRUE(paths.empty());

    // A folder that cannot be listed shows only the parent line and is remembered.
    browser.setFolder(root + u"/missing");
    EXPECT_EQ(lines(browser), std::vector<std::string>{"[Parent Directory]/"});
    EXPECT_EQ(lastBrowsedFolder(), root + u"/missing");
}

TEST_F(FileBrowserTest, ClicksChooseFiles)
{
    tyxFileBrowser browser;
    browser.setFolder(root);
    browser.setMultiSelect(true);
    paintAt(browser, 600);
    // Returns a copy of the entry, so what a test holds does not depend on the browser's own list
    // staying unchanged.
    const auto entry = [&](int i) { return browser.getEntries()[static_cast<std::size_t>(i)]; };

    // The cursor on entry 2 (a folder), Shift-click on entry 5: entries 2 to 5, files only.
    MouseEvent press = pressOn(entry(2));
    browser.mousePressed(press);
    press = pressOn(entry(5), true);
    browser.mousePressed(press);
    EXPECT_EQ(browser.getCursor(), 5);
    std::vector<tyxString> paths;
    browser.getSelectedPaths(paths);
    EXPECT_EQ(names(paths), (std::vector<std::string>{tyxFile::fileNameOf(entry(3).path).toUtf8(),
                                                      tyxFile::fileNameOf(entry(4).path).toUtf8(),
                                                      tyxFile::fileNameOf(entry(5).path).toUtf8()}));
    // A Ctrl-click on a folder moves only the cursor; on the parent line the same.
    for (int target : {1, 0}) {
        press = pressOn(entry(target), false, true);
        browser.mousePressed(press);
        EXPECT_EQ(browser.getCursor(), target);
        browser.getSelectedPaths(paths);
        EXPECT_EQ(paths.size(), 3u);
    }
    // A Ctrl-click on a selected file drops it.
    press = pressOn(entry(4), false, true);
    browser.mousePressed(press);
    browser.getSelectedPaths(paths);
    EXPECT_EQ(paths.size(), 2u);

    // Single selection: the cursor's file; the parent line and folders give nothing.
    tyxFileBrowser single;
    single.setFolder(root);
    paintAt(single, 600);
    for (const auto& [index, expected] : std::vector<std::pair<int, std::size_t>>{{0, 0}, {1, 0}, {6, 1}}) {
        press = pressOn(single.getEntries()[static_cast<std::size_t>(index)]);
        single.mousePressed(press);
        single.getSelectedPaths(paths);
        EXPECT_EQ(paths.size(), expected) << index;
    }

    // A double click on a file raises its path; on a folder opens it.
    ActionRecorder recorder;
    single.setActionHandler(&recorder);
    press = pressOn(single.getEntries()[6], false, false, 2);
    single.mouseDoubleClicked(press);
    // The count shows that the double click raised exactly one action. It is an assert because the
    // checks below read that action.
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.text, single.getEntries()[6].path);
    EXPECT_EQ(recorder.last.sourceId, single.getId());
    // The path is copied before the double click, because opening the folder replaces the entries
    // it is read from.
    const tyxString folderPath = single.getEntries()[1].path;
    press = pressOn(single.getEntries()[1], false, false, 2);
    single.mouseDoubleClicked(press);
    EXPECT_EQ(single.getCurrentFolder(), folderPath);
    // The new listing has to be painted before its parent line can be pressed, since the earlier
    // bounds belonged to the folder just left.
    paintAt(single, 600);
    press = pressOn(single.getEntries()[0], false, false, 2);
    single.mouseDoubleClicked(press);
    EXPECT_EQ(single.getCurrentFolder(), root);
}

TEST_F(FileBrowserTest, NewFolderFromTheMenu)
{
    tyxFrame main;
    tyxFileBrowser browser;
    browser.setFolder(root);
    browser.setParent(main.getContentPanel());
    const auto typeAndAccept = [](const std::u16string& text) {
        // The step runs after typeAndAccept has returned, so it holds its own copy of the text.
        // The pointer cast gives null for any other kind of window, in which case the click is
        // skipped.
        return [text](tyxWindow& w, native::WindowHandle h) {
            for (char16_t c : text)
                native::postInput(h, character(c));
            if (auto* value = dynamic_cast<tyxValueDialog*>(&w))
                clickCentre(h, value->getOkButton().getBounds());
        };
    };
    // The answer must be queued before the right press, which opens the menu and takes it. The
    // script then handles the name dialog that the command brings up.
    native::pushModalAnswer({tyxFileBrowser::newFolderCommand, ""});
    runScript(main, {typeAndAccept(u"Reports.2026")}, [&] {
        MouseEvent press;
        browser.rightMousePressed(press);
    });
    // The dot belongs to the folder's name and must not be treated as the start of an extension.
    EXPECT_TRUE(std::filesystem::is_directory(tree / "Reports.2026"));
    EXPECT_GE(indexOf(browser, "Reports.2026"), 0);
}

TEST_F(FileBrowserTest, DialogByClicks)
{
    tyxFrame main;
    // Set before the dialogs are constructed, because their browsers open at the last browsed
    // folder.
    lastBrowsedFolder() = root;

    // OK with no file: the warning, and the dialog stays; a double click on a file accepts.
    tyxFileDialog dialog;
    // Waits in the queue for the warning that the first step's OK raises. The second step can then
    // run in the same dialog, which must still be open.
    native::pushModalAnswer({3, ""});
    runScript(main,
              {[](tyxWindow& w, native::WindowHandle h) {
                   // Casting to a reference throws if another window is on top, so a step that
                   // meets the wrong dialog cannot go on unnoticed.
                   auto& d = dynamic_cast<tyxFileDialog&>(w);
                   clickCentre(h, d.getOkButton().getBounds());
               },
               [](tyxWindow& w, native::WindowHandle h) {
                   auto& d = dynamic_cast<tyxFileDialog&>(w);
                   clickCentre(h, d.getBrowser().getEntries()[4].bounds, true);
               }},
              [&] { EXPECT_EQ(dialog.showModal(&main), 1); });
    EXPECT_EQ(dialog.accepted, 1);
    EXPECT_EQ(dialog.getChosenFile(), dialog.getBrowser().getEntries()[4].path);

    // Folder mode: OK gives the folder shown; Cancel leaves accepted 0.
    tyxFileDialog folders;
    folders.setFolderMode(true);
    folders.setMultiSelect(false);
    EXPECT_EQ(folders.getBrowser().getEntries().size(), 3u);
    runScript(main,
              {[](tyxWindow& w, native::WindowHandle h) {
                  clickCentre(h, dynamic_cast<tyxFileDialog&>(w).getOkButton().getBounds());
              }},
              [&] { folders.showModal(&main); });
    EXPECT_EQ(folders.accepted, 1);
    std::vector<tyxString> paths;
    folders.getSelectedPaths(paths);
    EXPECT_EQ(paths, std::vector<tyxString>{root});
    // The same dialog is shown a second time, so accepted still holds 1 from the OK before. Cancel
    // has to bring it back to 0.
    runScript(main,
              {[](tyxWindow& w, native::WindowHandle h) {
                  clickCentre(h, dynamic_cast<tyxFileDialog&>(w).getCancelButton().getBounds());
              }},
              [&] { folders.showModal(&main); });
    EXPECT_EQ(folders.accepted, 0);

    // A typed name is taken in the folder shown.
    tyxFileDialog typed;
    typed.setTypedName(u"notes");
    runScript(main,
              {[](tyxWindow& w, native::WindowHandle h) {
                  clickCentre(h, dynamic_cast<tyxFileDialog&>(w).getOkButton().getBounds());
              }},
              [&] { typed.showModal(&main); });
    EXPECT_EQ(typed.accepted, 1);
    // The typed name is joined to the folder as it stands: no file of that name is needed, and no
    // extension is added.
    EXPECT_EQ(typed.getChosenFile(), root + u"/notes");
}

TEST_F(FileBrowserTest, ChooseFileToOpenThroughTheInstalledHook)
{
    // Installs the chooser for the whole process, which is why TearDown replaces it with an empty
    // one.
    installFileChooserHook();
    struct Case {
        const char* name;
        native::ModalAnswer answer;
        bool chosen;
        tyxString path;
    };
    // A result needs both the accepting answer and a path: the second case has a path but was
    // cancelled, the third was accepted with nothing in it. In the first, the default extension
    // txt turns report into report.txt, a file that does not have to exist.
    for (const Case& c : {Case{"typed without extension", {1, tree.string() + "/report"}, true, root + u"/report.txt"},
                          Case{"cancelled", {2, tree.string() + "/a.txt"}, false, u""},
                          Case{"no path", {1, ""}, false, u""}}) {
        SCOPED_TRACE(c.name);
        native::pushModalAnswer(c.answer);
        std::vector<tyxString> paths{u"stale"};
        const bool chosen = tyxFile::chooseFileToOpen(nullptr, paths, false, u"", u"", u"txt", root);
        EXPECT_EQ(chosen, c.chosen);
        // The list is compared only after a successful choice, so this test fixes nothing about
        // its contents when the call returns false.
        if (c.chosen) {
            EXPECT_EQ(paths, std::vector<tyxString>{c.path});
        }
    }
}

#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

class tyxFileEntry;

// One line of the browser.
struct tyxFileBrowserEntry {
    tyxString displayName;
    tyxString path; // "[Parent Directory]" for the parent line
    int isFolder = 0; // drives, folders and the parent line
    int selected = 0;
    tyxRect bounds; // where the last paint put the line
};

// The folder any browser listed last, for the whole process; empty (the drive list) at
// first.
tyxString& lastBrowsedFolder();

// The drives, or one folder's sub-folders and files, in columns under a header that leads
// to the parent folder, with paging arrows at the bottom. A double click on a file raises
// an action event with the file's path in text. In folder mode only folders are listed and
// the result is the folder shown.
class tyxFileBrowser : public tyxComponent {
public:
    static constexpr const char16_t* parentLine = u"[Parent Directory]";

    tyxFileBrowser();
    ~tyxFileBrowser() override;

    // Lists that folder (empty: the drives) and remembers it; no repaint.
    void setFolder(const tyxString& path);
    // The parent folder: /a/b gives /a, /a gives /, and / the drive list. Repaints.
    void goUp();
    // Lists the folder shown again and repaints.
    void refresh();
    void setMultiSelect(bool flag) { multiSelect = flag ? 1 : 0; }
    // Lists the folder shown again, so plain files go at once.
    void setFolderMode(bool flag);
    // Empties paths, then: the folder shown in folder mode; the selected files in
    // multi-select mode; otherwise the file under the cursor. Never the parent line.
    void getSelectedPaths(std::vector<tyxString>& paths) const;

    const tyxString& getCurrentFolder() const { return currentFolder; }
    const std::vector<tyxFileBrowserEntry>& getEntries() const { return entries; }
    int getCursor() const { return cursor; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    int getRowsPerColumn() const { return rowsPerColumn; }
    int getColumnWidth() const { return columnWidth; }
    int getColumnCount() const { return columnCount; }
    const tyxRect& getPreviousButtonRect() const { return previousButtonRect; }
    const tyxRect& getLeftArrowRect() const { return leftArrowRect; }
    const tyxRect& getRightArrowRect() const { return rightArrowRect; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;

    static constexpr int newFolderCommand = 1;
    static constexpr int refreshCommand = 2;

private:
    void rebuildEntries(const std::vector<tyxFileEntry>& listing);
    void drawEntry(tyxDrawable& drawable, const tyxFileBrowserEntry& entry, int index, int width, int lineHeight);
    int entryAt(int x, int y) const;
    bool isSelectable(int index) const;
    bool isParentLine(int index) const;
    void askNewFolder();

    std::vector<tyxFileBrowserEntry> entries;
    tyxString currentFolder;
    int multiSelect = 0;
    int folderMode = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    int rowsPerColumn = 0;
    int cursor = 0;
    int columnWidth = 0;
    int columnCount = 0;
    tyxRect headerRect;
    tyxRect previousButtonRect;
    tyxRect pagingStripRect;
    tyxRect leftArrowRect;
    tyxRect rightArrowRect;
    LifetimeFlag lifetime;
};

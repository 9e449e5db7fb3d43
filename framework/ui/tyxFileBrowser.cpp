#include "framework/ui/tyxFileBrowser.h"

#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxFile.h"
#include "framework/core/tyxFileEntry.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<tyxString>& folderSlot()
{
    static std::unique_ptr<tyxString> folder;
    return folder;
}

void dropFolder() { folderSlot().reset(); }

const tyxColor parentGreen(0, 155, 0);

} // namespace

tyxString& lastBrowsedFolder()
{
    std::unique_ptr<tyxString>& folder = folderSlot();
    if (!folder) {
        folder = std::make_unique<tyxString>();
        registerGlobalTeardown(GlobalObject::fileBrowserFolder, &dropFolder);
    }
    return *folder;
}

tyxFileBrowser::tyxFileBrowser()
{
    typeName = u"tyxFileBrowser";
    setFolder(lastBrowsedFolder());
}

tyxFileBrowser::~tyxFileBrowser() = default;

void tyxFileBrowser::setFolder(const tyxString& path)
{
    currentFolder = path;
    std::vector<tyxFileEntry> listing;
    if (!currentFolder.isEmpty()) {
        lastBrowsedFolder() = currentFolder;
        // A folder that cannot be read shows only the parent line.
        if (!tyxFile::listFolder(listing, currentFolder, u"*"))
            listing.clear();
    } else {
        tyxFile::listDrives(listing);
    }
    rebuildEntries(listing);
}

void tyxFileBrowser::rebuildEntries(const std::vector<tyxFileEntry>& listing)
{
    entries.clear();
    if (!currentFolder.isEmpty()) {
        tyxFileBrowserEntry up;
        up.displayName = parentLine;
        up.path = parentLine;
        up.isFolder = 1;
        entries.push_back(up);
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && folderMode)
            break;
        for (const tyxFileEntry& item : listing) {
            if ((item.isFolder() != 0) != (pass == 0))
                continue;
            tyxFileBrowserEntry entry;
            entry.displayName = item.getName().isEmpty() ? item.getPath() : item.getName();
            entry.path = item.getPath();
            entry.isFolder = pass == 0 ? 1 : 0;
            entries.push_back(entry);
        }
    }
    firstVisible = 0;
    cursor = 0;
    lastVisible = -1;
    rowsPerColumn = 0;
}

void tyxFileBrowser::goUp()
{
    if (currentFolder.isEmpty())
        return;
    tyxString folder = currentFolder;
    folder.trim();
    while (folder.length() > 1 && folder.endsWith(u"/", 1))
        folder = folder.substring(0, folder.length() - 1);
    tyxString above;
    if (folder != u"/") {
        int cut = -1;
        for (int i = folder.length() - 1; i >= 0; --i)
            if (folder.charAt(i) == u'/') {
                cut = i;
                break;
            }
        // "/home" goes to "/"; a name without any "/" goes to the drive list.
        if (cut == 0)
            above = u"/";
        else if (cut > 0)
            above = folder.substring(0, cut);
    }
    setFolder(above);
    repaint();
}

void tyxFileBrowser::refresh()
{
    setFolder(currentFolder);
    repaint();
}

void tyxFileBrowser::setFolderMode(bool flag)
{
    folderMode = flag ? 1 : 0;
    // Listed again at once: the folder dialog must never offer plain files.
    setFolder(currentFolder);
}

bool tyxFileBrowser::isParentLine(int index) const
{
    return entries[static_cast<std::size_t>(index)].path == parentLine;
}

bool tyxFileBrowser::isSelectable(int index) const
{
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return false;
    return folderMode || entries[static_cast<std::size_t>(index)].isFolder == 0;
}

void tyxFileBrowser::getSelectedPaths(std::vector<tyxString>& paths) const
{
    paths.clear();
    if (folderMode) {
        if (!currentFolder.isEmpty())
            paths.push_back(currentFolder);
        return;
    }
    if (multiSelect) {
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const tyxFileBrowserEntry& entry = entries[static_cast<std::size_t>(i)];
            if (entry.selected && entry.isFolder == 0 && !isParentLine(i))
                paths.push_back(entry.path);
        }
        return;
    }
    if (cursor >= 0 && cursor < static_cast<int>(entries.size()) &&
        entries[static_cast<std::size_t>(cursor)].isFolder == 0 && !isParentLine(cursor))
        paths.push_back(entries[static_cast<std::size_t>(cursor)].path);
}

void tyxFileBrowser::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    tyxRect area = getBounds();
    drawable->fillBackground(area);
    if (!isShowing())
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    area.x += 4;
    area.y += 4;
    area.width -= 4;
    area.height -= 4;
    drawable->fillWindowColor(area);

    headerRect = tyxRect(area.x, area.y, area.width, 32);
    const tyxString previousText = u" << Previous Directory:";
    previousButtonRect = tyxRect(area.x + 3, area.y + 3, drawable->getTextWidth(previousText) + 30, 26);
    drawable->setForegroundColor(parentGreen);
    drawable->drawText(u" << Previous Directory", previousButtonRect, 0, 1, 1);
    const tyxString labelText = u" | Current Directory: ";
    const tyxRect labelBox(previousButtonRect.x + previousButtonRect.width + 15, area.y + 3,
                           drawable->getTextWidth(labelText), 26);
    drawable->setForegroundColor(defaultWindowTextColor());
    drawable->drawText(u" | Current Directory:", labelBox, 0, 1, 1);
    const int pathLeft = labelBox.x + labelBox.width + 5;
    const tyxRect pathBox(pathLeft, area.y + 3, std::max(0, headerRect.x + headerRect.width - pathLeft), 26);
    if (!currentFolder.isEmpty())
        drawable->drawText(currentFolder, pathBox, 0, 1, 1);

    const int areaBottom = area.y + area.height;
    pagingStripRect = tyxRect(area.x + 3, areaBottom - 23, area.width - 6, 20);
    leftArrowRect = tyxRect();
    rightArrowRect = tyxRect();
    const int listTop = headerRect.y + headerRect.height + 3;
    const tyxRect list(area.x + 3, listTop, area.width - 6, std::max(0, pagingStripRect.y - 1 - listTop));
    const int lineHeight = std::max(1, drawable->getTextHeight(u"A"));

    int width = (list.width - 6) / 3;
    width = std::max(width, 150);
    width = std::min(width, list.width - 6);
    if (width <= 0)
        width = 1;
    columnWidth = width;
    columnCount = (list.width - 6) / width;

    lastVisible = firstVisible - 1;
    rowsPerColumn = 0;
    const int listBottom = list.y + list.height;
    int index = std::max(0, firstVisible);
    for (int column = 0; column < columnCount && index < static_cast<int>(entries.size()); ++column) {
        const int x = list.x + 3 + column * width;
        int y = list.y + 3;
        while (index < static_cast<int>(entries.size())) {
            tyxFileBrowserEntry& entry = entries[static_cast<std::size_t>(index)];
            entry.bounds = tyxRect(x, y, width, lineHeight);
            if (y + lineHeight > listBottom)
                break;
            if (column == 0)
                ++rowsPerColumn;
            ++lastVisible;
            drawEntry(*drawable, entry, index, width, lineHeight);
            y += lineHeight;
            ++index;
        }
        if (y == list.y + 3)
            break; // not even one line fits
    }
    // Lines beyond the last drawn one are not hit by a stale position.
    for (int i = lastVisible + 1; i < static_cast<int>(entries.size()); ++i)
        entries[static_cast<std::size_t>(i)].bounds = tyxRect();

    const tyxColor black(0, 0, 0);
    if (firstVisible > 0) {
        leftArrowRect = tyxRect(pagingStripRect.x, pagingStripRect.y, 20, 20);
        drawable->drawLeftArrow(leftArrowRect, black, 0);
        drawable->drawThreeDFrame(leftArrowRect, 0, u"", 4);
    }
    if (lastVisible < static_cast<int>(entries.size()) - 1) {
        rightArrowRect = tyxRect(pagingStripRect.x + pagingStripRect.width - 19, pagingStripRect.y, 20, 20);
        drawable->drawRightArrow(rightArrowRect, black, 0);
        drawable->drawThreeDFrame(rightArrowRect, 0, u"", 4);
    }
    const tyxColor grey(128, 128, 128);
    drawable->drawLineWithColor(area.x, list.y - 2, area.x + area.width, list.y - 2, grey);
    drawable->drawLineWithColor(area.x, listBottom, area.x + area.width, listBottom, grey);
    drawable->drawBorder(getBounds());
}

void tyxFileBrowser::drawEntry(tyxDrawable& drawable, const tyxFileBrowserEntry& entry, int index, int width,
                               int lineHeight)
{
    const tyxRect icon(entry.bounds.x, entry.bounds.y, lineHeight, lineHeight);
    const tyxRect text(icon.x + icon.width + 2, entry.bounds.y, std::max(0, width - lineHeight - 2), lineHeight);
    const bool highlighted = (hasFocus() && index == cursor) || (multiSelect && entry.selected);
    if (highlighted) {
        const int textWidth = std::min(drawable.getTextWidth(entry.displayName), text.width);
        drawable.fillRectWithColor(tyxRect(text.x, text.y, textWidth, lineHeight), defaultSelectionColor());
        drawable.setForegroundColor(defaultTextColor());
    } else {
        drawable.setForegroundColor(defaultWindowTextColor());
    }
    if (entry.displayName.equalsIgnoreCase(parentLine))
        drawable.drawLeftArrow(icon, parentGreen, 0);
    else if (entry.isFolder)
        drawable.drawFolderIcon(icon);
    else
        drawable.drawFileIcon(icon);
    drawable.drawText(entry.displayName, text, 0, 1, 1);
}

int tyxFileBrowser::entryAt(int x, int y) const
{
    const int last = std::min(lastVisible, static_cast<int>(entries.size()) - 1);
    for (int i = std::max(0, firstVisible); i <= last; ++i)
        if (entries[static_cast<std::size_t>(i)].bounds.contains(x, y))
            return i;
    return -1;
}

void tyxFileBrowser::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxFileBrowser::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    if (previousButtonRect.contains(event.x, event.y)) {
        goUp();
        return;
    }
    KeyEvent none;
    if (leftArrowRect.contains(event.x, event.y)) {
        keyLeft(none);
        return;
    }
    if (rightArrowRect.contains(event.x, event.y)) {
        keyRight(none);
        return;
    }
    const int hit = entryAt(event.x, event.y);
    if (hit >= 0 && event.clickCount == 2) {
        tyxFileBrowserEntry& entry = entries[static_cast<std::size_t>(hit)];
        if (isParentLine(hit)) {
            goUp();
            return;
        }
        if (entry.isFolder == 0) {
            for (tyxFileBrowserEntry& other : entries)
                other.selected = 0;
            entry.selected = 1;
            cursor = hit;
            ActionEvent action;
            action.id = getId();
            action.sourceId = getId();
            action.text = entry.path;
            fireActionEvent(action);
            return;
        }
        const tyxString path = entry.path;
        setFolder(path);
    } else if (hit >= 0) {
        if (multiSelect) {
            if (event.ctrlDown) {
                if (isSelectable(hit))
                    entries[static_cast<std::size_t>(hit)].selected ^= 1;
            } else if (event.shiftDown && cursor >= 0 && cursor < static_cast<int>(entries.size())) {
                for (int i = std::min(cursor, hit); i <= std::max(cursor, hit); ++i)
                    if (isSelectable(i))
                        entries[static_cast<std::size_t>(i)].selected = 1;
            } else {
                for (tyxFileBrowserEntry& other : entries)
                    other.selected = 0;
                if (isSelectable(hit))
                    entries[static_cast<std::size_t>(hit)].selected = 1;
            }
        }
        cursor = hit;
    }
    repaint();
}

void tyxFileBrowser::rightMousePressed(MouseEvent& event)
{
    tyxPopupMenu menu;
    menu.addItem(u"New Folder", newFolderCommand, true);
    menu.addSeparator();
    menu.addItem(u"Refresh", refreshCommand, true);
    tyxPoint point(event.x, event.y);
    clientToScreen(point);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(point.x, point.y, getWindow());
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (chosen == newFolderCommand)
        askNewFolder();
    else if (chosen == refreshCommand)
        refresh();
}

void tyxFileBrowser::askNewFolder()
{
    if (currentFolder.isEmpty())
        return; // the drive list holds no folders of its own
    tyxString name;
    const int noPassword = 0;
    const LifetimeFlag::Token alive = lifetime.watch();
    const bool accepted = askString(this, u"New Folder Name:", name, noPassword, u"", -1);
    if (!LifetimeFlag::isAlive(alive) || !accepted)
        return;
    name.trim();
    if (name.isEmpty())
        return;
    tyxString path = currentFolder;
    if (!path.endsWith(u"/", 1))
        path += u"/";
    path += name;
    // The closing "/" makes a dotted name a folder too.
    tyxFile::createFolders(path + u"/");
    setFolder(currentFolder);
    repaint();
}

void tyxFileBrowser::keyUp(KeyEvent&)
{
    if (cursor > 0) {
        --cursor;
        if (cursor < firstVisible)
            firstVisible = std::max(0, firstVisible - rowsPerColumn);
    }
    repaint();
}

void tyxFileBrowser::keyDown(KeyEvent&)
{
    if (cursor < static_cast<int>(entries.size()) - 1) {
        ++cursor;
        if (cursor > lastVisible)
            firstVisible += rowsPerColumn;
    }
    repaint();
}

void tyxFileBrowser::keyLeft(KeyEvent&)
{
    if (firstVisible > 0) {
        firstVisible = std::max(0, firstVisible - rowsPerColumn);
        repaint();
    }
}

void tyxFileBrowser::keyRight(KeyEvent&)
{
    if (lastVisible < static_cast<int>(entries.size()) - 1) {
        firstVisible += rowsPerColumn;
        repaint();
    }
}

/*
 * Draws the image held in one file and lets a double click replace that file's content with
 * another picture. setImage stores the path and drawing mode that paint later hands to the
 * drawable. A successful replacement repaints and fires an action event, while a failed copy only
 * shows the reason.
 */
#include "framework/ui/tyxPicture.h"

#include "framework/core/tyxFile.h"
#include "framework/platform/Image.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <vector>

tyxPicture::tyxPicture()
{
    typeName = u"tyxPicture";
    setFocusable(0);
    borderShown = 1;
    alignment = 4;
}

tyxPicture::~tyxPicture() = default;

int tyxPicture::setImage(const tyxString& newPath, int mode)
{
    path = newPath;
    drawMode = mode;
    fileName = tyxFile::fileNameOf(path);
    folder = tyxFile::folderOf(path);
    // A screen newly given its picture shows the file as it is now.
    native::Image::recheck(path.toUtf8());
    repaint();
    return 1;
}

void tyxPicture::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr || !isPaintEnabled())
        return;
    DrawingStateSaver saver(*drawable);
    const tyxRect bounds = getBounds();
    drawable->fillBackground(bounds);
    // The background is filled before this test, so a hidden picture still has its area wiped.
    if (!isShowing() || bounds.width <= 0 || bounds.height <= 0)
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->fillRectWithColor(bounds, inheritBackground ? defaultBackgroundColor() : background);
    drawable->setForegroundColor(defaultTextColor());
    if (path.isEmpty()) {
        drawable->drawText(u"Picture", bounds, 4, 1, 1);
    } else {
        tyxRect placed;
        if (drawable->drawImage(path, bounds, drawMode, placed, alignment) == 0)
            drawable->drawNoPicture(tyxRect(bounds.x + 4, bounds.y + 4, bounds.width - 8, bounds.height - 8));
    }
    if (borderShown)
        drawable->drawBorder(bounds);
}

// The double click shares the press handler, whose clickCount test turns single clicks away.
void tyxPicture::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

bool tyxPicture::replacePicture(const tyxString& source, const tyxString& target, tyxString& reason)
{
    return tyxFile::copyWhole(source, target, reason);
}

void tyxPicture::mousePressed(MouseEvent& event)
{
    if (!changeable || !isEnabled() || !isShowing() || event.clickCount <= 1)
        return;
    std::vector<tyxString> chosen;
    // This component may be destroyed while the file chooser is open, so the token is taken first
    // and tested before any member is used again.
    const LifetimeFlag::Token alive = lifetime.watch();
    const bool picked = tyxFile::chooseFileToOpen(this, chosen, true, u"Picture File...", u"", u"gif", u"");
    if (!LifetimeFlag::isAlive(alive) || !picked || chosen.empty())
        return;
    bool known = false;
    // The stored path is tested, not the chosen file, because the copy keeps the target's name.
    for (const char16_t* extension : {u".gif", u".jpg", u".png", u".bmp"})
        known = known || path.endsWith(extension, 0);
    if (path.isEmpty() || !known)
        return;
    tyxString reason;
    if (!replacePicture(chosen.front(), path, reason)) {
        // The old picture stays as it was.
        showErrorMessage(reason, u"Error saving the selected picture");
        return;
    }
    // The path is the same but its content is new, so the image is rechecked before the repaint.
    native::Image::recheck(path.toUtf8());
    repaint();
    ActionEvent action;
    action.id = getId();
    action.sourceId = getId();
    action.text = u"Picture Changed";
    action.text2 = path;
    fireActionEvent(action);
}

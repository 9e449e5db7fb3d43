#include "framework/ui/tyxDialog.h"

#include "framework/platform/Desktop.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/Win32Dialog.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTablePanel.h"

#include <algorithm>

tyxDialog::tyxDialog() : nativeDialog(std::make_unique<Win32Dialog>())
{
    typeName = u"tyxDialog";
    contentPanel->setParent(this);
    // Escape is every dialog's Cancel or Close (a kiosk without a window manager has no
    // close box); a dialog whose cancel does more overrides onCancel.
    setEscapeCancels(1);
}

void tyxDialog::onCancel() { dismiss(); }

tyxDialog::~tyxDialog()
{
    // Normally gone with the close; a dialog destroyed while open takes its window along
    // without calling back into the half-destroyed object.
    destroyUnlinkedWindow(getHandle());
}

int tyxDialog::showModal(tyxComponent* opener)
{
    return nativeDialog->runModal(this, opener, translate(getTitle()));
}

int tyxDialog::showModalUntranslated(tyxComponent* opener)
{
    if (opener == nullptr)
        return nativeDialog->runOwnerless(this, getTitle());
    return nativeDialog->runModal(this, opener, getTitle());
}

void tyxDialog::dismiss() { close(); }

tyxDrawable* tyxDialog::getDrawable(tyxComponent*) { return nativeDialog->getBackBuffer(this); }
int tyxDialog::close() { return nativeDialog->close(this); }
tyxWindow* tyxDialog::getWindow() { return this; }
tyxWindow* tyxDialog::getTopLevelWindow() { return this; }

void tyxDialog::paint(tyxDrawable*, const tyxRect&)
{
    paintContentPanel(nativeDialog->getBackBuffer(this));
}

bool tyxDialog::showsOwnCaption()
{
    return getMenuBar() == nullptr && !native::windowManagerDecorates() && !translate(getTitle()).isEmpty() &&
           contentPanel->getPanelTitle().isEmpty();
}

int tyxDialog::makeCaptionRoom()
{
    if (!showsOwnCaption() || contentPanel->getTopInset() >= minCaptionHeight)
        return 0;
    const int extra = captionHeight - contentPanel->getTopInset();
    contentPanel->growTopInset(extra);
    return extra;
}

void tyxDialog::paintDecorations(tyxDrawable* buffer)
{
    captionStrip = tyxRect();
    tyxRect client;
    if (buffer == nullptr || native::windowManagerDecorates() || !getClientRect(client))
        return;
    // Nor a frame: without one a dialog over a screen of the same colour has no edge.
    {
        DrawingStateSaver saver(*buffer);
        buffer->drawRectOutlineWithColor(client, tyxColor(96, 96, 96));
    }
    flush(client.x, client.y, client.width, 1);
    flush(client.x, client.y + client.height - 1, client.width, 1);
    flush(client.x, client.y, 1, client.height);
    flush(client.x + client.width - 1, client.y, 1, client.height);
    if (!showsOwnCaption())
        return;
    const tyxString caption = translate(getTitle());
    const int height = std::min(contentPanel->getTopInset(), maxCaptionHeight);
    if (height < minCaptionHeight)
        return;
    captionStrip = tyxRect(client.x, client.y, client.width, height);
    DrawingStateSaver saver(*buffer);
    buffer->fillCaptionGradient(captionStrip, 1);
    buffer->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    buffer->setForegroundColor(tyxColor(255, 255, 255));
    buffer->drawText(tyxString(u"  ") + caption, captionStrip, 0, 1, 1);
    flush(captionStrip.x, captionStrip.y, captionStrip.width, captionStrip.height);
}

// Also reached when the owner's window takes this one along: the loop then ends by
// itself, but until then a paint must not reach the freed surface.
void tyxDialog::destroyed() { nativeDialog->windowDestroyed(); }

// The close box: the same as a Cancel command, so mayClose decides.
void tyxDialog::closeRequested() { close(); }

int tyxDialog::flush(int x, int y, int width, int height) { return nativeDialog->flush(x, y, width, height); }
void tyxDialog::actionPerformed(ActionEvent&) {}

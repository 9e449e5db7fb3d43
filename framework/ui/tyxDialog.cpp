#include "framework/ui/tyxDialog.h"

#include "framework/ui/LanguageService.h"
#include "framework/ui/Win32Dialog.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxTablePanel.h"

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

// Also reached when the owner's window takes this one along: the loop then ends by
// itself, but until then a paint must not reach the freed surface.
void tyxDialog::destroyed() { nativeDialog->windowDestroyed(); }

// The close box: the same as a Cancel command, so mayClose decides.
void tyxDialog::closeRequested() { close(); }

int tyxDialog::flush(int x, int y, int width, int height) { return nativeDialog->flush(x, y, width, height); }
void tyxDialog::actionPerformed(ActionEvent&) {}

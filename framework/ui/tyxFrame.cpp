#include "framework/ui/tyxFrame.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/Win32Frame.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxTablePanel.h"

tyxFrame::tyxFrame() : nativeFrame(std::make_unique<Win32Frame>())
{
    typeName = u"tyxFrame";
    theApplication().setMainWindow(this);
    setInstance(nullptr);
    contentPanel->setParent(this);
    setMaximized();
    nativeFrame->create(this, getTitle());
}

tyxFrame::~tyxFrame()
{
    destroyUnlinkedWindow(getHandle());
    if (theApplication().getMainFrame() == this)
        theApplication().setMainWindow(nullptr);
}

int tyxFrame::run() { return nativeFrame->run(this); }
void tyxFrame::setIcon(const tyxString& file) { nativeFrame->setIcon(this, file); }
tyxDrawable* tyxFrame::getDrawable(tyxComponent*) { return nativeFrame->getBackBuffer(this); }

int tyxFrame::close()
{
    closeRequested();
    return 1;
}

tyxWindow* tyxFrame::getWindow() { return this; }
tyxWindow* tyxFrame::getTopLevelWindow() { return this; }

void tyxFrame::paint(tyxDrawable*, const tyxRect&)
{
    paintContentPanel(nativeFrame->getBackBuffer(this));
}

void tyxFrame::destroyed() { nativeFrame->quit(); }
void tyxFrame::closeRequested() { nativeFrame->close(this); }
int tyxFrame::flush(int x, int y, int width, int height) { return nativeFrame->flush(x, y, width, height); }
void tyxFrame::actionPerformed(ActionEvent&) {}

#include "DemoPages.h"

#include "framework/platform/Surface.h"
#include "framework/ui/tyxDrawable.h"

void DrawingPage::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    drawable->fillBackground(rect);
    if (native::Surface* surface = drawable->getNativeGraphic()->getDC())
        demo.paint(*surface, rect.x, rect.y, rect.width, rect.height);
}

void PlatformPage::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    native::Surface* target = drawable->getNativeGraphic()->getDC();
    native::Surface page;
    if (target == nullptr || rect.width < 1 || rect.height < 1 || !page.create(rect.width, rect.height))
        return;
    painter.paint(page, rect.width, rect.height);
    target->copyFrom(page, rect.x, rect.y, rect.width, rect.height, 0, 0);
}

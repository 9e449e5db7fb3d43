#include "framework/ui/tyxStatusBar.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

tyxStatusBar::tyxStatusBar()
{
    typeName = u"tyxStatusBar";
    focusable = 0;
}

tyxStatusBar::~tyxStatusBar() = default;

void tyxStatusBar::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->fillBackground(rect);
    drawable->setForegroundColor(defaultTextColor());
    const tyxRect textBox(rect.x + 10, rect.y, rect.width - 20, rect.height);
    if (!leftText.isEmpty())
        drawable->drawText(leftText, textBox, 0, 1, 1);
    if (!rightText.isEmpty())
        drawable->drawText(rightText, textBox, 2, 1, 1);
    const int right = rect.getRight();
    drawable->drawLineWithColor(rect.x, rect.y, right, rect.y, tyxColor(255, 255, 255));
    drawable->drawLineWithColor(rect.x, rect.y + 1, right, rect.y + 1, tyxColor(172, 168, 153));
}

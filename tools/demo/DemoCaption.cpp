#include "DemoCaption.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

DemoCaption::DemoCaption(const tyxString& captionText, int boldText) : text(captionText), bold(boldText)
{
    typeName = u"DemoCaption";
    focusable = 0;
}

void DemoCaption::setText(const tyxString& captionText)
{
    if (captionText == text)
        return;
    text = captionText;
    repaint();
}

void DemoCaption::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    drawable->fillBackground(rect);
    drawable->setFont(defaultFontName(), bold ? 12 : defaultFontSize(), bold, 0, 0);
    drawable->setForegroundColor(defaultTextColor());
    tyxRect inner(rect.x + 8, rect.y + 4, rect.width - 16, rect.height - 8);
    drawable->drawTextTransparent(text, inner, bold ? 4 : 0);
}

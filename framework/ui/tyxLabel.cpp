#include "framework/ui/tyxLabel.h"

#include "framework/core/ThemeRepaint.h"
#include "framework/core/tyxTextUtils.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxPopupMenu.h"

#include <algorithm>

namespace {

const tyxColor frameGrey(128, 128, 128);

bool sameColor(const tyxColor& a, const tyxColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

} // namespace

tyxLabel::tyxLabel()
{
    typeName = u"tyxLabel";
    background = defaultBackgroundColor();
    foreground = defaultTextColor();
    inheritBackground = 1;
    alignment = 2;
    fontBold = 0;
    fontItalic = 0;
    setFocusable(0);
}

tyxLabel::~tyxLabel() = default;

void tyxLabel::setText(const tyxString& text)
{
    caption = text;
    repaint();
}

int tyxLabel::validate() { return 1; }

void tyxLabel::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    if (isThemeRepaint()) {
        background = defaultBackgroundColor();
        foreground = defaultTextColor();
    }
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    drawable->setFont(fontName, fontSize, fontBold, fontItalic, 0);

    tyxColor textColor = foreground;
    if (inheritBackground) {
        if (parent != nullptr && parent->getTypeName().equalsIgnoreCase(u"tyxTablePanel"))
            drawable->fillRectWithColor(rect, parent->getBackgroundColor());
        if (parent != nullptr && sameColor(foreground, defaultTextColor()))
            textColor = parent->getForegroundColor();
    } else {
        drawable->fillRectWithColor(rect, background);
    }
    drawable->setForegroundColor(textColor);

    tyxString text(caption);
    if (alignment == 2)
        text.append(u' ');
    else if (alignment == 0 && borderShown)
        text.insert(0, u' ');

    tyxRect band = rect;
    if (verticalPlacement == 3 || verticalPlacement == 4) {
        const int height = std::min(drawable->getTextHeight(u"MMM"), rect.height);
        const int top = verticalPlacement == 4 ? rect.y + (rect.height - height) / 2 : rect.y + rect.height - height;
        band = tyxRect(rect.x, top, rect.width, height);
    }
    if (multiLine)
        drawable->drawLabelText(text, band, alignment, wrapEffect);
    else
        drawable->drawText(text, band, alignment, 1, 1);

    if (borderShown)
        drawable->drawRectOutlineWithColor(rect, frameGrey);
    else if (underline)
        drawable->drawLineWithColor(rect.x, rect.y + rect.height - 2, rect.x + rect.width - 1,
                                    rect.y + rect.height - 2, textColor);
}

void tyxLabel::rightMousePressed(MouseEvent& event)
{
    tyxPopupMenu menu;
    menu.addItem(u"Copy", copyCommand, true);
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (chosen == copyCommand && !caption.isEmpty())
        setClipboardText(caption);
}

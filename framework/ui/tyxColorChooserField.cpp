#include "framework/ui/tyxColorChooserField.h"

#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/SettingDialogs.h"
#include "framework/ui/tyxDrawable.h"

tyxColorChooserField::tyxColorChooserField()
{
    typeName = u"tyxColorChooserField";
    setFocusable(0);
}

tyxColorChooserField::~tyxColorChooserField() = default;

void tyxColorChooserField::setColor(const tyxColor& newColor)
{
    color = newColor;
    repaint();
}

void tyxColorChooserField::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    const tyxRect bounds = getBounds();
    drawable->fillBackground(bounds);
    if (!isShowing())
        return;
    drawable->fillRectWithColor(bounds, color);
    drawable->drawRectOutlineWithColor(bounds, tyxColor(128, 128, 128));
}

void tyxColorChooserField::mousePressed(MouseEvent&)
{
    tyxColor chosen = color;
    const LifetimeFlag::Token alive = lifetime.watch();
    // The dialog's loop may have closed the screen holding the field.
    if (!askColor(this, chosen) || !LifetimeFlag::isAlive(alive))
        return;
    setColor(chosen);
}

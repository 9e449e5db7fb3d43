#include "framework/ui/DefaultColors.h"

#include "framework/core/ColorScheme.h"

// The controls' names for the colours of the scheme; the scheme itself lives in core.

tyxColor defaultBackgroundColor()
{
    return themeLightGray();
}

tyxColor defaultTextColor()
{
    return themeBlack();
}

tyxColor defaultWindowColor()
{
    return themeWindowColor();
}

tyxColor defaultWindowTextColor()
{
    return themeTextColor();
}

tyxColor defaultSelectionColor()
{
    return themeSelectionColor();
}

tyxColor defaultPanelColor()
{
    return themePanelColor();
}

tyxColor defaultBorderColor()
{
    return themeBorderColor();
}

tyxColor defaultFieldColor()
{
    return themeWhite();
}

tyxColor defaultFieldTextColor()
{
    return themeBlack();
}

tyxColor defaultCaptionTextColor()
{
    return themeCaptionTextColor();
}

tyxColor defaultBarColor()
{
    return defaultBackgroundColor();
}

tyxColor defaultBarTextColor()
{
    return defaultTextColor();
}

tyxColor defaultButtonColor()
{
    return themeHeaderColor();
}

tyxColor defaultButtonTextColor()
{
    return themeHeaderTextColor();
}

tyxColor defaultFieldBackgroundColor(bool white)
{
    return panelColorOrWhite(white);
}

tyxColor defaultFieldBorderColor(bool highlighted)
{
    return borderColorOrBlack(highlighted);
}

tyxColor paleYellowColor()
{
    return tyxColor(255, 255, 192);
}

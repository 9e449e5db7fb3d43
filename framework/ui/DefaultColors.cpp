#include "framework/ui/DefaultColors.h"

namespace {

// The standard colour scheme. FIXME: read the scheme functions of the foundation
// (themeLightGray, themeHeaderColor, ...) once they exist; until then the scheme is
// this fixed table, which is what every theme name selects anyway.
struct Scheme {
    tyxColor window{255, 255, 255};
    tyxColor windowText{0, 0, 0};
    tyxColor panel{230, 230, 230};
    tyxColor border{128, 128, 128};
    tyxColor captionText{0, 0, 0};
    tyxColor header{240, 240, 240};
    tyxColor headerText{0, 0, 0};
    tyxColor selection{177, 218, 250};
    tyxColor white{253, 253, 253};
    tyxColor black{0, 0, 0};
    tyxColor lightGray{246, 246, 246};
};

const Scheme& scheme()
{
    static const Scheme standard;
    return standard;
}

} // namespace

tyxColor defaultBackgroundColor()
{
    return scheme().lightGray;
}

tyxColor defaultTextColor()
{
    return scheme().black;
}

tyxColor defaultWindowColor()
{
    return scheme().window;
}

tyxColor defaultWindowTextColor()
{
    return scheme().windowText;
}

tyxColor defaultSelectionColor()
{
    return scheme().selection;
}

tyxColor defaultPanelColor()
{
    return scheme().panel;
}

tyxColor defaultBorderColor()
{
    return scheme().border;
}

tyxColor defaultFieldColor()
{
    return scheme().white;
}

tyxColor defaultFieldTextColor()
{
    return scheme().black;
}

tyxColor defaultCaptionTextColor()
{
    return scheme().captionText;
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
    return scheme().header;
}

tyxColor defaultButtonTextColor()
{
    return scheme().headerText;
}

tyxColor defaultFieldBackgroundColor(bool white)
{
    return white ? tyxColor(255, 255, 255) : scheme().panel;
}

tyxColor defaultFieldBorderColor(bool highlighted)
{
    return highlighted ? tyxColor(0, 0, 0) : scheme().border;
}

tyxColor paleYellowColor()
{
    return tyxColor(255, 255, 192);
}

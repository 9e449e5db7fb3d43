#include "framework/ui/tyxFont.h"

tyxFont::tyxFont(const tyxString& face, std::int32_t points, std::int32_t isBold, std::int32_t isItalic,
                 std::int32_t isUnderline)
    : faceName(face), size(points), bold(isBold), italic(isItalic), underline(isUnderline)
{
}

tyxString defaultFontName()
{
    return tyxString(u"Arial");
}

int defaultFontSize()
{
    return 10;
}

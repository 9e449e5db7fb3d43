#include "framework/ui/LanguageService.h"

tyxString translate(const tyxString& label)
{
    tyxString shown(label);
    shown.trim();
    return shown;
}

bool isRightToLeft()
{
    return false;
}

int editLabelTranslation(tyxComponent*, const tyxPoint&, const tyxString&, bool)
{
    return 0;
}

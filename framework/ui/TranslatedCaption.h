#pragma once
#include "framework/core/tyxString.h"

// A control's caption as the user sees it, kept between paints: translated again only when
// the caption or the language changed (languageChanges), not at every paint.
class TranslatedCaption {
public:
    // translate(label), looked up again only when needed.
    const tyxString& shown(const tyxString& label);

private:
    tyxString label;
    tyxString translation;
    unsigned changes = 0;
    bool kept = false;
};

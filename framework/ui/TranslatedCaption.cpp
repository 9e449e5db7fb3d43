#include "framework/ui/TranslatedCaption.h"

#include "framework/ui/LanguageService.h"

const tyxString& TranslatedCaption::shown(const tyxString& newLabel)
{
    const unsigned now = languageChanges();
    if (kept && now == changes && newLabel == label)
        return translation;
    translation = translate(newLabel);
    label = newLabel;
    // Read after the look-up, which may have loaded the dictionary itself.
    changes = languageChanges();
    kept = true;
    return translation;
}

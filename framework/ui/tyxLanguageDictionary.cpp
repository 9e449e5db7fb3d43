#include "framework/ui/tyxLanguageDictionary.h"

#include "framework/core/tyxTextUtils.h"

tyxLanguageDictionary::tyxLanguageDictionary() = default;
tyxLanguageDictionary::~tyxLanguageDictionary() = default;

tyxString tyxLanguageDictionary::normalizeKey(const tyxString& text)
{
    return normalizeKeyText(text, u"!#$%&()*+,-./:;<=>?@[\\]_{|}~`");
}

tyxString tyxLanguageDictionary::lookup(const tyxString& text) const
{
    tyxString trimmed(text);
    trimmed.trim();
    if (trimmed.isEmpty())
        return tyxString();
    const bool endsWithColon = trimmed.endsWith(u":", 1);
    // Cut as stored keys are, so a caption longer than the limit still finds its entry.
    const tyxString key = normalizeKey(trimmed).left(maxLength);
    if (key.isEmpty())
        return tyxString();
    if (!contains(key))
        return text;
    tyxString translation = getValue(key);
    translation.trim();
    if (endsWithColon && !translation.isEmpty() && !translation.endsWith(u":", 1))
        translation.append(u':');
    return translation;
}

void tyxLanguageDictionary::storeTranslation(const tyxString& key, const tyxString& value)
{
    tyxString normalized = normalizeKey(key);
    if (normalized.isEmpty())
        return;
    normalized = normalized.left(maxLength);
    const tyxString cut = value.left(maxLength);
    // A value equal but for letter case keeps the stored spelling.
    if (!cut.isEmpty() && contains(normalized) && getValue(normalized).equalsIgnoreCase(cut))
        return;
    setValue(normalized, cut);
}

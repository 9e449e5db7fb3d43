#include "framework/core/tyxTextUtils.h"

#include "framework/platform/Clipboard.h"

#include <string_view>

bool setClipboardText(const tyxString& text)
{
    if (text.isEmpty())
        return false;
    return native::setClipboardText(text.toUtf8());
}

bool getClipboardText(tyxString& out)
{
    std::string bytes;
    if (!native::getClipboardText(bytes) || bytes.empty())
        return false;
    out.fromUtf8(bytes);
    return true;
}

namespace {

bool isKeyCharacter(char16_t c, std::u16string_view keptMarks)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    return keptMarks.find(c) != std::u16string_view::npos;
}

} // namespace

tyxString normalizeKeyText(const tyxString& text, std::u16string_view keptMarks)
{
    tyxString key;
    bool inRun = false;
    for (const char16_t c : text.view()) {
        if (isKeyCharacter(c, keptMarks)) {
            key.append(c);
            inRun = false;
        } else if (!inRun) {
            key.append(u' ');
            inRun = true;
        }
    }
    key.trim();
    if (key.endsWith(u":", 1))
        key.removeAt(key.length() - 1);
    return key;
}

tyxString normalizeDictionaryKey(const tyxString& text)
{
    return normalizeKeyText(text, u"!@#$%*(){}[]/\\<>?:;|_-+=.,~`");
}

/*
 * Writes and reads records made of tagged fields. Appending escapes both the name and the value,
 * and extracting escapes the name the same way before searching, so the two sides agree on how a
 * tag looks. The value found is unescaped last, after the closing tag has been located in the
 * escaped text.
 */
#include "framework/widgets/TaggedRecordText.h"

#include <string_view>

namespace {

struct Entity {
    char16_t character;
    std::u16string_view escaped;
};

constexpr Entity entities[] = {{u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}};

} // namespace

tyxString escapeTaggedText(const tyxString& text)
{
    const std::u16string_view in = text.view();
    // Text without special characters is returned as it is, without building a second string.
    if (in.find_first_of(u"&<>") == std::u16string_view::npos)
        return text;
    std::u16string out;
    out.reserve(in.size() + 16);
    // Each source character is looked at once, so the "&" of an entity just written is not escaped
    // again, whatever the order of the table.
    for (char16_t c : in) {
        bool replaced = false;
        for (const Entity& entity : entities)
            if (c == entity.character) {
                out += entity.escaped;
                replaced = true;
                break;
            }
        if (!replaced)
            out += c;
    }
    return tyxString(std::u16string_view(out));
}

tyxString unescapeTaggedText(const tyxString& text)
{
    const std::u16string_view in = text.view();
    if (in.find(u'&') == std::u16string_view::npos)
        return text;
    std::u16string out;
    out.reserve(in.size());
    // One pass from the left: "&amp;lt;" gives "&lt;", never "<".
    for (std::size_t i = 0; i < in.size();) {
        bool replaced = false;
        // An "&" that starts none of the known entities falls through and is copied as an ordinary
        // character.
        if (in[i] == u'&')
            for (const Entity& entity : entities)
                if (in.substr(i, entity.escaped.size()) == entity.escaped) {
                    out += entity.character;
                    i += entity.escaped.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += in[i++];
    }
    return tyxString(std::u16string_view(out));
}

void appendTaggedValue(tyxString& record, const tyxString& field, const tyxString& value)
{
    const tyxString name = escapeTaggedText(field);
    record += u'<';
    record += name;
    record += u'>';
    record += escapeTaggedText(value);
    record += u"</";
    record += name;
    record += u'>';
}

tyxString extractTaggedValue(const tyxString& text, const tyxString& field)
{
    if (text.isEmpty() || field.isEmpty())
        return tyxString();
    const tyxString name = escapeTaggedText(field);
    const tyxString opening = u"<" + name + u">";
    const tyxString closing = u"</" + name + u">";
    // Values hold no "<", so the first match starts a real tag of this very field: a
    // longer name ending in the same letters ("SubTotal" for "Total") never matches.
    const int start = text.indexOf(opening, 0, 0);
    if (start < 0)
        return tyxString();
    // In a record with Total holding 5, the opening tag is 7 characters long, so the value starts
    // at 7 and the closing tag is found at 8.
    const int valueStart = start + opening.length();
    const int end = text.indexOf(closing, valueStart, 0);
    // This covers both a missing closing tag, where end is negative, and an empty value, where end
    // equals valueStart.
    if (end <= valueStart)
        return tyxString();
    return unescapeTaggedText(text.substring(valueStart, end - valueStart));
}

// Quoting of names and values that go into SQL or connection texts.
#include "framework/database/SqlQuoting.h"

// Only the closing character is doubled: a[b]c between brackets becomes [a[b]]c]. An empty text
// gives just the two delimiters.
tyxString enclosedDoublingClose(const tyxString& text, char16_t open, char16_t close)
{
    tyxString quoted;
    quoted += open;
    for (int i = 0; i < text.length(); ++i) {
        quoted += text.charAt(i);
        if (text.charAt(i) == close)
            quoted += close;
    }
    quoted += close;
    return quoted;
}

tyxString quotedIdentifier(const tyxString& name)
{
    return enclosedDoublingClose(name, u'"', u'"');
}

tyxString escapedLikeValue(const tyxString& value, bool escapeBracket)
{
    tyxString escaped;
    for (int i = 0; i < value.length(); ++i) {
        const char16_t c = value.charAt(i);
        // The escape character is escaped in the same pass, so "5%!" becomes "5!%!!"; a second
        // pass would escape the marks just added.
        if (c == u'%' || c == u'_' || c == likeEscapeCharacter || (escapeBracket && c == u'['))
            escaped += likeEscapeCharacter;
        escaped += c;
    }
    return escaped;
}

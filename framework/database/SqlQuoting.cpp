// Quoting of names and values that go into SQL or connection texts.
#include "framework/database/SqlQuoting.h"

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

tyxString backtickedIdentifier(const tyxString& name)
{
    return enclosedDoublingClose(name, u'`', u'`');
}

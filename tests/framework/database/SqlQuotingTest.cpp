// Quoting of SQL names and connection-string values.
#include "framework/database/SqlQuoting.h"

#include <gtest/gtest.h>

// Only the closing character is doubled: that is what ends a quoted name or value early.
TEST(SqlQuoting, EnclosesAndDoublesOnlyTheClosingCharacter)
{
    struct Case {
        const char16_t* text;
        char16_t open;
        char16_t close;
        const char* expected;
    };
    const Case cases[] = {
        {u"", u'"', u'"', "\"\""},
        {u"Plain", u'"', u'"', "\"Plain\""},
        {u"a\"b\"\"", u'"', u'"', "\"a\"\"b\"\"\"\"\""},
        {u"x]; DROP TABLE t; --", u'[', u']', "[x]]; DROP TABLE t; --]"},
        {u"[a[", u'[', u']', "[[a[]"},
        {u"p}w{", u'{', u'}', "{p}}w{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(enclosedDoublingClose(c.text, c.open, c.close).toUtf8(), c.expected);
    }
    EXPECT_EQ(quotedIdentifier(u"Odd \"Name\"").toUtf8(), "\"Odd \"\"Name\"\"\"");
}

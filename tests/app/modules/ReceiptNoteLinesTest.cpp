// A receipt note broken into printed lines, with a line that holds at most a given number
// of characters standing in for the printer's measure.
#include "app/modules/service/ReceiptNoteLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// With width 5, "aa bb" just fits and "aa bb cc" has 8 characters, so the line breaks at the
// blank, which is dropped. In "b\n\rc" the LF and the CR are two ends and leave an empty line
// between b and c. A note without text still gives one empty line.
TEST(ReceiptNoteLines, BreaksAtLineEndsAndAtBlanksWhereALineIsFull)
{
    struct Case {
        const char* name;
        std::u16string note;
        int width;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"empty", u"", 10, {""}},
        {"fits", u"Cracked clasp", 20, {"Cracked clasp"}},
        {"each kind of line end", u"one\r\ntwo\nthree\rfour", 20, {"one", "two", "three", "four"}},
        {"an empty line inside is kept", u"one\r\n\r\ntwo", 20, {"one", "", "two"}},
        {"ends at the note's end give no lines", u"one\r\n\r\n", 20, {"one"}},
        {"a note of line ends only", u"\r\n\n", 20, {""}},
        {"full lines break at the last blank that fits", u"aa bb cc dd ee", 5, {"aa bb", "cc dd", "ee"}},
        {"a word wider than the line keeps a line of its own", u"a verylongword b", 4, {"a", "verylongword", "b"}},
        {"a CR LF pair is one end, a lone CR then LF two", u"a\r\nb\n\rc", 20, {"a", "b", "", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The measure may refuse even a single word: "verylongword" has 12 characters against a
        // width of 4 and must still come out whole.
        const auto fits = [&](const tyxString& text) { return text.length() <= c.width; };
        std::vector<std::string> got;
        for (const tyxString& line : receiptNoteLines(tyxString(std::u16string_view(c.note)), fits))
            got.push_back(line.toUtf8());
        EXPECT_EQ(got, c.expected);
    }
}

} // namespace

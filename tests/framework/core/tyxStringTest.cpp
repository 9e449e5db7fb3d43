/*
 * Checks the text operations of tyxString: construction, access, cutting, comparison, searching,
 * trimming, joining, replacing and splitting. Bad positions, null pointers and zero characters are
 * expected to give an empty or neutral result, or to leave the text alone. Searches take a case
 * flag where 0 ignores case and nonzero respects it, and only the letters A to Z are folded.
 * Functions that fill a vector must discard what it held before. Several tests hand a string its
 * own buffer as the argument, which requires the source to be read before it is changed or
 * released.
 */
#include "framework/core/tyxString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Strings = std::vector<tyxString>;

// Builds a vector of strings from literals, so the Tokenize and Split tables can state their
// expected pieces in place.
Strings list(std::initializer_list<const char16_t*> items)
{
    Strings result;
    for (const char16_t* item : items)
        result.emplace_back(item);
    return result;
}

TEST(tyxObjectTest, ComparisonsAreIdentityNotValue)
{
    const tyxString a(u"x");
    const tyxString copy(a);
    EXPECT_TRUE(a.equals(a));
    EXPECT_TRUE(a.isSameObject(a));
    // Both objects hold "x", yet equals is false because it asks whether they are one object. Text
    // is compared with ==, as the other tests do.
    EXPECT_FALSE(a.equals(copy));
    EXPECT_FALSE(a.isSameObject(copy));
}

TEST(tyxStringTest, ConstructionGivesEmptyTextForNullAndZero)
{
    // The cast gives the null a pointer type, so that the constructor from text is the one chosen.
    EXPECT_EQ(tyxString(static_cast<const char16_t*>(nullptr)).length(), 0);
    EXPECT_EQ(tyxString(char16_t(0)).length(), 0);
    EXPECT_EQ(tyxString(u'q'), u"q");
    tyxString s(u"abc");
    s = static_cast<const char16_t*>(nullptr);
    EXPECT_EQ(s.length(), 0);
    // An ASSERT, because the next line reads through the pointer and must not run if it is null.
    ASSERT_NE(s.c_str(), nullptr);
    EXPECT_EQ(s.c_str()[0], u'\0');
    s = char16_t(0);
    EXPECT_TRUE(s.isEmpty());
    s = u'z';
    EXPECT_EQ(s, u"z");
    // fill replaces the text instead of extending it: "z" becomes "---", and a count of 0 empties
    // it.
    EXPECT_EQ(s.fill(u'-', 3), u"---");
    EXPECT_EQ(s.fill(u'-', 0), u"");
}

TEST(tyxStringTest, AssignmentFromItselfIsSafe)
{
    tyxString s(u"hello");
    s = s;
    EXPECT_EQ(s, u"hello");
    // The source is the string's own buffer, so it must not be released or overwritten before it
    // has been copied.
    s = s.c_str();
    EXPECT_EQ(s, u"hello");
    s.append(s);
    EXPECT_EQ(s, u"hellohello");
    // The pointer refers to the second "hello" inside s. If growing moves the buffer, the text to
    // append has to be taken first, or the pointer dangles.
    s.append(s.c_str() + 5);
    EXPECT_EQ(s, u"hellohellohello");
    tyxString moved(std::move(s));
    EXPECT_EQ(moved, u"hellohellohello");
}

TEST(tyxStringTest, AccessOutsideTheTextIsQuiet)
{
    tyxString s(u"abc");
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_EQ(s.charAt(3), 0);
    EXPECT_EQ(s[3], 0);
    EXPECT_EQ(s[1], u'b');
    EXPECT_EQ(s.upperCharAt(2), u'C');
    EXPECT_EQ(s.upperCharAt(9), 0);
    // Index 3 is one past the last character and is ignored just like -1. Both calls return the
    // string, so they can be chained.
    s.setCharAt(-1, u'x').setCharAt(3, u'x');
    s.removeAt(-1).removeAt(3);
    EXPECT_EQ(s, u"abc");
    s.setCharAt(0, u'A').removeAt(1);
    EXPECT_EQ(s, u"Ac");
    // Insert positions are clamped, unlike those of setCharAt. Starting from "Ac", the steps give
    // "Abc", then "Abcd" since 99 means the end, then "_Abcd" since -5 means the start. Inserting
    // a zero character does nothing.
    s.insert(1, u'b').insert(99, u'd').insert(-5, u'_').insert(0, char16_t(0));
    EXPECT_EQ(s, u"_Abcd");
    EXPECT_TRUE(s.isAlphaNumericAt(1));
    EXPECT_FALSE(s.isAlphaNumericAt(0));
    EXPECT_FALSE(s.isAlphaNumericAt(5));
    EXPECT_FALSE(tyxString(u"a1").isDigitAt(0));
    EXPECT_TRUE(tyxString(u"a1").isDigitAt(1));
    EXPECT_FALSE(tyxString(u"a1").isDigitAt(-1));
}

TEST(tyxStringTest, Cutting)
{
    struct Case {
        const char* what;
        tyxString result;
        const char16_t* expected;
    };
    const tyxString abc(u"abc");
    // The second argument of substring is a length, and a negative one means the rest of the text:
    // (1, -1) gives "bc". A start before the text or at its end gives an empty result instead of
    // being clamped, while left and right clamp their counts.
    const Case cases[] = {
        {"left 0", abc.left(0), u""},
        {"left 10", abc.left(10), u"abc"},
        {"left 2", abc.left(2), u"ab"},
        {"right -3", abc.right(-3), u""},
        {"right 2", abc.right(2), u"bc"},
        {"right 5", abc.right(5), u"abc"},
        {"substring 5,2", abc.substring(5, 2), u""},
        {"substring 3,1", abc.substring(3, 1), u""},
        {"substring -1,2", abc.substring(-1, 2), u""},
        {"substring 1,0", abc.substring(1, 0), u""},
        {"substring 1,-1", abc.substring(1, -1), u"bc"},
        {"substring 0,-1", abc.substring(0, -1), u"abc"},
        {"substring 1,5", abc.substring(1, 5), u"bc"},
        {"empty left", tyxString().left(3), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
    EXPECT_EQ(abc, u"abc");
}

TEST(tyxStringTest, ComparisonAndEquality)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int compare;       // exact -1, 0, 1
        int ignoreCaseSign; // sign only
        bool equalIgnoringCase;
    };
    // A null pointer compares like empty text. For "abc" and "ABD" the two orders disagree: by
    // code value a (0x61) is greater than A (0x41), but once folded, c comes before d.
    const Case cases[] = {
        {u"", u"", 0, 0, true},
        {u"", nullptr, 0, 0, true},
        {u"a", u"", 1, 1, false},
        {u"a", nullptr, 1, 1, false},
        {u"", u"a", -1, -1, false},
        {u"ABC", u"abc", -1, 0, true},
        {u"a", u"b", -1, -1, false},
        {u"b", u"A", 1, 1, false},
        {u"Z", u"a", -1, 1, false}, // exact order is by code value, folded order by letter
        {u"ab", u"abc", -1, -1, false},
        {u"abc", u"ABD", 1, -1, false},
        {u"\u00C9", u"\u00E9", -1, -1, false}, // only A-Z fold
        {u"a_", u"A_", 1, 0, true},
    };
    // Reduces any result to -1, 0 or 1, since only the sign of compareIgnoreCase is relied on: -5
    // becomes 0 - 1 = -1.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case& c : cases) {
        const tyxString a(c.a);
        const tyxString b(c.b);
        SCOPED_TRACE(a.toUtf8() + " vs " + b.toUtf8());
        EXPECT_EQ(a.compare(c.b), c.compare);
        EXPECT_EQ(a.compare(b), c.compare);
        EXPECT_EQ(sign(a.compareIgnoreCase(c.b)), c.ignoreCaseSign);
        EXPECT_EQ(sign(a.compareIgnoreCase(b)), c.ignoreCaseSign);
        EXPECT_EQ(a.equalsIgnoreCase(c.b), c.equalIgnoringCase);
        EXPECT_EQ(a.equalsIgnoreCase(b), c.equalIgnoringCase);
    }
}

TEST(tyxStringTest, IndexOf)
{
    struct Case {
        const char16_t* text;
        const char16_t* needle;
        int start;
        int caseFlag;
        int expected;
    };
    // An empty or null needle is reported as not found, and a negative start counts as 0. In
    // "aaab" the needle "aab" fails at 0 after two matching letters, so the search has to resume
    // at 1, not behind them. In "xxa" a match begins on the last letter and must not run past the
    // end.
    const Case cases[] = {
        {u"abc", u"", 0, 1, -1},
        {u"abc", nullptr, 0, 1, -1},
        {u"abc", u"a", 5, 1, -1},
        {u"abc", u"a", 3, 1, -1},
        {u"abc", u"B", -4, 0, 1},
        {u"abc", u"B", 0, 1, -1},
        {u"abc", u"c", 2, 1, 2},
        {u"abc", u"abcd", 0, 1, -1},
        {u"abc", u"ABC", 0, 0, 0},
        {u"aaab", u"aab", 0, 1, 1},
        {u"xxa", u"ab", 0, 1, -1},
        {u"abab", u"ab", 1, 1, 2},
        {u"a\u00E9b", u"\u00C9", 0, 0, -1},
        {u"", u"a", 0, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8() + " / " + tyxString(c.needle).toUtf8());
        EXPECT_EQ(tyxString(c.text).indexOf(c.needle, c.start, c.caseFlag), c.expected);
        EXPECT_EQ(tyxString(c.text).indexOf(tyxString(c.needle), c.start, c.caseFlag), c.expected);
    }
    EXPECT_EQ(tyxString(u"aBc").indexOf(u"b", 0, false), 1); // a bool flag means the same
}

TEST(tyxStringTest, StartsEndsContains)
{
    struct Case {
        const char16_t* text;
        const char16_t* arg;
        int caseFlag;
        bool starts;
        bool ends;
        bool contains;
    };
    // An empty or null argument gives false in all three functions, in line with indexOf. Code
    // used to std::string, where an empty prefix matches, should not assume the same here.
    const Case cases[] = {
        {u"abc", u"ABC", 0, true, true, true},
        {u"abc", u"ABC", 1, false, false, false},
        {u"abc", u"abcd", 0, false, false, false},
        {u"abc", u"", 0, false, false, false},
        {u"abc", nullptr, 1, false, false, false},
        {u"abc", u"b", 1, false, false, true},
        {u"abc", u"Ab", 0, true, false, true},
        {u"abc", u"bC", 0, false, true, true},
        {u"", u"a", 0, false, false, false},
    };
    for (const Case& c : cases) {
        const tyxString s(c.text);
        SCOPED_TRACE(s.toUtf8() + " / " + tyxString(c.arg).toUtf8());
        EXPECT_EQ(s.startsWith(c.arg, c.caseFlag), c.starts);
        EXPECT_EQ(s.endsWith(c.arg, c.caseFlag), c.ends);
        EXPECT_EQ(s.contains(c.arg, c.caseFlag), c.contains);
        EXPECT_EQ(s.contains(tyxString(c.arg), c.caseFlag), c.contains);
    }
}

TEST(tyxStringTest, FindAllReportsOverlappingOccurrences)
{
    // The old entries must be gone after the call, even when nothing is found or the needle is
    // null.
    std::vector<int> positions{7, 8};
    // The search moves on by one position after a hit, not by the needle's length, so "aa" occurs
    // in "aaaa" at 0, 1 and 2. The return value is the number of hits.
    EXPECT_EQ(tyxString(u"aaaa").findAll(u"aa", positions, 1), 3);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tyxString(u"aAaA").findAll(u"aa", positions, 1), 0);
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(tyxString(u"aAaA").findAll(u"aa", positions, 0), 3);
    positions = {1};
    EXPECT_EQ(tyxString(u"abc").findAll(nullptr, positions, 0), 0);
    EXPECT_TRUE(positions.empty());
}

TEST(tyxStringTest, TrimPadAndCase)
{
    tyxString s(u"  a b \t ");
    // The tab ends the trimming from the right, so only the last blank goes and the one before the
    // tab stays.
    EXPECT_EQ(s.trim(), u"a b \t");
    s = u"   ";
    EXPECT_EQ(s.trim(), u"");
    s = u"\ta ";
    EXPECT_EQ(s.trim(), u"\ta"); // only U+0020 is a blank
    s = u"  x  ";
    EXPECT_EQ(s.trimLeft(), u"x  ");
    EXPECT_EQ(tyxString(u"  ").trimLeft(), u"");

    // The number is the wanted total length, not the count of characters to add. A text that is
    // already long enough, or a negative width, leaves it unchanged.
    EXPECT_EQ(tyxString(u"42").padLeft(5, u'0'), u"00042");
    EXPECT_EQ(tyxString(u"123").padLeft(2, u'0'), u"123");
    EXPECT_EQ(tyxString(u"7").padLeft(-3, u'0'), u"7");
    EXPECT_EQ(tyxString(u"ab").padRight(4, u'.'), u"ab..");
    EXPECT_EQ(tyxString(u"").padRight(0, u'.'), u"");

    // The first letter is raised and the rest lowered, so inner capitals are lost.
    EXPECT_EQ(tyxString(u"mcDONALD").capitalize(), u"Mcdonald");
    EXPECT_EQ(tyxString(u"").capitalize(), u"");
    EXPECT_EQ(tyxString(u"\u00E9t\u00E9 Ab1").toUpperCase(), u"\u00E9T\u00E9 AB1");
    EXPECT_EQ(tyxString(u"\u00C9T\u00C9 aB1").toLowerCase(), u"\u00C9t\u00C9 ab1");
}

TEST(tyxStringTest, Concatenation)
{
    tyxString s(u"a");
    // Null, empty text and a zero character each append nothing, so no terminator ends up inside
    // the text.
    s.append(static_cast<const char16_t*>(nullptr)).append(u"").append(char16_t(0));
    EXPECT_EQ(s, u"a");
    s += u"b";
    s += tyxString(u"c");
    s += u'd';
    EXPECT_EQ(s, u"abcd");
    // The + operators build a new string; s still holds "abcd" for the lines below.
    EXPECT_EQ(s + s, u"abcdabcd");
    EXPECT_EQ(s + u"!", u"abcd!");
    EXPECT_EQ(u">" + s, u">abcd");
    EXPECT_EQ(s + u'e', u"abcde");
    EXPECT_EQ(u'<' + s, u"<abcd");
    EXPECT_EQ(s + char16_t(0), u"abcd");
    EXPECT_EQ(s + static_cast<const char16_t*>(nullptr), u"abcd");
}

TEST(tyxStringTest, ReplaceAll)
{
    struct Case {
        const char16_t* text;
        const char16_t* search;
        const char16_t* replacement;
        const char16_t* expected;
    };
    // Matching ignores case and runs from left to right without overlaps: in "aaa" the first "aa"
    // becomes "b" and the remaining "a" stays. An empty replacement deletes the matches, but a
    // null one leaves the text as it is.
    const Case cases[] = {
        {u" a b ", u" ", u"", u"ab"},
        {u"axb", u"x", u"xx", u"axxb"}, // must end: inserted text is not searched again
        {u"xxx", u"x", u"xx", u"xxxxxx"},
        {u"aXbx", u"x", u"-", u"a-b-"},
        {u"ABC", u"abc", u"z", u"z"},
        {u"ab", u"abc", u"z", u"ab"},
        {u"abc", u"", u"z", u"abc"},
        {u"abc", nullptr, u"z", u"abc"},
        {u"abc", u"b", nullptr, u"abc"},
        {u"a<br>b<BR>c", u"<br>", u"\n", u"a\nb\nc"},
        {u"aaa", u"aa", u"b", u"ba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        tyxString s(c.text);
        EXPECT_EQ(s.replaceAll(c.search, c.replacement), c.expected);
    }
    tyxString self(u"abab");
    // The pointer refers to the second "ab" in the text being changed, so the search text must be
    // kept apart before the first replacement alters it.
    self.replaceAll(self.c_str() + 2, u"c"); // search text inside the string itself
    EXPECT_EQ(self, u"cc");
    EXPECT_EQ(tyxString(u"a.b").replaceAll(tyxString(u"."), tyxString(u",")), u"a,b");
}

TEST(tyxStringTest, Tokenize)
{
    struct Case {
        const char16_t* text;
        const char16_t* separators;
        Strings expected;
    };
    // Each character of the second argument separates on its own, and a run of separators counts
    // as one: "a;;b;" gives a and b, with no piece for the end. Separators at the start still give
    // one empty piece, even when there are several. Empty text gives no pieces, unless there are
    // no separators either; then it gives one empty piece.
    const Case cases[] = {
        {u"a;;b;", u";", list({u"a", u"b"})},
        {u";a", u";", list({u"", u"a"})},
        {u",a,b", u",", list({u"", u"a", u"b"})},
        {u";;a", u";", list({u"", u"a"})},
        {u"a,b;c", u",;", list({u"a", u"b", u"c"})},
        {u"Name+Phone", u"+", list({u"Name", u"Phone"})},
        {u"abc", u"", list({u"abc"})},
        {u"", u"", list({u""})},
        {u"", u";", Strings{}},
        {u";", u";", list({u""})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8() + " at " + tyxString(c.separators).toUtf8());
        // The old entry shows that tokenize replaces the contents of the vector and does not add
        // to them.
        Strings out = list({u"stale"});
        tyxString(c.text).tokenize(out, tyxString(c.separators));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(tyxStringTest, Split)
{
    struct Case {
        const char16_t* text;
        const char16_t* separator;
        Strings expected;
    };
    // Here the separator is matched as a whole, ignoring case, and unlike in tokenize,
    // neighbouring and trailing separators do give empty pieces. In "aaa" the separator "aa" is
    // found at 0 and 1: nothing lies before the first, between the two, or behind the second,
    // which ends at 3. That makes three empty pieces.
    const Case cases[] = {
        {u"a~|~b~|~", u"~|~", list({u"a", u"b", u""})},
        {u"a~|~~|~b", u"~|~", list({u"a", u"", u"b"})},
        {u"aXb", u"x", list({u"a", u"b"})},
        {u"~|~a", u"~|~", list({u"", u"a"})},
        {u"abc", u"~", list({u"abc"})},
        {u"abc", u"", list({u"abc"})},
        {u"", u"~", Strings{}},
        {u"one<br>two", u"<BR>", list({u"one", u"two"})},
        {u"aaa", u"aa", list({u"", u"", u""})}, // overlapping occurrences give empty pieces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8() + " at " + tyxString(c.separator).toUtf8());
        Strings out = list({u"stale"});
        tyxString(c.text).split(out, tyxString(c.separator));
        EXPECT_EQ(out, c.expected);
    }
}

} // namespace

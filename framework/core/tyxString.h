#pragma once
#include "framework/core/tyxFormatArg.h"
#include "framework/core/tyxObject.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The one text type of the system: a growable array of UTF-16 code units (char16_t).
// Every operation is forgiving: an index outside the text, a null or empty argument or a
// count below one never fails, it has a quiet result that callers rely on. A character is
// one 16-bit unit; surrogate pairs get no special treatment.
//
// Case: every comparison or search that ignores case folds only A-Z/a-z; accented letters
// compare as themselves. The usual equality test of the system is equalsIgnoreCase.
//
// Case flags are ints: non-zero compares characters exactly, 0 ignores case (a bool
// caseSensitive argument means the same and converts as expected).
//
// UTF-8 is the form of text at every border (database, files, clipboard, network).
class tyxString : public tyxObject {
public:
    // Construction and assignment. A null pointer and the character 0 give the empty text.
    tyxString();
    tyxString(const tyxString& other);
    tyxString(tyxString&& other) noexcept;
    tyxString(const char16_t* text);
    explicit tyxString(char16_t c);
    explicit tyxString(std::u16string_view text);
    ~tyxString() override;

    tyxString& operator=(const tyxString& other);
    tyxString& operator=(tyxString&& other) noexcept;
    tyxString& operator=(const char16_t* text);
    tyxString& operator=(char16_t c);
    tyxString& assign(const tyxString& other);
    tyxString& assign(const char16_t* text);
    // The units as they are (a 0 among them included), into this text's storage.
    tyxString& assign(std::u16string_view text);
    // The bytes, each one character, into this text's storage when every one is ASCII other
    // than 0; otherwise false, and the text holds something to be overwritten.
    bool assignAscii(std::string_view bytes);
    // count copies of c; a count below 1 gives the empty text.
    tyxString& fill(char16_t c, int count);

    // Access. charAt and operator[] give 0 outside the text.
    int length() const;
    // Characters as a reader (or a server's varchar) counts them: a surrogate pair is one.
    int characterCount() const;
    bool isEmpty() const;
    // Never null; valid until the next change of the string.
    const char16_t* c_str() const;
    std::u16string_view view() const;
    char16_t charAt(int position) const;
    char16_t operator[](int position) const;
    tyxString& setCharAt(int position, char16_t c);
    tyxString& removeAt(int position);
    // Inserts before position; at or beyond the length appends, below 0 prepends;
    // the character 0 inserts nothing.
    tyxString& insert(int position, char16_t c);
    bool isAlphaNumericAt(int position) const;
    bool isDigitAt(int position) const;
    char16_t upperCharAt(int position) const;

    // Comparison. A null pointer and an empty text behave alike.
    // compare: -1, 0 or 1 by code unit values.
    int compare(const char16_t* other) const;
    int compare(const tyxString& other) const;
    // Only the sign is the contract.
    int compareIgnoreCase(const char16_t* other) const;
    int compareIgnoreCase(const tyxString& other) const;
    bool equalsIgnoreCase(const char16_t* other) const;
    bool equalsIgnoreCase(const tyxString& other) const;

    // Search. indexOf: -1 for a null or empty needle, a start not below the length, or no
    // match; a negative start counts as 0.
    int indexOf(const char16_t* text, int start, int caseFlag) const;
    int indexOf(const tyxString& text, int start, int caseFlag) const;
    bool startsWith(const char16_t* text, int caseFlag) const;
    bool startsWith(const tyxString& text, int caseFlag) const;
    bool endsWith(const char16_t* text, int caseFlag) const;
    bool endsWith(const tyxString& text, int caseFlag) const;
    bool contains(const char16_t* text, int caseFlag) const;
    bool contains(const tyxString& text, int caseFlag) const;
    // Clears positions, then lists every occurrence, overlapping ones included; returns
    // the count.
    int findAll(const char16_t* text, std::vector<int>& positions, int caseFlag) const;

    // Cutting: new strings, this one unchanged. A negative substring count runs to the end.
    tyxString left(int count) const;
    tyxString right(int count) const;
    tyxString substring(int start, int count = -1) const;

    // Trimming, padding and case, in place. A blank is U+0020 only.
    tyxString& trimLeft();
    tyxString& trimRight();
    tyxString& trim(); // trailing blanks, then leading ones
    tyxString& padLeft(int width, char16_t fill);
    tyxString& padRight(int width, char16_t fill);
    tyxString& toUpperCase();
    tyxString& toLowerCase();
    tyxString& capitalize(); // lower-case all, then upper-case the first character

    // Concatenation. Null, empty and the character 0 append nothing.
    tyxString& append(const tyxString& other);
    tyxString& append(const char16_t* text);
    tyxString& append(char16_t c);
    tyxString& operator+=(const tyxString& other);
    tyxString& operator+=(const char16_t* text);
    tyxString& operator+=(char16_t c);

    // Replaces every occurrence found ignoring case; text just inserted is never searched
    // again, so the call always ends. Nothing for a null or empty search text.
    tyxString& replaceAll(const char16_t* search, const char16_t* replacement);
    tyxString& replaceAll(const tyxString& search, const tyxString& replacement);
    // Splits at any of the separator characters; a run of separators counts as one, a
    // leading separator yields an empty first token, trailing ones yield nothing.
    void tokenize(std::vector<tyxString>& out, const tyxString& separators) const;
    // Splits at each occurrence of the separator text (ignoring case); empty pieces are
    // kept, n occurrences give n + 1 pieces.
    void split(std::vector<tyxString>& out, const tyxString& separator) const;

    // Text to number; the string is unchanged. Leading white space is skipped; reading
    // stops at the first character that cannot belong to the number; 0 when there is none.
    // Integers saturate at their limits. Never depends on the user's locale.
    int toInt() const;
    int toLong() const; // 32-bit, as toInt
    std::int64_t toInt64() const;
    double toDouble() const; // "." is the decimal point; no inf, nan or hex forms

    // Number to text: no grouping, "." as decimal point, never locale-dependent.
    // width below 1 means no padding; the fill goes in front of a sign ("0-5").
    tyxString& setInt(int value, int width = -1, char16_t fill = u'0');
    tyxString& setLong(long value, int width = -1, char16_t fill = u'0');
    // decimals 0..6 as given, below 0 or above 6 write six; the value is first rounded
    // with roundToDecimals at the given decimals (when above 0), then written with its last
    // digit rounded half away from zero. A zero result never shows a minus sign.
    tyxString& setDouble(double value, int decimals, int width = -1, char16_t fill = u'0');
    static tyxString fromInt(int value);
    static tyxString fromLong(long value);
    static tyxString fromInt64(std::int64_t value);
    static tyxString fromDouble(double value, int decimals);

    // printf-style formatting into this string; a null or empty format leaves it unchanged.
    // The result is cut at 8095 characters.
    // Supported: %d %i %u %x %X %o %c %s %f %F %e %E %g %G %%, the flags - + blank 0 #,
    // a width and a precision (digits or *), and the length modifiers h hh l ll j z t L q
    // I32 I64 (accepted and ignored: every argument carries its own type).
    // %s takes wide (const char16_t*, tyxString) or narrow UTF-8 (const char*,
    // std::string) text. %f rounds half away from zero like setDouble.
    // A mismatch never crashes: a number for %s prints in decimal, text for a number
    // prints as text, a missing argument prints nothing, extra arguments are ignored and
    // an unknown conversion is copied as it stands.
    template <typename... Args>
    tyxString& format(const char16_t* formatText, const Args&... args)
    {
        const tyxFormatArg list[] = {tyxFormatArg(args)..., tyxFormatArg()};
        return formatWith(formatText, list, static_cast<int>(sizeof...(Args)));
    }
    tyxString& formatWith(const char16_t* formatText, const tyxFormatArg* args, int count);

    // Lays the text into the mask: '#' takes the next digit (other characters are skipped),
    // '*' takes the next character, anything else is a literal. Leftover placeholders stay
    // blank.
    tyxString& applyMask(const tyxString& mask);
    // Trims this string itself, then returns a copy without leading '0's, trimmed again.
    tyxString withoutLeadingZeros();

    // UTF-8. Bad bytes decode to U+FFFD; decoding stops at a zero byte; a lone surrogate
    // encodes as U+FFFD.
    std::string toUtf8() const;
    tyxString& fromUtf8(std::string_view bytes);

    // Exact (case-sensitive) equality and order, for containers and tests. The system's
    // own equality test remains equalsIgnoreCase.
    friend bool operator==(const tyxString& a, const tyxString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const tyxString& a, const char16_t* b) { return a.compare(b) == 0; }
    friend bool operator<(const tyxString& a, const tyxString& b) { return a.m_text < b.m_text; }

private:
    static constexpr std::size_t reservedCharacters = 50;
    std::u16string m_text;
};

tyxString operator+(const tyxString& a, const tyxString& b);
tyxString operator+(const tyxString& a, const char16_t* b);
tyxString operator+(const char16_t* a, const tyxString& b);
tyxString operator+(const tyxString& a, char16_t b);
tyxString operator+(char16_t a, const tyxString& b);

// Writes the UTF-8 form (for test output and logs).
std::ostream& operator<<(std::ostream& out, const tyxString& text);

// Key order ignoring the case of A-Z, as tyxString::compareIgnoreCase.
struct tyxStringLessIgnoreCase {
    bool operator()(const tyxString& a, const tyxString& b) const { return a.compareIgnoreCase(b) < 0; }
};

template <>
struct std::hash<tyxString> {
    std::size_t operator()(const tyxString& s) const noexcept
    {
        return std::hash<std::u16string_view>{}(s.view());
    }
};

// Single characters. Classification is Unicode-aware but never the user's locale.
bool isAlphaNumeric(char16_t c); // a letter or digit
bool isDigit(char16_t c);        // '0' to '9'
bool isPrintable(char16_t c);    // letters, digits, punctuation, symbols and the blank
// Letters and digits (isAlphaNumeric) plus U+0020..U+007E except the grave accent: what
// input controls accept as a typed character.
bool isPrintableAscii(char16_t c);
char16_t toUpperChar(char16_t c); // only a-z change
char16_t toLowerChar(char16_t c); // only A-Z change

// Half away from zero, on the decimal value the double stands for (read to 15
// significant digits), so 1.005 gives 1.01 and 2.675 gives 2.68. decimals below 1
// return the value unchanged; a zero result is +0.
double roundToDecimals(double value, int decimals);

tyxString utf8ToWide(std::string_view bytes);
std::string wideToUtf8(const char16_t* text);
std::string wideToUtf8(const tyxString& text);

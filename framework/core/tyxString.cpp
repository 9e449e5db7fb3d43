#include "framework/core/tyxString.h"

#include <algorithm>
#include <ostream>

namespace {

char16_t foldUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

char16_t foldLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool sameCharacter(char16_t a, char16_t b, int caseFlag)
{
    return caseFlag ? a == b : foldUpper(a) == foldUpper(b);
}

std::u16string_view viewOf(const char16_t* text)
{
    return text ? std::u16string_view(text) : std::u16string_view();
}

// The search every find operation shares: first character, then the character where the
// needle's last one would fall, then the ones between.
int findIn(std::u16string_view hay, std::u16string_view needle, int start, int caseFlag)
{
    const int hayLength = static_cast<int>(hay.size());
    const int needleLength = static_cast<int>(needle.size());
    if (needleLength == 0 || needleLength > hayLength)
        return -1;
    if (start < 0)
        start = 0;
    if (start >= hayLength)
        return -1;
    for (int p = start; p < hayLength; ++p) {
        if (!sameCharacter(hay[p], needle[0], caseFlag))
            continue;
        const int last = p + needleLength - 1;
        if (last >= hayLength)
            return -1;
        if (!sameCharacter(hay[last], needle[needleLength - 1], caseFlag))
            continue;
        bool match = true;
        for (int k = 1; k < needleLength - 1 && match; ++k)
            match = sameCharacter(hay[p + k], needle[k], caseFlag);
        if (match)
            return p;
    }
    return -1;
}

int compareViews(std::u16string_view a, std::u16string_view b)
{
    if (b.empty())
        return a.empty() ? 0 : 1;
    if (a.empty())
        return -1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareViewsIgnoreCase(std::u16string_view a, std::u16string_view b)
{
    if (b.empty())
        return a.empty() ? 0 : 1;
    if (a.empty())
        return -1;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = foldLower(a[i]);
        const int cb = foldLower(b[i]);
        if (ca != cb)
            return ca - cb;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

// Construction and assignment

tyxString::tyxString() { m_text.reserve(reservedCharacters); }

tyxString::tyxString(const tyxString& other) : tyxObject(other)
{
    m_text.reserve(std::max(reservedCharacters, other.m_text.size()));
    m_text = other.m_text;
}

tyxString::tyxString(tyxString&& other) noexcept : tyxObject(other), m_text(std::move(other.m_text))
{
    other.m_text.clear();
}

tyxString::tyxString(const char16_t* text)
{
    m_text.reserve(reservedCharacters);
    m_text = viewOf(text);
}

tyxString::tyxString(char16_t c)
{
    m_text.reserve(reservedCharacters);
    if (c != 0)
        m_text.push_back(c);
}

tyxString::tyxString(std::u16string_view text)
{
    m_text.reserve(reservedCharacters);
    m_text = text;
}

tyxString::~tyxString() = default;

tyxString& tyxString::operator=(const tyxString& other)
{
    if (this != &other)
        m_text = other.m_text;
    return *this;
}

tyxString& tyxString::operator=(tyxString&& other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        other.m_text.clear();
    }
    return *this;
}

tyxString& tyxString::operator=(const char16_t* text)
{
    m_text.assign(viewOf(text)); // std::basic_string copes with a text inside itself
    return *this;
}

tyxString& tyxString::operator=(char16_t c)
{
    m_text.clear();
    if (c != 0)
        m_text.push_back(c);
    return *this;
}

tyxString& tyxString::assign(const tyxString& other) { return *this = other; }
tyxString& tyxString::assign(const char16_t* text) { return *this = text; }
tyxString& tyxString::assign(std::u16string_view text)
{
    m_text.assign(text);
    return *this;
}

bool tyxString::assignAscii(std::string_view bytes)
{
    m_text.resize(bytes.size());
    char16_t* out = m_text.data();
    for (const char byte : bytes) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit == 0 || unit >= 0x80)
            return false;
        *out++ = unit;
    }
    return true;
}

tyxString& tyxString::fill(char16_t c, int count)
{
    m_text.clear();
    if (count > 0)
        m_text.assign(static_cast<std::size_t>(count), c);
    return *this;
}

// Access

int tyxString::length() const { return static_cast<int>(m_text.size()); }
int tyxString::characterCount() const
{
    int count = 0;
    for (char16_t c : m_text)
        if (c < 0xDC00 || c > 0xDFFF)
            ++count;
    return count;
}
bool tyxString::isEmpty() const { return m_text.empty(); }
const char16_t* tyxString::c_str() const { return m_text.c_str(); }
std::u16string_view tyxString::view() const { return m_text; }

char16_t tyxString::charAt(int position) const
{
    return (position >= 0 && position < length()) ? m_text[static_cast<std::size_t>(position)] : 0;
}

char16_t tyxString::operator[](int position) const { return charAt(position); }

tyxString& tyxString::setCharAt(int position, char16_t c)
{
    if (position >= 0 && position < length())
        m_text[static_cast<std::size_t>(position)] = c;
    return *this;
}

tyxString& tyxString::removeAt(int position)
{
    if (position >= 0 && position < length())
        m_text.erase(static_cast<std::size_t>(position), 1);
    return *this;
}

tyxString& tyxString::insert(int position, char16_t c)
{
    if (c == 0)
        return *this;
    if (position < 0)
        position = 0;
    if (position >= length())
        m_text.push_back(c);
    else
        m_text.insert(m_text.begin() + position, c);
    return *this;
}

bool tyxString::isAlphaNumericAt(int position) const
{
    return position >= 0 && position < length() && isAlphaNumeric(charAt(position));
}

bool tyxString::isDigitAt(int position) const
{
    return position >= 0 && position < length() && isDigit(charAt(position));
}

char16_t tyxString::upperCharAt(int position) const { return foldUpper(charAt(position)); }

// Comparison

int tyxString::compare(const char16_t* other) const { return compareViews(m_text, viewOf(other)); }
int tyxString::compare(const tyxString& other) const { return compareViews(m_text, other.m_text); }

int tyxString::compareIgnoreCase(const char16_t* other) const
{
    return compareViewsIgnoreCase(m_text, viewOf(other));
}

int tyxString::compareIgnoreCase(const tyxString& other) const
{
    return compareViewsIgnoreCase(m_text, other.m_text);
}

bool tyxString::equalsIgnoreCase(const char16_t* other) const
{
    const std::u16string_view b = viewOf(other);
    return m_text.size() == b.size() && compareViewsIgnoreCase(m_text, b) == 0;
}

bool tyxString::equalsIgnoreCase(const tyxString& other) const
{
    return m_text.size() == other.m_text.size() && compareViewsIgnoreCase(m_text, other.m_text) == 0;
}

// Search

int tyxString::indexOf(const char16_t* text, int start, int caseFlag) const
{
    return findIn(m_text, viewOf(text), start, caseFlag);
}

int tyxString::indexOf(const tyxString& text, int start, int caseFlag) const
{
    return findIn(m_text, text.m_text, start, caseFlag);
}

bool tyxString::startsWith(const char16_t* text, int caseFlag) const
{
    const std::u16string_view needle = viewOf(text);
    if (needle.empty() || needle.size() > m_text.size())
        return false;
    for (std::size_t i = 0; i < needle.size(); ++i)
        if (!sameCharacter(m_text[i], needle[i], caseFlag))
            return false;
    return true;
}

bool tyxString::startsWith(const tyxString& text, int caseFlag) const { return startsWith(text.c_str(), caseFlag); }

bool tyxString::endsWith(const char16_t* text, int caseFlag) const
{
    const std::u16string_view needle = viewOf(text);
    if (needle.empty() || needle.size() > m_text.size())
        return false;
    const std::size_t offset = m_text.size() - needle.size();
    for (std::size_t i = 0; i < needle.size(); ++i)
        if (!sameCharacter(m_text[offset + i], needle[i], caseFlag))
            return false;
    return true;
}

bool tyxString::endsWith(const tyxString& text, int caseFlag) const { return endsWith(text.c_str(), caseFlag); }

bool tyxString::contains(const char16_t* text, int caseFlag) const
{
    return findIn(m_text, viewOf(text), 0, caseFlag) >= 0;
}

bool tyxString::contains(const tyxString& text, int caseFlag) const
{
    return findIn(m_text, text.m_text, 0, caseFlag) >= 0;
}

int tyxString::findAll(const char16_t* text, std::vector<int>& positions, int caseFlag) const
{
    positions.clear();
    const std::u16string_view needle = viewOf(text);
    for (int p = findIn(m_text, needle, 0, caseFlag); p >= 0; p = findIn(m_text, needle, p + 1, caseFlag))
        positions.push_back(p);
    return static_cast<int>(positions.size());
}

// Cutting

tyxString tyxString::left(int count) const
{
    if (count <= 0)
        return tyxString();
    return tyxString(std::u16string_view(m_text).substr(0, static_cast<std::size_t>(count)));
}

tyxString tyxString::right(int count) const
{
    if (count <= 0)
        return tyxString();
    if (count >= length())
        return *this;
    return tyxString(std::u16string_view(m_text).substr(m_text.size() - static_cast<std::size_t>(count)));
}

tyxString tyxString::substring(int start, int count) const
{
    if (m_text.empty() || count == 0 || start < 0 || start >= length())
        return tyxString();
    const std::size_t n = count < 0 ? std::u16string_view::npos : static_cast<std::size_t>(count);
    return tyxString(std::u16string_view(m_text).substr(static_cast<std::size_t>(start), n));
}

// Trimming, padding and case

tyxString& tyxString::trimLeft()
{
    const std::size_t first = m_text.find_first_not_of(u' ');
    m_text.erase(0, first == std::u16string::npos ? m_text.size() : first);
    return *this;
}

tyxString& tyxString::trimRight()
{
    const std::size_t last = m_text.find_last_not_of(u' ');
    m_text.erase(last == std::u16string::npos ? 0 : last + 1);
    return *this;
}

tyxString& tyxString::trim()
{
    trimRight();
    return trimLeft();
}

tyxString& tyxString::padLeft(int width, char16_t fill)
{
    if (width > 0 && length() < width)
        m_text.insert(0, static_cast<std::size_t>(width - length()), fill);
    return *this;
}

tyxString& tyxString::padRight(int width, char16_t fill)
{
    if (width > 0 && length() < width)
        m_text.append(static_cast<std::size_t>(width - length()), fill);
    return *this;
}

tyxString& tyxString::toUpperCase()
{
    for (char16_t& c : m_text)
        c = foldUpper(c);
    return *this;
}

tyxString& tyxString::toLowerCase()
{
    for (char16_t& c : m_text)
        c = foldLower(c);
    return *this;
}

tyxString& tyxString::capitalize()
{
    toLowerCase();
    if (!m_text.empty())
        m_text[0] = foldUpper(m_text[0]);
    return *this;
}

// Concatenation

tyxString& tyxString::append(const tyxString& other)
{
    m_text.append(other.m_text); // std::basic_string copes with appending itself
    return *this;
}

tyxString& tyxString::append(const char16_t* text)
{
    m_text.append(viewOf(text));
    return *this;
}

tyxString& tyxString::append(char16_t c)
{
    if (c != 0)
        m_text.push_back(c);
    return *this;
}

tyxString& tyxString::operator+=(const tyxString& other) { return append(other); }
tyxString& tyxString::operator+=(const char16_t* text) { return append(text); }
tyxString& tyxString::operator+=(char16_t c) { return append(c); }

tyxString operator+(const tyxString& a, const tyxString& b)
{
    tyxString result(a);
    return result.append(b);
}

tyxString operator+(const tyxString& a, const char16_t* b)
{
    tyxString result(a);
    return result.append(b);
}

tyxString operator+(const char16_t* a, const tyxString& b)
{
    tyxString result(a);
    return result.append(b);
}

tyxString operator+(const tyxString& a, char16_t b)
{
    tyxString result(a);
    return result.append(b);
}

tyxString operator+(char16_t a, const tyxString& b)
{
    tyxString result(a);
    return result.append(b);
}

// Replacing and splitting

tyxString& tyxString::replaceAll(const char16_t* search, const char16_t* replacement)
{
    if (!search || !replacement)
        return *this;
    // Copies: either pointer may point into this string.
    const std::u16string needle(search);
    const std::u16string with(replacement);
    if (needle.empty() || needle.size() > m_text.size())
        return *this;
    if (needle.size() == m_text.size()) {
        if (equalsIgnoreCase(needle.c_str()))
            m_text = with;
        return *this;
    }
    int p = findIn(m_text, needle, 0, 0);
    while (p >= 0) {
        m_text.replace(static_cast<std::size_t>(p), needle.size(), with);
        p = findIn(m_text, needle, p + static_cast<int>(with.size()), 0);
    }
    return *this;
}

tyxString& tyxString::replaceAll(const tyxString& search, const tyxString& replacement)
{
    return replaceAll(search.c_str(), replacement.c_str());
}

void tyxString::tokenize(std::vector<tyxString>& out, const tyxString& separators) const
{
    out.clear();
    if (separators.isEmpty()) {
        out.push_back(*this);
        return;
    }
    const auto isSeparator = [&](char16_t c) { return separators.m_text.find(c) != std::u16string::npos; };
    std::u16string token;
    std::size_t i = 0;
    while (i < m_text.size()) {
        if (!isSeparator(m_text[i])) {
            token.push_back(m_text[i++]);
            continue;
        }
        out.emplace_back(std::u16string_view(token));
        token.clear();
        while (i < m_text.size() && isSeparator(m_text[i]))
            ++i;
    }
    if (!token.empty())
        out.emplace_back(std::u16string_view(token));
}

void tyxString::split(std::vector<tyxString>& out, const tyxString& separator) const
{
    out.clear();
    if (separator.isEmpty()) {
        out.push_back(*this);
        return;
    }
    if (isEmpty())
        return;
    std::vector<int> positions;
    findAll(separator.c_str(), positions, 0);
    if (positions.empty()) {
        out.push_back(*this);
        return;
    }
    const int separatorLength = separator.length();
    const auto piece = [&](int from, int to) { // [from, to)
        if (from >= length() || to <= from)
            return tyxString();
        return tyxString(std::u16string_view(m_text).substr(static_cast<std::size_t>(from),
                                                          static_cast<std::size_t>(to - from)));
    };
    out.push_back(piece(0, positions[0]));
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const int from = positions[k] + separatorLength;
        const int to = k + 1 < positions.size() ? positions[k + 1] : length();
        out.push_back(piece(from, to));
    }
}

std::ostream& operator<<(std::ostream& out, const tyxString& text) { return out << text.toUtf8(); }

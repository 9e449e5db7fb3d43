#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class tyxString;

// One argument of tyxString::format, captured with its type. Because the formatter knows
// what each argument really is, a placeholder that does not match its argument prints the
// argument as best it can instead of reading the wrong thing off the stack.
class tyxFormatArg {
public:
    enum class Kind { None, Signed, Unsigned, Double, Character, WideText, NarrowText };

    tyxFormatArg() = default;
    tyxFormatArg(char16_t c) : m_kind(Kind::Character), m_signed(c) {}
    tyxFormatArg(char c) : m_kind(Kind::Character), m_signed(static_cast<unsigned char>(c)) {}
    tyxFormatArg(bool b) : m_kind(Kind::Signed), m_signed(b ? 1 : 0) {}
    template <std::signed_integral T>
    tyxFormatArg(T v) : m_kind(Kind::Signed), m_signed(static_cast<std::int64_t>(v)) {}
    template <std::unsigned_integral T>
    tyxFormatArg(T v) : m_kind(Kind::Unsigned), m_unsigned(static_cast<std::uint64_t>(v)) {}
    template <typename T>
        requires std::is_enum_v<T>
    tyxFormatArg(T v) : m_kind(Kind::Signed), m_signed(static_cast<std::int64_t>(v))
    {
    }
    tyxFormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    tyxFormatArg(float v) : m_kind(Kind::Double), m_double(v) {}
    tyxFormatArg(long double v) : m_kind(Kind::Double), m_double(static_cast<double>(v)) {}
    // A null wide or narrow pointer prints as nothing.
    tyxFormatArg(const char16_t* text) : m_kind(Kind::WideText), m_wide(text ? text : u"") {}
    tyxFormatArg(const char* text) : m_kind(Kind::NarrowText), m_narrow(text ? text : "") {}
    tyxFormatArg(const std::string& utf8) : m_kind(Kind::NarrowText), m_narrow(utf8) {}
    tyxFormatArg(const std::u16string& text) : m_kind(Kind::WideText), m_wide(text) {}
    tyxFormatArg(std::string_view utf8) : m_kind(Kind::NarrowText), m_narrow(utf8) {}
    tyxFormatArg(std::u16string_view text) : m_kind(Kind::WideText), m_wide(text) {}
    tyxFormatArg(const tyxString& text);

    Kind kind() const { return m_kind; }
    std::int64_t asSigned() const;
    std::uint64_t asUnsigned() const;
    double asDouble() const;
    std::u16string asText() const; // numbers as decimal text, narrow text decoded from UTF-8

private:
    Kind m_kind = Kind::None;
    std::int64_t m_signed = 0;
    std::uint64_t m_unsigned = 0;
    double m_double = 0.0;
    std::u16string_view m_wide;
    std::string_view m_narrow;
};

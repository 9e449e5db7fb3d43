#include "framework/core/tyxFormatArg.h"

#include "framework/core/tyxString.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

tyxFormatArg::tyxFormatArg(const tyxString& text) : m_kind(Kind::WideText), m_wide(text.view()) {}

std::int64_t tyxFormatArg::asSigned() const
{
    switch (m_kind) {
    case Kind::Signed:
    case Kind::Character:
        return m_signed;
    case Kind::Unsigned:
        return static_cast<std::int64_t>(m_unsigned);
    case Kind::Double:
        // Truncate like a C cast, but never into undefined territory.
        if (!std::isfinite(m_double) || std::fabs(m_double) >= 9.2e18)
            return 0;
        return static_cast<std::int64_t>(m_double);
    default:
        return 0;
    }
}

std::uint64_t tyxFormatArg::asUnsigned() const
{
    if (m_kind == Kind::Unsigned)
        return m_unsigned;
    const std::int64_t v = asSigned();
    // A negative 32-bit value reads as its 32-bit pattern, as printf's %u and %x show it.
    if (v < 0 && v >= std::numeric_limits<std::int32_t>::min())
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    return static_cast<std::uint64_t>(v);
}

double tyxFormatArg::asDouble() const
{
    switch (m_kind) {
    case Kind::Double:
        return m_double;
    case Kind::Signed:
    case Kind::Character:
        return static_cast<double>(m_signed);
    case Kind::Unsigned:
        return static_cast<double>(m_unsigned);
    default:
        return 0.0;
    }
}

std::u16string tyxFormatArg::asText() const
{
    switch (m_kind) {
    case Kind::WideText:
        return std::u16string(m_wide);
    case Kind::NarrowText:
        return std::u16string(utf8ToWide(m_narrow).view());
    case Kind::Character:
        return m_signed ? std::u16string(1, static_cast<char16_t>(m_signed)) : std::u16string();
    case Kind::Signed:
        return std::u16string(tyxString::fromInt64(m_signed).view());
    case Kind::Unsigned: {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, m_unsigned).ptr;
        return std::u16string(utf8ToWide(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).view());
    }
    case Kind::Double: {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, m_double).ptr;
        return std::u16string(utf8ToWide(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).view());
    }
    default:
        return std::u16string();
    }
}

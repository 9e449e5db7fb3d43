// Number text: any text reads as a finite number; an amount rounded to 0..6 decimals is
// written with exactly that many decimals and reads back as the same amount, and %f
// writes the same text as setDouble.
#include "FuzzInput.h"

#include "framework/core/tyxDecimalText.h"

#include <cmath>
#include <cstring>

namespace {

bool isFixedText(const tyxString& text, int decimals)
{
    const std::u16string_view t = text.view();
    std::size_t i = 0;
    if (i < t.size() && t[i] == u'-')
        ++i;
    const std::size_t integerStart = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    if (i == integerStart)
        return false;
    if (decimals == 0)
        return i == t.size();
    if (i >= t.size() || t[i] != u'.')
        return false;
    return t.size() - i - 1 == static_cast<std::size_t>(decimals)
        && t.substr(i + 1).find_first_not_of(u"0123456789") == std::u16string_view::npos;
}

void checkAmount(double value, int decimals)
{
    if (!std::isfinite(value))
        return;
    // Rounding to no decimals leaves the value as it is; the text still rounds it.
    const double rounded = roundToDecimals(value, decimals);
    FUZZ_CHECK(std::isfinite(rounded));
    FUZZ_CHECK(roundToDecimals(rounded, decimals) == rounded);
    const tyxString text = tyxString::fromDouble(value, decimals);
    FUZZ_CHECK(isFixedText(text, decimals));
    FUZZ_CHECK(tyxString::fromDouble(rounded, decimals) == text);
    tyxString formatted;
    formatted.format(u"%.*f", decimals, rounded);
    FUZZ_CHECK(formatted == text);
    const double amount = text.toDouble();
    // A zero amount never shows a minus sign.
    if (amount == 0.0)
        FUZZ_CHECK(text.charAt(0) != u'-');
    // Beyond 15 significant digits a double holds no exact decimal: amounts stay below.
    if (std::fabs(value) >= std::pow(10.0, 13 - decimals))
        return;
    if (decimals > 0)
        FUZZ_CHECK(amount == rounded);
    // The text of a rounded amount reads back as that amount and writes the same text.
    FUZZ_CHECK(tyxString::fromDouble(amount, decimals) == text);
    FUZZ_CHECK(roundToDecimals(amount, decimals) == amount);
    const double unit = std::pow(10.0, -decimals);
    FUZZ_CHECK(std::fabs(amount - value) <= 0.5 * unit * (1 + 1e-9) + std::fabs(value) * 1e-14);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int decimals = input.number(0, 6);
    double raw = 0.0;
    const std::string_view bits = input.take(sizeof raw);
    std::memcpy(&raw, bits.data(), bits.size());
    checkAmount(raw, decimals);

    const std::string_view rest = input.rest();
    tyxString text = utf8ToWide(rest);
    const double read = text.toDouble();
    FUZZ_CHECK(std::isfinite(read));
    checkAmount(read, decimals);
    // The fixed text of any double is well formed at any count of decimals.
    const std::string fixed = decimalFixedText(read, decimals * 50);
    FUZZ_CHECK(isFixedText(utf8ToWide(fixed), std::min(decimals * 50, 340)));
    (void)text.toInt64();
    return 0;
}

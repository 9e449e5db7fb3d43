#include "framework/core/tyxColor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::int32_t clampComponent(std::int32_t value) { return std::clamp<std::int32_t>(value, 0, 255); }

// A stored component is decimal digits and nothing else: toLong alone would read "x" as 0
// and "12abc" as 12, so a damaged text would load as a colour instead of failing.
bool isComponentText(const tyxString& part)
{
    if (part.isEmpty())
        return false;
    for (int i = 0; i < part.length(); ++i)
        if (part.charAt(i) < u'0' || part.charAt(i) > u'9')
            return false;
    return true;
}

} // namespace

tyxColor::tyxColor(std::int32_t r, std::int32_t g, std::int32_t b)
    : red(clampComponent(r)), green(clampComponent(g)), blue(clampComponent(b))
{
}

tyxColor::tyxColor(const tyxString& text)
{
    std::vector<tyxString> parts;
    text.tokenize(parts, u",");
    if (parts.size() != 3)
        return;
    red = parts[0].toLong();
    green = parts[1].toLong();
    blue = parts[2].toLong();
}

tyxColor& tyxColor::operator=(const tyxColor& other)
{
    red = clampComponent(other.red);
    green = clampComponent(other.green);
    blue = clampComponent(other.blue);
    return *this;
}

tyxString tyxColor::toString() const
{
    return tyxString::fromInt(red) + u"," + tyxString::fromInt(green) + u"," + tyxString::fromInt(blue);
}

bool parseColor(const tyxString& text, tyxColor& color)
{
    // Split, not tokenize: "1,,2,3" and "1,2,3," are not three numbers.
    std::vector<tyxString> parts;
    text.split(parts, u",");
    if (parts.size() != 3)
        return false;
    std::int32_t values[3] = {};
    for (int i = 0; i < 3; ++i) {
        parts[i].trim();
        if (!isComponentText(parts[i]))
            return false;
        values[i] = parts[i].toLong();
        if (values[i] > 255)
            return false;
    }
    color.red = values[0];
    color.green = values[1];
    color.blue = values[2];
    return true;
}

bool colorsAreSimilar(const tyxColor& a, const tyxColor& b)
{
    // Components made from text are unchecked, so the differences are taken in 64 bits.
    const auto near = [](std::int64_t p, std::int64_t q) { return std::llabs(p - q) < 20; };
    return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue);
}

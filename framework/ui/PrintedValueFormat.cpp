#include "framework/ui/PrintedValueFormat.h"

#include "framework/core/DateTimeText.h"

#include <algorithm>

namespace {

// The value's fraction cut or padded to decimals places; no point without a fraction.
tyxString adjustDecimals(const tyxString& value, int decimals)
{
    const std::u16string text(value.view());
    const std::size_t point = text.find(u'.');
    std::u16string whole = point == std::u16string::npos ? text : text.substr(0, point);
    std::u16string fraction = point == std::u16string::npos ? u"00" : text.substr(point + 1);
    if (decimals <= 0)
        fraction.clear();
    else if (static_cast<std::size_t>(decimals) < fraction.size())
        fraction.resize(static_cast<std::size_t>(decimals));
    else
        fraction.append(std::min<std::size_t>(static_cast<std::size_t>(decimals) - fraction.size(), 1000), u'0');
    if (fraction.empty())
        return tyxString(whole);
    return tyxString(whole + u"." + fraction);
}

// A printed date; a date never set (empty, or below the first day dates are kept from)
// prints as an empty cell rather than as today.
tyxString printedDate(const tyxString& value)
{
    if (!value.contains(u"/", 1) && value.compareIgnoreCase(emptyDateText) < 0)
        return tyxString();
    return formatDateForDisplay(value);
}

} // namespace

tyxString formatValueByType(const tyxString& value, int type, int decimals)
{
    switch (type) {
    case 3: {
        tyxString masked = value;
        masked.applyMask(value);
        return masked;
    }
    case 6: return adjustDecimals(value, decimals);
    case 7: return printedDate(value);
    case 8:
    case 20: return formatTimestampForDisplay(value);
    case 15: return tyxString(std::u16string(static_cast<std::size_t>(value.length()), u'*'));
    case 16: {
        tyxString masked = value;
        masked.applyMask(u"(###) ###-####");
        return masked;
    }
    case 18: return adjustDecimals(value, 2);
    case 19: return formatHHMM(value);
    default: return value;
    }
}

tyxString formatValueByType(const tyxString& value, int type, const tyxString&, int, int decimals)
{
    return formatValueByType(value, type, decimals);
}

// The printer settings record and its 1720-byte stored form.
#include "framework/core/tyxPrinterRecord.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t nameOffset = 0, nameBytes = 1024;
constexpr std::size_t receiptOffset = 1024, activeOffset = 1028, spareOffset = 1032, flagBytes = 4;
constexpr std::size_t kindOffset = 1036;
constexpr std::size_t portOffset = 1040, portBytes = 60;
constexpr std::size_t fontOffset = 1100, fontBytes = 100;
constexpr std::size_t sizeOffset = 1200;
constexpr std::size_t marginsOffset = 1208, marginsBytes = 50;

void putText(tyxPrinterRecord::Bytes& bytes, std::size_t offset, std::size_t fieldBytes, const tyxString& text)
{
    const std::size_t capacity = fieldBytes / 2 - 1;
    const std::size_t count = static_cast<std::size_t>(text.length()) < capacity
                                  ? static_cast<std::size_t>(text.length())
                                  : capacity;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = text.charAt(static_cast<int>(i));
        bytes[offset + 2 * i] = static_cast<unsigned char>(unit & 0xFF);
        bytes[offset + 2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
}

tyxString getText(const tyxPrinterRecord::Bytes& bytes, std::size_t offset, std::size_t fieldBytes)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < fieldBytes; i += 2) {
        const auto unit = static_cast<char16_t>(bytes[offset + i] | (bytes[offset + i + 1] << 8));
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    return tyxString(std::u16string_view(text));
}

void putInt32(tyxPrinterRecord::Bytes& bytes, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::int32_t getInt32(const tyxPrinterRecord::Bytes& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

void putDouble(tyxPrinterRecord::Bytes& bytes, std::size_t offset, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

double getDouble(const tyxPrinterRecord::Bytes& bytes, std::size_t offset)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The whole-number part, truncated toward zero.
tyxString wholeNumber(double value) { return tyxString::fromInt64(static_cast<std::int64_t>(value)); }

} // namespace

tyxPrinterRecord::Bytes tyxPrinterRecord::encode() const
{
    Bytes bytes{};
    putText(bytes, nameOffset, nameBytes, printerName);
    putText(bytes, receiptOffset, flagBytes, isReceiptPrinter ? u"Y" : u"N");
    putText(bytes, activeOffset, flagBytes, isActive ? u"Y" : u"N");
    putText(bytes, spareOffset, flagBytes, spareFlag ? u"Y" : u"N");
    putInt32(bytes, kindOffset, kind);
    putText(bytes, portOffset, portBytes, port);
    putText(bytes, fontOffset, fontBytes, fontName);
    putDouble(bytes, sizeOffset, fontSize);
    const tyxString margins = wholeNumber(marginLeft) + u"|" + wholeNumber(marginTop) + u"|"
                              + wholeNumber(marginRight) + u"|" + wholeNumber(marginBottom);
    putText(bytes, marginsOffset, marginsBytes, margins);
    return bytes;
}

tyxPrinterRecord tyxPrinterRecord::decode(const Bytes& bytes)
{
    tyxPrinterRecord record;
    record.printerName = getText(bytes, nameOffset, nameBytes);
    // Only an upper-case Y sets a flag.
    auto flag = [&](std::size_t offset) { return getText(bytes, offset, flagBytes).charAt(0) == u'Y' ? 1 : 0; };
    record.isReceiptPrinter = flag(receiptOffset);
    record.isActive = flag(activeOffset);
    record.spareFlag = flag(spareOffset);
    record.kind = getInt32(bytes, kindOffset);
    record.port = getText(bytes, portOffset, portBytes);
    record.fontName = getText(bytes, fontOffset, fontBytes);
    record.fontName.trim();
    if (record.fontName.isEmpty())
        record.fontName = defaultFontName;
    record.fontSize = getDouble(bytes, sizeOffset);
    // A NaN compares false both ways: it is out of range too.
    if (!(record.fontSize >= 8 && record.fontSize <= 48))
        record.fontSize = defaultFontSize;

    double* margins[] = {&record.marginLeft, &record.marginTop, &record.marginRight, &record.marginBottom};
    for (double* margin : margins)
        *margin = defaultMargin;
    std::vector<tyxString> pieces;
    getText(bytes, marginsOffset, marginsBytes).tokenize(pieces, u"|");
    for (std::size_t i = 0; i < pieces.size() && i < 4; ++i) {
        if (pieces[i].isEmpty())
            continue;
        const int value = pieces[i].toLong();
        *margins[i] = value > 0 ? value : defaultMargin;
    }
    return record;
}

void tyxPrinterRecord::resetToDefaults()
{
    isActive = 1;
    isReceiptPrinter = 0;
    spareFlag = 0;
    fontName = defaultFontName;
    fontSize = defaultFontSize;
    marginLeft = marginTop = marginRight = marginBottom = defaultMargin;
}

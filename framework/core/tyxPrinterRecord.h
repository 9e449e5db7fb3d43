#pragma once
#include "framework/core/tyxString.h"

#include <array>
#include <cstdint>

// One entry of the printer settings file ("tyxPrinters.dat"): which printer, font and
// margins one kind of printout uses. A plain value.
//
// Its stored form is one record of 1720 bytes (little-endian; texts UTF-16LE, zero-
// terminated, zero-filled to the end of their field):
//
//   offset size  content
//   0      1024  printerName, 512 characters
//   1024   4     isReceiptPrinter: "Y" or "N" (one character and a zero)
//   1028   4     isActive: "Y" or "N"
//   1032   4     spareFlag: "Y" or "N"
//   1036   4     kind, int32
//   1040   60    port, 30 characters
//   1100   100   fontName, 50 characters
//   1200   8     fontSize, IEEE 754 double
//   1208   50    margins, 25 characters: whole numbers left|top|right|bottom
//   1258   462   reserved text, always empty
//
// The flags lie in the file in another order than here; the margins are doubles in memory
// but whole numbers in the file.
class tyxPrinterRecord {
public:
    static constexpr std::size_t recordSize = 1720;
    using Bytes = std::array<unsigned char, recordSize>;

    // Kinds of printout.
    static constexpr int reportKind = 10;
    static constexpr int receiptKind = 11;
    static constexpr int kitchenKind = 12;

    static constexpr const char16_t* defaultFontName = u"Arial";
    static constexpr double defaultFontSize = 10;
    static constexpr double defaultMargin = 5;

    // Each text cut to its field less one character, so it always ends in a zero.
    Bytes encode() const;
    // A font name that is blank becomes "Arial", a size outside 8 to 48 becomes 10, and a
    // margin that is missing, empty or not above 0 becomes 5. A flag is set only by an
    // upper-case "Y".
    static tyxPrinterRecord decode(const Bytes& bytes);

    // The defaults a printer getter starts from: active, not a receipt printer, "Arial" 10,
    // margins 5; name, kind and port untouched.
    void resetToDefaults();

    tyxString printerName;
    std::int32_t isActive = 0;
    std::int32_t isReceiptPrinter = 0;
    // A third yes/no value: stored and read back, no behaviour of its own.
    std::int32_t spareFlag = 0;
    std::int32_t kind = 0;
    // Port name such as "COM1" or "LPT1".
    tyxString port;
    tyxString fontName;
    // Points.
    double fontSize = 0;
    // Percent of the physical page width (left, right) or height (top, bottom).
    double marginLeft = 0;
    double marginTop = 0;
    double marginRight = 0;
    double marginBottom = 0;
};

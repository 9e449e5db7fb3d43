// The drawer's settings record as read from the data folder, and its codes text: only
// whole numbers 0 to 255 may ever come out as bytes for the port.
#include "app/sales/CashDrawer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool printer = false, paid = false, button = false;
    tyxString port, type, codes, reserved;
    const bool whole = decodeCashDrawerRecord(data, size, printer, port, type, codes, reserved, paid, button);
    if (whole != (size == cashDrawerRecordSize))
        __builtin_trap();
    if (whole) {
        if (port.length() > cashDrawerPortLimit + 1 || codes.length() > cashDrawerCodesLimit + 1)
            __builtin_trap();
        // What was read writes back into a record of the same size, and reads back as written
        // once cut to the fields' limits.
        const std::vector<unsigned char> again =
            encodeCashDrawerRecord(printer, port, type, codes, reserved, paid, button);
        if (again.size() != cashDrawerRecordSize)
            __builtin_trap();
        bool printer2 = false, paid2 = false, button2 = false;
        tyxString port2, type2, codes2, reserved2;
        if (!decodeCashDrawerRecord(again.data(), again.size(), printer2, port2, type2, codes2, reserved2, paid2,
                                    button2)
            || printer2 != printer || paid2 != paid || button2 != button
            || port2 != port.left(cashDrawerPortLimit) || codes2 != codes.left(cashDrawerCodesLimit))
            __builtin_trap();
    }

    // The same bytes as a typed codes text.
    const tyxString text = utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<unsigned char> bytes;
    tyxString bad;
    if (parseCashDrawerCodes(text, bytes, bad)) {
        if (bytes.size() > static_cast<std::size_t>(text.length()))
            __builtin_trap();
        std::vector<tyxString> pieces;
        text.tokenize(pieces, u", ");
        std::size_t at = 0;
        for (const tyxString& piece : pieces) {
            if (piece.length() == 0)
                continue;
            if (at >= bytes.size() || piece.toInt() != bytes[at++])
                __builtin_trap();
        }
        if (at != bytes.size())
            __builtin_trap();
    } else if (!bytes.empty()) {
        __builtin_trap();
    }
    return 0;
}

// The .xls cell reader on arbitrary bytes: a workbook stream on its own (first byte even)
// or a whole compound file opened through libgsf (odd). A clear failure or sheets within
// the limits, never a crash.
#include "FuzzInput.h"

#include "framework/widgets/BiffWorkbook.h"
#include "framework/widgets/XlsReader.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const bool container = input.number(0, 1) == 1;
    const std::string bytes(input.rest());
    tyxExcel::SheetList sheets;
    std::string error;
    bool read = false;
    if (container) {
        bool older = false;
        read = XlsReader::readBiff8(bytes, sheets, error, older);
        if (older && !sheets.empty())
            std::abort();
    } else {
        const BiffWorkbook::Result result = BiffWorkbook::read(bytes, sheets, error);
        read = result == BiffWorkbook::Result::Read;
        if (result == BiffWorkbook::Result::Failed && error.empty())
            std::abort();
    }
    if (!read && !sheets.empty())
        std::abort();
    std::int64_t cells = 0;
    for (const tyxExcel::Sheet& sheet : sheets) {
        cells += static_cast<std::int64_t>(sheet.cells.size());
        for (const auto& [at, cell] : sheet.cells)
            if (at.first >= sheet.rows || at.second >= sheet.columns || sheet.columns > tyxExcel::maxColumns)
                std::abort();
    }
    if (cells > tyxExcel::maxCellsPerSheet)
        std::abort();
    return 0;
}

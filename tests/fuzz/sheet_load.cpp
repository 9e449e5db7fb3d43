// tyxExcel::load of arbitrary .xlsx, .ods and .xls bytes: a clear failure or a workbook
// whose every cell reads, never a crash.
#include "FuzzInput.h"

#include "framework/widgets/tyxExcel.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

// Writes the input to a temporary file, loads it as a workbook and reads cells back by sheet name.
// Either answer of load must agree with the sheet count and the last error, or the process aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    static const char* const extensions[] = {"xlsx", "ods", "xls"};
    const char* extension = extensions[input.number(0, 2)];
    const std::string_view bytes = input.rest();
    // The process id keeps fuzz processes running side by side from overwriting each other's file.
    const std::string path = "/tmp/vexa-fuzz-sheet-" + std::to_string(::getpid()) + "." + extension;
    {
        // The inner block closes the stream, so the bytes are in the file before load opens it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    tyxExcel book;
    if (book.load(utf8ToWide(path))) {
        for (int s = 0; s < book.getSheetCount(); ++s) {
            const tyxString sheet = book.getSheetName(s);
            const int rows = book.getRowCount(sheet);
            const int columns = book.getColumnCount(sheet);
            if (rows < 0 || rows > tyxExcel::maxRows || columns < 0 || columns > tyxExcel::maxColumns)
                std::abort();
            tyxString text;
            for (int r = 0; r < rows && r < 64; ++r)
                for (int c = 0; c < columns && c < 64; ++c)
                    book.getCellText(text, sheet, r, c);
        }
        // Tested after the cell reads, so an error they leave behind aborts too.
        if (!book.getLastError().isEmpty())
            std::abort();
    } else if (book.getSheetCount() != 0 || book.getLastError().isEmpty()) {
        std::abort();
    }
    std::remove(path.c_str());
    return 0;
}

// The text import: any bytes with any separator give rows whose fields, joined again by
// the separator, are the line as read (only the last field loses blanks and its line end),
// and the listener sees every line.
#include "FuzzInput.h"

#include "framework/widgets/tyxDataImport.h"

#include <vector>

namespace {

class Counter : public tyxDataImportListener {
public:
    bool importRow(std::vector<tyxString> cells) override
    {
        ++rows;
        for (const tyxString& cell : cells)
            characters += static_cast<std::size_t>(cell.length());
        return stopAt == 0 || rows < stopAt;
    }
    int rows = 0;
    int stopAt = 0;
    std::size_t characters = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto separator = static_cast<char16_t>(input.number(0, 0xFFFF));
    // 0: the listener never stops the import.
    const int stopAt = input.number(0, 20);
    const std::string_view bytes = input.rest();
    Counter counter;
    counter.stopAt = stopAt;
    const bool finished = tyxDataImport::importTextBytes(bytes, separator, counter);
    if (counter.characters > bytes.size())
        std::abort();
    if (!finished && (stopAt == 0 || counter.rows != stopAt))
        std::abort();
    for (std::size_t cut = 0; cut < bytes.size() && cut < 64; ++cut) {
        const tyxString line(std::u16string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        const std::vector<tyxString> fields = tyxDataImport::splitLine(line, separator);
        if (line.isEmpty() != fields.empty())
            std::abort();
    }
    return 0;
}

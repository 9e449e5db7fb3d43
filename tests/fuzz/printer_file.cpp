// The printer file: any bytes of any size load without a crash, into no more records than
// the count and the file hold, each within the documented bounds; what is loaded saves and
// loads back to the same bytes.
#include "FuzzInput.h"

#include "framework/core/tyxPrinterRecordManager.h"

#include <cmath>
#include <cstring>

namespace {

void checkBounds(const tyxPrinterRecord& record)
{
    FUZZ_CHECK(record.fontSize >= 8 && record.fontSize <= 48);
    for (const double margin : {record.marginLeft, record.marginTop, record.marginRight, record.marginBottom})
        FUZZ_CHECK(std::isfinite(margin) && margin > 0);
    FUZZ_CHECK(!tyxString(record.fontName).trim().isEmpty());
    FUZZ_CHECK(record.printerName.length() <= 512 && record.port.length() <= 30 && record.fontName.length() <= 50);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = fuzzScratchFolder();
    const std::string path = folder + "/tyxPrinters.dat";
    const std::string copy = folder + "/copy.dat";
    writeFuzzFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<tyxPrinterRecord> list;
    const bool loaded = tyxPrinterRecordManager(utf8ToWide(path)).loadPrinters(list);
    if (size < 4) {
        FUZZ_CHECK(!loaded && list.empty());
        return 0;
    }
    std::int32_t count = 0;
    std::memcpy(&count, data, sizeof count); // little-endian machine
    const std::size_t held = (size - 4) / tyxPrinterRecord::recordSize;
    FUZZ_CHECK(list.size() <= held && (count < 0 || list.size() <= static_cast<std::size_t>(count)));
    FUZZ_CHECK(loaded == (count <= 0 || static_cast<std::size_t>(count) <= held));
    for (const tyxPrinterRecord& record : list)
        checkBounds(record);
    if (list.empty())
        return 0;

    std::remove(copy.c_str());
    FUZZ_CHECK(tyxPrinterRecordManager(utf8ToWide(copy)).savePrinters(list));
    std::vector<tyxPrinterRecord> again;
    FUZZ_CHECK(tyxPrinterRecordManager(utf8ToWide(copy)).loadPrinters(again));
    FUZZ_CHECK(again.size() == list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        FUZZ_CHECK(again[i].encode() == list[i].encode());
    return 0;
}

// Load and save of the printer settings file.
#include "framework/core/tyxPrinterRecordManager.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>

namespace {

constexpr std::int64_t countBytes = 4;

void showSaveError(const char16_t* text)
{
    showCoreMessage(u"tyxPrinter.savePrinters", text, MessageBoxKind::Error);
}

} // namespace

tyxPrinterRecordManager::tyxPrinterRecordManager() : settingsPath(theApplication().getPrinterSettingsPath()) {}

tyxPrinterRecordManager::tyxPrinterRecordManager(const tyxString& path) : settingsPath(path) {}

bool tyxPrinterRecordManager::savePrinters(const std::vector<tyxPrinterRecord>& list)
{
    if (settingsPath.isEmpty())
        return false;
    if (list.empty())
        return true;
    // The exclusive open is the lock other stations wait on; it is held until the new
    // file has replaced the old one.
    tyxFile file;
    if (!file.openExclusive(settingsPath, true)) {
        showSaveError(u"Error opening printer file");
        return false;
    }
    // The old bytes past the new records stay, as an in-place write would leave them.
    const std::int64_t oldSize = file.size();
    std::vector<unsigned char> image(static_cast<std::size_t>(std::max<std::int64_t>(oldSize, 0)));
    if (oldSize < 0 || !file.seek(0) || (oldSize > 0 && !file.read(image.data(), oldSize))) {
        showSaveError(u"File seek error - 1");
        file.close();
        return false;
    }
    const std::size_t needed = static_cast<std::size_t>(countBytes) + list.size() * tyxPrinterRecord::recordSize;
    if (image.size() < needed)
        image.resize(needed, 0);
    const auto count = static_cast<std::uint32_t>(list.size());
    for (int i = 0; i < 4; ++i)
        image[static_cast<std::size_t>(i)] = static_cast<unsigned char>(count >> (8 * i));
    std::size_t position = static_cast<std::size_t>(countBytes);
    for (const tyxPrinterRecord& record : list) {
        const tyxPrinterRecord::Bytes bytes = record.encode();
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(position));
        position += tyxPrinterRecord::recordSize;
    }
    // Written whole beside the old file and renamed over it: a failure leaves the old file.
    tyxString reason;
    if (!tyxFile::writeWhole(settingsPath, image.data(), static_cast<std::int64_t>(image.size()), reason)) {
        theApplication().writeLog(settingsPath + u": " + reason);
        showSaveError(u"File write error - 1");
        file.close();
        return false;
    }
    file.close();
    return true;
}

bool tyxPrinterRecordManager::loadPrinters(std::vector<tyxPrinterRecord>& list)
{
    list.clear();
    if (settingsPath.isEmpty())
        return false;
    // A missing file is the normal state before the first setup, not an error to log.
    if (!tyxFile::exists(settingsPath))
        return false;
    tyxFile file;
    if (!file.openExclusive(settingsPath, false))
        return false;
    unsigned char countBytesLE[4] = {};
    if (!file.seek(0) || !file.read(countBytesLE, countBytes)) {
        file.close();
        return false;
    }
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(countBytesLE[0])
                                                 | static_cast<std::uint32_t>(countBytesLE[1]) << 8
                                                 | static_cast<std::uint32_t>(countBytesLE[2]) << 16
                                                 | static_cast<std::uint32_t>(countBytesLE[3]) << 24);
    bool failed = false;
    std::int64_t position = countBytes;
    for (std::int32_t i = 0; i < count; ++i) {
        tyxPrinterRecord::Bytes bytes{};
        if (!file.seek(position) || !file.read(bytes.data(), static_cast<std::int64_t>(bytes.size()))) {
            failed = true;
            // A count larger than the file would fail the same way every time.
            if (file.size() < position + static_cast<std::int64_t>(bytes.size()))
                break;
            continue;
        }
        list.push_back(tyxPrinterRecord::decode(bytes));
        position += static_cast<std::int64_t>(tyxPrinterRecord::recordSize);
    }
    file.close();
    return !failed;
}

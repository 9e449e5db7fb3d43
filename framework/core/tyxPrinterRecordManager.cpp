// Load and save of the printer settings file.
#include "framework/core/tyxPrinterRecordManager.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"

#include <cstdint>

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
    tyxFile file;
    if (!file.openExclusive(settingsPath, true)) {
        showSaveError(u"Error opening printer file");
        return false;
    }
    if (!file.seek(0)) {
        showSaveError(u"File seek error - 1");
        file.close();
        return false;
    }
    const auto count = static_cast<std::uint32_t>(list.size());
    const unsigned char countBytesLE[4] = {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
                                           static_cast<unsigned char>(count >> 16),
                                           static_cast<unsigned char>(count >> 24)};
    if (!file.write(countBytesLE, countBytes)) {
        showSaveError(u"File write error - 1");
        file.close();
        return false;
    }
    bool failed = false;
    std::int64_t position = countBytes;
    for (const tyxPrinterRecord& record : list) {
        if (!file.seek(position)) {
            showSaveError(u"File seek error - 2");
            failed = true;
            continue;
        }
        const tyxPrinterRecord::Bytes bytes = record.encode();
        if (!file.write(bytes.data(), static_cast<std::int64_t>(bytes.size()))) {
            // The next record goes to the same place.
            showSaveError(u"File write error - 2");
            failed = true;
            continue;
        }
        position += static_cast<std::int64_t>(tyxPrinterRecord::recordSize);
    }
    file.close();
    return !failed;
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

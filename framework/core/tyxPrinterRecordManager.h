#pragma once
#include "framework/core/tyxPrinterRecord.h"
#include "framework/core/tyxString.h"

#include <vector>

// Reads and writes the printer settings file: a record count (int32, little-endian) at
// offset 0, then the records (tyxPrinterRecord, 1720 bytes each) from offset 4. The count
// governs: bytes after the last record of a shorter list stay in the file unread.
//
// The file is opened exclusively for every load and save: while another process holds
// it, a save fails with "Error opening printer file" and a load fails.
class tyxPrinterRecordManager {
public:
    // The path of the application object's printer settings file.
    tyxPrinterRecordManager();
    explicit tyxPrinterRecordManager(const tyxString& path);
    virtual ~tyxPrinterRecordManager() = default;

    // Writes the list over the start of the file (created when missing, never cut): the
    // whole new content goes to a new file in the same folder, renamed over the old one
    // while the exclusive open is held, so a failed save leaves the old file byte for byte.
    // An empty list leaves the file as it is and succeeds. Failures are shown in error
    // boxes captioned "tyxPrinter.savePrinters".
    bool savePrinters(const std::vector<tyxPrinterRecord>& list);
    // Empties the list and appends every record of the file in order; false when the file
    // cannot be opened or a record cannot be read (the list holds what was read). No boxes.
    bool loadPrinters(std::vector<tyxPrinterRecord>& list);

    tyxString getSettingsPath() const { return settingsPath; }

private:
    tyxString settingsPath;
};

#pragma once
#include "framework/core/tyxString.h"
#include "framework/widgets/tyxDataImportListener.h"
#include "framework/widgets/tyxExcel.h"

#include <string_view>
#include <vector>

// Reads rows from one sheet of a workbook or from a delimited text file and hands them,
// the caption row included, to a listener. Each operation opens and closes its file.
//
// Text files are read in their encoding (decodeTextFile: by the byte-order mark, else
// UTF-8 when valid, else Windows-1252) and taken apart by DelimitedRowReader: quoted fields
// as spreadsheet programs write them, an unquoted file split at every separator, only the
// last field of a row trimmed of blanks and its line end; rows of any length read whole.
// UTF-16 without a mark (the program's piped export) has no quoting.
class tyxDataImport {
public:
    virtual ~tyxDataImport() = default;

    // The columns and the rows of one import come from one load: the workbook a step loads
    // is kept, and a later step on the same path reads the kept one. loadWorkbook loads
    // (again) on purpose. A failed load keeps no workbook; getLastError() says why, as it
    // does when a text file cannot be read.
    bool loadWorkbook(const tyxString& path);
    bool importWorkbook(const tyxString& path, const tyxString& sheet, tyxDataImportListener* listener);
    // The trimmed texts of row 0, one per used column; the number of texts.
    int getWorkbookColumns(const tyxString& path, const tyxString& sheet, std::vector<tyxString>& out);
    const tyxString& getLastError() const { return lastError; }
    bool importTextFile(const tyxString& path, char16_t separator, tyxDataImportListener* listener);
    int getTextFileColumns(const tyxString& path, char16_t separator, std::vector<tyxString>& out);

    // Hands every row of the file's bytes to the listener as importTextFile does; false
    // when the listener stopped.
    static bool importTextBytes(std::string_view bytes, char16_t separator, tyxDataImportListener& listener);

private:
    // The loaded workbook of the current import and its path.
    bool workbookFor(const tyxString& path);

    tyxExcel workbook;
    tyxString workbookPath;
    bool workbookLoaded = false;
    tyxString lastError;
};

#pragma once
#include "framework/core/tyxString.h"
#include "framework/widgets/tyxDataImportListener.h"

#include <string_view>
#include <vector>

// Reads rows from one sheet of a workbook or from a delimited text file and hands them,
// the caption row included, to a listener. Each operation opens and closes its file.
//
// Text files are read as bytes, each byte the character of the same code (Latin-1); a CR
// LF line end counts as LF; lines of any length are read whole. Splitting has no quoting:
// every separator ends a field; only the last field is trimmed of blanks, then loses one
// line-end character.
class tyxDataImport {
public:
    virtual ~tyxDataImport() = default;

    bool importWorkbook(const tyxString& path, const tyxString& sheet, tyxDataImportListener* listener);
    // The trimmed texts of row 0, one per used column; the number of texts.
    int getWorkbookColumns(const tyxString& path, const tyxString& sheet, std::vector<tyxString>& out);
    bool importTextFile(const tyxString& path, char16_t separator, tyxDataImportListener* listener);
    int getTextFileColumns(const tyxString& path, char16_t separator, std::vector<tyxString>& out);

    // The fields of one line as read (its line end included); an empty line gives none.
    static std::vector<tyxString> splitLine(const tyxString& line, char16_t separator);
    // Hands every line of the bytes to the listener as importTextFile does; false when
    // the listener stopped.
    static bool importTextBytes(std::string_view bytes, char16_t separator, tyxDataImportListener& listener);
};

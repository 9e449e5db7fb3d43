#pragma once
#include "framework/core/tyxString.h"

#include <string>

class tyxExcel;

// Reads a workbook file into a tyxExcel: .xlsx and .ods with libxml2 over the zip archive
// (ZipArchive), .xls with XlsReader. The kind is taken from the
// bytes, never from the name. Cells keep the texts the program stores: a date as
// YYYYMMDD, a date-time as "YYYYMMDD HHMMSS", a time as HHMMSS, a boolean as "TRUE" or "FALSE",
// a formula as its cached result, a number as the shortest text that reads back to it.
class WorkbookReader {
public:
    // False with error() saying why; the workbook is then left empty.
    bool read(const tyxString& path, tyxExcel& into);
    const tyxString& error() const { return lastError; }

    // The shortest text that reads back to the same double, without an exponent from
    // 1e-7 up to 1e21 ("0.000001", "1000000000000001"), never "-0".
    static tyxString numberText(double value);

private:
    bool fail(const std::string& reason);

    tyxString lastError;
};

#pragma once
#include "framework/widgets/tyxExcel.h"

#include <string>

// Reads an .xls workbook with FreeXL. FreeXL has faults of its own on damaged files, so it
// reads in a child process (under a 1 GB address-space cap outside sanitized builds): a
// file that upsets it fails the load and nothing else. Dates come back as YYYYMMDD,
// date-times as "YYYYMMDD HHMMSS", times as HHMMSS; FreeXL reads no formula cells.
class XlsReader {
public:
    // False with the reason when the file cannot be read.
    static bool read(const std::string& path, tyxExcel::SheetList& sheets, std::string& error);

private:
    struct Failure {
        std::string reason;
    };
    static void readInChild(const std::string& path, tyxExcel::SheetList& sheets);
};

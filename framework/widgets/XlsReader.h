#pragma once
#include "framework/widgets/tyxExcel.h"

#include <string>

// Reads an .xls workbook. An Excel 97-2003 (BIFF8) workbook: libgsf opens the compound file
// and BiffWorkbook reads the cells of its "Workbook" stream, formula results, booleans and
// long texts included. An older workbook (BIFF5, stream "Book") goes to FreeXL, which has
// faults of its own on damaged files, so it reads in a child process (under a 1 GB
// address-space cap outside sanitized builds): a file that upsets it fails the load and
// nothing else. Dates come back as YYYYMMDD, date-times as "YYYYMMDD HHMMSS", times as
// HHMMSS.
class XlsReader {
public:
    // False with the reason when the file (its bytes given, read from path) cannot be read.
    static bool read(const std::string& path, const std::string& bytes, tyxExcel::SheetList& sheets,
                     std::string& error);
    // The BIFF8 path alone: false with the reason, or with older set when the workbook is of
    // an older version.
    static bool readBiff8(const std::string& bytes, tyxExcel::SheetList& sheets, std::string& error, bool& older);

private:
    struct Failure {
        std::string reason;
    };
    static void readInChild(const std::string& path, tyxExcel::SheetList& sheets);
};

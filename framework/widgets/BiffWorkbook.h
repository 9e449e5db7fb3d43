#pragma once
#include "framework/widgets/tyxExcel.h"

#include <string>
#include <string_view>

// The cells of a BIFF8 workbook stream (the "Workbook" stream of an Excel 97-2003 .xls):
// numbers, texts, shared texts (continued over as many records as they take), booleans as
// "TRUE" or "FALSE", the saved results of formulas, and dates by their cell's number format. An
// error value reads empty. Nothing else of the file is read.
class BiffWorkbook {
public:
    enum class Result {
        Read,
        NotBiff8, // an older BIFF version, for another reader
        Failed,   // error says why
    };
    static Result read(std::string_view stream, tyxExcel::SheetList& sheets, std::string& error);
};

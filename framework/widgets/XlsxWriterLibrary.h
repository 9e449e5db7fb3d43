#pragma once
#include <xlsxwriter.h>

#include <string>

// The workbook writer's functions, from libxlsxwriter opened at the first export instead
// of at start. The members carry the functions' own names.
struct XlsxWriterFunctions {
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::format_set_text_wrap) format_set_text_wrap = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
};

// The functions, or null with the reason in error ("... is not installed (...)") when
// libxlsxwriter.so.4 or one of them is missing.
const XlsxWriterFunctions* xlsxWriterLibrary(std::string& error);

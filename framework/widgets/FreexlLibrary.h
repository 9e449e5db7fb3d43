#pragma once
#include <freexl.h>

#include <string>

// The .xls reader's functions, from libfreexl opened at the first .xls read instead of at
// start. The members carry the functions' own names.
struct FreexlFunctions {
    decltype(&::freexl_open) freexl_open = nullptr;
    decltype(&::freexl_close) freexl_close = nullptr;
    decltype(&::freexl_get_info) freexl_get_info = nullptr;
    decltype(&::freexl_get_worksheet_name) freexl_get_worksheet_name = nullptr;
    decltype(&::freexl_select_active_worksheet) freexl_select_active_worksheet = nullptr;
    decltype(&::freexl_worksheet_dimensions) freexl_worksheet_dimensions = nullptr;
    decltype(&::freexl_get_cell_value) freexl_get_cell_value = nullptr;
};

// The functions, or null with the reason in error ("... is not installed (...)") when
// libfreexl.so.1 or one of them is missing.
const FreexlFunctions* freexlLibrary(std::string& error);

#pragma once
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include <string>

// The compound-file functions the .xls reader calls, from libgsf opened at the first .xls
// read instead of at start (with the GLib functions it brings along). The members carry
// the functions' own names.
struct GsfFunctions {
    decltype(&::gsf_input_memory_new) gsf_input_memory_new = nullptr;
    decltype(&::gsf_infile_msole_new) gsf_infile_msole_new = nullptr;
    decltype(&::gsf_infile_child_by_name) gsf_infile_child_by_name = nullptr;
    decltype(&::gsf_input_size) gsf_input_size = nullptr;
    decltype(&::gsf_input_read) gsf_input_read = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;
    decltype(&::g_error_free) g_error_free = nullptr;
};

// The functions, or null with the reason in error ("... is not installed (...)") when
// libgsf-1.so.114 or one of them is missing.
const GsfFunctions* gsfLibrary(std::string& error);

#include "framework/widgets/XlsxWriterLibrary.h"

#include "framework/platform/SharedLibrary.h"

#include <mutex>

namespace {

struct Loaded {
    native::SharedLibrary library{"libxlsxwriter.so.4", "The workbook writing library (libxlsxwriter)"};
    XlsxWriterFunctions functions;
    bool complete = false;
};

Loaded& loaded()
{
    static Loaded state;
    static std::once_flag once;
    std::call_once(once, [] {
        native::SharedLibrary& library = state.library;
        XlsxWriterFunctions& f = state.functions;
        state.complete = library.resolve(f.workbook_new, "workbook_new") &&
                         library.resolve(f.workbook_add_worksheet, "workbook_add_worksheet") &&
                         library.resolve(f.workbook_add_format, "workbook_add_format") &&
                         library.resolve(f.workbook_close, "workbook_close") &&
                         library.resolve(f.format_set_num_format, "format_set_num_format") &&
                         library.resolve(f.format_set_text_wrap, "format_set_text_wrap") &&
                         library.resolve(f.worksheet_write_string, "worksheet_write_string") &&
                         library.resolve(f.worksheet_write_number, "worksheet_write_number") &&
                         library.resolve(f.worksheet_write_datetime, "worksheet_write_datetime");
    });
    return state;
}

} // namespace

const XlsxWriterFunctions* xlsxWriterLibrary(std::string& error)
{
    const Loaded& state = loaded();
    if (!state.complete) {
        error = state.library.error();
        return nullptr;
    }
    return &state.functions;
}

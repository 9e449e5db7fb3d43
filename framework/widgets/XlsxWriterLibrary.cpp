/*
 * Looks up the libxlsxwriter functions at run time and hands them out as one table. The table is a
 * function-local static, so it is constructed on the first call and shared by later ones.
 */
#include "framework/widgets/XlsxWriterLibrary.h"

#include "framework/platform/SharedLibrary.h"

const XlsxWriterFunctions* xlsxWriterLibrary(std::string& error)
{
    static native::LibraryFunctions<XlsxWriterFunctions> table(
        "libxlsxwriter.so.4", "The workbook writing library (libxlsxwriter)",
        [](native::SharedLibrary& library, XlsxWriterFunctions& f) {
            // The chain stops at the first name that cannot be resolved. A function added to
            // XlsxWriterFunctions needs its line here too, or its pointer stays null.
            return library.resolve(f.workbook_new, "workbook_new") &&
                   library.resolve(f.workbook_add_worksheet, "workbook_add_worksheet") &&
                   library.resolve(f.workbook_add_format, "workbook_add_format") &&
                   library.resolve(f.workbook_close, "workbook_close") &&
                   library.resolve(f.format_set_num_format, "format_set_num_format") &&
                   library.resolve(f.format_set_text_wrap, "format_set_text_wrap") &&
                   library.resolve(f.worksheet_write_string, "worksheet_write_string") &&
                   library.resolve(f.worksheet_write_number, "worksheet_write_number") &&
                   library.resolve(f.worksheet_write_datetime, "worksheet_write_datetime");
        });
    return table.get(error);
}

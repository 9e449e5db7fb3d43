/*
 * Hands out one table of libfreexl entry points, filled by name from the shared library, so
 * callers reach the .xls functions through pointers.
 */
#include "framework/widgets/FreexlLibrary.h"

#include "framework/platform/SharedLibrary.h"

const FreexlFunctions* freexlLibrary(std::string& error)
{
    // Being static, the table is constructed on the first call and shared by later ones.
    static native::LibraryFunctions<FreexlFunctions> table(
        "libfreexl.so.1", "The .xls reading library (libfreexl)",
        [](native::SharedLibrary& library, FreexlFunctions& f) {
            // The chain stops at the first name that does not resolve and reports the whole table
            // as failed.
            return library.resolve(f.freexl_open, "freexl_open") &&
                   library.resolve(f.freexl_close, "freexl_close") &&
                   library.resolve(f.freexl_get_info, "freexl_get_info") &&
                   library.resolve(f.freexl_get_worksheet_name, "freexl_get_worksheet_name") &&
                   library.resolve(f.freexl_select_active_worksheet, "freexl_select_active_worksheet") &&
                   library.resolve(f.freexl_worksheet_dimensions, "freexl_worksheet_dimensions") &&
                   library.resolve(f.freexl_get_cell_value, "freexl_get_cell_value");
        });
    return table.get(error);
}

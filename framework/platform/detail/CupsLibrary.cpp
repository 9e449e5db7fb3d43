/*
 * Fills one table with libcups functions found by name at run time. The table is a static local,
 * set up by the first call and shared by later ones.
 */
#include "framework/platform/detail/CupsLibrary.h"

#include "framework/platform/SharedLibrary.h"

namespace native::detail {

const CupsFunctions* cupsLibrary(std::string& error)
{
    static LibraryFunctions<CupsFunctions> table(
        "libcups.so.2", "The printing library", [](SharedLibrary& library, CupsFunctions& f) {
            // The chain stops at the first name that is not found, so a partly filled table counts
            // as a failure. Each name must match its field's declared function.
            return library.resolve(f.getDests, "cupsGetDests2") &&
                   library.resolve(f.freeDests, "cupsFreeDests") &&
                   library.resolve(f.printFile, "cupsPrintFile2") &&
                   library.resolve(f.lastErrorString, "cupsLastErrorString") &&
                   library.resolve(f.getNamedDest, "cupsGetNamedDest") &&
                   library.resolve(f.copyDestInfo, "cupsCopyDestInfo") &&
                   library.resolve(f.getDestMediaDefault, "cupsGetDestMediaDefault") &&
                   library.resolve(f.freeDestInfo, "cupsFreeDestInfo");
        });
    return table.get(error);
}

} // namespace native::detail

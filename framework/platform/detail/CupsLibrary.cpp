#include "framework/platform/detail/CupsLibrary.h"

#include "framework/platform/SharedLibrary.h"

#include <mutex>

namespace native::detail {

namespace {

struct LoadedCups {
    SharedLibrary library{"libcups.so.2", "The printing library"};
    CupsFunctions functions;
    bool complete = false;
};

LoadedCups& loadedCups()
{
    static LoadedCups cups;
    static std::once_flag once;
    std::call_once(once, [] {
        SharedLibrary& library = cups.library;
        CupsFunctions& f = cups.functions;
        cups.complete = library.resolve(f.getDests, "cupsGetDests2") && library.resolve(f.freeDests, "cupsFreeDests") &&
                        library.resolve(f.printFile, "cupsPrintFile2") &&
                        library.resolve(f.lastErrorString, "cupsLastErrorString") &&
                        library.resolve(f.getNamedDest, "cupsGetNamedDest") &&
                        library.resolve(f.copyDestInfo, "cupsCopyDestInfo") &&
                        library.resolve(f.getDestMediaDefault, "cupsGetDestMediaDefault") &&
                        library.resolve(f.freeDestInfo, "cupsFreeDestInfo");
    });
    return cups;
}

} // namespace

const CupsFunctions* cupsLibrary(std::string& error)
{
    const LoadedCups& cups = loadedCups();
    if (!cups.complete) {
        error = cups.library.error();
        return nullptr;
    }
    return &cups.functions;
}

} // namespace native::detail

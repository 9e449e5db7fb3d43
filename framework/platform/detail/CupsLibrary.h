#pragma once
#include <cups/cups.h>

#include <string>

namespace native::detail {

// The print service's functions the program calls, from libcups opened at the first
// printer question.
struct CupsFunctions {
    decltype(&cupsGetDests2) getDests = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsGetDestMediaDefault) getDestMediaDefault = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
};

// The functions, or null with the reason in error when the library or one of them is missing.
const CupsFunctions* cupsLibrary(std::string& error);

} // namespace native::detail

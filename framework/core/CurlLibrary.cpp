/*
 * Fills one table of libcurl function pointers by name and gives every caller that same table, or
 * null with a reason in error.
 */
#include "framework/core/CurlLibrary.h"

#include "framework/platform/SharedLibrary.h"

const CurlFunctions* curlLibrary(std::string& error)
{
    // A function-local static is built on the first call only, once even when several threads call
    // together, and lives until the program ends.
    static native::LibraryFunctions<CurlFunctions> table(
        "libcurl.so.4", "The transfer library (mail and card payments)",
        [](native::SharedLibrary& library, CurlFunctions& f) {
            // The chain stops at the first name that does not resolve and reports failure for the
            // whole table. A pointer added to CurlFunctions needs its line here, or it stays null.
            return library.resolve(f.easyInit, "curl_easy_init") &&
                   library.resolve(f.easyCleanup, "curl_easy_cleanup") &&
                   library.resolve(f.easySetopt, "curl_easy_setopt") &&
                   library.resolve(f.easyPerform, "curl_easy_perform") &&
                   library.resolve(f.easyGetinfo, "curl_easy_getinfo") &&
                   library.resolve(f.easyStrerror, "curl_easy_strerror") &&
                   library.resolve(f.easyEscape, "curl_easy_escape") &&
                   library.resolve(f.free, "curl_free") &&
                   library.resolve(f.slistAppend, "curl_slist_append") &&
                   library.resolve(f.slistFreeAll, "curl_slist_free_all") &&
                   library.resolve(f.mimeInit, "curl_mime_init") &&
                   library.resolve(f.mimeFree, "curl_mime_free") &&
                   library.resolve(f.mimeAddpart, "curl_mime_addpart") &&
                   library.resolve(f.mimeData, "curl_mime_data") &&
                   library.resolve(f.mimeType, "curl_mime_type") &&
                   library.resolve(f.mimeEncoder, "curl_mime_encoder") &&
                   library.resolve(f.mimeFiledata, "curl_mime_filedata") &&
                   library.resolve(f.mimeFilename, "curl_mime_filename");
        });
    return table.get(error);
}

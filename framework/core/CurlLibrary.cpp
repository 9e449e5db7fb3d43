#include "framework/core/CurlLibrary.h"

#include "framework/platform/SharedLibrary.h"

#include <mutex>

namespace {

struct LoadedCurl {
    native::SharedLibrary library{"libcurl.so.4", "The transfer library (mail and card payments)"};
    CurlFunctions functions;
    bool complete = false;
};

LoadedCurl& loadedCurl()
{
    static LoadedCurl curl;
    static std::once_flag once;
    std::call_once(once, [] {
        native::SharedLibrary& library = curl.library;
        CurlFunctions& f = curl.functions;
        curl.complete =
            library.resolve(f.easyInit, "curl_easy_init") && library.resolve(f.easyCleanup, "curl_easy_cleanup") &&
            library.resolve(f.easySetopt, "curl_easy_setopt") && library.resolve(f.easyPerform, "curl_easy_perform") &&
            library.resolve(f.easyGetinfo, "curl_easy_getinfo") &&
            library.resolve(f.easyStrerror, "curl_easy_strerror") &&
            library.resolve(f.easyEscape, "curl_easy_escape") && library.resolve(f.free, "curl_free") &&
            library.resolve(f.slistAppend, "curl_slist_append") &&
            library.resolve(f.slistFreeAll, "curl_slist_free_all") && library.resolve(f.mimeInit, "curl_mime_init") &&
            library.resolve(f.mimeFree, "curl_mime_free") && library.resolve(f.mimeAddpart, "curl_mime_addpart") &&
            library.resolve(f.mimeData, "curl_mime_data") && library.resolve(f.mimeType, "curl_mime_type") &&
            library.resolve(f.mimeEncoder, "curl_mime_encoder") &&
            library.resolve(f.mimeFiledata, "curl_mime_filedata") &&
            library.resolve(f.mimeFilename, "curl_mime_filename");
    });
    return curl;
}

} // namespace

const CurlFunctions* curlLibrary(std::string& error)
{
    const LoadedCurl& curl = loadedCurl();
    if (!curl.complete) {
        error = curl.library.error();
        return nullptr;
    }
    return &curl.functions;
}

#include "framework/core/CurlLibrary.h"
#include "framework/core/CurlTrust.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/SharedLibrary.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <fstream>
#include <mutex>

namespace {

// The one libssl function used, from the copy libcurl loaded with itself: the program does
// not map libssl before its first secure transfer.
decltype(&SSL_CTX_get_cert_store) certificateStoreOf()
{
    static native::SharedLibrary ssl("libssl.so.3", "The secure transport library (libssl)");
    static decltype(&SSL_CTX_get_cert_store) function = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { ssl.resolve(function, "SSL_CTX_get_cert_store"); });
    return function;
}

CURLcode addAuthorities(CURL*, void* sslContext, void* self)
{
    const auto* trust = static_cast<const CurlTrust*>(self);
    const auto storeOf = certificateStoreOf();
    if (storeOf == nullptr)
        return CURLE_SSL_ENGINE_INITFAILED;
    X509_STORE* store = storeOf(static_cast<SSL_CTX*>(sslContext));
    // Added to the bundle libcurl already loaded; CURLOPT_CAINFO would replace it.
    if (store == nullptr || X509_STORE_load_locations(store, trust->getCaFile().c_str(), nullptr) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

} // namespace

bool CurlTrust::apply(void* curlHandle, std::string& error)
{
    CURL* curl = static_cast<CURL*>(curlHandle);
    // A handle exists: the library is open.
    const CurlFunctions* api = curlLibrary(error);
    if (api == nullptr)
        return false;
    api->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    caFile = theApplication().getTrustedCaFile().toUtf8();
    if (caFile.empty())
        return true;
    std::ifstream probe(caFile);
    if (!probe.good()) {
        error = "the certificate authority file \"" + caFile + "\" cannot be read";
        return false;
    }
    api->easySetopt(curl, CURLOPT_SSL_CTX_FUNCTION, &addAuthorities);
    api->easySetopt(curl, CURLOPT_SSL_CTX_DATA, this);
    return true;
}

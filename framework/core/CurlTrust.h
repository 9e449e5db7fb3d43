#pragma once
#include <string>

// The program's certificate trust on a libcurl handle (CURL*): peers and host names always
// checked, against the system's bundle plus the authorities of
// tyxApplication::getTrustedCaFile() when it names one. libcurl calls back into this object
// on every new TLS connection, so it must outlive the handle's transfers.
class CurlTrust {
public:
    // False, with the reason, when the extra file cannot be read (the handle must then
    // not be used).
    bool apply(void* curlHandle, std::string& error);

    const std::string& getCaFile() const { return caFile; }

private:
    std::string caFile;
};

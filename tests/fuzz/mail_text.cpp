// Mail texts from outside: subjects typed by users (encoded into header words) and the
// error and reply texts a mail server or library hands back.
#include "framework/core/tyxEmail.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string encoded = encodeMailSubject(text);
    // Encoded words fold with CR LF and a blank; a bare line feed would start a header.
    if (text.find('\n') == std::string::npos)
        for (std::size_t at = encoded.find('\n'); at != std::string::npos; at = encoded.find('\n', at + 1))
            if (at == 0 || encoded[at - 1] != '\r')
                __builtin_trap();
    const std::string detail = smtpErrorDetail(text);
    if (detail.size() > text.size())
        __builtin_trap();
    return 0;
}

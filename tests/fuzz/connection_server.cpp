// The server named by a driver connection string, as the text of an unreachable server
// names it: any bytes as the whole string, and any bytes as a braced password beside a
// known server, which must never be taken for the server or the port.
#include "framework/database/ODBCConnection.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)ODBCConnection::serverAddressOf(utf8ToWide(bytes));

    // A value in braces, its closing braces doubled as the connection string is written.
    std::string braced;
    for (const char c : bytes) {
        if (c == '\0')
            continue;
        braced += c;
        if (c == '}')
            braced += '}';
    }
    const tyxString text = utf8ToWide("Driver={D};Server=host;Pwd={" + braced + "};Port=1;");
    if (ODBCConnection::serverAddressOf(text) != u"host:1")
        std::abort();
    return 0;
}

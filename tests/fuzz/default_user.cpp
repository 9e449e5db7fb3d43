// The last-user file "defaultuser.dat": any bytes, any size, read the way the login card
// reads it (through the file) and straight from memory.
#include "app/shell/DefaultUserFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tyxString direct = parseDefaultUser(data, size);
    if (direct.length() > 255)
        std::abort();
    for (const char16_t unit : direct.view())
        if (unit == 0)
            std::abort();

    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
    }();
    {
        std::ofstream out(folder + "/defaultuser.dat", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const tyxString loaded = loadDefaultUser(utf8ToWide(folder));
    if (loaded != (direct.isEmpty() ? tyxString(u"ADMIN") : direct))
        std::abort();
    // What is saved reads back as itself.
    if (saveDefaultUser(utf8ToWide(folder), loaded) && loadDefaultUser(utf8ToWide(folder)) != loaded)
        std::abort();
    return 0;
}

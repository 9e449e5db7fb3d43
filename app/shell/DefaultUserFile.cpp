/*
 * Keeps one user name in a small binary file between runs. loadDefaultUser reads the raw bytes and
 * leaves the decoding to parseDefaultUser, which works on any buffer; saveDefaultUser writes the
 * same low-byte-first form.
 */
#include "app/shell/DefaultUserFile.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"

#include <cstdint>

#include <fstream>
#include <string>

namespace {

constexpr std::size_t maximumBytes = 510;

// UTF-8 for the input stream; saveDefaultUser widens it again for tyxFile.
std::string filePath(const tyxString& dataFolder) { return (dataFolder + u"/defaultuser.dat").toUtf8(); }

} // namespace

tyxString parseDefaultUser(const unsigned char* bytes, std::size_t count)
{
    if (bytes == nullptr)
        return tyxString();
    if (count > maximumBytes)
        count = maximumBytes;
    std::u16string name;
    // The bound asks for a full pair: 5 bytes give two characters, and the fifth is not read.
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        // Low byte first: 0x41 0x00 gives 0x0041, the letter A, whatever the byte order of the
        // machine.
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            break;
        name.push_back(unit);
    }
    return tyxString(std::u16string_view(name));
}

tyxString loadDefaultUser(const tyxString& dataFolder)
{
    unsigned char buffer[maximumBytes] = {};
    std::ifstream in(filePath(dataFolder), std::ios::binary);
    std::size_t got = 0;
    // A file that does not open leaves got at 0, which parses to an empty name and so ends at the
    // default.
    if (in) {
        in.read(reinterpret_cast<char*>(buffer), maximumBytes);
        got = static_cast<std::size_t>(in.gcount());
    }
    const tyxString name = parseDefaultUser(buffer, got);
    return name.isEmpty() ? tyxString(u"ADMIN") : name;
}

bool saveDefaultUser(const tyxString& dataFolder, const tyxString& userName)
{
    if (userName.isEmpty())
        return false;
    std::string bytes;
    for (const char16_t unit : userName.view()) {
        bytes.push_back(static_cast<char>(unit & 0xff));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    // Written whole: a failed write keeps the name stored before.
    const tyxString path = utf8ToWide(filePath(dataFolder));
    tyxString reason;
    if (tyxFile::writeWhole(path, bytes.data(), static_cast<std::int64_t>(bytes.size()), reason))
        return true;
    theApplication().writeLog(u"The last user could not be saved in " + path + u": " + reason);
    return false;
}

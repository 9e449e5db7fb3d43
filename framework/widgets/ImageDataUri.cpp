/*
 * Builds HTML image text from a file on disk. The extension picks the media type before the file
 * is read, then the whole file is held in memory and encoded, and the finished tag is assigned
 * last. The caller's text is therefore written only once each step has succeeded.
 */
#include "framework/widgets/ImageDataUri.h"

#include "framework/core/Base64.h"
#include "framework/core/tyxFile.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

const char16_t* mediaTypeOf(const tyxString& extension)
{
    struct Known {
        const char16_t* extension;
        const char16_t* type;
    };
    static constexpr Known known[] = {
        {u"png", u"image/png"},  {u"gif", u"image/gif"}, {u"jpg", u"image/jpeg"},
        {u"jpeg", u"image/jpeg"}, {u"bmp", u"image/bmp"}, {u"ico", u"image/x-icon"},
    };
    // Letter case is ignored, so "JPG" and "jpg" both give image/jpeg.
    for (const Known& entry : known)
        if (extension.equalsIgnoreCase(entry.extension))
            return entry.type;
    return nullptr;
}

} // namespace

bool readFileAsBase64(const char* path, tyxString& out)
{
    if (!path)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        return false;
    base64Encode(out, bytes.data(), bytes.size());
    return true;
}

bool imageFileToHtmlImgTag(const char* path, tyxString& out)
{
    if (!path)
        return false;
    tyxString decoded;
    decoded.fromUtf8(path);
    const char16_t* type = mediaTypeOf(tyxFile::extensionOf(decoded));
    if (!type)
        return false;
    tyxString encoded;
    if (!readFileAsBase64(path, encoded))
        return false;
    // The standard Base64 alphabet has no quotation mark, so the encoded bytes cannot end the src
    // attribute early.
    out = tyxString(u"<img src=\"data:") + type + u";base64," + encoded + u"\" alt=\"Image\" />";
    return true;
}

#pragma once
#include "framework/core/tyxString.h"

// A complete HTML img element whose source is a data URI of the file's bytes in Base64.
// The media type comes from a fixed list of extensions (png, gif, jpg and jpeg, bmp,
// ico), never from the file name's text; any other extension, or none, gives false
// without the file being opened. out is left unchanged on failure.
bool imageFileToHtmlImgTag(const char* path, tyxString& out);
// The whole file in standard Base64; false when it cannot be opened or is empty.
bool readFileAsBase64(const char* path, tyxString& out);

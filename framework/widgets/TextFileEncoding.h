#pragma once
#include <string>
#include <string_view>

enum class TextFileEncoding { utf8, utf16LittleEndian, utf16BigEndian, windows1252 };

struct DecodedTextFile {
    std::u16string text;
    TextFileEncoding encoding = TextFileEncoding::utf8;
    bool marked = false; // a byte-order mark named the encoding
};

// The text of a file a spreadsheet program or this program wrote, by its encoding: a
// byte-order mark names it (UTF-8, UTF-16LE, UTF-16BE; the mark is dropped). Bytes without
// a mark are UTF-16 when they hold LF code units (0A 00 or 00 0A at an even offset) or
// zero bytes in a quarter of them: the program's piped export writes UTF-16LE so, and text
// in a byte encoding holds no zero bytes. Else UTF-8 when the bytes are valid UTF-8, else
// Windows-1252. Bad sequences under a mark become U+FFFD; the text never holds a lone
// surrogate.
DecodedTextFile decodeTextFile(std::string_view bytes);

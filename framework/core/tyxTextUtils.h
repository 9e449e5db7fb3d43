#pragma once
#include "framework/core/tyxString.h"

#include <string_view>

// Plain text on the system clipboard (UTF-16 here, UTF-8 towards the platform).
// False for an empty text (the clipboard is then left alone) or when the platform refuses.
bool setClipboardText(const tyxString& text);
// False when the clipboard holds no text; out is then left as it was.
bool getClipboardText(tyxString& out);

// The key under which the language dictionary stores a caption's translation. ASCII
// letters, digits and ! @ # $ % * ( ) { } [ ] / \ < > ? : ; | _ - + = . , ~ ` are kept;
// every run of other characters (blanks, control characters, " ' & ^, anything above
// U+007E) becomes one blank; the result is trimmed and loses one trailing ':'.
// So "Customer Name:" and " Customer   Name " give the same key.
tyxString normalizeDictionaryKey(const tyxString& text);
// The rule behind both dictionary keys: ASCII letters, digits and the characters in
// keptMarks are kept, every run of other characters becomes one blank, and the result
// is trimmed and loses one trailing ':'.
tyxString normalizeKeyText(const tyxString& text, std::u16string_view keptMarks);

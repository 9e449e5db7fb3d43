#pragma once
#include <string>

namespace native {

// Clipboard text as UTF-8. The headless backend keeps it in memory; a display backend
// uses the desktop's clipboard.
bool setClipboardText(const std::string& utf8);
// False when the clipboard holds no text.
bool getClipboardText(std::string& utf8);

} // namespace native

#include "framework/platform/Clipboard.h"

namespace native {

namespace {
std::string& memoryClipboard()
{
    static std::string text;
    return text;
}
} // namespace

bool setClipboardText(const std::string& utf8)
{
    memoryClipboard() = utf8;
    return true;
}

bool getClipboardText(std::string& utf8)
{
    if (memoryClipboard().empty())
        return false;
    utf8 = memoryClipboard();
    return true;
}

} // namespace native

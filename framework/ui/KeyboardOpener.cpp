#include "framework/ui/KeyboardOpener.h"

#include <utility>

namespace {

KeyboardOpener& installedOpener()
{
    static KeyboardOpener opener;
    return opener;
}

} // namespace

void setKeyboardOpener(KeyboardOpener opener) { installedOpener() = std::move(opener); }

bool hasKeyboardOpener() { return static_cast<bool>(installedOpener()); }

bool runKeyboardOpener(const KeyboardRequest& request, tyxString& text)
{
    // Copied first: the keyboard's own loop may replace the opener while it runs.
    KeyboardOpener opener = installedOpener();
    if (!opener)
        return false;
    tyxString edited = text;
    if (!opener(request, edited))
        return false;
    text = edited;
    return true;
}

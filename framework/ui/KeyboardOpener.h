#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class tyxComponent;

// The one way a field opens the on-screen keyboard: the keyboard dialog lives above the
// user interface core, so its layer installs the opener at start-up. Without one the
// fields offer no keyboard.

// What the keyboard is asked to show: the layout kind (1 text, 3 custom mask, 6 number,
// 7 date, 14 e-mail, 15 password, 16 telephone), the mask of kind 3, the decimals of
// kind 6 and the dialog's title (empty: the dialog's own).
struct KeyboardRequest {
    tyxComponent* owner = nullptr;
    int kind = 1;
    tyxString mask;
    int decimals = 2;
    tyxString title;
};

// Runs the keyboard over the owner with text preset; true with the accepted text in text,
// false (text untouched) when the user cancelled.
using KeyboardOpener = std::function<bool(const KeyboardRequest& request, tyxString& text)>;

// Replaces the opener; an empty function removes it.
void setKeyboardOpener(KeyboardOpener opener);
bool hasKeyboardOpener();
// Calls the opener; false without one.
bool runKeyboardOpener(const KeyboardRequest& request, tyxString& text);

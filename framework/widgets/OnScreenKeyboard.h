#pragma once

// Makes the text and masked fields open tyxKeyboardDialog from their keyboard icon.
// Start-up and every fixture that drives fields call it once.
void installOnScreenKeyboard();

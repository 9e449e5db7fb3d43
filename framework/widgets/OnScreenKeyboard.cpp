#include "framework/widgets/OnScreenKeyboard.h"

#include "framework/ui/KeyboardOpener.h"
#include "framework/widgets/tyxKeyboardDialog.h"

void installOnScreenKeyboard()
{
    setKeyboardOpener([](const KeyboardRequest& request, tyxString& text) {
        tyxKeyboardDialog dialog(request.kind, request.mask, 0, request.decimals);
        dialog.setInitialText(text);
        if (!request.title.isEmpty())
            dialog.setTitle(request.title);
        dialog.showModal(request.owner);
        if (dialog.accepted != 1)
            return false;
        // A masked field keeps its text in the mask's displayed form, which the dialog's
        // control of the same mask shows; the value form would lose the literals and show
        // a date as bare digits.
        text = dialog.usesMaskedInput() ? dialog.getDisplayedText() : dialog.getResultText();
        return true;
    });
}

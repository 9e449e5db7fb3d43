#pragma once
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxDialog.h"

#include <memory>
#include <vector>

class tyxDrawable;
class tyxTablePanel;

// The lines a box shows its text in: one per paragraph (CR LF, CR or LF end one), empty
// paragraphs kept as empty lines and each paragraph's leading blanks kept, as a system
// box shows them; only a paragraph wider than width wraps, at blanks.
std::vector<tyxString> messageBoxLines(tyxDrawable& drawable, const tyxString& text, int width);

// The dialog behind the message boxes: the text with the kind's symbol, and one button
// per answer (OK; Yes and No; Yes, No and Cancel; OK and Cancel). Enter or Space
// presses the focused button, Tab moves between them, Escape and the close box answer
// Cancel where there is one (OK on the one-button boxes, No on YesNoEscapeNo; nothing on
// Yes/No, which must be answered). Its caption is shown as given.
class tyxMessageBoxDialog : public tyxDialog {
public:
    tyxMessageBoxDialog(const tyxString& text, const tyxString& caption, MessageBoxKind kind);
    ~tyxMessageBoxDialog() override;

    // Shows the box over the owner window (none for null); 0 when it could not be shown.
    int run(tyxWindow* owner);
    // The answer code of the button that closed the box, 4 before one did.
    int getAnswer() const { return answer; }
    // Closes the box with that answer (the buttons call it).
    void choose(int answerCode);

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onCancel() override;

private:
    tyxString text;
    MessageBoxKind kind;
    int answer = AnswerCancel;
    bool answered = false;
    std::vector<std::unique_ptr<tyxComponent>> parts; // the text, the buttons, the button row
};

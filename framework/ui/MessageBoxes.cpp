/*
 * Shows the framework's modal boxes and reduces what comes back to an answer code. The public
 * calls, and the hook for messages raised below the user interface, all end in showBox. It takes
 * one of three routes: a log entry while the program ends on request, a queued answer on a
 * headless backend, or a real dialog owned by the caller's top-level window. On each route
 * answerFor keeps the code within what the box's kind can give.
 */
#include "framework/ui/MessageBoxes.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/tyxMessageBoxDialog.h"
#include "framework/ui/tyxWindow.h"

namespace {

// The top-level window that owns a box for this component, or null.
tyxWindow* ownerWindowOf(tyxComponent* owner)
{
    if (owner == nullptr)
        return nullptr;
    tyxWindow* window = owner->getWindow();
    if (window == nullptr)
        return nullptr;
    tyxWindow* topLevel = window->getTopLevelWindow();
    if (topLevel == nullptr || !native::isWindow(topLevel->getHandle()))
        return nullptr;
    return topLevel;
}

// An answer the box's buttons cannot give counts as a failed box.
int answerFor(MessageBoxKind kind, int code)
{
    switch (kind) {
    // Example: a queued AnswerOk for a Yes/No box comes back as AnswerCancel.
    case MessageBoxKind::YesNo: return code == AnswerYes || code == AnswerNo ? code : AnswerCancel;
    // Escape is not turned into No here, so a box of this kind that is skipped while the program
    // ends answers AnswerCancel, not AnswerNo.
    case MessageBoxKind::YesNoEscapeNo: return code == AnswerYes || code == AnswerNo ? code : AnswerCancel;
    case MessageBoxKind::YesNoCancel: return code == AnswerYes || code == AnswerNo ? code : AnswerCancel;
    case MessageBoxKind::OkCancel: return code == AnswerOk ? code : AnswerCancel;
    // Information, Warning and Error boxes land here and answer AnswerOk whatever the code, even
    // the AnswerCancel passed in while the program ends.
    default: return AnswerOk;
    }
}

int showBox(tyxComponent* owner, const tyxString& text, const tyxString& caption, MessageBoxKind kind)
{
    // The program ends on request: nobody is there to answer, the log keeps what was said.
    if (endingOnRequest()) {
        theApplication().writeLog(u"Not shown while the program ends: " + caption + u": " + text);
        return answerFor(kind, AnswerCancel);
    }
    if (native::isHeadless()) {
        native::ModalAnswer answer;
        // With no queued answer the result bypasses answerFor, so even an Information box gives
        // AnswerCancel.
        if (!native::takeModalAnswer(caption.toUtf8() + ": " + text.toUtf8(), answer))
            return AnswerCancel;
        return answerFor(kind, answer.code);
    }
    tyxMessageBoxDialog box(text, caption, kind);
    if (box.run(ownerWindowOf(owner)) == 0)
        return AnswerCancel;
    return answerFor(kind, box.getAnswer());
}

MessageBoxKind questionKind(int kind)
{
    switch (kind) {
    case 6: return MessageBoxKind::YesNoCancel;
    case 7: return MessageBoxKind::OkCancel;
    case 8: return MessageBoxKind::YesNoEscapeNo;
    default: return MessageBoxKind::YesNo;
    }
}

} // namespace

void infoBox(tyxComponent* owner, const tyxString& text, const tyxString& caption)
{
    showBox(owner, text, caption, MessageBoxKind::Information);
}

void warningBox(tyxComponent* owner, const tyxString& text, const tyxString& caption)
{
    showBox(owner, text, caption, MessageBoxKind::Warning);
}

void errorBox(tyxComponent* owner, const tyxString& text, const tyxString& caption)
{
    showBox(owner, text, caption, MessageBoxKind::Error);
}

int questionBox(tyxComponent* owner, const tyxString& text, const tyxString& caption, int kind)
{
    return showBox(owner, text, caption, questionKind(kind));
}

int showDeveloperReminder()
{
    return showBox(nullptr,
                   u"Change the logic so newly added records using the new encryption do not get re-encrypted", u"",
                   MessageBoxKind::Information);
}

void installMessageBoxHook()
{
    // The hook passes the caption first and showBox takes the text first; both are tyxString, so
    // the compiler would not notice a swap.
    setMessageHook([](const tyxString& caption, const tyxString& text, MessageBoxKind kind) {
        return showBox(nullptr, text, caption, kind);
    });
}

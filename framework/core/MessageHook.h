#pragma once
#include "framework/core/tyxString.h"

#include <functional>

// The one way code below the user interface asks for a message box. The user interface
// installs the hook at start-up; until then (and in tests without a recorder) the text goes
// to the diagnostic log and the box is answered with the default answer of its kind.

// The box to show. The question kinds carry the numbers callers pass for them. A YesNo
// box must be answered; YesNoEscapeNo is the one to use where No leaves everything as it
// is: Escape and the close box answer No.
enum class MessageBoxKind {
    Information = 1,
    Warning = 2,
    Error = 3,
    YesNo = 5,
    YesNoCancel = 6,
    OkCancel = 7,
    YesNoEscapeNo = 8,
};

// Answer codes of a box.
enum MessageAnswer : int {
    AnswerYes = 1,
    AnswerNo = 2,
    AnswerOk = 3,
    AnswerCancel = 4, // Cancel, Escape, the close box, or a box that could not be shown
};

// Shows the box and returns the answer code.
using MessageHook = std::function<int(const tyxString& caption, const tyxString& text, MessageBoxKind kind)>;

// Replaces the hook; an empty function removes it.
void setMessageHook(MessageHook hook);
bool hasMessageHook();

// Calls the hook when one is set. Otherwise writes "caption: text" to the diagnostic log
// and returns defaultAnswerFor(kind).
int showCoreMessage(const tyxString& caption, const tyxString& text, MessageBoxKind kind);

// OK for the boxes with one button; Cancel for every question, as for a box that could
// not be shown, so nothing is confirmed without a user.
int defaultAnswerFor(MessageBoxKind kind);

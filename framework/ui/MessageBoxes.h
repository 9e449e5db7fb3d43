#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The message boxes: the framework's own modal dialogs, owned by the owner component's
// top-level window (none for a null owner or a window not made yet). Text and caption
// are shown as given, never translated. On the headless backend each box takes the next
// queued answer (native::pushModalAnswer, described as "caption: text") instead of
// waiting for the user.
void infoBox(tyxComponent* owner, const tyxString& text, const tyxString& caption);
void warningBox(tyxComponent* owner, const tyxString& text, const tyxString& caption);
void errorBox(tyxComponent* owner, const tyxString& text, const tyxString& caption);
// Kinds: 5 Yes/No, 6 Yes/No/Cancel, 7 OK/Cancel, 8 Yes/No where Escape and the close box
// answer No, any other value as 5. Answers: 1 Yes, 2 No, 3 OK, 4 anything else (Cancel,
// Escape, the close box, a box that failed).
int questionBox(tyxComponent* owner, const tyxString& text, const tyxString& caption, int kind);

// The fixed reminder of unfinished encryption work: ownerless, OK only, no title.
int showDeveloperReminder();

// Routes the message boxes asked for below the user interface (the core message hook)
// to these boxes, ownerless. Start-up and fixtures call it once.
void installMessageBoxHook();

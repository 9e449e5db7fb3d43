/*
 * Passes a message box request to the installed hook and returns its answer. With no hook the text
 * becomes one log line and the kind of box decides the answer. The hook sits in a function-local
 * static, so it exists whenever it is first asked for.
 */
#include "framework/core/MessageHook.h"

#include "framework/core/tyxApplication.h"

#include <utility>

namespace {

MessageHook& installedHook()
{
    static MessageHook hook;
    return hook;
}

} // namespace

void setMessageHook(MessageHook hook) { installedHook() = std::move(hook); }

bool hasMessageHook() { return static_cast<bool>(installedHook()); }

int showCoreMessage(const tyxString& caption, const tyxString& text, MessageBoxKind kind)
{
    // Copy first: a hook may replace itself while its box is open.
    MessageHook hook = installedHook();
    if (hook)
        return hook(caption, text, kind);
    tyxString line = caption;
    if (!line.isEmpty())
        line += u": ";
    line += text;
    theApplication().writeLog(line);
    return defaultAnswerFor(kind);
}

int defaultAnswerFor(MessageBoxKind kind)
{
    // Without a default label a compiler can warn about a kind not handled here; an unlisted value
    // ends at Cancel.
    switch (kind) {
    case MessageBoxKind::Information:
    case MessageBoxKind::Warning:
    case MessageBoxKind::Error:
        return AnswerOk;
    case MessageBoxKind::YesNo:
    case MessageBoxKind::YesNoEscapeNo:
    case MessageBoxKind::YesNoCancel:
    case MessageBoxKind::OkCancel:
        break;
    }
    return AnswerCancel;
}

// The desktop mail program's side of tyxEmail: xdg-email with an argument vector.
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxEmail.h"
#include "framework/platform/Process.h"

#include <sys/stat.h>

namespace {

const char* const mailProgram = "xdg-email";

// The messages of the send results the mail program can give.
const char16_t* const attachmentNotFoundText = u"The specified attachment was not found.";
const char16_t* const attachmentUnreadableText = u"The specified attachment could not be opened.";
const char16_t* const unspecifiedErrorText =
    u"One or more unspecified errors occurred. Make sure you have properly setup a mail profile under the Control "
    u"Panel/Mail";
const char16_t* const invalidRecipientText =
    u"One or more recipients were invalid or did not resolve to any address.";

// Follows links, so a link to a file passes; a folder, a device or a path that cannot be looked up
// does not.
bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void tyxEmail::showMailProgramError(const tyxString& text) const
{
    theApplication().showMessage(text, u"Profile Used: " + mapiProfile);
}

// Each failure is shown to the user here before 0 is returned. A result of 1 means that xdg-email
// took the message over, not that it has left: the user can still drop it in the mail program.
int tyxEmail::sendWithMailProgram(const tyxString& to, const tyxString& subject, const tyxString& body)
{
    // A leading "-" would be read as an option, a line break as a second header.
    const std::u16string_view recipient = to.view();
    if (recipient.empty() || recipient.front() == u'-' || recipient.find(u'\n') != std::u16string_view::npos ||
        recipient.find(u'\r') != std::u16string_view::npos) {
        showMailProgramError(invalidRecipientText);
        return 0;
    }
    // Each text is one element of the vector, so blanks, quotes and line breaks in the subject or
    // body need no escaping.
    std::vector<std::string> arguments{mailProgram, "--utf8", "--subject", subject.toUtf8(), "--body", body.toUtf8()};
    if (!attachments.empty()) {
        const std::string path = attachments.front().toUtf8();
        // Checked before the program starts, so that a missing file or a folder gets its own
        // message.
        if (!isRegularFile(path)) {
            showMailProgramError(attachmentNotFoundText);
            return 0;
        }
        arguments.push_back("--attach");
        arguments.push_back(path);
    }
    // The recipient goes last and has no option in front of it, which is why its first character
    // was checked above.
    arguments.push_back(to.toUtf8());

    int status = -1;
    std::string error;
    const native::RunResult result = native::runProgram(arguments, status, error);
    if (result == native::RunResult::notFound || (result == native::RunResult::exited && status == 3)) {
        // 3: xdg-email found no mail program to hand the message to.
        theApplication().showMessage(u"Unable to load MAPI dll: the desktop mail program (" +
                                         utf8ToWide(mailProgram) + u") is not installed",
                                     u"MAPI Library");
        return 0;
    }
    // The status counts only when the program ran and exited by itself; with other results it must
    // not reach the switch.
    if (result != native::RunResult::exited) {
        showMailProgramError(unspecifiedErrorText);
        return 0;
    }
    switch (status) {
    case 0: return 1;
    case 2: showMailProgramError(attachmentNotFoundText); return 0;
    case 5: showMailProgramError(attachmentUnreadableText); return 0;
    default: showMailProgramError(unspecifiedErrorText); return 0;
    }
}

#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// How long a send may wait; tests shorten them.
struct SmtpTimeouts {
    long connectMilliseconds = 15000;
    long sendMilliseconds = 60000;
};

// Sends one e-mail message to one recipient, with a subject, a plain-text body and the
// first attached file: by SMTP (libcurl) or through the desktop's mail program
// (xdg-email), which shows the message to the user before it leaves.
//
// SMTP: useSsl non-zero is implicit TLS; 0 is STARTTLS when the server offers it, and
// required whenever a user name or password is given, so credentials never travel in the
// clear. Certificates and host names are always checked (see CurlTrust). Failures return
// 0 with the reason in getErrorText and show nothing; the password never appears in it.
class tyxEmail {
public:
    tyxEmail();
    virtual ~tyxEmail();

    void setServerSettings(bool useMapi, int useSsl, const tyxString& from, const tyxString& host,
                           const tyxString& port, const tyxString& userName, const tyxString& password,
                           const tyxString& mapiProfile);
    int addAttachment(const tyxString& path);
    // The file goes under nameInMessage instead of its own name (a private file of a
    // unique name sent as "PORDER.html"); SMTP only, the mail program shows the file's.
    int addAttachment(const tyxString& path, const tyxString& nameInMessage);
    int send(const tyxString& to, const tyxString& subject, const tyxString& body);
    tyxString getErrorText() const { return errorText; }
    void setTimeouts(const SmtpTimeouts& newTimeouts) { timeouts = newTimeouts; }

private:
    int sendWithMailProgram(const tyxString& to, const tyxString& subject, const tyxString& body);
    void showMailProgramError(const tyxString& text) const;

    tyxString errorText;
    int useSmtp = 1;
    int useSsl = 0;
    tyxString mapiProfile;
    tyxString fromAddress;
    tyxString smtpHost;
    tyxString smtpPort{u"25"};
    tyxString smtpUserName;
    tyxString smtpPassword;
    std::vector<tyxString> attachments;
    std::vector<tyxString> attachmentNames; // one per attachment, empty for the file's own
    SmtpTimeouts timeouts;
};

// attachmentName: the file's name in the message; empty for its own. A name holding a line
// break or a "/" is refused.
bool sendSmtpMail(tyxString& errorText, int useSsl, const tyxString& from, const tyxString& host,
                  const tyxString& port, const tyxString& userName, const tyxString& password, const tyxString& to,
                  const tyxString& cc, const tyxString& bcc, const tyxString& subject, const tyxString& body,
                  const tyxString& attachmentPath, const SmtpTimeouts& timeouts = SmtpTimeouts(),
                  const tyxString& attachmentName = tyxString());
bool sendSmtpMailTo(tyxString& errorText, int useSsl, const tyxString& from, const tyxString& host,
                    const tyxString& port, const tyxString& userName, const tyxString& password, const tyxString& to,
                    const tyxString& subject, const tyxString& body, const tyxString& attachmentPath,
                    const SmtpTimeouts& timeouts = SmtpTimeouts());

// The header value of a subject: as it is when ASCII, else RFC 2047 encoded words
// ("=?UTF-8?B?...?=", each under 76 characters, split between characters).
std::string encodeMailSubject(const std::string& utf8);
// The error detail of a failed send: the text from "SMTP_Connect" on (any case) when it
// holds that word, else the text itself.
std::string smtpErrorDetail(const std::string& text);

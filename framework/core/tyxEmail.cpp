#include "framework/core/tyxEmail.h"

#include "framework/core/Base64.h"
#include "framework/core/CurlLibrary.h"
#include "framework/core/CurlTrust.h"
#include "framework/core/tyxApplication.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <random>

namespace {

const char16_t* const sendFailedText =
    u"Error sending email, please check your email configuration information to make sure they are correct:\n";
const char16_t* const attachmentFailedText = u"Failed to add the attachment to the email:\n";

bool holdsLineBreak(const tyxString& text)
{
    const std::u16string_view view = text.view();
    return view.find(u'\r') != std::u16string_view::npos || view.find(u'\n') != std::u16string_view::npos;
}

// Host names and address literals only: anything else could change the address libcurl
// is given.
bool isHostText(const std::string& host)
{
    if (host.empty())
        return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

std::string dateHeader()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S %z", &local);
    return buffer;
}

std::string messageId(const std::string& from)
{
    std::random_device device;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const std::size_t at = from.rfind('@');
    std::string domain = at == std::string::npos ? "localhost" : from.substr(at + 1);
    domain.erase(std::remove_if(domain.begin(), domain.end(), [](char c) { return c == '>' || c == ' '; }),
                 domain.end());
    if (domain.empty())
        domain = "localhost";
    // Appended piece by piece: GCC 12 warns (-Wrestrict, a false positive) about the copy it
    // inlines for a literal + std::string&& in a Release build.
    std::string id(1, '<');
    id += std::to_string(now);
    id += '.';
    id += std::to_string(device());
    id += '@';
    id += domain;
    id += '>';
    return id;
}

std::string bracketed(const std::string& address)
{
    if (!address.empty() && address.front() == '<')
        return address;
    return "<" + address + ">";
}

// What the server said last (its replies only; what we send, AUTH included, is never kept).
struct ServerReplies {
    std::string last;
};

int keepReplies(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    if (!line.empty())
        static_cast<ServerReplies*>(user)->last = line;
    return 0;
}

// The file to attach: a readable regular file, else the reason.
bool checkAttachment(const std::string& path, std::string& reason)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        reason = "\"" + path + "\" does not exist";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "\"" + path + "\" is not a file";
        return false;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        reason = "\"" + path + "\" cannot be read";
        return false;
    }
    return true;
}

} // namespace

std::string encodeMailSubject(const std::string& utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](unsigned char c) { return c < 0x80; });
    if (ascii)
        return utf8;
    // 45 bytes give 60 Base64 characters: with "=?UTF-8?B?" and "?=" each word stays
    // under the 76-character limit.
    std::string result;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = std::min(start + 45, utf8.size());
        while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        if (end == start)
            end = std::min(start + 45, utf8.size());
        if (!result.empty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + bytesToBase64(utf8.substr(start, end - start)) + "?=";
        start = end;
    }
    return result;
}

std::string smtpErrorDetail(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find("smtp_connect");
    return at == std::string::npos ? text : text.substr(at);
}

bool sendSmtpMail(tyxString& errorText, int useSsl, const tyxString& from, const tyxString& host,
                  const tyxString& port, const tyxString& userName, const tyxString& password, const tyxString& to,
                  const tyxString& cc, const tyxString& bcc, const tyxString& subject, const tyxString& body,
                  const tyxString& attachmentPath, const SmtpTimeouts& timeouts, const tyxString& attachmentName)
{
    auto fail = [&](const char16_t* sentence, const std::string& detail) {
        errorText = tyxString(sentence) + utf8ToWide(detail);
        theApplication().writeLog(u"E-mail not sent: " + errorText);
        return false;
    };
    // A line break would start a header or command of its own.
    struct {
        const tyxString& text;
        const char* name;
    } lineChecked[] = {{from, "sender"}, {to, "recipient"}, {cc, "copy recipient"}, {bcc, "blind copy recipient"},
                       {subject, "subject"}};
    for (const auto& field : lineChecked)
        if (holdsLineBreak(field.text))
            return fail(sendFailedText, std::string("the ") + field.name + " holds a line break");
    if (to.isEmpty())
        return fail(sendFailedText, "no recipient");

    tyxString trimmedAttachment = attachmentPath;
    const std::string attachment = trimmedAttachment.trim().toUtf8();
    std::string reason;
    if (!attachment.empty() && !checkAttachment(attachment, reason))
        return fail(attachmentFailedText, reason);
    const std::string shownName = attachmentName.toUtf8();
    // The name goes into a header: a line break would end it, a folder has no place in it.
    if (holdsLineBreak(attachmentName) || shownName.find('/') != std::string::npos)
        return fail(attachmentFailedText, "the name \"" + shownName + "\" is not a file name");

    const std::string hostText = host.toUtf8();
    if (!isHostText(hostText))
        return fail(sendFailedText, "the server name \"" + hostText + "\" is not a host name");
    const long portNumber = port.toLong();
    if (portNumber < 0 || portNumber > 65535)
        return fail(sendFailedText, "the port " + port.toUtf8() + " is not a port number");

    std::string loadError;
    const CurlFunctions* api = curlLibrary(loadError);
    if (api == nullptr)
        return fail(sendFailedText, loadError);
    CURL* curl = api->easyInit();
    if (curl == nullptr)
        return fail(sendFailedText, "the mail client cannot start");
    CurlTrust trust;
    if (!trust.apply(curl, reason)) {
        api->easyCleanup(curl);
        return fail(sendFailedText, reason);
    }
    // Port 0: the scheme's own (25, or 465 for implicit TLS).
    std::string url = (useSsl != 0 ? "smtps://" : "smtp://") + hostText;
    if (portNumber > 0)
        url += ":" + std::to_string(portNumber);
    api->easySetopt(curl, CURLOPT_URL, url.c_str());
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    const bool credentials = !userName.isEmpty() || !password.isEmpty();
    if (useSsl == 0)
        api->easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(credentials ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    const std::string user = userName.toUtf8();
    const std::string secret = password.toUtf8();
    if (credentials) {
        api->easySetopt(curl, CURLOPT_USERNAME, user.c_str());
        api->easySetopt(curl, CURLOPT_PASSWORD, secret.c_str());
    }
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMilliseconds);
    api->easySetopt(curl, CURLOPT_TIMEOUT_MS, timeouts.sendMilliseconds);
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);

    const std::string fromText = from.toUtf8();
    api->easySetopt(curl, CURLOPT_MAIL_FROM, bracketed(fromText).c_str());
    curl_slist* recipients = api->slistAppend(nullptr, bracketed(to.toUtf8()).c_str());
    if (!cc.isEmpty())
        recipients = api->slistAppend(recipients, bracketed(cc.toUtf8()).c_str());
    if (!bcc.isEmpty())
        recipients = api->slistAppend(recipients, bracketed(bcc.toUtf8()).c_str());
    api->easySetopt(curl, CURLOPT_MAIL_RCPT, recipients);

    // The blind copy goes to the envelope only: a header would show it to everyone.
    curl_slist* headers = nullptr;
    const std::string headerLines[] = {
        "Date: " + dateHeader(),
        "From: " + fromText,
        "To: " + to.toUtf8(),
        cc.isEmpty() ? std::string() : "Cc: " + cc.toUtf8(),
        "Subject: " + encodeMailSubject(subject.toUtf8()),
        "Message-ID: " + messageId(fromText),
        "MIME-Version: 1.0",
    };
    for (const std::string& line : headerLines)
        if (!line.empty())
            headers = api->slistAppend(headers, line.c_str());
    api->easySetopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = api->mimeInit(curl);
    curl_mimepart* text = api->mimeAddpart(mime);
    const std::string bodyText = body.toUtf8();
    api->mimeData(text, bodyText.c_str(), bodyText.size());
    api->mimeType(text, "text/plain; charset=UTF-8");
    api->mimeEncoder(text, "quoted-printable");
    if (!attachment.empty()) {
        curl_mimepart* file = api->mimeAddpart(mime);
        if (api->mimeFiledata(file, attachment.c_str()) != CURLE_OK) {
            api->mimeFree(mime);
            api->slistFreeAll(headers);
            api->slistFreeAll(recipients);
            api->easyCleanup(curl);
            return fail(attachmentFailedText, "\"" + attachment + "\" cannot be read");
        }
        if (!shownName.empty())
            api->mimeFilename(file, shownName.c_str());
        api->mimeType(file, "application/octet-stream");
        api->mimeEncoder(file, "base64");
    }
    api->easySetopt(curl, CURLOPT_MIMEPOST, mime);

    char errorBuffer[CURL_ERROR_SIZE] = {0};
    api->easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    ServerReplies replies;
    api->easySetopt(curl, CURLOPT_DEBUGFUNCTION, &keepReplies);
    api->easySetopt(curl, CURLOPT_DEBUGDATA, &replies);
    api->easySetopt(curl, CURLOPT_VERBOSE, 1L);

    const CURLcode result = api->easyPerform(curl);
    api->mimeFree(mime);
    api->slistFreeAll(headers);
    api->slistFreeAll(recipients);
    api->easyCleanup(curl);
    if (result == CURLE_OK) {
        errorText = tyxString();
        return true;
    }
    std::string detail = errorBuffer[0] != '\0' ? errorBuffer : api->easyStrerror(result);
    if (!replies.last.empty())
        detail += "\nServer: " + replies.last;
    // Never let the secret through, whatever a server or library echoes.
    if (!secret.empty())
        for (std::size_t at = detail.find(secret); at != std::string::npos; at = detail.find(secret))
            detail.replace(at, secret.size(), "****");
    return fail(sendFailedText, smtpErrorDetail(detail));
}

bool sendSmtpMailTo(tyxString& errorText, int useSsl, const tyxString& from, const tyxString& host,
                    const tyxString& port, const tyxString& userName, const tyxString& password, const tyxString& to,
                    const tyxString& subject, const tyxString& body, const tyxString& attachmentPath,
                    const SmtpTimeouts& timeouts)
{
    return sendSmtpMail(errorText, useSsl, from, host, port, userName, password, to, tyxString(), tyxString(),
                        subject, body, attachmentPath, timeouts);
}

tyxEmail::tyxEmail() = default;

tyxEmail::~tyxEmail() = default;

void tyxEmail::setServerSettings(bool useMapi, int newUseSsl, const tyxString& from, const tyxString& host,
                                 const tyxString& port, const tyxString& userName, const tyxString& password,
                                 const tyxString& profile)
{
    useSmtp = useMapi ? 0 : 1;
    useSsl = newUseSsl;
    fromAddress = from;
    smtpHost = host;
    smtpPort = port;
    smtpUserName = userName;
    smtpPassword = password;
    mapiProfile = profile;
}

int tyxEmail::addAttachment(const tyxString& path) { return addAttachment(path, tyxString()); }

int tyxEmail::addAttachment(const tyxString& path, const tyxString& nameInMessage)
{
    attachments.push_back(path);
    attachmentNames.push_back(nameInMessage);
    return 1;
}

int tyxEmail::send(const tyxString& to, const tyxString& subject, const tyxString& body)
{
    if (useSmtp == 0)
        return sendWithMailProgram(to, subject, body);
    const tyxString attachment = attachments.empty() ? tyxString() : attachments.front();
    const tyxString attachmentName = attachmentNames.empty() ? tyxString() : attachmentNames.front();
    tyxString error;
    if (sendSmtpMail(error, useSsl, fromAddress, smtpHost, smtpPort, smtpUserName, smtpPassword, to, tyxString(),
                     tyxString(), subject, body, attachment, timeouts, attachmentName))
        return 1;
    errorText = error;
    return 0;
}

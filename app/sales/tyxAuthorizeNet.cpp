#include "app/sales/tyxAuthorizeNet.h"

#include "framework/core/CurlLibrary.h"
#include "framework/core/CurlTrust.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"


#include <string>

namespace {

constexpr const char16_t* settingsSection = u"PaymentGateway";
constexpr long defaultConnectSeconds = 15;
constexpr long defaultExchangeSeconds = 60;

struct GatewaySettings {
    tyxString productionHost;
    tyxString testHost;
    long connectSeconds = defaultConnectSeconds;
    long exchangeSeconds = defaultExchangeSeconds;
};

long secondsOr(const tyxString& text, long fallback)
{
    tyxString trimmed = text;
    trimmed.trim();
    if (trimmed.isEmpty())
        return fallback;
    const int value = trimmed.toInt();
    return value > 0 ? value : fallback;
}

GatewaySettings readSettings()
{
    GatewaySettings settings;
    tyxIniFile file;
    const tyxString path = theApplication().getSettingsPath();
    if (path.isEmpty() || !file.load(path))
        return settings;
    settings.productionHost = file.getValue(settingsSection, u"ProductionHost");
    settings.productionHost.trim();
    settings.testHost = file.getValue(settingsSection, u"TestHost");
    settings.testHost.trim();
    settings.connectSeconds = secondsOr(file.getValue(settingsSection, u"ConnectTimeout"), defaultConnectSeconds);
    settings.exchangeSeconds = secondsOr(file.getValue(settingsSection, u"Timeout"), defaultExchangeSeconds);
    return settings;
}

struct ReplyBuffer {
    std::string body;
    bool tooLarge = false;
};

size_t keepReply(char* data, size_t size, size_t count, void* user)
{
    auto* reply = static_cast<ReplyBuffer*>(user);
    const size_t bytes = size * count;
    if (reply->body.size() + bytes > tyxAuthorizeNet::maximumReplyBytes) {
        reply->tooLarge = true;
        return 0; // stops the transfer
    }
    reply->body.append(data, bytes);
    return bytes;
}

bool isHostCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
           c == u'-' || c == u'_';
}

} // namespace

tyxString authorizeNetGatewayCode() { return u"Authorize.Net"; }

tyxString tyxAuthorizeNet::name() { return authorizeNetGatewayCode(); }

int tyxAuthorizeNet::cancelAuthorized(const tyxString&, const tyxString& id, const tyxString& type)
{
    if (!isGatewayAuthorizationType(type))
        return 1;
    return voidTransaction(id);
}

bool tyxAuthorizeNet::isAcceptableHost(const tyxString& host)
{
    const int length = host.length();
    int position = 0;
    while (position < length && isHostCharacter(host.charAt(position)))
        ++position;
    if (position == 0)
        return false;
    if (position == length)
        return true;
    if (host.charAt(position) != u':' || position + 1 == length)
        return false;
    for (++position; position < length; ++position)
        if (!isDigit(host.charAt(position)))
            return false;
    return true;
}

tyxString tyxAuthorizeNet::encodeValue(const tyxString& value)
{
    const std::string bytes = value.toUtf8();
    std::string loadError;
    const CurlFunctions* api = curlLibrary(loadError);
    if (api == nullptr)
        return tyxString(); // the send that follows names the missing library
    char* escaped = api->easyEscape(nullptr, bytes.data(), static_cast<int>(bytes.size()));
    if (escaped == nullptr)
        return tyxString();
    tyxString result = utf8ToWide(escaped);
    api->free(escaped);
    return result;
}

tyxString tyxAuthorizeNet::buildCommonFields() const
{
    return u"x_version=3.1" + tyxString(u"&x_delim_data=True") + u"&x_delim_char=|" + u"&x_login=" +
           encodeValue(loginId) + u"&x_password=" + encodeValue(transactionKey);
}

tyxString tyxAuthorizeNet::buildCardRequest(const char16_t* type, const tyxString& amount,
                                            const tyxString& cardNumber, const tyxString& expirationDate,
                                            const tyxString& firstName, const tyxString& lastName,
                                            const tyxString& cardCode) const
{
    tyxString request = buildCommonFields() + u"&x_type=" + type + u"&x_exp_date=" + encodeValue(expirationDate) +
                        u"&x_card_num=" + encodeValue(cardNumber) + u"&x_amount=" + encodeValue(amount) +
                        u"&x_first_name=" + encodeValue(firstName) + u"&x_last_name=" + encodeValue(lastName);
    // An empty card code would ask the service to check a code the card was not given.
    if (!cardCode.isEmpty())
        request += u"&x_card_code=" + encodeValue(cardCode);
    return request;
}

tyxString tyxAuthorizeNet::buildAuthOnlyRequest(const tyxString& amount, const tyxString& cardNumber,
                                                const tyxString& expirationDate, const tyxString& firstName,
                                                const tyxString& lastName,
                                                const tyxString& cardCode) const
{
    return buildCardRequest(u"AUTH_ONLY", amount, cardNumber, expirationDate, firstName, lastName, cardCode);
}

tyxString tyxAuthorizeNet::buildAuthCaptureRequest(const tyxString& amount, const tyxString& cardNumber,
                                                   const tyxString& expirationDate, const tyxString& firstName,
                                                   const tyxString& lastName,
                                                   const tyxString& cardCode) const
{
    return buildCardRequest(u"AUTH_CAPTURE", amount, cardNumber, expirationDate, firstName, lastName, cardCode);
}

tyxString tyxAuthorizeNet::buildPriorAuthCaptureRequest(const tyxString& amount,
                                                        const tyxString& priorTransactionId) const
{
    return buildCommonFields() + u"&x_type=PRIOR_AUTH_CAPTURE" + u"&x_trans_id=" + encodeValue(priorTransactionId) +
           u"&x_amount=" + encodeValue(amount);
}

tyxString tyxAuthorizeNet::buildVoidRequest(const tyxString& id) const
{
    return buildCommonFields() + u"&x_type=VOID" + u"&x_trans_id=" + encodeValue(id);
}

tyxString tyxAuthorizeNet::buildCreditRequest(const tyxString& amount, const tyxString& id,
                                              const tyxString& cardNumber) const
{
    return buildCommonFields() + u"&x_type=CREDIT" + u"&x_trans_id=" + encodeValue(id) + u"&x_card_num=" +
           encodeValue(cardNumber) + u"&x_amount=" + encodeValue(amount);
}

int tyxAuthorizeNet::sendAndCopy(const tyxString& request, tyxString& codeOut, tyxString& idOut)
{
    if (sendRequest(request) != 1)
        return 0;
    codeOut = authorizationCode;
    idOut = transactionId;
    return 1;
}

int tyxAuthorizeNet::authorizeOnly(tyxString& codeOut, tyxString& idOut, const tyxString& amount,
                                   const tyxString& cardNumber, const tyxString& expirationDate,
                                   const tyxString& firstName, const tyxString& lastName,
                                   const tyxString& cardCode)
{
    return sendAndCopy(buildAuthOnlyRequest(amount, cardNumber, expirationDate, firstName, lastName, cardCode),
                       codeOut, idOut);
}

int tyxAuthorizeNet::authorizeAndCapture(tyxString& codeOut, tyxString& idOut, const tyxString& amount,
                                         const tyxString& cardNumber, const tyxString& expirationDate,
                                         const tyxString& firstName, const tyxString& lastName,
                                         const tyxString& cardCode)
{
    return sendAndCopy(buildAuthCaptureRequest(amount, cardNumber, expirationDate, firstName, lastName, cardCode),
                       codeOut, idOut);
}

int tyxAuthorizeNet::capturePriorAuthorization(tyxString& codeOut, tyxString& idOut, const tyxString& amount,
                                               const tyxString& priorTransactionId)
{
    return sendAndCopy(buildPriorAuthCaptureRequest(amount, priorTransactionId), codeOut, idOut);
}

int tyxAuthorizeNet::voidTransaction(const tyxString& id) { return sendRequest(buildVoidRequest(id)); }

int tyxAuthorizeNet::credit(const tyxString& amount, const tyxString& id, const tyxString& cardNumber)
{
    return sendRequest(buildCreditRequest(amount, id, cardNumber));
}

int tyxAuthorizeNet::sendRequest(const tyxString& requestText)
{
    const GatewaySettings settings = readSettings();
    const tyxString host = testFlag == 0 ? settings.productionHost : settings.testHost;
    tyxString reply;
    if (postForm(host, u"/gateway/transact.dll", requestText, reply) != 1) {
        if (!reply.isEmpty())
            theApplication().showMessage(reply, tyxString());
        return 0;
    }
    readAnswer(reply);
    return 1;
}

void tyxAuthorizeNet::readAnswer(const tyxString& replyText)
{
    responseCode = tyxString();
    responseReasonText = tyxString();
    authorizationCode = tyxString();
    transactionId = tyxString();
    field13Text = tyxString();
    field14Text = tyxString();
    std::vector<tyxString> fields;
    splitReply(replyText, fields);
    const int count = static_cast<int>(fields.size());
    if (count == 0) {
        setError();
        return;
    }
    responseCode = fields[0];
    if (count < minimumReplyFields) {
        // A cut-off answer is no result, whatever its first field says.
        setError();
        responseReasonText = u"incomplete reply";
        return;
    }
    int value = 0;
    for (int i = 0; i < responseCode.length() && isDigit(responseCode.charAt(i)) && value < 100000; ++i)
        value = value * 10 + (responseCode.charAt(i) - u'0');
    if (value == statusApproved)
        setApproved();
    else if (value == statusDeclined)
        setDeclined();
    else if (value == statusHeldForReview)
        setHeldForReview();
    else
        setError();
    responseReasonText = fields[3];
    authorizationCode = fields[4];
    transactionId = fields[6];
    if (count > 13)
        field13Text = fields[13];
    if (count > 14)
        field14Text = fields[14];
}

void tyxAuthorizeNet::splitReply(const tyxString& text, std::vector<tyxString>& out)
{
    out.clear();
    if (text.isEmpty())
        return;
    tyxString current;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'|') {
            out.push_back(current);
            current = tyxString();
        } else {
            current += c;
        }
    }
    out.push_back(current);
}

int tyxAuthorizeNet::postForm(const tyxString& host, const tyxString& path, const tyxString& body,
                              tyxString& replyText)
{
    replyText = tyxString();
    if (host.isEmpty()) {
        replyText = u"No card service host is set: enter it in the settings file (section \"PaymentGateway\").";
        return 0;
    }
    if (!isAcceptableHost(host)) {
        replyText = u"The card service host \"" + host + u"\" is not a host name or address with an optional port.";
        return 0;
    }
    std::string loadError;
    const CurlFunctions* api = curlLibrary(loadError);
    if (api == nullptr) {
        replyText = u"The card service could not be reached: " + utf8ToWide(loadError) + u".";
        return 0;
    }
    CURL* curl = api->easyInit();
    if (curl == nullptr) {
        replyText = u"The card service could not be reached: the HTTPS client could not be started.";
        return 0;
    }
    CurlTrust trust;
    std::string trustError;
    if (!trust.apply(curl, trustError)) {
        api->easyCleanup(curl);
        replyText = u"The card service could not be reached: " + utf8ToWide(trustError) + u".";
        return 0;
    }
    const GatewaySettings settings = readSettings();
    const std::string url = "https://" + host.toUtf8() + path.toUtf8();
    const std::string form = body.toUtf8();
    ReplyBuffer reply;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = api->slistAppend(nullptr, "Content-Type: application/x-www-form-urlencoded");
    api->easySetopt(curl, CURLOPT_URL, url.c_str());
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    api->easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    api->easySetopt(curl, CURLOPT_POSTFIELDS, form.c_str());
    api->easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, &keepReply);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &reply);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectSeconds);
    api->easySetopt(curl, CURLOPT_TIMEOUT, settings.exchangeSeconds);
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easySetopt(curl, CURLOPT_PROXY, "");
    api->easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode result = api->easyPerform(curl);
    long httpStatus = 0;
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &httpStatus);
    api->easyCleanup(curl);
    api->slistFreeAll(headers);

    if (reply.tooLarge) {
        replyText = u"The card service's answer was larger than 64 KiB and was not read.";
        return 0;
    }
    if (result != CURLE_OK) {
        const std::string detail = errorBuffer[0] != '\0' ? errorBuffer : api->easyStrerror(result);
        replyText = u"The card service could not be reached: " + utf8ToWide(detail);
        return 0;
    }
    if (httpStatus != 200) {
        replyText = u"The card service answered with HTTP status " + tyxString::fromInt(static_cast<int>(httpStatus)) +
                    u"; the transaction was not processed.";
        return 0;
    }
    replyText = utf8ToWide(reply.body);
    if (replyText.isEmpty()) {
        // Said aloud: a silent failure would leave the cashier without any answer.
        replyText = u"The card service sent an empty answer; the transaction was not processed.";
        return 0;
    }
    return 1;
}

#pragma once
#include "app/sales/PaymentGatewayBase.h"

#include <vector>

// The Authorize.Net name-value protocol (version 3.1, "|"-delimited answer) over HTTPS.
// Each request is one form POST to "https://" + host + "/gateway/transact.dll"; the hosts
// and time-outs come from the settings file's "PaymentGateway" section ("ProductionHost",
// "TestHost", "ConnectTimeout", "Timeout" in seconds), and no host is built in.
// Card numbers, credentials and the request and reply texts never reach a box or the log.
class tyxAuthorizeNet : public PaymentGatewayBase {
public:
    // The largest reply body read; a longer one counts as no answer.
    static constexpr std::size_t maximumReplyBytes = 64 * 1024;
    // The fewest fields an answer must hold to be read as a result (field 6, the
    // transaction id, is the last one the system needs).
    static constexpr int minimumReplyFields = 7;

    int cancelAuthorized(const tyxString& authorizationCode, const tyxString& transactionId,
                         const tyxString& authorizationType) override;
    tyxString name() override;
    int authorizeOnly(tyxString& authorizationCode, tyxString& transactionId, const tyxString& amount,
                      const tyxString& cardNumber, const tyxString& expirationDate, const tyxString& firstName,
                      const tyxString& lastName, const tyxString& cardCode) override;
    int authorizeAndCapture(tyxString& authorizationCode, tyxString& transactionId, const tyxString& amount,
                            const tyxString& cardNumber, const tyxString& expirationDate,
                            const tyxString& firstName, const tyxString& lastName,
                            const tyxString& cardCode) override;
    int capturePriorAuthorization(tyxString& authorizationCode, tyxString& transactionId, const tyxString& amount,
                                  const tyxString& priorTransactionId) override;
    int voidTransaction(const tyxString& transactionId) override;
    int credit(const tyxString& amount, const tyxString& transactionId, const tyxString& cardNumber) override;

    // Posts one form body and reads the answer into status and texts. 0 when no answer
    // arrived: the reason is shown in an error box without owner, status and texts stay.
    int sendRequest(const tyxString& requestText);
    // The HTTPS exchange: 1 with the reply body, 0 with an error text (which never holds
    // the request); an empty body counts as no answer.
    int postForm(const tyxString& host, const tyxString& path, const tyxString& body, tyxString& replyText);
    // Reads one reply into status and texts, every text starting empty.
    void readAnswer(const tyxString& replyText);
    // n separators give n + 1 fields; an empty text gives none.
    static void splitReply(const tyxString& text, std::vector<tyxString>& out);
    // A name or address with an optional port: letters, digits, ".", "-", "_", then
    // optionally ":" and digits.
    static bool isAcceptableHost(const tyxString& host);
    // The value form-encoded, so that "&", "=" and the like stay data.
    static tyxString encodeValue(const tyxString& value);

    // The form bodies: fixed parts as they stand, every value encoded. A card request
    // ends with "&x_card_code=" only when a card code was typed.
    tyxString buildCommonFields() const;
    tyxString buildAuthOnlyRequest(const tyxString& amount, const tyxString& cardNumber,
                                   const tyxString& expirationDate, const tyxString& firstName,
                                   const tyxString& lastName, const tyxString& cardCode) const;
    tyxString buildAuthCaptureRequest(const tyxString& amount, const tyxString& cardNumber,
                                      const tyxString& expirationDate, const tyxString& firstName,
                                      const tyxString& lastName, const tyxString& cardCode) const;
    tyxString buildPriorAuthCaptureRequest(const tyxString& amount, const tyxString& priorTransactionId) const;
    tyxString buildVoidRequest(const tyxString& transactionId) const;
    tyxString buildCreditRequest(const tyxString& amount, const tyxString& transactionId,
                                 const tyxString& cardNumber) const;

private:
    tyxString buildCardRequest(const char16_t* type, const tyxString& amount, const tyxString& cardNumber,
                               const tyxString& expirationDate, const tyxString& firstName,
                               const tyxString& lastName, const tyxString& cardCode) const;
    int sendAndCopy(const tyxString& request, tyxString& authorizationCodeOut, tyxString& transactionIdOut);
};

// "Authorize.Net": the gateway code and the name stored with an authorised payment.
tyxString authorizeNetGatewayCode();

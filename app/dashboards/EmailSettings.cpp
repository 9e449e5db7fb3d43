#include "app/dashboards/EmailSettings.h"

#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxEmail.h"
#include "framework/core/tyxFile.h"

#include <algorithm>
#include <cstring>

namespace {

int slotUnits(int offset) { return offset == emailPortOffset ? emailPortSlotUnits : emailTextSlotUnits; }

void putSlot(char16_t* block, int offset, const tyxString& text)
{
    const int units = std::min(text.length(), slotUnits(offset) - 1);
    for (int i = 0; i < units; ++i)
        block[offset + i] = text.charAt(i);
}

// The slots a save writes, with the field each names in a refusal.
struct SlotField {
    int offset;
    const char16_t* field;
    tyxString EmailAccount::*member;
};
const SlotField savedSlots[] = {
    {emailFromOffset, u"From Email", &EmailAccount::fromAddress},
    {emailServerOffset, u"Server/Host", &EmailAccount::server},
    {emailPortOffset, u"Port No", &EmailAccount::port},
    {emailAccountOffset, u"Email Address", &EmailAccount::userName},
};

tyxString tooLong(const char16_t* field, int units)
{
    return tyxString(u"The ") + field + u" text is too long to be saved: at most " +
           tyxString::fromInt(units - 1) + u" characters fit.";
}

} // namespace

tyxString emailSettingsPath() { return theApplication().getDataFolder() + pathSeparator() + u"emailsetup.dat"; }

tyxString emailSlotText(const char16_t* block, int offset)
{
    const int units = slotUnits(offset);
    int length = 0;
    while (length < units && block[offset + length] != 0)
        ++length;
    return tyxString(std::u16string_view(block + offset, static_cast<std::size_t>(length)));
}

bool emailFlagSet(const char16_t* block, int offset) { return block[offset] == u'Y'; }

int decodeEmailSettings(const unsigned char* bytes, std::int64_t count, char16_t* block)
{
    std::fill(block, block + emailSettingsUnits, char16_t(0));
    if (bytes == nullptr || count < emailSettingsBytes)
        return 0;
    for (int i = 0; i < emailSettingsUnits; ++i)
        block[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    const tyxString stored = emailSlotText(block, emailPasswordOffset);
    std::fill(block + emailPasswordOffset, block + emailPasswordOffset + emailTextSlotUnits, char16_t(0));
    // Only the field cipher's text is taken: anything else is not a password this
    // system stored, and it must not leave the machine as one.
    if (!stored.isEmpty() && isFieldCipherText(stored)) {
        tyxString plain;
        decryptString(plain, stored);
        putSlot(block, emailPasswordOffset, plain);
    }
    return 1;
}

int loadEmailSettings(char16_t* block)
{
    std::array<unsigned char, emailSettingsBytes> bytes{};
    if (!tyxFile::readBytes(emailSettingsPath(), bytes.data(), emailSettingsBytes)) {
        std::fill(block, block + emailSettingsUnits, char16_t(0));
        return 0;
    }
    return decodeEmailSettings(bytes.data(), emailSettingsBytes, block);
}

EmailAccount emailAccountOf(const char16_t* block)
{
    EmailAccount account;
    account.fromAddress = emailSlotText(block, emailFromOffset);
    account.server = emailSlotText(block, emailServerOffset);
    account.port = emailSlotText(block, emailPortOffset);
    account.userName = emailSlotText(block, emailAccountOffset);
    account.password = emailSlotText(block, emailPasswordOffset);
    account.mapiProfile = emailSlotText(block, emailMapiProfileOffset);
    account.useMapi = emailFlagSet(block, emailUseMapiOffset);
    account.useSsl = emailFlagSet(block, emailSslOffset);
    return account;
}

bool readEmailAccount(EmailAccount& account)
{
    EmailSettingsBlock block{};
    if (loadEmailSettings(block.data()) != 1)
        return false;
    account = emailAccountOf(block.data());
    return true;
}

bool encodeEmailSettings(const EmailAccount& account, std::array<unsigned char, emailSettingsBytes>& bytes,
                         tyxString& error)
{
    EmailSettingsBlock block{};
    for (const SlotField& slot : savedSlots) {
        const tyxString& text = account.*slot.member;
        if (text.length() > slotUnits(slot.offset) - 1) {
            error = tooLong(slot.field, slotUnits(slot.offset));
            return false;
        }
        putSlot(block.data(), slot.offset, text);
    }
    if (!account.password.isEmpty()) {
        tyxString cipher;
        encryptString(cipher, account.password);
        if (cipher.isEmpty()) {
            error = u"The password cannot be enciphered: " + fieldCipherError();
            return false;
        }
        if (cipher.length() > emailTextSlotUnits - 1) {
            error = u"The Password is too long to be saved once enciphered: choose a shorter one.";
            return false;
        }
        putSlot(block.data(), emailPasswordOffset, cipher);
    }
    // Mail always goes by SMTP from this system: no MAPI profile, the flag "N".
    block[emailUseMapiOffset] = u'N';
    block[emailSslOffset] = account.useSsl ? u'Y' : u'N';
    for (int i = 0; i < emailSettingsUnits; ++i) {
        bytes[static_cast<std::size_t>(2 * i)] = static_cast<unsigned char>(block[i] & 0xFF);
        bytes[static_cast<std::size_t>(2 * i + 1)] = static_cast<unsigned char>(block[i] >> 8);
    }
    return true;
}

bool writeEmailSettings(const EmailAccount& account, tyxString& error)
{
    std::array<unsigned char, emailSettingsBytes> bytes{};
    if (!encodeEmailSettings(account, bytes, error))
        return false;
    return tyxFile::writeWholePrivate(emailSettingsPath(), bytes.data(), emailSettingsBytes, error);
}

int sendThroughEmailAccount(const tyxString& to, const tyxString& subject, const tyxString& body,
                            tyxString& errorText)
{
    EmailAccount account;
    if (!readEmailAccount(account)) {
        errorText = u"Error retrieving the email profile";
        return -1;
    }
    return sendThroughEmailAccount(account, to, subject, body, errorText);
}

int sendThroughEmailAccount(const EmailAccount& account, const tyxString& to, const tyxString& subject,
                            const tyxString& body, tyxString& errorText)
{
    return sendThroughEmailAccount(account, to, subject, body, tyxString(), tyxString(), errorText);
}

int sendThroughEmailAccount(const EmailAccount& account, const tyxString& to, const tyxString& subject,
                            const tyxString& body, const tyxString& attachmentPath, const tyxString& nameInMessage,
                            tyxString& errorText)
{
    tyxEmail mail;
    mail.setServerSettings(account.useMapi, account.useSsl ? 1 : 0, account.fromAddress, account.server,
                           account.port, account.userName, account.password, account.mapiProfile);
    if (!attachmentPath.isEmpty())
        mail.addAttachment(attachmentPath, nameInMessage);
    if (mail.send(to, subject, body) == 1)
        return 1;
    errorText = mail.getErrorText();
    return 0;
}

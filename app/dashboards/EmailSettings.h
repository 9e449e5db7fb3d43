#pragma once
#include "framework/core/tyxString.h"

#include <array>
#include <cstdint>

// The store's one outgoing mail account, "emailsetup.dat" in the data folder: 1382
// UTF-16LE units of fixed, zero-filled, NUL-terminated text slots and two flag units.
// The password slot holds the field cipher's text, never the password itself.
constexpr int emailSettingsUnits = 1382;
constexpr std::int64_t emailSettingsBytes = 2 * emailSettingsUnits;

// Unit offsets and widths of the slots.
enum EmailSlotOffset : int {
    emailFromOffset = 0,
    emailServerOffset = 256,
    emailPortOffset = 512,
    emailAccountOffset = 612,
    emailPasswordOffset = 868,
    emailMapiProfileOffset = 1124,
    emailUseMapiOffset = 1380,
    emailSslOffset = 1381,
};
constexpr int emailTextSlotUnits = 256;
constexpr int emailPortSlotUnits = 100;

using EmailSettingsBlock = std::array<char16_t, emailSettingsUnits>;

// The data folder's "emailsetup.dat".
tyxString emailSettingsPath();

// Reads the file into block: 1 when all 2764 bytes arrived (a longer file is read up to
// there), with the password slot holding the plain password; 0 for a missing, unreadable
// or short file (block is then zero). A password slot that is not the field cipher's text
// comes back empty: a password written into the file by hand is never sent.
int loadEmailSettings(char16_t* block);
// The same over bytes already read (count of them), for the reader's own tests.
int decodeEmailSettings(const unsigned char* bytes, std::int64_t count, char16_t* block);

// The text of a slot: up to its first NUL or the end of the slot.
tyxString emailSlotText(const char16_t* block, int offset);
// A flag counts as set only when its unit is "Y".
bool emailFlagSet(const char16_t* block, int offset);

// The account as the dialog shows it: plain texts.
struct EmailAccount {
    tyxString fromAddress;
    tyxString server;
    tyxString port;
    tyxString userName;
    tyxString password; // plain; enciphered only in the file
    tyxString mapiProfile;
    bool useMapi = false;
    bool useSsl = false;
};

// The account of a block read by loadEmailSettings.
EmailAccount emailAccountOf(const char16_t* block);
// false when the file cannot be read whole (the account is then not configured).
bool readEmailAccount(EmailAccount& account);

// The 2764 bytes of the file for the account: the password enciphered, use-MAPI "N" and
// the MAPI profile empty whatever the account holds. A
// text that does not fit its slot (the enciphered password included) refuses with a
// message naming the field; nothing is cut.
bool encodeEmailSettings(const EmailAccount& account, std::array<unsigned char, emailSettingsBytes>& bytes,
                         tyxString& error);
// Encodes and replaces the file whole (owner-only), so a failed write keeps the old one.
// error: the refusal or the system's reason.
bool writeEmailSettings(const EmailAccount& account, tyxString& error);

// Sends one message through the account read afresh from its file: 1 when the mail
// client accepted it; 0 when it refused, with its text in errorText; -1 when the file
// cannot be read whole, with errorText "Error retrieving the email profile".
int sendThroughEmailAccount(const tyxString& to, const tyxString& subject, const tyxString& body,
                            tyxString& errorText);
// The same through an account already read: 1 sent, 0 refused with the client's text.
int sendThroughEmailAccount(const EmailAccount& account, const tyxString& to, const tyxString& subject,
                            const tyxString& body, tyxString& errorText);
// The same with one file attached, named nameInMessage in the message (empty: its own name).
int sendThroughEmailAccount(const EmailAccount& account, const tyxString& to, const tyxString& subject,
                            const tyxString& body, const tyxString& attachmentPath, const tyxString& nameInMessage,
                            tyxString& errorText);

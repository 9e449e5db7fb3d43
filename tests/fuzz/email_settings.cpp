// The mail account file as read from the data folder: any bytes and any size. Only a file
// of at least 2764 bytes is read; no text leaves its slot; the password comes back only as
// the plain text of a field cipher text, never as what the file holds in the clear; what
// was read saves and reads back the same.
#include "FuzzInput.h"

#include "app/dashboards/EmailSettings.h"
#include "framework/core/FieldCipher.h"

#include <array>
#include <cstdint>

namespace {

// The password slot's text as the bytes hold it, up to a NUL.
tyxString storedPassword(const std::uint8_t* data)
{
    std::u16string text;
    for (int i = 0; i < emailTextSlotUnits; ++i) {
        const std::size_t at = 2 * static_cast<std::size_t>(emailPasswordOffset + i);
        const char16_t unit = static_cast<char16_t>(data[at] | (data[at + 1] << 8));
        if (unit == 0)
            break;
        text += unit;
    }
    return tyxString(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const unsigned char key[16] = {7, 1, 4, 2, 8, 5, 7, 1, 4, 2, 8, 5, 7, 1, 4, 2};
    setFieldCipherKey(key);
    EmailSettingsBlock block{};
    const int read = decodeEmailSettings(data, static_cast<std::int64_t>(size), block.data());
    FUZZ_CHECK(read == (size >= static_cast<std::size_t>(emailSettingsBytes) ? 1 : 0));
    const EmailAccount account = emailAccountOf(block.data());
    if (read == 0) {
        FUZZ_CHECK(account.server.isEmpty() && account.password.isEmpty() && !account.useSsl);
        return 0;
    }
    for (const tyxString* text : {&account.fromAddress, &account.server, &account.userName, &account.password,
                                  &account.mapiProfile})
        FUZZ_CHECK(text->length() <= emailTextSlotUnits);
    FUZZ_CHECK(account.port.length() <= emailPortSlotUnits);
    FUZZ_CHECK(account.password.length() < emailTextSlotUnits);

    const tyxString stored = storedPassword(data);
    if (!stored.isEmpty())
        FUZZ_CHECK(account.password != stored);
    if (!isFieldCipherText(stored))
        FUZZ_CHECK(account.password.isEmpty());
    else
        FUZZ_CHECK(account.password == decryptIfEnciphered(stored).left(emailTextSlotUnits - 1));

    // Saved again, it reads back the same (mail by SMTP from then on).
    std::array<unsigned char, emailSettingsBytes> bytes{};
    tyxString error;
    if (encodeEmailSettings(account, bytes, error)) {
        EmailSettingsBlock again{};
        FUZZ_CHECK(decodeEmailSettings(bytes.data(), emailSettingsBytes, again.data()) == 1);
        const EmailAccount second = emailAccountOf(again.data());
        FUZZ_CHECK(second.fromAddress == account.fromAddress && second.server == account.server &&
                   second.port == account.port && second.userName == account.userName &&
                   second.mapiProfile.isEmpty() && second.useSsl == account.useSsl && !second.useMapi);
        FUZZ_CHECK(second.password == account.password);
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    return 0;
}

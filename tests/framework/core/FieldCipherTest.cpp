/*
 * Tests the encryption of single fields from the bottom up: the AES block cipher, the Base64
 * coding, then the field functions built on both. Those take the UTF-8 bytes of a text, fill them
 * with zeros to whole blocks of 16, encipher each block by itself and write the result as Base64.
 * The key in force belongs to the whole process. The fixture sets a fixed key before each test and
 * goes back to the key file afterwards, and tests about the file itself first call
 * useFieldCipherKeyFile to drop the fixed key.
 */
#include "framework/core/AesCipher.h"
#include "framework/core/Base64.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxIniFile.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Reads two digits at a time and leaves out an odd last digit. std::stoi throws if a pair does not
// start with a hex digit, so it suits only the literals written here.
std::vector<unsigned char> fromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

const std::vector<unsigned char> fixtureKey = fromHex("000102030405060708090a0b0c0d0e0f");

TEST(AesCipherTest, FipsKnownAnswers)
{
    struct Case {
        const char* key;
        const char* cipher;
    };
    // One row for each AES key size, 16, 24 and 32 bytes, over the same plain block.
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    const std::vector<unsigned char> plain = fromHex("00112233445566778899aabbccddeeff");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::vector<unsigned char> key = fromHex(c.key);
        AesCipher aes;
        ASSERT_TRUE(aes.setKey(key.data(), key.size()));
        std::vector<unsigned char> block(plain);
        // Input and output are the same buffer, so the cipher must also work in place, in both
        // directions.
        ASSERT_TRUE(aes.encryptBlock(block.data(), block.data()));
        EXPECT_EQ(block, fromHex(c.cipher));
        ASSERT_TRUE(aes.decryptBlock(block.data(), block.data()));
        EXPECT_EQ(block, plain);
    }
}

TEST(AesCipherTest, RefusesOtherKeySizes)
{
    AesCipher aes;
    unsigned char block[16] = {};
    EXPECT_FALSE(aes.encryptBlock(block, block)) << "no key yet";
    EXPECT_FALSE(aes.setKey(fixtureKey.data(), 15));
    // The refused key of 15 bytes leaves the object without a key, so it still cannot be used.
    EXPECT_FALSE(aes.decryptBlock(block, block));
}

TEST(Base64Test, EncodesAndDecodesLeniently)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The rows end with one, two or no bytes left over after groups of three, which gives "==",
    // "=" or no padding. The last row is built with an explicit length because its first byte is
    // zero, and its text contains both "/" and "+", the two signs of the alphabet that are neither
    // letters nor digits.
    const Case rfcVectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const Case& c : rfcVectors) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bytesToBase64(c.bytes), c.text);
        EXPECT_EQ(base64ToBytes(c.text), c.bytes);
        EXPECT_EQ(base64Encode(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()),
            utf8ToWide(c.text));
    }
    // The decoder reports no error: it returns the whole bytes gathered before the point where it
    // stops. In "Zm9vY" the fifth character carries only 6 bits, too few for a byte.
    const Case lenient[] = {
        {"foo", "Zm9v YmFy"},   // stops at the blank
        {"foob", "Zm9vYg"},     // no padding
        {"foo", "Zm9vY"},       // a lone last character gives nothing
        {"f", "Zg==Zm8="},      // stops at the first "="
        {"foo", "Zm9v\xc3\xa9"}, // stops at a byte outside the alphabet
        {"", "*Zm9v"},
    };
    for (const Case& c : lenient) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base64ToBytes(c.text), c.bytes);
        // A wrong start value shows that the length is set even when nothing could be decoded.
        std::size_t length = 99;
        const auto buffer = base64DecodeText(utf8ToWide(c.text), length);
        // Even an empty result comes with a buffer, so a null pointer is not the sign for "nothing
        // decoded".
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.get()), length), c.bytes);
    }
}

class FieldCipherTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Never the user's data folder, even where a test forgets the fixture key.
        folder.useAsDataFolder(folder.file("data"));
        setFieldCipherKey(fixtureKey.data());
    }
    void TearDown() override { useFieldCipherKeyFile(); }

    ScratchFolder folder;
};

TEST_F(FieldCipherTest, KnownCipherTexts)
{
    // Made independently with: openssl enc -aes-128-ecb -K 000102..0f -nopad over the
    // zero-filled UTF-8 bytes, then base64.
    struct Case {
        const char16_t* plain;
        const char* cipher;
    };
    // The second text has 15 characters, but three of them take two bytes in UTF-8. That makes 18
    // bytes, so two blocks, and 44 characters of Base64.
    const Case cases[] = {
        {u"Hello", "2f0hjVCkQJFDpyQ9bZE1Ag=="},
        {u"Gr\u00FC\u00DFe aus K\u00F6ln!", "UhBQAUh+aL10kAKQOMCnNIRtZjAWRqBzfS/7uiQaG+Q="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cipher);
        EXPECT_EQ(encryptField(c.plain), c.cipher);
        EXPECT_EQ(decryptField(c.cipher), c.plain);
    }
}

TEST_F(FieldCipherTest, BlockCountsAndRoundTrips)
{
    struct Case {
        tyxString plain;
        std::size_t cipherLength;
        const char* ending;
    };
    const tyxString e8(u"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"); // 16 UTF-8 bytes
    // The length follows from the bytes, rounded up to whole blocks, with no extra block when the
    // last is full: 16 bytes stay 16 and give 24 characters, 17 become 32 and give 44, 48 give 64
    // without padding. Empty text stays empty. The rows with accented and Japanese letters show
    // that UTF-8 bytes count, not characters.
    const Case cases[] = {
        {tyxString(), 0, ""},
        {tyxString(u"a"), 24, "=="},
        {tyxString(std::u16string(15, u'x')), 24, "=="},
        {tyxString(std::u16string(16, u'x')), 24, "=="},
        {tyxString(std::u16string(17, u'x')), 44, "="},
        {tyxString(std::u16string(31, u'x')), 44, "="},
        {tyxString(std::u16string(32, u'x')), 44, "="},
        {tyxString(std::u16string(48, u'x')), 64, ""},
        {e8, 24, "=="},
        {e8 + u"a", 44, "="},
        {tyxString(u"\u65E5\u672C\u8A9E \U0001F600 pass"), 44, "="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toUtf8());
        const std::string cipher = encryptField(c.plain);
        EXPECT_EQ(cipher.size(), c.cipherLength);
        EXPECT_TRUE(cipher.ends_with(c.ending));
        EXPECT_EQ(encryptField(c.plain), cipher) << "deterministic";
        EXPECT_EQ(decryptField(cipher), c.plain);
    }
}

TEST_F(FieldCipherTest, AZeroEndsTheTextThatIsEnciphered)
{
    // Zeros fill the last block, so after deciphering a zero inside the text could not be told
    // from the filling. The text is therefore cut at the first zero before it is enciphered: "ab",
    // zero, "cd" gives the cipher text of "ab", and a zero at the start leaves nothing. The length
    // 5 is passed because the literal would otherwise end at its zero.
    const std::string cipher = encryptField(tyxString(std::u16string_view(u"ab\0cd", 5)));
    EXPECT_EQ(cipher, encryptField(u"ab"));
    EXPECT_TRUE(isFieldCipherText(utf8ToWide(cipher)));
    EXPECT_EQ(decryptIfEnciphered(utf8ToWide(cipher)), u"ab");
    EXPECT_EQ(encryptField(tyxString(std::u16string_view(u"\0x", 2))), "");
}

TEST_F(FieldCipherTest, StringFormsWorkInPlace)
{
    tyxString text(u"4111111111111111");
    // The one-argument forms overwrite their argument and return the same text, so a caller who
    // still needs the plain text must keep a copy.
    const tyxString copy = encryptString(text);
    EXPECT_EQ(copy, text);
    EXPECT_EQ(text.toUtf8(), encryptField(u"4111111111111111"));
    EXPECT_EQ(decryptString(text), u"4111111111111111");
    EXPECT_EQ(text, u"4111111111111111");

    tyxString out;
    // The target comes first and the source second; swapping them would overwrite the text to be
    // kept.
    encryptString(out, text);
    EXPECT_EQ(text, u"4111111111111111") << "the two-argument form leaves its source";
    tyxString plain;
    decryptString(plain, out);
    EXPECT_EQ(plain, text);

    tyxString empty;
    EXPECT_TRUE(encryptString(empty).isEmpty());
    EXPECT_TRUE(decryptString(empty).isEmpty());
}

TEST_F(FieldCipherTest, DecodingStopsAtABlank)
{
    const tyxString plain(u"ABCDEFGHIJKLMNOPQRSTU"); // 21 bytes: two blocks
    std::string cipher = encryptField(plain);
    ASSERT_EQ(cipher.size(), 44u);
    cipher[24] = ' '; // 24 characters decode to 18 bytes: the first block and two more
    const tyxString damaged = decryptField(cipher);
    // Only the first full block is certain. Two bytes are no block, so the test leaves open what
    // follows the first 16 characters.
    EXPECT_TRUE(damaged.startsWith(u"ABCDEFGHIJKLMNOP", 1));
    EXPECT_FALSE(damaged == plain);
}

TEST_F(FieldCipherTest, StoredValuesThatAreNotCipherTextStayPlain)
{
    const tyxString cipherOfSecret = utf8ToWide(encryptField(u"s3cret pass"));
    struct Case {
        tyxString stored;
        bool enciphered;
        const char16_t* read;
    };
    // Being Base64 of whole blocks is not enough to count as cipher text, as the row of one block
    // shows; what it deciphers to has a say as well. The last row cuts the 24 characters to 22,
    // which removes the padding. The lenient decoder would still get 16 bytes from them, but the
    // value is refused. A null "read" means that the stored text comes back as it is.
    const Case cases[] = {
        {cipherOfSecret, true, u"s3cret pass"},
        {tyxString(u"s3cret pass"), false, u"s3cret pass"},
        {tyxString(), false, u""},
        {tyxString(u"AAAAAAAAAAAAAAAAAAAAAA=="), false, u"AAAAAAAAAAAAAAAAAAAAAA=="}, // Base64 of one block
        {tyxString(u"Zm9vYmFy"), false, u"Zm9vYmFy"},                                 // Base64, not blocks
        {cipherOfSecret.left(22), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toUtf8());
        EXPECT_EQ(isFieldCipherText(c.stored), c.enciphered);
        EXPECT_EQ(decryptIfEnciphered(c.stored), c.read ? tyxString(c.read) : c.stored);
    }

    const unsigned char otherKey[16] = {9, 9, 9};
    setFieldCipherKey(otherKey);
    // The verdict depends on the key in force: a value enciphered under a former key would be
    // taken for plain text here.
    EXPECT_FALSE(isFieldCipherText(cipherOfSecret)) << "made under another key";
}

TEST_F(FieldCipherTest, SettingsPasswordIsEncipheredOrTypedByHand)
{
    // Holds a "=", which also separates name and value in the settings file, and a letter outside
    // ASCII, to show that neither is lost on the way through the file.
    const tyxString password(u"p\u00E4ss=w0rd");
    tyxIniFile written;
    tyxString stored(password);
    written.setValue(u"Connection", u"Password", encryptString(stored));
    ASSERT_TRUE(written.saveAs(utf8ToWide(folder.file("VexaWholesale.ini")), true));
    EXPECT_EQ(ScratchFolder::readBytes(folder.file("VexaWholesale.ini")).find("w0rd"), std::string::npos);

    tyxIniFile read;
    ASSERT_TRUE(read.load(utf8ToWide(folder.file("VexaWholesale.ini"))));
    EXPECT_EQ(decryptIfEnciphered(read.getValue(u"Connection", u"Password")), password);

    ScratchFolder::writeBytes(folder.file("byhand.ini"), "[Connection]\nPassword = hunter2\n");
    ASSERT_TRUE(read.load(utf8ToWide(folder.file("byhand.ini"))));
    // Asked for in small letters although the file has capitals: section and key names are matched
    // without regard to case.
    EXPECT_EQ(decryptIfEnciphered(read.getValue(u"connection", u"password")), u"hunter2");
}

TEST_F(FieldCipherTest, KeyFileIsMadeOnceAndKept)
{
    useFieldCipherKeyFile();
    const std::string data = folder.file("data");
    const std::string keyFile = data + "/field.key";
    // The data folder itself does not exist yet, so making the key has to create it too.
    ASSERT_FALSE(std::filesystem::exists(data));

    tyxString error(u"x");
    ASSERT_TRUE(fieldCipherReady(error));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(std::filesystem::file_size(keyFile), 16u);
    struct stat info {};
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    // Read and write for the owner and nothing for others, as anyone who can read the key can
    // decipher the stored fields.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::string key = ScratchFolder::readBytes(keyFile);
    const std::string cipher = encryptField(u"gift 0001");
    useFieldCipherKeyFile(); // forget what was read
    EXPECT_EQ(encryptField(u"gift 0001"), cipher) << "the same key is read back";
    EXPECT_EQ(ScratchFolder::readBytes(keyFile), key);
    EXPECT_EQ(std::filesystem::directory_iterator(data)->path().filename(), "field.key") << "no leftovers";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), std::filesystem::directory_iterator()), 1);

    // Pointing the data folder elsewhere is enough to get another key, and text enciphered under
    // the first one cannot be read with it.
    folder.useAsDataFolder(folder.file("other"));
    EXPECT_NE(encryptField(u"gift 0001"), cipher) << "each installation has its own key";
    EXPECT_NE(ScratchFolder::readBytes(folder.file("other/field.key")), key);
}

TEST_F(FieldCipherTest, WrongSizedKeyFileIsAnErrorAndKept)
{
    useFieldCipherKeyFile();
    const std::string data = folder.file("data");
    std::filesystem::create_directories(data);
    // One byte short of a key. The file must stay as it is, since it may be all that is left of
    // the real key.
    const std::string broken(15, 'k');
    ScratchFolder::writeBytes(data + "/field.key", broken);

    tyxString error;
    EXPECT_FALSE(fieldCipherReady(error));
    EXPECT_TRUE(error.contains(u"15 bytes", 1)) << error;
    EXPECT_EQ(fieldCipherError(), error);
    tyxString text(u"secret");
    EXPECT_TRUE(encryptString(text).isEmpty()) << "never enciphered under a made-up key";
    EXPECT_TRUE(decryptField("2f0hjVCkQJFDpyQ9bZE1Ag==").isEmpty());
    EXPECT_EQ(ScratchFolder::readBytes(data + "/field.key"), broken) << "the file is never replaced";

    // A key set by the program takes precedence over the broken file and also clears the error
    // kept from it.
    setFieldCipherKey(fixtureKey.data());
    EXPECT_TRUE(fieldCipherReady(error));
    EXPECT_TRUE(fieldCipherError().isEmpty());
}

} // namespace

// The key file against the check value the settings file keeps: a restore that forgot
// "field.key" must be reported, never answered with a new key or with cipher text.
#include "CoreAppFixture.h"

#include "framework/core/FieldCipher.h"
#include "framework/core/FieldCipherKey.h"
#include "framework/core/tyxIniFile.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Each test starts with a settings file that has no check value and a data folder without a key
// file. Calling useFieldCipherKeyFile makes the process forget the key it holds, so the next use
// reads the file again as a newly started program would.
class FieldCipherKeyCheckTest : public CoreAppFixture {
protected:
    void SetUp() override
    {
        CoreAppFixture::SetUp();
        useFieldCipherKeyFile();
        ScratchFolder::writeBytes(settingsFile(), "[Connection]\nDatabaseName=Shop\n");
    }
    void TearDown() override
    {
        // Drops the key of this test from the process before the scratch folder goes, so a later
        // test cannot go on using it.
        useFieldCipherKeyFile();
        CoreAppFixture::TearDown();
    }

    std::string settingsFile() const { return scratch.file("VexaRetail.ini"); }
    std::string keyFile() const { return scratch.file("field.key"); }
    // Loads the file anew on each call, so it shows what has reached the disk and not what the
    // program holds in memory.
    std::string storedCheck() const
    {
        tyxIniFile settings;
        settings.load(utf8ToWide(settingsFile()));
        return settings.getValue(u"Security", u"FieldKeyCheck").toUtf8();
    }

    // A password stored the way the program stores it, then the key forgotten by the process.
    std::string storePassword()
    {
        // Storing the password enciphers it, which also records the check value that the tests
        // with a missing or wrong key depend on.
        EXPECT_TRUE(theApplication().writeDatabaseLoginPassword(file("VexaRetail.ini"), u"s3cret"));
        const std::string cipher = encryptField(u"s3cret");
        EXPECT_FALSE(cipher.empty());
        useFieldCipherKeyFile();
        return cipher;
    }
};

TEST_F(FieldCipherKeyCheckTest, TheFirstEncipherRecordsTheCheckValue)
{
    ASSERT_FALSE(encryptField(u"x").empty());
    const std::string key = ScratchFolder::readBytes(keyFile());
    ASSERT_EQ(key.size(), 16u);
    FieldCipherKey::Key bytes{};
    std::copy(key.begin(), key.end(), bytes.begin());
    // The check value is computed again from the 16 bytes on disk, which ties the settings file to
    // this very key without the file holding it.
    EXPECT_EQ(storedCheck(), FieldCipherKey::checkValue(bytes));
    EXPECT_EQ(storedCheck().size(), 16u);
    EXPECT_EQ(ScratchFolder::readBytes(settingsFile()).find(key), std::string::npos) << "never the key itself";
    EXPECT_NE(ScratchFolder::readBytes(settingsFile()).find("DatabaseName=Shop"), std::string::npos);
}

TEST_F(FieldCipherKeyCheckTest, AnUnusedKeyMayBeReplacedByAnotherStationsKey)
{
    tyxString error;
    ASSERT_TRUE(fieldCipherReady(error)) << error; // start-up makes the key
    // Making a key records nothing; only using it does. Until then no stored secret depends on the
    // key, so the file can be overwritten with other bytes and is accepted.
    EXPECT_TRUE(storedCheck().empty()) << "nothing enciphered yet";
    const std::string firstStation(16, '\x42');
    ScratchFolder::writeBytes(keyFile(), firstStation);
    useFieldCipherKeyFile();
    const std::string cipher = encryptField(u"shared");
    EXPECT_FALSE(cipher.empty()) << fieldCipherError();
    FieldCipherKey::Key bytes{};
    std::copy(firstStation.begin(), firstStation.end(), bytes.begin());
    EXPECT_EQ(storedCheck(), FieldCipherKey::checkValue(bytes));
}

TEST_F(FieldCipherKeyCheckTest, AnOlderInstallationGetsItsCheckValueOnFirstUse)
{
    const std::string key(16, '\x5a');
    ScratchFolder::writeBytes(keyFile(), key);
    const std::string cipher = encryptField(u"x");
    // Writing the whole file anew drops the check value that encryptField has just recorded and
    // leaves only the cipher text, which is the state of an older installation.
    ScratchFolder::writeBytes(settingsFile(), "[Connection]\nPassword=" + cipher + "\n");
    useFieldCipherKeyFile();
    // Reading a stored secret proves the key: its check value is recorded then.
    EXPECT_EQ(decryptIfEnciphered(utf8ToWide(cipher)), u"x");
    EXPECT_FALSE(storedCheck().empty());
    // Forgetting the key once more makes decryptField compare the file with the check value
    // recorded a moment ago.
    useFieldCipherKeyFile();
    EXPECT_EQ(decryptField(cipher), u"x") << "the recorded value matches the key it came from";
}

TEST_F(FieldCipherKeyCheckTest, MissingKeyFileIsReportedNotReplaced)
{
    const std::string cipher = storePassword();
    // The check value stays behind in the settings file and shows that a key once existed. That is
    // what turns a missing key file from a first start into an error.
    std::filesystem::remove(keyFile());

    EXPECT_TRUE(theApplication().readDatabaseLoginPassword(file("VexaRetail.ini")).isEmpty())
        << "never the cipher text as the password";
    EXPECT_TRUE(decryptIfEnciphered(utf8ToWide(cipher)).isEmpty());
    EXPECT_TRUE(decryptField(cipher).isEmpty());
    // A new key here would make the missing file look repaired, while the stored password could no
    // longer be read.
    EXPECT_TRUE(encryptField(u"new secret").empty()) << "no new key while secrets of the old one exist";
    tyxString error;
    EXPECT_FALSE(fieldCipherReady(error));
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
    EXPECT_TRUE(error.contains(utf8ToWide(keyFile()), 1)) << error;
    EXPECT_TRUE(error.contains(u"backup", 1)) << error;
    EXPECT_NE(logText().find("cannot be deciphered"), std::string::npos) << logText();
    // The key file's own reason is a line of the log of its own, whoever showed it.
    bool logged = false;
    // A plain search would also find the reason in the middle of a longer message. Each line is
    // therefore cut after its first ": " and the rest must equal the error exactly.
    std::istringstream lines(logText());
    for (std::string line; std::getline(lines, line);)
        logged = logged || (line.find(": ") != std::string::npos && line.substr(line.find(": ") + 2) == error.toUtf8());
    EXPECT_TRUE(logged) << logText();

    // The connection password of the same file: reported, not passed on.
    tyxIniFile settings;
    // Loaded and saved, not written anew, so that the check value survives beside the added
    // password.
    ASSERT_TRUE(settings.load(file("VexaRetail.ini")));
    settings.setValue(u"Connection", u"Password", utf8ToWide(cipher));
    ASSERT_TRUE(settings.save());
    tyxString databaseName, provider, server, port, userName, sqlDialect, problem;
    // Filled beforehand to show that an unreadable password clears the output.
    tyxString password(u"old");
    int windowsAuthentication = 0, rebuild = 0;
    EXPECT_EQ(theApplication().readConnectionSettings(file("VexaRetail.ini"), databaseName, provider, server, port,
                                                      userName, password, windowsAuthentication, sqlDialect, rebuild,
                                                      &problem),
              0);
    EXPECT_TRUE(password.isEmpty());
    EXPECT_TRUE(problem.contains(utf8ToWide(keyFile()), 1)) << problem;
}

TEST_F(FieldCipherKeyCheckTest, ARestoredKeyReadsTheSecretsAgain)
{
    const std::string cipher = storePassword();
    const std::string key = ScratchFolder::readBytes(keyFile());
    std::filesystem::remove(keyFile());
    EXPECT_TRUE(decryptField(cipher).isEmpty());
    // Putting the same bytes back is enough: the failed attempt before it is not remembered, and
    // the key need not be forgotten first.
    ScratchFolder::writeBytes(keyFile(), key);
    EXPECT_EQ(theApplication().readDatabaseLoginPassword(file("VexaRetail.ini")), u"s3cret");
}

TEST_F(FieldCipherKeyCheckTest, AnotherKeyIsRefused)
{
    const std::string cipher = storePassword();
    // These 16 bytes have the right size for a key, so only the check value can show that they are
    // the wrong ones.
    ScratchFolder::writeBytes(keyFile(), std::string(16, '\x11'));
    EXPECT_TRUE(decryptIfEnciphered(utf8ToWide(cipher)).isEmpty());
    EXPECT_TRUE(encryptField(u"x").empty());
    EXPECT_TRUE(fieldCipherError().contains(u"is not the key", 1)) << fieldCipherError();
    EXPECT_EQ(ScratchFolder::readBytes(keyFile()), std::string(16, '\x11')) << "the file is never replaced";
}

TEST_F(FieldCipherKeyCheckTest, AnEncipheredPasswordWithoutCheckValueKeepsTheKeyFromBeingMade)
{
    // A settings file from before check values were kept, restored without its key.
    ScratchFolder::writeBytes(settingsFile(), "[Connection]\nPassword=2f5zdHHbRNGXqiY1fFF4Xu==\n");
    tyxString error;
    // With no check value, a password in the shape of cipher text, 24 Base64 characters for one
    // block of 16 bytes, is evidence enough that a key is missing.
    EXPECT_FALSE(fieldCipherReady(error));
    EXPECT_TRUE(encryptField(u"x").empty());
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
    EXPECT_TRUE(error.contains(u"backup", 1)) << error;
}

TEST_F(FieldCipherKeyCheckTest, DecipheringNeverMakesAKey)
{
    // No check value either: a cipher-shaped value with no key at all is still not plain text.
    const std::string cipherShaped = "2f5zdHHbRNGXqiY1fFF4Xu==";
    // Without a key the shape alone decides, so this value is held back as empty text, whereas the
    // next one does not look enciphered and passes through unchanged.
    EXPECT_TRUE(decryptIfEnciphered(utf8ToWide(cipherShaped)).isEmpty());
    EXPECT_EQ(decryptIfEnciphered(u"typed by hand"), u"typed by hand");
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
    EXPECT_TRUE(fieldCipherError().contains(u"field.key", 1)) << fieldCipherError();
}

} // namespace

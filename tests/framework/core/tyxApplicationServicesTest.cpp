// The application object's services: making the database object from the settings, the
// printer getters over a real printer settings file, installed printers, messages, the
// gateway dispatch and closing windows.
#include "CoreAppFixture.h"

#include "framework/core/FieldCipher.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxPrinterRecordManager.h"

#include <vector>

namespace {

// A database object that is only a number: the kind it was made for.
struct FakeDatabase {
    int kind;
};
// Filled by destroyFake in the order of deletion. It outlives a single test, so SetUp empties it.
std::vector<int> destroyedKinds;

// The result is no real IDatabase. It may be stored, compared and cast back, but calling a method
// through it would be undefined.
IDatabase* makeFake(int kind) { return reinterpret_cast<IDatabase*>(new FakeDatabase{kind}); }
void destroyFake(IDatabase* database)
{
    auto* fake = reinterpret_cast<FakeDatabase*>(database);
    destroyedKinds.push_back(fake->kind);
    delete fake;
}
// Gives 0 for null, so a database that was not made shows up as a wrong kind and not as a crash.
int kindOf(IDatabase* database) { return database ? reinterpret_cast<FakeDatabase*>(database)->kind : 0; }

// Swaps the database factory for the fake one during each test. The factory is static state of
// tyxApplication, so the one found at the start is kept and put back.
class ApplicationServicesTest : public CoreAppFixture {
protected:
    void SetUp() override
    {
        CoreAppFixture::SetUp();
        savedFactory = tyxApplication::getDatabaseFactory();
        tyxApplication::setDatabaseFactory({makeFake, destroyFake});
        destroyedKinds.clear();
    }
    void TearDown() override
    {
        // The base class tears down while the fake factory is still set: if the application goes
        // away there, a fake it holds must reach destroyFake, not the real deleter.
        CoreAppFixture::TearDown();
        tyxApplication::setDatabaseFactory(savedFactory);
        setMessageHook(nullptr);
    }

    // Replaces the whole settings file in the scratch folder and returns its path in the form the
    // application takes.
    tyxString writeSettings(const std::string& text)
    {
        ScratchFolder::writeBytes(scratch.file("VexaRetail.ini"), text);
        return file("VexaRetail.ini");
    }

    tyxApplication::DatabaseFactory savedFactory;
};

TEST_F(ApplicationServicesTest, OpenDatabaseMakesTheConfiguredKind)
{
    struct Case {
        const char* settings;
        int kind;
    };
    // The dialect is matched without regard to case. An empty dialect and a missing file both end
    // at 1003.
    const Case cases[] = {
        {"[CONNECTIONTYPE]\nSqlDialect=sqlite\n", 1001},
        {"[CONNECTIONTYPE]\nSqlDialect=MariaDb\n", 1002},
        {"[CONNECTIONTYPE]\nSqlDialect=SqlServer\n", 1003},
        {"[CONNECTIONTYPE]\nSqlDialect=\n", 1003},
        {nullptr, 1003}, // no settings file at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "(missing)");
        // A null text must not reach writeSettings, because a std::string cannot be built from a
        // null pointer.
        const tyxString path = c.settings ? writeSettings(c.settings) : file("missing.ini");
        ASSERT_EQ(theApplication().openDatabase(path), 1);
        EXPECT_EQ(kindOf(theApplication().getDatabase()), c.kind);
    }
    // Each new object replaced the one before, which was deleted.
    EXPECT_EQ(destroyedKinds, (std::vector<int>{1001, 1002, 1003, 1003}));
    // The first four objects went as they were replaced; the fifth is still held and goes with the
    // application.
    destroyTheApplication();
    EXPECT_EQ(destroyedKinds.size(), 5u);
}

TEST_F(ApplicationServicesTest, OpenDatabaseWithoutAFactoryMakesNothing)
{
    // An empty factory has no function to make a database with, so openDatabase has to return 0
    // and log the reason.
    tyxApplication::setDatabaseFactory({});
    EXPECT_EQ(theApplication().openDatabase(writeSettings("[CONNECTIONTYPE]\nSqlDialect=SQLITE\n")), 0);
    EXPECT_EQ(theApplication().getDatabase(), nullptr);
    EXPECT_NE(logText().find("no database factory"), std::string::npos);
}

tyxPrinterRecord printer(const char16_t* name, int kind, const char16_t* font, double size)
{
    tyxPrinterRecord record;
    record.printerName = name;
    record.kind = kind;
    record.isActive = 1;
    // Follows from the kind, so a record built here cannot contradict itself.
    record.isReceiptPrinter = kind == tyxPrinterRecord::receiptKind ? 1 : 0;
    record.port = u"COM1";
    record.fontName = font;
    record.fontSize = size;
    // The fraction is there on purpose: the file keeps whole numbers, and the test below expects 7
    // back.
    record.marginLeft = 7.9;
    record.marginTop = 2;
    record.marginRight = 3;
    record.marginBottom = 4;
    return record;
}

TEST_F(ApplicationServicesTest, PrinterGettersTakeTheFirstRecordOfTheirKind)
{
    tyxPrinterRecord out;
    // Values unlike any default, to show which fields a getter leaves alone when it finds nothing.
    out.printerName = u"as passed";
    out.kind = 77;
    // No printer has been saved yet. The getter reports false and keeps the name and kind as
    // passed, while the other fields hold the defaults checked below.
    EXPECT_FALSE(theApplication().getReceiptPrinterSettings(out));
    EXPECT_EQ(out.printerName.toUtf8(), "as passed");
    EXPECT_EQ(out.kind, 77);
    EXPECT_EQ(out.fontName.toUtf8(), "Arial");
    EXPECT_EQ(out.fontSize, 10);
    EXPECT_EQ(out.isActive, 1);
    for (double margin : {out.marginLeft, out.marginTop, out.marginRight, out.marginBottom})
        EXPECT_EQ(margin, 5);

    tyxPrinterRecordManager manager(theApplication().getPrinterSettingsPath());
    // Two records share kind 11. The getter must return "Receipts" with Courier, the first in the
    // list, and not "Second receipts".
    ASSERT_TRUE(manager.savePrinters({printer(u"Receipts", 11, u"Courier", 9), printer(u"Kitchen", 12, u"Mono", 12),
                                      printer(u"Second receipts", 11, u"Other", 14)}));
    struct Case {
        // A pointer to member lets one loop call the three getters, which have the same signature.
        bool (tyxApplication::*getter)(tyxPrinterRecord&) const;
        bool found;
        const char* name;
        const char* font;
    };
    const Case cases[] = {{&tyxApplication::getReceiptPrinterSettings, true, "Receipts", "Courier"},
                          {&tyxApplication::getKitchenPrinterSettings, true, "Kitchen", "Mono"},
                          {&tyxApplication::getReportPrinterSettings, false, "", "Arial"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxPrinterRecord record;
        EXPECT_EQ((theApplication().*c.getter)(record), c.found);
        EXPECT_EQ(record.printerName.toUtf8(), c.name);
        EXPECT_EQ(record.fontName.toUtf8(), c.font);
        // Port and margins are compared only for a record that came from the file. 7.9 comes back
        // as 7, so the fraction is cut off, not rounded to 8.
        if (c.found) {
            EXPECT_EQ(record.port.toUtf8(), "COM1");
            EXPECT_EQ(record.marginLeft, 7); // whole numbers in the file
            EXPECT_EQ(record.marginTop, 2);
        }
    }
}

TEST_F(ApplicationServicesTest, InstalledPrintersEndWithThePdfPrinter)
{
    // The entry put in beforehand must be gone afterwards: the list is replaced, not added to.
    std::vector<tyxString> printers = {u"stale"};
    EXPECT_TRUE(theApplication().getInstalledPrinters(printers));
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers.back().toUtf8(), "PDF");
    for (const tyxString& name : printers)
        EXPECT_NE(name.toUtf8(), "stale");
}

TEST_F(ApplicationServicesTest, ShowMessageIsAnErrorBox)
{
    std::vector<std::string> shown;
    setMessageHook([&shown](const tyxString& caption, const tyxString& text, MessageBoxKind kind) {
        shown.push_back(caption.toUtf8() + "|" + text.toUtf8() + "|" + std::to_string(static_cast<int>(kind)));
        return AnswerOk;
    });
    // showMessage takes the text first and the caption second, while the hook gets the caption
    // first. Swapping the two would give "Disk full|Error|3".
    theApplication().showMessage(u"Disk full", u"Error");
    EXPECT_EQ(shown, (std::vector<std::string>{"Error|Disk full|3"}));
}

TEST_F(ApplicationServicesTest, GatewayDispatchIsOwnedOnceInstalled)
{
    static int deleted = 0;
    // A static is initialised only once per process, so this assignment resets the count when the
    // test is repeated in the same run.
    deleted = 0;
    int first = 0;
    int second = 0;
    // Only the addresses matter here. The helpers are never used as objects, and the deleter just
    // counts.
    auto* a = reinterpret_cast<tyxPaymentGatewayHelper*>(&first);
    auto* b = reinterpret_cast<tyxPaymentGatewayHelper*>(&second);
    // The counter is static so that this lambda needs no capture and can convert to a plain
    // function pointer.
    auto count = [](tyxPaymentGatewayHelper*) { ++deleted; };
    EXPECT_EQ(theApplication().getPaymentGatewayHelper(), nullptr);
    theApplication().installPaymentGatewayHelper(a, count);
    EXPECT_EQ(theApplication().getPaymentGatewayHelper(), a);
    theApplication().installPaymentGatewayHelper(a, count); // the same object stays
    EXPECT_EQ(deleted, 0);
    // Installing a different helper deletes the one held, a; b is then deleted with the
    // application, which makes two.
    theApplication().installPaymentGatewayHelper(b, count);
    EXPECT_EQ(deleted, 1);
    destroyTheApplication();
    EXPECT_EQ(deleted, 2);
}

TEST_F(ApplicationServicesTest, DatabaseLoginPasswordIsStoredEnciphered)
{
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // A fixed key makes the test independent of any key file. The file is put back in charge at
    // the end, since the key setting is not tied to the application object.
    setFieldCipherKey(key);
    const tyxString path = writeSettings("[Connection]\nDatabaseName=Shop\n");
    EXPECT_TRUE(theApplication().readDatabaseLoginPassword(path).isEmpty());
    // The semicolon and "Pwd=" look like part of a connection string; the password must still come
    // back whole and not be split there.
    ASSERT_TRUE(theApplication().writeDatabaseLoginPassword(path, u"s3cret;Pwd=x"));
    const std::string stored = ScratchFolder::readBytes(scratch.file("VexaRetail.ini"));
    EXPECT_EQ(stored.find("s3cret"), std::string::npos) << stored;
    // Writing the password must leave the other entries of the file as they were.
    EXPECT_NE(stored.find("DatabaseName=Shop"), std::string::npos);
    EXPECT_EQ(theApplication().readDatabaseLoginPassword(path).toUtf8(), "s3cret;Pwd=x");
    // A value typed into the file by hand is taken as it is.
    EXPECT_EQ(theApplication().readDatabaseLoginPassword(writeSettings("[Connection]\nDatabaseLoginPassword=typed\n"))
                  .toUtf8(),
              "typed");
    // Writing needs an existing settings file and reports false without one.
    EXPECT_FALSE(theApplication().writeDatabaseLoginPassword(file("missing.ini"), u"x"));
    useFieldCipherKeyFile();
}

TEST_F(ApplicationServicesTest, CloseAllWindowsBeforeTheFrameDoesNothing)
{
    theApplication().closeAllWindows();
    EXPECT_EQ(theApplication().getMainFrame(), nullptr);
    EXPECT_TRUE(logText().empty());
}

} // namespace

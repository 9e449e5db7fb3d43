#include "app/records/OrderRecord.h"
#include "app/records/ProductRecord.h"
#include "app/shell/MainFrame.h"
#include "app/shell/StartUp.h"

#include "framework/core/App_Software.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/platform/ModalAnswers.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The whole program on the headless backend, in a data folder of its own.
class StartUpTest : public ::testing::Test {
protected:
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};
    ScopedEnvironmentVariable editionVariable{"VEXAPOS_EDITION"};

    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-start-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        data = folder + "/data";
        temporaryFolderVariable.set(folder);
        dataFolderVariable.set(data);
        editionVariable.set("");
        std::filesystem::create_directories(folder + "/shipped");
        std::ofstream(folder + "/shipped/ok.gif") << "GIF89a";
    }
    void TearDown() override
    {
        App_Software::instance()->setWholesaleEdition();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Starts the program; the frame closes itself once it is up.
    int start(std::vector<std::string>* steps = nullptr)
    {
        StartUpOptions options;
        options.headless = true;
        options.shippedImagesFolder = folder + "/shipped";
        options.platformStarted = [this] {
            native::clearModalAnswers();
            native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
        };
        options.frameShown = [this](KeltoPOSMainFrame& frame) {
            ++framesShown;
            shownCard = frame.getCardPanel().getCurrentCardName().toUtf8();
            frame.quit();
        };
        if (steps != nullptr)
            options.shutDownStep = [steps](const char* step) { steps->push_back(step); };
        return runVexaPos(options);
    }

    std::string read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
    std::string data;
    std::vector<std::string> boxes;
    int framesShown = 0;
    std::string shownCard;
};

TEST_F(StartUpTest, FirstRunMakesTheDataFolderAndDatabaseThenShowsTheLoginCard)
{
    std::vector<std::string> steps;
    EXPECT_EQ(start(&steps), 0);
    EXPECT_EQ(framesShown, 1);
    EXPECT_EQ(shownCard, "Login");
    // The first run's rebuild writes the version row: a new shop is not told its database is outdated.
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    const std::string settings = read(data + "/VexaWholesale.ini");
    EXPECT_NE(settings.find("SqlDialect=SQLITE"), std::string::npos) << settings;
    EXPECT_NE(settings.find("RebuildDatabase=N"), std::string::npos) << "the rebuild runs once";
    EXPECT_NE(settings.find("DatabaseName=" + data + "/VexaWholesale.db"), std::string::npos) << settings;
    struct stat info {};
    ASSERT_EQ(::stat((data + "/VexaWholesale.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::exists(data + "/VexaWholesale.db"));
    EXPECT_EQ(read(data + "/images/ok.gif"), "GIF89a");
    const std::string theme = read(data + "/AppTheme.ini");
    EXPECT_LT(theme.find("AvailableColors="), theme.find("DefaultColor=silver")) << theme;
    EXPECT_TRUE(std::filesystem::exists(data + "/field.key"));

    const std::vector<std::string> order = {"frame loop ended", "database disconnected", "frame destroyed",
                                            "language service shut down", "global objects shut down"};
    EXPECT_EQ(steps, order);

    // The next start finds everything in place: no box, no rebuild, the theme as stored.
    boxes.clear();
    std::ofstream(data + "/AppTheme.ini") << "[Theme]\nAvailableColors=gold\n";
    std::filesystem::remove(data + "/images/ok.gif");
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(framesShown, 2);
    EXPECT_FALSE(std::filesystem::exists(data + "/images/ok.gif")) << "an existing images folder is left alone";
}

TEST_F(StartUpTest, UnreachableDatabaseShowsTheBoxAndEndsWithOneWithoutAFrame)
{
    std::filesystem::create_directories(data);
    std::ofstream(data + "/VexaWholesale.ini")
        << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=N\n[Connection]\nDatabaseName=" << folder
        << "/no-such-folder/shop.db\n";
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(framesShown, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Connection Error: ", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("Make sure the application settings file " + data +
                            "/VexaWholesale.ini is configured with the correct database path/name"),
              std::string::npos)
        << boxes[0];
}

TEST_F(StartUpTest, EditionComesFromTheEnvironmentAndAnUnknownOneEndsWithTwo)
{
    editionVariable.set("vexasalon");
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(std::filesystem::exists(data + "/VexaSalon.ini"));
    EXPECT_TRUE(std::filesystem::exists(data + "/VexaSalon.db"));

    editionVariable.set("VexaBakery");
    boxes.clear();
    EXPECT_EQ(start(), 2);
    EXPECT_TRUE(boxes.empty());
    tyxString message;
    EXPECT_FALSE(selectEditionFromEnvironment(message));
    for (const char* edition : {"VexaCellular", "VexaGasStation", "VexaRetail", "VexaJewelry", "VexaWholesale",
                                "VexaRestaurant", "VexaSalon", "VexaRental"})
        EXPECT_NE(message.toUtf8().find(edition), std::string::npos) << edition;
}

// A counter hands the goods over at the sale; only wholesale ships them later through its
// fulfilment screens.
TEST_F(StartUpTest, ASettledSaleMovesStockInEveryEditionButWholesale)
{
    struct EditionCase {
        const char* edition;
        const char* stockAfter;
        const char* shipped;
    };
    const std::vector<EditionCase> cases = {
        {"VexaCellular", "48", "2"}, {"VexaGasStation", "48", "2"}, {"VexaRetail", "48", "2"},
        {"VexaJewelry", "48", "2"},  {"VexaWholesale", "50", "0"},  {"VexaRestaurant", "48", "2"},
        {"VexaSalon", "48", "2"},    {"VexaRental", "48", "2"},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.edition);
        editionVariable.set(c.edition);
        std::string stock, shipped, status;
        StartUpOptions options;
        options.headless = true;
        options.shippedImagesFolder = folder + "/shipped";
        options.platformStarted = [] {
            native::clearModalAnswers();
            native::setUnexpectedBoxHandler([](const std::string&) {});
        };
        options.frameShown = [&](KeltoPOSMainFrame& frame) {
            IDatabase* db = theApplication().getDatabase();
            ProductRecord product;
            product.Sku = u"MUG-100";
            product.Name = u"Coffee Mug";
            product.Price = 10;
            product.CategoryID = u"CAT1";
            product.InitialInventory = product.CurrentInventory = 50;
            tyxString error;
            EXPECT_EQ(product.save(error), 1) << error.toUtf8();
            OrderRecord order;
            order.CustomerID = u"C1";
            order.OrderStatus = u"Settled";
            order.addLine(product.tyxuid, u"MUG-100", u"", u"", u"", u"Coffee Mug", 2, 10, u"", u"", 0, 0, 0, 0, 0, 0,
                          0, u"1", u"");
            PaymentData cash;
            cash.PaymentType = u"Cash";
            cash.PaymentAmount = 20;
            EXPECT_EQ(order.save({cash}, {}, 1, 0, error), 1) << error.toUtf8();
            const auto first = [db](const tyxString& sql, const tyxString& column) {
                ReadOnlyCursor cursor;
                if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, {}) || !cursor.next())
                    return std::string("<none>");
                return cursor.getFieldValue(column).toUtf8();
            };
            stock = first(u"SELECT CurrentInventory FROM Product WHERE tyxuid = '" + product.tyxuid + u"'",
                          u"CurrentInventory");
            shipped = first(u"SELECT ShippedQuantity FROM OrderDetail", u"ShippedQuantity");
            status = first(u"SELECT OrderStatus FROM OrderHeader", u"OrderStatus");
            frame.quit();
        };
        EXPECT_EQ(runVexaPos(options), 0);
        EXPECT_EQ(status, "Settled");
        EXPECT_EQ(stock, c.stockAfter);
        EXPECT_EQ(shipped, c.shipped);
    }
}

TEST_F(StartUpTest, RefusedCipherKeyStopsBeforeTheDatabase)
{
    // Secrets were enciphered under a key whose file is gone: no new key replaces it.
    ASSERT_EQ(start(), 0);
    boxes.clear();
    // A restore that forgot the key file (a folder of its own: a key once read is kept).
    const std::string restored = folder + "/restored";
    std::filesystem::copy(data, restored, std::filesystem::copy_options::recursive);
    std::filesystem::remove(restored + "/field.key");
    std::ofstream(restored + "/VexaWholesale.ini", std::ios::app)
        << "[Security]\nFieldKeyCheck=AAAAAAAAAAAAAAAAAAAAAA==\n";
    dataFolderVariable.set(restored);
    EXPECT_EQ(start(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Key Error: ", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("field.key"), std::string::npos);
}

TEST_F(StartUpTest, ASettingsFileThatNoLongerNamesItsDatabaseIsRefused)
{
    // What a crash in the middle of the old in-place write left: cut anywhere.
    const std::string whole = "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=N\n[Connection]\nDatabaseName=" +
                              folder + "/shop.db\n";
    struct Case {
        const char* name;
        std::string bytes;
        const char* keys;
    };
    const Case cases[] = {
        // Without "SqlDialect" the program takes a server database (SQL Server).
        {"empty", "", "keys \"DatabaseName\" and \"Server\""},
        {"cut in the first section", whole.substr(0, 22), "keys \"DatabaseName\" and \"Server\""},
        {"before the database", whole.substr(0, whole.find("[Connection]")), "key \"DatabaseName\""},
        {"in the key", whole.substr(0, whole.find("Name=") + 2), "key \"DatabaseName\""},
        {"asking a rebuild", "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=Y\n", "key \"DatabaseName\""},
        {"a server database without its server",
         "[CONNECTIONTYPE]\nSqlDialect=MARIADB\nRebuildDatabase=N\n[Connection]\nDatabaseName=shop\nSer",
         "keys \"DatabaseName\" and \"Server\""},
    };
    const std::string settings = data + "/VexaWholesale.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(settings, std::ios::binary) << c.bytes;
        boxes.clear();
        framesShown = 0;
        EXPECT_EQ(start(), 1);
        EXPECT_EQ(framesShown, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("Settings Error: The settings file " + settings + " does not name its database", 0),
                  0u)
            << boxes[0];
        EXPECT_NE(boxes[0].find(c.keys), std::string::npos) << boxes[0];
        EXPECT_EQ(read(settings), c.bytes) << "the file is not rewritten";
        EXPECT_FALSE(std::filesystem::exists(data + "/VexaWholesale.db")) << "no new empty database";
        EXPECT_FALSE(std::filesystem::exists(folder + "/shop.db"));
    }
}

} // namespace

#include "app/records/OrderRecord.h"
#include "app/records/ProductRecord.h"
#include "app/shell/MainFrame.h"
#include "app/shell/DefaultUserFile.h"
#include "app/shell/StartUp.h"

#include "framework/core/App_Software.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/platform/ModalAnswers.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The folder read-only for this child alone: a read-only bind mount in a mount namespace of
// its own (as root directly, else inside a user namespace), so that root sees EROFS too.
bool mountReadOnly(const std::string& folder)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writefailures::writeFile("/proc/self/setgroups", "deny");
        writefailures::writeFile("/proc/self/uid_map", ("0 " + std::to_string(uid) + " 1").c_str());
        writefailures::writeFile("/proc/self/gid_map", ("0 " + std::to_string(gid) + " 1").c_str());
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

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
        << "/store.db\n";
    // A folder where the file should be: there, but no database opens on it.
    std::filesystem::create_directories(folder + "/store.db");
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
    std::string logged = boxes[0];
    std::replace(logged.begin(), logged.end(), '\n', ' '); // one log entry is one line
    EXPECT_NE(read(restored + "/VexaWholesaleLog.txt").find(logged), std::string::npos) << "the log keeps it";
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
        EXPECT_NE(read(data + "/VexaWholesaleLog.txt").find(boxes[0]), std::string::npos) << "the log keeps it";
        EXPECT_EQ(read(settings), c.bytes) << "the file is not rewritten";
        EXPECT_FALSE(std::filesystem::exists(data + "/VexaWholesale.db")) << "no new empty database";
        EXPECT_FALSE(std::filesystem::exists(folder + "/shop.db"));
    }
}

// Everything the program writes in its data folder is the user's alone: the log holds
// customers and order figures, the last-user file a login name.
TEST_F(StartUpTest, TheDataFolderAndEveryFileWrittenInItArePrivate)
{
    std::ofstream(folder + "/shipped/CTestTestfile.cmake") << "subdirs()";
    std::ofstream(folder + "/shipped/cmake_install.cmake") << "# install";
    std::ofstream(folder + "/shipped/notes.gif") << "not a picture";
    std::ofstream(folder + "/shipped/logo.png") << "\x89PNG\r\n\x1a\nrest";
    std::filesystem::create_directories(folder + "/shipped/CMakeFiles");
    StartUpOptions options;
    options.headless = true;
    options.shippedImagesFolder = folder + "/shipped";
    options.platformStarted = [] {
        native::clearModalAnswers();
        native::setUnexpectedBoxHandler([](const std::string&) {});
    };
    options.frameShown = [](KeltoPOSMainFrame& frame) {
        theApplication().writeLog(u"a line of the log");
        frame.quit();
    };
    ASSERT_EQ(runVexaPos(options), 0);
    // What a login writes.
    ASSERT_TRUE(saveDefaultUser(utf8ToWide(data), u"ADMIN"));

    const auto modeOf = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777u;
    };
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data + "/images"), 0700u);
    for (const char* name : {"VexaWholesaleLog.txt", "defaultuser.dat", "AppTheme.ini", "VexaWholesale.ini",
                             "VexaWholesale.db", "field.key"})
        EXPECT_TRUE(std::filesystem::exists(data + "/" + name)) << name;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string path = entry.path().string();
        if (entry.is_directory())
            EXPECT_EQ(modeOf(path), 0700u) << path;
        else
            EXPECT_EQ(modeOf(path), 0600u) << path;
        if (entry.path().parent_path() == data + "/images")
            files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"logo.png", "ok.gif"})) << "only the program's pictures";

    // A folder the user made himself keeps the mode he gave it.
    std::filesystem::remove_all(data);
    ASSERT_EQ(::mkdir(data.c_str(), 0750), 0);
    ASSERT_EQ(::chmod(data.c_str(), 0750), 0);
    ASSERT_EQ(runVexaPos(options), 0);
    EXPECT_EQ(modeOf(data), 0750u);
    EXPECT_EQ(modeOf(data + "/VexaWholesaleLog.txt"), 0600u);
}


// A database file that opened but cannot be used is named with what SQLite said and what
// to do, in the box and in the log; the settings file is blamed only when the file cannot
// be found or opened.
TEST_F(StartUpTest, ADatabaseFileThatCannotBeUsedIsNamedWithWhatToDo)
{
    ASSERT_EQ(start(), 0);
    const std::string good = folder + "/good.db";
    std::filesystem::copy_file(data + "/VexaWholesale.db", good);
    const std::string store = folder + "/store";
    const std::string database = store + "/shop.db";
    const std::string settings = data + "/VexaWholesale.ini";
    const std::string damaged = "Connection Error: The database file " + database + " is damaged (";
    enum class Way { inProcess, readOnlyStore, fileSizeLimit };
    struct Case {
        const char* name;
        std::function<void()> make;
        Way way;
        std::string box;
    };
    const auto copyGood = [&] {
        std::filesystem::copy_file(good, database, std::filesystem::copy_options::overwrite_existing);
    };
    const Case cases[] = {
        {"cut",
         [&] {
             copyGood();
             std::filesystem::resize_file(database, std::filesystem::file_size(database) / 3);
         },
         Way::inProcess, damaged + "database disk image is malformed). Restore it from a backup."},
        {"random bytes",
         [&] {
             std::mt19937 random(53);
             std::string bytes(65536, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             std::ofstream(database, std::ios::binary) << bytes;
         },
         Way::inProcess, damaged + "file is not a database). Restore it from a backup."},
        {"read-only", copyGood, Way::readOnlyStore,
         "Connection Error: The database file " + database +
             " is read-only (attempt to write a readonly database). Let this user write the file and its folder, "
             "then start the program again."},
        // RLIMIT_FSIZE stands for the full disk (no small file system can be made
        // unprivileged): the write of the shared-memory file fails with EFBIG.
        {"full disk", copyGood, Way::fileSizeLimit,
         "Connection Error: The disk holding " + database + " is full (database or disk is full (disk I/O error)). "
                                                            "Make room on it, then start the program again."},
        {"missing", [] {}, Way::inProcess,
         "Database Error: The database file " + store + "/gone/shop.db named in " + settings +
             " was not found. Restore it, or remove the settings file to start a new shop."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        std::ofstream(settings, std::ios::trunc)
            << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=N\n[Connection]\nDatabaseName="
            << (std::string(c.name) == "missing" ? store + "/gone/shop.db" : database) << "\n";
        c.make();
        const std::string before = std::filesystem::exists(database) ? read(database) : std::string();
        boxes.clear();
        framesShown = 0;
        std::string box;
        if (c.way == Way::readOnlyStore) {
            const std::string boxFile = folder + "/box.txt";
            ChildProcess child([&](auto) {
                if (!mountReadOnly(store))
                    ::_exit(77);
                const int code = start();
                std::ofstream(boxFile) << (boxes.empty() ? std::string() : boxes.front());
                ::_exit(code == 1 && framesShown == 0 && boxes.size() == 1 ? 0 : 1);
            });
            ASSERT_TRUE(child.started() && child.wait());
            if (WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 77) {
                ADD_FAILURE() << "no read-only mount could be made here";
                continue;
            }
            EXPECT_TRUE(WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0);
            box = read(boxFile);
        } else {
            rlimit previous {};
            ::getrlimit(RLIMIT_FSIZE, &previous);
            if (c.way == Way::fileSizeLimit) {
                const rlimit small{16 * 1024, previous.rlim_max};
                ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            }
            EXPECT_EQ(start(), 1);
            ::setrlimit(RLIMIT_FSIZE, &previous);
            EXPECT_EQ(framesShown, 0);
            ASSERT_EQ(boxes.size(), 1u);
            box = boxes.front();
        }
        EXPECT_EQ(box, c.box);
        const std::string log = read(data + "/VexaWholesaleLog.txt");
        const std::string told = c.box.substr(c.box.find(": ") + 2);
        EXPECT_NE(log.find(told.substr(0, told.find('\n'))), std::string::npos) << log;
        if (!before.empty()) {
            EXPECT_EQ(read(database), before) << "the file is left as it was";
        }
    }
}

// A new shop's database of 0 bytes (made before the first rebuild got to it) is built
// without calling it outdated.
TEST_F(StartUpTest, AnEmptyDatabaseFileIsBuiltWithoutAWarning)
{
    std::filesystem::create_directories(data);
    std::ofstream(data + "/VexaWholesale.ini") << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=N\n"
                                                  "[Connection]\nDatabaseName=" << data << "/VexaWholesale.db\n";
    std::ofstream(data + "/VexaWholesale.db").close();
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(shownCard, "Login");
    boxes.clear();
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(boxes.empty()) << "the version row was written: " << boxes.front();
}

// The settings file of a data folder that cannot be written: the system's reason.
TEST_F(StartUpTest, ASettingsFileThatCannotBeWrittenGivesTheSystemsReason)
{
    std::filesystem::create_directories(data);
    const std::string boxFile = folder + "/box.txt";
    ChildProcess child([&](auto) {
        if (!mountReadOnly(data))
            ::_exit(77);
        const int code = start();
        std::ofstream(boxFile) << (boxes.empty() ? std::string() : boxes.front());
        ::_exit(code);
    });
    ASSERT_TRUE(child.started() && child.wait());
    ASSERT_TRUE(WIFEXITED(child.status()));
    ASSERT_NE(WEXITSTATUS(child.status()), 77) << "no read-only mount could be made here";
    EXPECT_EQ(WEXITSTATUS(child.status()), 1);
    EXPECT_EQ(read(boxFile), "Settings Error: The settings file " + data +
                                 "/VexaWholesale.ini cannot be written: Read-only file system");
}

// A settings file of an earlier run names the shop's database: when that file is not where
// it says (moved, renamed, on a disk not mounted) or the name is no usable path, the
// program says so and ends; no new empty database is made in its place or elsewhere.
TEST_F(StartUpTest, ADatabaseTheSettingsNameIsNeverReplacedByANewOne)
{
    const std::string settings = data + "/VexaWholesale.ini";
    const std::string ownDatabase = data + "/VexaWholesale.db";
    const auto notFound = [&](const std::string& path) {
        return "Database Error: The database file " + path + " named in " + settings +
               " was not found. Restore it, or remove the settings file to start a new shop.";
    };
    const auto unusable = [&](const std::string& name) {
        return "Database Error: The database name \"" + name + "\" in " + settings +
               " is not an absolute path of a folder this user can write. Correct \"DatabaseName\" of section "
               "\"Connection\", or remove the settings file to start a new shop.";
    };
    const std::string garbled = std::string("\x8f\x01q\xc3(\x7f") + "shop.db";
    struct Case {
        const char* name;
        std::string databaseName; // empty: the first run's own
        const char* rebuild;
        std::string box;
    };
    const Case cases[] = {
        {"removed after the first run", "", "N", notFound(ownDatabase)},
        {"on a disk not mounted", folder + "/mnt/shop/shop.db", "N", notFound(folder + "/mnt/shop/shop.db")},
        {"relative", "shop.db", "N", unusable("shop.db")},
        {"relative, a build asked", "shop.db", "Y", unusable("shop.db")},
        {"random bytes", garbled, "N", ""},
        {"a build asked in a folder that is not there", folder + "/gone/shop.db", "Y",
         unusable(folder + "/gone/shop.db")},
    };
    const std::string workingFolder = folder + "/cwd";
    std::filesystem::create_directories(workingFolder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(workingFolder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data);
        boxes.clear();
        ASSERT_EQ(start(), 0) << "the first run makes the database";
        std::filesystem::remove(ownDatabase);
        std::filesystem::remove(ownDatabase + "-wal");
        std::filesystem::remove(ownDatabase + "-shm");
        if (!c.databaseName.empty())
            std::ofstream(settings, std::ios::binary | std::ios::trunc)
                << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=" << c.rebuild
                << "\n[Connection]\nDatabaseName=" << c.databaseName << "\n";
        const std::string settingsBefore = read(settings);
        boxes.clear();
        framesShown = 0;
        EXPECT_EQ(start(), 1);
        EXPECT_EQ(framesShown, 0);
        ASSERT_EQ(boxes.size(), 1u);
        if (c.box.empty())
            EXPECT_EQ(boxes[0].rfind("Database Error: The database name \"", 0), 0u) << boxes[0];
        else
            EXPECT_EQ(boxes[0], c.box);
        const std::string told = boxes[0].substr(boxes[0].find(": ") + 2);
        EXPECT_NE(read(data + "/VexaWholesaleLog.txt").find(told), std::string::npos) << "the log keeps it";
        EXPECT_FALSE(std::filesystem::exists(ownDatabase));
        if (!c.databaseName.empty() && c.databaseName[0] == '/') {
            EXPECT_FALSE(std::filesystem::exists(c.databaseName));
        }
        EXPECT_TRUE(std::filesystem::is_empty(workingFolder)) << "nothing made in the working folder";
        EXPECT_EQ(read(settings), settingsBefore) << "the settings file is left as it was";
    }
    std::filesystem::current_path(previous);
}

// A new database that cannot be built (a full disk, here a file-size limit) is named in a
// box and ends the program; nothing of it is kept, and the next start builds it anew.
TEST_F(StartUpTest, ADatabaseBuildThatFailsIsShownAndLeavesNothingHalfMade)
{
    const std::string database = data + "/VexaWholesale.db";
    rlimit previous {};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const rlimit small{64 * 1024, previous.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int code = start();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(framesShown, 0);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string said = "Database Error: The database " + database + " could not be made: ";
    EXPECT_EQ(boxes[0].rfind(said, 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("The disk holding " + data + " is full"), std::string::npos) << boxes[0];
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(database + suffix)) << suffix;
    EXPECT_NE(read(data + "/VexaWholesale.ini").find("RebuildDatabase=Y"), std::string::npos)
        << "the next start builds it";

    boxes.clear();
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(shownCard, "Login");
}

// Pictures are written whole: one a kill or a full disk left empty or cut is written again at
// the next start; one the shop put in place of a shipped one stays.
TEST_F(StartUpTest, PicturesLeftEmptyOrCutAreWrittenAgain)
{
    const std::string whole = "GIF89a" + std::string(4000, 'p');
    for (const char* name : {"empty.gif", "cut.gif", "own.gif"})
        std::ofstream(folder + "/shipped/" + name, std::ios::binary) << whole;
    // A first copy a kill ended: its unfinished folder is not taken for the pictures.
    std::filesystem::create_directories(data + "/images.new");
    std::ofstream(data + "/images.new/cut.gif", std::ios::binary) << whole.substr(0, 10);
    ASSERT_EQ(start(), 0);
    EXPECT_FALSE(std::filesystem::exists(data + "/images.new"));
    for (const char* name : {"empty.gif", "cut.gif", "own.gif"})
        EXPECT_EQ(read(data + "/images/" + name), whole) << name;

    std::ofstream(data + "/images/empty.gif", std::ios::trunc).close();
    std::ofstream(data + "/images/cut.gif", std::ios::binary | std::ios::trunc) << whole.substr(0, 1000);
    std::ofstream(data + "/images/own.gif", std::ios::binary | std::ios::trunc) << "GIF89a-the-shop's";
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(read(data + "/images/empty.gif"), whole);
    EXPECT_EQ(read(data + "/images/cut.gif"), whole);
    EXPECT_EQ(read(data + "/images/own.gif"), "GIF89a-the-shop's");
}

// The temporary copy a kill left in the middle of a settings save goes at the next start;
// other files, and a copy another program may be writing right now, stay.
TEST_F(StartUpTest, ASettingsCopyAKillLeftIsRemovedAtTheNextStart)
{
    ASSERT_EQ(start(), 0);
    const std::string left = data + "/VexaWholesale.ini.Ab12Cd";
    const std::string fresh = data + "/VexaWholesale.ini.Zz99Yy";
    const std::string alsoLeft = data + "/VexaWholesale.ini.qwErty";
    // Copies a person made and named.
    const std::vector<std::string> kept = {data + "/VexaWholesale.ini.backup", data + "/VexaWholesale.ini.Backup",
                                           data + "/VexaWholesale.ini.BACKUP", data + "/VexaWholesale.ini.bak",
                                           data + "/VexaWholesale.ini.2026-12-01"};
    std::vector<std::string> all = kept;
    all.insert(all.end(), {left, alsoLeft, fresh});
    for (const std::string& path : all) {
        std::ofstream(path) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n";
        if (path != fresh)
            std::filesystem::last_write_time(path,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ASSERT_EQ(start(), 0);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(alsoLeft));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "perhaps another program's save in progress";
    for (const std::string& path : kept)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_NE(read(data + "/VexaWholesaleLog.txt").find("The unfinished settings copy " + left + " was removed."),
              std::string::npos);
}

} // namespace

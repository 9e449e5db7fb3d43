#pragma once
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/TestFolders.h"

#include "app/records/CustomerRecord.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentGatewayRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/sales/SalesScreens.h"
#include "app/sales/tyxPaymentGatewayHelper.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxIniFile.h"
#include "framework/database/tyxDatabase.h"

#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A headless platform, a fresh application object with its folders in the test's folder,
// the sales folder installed as main installs it (the gateway dispatch, the panel's
// screens), a settings file pointing at the card service stand-in that scripts/test
// starts, a SQLite shop database with the payment tables and a fixed field-cipher key.
// Every ownerless box is recorded (and answered OK).
class SalesFixture : public WindowFixture {
protected:
    struct Box {
        std::string caption;
        std::string text;
        MessageBoxKind kind;
    };

    void SetUp() override
    {
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        const tyxString data = utf8ToWide(folder.string());
        // The build's own pictures when there are any, so buttons show them.
        const std::string pictures = buildPicturesFolder();
        const tyxString images = !pictures.empty() ? utf8ToWide(pictures) : data + u"/images";
        theApplication().initFolders(data, images, data + u"/Vexa.ini");
        static const unsigned char key[16] = {0x21, 0x43, 0x65, 0x87, 0xa9, 0xcb, 0xed, 0x0f,
                                              0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0};
        setFieldCipherKey(key);
        setMessageHook([this](const tyxString& caption, const tyxString& text, MessageBoxKind kind) {
            boxes.push_back({caption.toUtf8(), text.toUtf8(), kind});
            return kind == MessageBoxKind::YesNo ? AnswerYes : AnswerOk;
        });
        installSalesScreens();
        writeSettings(standIn(), true);
    }

    void TearDown() override
    {
        clearAdminScreenOpeners();
        setAfterLoginHook(nullptr);
        theApplication().setDatabase(nullptr, false);
        database.reset();
        useFieldCipherKeyFile();
        WindowFixture::TearDown();
    }

    struct StandIn {
        std::string host, testHost, caFile, requests;
        bool present() const { return !host.empty() && !testHost.empty() && !caFile.empty() && !requests.empty(); }
    };
    static StandIn standIn()
    {
        auto get = [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        };
        return {get("VEXA_GATEWAY_HOST"), get("VEXA_GATEWAY_TEST_HOST"), get("VEXA_GATEWAY_CA_FILE"),
                get("VEXA_GATEWAY_REQUESTS")};
    }
    // Fails the test when scripts/test did not start the stand-in.
    void requireStandIn()
    {
        if (!standIn().present())
            GTEST_FAIL() << "the card service stand-in is not running: run the tests through scripts/test";
    }

    // The settings file: both hosts, short time-outs, and the stand-in's certificate as a
    // trusted authority when trusted is set.
    void writeSettings(const StandIn& server, bool trusted, const std::string& productionHost = "<stand-in>")
    {
        tyxIniFile settings;
        settings.setValue(u"PaymentGateway", u"ProductionHost",
                          utf8ToWide(productionHost == "<stand-in>" ? server.host : productionHost));
        settings.setValue(u"PaymentGateway", u"TestHost", utf8ToWide(server.testHost));
        // Short enough that the stand-in's 4-second reply times out, long enough for a TLS
        // exchange on a machine loaded by a sanitized run.
        settings.setValue(u"PaymentGateway", u"ConnectTimeout", u"5");
        settings.setValue(u"PaymentGateway", u"Timeout", u"3");
        settings.setValue(u"Security", u"CAFile", trusted ? utf8ToWide(server.caFile) : tyxString());
        ASSERT_TRUE(settings.saveAs(theApplication().getSettingsPath(), true));
    }

    // A login id no other test sends, so the test finds its own requests among all.
    tyxString uniqueLogin() const
    {
        return utf8ToWide("login-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    struct Request {
        int port = 0;
        std::string method, path, query, body, contentType;
    };
    // The stand-in's records of requests whose body holds the text, in the order received.
    static std::vector<Request> requestsHolding(const std::string& text)
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(standIn().requests))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<Request> found;
        for (const auto& file : files) {
            std::ifstream in(file);
            std::stringstream content;
            content << in.rdbuf();
            const std::string json = content.str();
            Request request;
            request.port = std::stoi(field(json, "port"));
            request.method = field(json, "method");
            request.path = field(json, "path");
            request.query = field(json, "query");
            request.body = field(json, "body");
            request.contentType = field(json, "contentType");
            if (request.body.find(text) != std::string::npos)
                found.push_back(request);
        }
        return found;
    }
    static int portOf(const std::string& host) { return std::stoi(host.substr(host.rfind(':') + 1)); }

    void openShopDatabase()
    {
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        const tyxString path = utf8ToWide((folder / "shop.db").string());
        ASSERT_EQ(database->connect(path, u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
        ASSERT_EQ(PaymentGatewayRecord::createTable(database.get()), 1);
        ASSERT_EQ(PaymentMethodRecord::createTable(database.get()), 1);
        ASSERT_EQ(GiftCertificateRecord::createTable(database.get()), 1);
        ASSERT_EQ(CustomerRecord::createTable(database.get()), 1);
        ASSERT_EQ(OrderPaymentRecord::createTable(database.get()), 1);
        ASSERT_EQ(OrderRecord::createTables(database.get()), 1);
    }
    sqlite3* raw() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    // The first row of a query, its columns joined by "|"; "<none>" when there is none.
    std::string single(const std::string& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<none>";
        if (sqlite3_prepare_v2(raw(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(raw());
            return result;
        }
        if (sqlite3_step(statement) == SQLITE_ROW) {
            result.clear();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                result += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
        }
        sqlite3_finalize(statement);
        return result;
    }
    // "table.column" of every stored value holding the text, as stored or deciphered.
    std::vector<std::string> columnsHolding(const std::string& text) const
    {
        std::vector<std::string> tables, found;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw(), "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement,
                               nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(raw());
            return found;
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        for (const std::string& table : tables) {
            const std::string sql = "SELECT * FROM \"" + table + "\"";
            if (sqlite3_prepare_v2(raw(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
                ADD_FAILURE() << sql << ": " << sqlite3_errmsg(raw());
                continue;
            }
            while (sqlite3_step(statement) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    const auto* value = sqlite3_column_text(statement, i);
                    if (value == nullptr)
                        continue;
                    const std::string stored(reinterpret_cast<const char*>(value));
                    const std::string deciphered = decryptIfEnciphered(utf8ToWide(stored)).toUtf8();
                    if (stored.find(text) != std::string::npos || deciphered.find(text) != std::string::npos)
                        found.push_back(table + "." + sqlite3_column_name(statement, i));
                }
            sqlite3_finalize(statement);
        }
        return found;
    }

    void addPaymentMethod(const char16_t* name, const char16_t* type)
    {
        PaymentMethodRecord method;
        method.Name = name;
        method.PaymentType = type;
        tyxString error;
        ASSERT_EQ(method.save(error), 1) << error.toUtf8();
    }

    // Every text the recorded boxes and the log hold, for "never shown" checks.
    std::string everythingShown() const
    {
        std::string all;
        for (const Box& box : boxes)
            all += box.caption + "\n" + box.text + "\n";
        std::ifstream log(theApplication().getLogPath().toUtf8());
        std::stringstream content;
        content << log.rdbuf();
        return all + content.str();
    }

    std::vector<Box> boxes;
    std::unique_ptr<tyxDatabase> database;

private:
    // The text of a flat JSON member (strings with the escapes json.dump writes, or numbers).
    static std::string field(const std::string& json, const std::string& name)
    {
        const std::string keyText = "\"" + name + "\": ";
        std::size_t at = json.find(keyText);
        if (at == std::string::npos)
            return "";
        at += keyText.size();
        if (json[at] != '"') {
            std::size_t end = json.find_first_of(",}", at);
            return json.substr(at, end - at);
        }
        std::string out;
        for (std::size_t i = at + 1; i < json.size() && json[i] != '"'; ++i) {
            if (json[i] == '\\' && i + 1 < json.size()) {
                ++i;
                out += json[i] == 'n' ? '\n' : json[i];
            } else {
                out += json[i];
            }
        }
        return out;
    }
};

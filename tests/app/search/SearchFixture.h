#pragma once
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/DialogScriptOver.h"

#include "app/records/CustomerRecord.h"
#include "app/records/SchemaCreation.h"
#include "framework/database/tyxDatabase.h"
#include "framework/ui/tyxButton.h"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A headless platform, a fresh application object, and a shop database file made by the
// program's own schema creation.
class SearchDatabaseFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        const tyxString data = utf8ToWide(folder.string());
        const std::string pictures = buildPicturesFolder();
        const tyxString images = !pictures.empty() ? utf8ToWide(pictures) : data + u"/images";
        theApplication().initFolders(data, images, data + u"/Vexa.ini");
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(utf8ToWide((folder / "shop.db").string()), u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
        tyxString reason;
        ASSERT_TRUE(createAllTables(database.get(), reason)) << reason.toUtf8();
    }

    void TearDown() override
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        WindowFixture::TearDown();
    }

    sqlite3* raw() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    void exec(const std::string& sql) const
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    // The rows of a query, columns joined by "|", rows by ";".
    std::string rows(const std::string& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(raw());
            return "<error>";
        }
        std::string result;
        bool first = true;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            result += first ? "" : ";";
            first = false;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                result += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
        }
        sqlite3_finalize(statement);
        return result;
    }
    tyxString addCustomer(const char16_t* first, const char16_t* last, const char16_t* address = u"",
                          const char16_t* telephone = u"")
    {
        CustomerRecord customer;
        customer.FirstName = first;
        customer.LastName = last;
        customer.AddressLine1 = address;
        customer.Telephone = telephone;
        tyxString error;
        EXPECT_EQ(customer.save(error), 1) << error.toUtf8();
        return customer.tyxuid;
    }

    std::unique_ptr<tyxDatabase> database;
};

// Dialogs run modally over a frame while a script acts on them on the frame's timer ticks
// (posted clicks and keys, as the user would). Boxes no answer was queued for, and boxes
// shown through the message hook, are recorded as "caption: text" and answered as closed.
class SearchFixture : public DialogScriptOver<SearchDatabaseFixture> {
protected:
    void SetUp() override
    {
        DialogScriptOver<SearchDatabaseFixture>::SetUp();
        if (HasFatalFailure())
            return;
        setMessageHook([this](const tyxString& caption, const tyxString& text, MessageBoxKind) {
            shown.push_back(caption.toUtf8() + ": " + text.toUtf8());
            return AnswerOk;
        });
    }

};

#pragma once
#include "tests/framework/ui/WindowFixture.h"

#include "app/records/CustomerRecord.h"
#include "app/records/SchemaCreation.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/Timers.h"
#include "framework/ui/tyxButton.h"

#include <sqlite3.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A headless platform, a fresh application object, and a shop database file made by the
// program's own schema creation. Dialogs run modally over a frame while a script acts on
// them on the frame's timer ticks (posted clicks and keys, as the user would). Boxes no
// answer was queued for are recorded as "caption: text" and answered as closed.
class SearchFixture : public WindowFixture {
protected:
    using Step = std::function<void(tyxWindow& dialog, native::WindowHandle handle)>;

    void SetUp() override
    {
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        const tyxString data = utf8ToWide(folder.string());
        const char* build = std::getenv("VEXA_BUILD_DIR");
        const std::string pictures = build ? std::string(build) + "/images" : std::string();
        const tyxString images = !pictures.empty() && std::filesystem::exists(pictures + "/ok.gif")
                                     ? utf8ToWide(pictures)
                                     : data + u"/images";
        theApplication().initFolders(data, images, data + u"/Vexa.ini");
        native::setUnexpectedBoxHandler([this](const std::string& text) { shown.push_back(text); });
        setMessageHook([this](const tyxString& caption, const tyxString& text, MessageBoxKind) {
            shown.push_back(caption.toUtf8() + ": " + text.toUtf8());
            return AnswerOk;
        });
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

    // Runs open (which shows a dialog modally over the frame it is given) under the script.
    void run(std::vector<Step> script, const std::function<void(tyxFrame&)>& open)
    {
        tyxFrame main;
        frame() = &main;
        steps().assign(script.begin(), script.end());
        openedWindows().clear();
        idleTicks() = 0;
        native::setTimer(main.getHandle(), 1, 10, &tick);
        open(main);
        native::killTimer(main.getHandle(), 1);
        EXPECT_TRUE(steps().empty()) << "steps left: the dialog closed early";
        steps().clear();
        frame() = nullptr;
    }

    static void clickAt(native::WindowHandle handle, const tyxRect& r)
    {
        native::postInput(handle, mouse(native::MessageCode::leftButtonDown, r.x + r.width / 2, r.y + r.height / 2));
        native::postInput(handle, mouse(native::MessageCode::leftButtonUp, r.x + r.width / 2, r.y + r.height / 2));
    }
    static void doubleClickAt(native::WindowHandle handle, const tyxRect& r)
    {
        clickAt(handle, r);
        native::postInput(handle,
                          mouse(native::MessageCode::leftButtonDoubleClick, r.x + r.width / 2, r.y + r.height / 2));
        native::postInput(handle, mouse(native::MessageCode::leftButtonUp, r.x + r.width / 2, r.y + r.height / 2));
    }
    template <typename Dialog>
    static Step click(std::function<const tyxComponent&(Dialog&)> target)
    {
        return [target](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            const tyxRect bounds = target(*dialog).getBounds();
            ASSERT_GT(bounds.width, 0) << "not laid out";
            clickAt(h, bounds);
        };
    }
    static Step pressKey(int virtualKey)
    {
        return [virtualKey](tyxWindow&, native::WindowHandle h) {
            const native::Message message = key(virtualKey);
            native::postInput(h, message);
            native::translateMessage(message);
        };
    }
    static Step type(const std::u16string& text)
    {
        return [text](tyxWindow&, native::WindowHandle h) {
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }
    template <typename Dialog>
    static Step with(std::function<void(Dialog&)> action)
    {
        return [action](tyxWindow& w, native::WindowHandle) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            action(*dialog);
        };
    }
    // Writes the active dialog as "<name>.png" into $VEXA_SCREENSHOT_DIR when it is set,
    // else into the build folder's "screenshots".
    static Step snapshot(const std::string& name)
    {
        return [name](tyxWindow& w, native::WindowHandle h) {
            const char* target = std::getenv("VEXA_SCREENSHOT_DIR");
            const char* build = std::getenv("VEXA_BUILD_DIR");
            std::string folder = target && *target ? target : build ? std::string(build) + "/screenshots" : "";
            if (folder.empty())
                return;
            std::filesystem::create_directories(folder);
            w.repaint();
            EXPECT_TRUE(native::writeWindowPng(h, folder + "/" + name + ".png"));
        };
    }

    std::vector<std::string> shown;
    std::unique_ptr<tyxDatabase> database;

private:
    static std::deque<Step>& steps()
    {
        static std::deque<Step> queue;
        return queue;
    }
    static std::vector<native::WindowHandle>& openedWindows()
    {
        static std::vector<native::WindowHandle> handles;
        return handles;
    }
    static int& idleTicks()
    {
        static int count = 0;
        return count;
    }
    static tyxFrame*& frame()
    {
        static tyxFrame* current = nullptr;
        return current;
    }
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        native::WindowHandle handle = native::getActiveWindow();
        // The headless backend activates no window when a nested dialog closes: the
        // dialog beneath it is then the one the script goes on with.
        auto& seen = openedWindows();
        if (handle != native::noWindow && native::getUserData(handle) != nullptr
            && (seen.empty() || seen.back() != handle))
            seen.push_back(handle);
        if (handle == native::noWindow || native::getUserData(handle) == nullptr) {
            while (!seen.empty() && native::getUserData(seen.back()) == nullptr)
                seen.pop_back();
            if (seen.empty())
                return;
            handle = seen.back();
        }
        auto* window = static_cast<tyxWindow*>(native::getUserData(handle));
        if (window == nullptr || window == frame())
            return;
        if (steps().empty()) {
            if (++idleTicks() == 500) {
                ADD_FAILURE() << "the dialog stayed open after the script";
                native::Message close;
                close.code = native::MessageCode::close;
                native::postMessage(handle, close);
                idleTicks() = 0;
            }
            return;
        }
        idleTicks() = 0;
        Step step = std::move(steps().front());
        steps().pop_front();
        step(*window, handle);
    }
};

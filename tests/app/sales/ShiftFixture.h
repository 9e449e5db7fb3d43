/*
 * Prepares a shop with a logged-in employee on top of the scripted-dialog fixture, and turns what
 * a test produces into plain strings it can compare. Setup runs in a fixed order: the database is
 * opened, the tables are created, the employee is saved, and the key from that save goes into the
 * login. The answer helpers only build steps; nothing happens until a step is called with a
 * window.
 */
#pragma once
#include "DialogScript.h"

#include "app/records/CurrencyDenominationsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/SchemaCreation.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/widgets/tyxGrid.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

// Every table of the shop in a SQLite file, an employee "ann" (password "pw") logged in,
// and helpers for the password prompt and the printouts.
class ShiftFixture : public DialogScript {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        // A failed ASSERT in a called function returns from that function only, so setup has to
        // stop itself here and after opening the database.
        if (HasFatalFailure())
            return;
        openShopDatabase();
        if (HasFatalFailure())
            return;
        // openShopDatabase has already created some tables, so this call must succeed when they
        // exist.
        ASSERT_TRUE(createAllTables(database.get()));
        annKey = addEmployee(u"Ann", u"Lee", u"ann", u"pw");
        theApplication().setCurrentUser(annKey, u"ann", u"pw");
    }

    tyxString addEmployee(const char16_t* first, const char16_t* last, const char16_t* user, const char16_t* password)
    {
        EmployeeRecord employee;
        employee.FirstName = first;
        employee.LastName = last;
        employee.UserName = user;
        employee.setPassword(password);
        tyxString error;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void; a uid is
        // returned even after a failed save.
        EXPECT_EQ(employee.save(error), 1) << error.toUtf8();
        return employee.getUid();
    }

    // The answer to the password prompt, typed and confirmed with Enter.
    static Step answerPassword(const char16_t* password)
    {
        // The step keeps the pointer, not a copy, so the password must outlive it, as a string
        // literal does.
        return [password](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetStringDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "no password prompt";
            EXPECT_EQ(prompt->getField().isPasswordMode(), 1);
            EXPECT_EQ(prompt->getTitle().toUtf8(), "Cashier In...");
            prompt->getField().setText(password);
            const native::Message message = key(native::vk::returnKey);
            native::postInput(h, message);
        };
    }
    static Step answerNext(int code, const std::string& text = "")
    {
        // Text is captured by value because the argument may be a temporary that is gone when the
        // step runs. The window itself is left alone.
        return [code, text](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, text}); };
    }

    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        // With an error code, a missing prints folder gives an empty list instead of an exception.
        // The order of the files is unspecified.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
            files.push_back(entry.path());
        return files;
    }
    static std::string pdfText(const std::filesystem::path& pdf)
    {
        std::string output;
        // Errors are discarded, so a failed conversion gives empty text.
        if (FILE* pipe = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
                output.append(buffer, got);
            ::pclose(pipe);
        }
        // Runs of spaces from the layout shrink to one, so "Total    5" becomes "Total 5"; line
        // breaks stay.
        std::string out;
        for (char c : output)
            if (!(c == ' ' && !out.empty() && out.back() == ' '))
                out += c;
        return out;
    }

    // Today moved by some days, YYYYMMDD in local time as the program's dates are.
    static tyxString dayFromToday(int days)
    {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The day may leave the month's range; mktime normalises it, so January 31 plus 1 becomes
        // 32 and then February 1. Noon keeps a one-hour clock change from moving the date.
        local.tm_mday += days;
        local.tm_hour = 12;
        std::mktime(&local);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d", &local);
        return utf8ToWide(text);
    }
    void exec(const std::string& sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << message;
    }
    // A grid's column down its rows, joined by ",".
    static std::string column(tyxGrid& grid, const char16_t* name)
    {
        std::string text;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            // A new cell for each row, so no text carries over; an empty cell keeps its comma.
            tyxString cell;
            grid.getCellText(row, name, cell);
            text += (row ? "," : "") + cell.toUtf8();
        }
        return text;
    }

    tyxString annKey;
};

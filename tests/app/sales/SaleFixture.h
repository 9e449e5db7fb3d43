#pragma once
#include "DialogScript.h"
#include "SaleScreenSteps.h"

#include "app/records/EmployeeRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/App_Sale.h"
#include "app/sales/SaleHooks.h"
#include "app/sales/tyxDialogListener.h"
#include "framework/core/App_Software.h"
#include "framework/platform/ModalAnswers.h"

#include <cstdio>
#include <filesystem>

// A shop for the sale screen: every table, a tax rate of 8 %, cash and card methods, a few
// products (one rental, one with add-ons), two customers and an employee, in the retail
// edition, which hands the goods over at the sale (order fulfilment off, as start-up sets
// it for every edition but wholesale; `useEdition` switches both as start-up does). Boxes
// of the screen that no answer was queued for are recorded in `shown` as "caption: text".
class SaleFixture : public DialogScript, protected SaleScreenSteps {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        if (HasFatalFailure())
            return;
        previousEdition = App_Software::instance()->getEdition();
        useEdition(u"VexaRetail");
        openShopDatabase();
        ASSERT_TRUE(createAllTables(database.get()));
        saveTaxRate(u"8", u"0");
        addPaymentMethod(u"Cash", u"Cash");
        addPaymentMethod(u"Visa", u"CreditCard");
        mug = addProduct(u"MUG-100", u"Coffee Mug", 10, false, u"");
        pot = addProduct(u"POT-200", u"Tea Pot", 25, false, u"");
        bike = addProduct(u"BIKE-1", u"Rental Bike", 40, true, u"");
        cake = addProduct(u"CAKE-5", u"Cake", 5, false, u"Candles");
        exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName, AddressLine1, Telephone, Balance) "
             "VALUES ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', '555-0101', 0), "
             "('C2', 'Y', 'Bob Cole', 'Bob', 'Cole', '2 Side St', '555-0102', 0)");
        exec("INSERT INTO Employee (tyxuid, NativeID, isActive, FirstName, LastName) VALUES ('E1', '7', 'Y', 'Eve', "
             "'Stone'), ('E2', '8', 'Y', 'Max', 'Reed')");
        theApplication().getWalkInCustomerId(walkIn);
    }

    void TearDown() override
    {
        saleHooks() = SaleHooks();
        App_Software::instance()->setEditionForTesting(previousEdition);
        App_Software::instance()->setFulfilmentEnabled(0);
        native::clearModalAnswers();
        DialogScript::TearDown();
    }

    // The edition and its fulfilment switch, as start-up sets them.
    static void useEdition(const char16_t* edition)
    {
        App_Software::instance()->setEditionForTesting(edition);
        App_Software::instance()->setFulfilmentEnabled(App_Software::instance()->isWholesale() ? 1 : 0);
    }

    void exec(const std::string& sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }

    // The modal boxes the next actions answer: 1 yes, 2 no, 3 ok.
    static void answer(std::initializer_list<int> codes)
    {
        for (int code : codes)
            native::pushModalAnswer({code, ""});
    }
    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    static std::string pdfText(const std::filesystem::path& pdf)
    {
        std::string output;
        if (FILE* pipe = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
                output.append(buffer, got);
            ::pclose(pipe);
        }
        std::string out;
        for (char c : output)
            if (!(c == ' ' && !out.empty() && out.back() == ' '))
                out += c;
        return out;
    }

    // The listener the dialog would be: the last status text and the finish call.
    struct Listener : tyxDialogListener {
        void finish(int saved, const tyxString& id) override
        {
            finished = saved;
            finishedId = id;
        }
        void setStatusText(const tyxString& text) override { status = text.toUtf8(); }
        std::string status;
        int finished = -1;
        tyxString finishedId;
    };

    tyxString previousEdition;
    tyxString walkIn;
    tyxString mug, pot, bike, cake;
};

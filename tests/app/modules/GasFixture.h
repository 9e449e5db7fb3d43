#pragma once
#include "ModulesFixture.h"

#include "app/records/CurrencyTypeRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/SupplierRecord.h"
#include "framework/core/App_Software.h"

#include <string>
#include <vector>

// The gas station's back office over a fresh shop database: the edition set, and the
// grades, tanks, products, vendors and income types a case needs, stored the system's way.
class GasFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        if (HasFatalFailure())
            return;
        previousEdition = App_Software::instance()->getEdition();
        App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    }
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(previousEdition);
        ModulesFixture::TearDown();
    }

    tyxString addFuelType(const char16_t* name, const char16_t* category = u"UNLEADED")
    {
        FuelTypeRecord type;
        type.Name = type.Code = name;
        type.FuelCategory = category;
        tyxString error;
        EXPECT_EQ(type.save(error), 1) << error.toUtf8();
        return type.tyxuid;
    }
    tyxString addTank(const char16_t* number, const tyxString& fuelTypeKey)
    {
        FuelTankRecord tank;
        tank.TankNo = number;
        tank.FuelTypeID = fuelTypeKey;
        tyxString error;
        EXPECT_EQ(tank.save(error), 1) << error.toUtf8();
        return tank.tyxuid;
    }
    tyxString addProduct(const char16_t* name)
    {
        ProductRecord product;
        product.Sku = name;
        product.Name = name;
        product.CategoryID = u"CAT1";
        tyxString error;
        EXPECT_EQ(product.save(error), 1) << error.toUtf8();
        return product.tyxuid;
    }
    tyxString addSupplier(const char16_t* name)
    {
        SupplierRecord supplier;
        supplier.Name = name;
        tyxString error;
        EXPECT_EQ(supplier.save(error), 1) << error.toUtf8();
        return supplier.tyxuid;
    }
    tyxString addIncomeType(const char16_t* name, const char16_t* description)
    {
        CurrencyTypeRecord type;
        type.Name = name;
        type.Description = description;
        tyxString error;
        EXPECT_EQ(type.save(error), 1) << error.toUtf8();
        return type.tyxuid;
    }
    // Every later insert into table fails in the database itself.
    void refuseInserts(const std::string& table)
    {
        if (onMariaDb())
            exec("CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + table +
                 " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'the day is closed'");
        else
            exec("CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + table +
                 " BEGIN SELECT RAISE(ABORT, 'the day is closed'); END");
    }
    // Every row of a query, its columns joined by "|", with numbers written the same on
    // both engines: no trailing zeros after a decimal point, no point after a whole number
    // ("2.50" and "2.5" both read "2.5", "7.00" reads "7").
    std::vector<std::string> plainRows(const std::string& sql) const
    {
        std::vector<std::string> out;
        for (const std::string& row : rows(sql)) {
            std::string plain, field;
            const auto flush = [&] {
                const bool number = !field.empty() && field.find_first_not_of("-0123456789.") == std::string::npos &&
                                    field.find('.') != std::string::npos;
                if (number) {
                    field.erase(field.find_last_not_of('0') + 1);
                    if (field.back() == '.')
                        field.pop_back();
                }
                plain += field;
                field.clear();
            };
            for (char c : row) {
                if (c == '|') {
                    flush();
                    plain += '|';
                } else {
                    field += c;
                }
            }
            flush();
            out.push_back(plain);
        }
        return out;
    }
    // The table is gone, so nothing of it can be read or written.
    void removeTable(const std::string& table) { exec("ALTER TABLE " + table + " RENAME TO " + table + "Away"); }

private:
    tyxString previousEdition;
};

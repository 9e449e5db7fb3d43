#pragma once
#include "ModulesFixture.h"

#include "app/records/CategoryRecord.h"
#include "app/records/ModifierRecord.h"
#include "framework/core/App_Software.h"
#include "framework/platform/ModalAnswers.h"

#include <string>

// Modifier categories and modifiers stored as the screens store them, and the rows read back
// by plain SELECTs. Boxes left unanswered are recorded in `shown` as "caption: text".
class ModifierFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        previousEdition = App_Software::instance()->getEdition();
        ModulesFixture::SetUp();
    }
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(previousEdition);
        native::clearModalAnswers();
        ModulesFixture::TearDown();
    }

    tyxString category(const char16_t* name, const char16_t* type = u"MODIFIER")
    {
        CategoryRecord record;
        record.CategoryType = type;
        record.Name = name;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    tyxString modifier(const tyxString& categoryKey, const char16_t* name, double price)
    {
        ModifierRecord record;
        record.CategoryID = categoryKey;
        record.Name = name;
        record.Price = price;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    // The order the lists show rows in rests on this stamp (changed last first).
    void stamp(const char* table, const tyxString& key, const char* when) const
    {
        exec(std::string("UPDATE ") + table + " SET lastupdatetime = '" + when + "' WHERE tyxuid = '" + utf8(key) +
             "'");
    }
    // "name category active;" per modifier row, in the order they were stored.
    std::string storedModifiers() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT Name, CategoryID, isactive FROM Modifier ORDER BY NativeID"))
            all += row + ";";
        return all;
    }
    double storedPrice(const tyxString& key) const
    {
        return std::stod(single("SELECT Price FROM Modifier WHERE tyxuid = '" + utf8(key) + "'"));
    }
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static constexpr int yes = 1;
    static constexpr int no = 2;

private:
    tyxString previousEdition;
};

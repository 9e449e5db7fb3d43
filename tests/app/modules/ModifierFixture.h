#pragma once
#include "ModulesFixture.h"

#include "app/records/CategoryRecord.h"
#include "app/records/ModifierRecord.h"
#include "framework/core/App_Software.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/widgets/tyxButtonGrid.h"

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

    // A click on the category menu entry with that caption, placed by a fresh paint.
    template <class Dialog>
    static Step clickCategoryIn(std::u16string caption)
    {
        return [caption](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(d, nullptr) << "another dialog is active";
            d->getCategoryMenu().paintNow();
            for (const tyxButtonMenu::Item& item : d->getCategoryMenu().getItems())
                if (item.caption == tyxString(caption)) {
                    ASSERT_GT(item.itemRect.width, 0) << "not drawn";
                    clickAt(h, item.itemRect);
                    return;
                }
            ADD_FAILURE() << "no category " << tyxString(caption).toUtf8();
        };
    }
    // A click on the modifier button with that caption, placed by a fresh paint.
    template <class Dialog>
    static Step clickModifierIn(std::u16string caption)
    {
        return [caption](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(d, nullptr) << "another dialog is active";
            d->getModifierGrid().paintNow();
            for (const ButtonGridItem& button : d->getModifierGrid().getButtons())
                if (!button.captionLines.empty() && button.captionLines.front() == tyxString(caption)) {
                    ASSERT_GT(button.bounds.width, 0) << "not drawn";
                    clickAt(h, button.bounds);
                    return;
                }
            ADD_FAILURE() << "no modifier " << tyxString(caption).toUtf8();
        };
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

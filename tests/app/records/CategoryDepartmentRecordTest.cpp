/*
 * Checks the category and department records against the fixture's database: defaults filled in by
 * a save, name uniqueness, deactivation, and loading of badly formed column values. SetUp creates
 * both tables before each test; the tests then save through the records and compare the stored
 * rows or a second, freshly loaded record. A save returns 1 when it stored the record, and 0 with
 * the reason in the error string when it refused.
 */
#include "app/records/CategoryRecord.h"
#include "app/records/DepartmentRecord.h"

#include "RecordsFixture.h"

class CategoryDepartmentRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        CategoryRecord::createTable(database.get());
        DepartmentRecord::createTable(database.get());
    }

    // Copies the record to out after the save whatever the result, because the uid needed for a
    // later deactivate is known only to the saved record.
    int saveCategory(const char16_t* name, const char16_t* type, tyxString& error, CategoryRecord* out = nullptr)
    {
        CategoryRecord category;
        category.Name = name;
        category.CategoryType = type;
        const int result = category.save(error);
        if (out)
            *out = category;
        return result;
    }
};

TEST_F(CategoryDepartmentRecordTest, CategoryRoundTrip)
{
    CategoryRecord category;
    EXPECT_EQ(category.CategoryType, u"STOCK");
    category.Name = u"Drinks";
    // Emptying the type shows that save itself puts STOCK back, in the record as well as in the
    // row, and not only the default of a new record.
    category.CategoryType = tyxString();
    category.BackgroundColor = tyxColor(200, 100, 0);
    category.ForegroundColor = tyxColor(255, 255, 255);
    category.SortOrder = 3;
    tyxString error;
    ASSERT_EQ(category.save(error), 1) << error;
    EXPECT_EQ(category.CategoryType, u"STOCK");
    EXPECT_EQ(single("SELECT CategoryType, Name, BackgroundColor, ForegroundColor, SortOrder FROM Category"),
              "STOCK|Drinks|200,100,0|255,255,255|3");

    CategoryRecord found;
    ASSERT_EQ(found.findByNameAndType(u"DRINKS", u"stock"), 1);
    EXPECT_EQ(found.getUid(), category.getUid());
    EXPECT_EQ(found.BackgroundColor.toString(), u"200,100,0");
    EXPECT_EQ(found.SortOrder, 3);
    // The uniqueness check has to skip the record's own row, or no stored category could be
    // edited.
    ASSERT_EQ(found.save(error), 1) << "re-saving under its own name: " << error;

    EXPECT_EQ(CategoryRecord::deactivate(category.getUid()), 1);
    EXPECT_EQ(single("SELECT isactive FROM Category"), "N");
    // Deactivating keeps the row, marked N, but lookups by uid no longer return it.
    EXPECT_EQ(found.findByUid(category.getUid()), 0);
}

TEST_F(CategoryDepartmentRecordTest, CategoryNamesAreUniquePerTypeAmongActiveRows)
{
    tyxString error;
    CategoryRecord stock;
    ASSERT_EQ(saveCategory(u"Sides", u"STOCK", error, &stock), 1) << error;

    struct Case {
        const char16_t* name;
        const char16_t* type;
        int result;
        const char16_t* message;
    };
    // Sides/STOCK is already stored. An empty type counts as STOCK, so the second case collides as
    // the first does, while the same name under MODIFIER is accepted.
    const Case cases[] = {
        {u"SIDES", u"STOCK", 0, u"Another category with the same name already exists"},
        {u"sides", u"", 0, u"Another category with the same name already exists"},
        {u"Sides", u"MODIFIER", 1, u""},
        {u"", u"STOCK", 0, u"Category name is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.name).toUtf8() + "/" + tyxString(c.type).toUtf8());
        // The MODIFIER case expects no message, so the text left by the refused case before it
        // must not linger.
        error = tyxString();
        EXPECT_EQ(saveCategory(c.name, c.type, error), c.result);
        EXPECT_EQ(error, c.message);
    }
    ASSERT_EQ(CategoryRecord::deactivate(stock.getUid()), 1);
    EXPECT_EQ(saveCategory(u"SIDES", u"STOCK", error), 1) << "a deactivated name is free again";
}

TEST_F(CategoryDepartmentRecordTest, DamagedColourAndDecimalSortOrderLoad)
{
    // 300 lies outside a colour channel's 0 to 255, and the whole background falls back to 0,0,0
    // instead of keeping 12 and 4. The sort order text 3.00 still loads as 3.
    exec("INSERT INTO Category (tyxuid, isactive, lastupdatetime, CategoryType, Name, BackgroundColor, "
         "ForegroundColor, SortOrder) VALUES ('c1', 'Y', '1', 'STOCK', 'Bakery', '12,300,4', '1,2,3', '3.00')");
    CategoryRecord category;
    ASSERT_EQ(category.findByUid(u"c1"), 1);
    EXPECT_EQ(category.BackgroundColor.toString(), u"0,0,0");
    EXPECT_EQ(category.ForegroundColor.toString(), u"1,2,3");
    EXPECT_EQ(category.Name, u"Bakery");
    EXPECT_EQ(category.SortOrder, 3);
}

TEST_F(CategoryDepartmentRecordTest, DepartmentRulesAndRoundTrip)
{
    DepartmentRecord department;
    department.Name = u"Kitchen";
    department.Location = u"Back";
    tyxString error;
    ASSERT_EQ(department.save(error), 1) << error;
    EXPECT_EQ(single("SELECT Location, Name FROM Department"), "Back|Kitchen");

    DepartmentRecord twin;
    twin.Name = u"KITCHEN";
    EXPECT_EQ(twin.save(error), 0);
    EXPECT_EQ(error, u"Another department with the same name already exists");

    DepartmentRecord unnamed;
    EXPECT_EQ(unnamed.save(error), 0);
    EXPECT_EQ(error, u"Department name is not set");

    DepartmentRecord found;
    ASSERT_EQ(found.findByName(u"kitchen"), 1);
    found.Location = u"Front";
    ASSERT_EQ(found.save(error), 1) << error;

    ASSERT_EQ(DepartmentRecord::deactivate(department.getUid()), 1);
    error = tyxString();
    // The same object that was refused above is saved again, now that the only active Kitchen is
    // gone; both rows remain, told apart by isactive.
    EXPECT_EQ(twin.save(error), 1) << error;
    EXPECT_EQ(rows("SELECT Name, isactive FROM Department ORDER BY NativeID"),
              (std::vector<std::string>{"Kitchen|N", "KITCHEN|Y"}));
}

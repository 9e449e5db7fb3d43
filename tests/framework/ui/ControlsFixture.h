#pragma once
#include "WindowFixture.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/Surface.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxGraphics.h"

#include <memory>

// WindowFixture plus what the controls need: a language service that starts unloaded,
// a drawing context on a cleared surface for painting a control directly, and on request
// a SQLite database with the language tables installed in the application object.
class ControlsFixture : public WindowFixture {
protected:
    static constexpr int surfaceWidth = 400;
    static constexpr int surfaceHeight = 320;

    void SetUp() override
    {
        WindowFixture::SetUp();
        shutDownLanguageService();
        ASSERT_TRUE(screen.create(surfaceWidth, surfaceHeight));
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        drawable.getNativeGraphic()->attachDC(&screen);
    }

    void TearDown() override
    {
        shutDownLanguageService();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        WindowFixture::TearDown();
    }

    // A database file in the test's folder with both language tables, installed as the
    // application's database (not owned by it).
    void openLanguageDatabase()
    {
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        const tyxString path = utf8ToWide((folder / "language.db").string());
        ASSERT_EQ(database->connect(path, u"", u"", u"", u"", u"", 0), 1);
        ASSERT_EQ(createLanguageTables(*database), 1);
        theApplication().setDatabase(database.get(), false);
    }

    // Adds a row to a language table through the recordset API.
    void addRow(const char16_t* table, const std::vector<std::pair<const char16_t*, tyxString>>& values)
    {
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetOpenNew(handle, table), 1);
        ASSERT_EQ(database->RecordsetAddNew(handle), 1);
        for (const auto& [column, value] : values)
            ASSERT_EQ(database->RecordsetSetFieldValue(handle, column, value), 1);
        tyxString key, nativeId;
        ASSERT_EQ(database->RecordsetUpdate(handle, key, nativeId), 1);
        ASSERT_EQ(database->RecordsetClose(handle), 1);
    }

    // One column of the dictionary row of a label; "<none>" when there is no row.
    std::string storedColumn(const tyxString& label, const char16_t* column)
    {
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        database->RecordsetAddFilterColumn(handle, u"label", u"=", label);
        std::string result = "<none>";
        std::int64_t count = 0;
        if (database->RecordsetOpen(handle, u"language_dictionary", u"", 1) == 1 &&
            database->RecordsetGetRecordCount(handle, count) == 1 && count > 0) {
            tyxString value;
            database->RecordsetGetFieldValue(handle, column, value);
            result = value.toUtf8();
        }
        database->RecordsetClose(handle);
        return result;
    }

    native::Color at(int x, int y) const { return screen.pixel(x, y); }

    // Pixels of the colour inside [left, right) x [top, bottom).
    int count(native::Color color, int left, int top, int right, int bottom) const
    {
        int found = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                found += screen.pixel(x, y) == color ? 1 : 0;
        return found;
    }

    // First and last column in rows [top, bottom) holding a pixel far from the background
    // (text ink, antialiased edges left out); -1 and -1 when there is none.
    std::pair<int, int> inkColumns(native::Color background, int top, int bottom) const
    {
        auto far = [](int a, int b) { return a - b > 80 || b - a > 80; };
        int first = -1, last = -1;
        for (int x = 0; x < surfaceWidth; ++x)
            for (int y = top; y < bottom; ++y) {
                const native::Color pixel = screen.pixel(x, y);
                if (far(pixel.red, background.red) || far(pixel.green, background.green) ||
                    far(pixel.blue, background.blue)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        return {first, last};
    }

    std::unique_ptr<tyxDatabase> database;
    native::Surface screen;
    tyxGraphics drawable;
};

// Counts the action events it receives and keeps the last one.
class ActionRecorder : public tyxActionHandler {
public:
    void actionPerformed(ActionEvent& event) override
    {
        ++count;
        last = event;
        if (onAction)
            onAction(event);
    }
    int count = 0;
    ActionEvent last;
    std::function<void(ActionEvent&)> onAction;
};

#pragma once
#include "tests/framework/ui/ControlsFixture.h"

#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/widgets/tyxGrid.h"

#include <sqlite3.h>

#include <string>
#include <vector>

// ControlsFixture with a larger surface, a SQLite application database and helpers that
// paint a grid directly and drive it as the window would. Boxes nobody queued an answer
// for are written down in boxes (and answered as cancelled) instead of failing.
class GridFixture : public ControlsFixture {
protected:
    static constexpr int gridWidth = 900;

    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(big.create(gridWidth, 700));
        drawable.getNativeGraphic()->attachDC(&big);
        drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        textHeight = drawable.getTextHeight(u"M");
        native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
    }

    void openDatabase()
    {
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        const tyxString path = utf8ToWide((folder / "grid.db").string());
        ASSERT_EQ(database->connect(path, u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
    }

    // A table made the system's way with text columns Name and Code and a decimal Price,
    // and rows inserted straight: Name "Item 000"..., Code i, Price i + 0.5.
    void makeItems(const char16_t* table, int count)
    {
        ASSERT_EQ(database->createTable(table), 1);
        ASSERT_EQ(database->addColumn(table, u"Name", u"varchar", 80, 40), 1);
        ASSERT_EQ(database->addColumn(table, u"Code", u"varchar", 80, 20), 1);
        ASSERT_EQ(database->addColumn(table, u"Price", u"decimal", 80, 0), 1);
        sql("BEGIN");
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Item %03d", i);
            sql("INSERT INTO " + tyxString(table).toUtf8() + "(tyxuid, Name, Code, Price, isactive, "
                "lastupdatedate, lastupdatetime) VALUES('k" + std::to_string(i) + "','" + name + "','" +
                std::to_string(i) + "'," + std::to_string(i) + ".5,'Y','20261201','" +
                std::to_string(100000000 + i) + "')");
        }
        sql("COMMIT");
    }

    void sql(const std::string& text)
    {
        ASSERT_EQ(sqlite3_exec(static_cast<sqlite3*>(database->getNativeHandle()), text.c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK)
            << text;
    }

    // The height that gives a grid without caption exactly `rows` row slots.
    int heightFor(int rows, bool caption = false) const
    {
        const int rowHeight = std::max(20, std::min(textHeight, 100));
        const int header = textHeight + textHeight / 2 + 5;
        const int bar = std::max(textHeight, 25);
        const int captionHeight = caption ? std::max(textHeight, 25) : 0;
        return bar + header + captionHeight + rows * rowHeight + rowHeight / 2;
    }

    void paint(tyxGrid& grid, int height)
    {
        grid.setSize(gridWidth, height);
        grid.paint(&drawable, tyxRect(0, 0, gridWidth, height));
    }

    static MouseEvent at(int x, int y)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        event.clickCount = 1;
        return event;
    }
    static MouseEvent centre(const tyxRect& area) { return at(area.x + area.width / 2, area.y + area.height / 2); }

    native::Surface big;
    int textHeight = 0;
    std::vector<std::string> boxes;
};

// Counts selection events and keeps the last row.
class SelectionRecorder : public tyxSelectionHandler {
public:
    void selectionChanged(SelectionEvent& event) override
    {
        ++count;
        lastRow = event.selectedRow;
    }
    int count = 0;
    std::int64_t lastRow = -2;
};

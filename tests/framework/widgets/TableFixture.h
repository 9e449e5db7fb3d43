#pragma once
#include "WidgetFixture.h"

#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/widgets/tyxTable.h"

#include <sqlite3.h>

#include <string>
#include <vector>

// A table hosted in a frame (popup menus and boxes need a window) over a real SQLite
// application database holding a "Customer" table and an "Employee" look-up table, on a
// surface large enough for a maximised table. Boxes nobody queued an answer for are
// written down in boxes, popup menus included ("popup menu: [Copy] ...").
//
// Customer row i: firstname "First<i>", lastname "Last<i>", phone "555000<i>",
// identityemployeeno (i % 3, so 0, 1, 2), pin "pin<i>", birthday 2000-01-(i+1 up to 28),
// balance i + 0.5; the default order (newest update first) gives the rows in i order.
class TableFixture : public WidgetFixture {
protected:
    static constexpr int tableWidth = 900;
    static constexpr int tableHeight = 600;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        ASSERT_TRUE(big.create(1000, 800));
        big.fillRect(native::Rect{0, 0, 1000, 800}, native::Color{255, 255, 255});
        drawable.getNativeGraphic()->attachDC(&big);
        drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        textHeight = drawable.getTextHeight(u"M");
        native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(utf8ToWide((folder / "table.db").string()), u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
        ASSERT_EQ(database->createTable(u"Employee"), 1);
        for (const char16_t* column : {u"employeeno", u"firstname", u"lastname"})
            ASSERT_EQ(database->addColumn(u"Employee", column, u"varchar", 80, 40), 1);
        sql("INSERT INTO Employee(tyxuid, employeeno, firstname, lastname, isactive) VALUES"
            "('e1','1','Ann','Lee','Y'),('e2','2','Bob','Ray','Y')");
        ASSERT_EQ(database->createTable(u"Customer"), 1);
        for (const char16_t* column : {u"firstname", u"lastname", u"phone", u"identityemployeeno", u"pin", u"birthday"})
            ASSERT_EQ(database->addColumn(u"Customer", column, u"varchar", 80, 40), 1);
        ASSERT_EQ(database->addColumn(u"Customer", u"balance", u"decimal", 80, 0), 1);
    }

    void TearDown() override
    {
        databaseRowsReadOnly = true;
        native::clearModalAnswers();
        WidgetFixture::TearDown();
    }

    void addCustomers(int count)
    {
        sql("BEGIN");
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            char day[16];
            std::snprintf(day, sizeof day, "200001%02d", i % 28 + 1);
            sql("INSERT INTO Customer(tyxuid, firstname, lastname, phone, identityemployeeno, pin, birthday, balance, "
                "isactive, lastupdatedate, lastupdatetime) VALUES('c" + n + "','First" + n + "','Last" + n + "','555000" +
                n + "','" + std::to_string(i % 3) + "','pin" + n + "','" + day + "'," + n + ".5,'Y','20261201','" +
                std::to_string(900000000 - i) + "')");
        }
        sql("COMMIT");
    }

    void sql(const std::string& text)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(static_cast<sqlite3*>(database->getNativeHandle()), text.c_str(), nullptr, nullptr,
                                    &error);
        ASSERT_EQ(rc, SQLITE_OK) << text << ": " << (error ? error : "");
    }

    // The customer dashboard's columns: first and last name, telephone and a button.
    void addDashboardColumns(tyxTable& table)
    {
        table.addColumn(u"firstname", u"First Name", 30, 0, false, tyxTable::textType);
        table.addColumn(u"lastname", u"Last Name", 30, 0, false, tyxTable::textType);
        table.addColumn(u"phone", u"Telephone", 20, 0, false, tyxTable::textType);
        table.addColumn(u"select", u"Select", 10, 4, false, tyxTable::buttonType);
    }

    void place(tyxTable& table, int width = tableWidth, int height = tableHeight)
    {
        host(table, 0, 0, width, height);
    }
    void paintTable(tyxTable& table) { table.paint(&drawable, table.getBounds()); }

    static MouseEvent at(int x, int y, int clicks = 1)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        event.clickCount = clicks;
        return event;
    }
    static MouseEvent centre(const tyxRect& area, int clicks = 1)
    {
        return at(area.x + area.width / 2, area.y + area.height / 2, clicks);
    }
    // The centre of the cell of a visible column in a row slot of the latest paint.
    static MouseEvent cellPoint(const tyxTable& table, int column, int slot, int clicks = 1)
    {
        const tyxRect& header = table.getColumn(column)->headerCellArea;
        const tyxRect& row = table.getRowRectangles()[static_cast<std::size_t>(slot)];
        return at(header.x + header.width / 2, row.y + row.height / 2, clicks);
    }

    static std::string cell(tyxTable& table, std::int64_t row, const char16_t* column)
    {
        tyxString out;
        table.getCellText(row, column, out);
        return out.toUtf8();
    }

    native::Surface big;
    int textHeight = 0;
    std::vector<std::string> boxes;
};

class TableSelections : public tyxSelectionHandler {
public:
    void selectionChanged(SelectionEvent& event) override
    {
        ++count;
        lastRow = event.selectedRow;
    }
    int count = 0;
    std::int64_t lastRow = -2;
};

#include "TableDemo.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

TablePage::TablePage()
{
    if (IDatabase* database = theApplication().getDatabase()) {
        database->createTable(u"Customer");
        for (const char16_t* column : {u"firstname", u"lastname", u"phone", u"servedby", u"pin"})
            database->addColumn(u"Customer", column, u"varchar", 80, 40);
        database->addColumn(u"Customer", u"balance", u"decimal", 80, 0);
        database->executeSql(u"INSERT INTO Employee(tyxuid, EmployeeID, FirstName, isactive) VALUES"
                             u"('e3', '9', 'Cleo', 'Y'), ('e4', '10', 'Dan', 'Y'), ('e5', '11', 'Eve', 'Y')");
        const char16_t* first[] = {u"Maria", u"John", u"Aiko", u"Pedro", u"Lena", u"Omar", u"Grace", u"Ivan"};
        const char16_t* last[] = {u"Garcia", u"Smith", u"Tanaka", u"Alves", u"Berg", u"Haddad", u"Okafor", u"Petrov"};
        database->beginTransaction();
        for (int i = 0; i < 24; ++i)
            database->executeSql(u"INSERT INTO Customer(tyxuid, firstname, lastname, phone, servedby, pin, balance, "
                                 u"isactive) VALUES(?, ?, ?, ?, ?, ?, ?, 'Y')",
                                 {tyxString(u"c") + tyxString::fromInt(i), first[i % 8],
                                  tyxString(last[(i * 3) % 8]) + (i >= 8 ? tyxString(u" ") + tyxString::fromInt(i) : u""),
                                  tyxString(u"55501") + tyxString::fromInt(10 + i), tyxString::fromInt(7 + i % 5),
                                  tyxString(u"secret") + tyxString::fromInt(i), tyxString::fromDouble(12.5 * i, 2)});
        database->commitTransaction();
    }
    table.setTitle(u"Customers");
    table.addColumn(u"firstname", u"First Name", 20, 0, false, tyxTable::textType);
    table.addColumn(u"lastname", u"Last Name", 20, 0, false, tyxTable::textType);
    table.addColumn(u"phone", u"Telephone", 15, 0, false, tyxTable::textType);
    table.addColumn(u"servedby", u"Served by", 18, 0, true, tyxTable::lookupType);
    table.addColumn(u"balance", u"Balance", 12, 2, false, tyxTable::numberType);
    table.addColumn(u"pin", u"PIN", 8, 0, false, tyxTable::passwordType);
    table.addColumn(u"select", u"Select", 10, 4, false, tyxTable::buttonType);
    table.openTable(u"Customer", false);
    table.setLookupColumn(u"servedby", u"Employee", u"EmployeeID", u"FirstName");
    table.sortBy(u"lastname", true);
    setInsets(10, 10, 10, 10);
    addColumn(-1);
    addRow(-1);
    add(&table, 0, 0);
}

void TablePage::openLookupList()
{
    const int column = table.findColumn(u"servedby");
    if (column < 0 || table.getRowRectangles().size() < 3)
        return;
    const tyxRect& cell = table.getColumn(column)->headerCellArea;
    const tyxRect& row = table.getRowRectangles()[2];
    MouseEvent press;
    press.x = cell.getRight() - 6;
    press.y = row.y + row.height / 2;
    press.clickCount = 1;
    table.mousePressed(press);
}

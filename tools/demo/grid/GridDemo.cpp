/*
 * Builds a scratch SQLite database in the temp folder, fills two tables and shows one of them in a
 * grid whose look-up column reads the other. The constructor does this in a fixed order: tables,
 * rows, hand-over of the connection to the application, then the grid's columns and the opening of
 * its table. The destructor takes the connection back before it closes the database and deletes
 * the file.
 */
#include "GridDemo.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"

#include <cstdio>

GridPage::GridPage()
{
    path = tyxFile::getTempFolder() + pathSeparator() + u"vexa-demo-grid.db";
    // A file left behind by an earlier run would still hold the same tables, so each run starts
    // from none.
    tyxFile::deleteFile(path);
    database = std::make_unique<tyxDatabase>();
    database->setDatabaseType(IDatabase::typeSqlite);
    if (database->connect(path, u"", u"", u"", u"", u"", 0) == 1) {
        database->createTable(u"Item");
        database->addColumn(u"Item", u"Name", u"varchar", 80, 40);
        database->addColumn(u"Item", u"ChangedBy", u"varchar", 80, 20);
        database->addColumn(u"Item", u"Taxable", u"varchar", 80, 1);
        database->addColumn(u"Item", u"Price", u"decimal", 80, 0);
        database->createTable(u"Employee");
        database->addColumn(u"Employee", u"EmployeeID", u"varchar", 80, 20);
        database->addColumn(u"Employee", u"FirstName", u"varchar", 80, 20);
        // One transaction holds all the inserts; without it SQLite would commit each row on its
        // own, which is far slower.
        database->beginTransaction();
        database->executeSql(u"INSERT INTO Employee(tyxuid, EmployeeID, FirstName, isactive) VALUES"
                             u"('e1', '7', 'Ann', 'Y'), ('e2', '8', 'Bob', 'Y')");
        const char16_t* fruit[] = {u"Apple", u"Banana", u"Cherry", u"Date", u"Elder", u"Fig"};
        for (int i = 0; i < 60; ++i) {
            tyxString name;
            // The two-digit number keeps the rows of one fruit in numeric order when sorted as
            // text: row 7 is "Banana 07", since 7 % 6 is 1.
            name.format(u"%s %02d", fruit[i % 6], i);
            // Row 7 gets ChangedBy 8 (Bob), Taxable Y and price 8.75. Every third row, from row 0
            // on, gets ChangedBy 0, which matches no employee.
            database->executeSql(u"INSERT INTO Item(tyxuid, Name, ChangedBy, Taxable, Price, isactive, lastupdatedate, "
                                 u"lastupdatetime) VALUES(?, ?, ?, ?, ?, 'Y', '20261226', ?)",
                                 {tyxString(u"i") + tyxString::fromInt(i), name,
                                  tyxString::fromInt(i % 3 == 0 ? 0 : 7 + i % 2), i % 2 ? u"Y" : u"N",
                                  tyxString::fromDouble(1.25 * i, 2), tyxString::fromInt(100000000 + i)});
        }
        database->commitTransaction();
        // The application gets a plain pointer; the page stays the owner.
        theApplication().setDatabase(database.get(), false);
    }
    grid.setCaption(u"Items");
    grid.setAddRowButtonVisible(true);
    grid.setEditRowButtonVisible(true);
    grid.setDeleteRowButtonVisible(true);
    grid.addColumn(u"Name", u"Item<br>name", 3, 0, false, tyxGridColumn::text);
    grid.addColumn(u"ChangedBy", u"Changed by", 2, 0, false, tyxGridColumn::lookup);
    grid.addColumn(u"Taxable", u"Taxable", 1, 4, false, tyxGridColumn::check);
    grid.addColumn(u"Price", u"Price", 1, 2, false, tyxGridColumn::number);
    grid.addListText(u"Name");
    grid.setLookupColumn(u"ChangedBy", u"Employee", u"EmployeeID", u"FirstName");
    grid.openTable(u"Item", u"", true);
    grid.sortBy(u"Name", true);
    setInsets(10, 10, 10, 10);
    addColumn(-1);
    addRow(-1);
    add(&grid, 0, 0);
    // Far enough down that the first paint turns to page 2.
    grid.setSelectedRow(45);
}

GridPage::~GridPage()
{
    // The application must let go of the pointer before reset() destroys the database, and the
    // file can go only once the connection is closed, as Windows refuses to delete an open one.
    theApplication().setDatabase(nullptr, false);
    database.reset();
    tyxFile::deleteFile(path);
}

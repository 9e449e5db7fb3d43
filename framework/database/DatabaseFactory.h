#pragma once

class IDatabase;

// The factory through which the application object makes and deletes its database object
// without seeing tyxDatabase. Static registrars vanish from static libraries, so main and
// every test fixture install it by an explicit call before the application opens a
// database.
void installDatabaseFactory();

// A new, unconnected tyxDatabase of the given kind (1001, 1002 or 1003); the caller owns it.
IDatabase* createDatabaseObject(int kind);
void destroyDatabaseObject(IDatabase* database);

// The database factory that the application object uses.
#include "framework/database/DatabaseFactory.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

void installDatabaseFactory()
{
    tyxApplication::DatabaseFactory factory;
    factory.create = &createDatabaseObject;
    factory.destroy = &destroyDatabaseObject;
    tyxApplication::setDatabaseFactory(factory);
}

IDatabase* createDatabaseObject(int kind)
{
    auto* database = new tyxDatabase();
    database->setDatabaseType(kind);
    return database;
}

void destroyDatabaseObject(IDatabase* database)
{
    delete database;
}

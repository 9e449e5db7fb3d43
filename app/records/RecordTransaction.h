#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// One database transaction, rolled back when the scope ends unless committed. An owner
// whose begin failed (no database, or one already inside a transaction it cannot nest)
// does nothing, and its operation must fail.
class RecordTransaction {
public:
    explicit RecordTransaction(IDatabase* database);
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;

    bool isOpen() const { return m_open; }
    // True on success; on failure the transaction is rolled back and error holds the
    // reason.
    bool commit(tyxString& error);
    void rollback();

private:
    IDatabase* m_database;
    bool m_open = false;
};

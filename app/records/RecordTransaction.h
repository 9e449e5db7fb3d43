#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// One database transaction, rolled back when the scope ends unless committed. Scopes nest:
// one opened while another is open on the same database joins it, its commit leaves the
// work to the outer scope and its rollback (or an end without commit) makes the outer
// scope's commit fail, so part of a save is never kept. An owner whose begin failed does
// nothing, and its operation must fail.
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
    bool m_nested = false;
};

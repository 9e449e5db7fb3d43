#pragma once
#include "framework/core/tyxString.h"

#include <functional>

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
    // True while a scope is open on the database (a save then joins it).
    static bool isOpenOn(IDatabase* database);
    // True on success; on failure the transaction is rolled back and error holds the
    // reason.
    bool commit(tyxString& error);
    void rollback();

private:
    IDatabase* m_database;
    bool m_open = false;
    bool m_nested = false;
};

// Runs attempt, a save in a transaction of its own, and again from the start when the server
// gave it up over a lock (chosen as a deadlock's victim, or a lock wait that ran out: the
// server rolled it back whole): up to a few times, after a short random wait, with reset()
// after each such try to put the record back as it was before the first. When the last
// try still meets a lock, error says "Another station is saving. Try again in a moment."
// and the server's text goes to the log. Inside an open transaction the attempt runs once
// (the outer one is gone with the lock). attempt(error) returns 1 on success.
int retryingLockConflicts(IDatabase* database, const std::function<int(tyxString&)>& attempt,
                          const std::function<void()>& reset, tyxString& error);

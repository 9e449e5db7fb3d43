#include "app/records/RecordTransaction.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

// The scopes open on each database, and whether one of the inner ones failed. The
// records run on the GUI thread only.
struct OpenTransaction {
    IDatabase* database;
    int depth;
    bool failed;
};

std::vector<OpenTransaction>& openTransactions()
{
    static std::vector<OpenTransaction> open;
    return open;
}

OpenTransaction* findOpen(IDatabase* database)
{
    auto& open = openTransactions();
    auto found = std::find_if(open.begin(), open.end(),
                              [database](const OpenTransaction& entry) { return entry.database == database; });
    return found == open.end() ? nullptr : &*found;
}

void forget(IDatabase* database)
{
    auto& open = openTransactions();
    open.erase(std::remove_if(open.begin(), open.end(),
                              [database](const OpenTransaction& entry) { return entry.database == database; }),
               open.end());
}

} // namespace

RecordTransaction::RecordTransaction(IDatabase* database) : m_database(database)
{
    if (!m_database)
        return;
    if (OpenTransaction* outer = findOpen(m_database)) {
        ++outer->depth;
        m_open = m_nested = true;
        return;
    }
    m_open = m_database->beginTransaction() == 1;
    if (m_open)
        openTransactions().push_back({m_database, 1, false});
}

RecordTransaction::~RecordTransaction() { rollback(); }

bool RecordTransaction::isOpenOn(IDatabase* database) { return findOpen(database) != nullptr; }

bool RecordTransaction::commit(tyxString& error)
{
    if (!m_open)
        return false;
    OpenTransaction* entry = findOpen(m_database);
    if (m_nested) {
        if (entry)
            --entry->depth;
        m_open = false;
        return true;
    }
    if (entry && entry->failed) {
        error = u"The changes could not be saved";
        rollback();
        return false;
    }
    if (m_database->commitTransaction() == 1) {
        forget(m_database);
        m_open = false;
        return true;
    }
    m_database->getLastError(error);
    rollback();
    return false;
}

void RecordTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    OpenTransaction* entry = findOpen(m_database);
    if (m_nested) {
        if (entry) {
            --entry->depth;
            entry->failed = true;
        }
        return;
    }
    forget(m_database);
    m_database->rollbackTransaction();
}

int retryingLockConflicts(IDatabase* database, const std::function<int(tyxString&)>& attempt,
                          const std::function<void()>& reset, tyxString& error)
{
    // Tries and waits: a lost race is normally won at the second try; the waits, drawn at
    // random, keep two stations from meeting again in step.
    constexpr int tries = 5;
    constexpr int leastWaitMs = 2;
    constexpr int mostWaitMs = 25;
    const bool outermost = database && !RecordTransaction::isOpenOn(database);
    // Seeded at the first wait only: most saves never wait, and a seed costs a read of the
    // system's entropy.
    std::minstd_rand random;
    for (int n = 1;; ++n) {
        if (attempt(error) == 1)
            return 1;
        if (!outermost || !database->lastErrorWasLockConflict())
            return 0;
        tyxString reason;
        database->getLastError(reason);
        // A refusal of the save's own (its text, not the server's) is no lock.
        if (!error.isEmpty() && error != reason)
            return 0;
        if (n == tries) {
            tyxString line;
            line.format(u"The save met another station's locks %d times: ", tries);
            theApplication().writeLog(line + reason);
            error = stationBusyMessage;
            reset();
            return 0;
        }
        reset();
        if (n == 1)
            random.seed(std::random_device{}());
        const int wait = std::uniform_int_distribution<int>(leastWaitMs * n, mostWaitMs * n)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

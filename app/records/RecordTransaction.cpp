#include "app/records/RecordTransaction.h"

#include "framework/database/IDatabase.h"

RecordTransaction::RecordTransaction(IDatabase* database) : m_database(database)
{
    m_open = m_database && m_database->beginTransaction() == 1;
}

RecordTransaction::~RecordTransaction() { rollback(); }

bool RecordTransaction::commit(tyxString& error)
{
    if (!m_open)
        return false;
    if (m_database->commitTransaction() == 1) {
        m_open = false;
        return true;
    }
    m_database->getLastError(error);
    rollback();
    return false;
}

void RecordTransaction::rollback()
{
    if (m_open)
        m_database->rollbackTransaction();
    m_open = false;
}

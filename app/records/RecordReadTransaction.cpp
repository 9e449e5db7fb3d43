/*
 * Ends on destruction only what construction began: after a null database or a refused begin,
 * nothing is ended.
 */
#include "app/records/RecordReadTransaction.h"

#include "framework/database/IDatabase.h"

RecordReadTransaction::RecordReadTransaction(IDatabase* database) : m_database(database)
{
    m_begun = m_database && m_database->beginReadTransaction() == 1;
}

RecordReadTransaction::~RecordReadTransaction()
{
    if (m_begun)
        m_database->endReadTransaction();
}

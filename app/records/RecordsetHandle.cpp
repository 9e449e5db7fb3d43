/*
 * Pairs a successful RecordsetCreate with one RecordsetClose; a null database or failed create
 * leaves nothing to close.
 */
#include "app/records/RecordsetHandle.h"

#include "framework/database/IDatabase.h"

RecordsetHandle::RecordsetHandle(IDatabase* database) : m_database(database)
{
    m_valid = database && database->RecordsetCreate(m_handle) == 1;
}

RecordsetHandle::~RecordsetHandle()
{
    if (m_valid)
        m_database->RecordsetClose(m_handle);
}

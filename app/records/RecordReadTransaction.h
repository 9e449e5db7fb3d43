#pragma once

class IDatabase;

// Several reads of one record (a header, its lines, their add-ons) in one read transaction,
// so that they see one state of the data and pay for one begin instead of one per
// statement. Inside an open transaction the reads join it; where none can be begun each
// read stands on its own, as without this scope. Nothing may be written inside it.
class RecordReadTransaction {
public:
    explicit RecordReadTransaction(IDatabase* database);
    ~RecordReadTransaction();
    RecordReadTransaction(const RecordReadTransaction&) = delete;
    RecordReadTransaction& operator=(const RecordReadTransaction&) = delete;

private:
    IDatabase* m_database;
    bool m_begun = false;
};

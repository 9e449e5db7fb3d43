#pragma once
class IDatabase;

// One recordset handle of the database layer, closed when the scope ends, so that every
// path out of a record operation gives its handle back.
class RecordsetHandle {
public:
    // Creates a handle on database (which may be null: the handle is then not valid).
    explicit RecordsetHandle(IDatabase* database);
    ~RecordsetHandle();
    RecordsetHandle(const RecordsetHandle&) = delete;
    RecordsetHandle& operator=(const RecordsetHandle&) = delete;

    bool isValid() const { return m_valid; }
    int get() const { return m_handle; }

private:
    IDatabase* m_database = nullptr;
    int m_handle = 0;
    bool m_valid = false;
};

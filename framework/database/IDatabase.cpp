// IDatabase: the parts every back end shares - construction and teardown, the last error,
// the misuse box, the export operations that are not provided, and the company record.
//
// The company record lives in the first row (by NativeID) of the location table; save
// updates that row and inserts one only when the table is empty.
#include "framework/database/IDatabase.h"

#include "framework/core/DataFolders.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/MessageHook.h"

IDatabase::IDatabase() : m_temporaryFolder(utf8ToWide(temporaryFolderPath())) {}

// The implementation closes the recordsets while it can still write; whatever is left
// here is only freed.
IDatabase::~IDatabase() = default;

int IDatabase::lastErrorWasLockConflict() const { return 0; }

int IDatabase::beginReadTransaction() { return 0; }

void IDatabase::endReadTransaction() {}

tyxString IDatabase::getLastWriteStamp() const { return tyxString(); }

int IDatabase::getLastError(tyxString& out) const
{
    out = m_lastError;
    return 1;
}

void IDatabase::reportMisuse(const tyxString& text)
{
    // Without a hook the core writes the text to the diagnostic log.
    m_lastError = text;
    showCoreMessage(u"Invalid function", text, MessageBoxKind::Error);
}

int IDatabase::exportToSqlServer(const tyxString&, const tyxString&)
{
    return 0;
}

int IDatabase::exportToDb2(const tyxString&, const tyxString&)
{
    return 0;
}

int IDatabase::exportToMariaDb(const tyxString&, const tyxString&, const tyxString&, const tyxString&,
                               const tyxString&)
{
    return 0;
}

int IDatabase::exportToSqliteFile(const tyxString&)
{
    return 0;
}

int IDatabase::createTableWithColumns(const tyxString& table, const std::vector<ColumnSpec>& columns)
{
    createTable(table);
    for (const ColumnSpec& column : columns)
        addColumn(table, column.name, column.type, 80, column.length);
    return getColumnNames(table).empty() ? 0 : 1;
}

int IDatabase::afterSchemaCreated()
{
    return 0;
}

int IDatabase::backupTo(const tyxString&)
{
    return 0;
}

int IDatabase::exportSchemaScript(const tyxString&)
{
    return 0;
}

namespace {

// The record's texts in the order the location table lists them (locationid apart).
struct LocationField {
    const char16_t* column;
    tyxString LocationRecord::*field;
};

constexpr LocationField locationFields[] = {
    {u"locationname", &LocationRecord::locationname},         {u"companyname", &LocationRecord::companyname},
    {u"companyaddress", &LocationRecord::companyaddress},     {u"companyaddress2", &LocationRecord::companyaddress2},
    {u"companycity", &LocationRecord::companycity},           {u"companystate", &LocationRecord::companystate},
    {u"companyzipcode", &LocationRecord::companyzipcode},     {u"companytelephone", &LocationRecord::companytelephone},
    {u"companyfax", &LocationRecord::companyfax},             {u"companyemail", &LocationRecord::companyemail},
    {u"companywebsite", &LocationRecord::companywebsite},
};

// "city, state zip" from the plain texts of the fields (the company form stores them
// enciphered), itself enciphered when they are, so it reads back like a typed line.
tyxString builtAddressLine2(const LocationRecord& record)
{
    const tyxString* parts[] = {&record.companycity, &record.companystate, &record.companyzipcode};
    bool enciphered = false;
    bool empty = true;
    tyxString plain[3];
    for (int i = 0; i < 3; ++i) {
        enciphered = enciphered || isFieldCipherText(*parts[i]);
        plain[i] = decryptIfEnciphered(*parts[i]);
        plain[i].trim();
        empty = empty && plain[i].isEmpty();
    }
    if (empty)
        return tyxString();
    const tyxString line = plain[0] + u", " + plain[1] + u" " + plain[2];
    tyxString stored;
    if (enciphered)
        encryptString(stored, line);
    return stored.isEmpty() ? line : stored;
}

// A line built from the cipher texts themselves ("<cipher>, <cipher> <cipher>", what the
// builder once stored) or a cipher-shaped text that is not ours. Without the key nothing
// can be told, and the stored line is kept.
bool isDamagedAddressLine(const tyxString& line)
{
    if (!fieldCipherKeyAtHand())
        return false;
    if (isFieldCipherShaped(line))
        return !isFieldCipherText(line);
    const std::u16string_view text = line.view();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(u", ", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        if (end > start && isFieldCipherShaped(tyxString(text.substr(start, end - start))))
            return true;
        start = end + 1;
    }
    return false;
}

// The second address line to keep: the given one, or "city, state zip" when it is empty
// or damaged.
tyxString addressLine2(const LocationRecord& record)
{
    tyxString line = record.companyaddress2;
    line.trim();
    if (!line.isEmpty() && !isDamagedAddressLine(line))
        return record.companyaddress2;
    return builtAddressLine2(record);
}

} // namespace

int IDatabase::saveLocation(const LocationRecord& record)
{
    int handle = 0;
    if (!RecordsetCreate(handle))
        return 0;
    int result = 0;
    std::int64_t count = 0;
    if (RecordsetOpen(handle, locationTable, u"NativeID", 1) && RecordsetGetRecordCount(handle, count)
        && (count > 0 || RecordsetAddNew(handle))) {
        for (const LocationField& field : locationFields) {
            const tyxString value =
                field.field == &LocationRecord::companyaddress2 ? addressLine2(record) : record.*field.field;
            RecordsetSetFieldValue(handle, field.column, value);
        }
        tyxString key;
        tyxString nativeId;
        result = RecordsetUpdate(handle, key, nativeId);
    }
    RecordsetClose(handle);
    return result;
}

int IDatabase::loadLocation(LocationRecord& record, bool* tableRead)
{
    int handle = 0;
    const int created = RecordsetCreate(handle);
    std::int64_t count = 0;
    const bool read = created && RecordsetOpen(handle, locationTable, u"NativeID", 1) &&
                      RecordsetGetRecordCount(handle, count);
    if (tableRead != nullptr)
        *tableRead = read;
    if (read && count > 0) {
        record.locationid = u"1";
        for (const LocationField& field : locationFields)
            RecordsetGetFieldValue(handle, field.column, record.*field.field);
        record.companyaddress2 = addressLine2(record);
        RecordsetClose(handle);
        return 1;
    }
    if (created)
        RecordsetClose(handle);
    record.clear();
    return 1;
}

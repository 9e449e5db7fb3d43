/*
 * Moves the company's name, address and contact texts between fixed-width buffers in memory and
 * the enciphered columns of a location row. fieldsOf pairs each buffer with its width and its
 * column, and loading and saving both walk that one list, so they cannot disagree about which
 * field belongs to which column. Loading clears the block and then deciphers into it; saving
 * enciphers into a fresh record.
 */
#include "app/shell/CompanyInformation.h"

#include "framework/core/FieldCipher.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LocationRecord.h"

#include <cstring>
#include <string>

namespace {

struct FieldMap {
    char16_t* field;
    int width;
    tyxString* column;
};

// The entries point into information and record, so the list is usable only while both exist. Each
// width has to equal the array size in CompanyInformation: setCompanyField zeroes that many
// characters, and a larger number would wipe the start of the next field.
template <typename Record, typename Block>
std::vector<FieldMap> fieldsOf(Block* information, Record& record)
{
    return {
        {information->companyName, 100, &record.companyname}, {information->address1, 100, &record.companyaddress},
        {information->address2, 100, &record.companyaddress2}, {information->city, 100, &record.companycity},
        {information->state, 50, &record.companystate},        {information->postalCode, 50, &record.companyzipcode},
        {information->telephone, 50, &record.companytelephone}, {information->fax, 50, &record.companyfax},
        {information->email, 100, &record.companyemail},        {information->webSite, 250, &record.companywebsite},
    };
}

// A field that is empty after the trim stays an empty column; only real text is enciphered.
tyxString enciphered(const char16_t* field)
{
    tyxString text = companyField(field);
    text.trim();
    tyxString out;
    if (!text.isEmpty())
        encryptString(out, text);
    return out;
}

} // namespace

tyxString companyField(const char16_t* field)
{
    std::u16string text;
    for (const char16_t* c = field; *c != 0; ++c)
        text.push_back(*c);
    return tyxString(std::u16string_view(text));
}

// The zero fill supplies the terminator: at width 50 at most 48 characters are copied and the rest
// stay 0. The width must be at least 2, because width - 2 is converted to an unsigned count.
void setCompanyField(char16_t* field, int width, const tyxString& text)
{
    std::memset(field, 0, sizeof(char16_t) * static_cast<std::size_t>(width));
    const std::u16string_view view = text.view();
    const std::size_t count = std::min<std::size_t>(view.size(), static_cast<std::size_t>(width - 2));
    for (std::size_t i = 0; i < count; ++i)
        field[i] = view[i];
}

void clearCompanyInformation(CompanyInformation* information)
{
    if (information != nullptr)
        std::memset(information, 0, sizeof *information);
}

// A new shop starts with no name or address: what prints at the head of its receipts is
// what it types on the Company Information screen, never the program maker's.
void DefaultCompanyInformation(CompanyInformation* information) { clearCompanyInformation(information); }

int loadCompanyInformation(IDatabase* database, CompanyInformation* information)
{
    if (information == nullptr)
        return 1;
    LocationRecord record;
    if (database != nullptr)
        database->loadLocation(record);
    // Cleared before the row is tested, so a block used earlier keeps no old texts when there is
    // no row.
    DefaultCompanyInformation(information);
    // A stored row counts whole even before it has a name: its contacts may be set.
    if (record.locationid.toInt() > 0)
        for (const FieldMap& map : fieldsOf(information, record))
            setCompanyField(map.field, map.width, decryptIfEnciphered(*map.column));
    return 1;
}

int saveCompanyInformation(IDatabase* database, const CompanyInformation* information)
{
    if (database == nullptr || information == nullptr)
        return 0;
    LocationRecord record;
    // fieldsOf hands out writable pointers, which a const block cannot give.
    CompanyInformation copy = *information;
    for (const FieldMap& map : fieldsOf(&copy, record))
        *map.column = enciphered(map.field);
    // Follows the loop because it takes over the name already enciphered.
    record.locationname = record.companyname;
    return database->saveLocation(record);
}

int storeCompanyInformation(IDatabase* database, const CompanyInformation* information)
{
    if (information == nullptr || information->companyName[0] == 0)
        return 0;
    return saveCompanyInformation(database, information);
}

#include "app/dashboards/ImportTargetColumn.h"

namespace {

using Kind = ImportValueKind;

struct TargetRow {
    const char16_t* caption;
    const char16_t* key;
    bool required;
    Kind kind;
};

struct TypeTable {
    const char16_t* type;
    const char16_t* caption;
    std::vector<TargetRow> rows;
};

const std::vector<TypeTable>& typeTables()
{
    static const std::vector<TypeTable> tables{
        {u"CUSTOMERS",
         u"Import Customers",
         {
             {u"CUSTOMER NAME", u"Name", false, Kind::Text},
             {u"FIRST NAME", u"FirstName", true, Kind::Text},
             {u"LAST NAME", u"LastName", true, Kind::Text},
             {u"MIDDLE NAME", u"MiddleName", false, Kind::Text},
             {u"ADDRESS LINE 1", u"AddressLine1", true, Kind::Text},
             {u"ADDRESS LINE 2", u"AddressLine2", true, Kind::Text},
             {u"SHIP-TO ADDRESS-1", u"ShipToAddressLine1", false, Kind::Text},
             {u"SHIP-TO ADDRESS-2", u"ShipToAddressLine2", false, Kind::Text},
             {u"TELEPHONE", u"Telephone", false, Kind::Text},
             {u"CELLPHONE", u"MobilePhone", false, Kind::Text},
             {u"SMS NUMBER", u"SMSNumber", false, Kind::Text},
             {u"DATE OF BIRTH", u"DateOfBirth", false, Kind::Date},
             {u"ANNIVERSARY DATE", u"AnniversaryDate", false, Kind::Date},
             {u"EMAIL ADDRESS", u"Email", false, Kind::Text},
             {u"WEBSITE", u"Website", false, Kind::Text},
             {u"INITIAL BALANCE", u"InitialBalance", false, Kind::Number},
             {u"INCLUDE IN MARKETING BALANCE", u"IncludeInMarketing", false, Kind::Flag},
             {u"MARKETING METHOD", u"MarketingMethod", false, Kind::Text},
             {u"CUSTOMER SINCE", u"EstablishedDate", false, Kind::Date},
             {u"CUSTOMER NOTE", u"Note", false, Kind::Text},
             {u"CREDIT LIMIT", u"CreditLimit", false, Kind::Number},
             {u"CREDIT CARD#", u"CreditCardNumber", false, Kind::Text},
             {u"CREDIT CARD TYPE", u"CreditCardType", false, Kind::Text},
             {u"CC EXPIRATION DATE", u"CreditCardExpiration", false, Kind::Text},
             {u"CREDIT CARD OWNER", u"CreditCardOwnerName", false, Kind::Text},
             {u"NOTE", u"Note", false, Kind::Text},
         }},
        {u"EMPLOYEES",
         u"Import Employees",
         {
             {u"FIRST NAME", u"FirstName", true, Kind::Text},
             {u"LAST NAME", u"LastName", true, Kind::Text},
             {u"MIDDLE NAME", u"MiddleName", false, Kind::Text},
             {u"ADDRESS LINE 1", u"AddressLine1", true, Kind::Text},
             {u"ADDRESS LINE 2", u"AddressLine2", true, Kind::Text},
             {u"TELEPHONE", u"Telephone", false, Kind::Text},
             {u"CELLPHONE", u"MobilePhone", false, Kind::Text},
             {u"DATE OF BIRTH", u"DateOfBirth", false, Kind::Date},
             {u"ANNIVERSARY DATE", u"AnniversaryDate", false, Kind::Date},
             {u"EMAIL ADDRESS", u"Email", false, Kind::Text},
             {u"WEBSITE", u"Website", false, Kind::Text},
             {u"HIRE DATE", u"HireDate", false, Kind::Date},
             {u"TERMINATION DATE", u"TerminationDate", false, Kind::Date},
             {u"GENDER", u"Gender", false, Kind::Gender},
             {u"MANAGER", u"ManagerID", false, Kind::Text},
             {u"DEPARTMENT", u"DepartmentID", false, Kind::Text},
             {u"USERNAME", u"UserName", false, Kind::Text},
             {u"IS ADMINISTRATOR", u"IsAdministrator", false, Kind::Flag},
             {u"TAX ID", u"TaxID", false, Kind::Text},
             {u"SALARY", u"Salary", false, Kind::Number},
             {u"SALARY BASIS", u"SalaryBasis", false, Kind::Text},
             {u"COMMISSION RATE", u"CommissionRate", false, Kind::Number},
             {u"IS SERVICE STAFF", u"IsServiceStaff", false, Kind::Flag},
         }},
        {u"SUPPLIERS",
         u"Import Suppliers",
         {
             {u"SUPPLIER NAME", u"Name", true, Kind::Text},
             {u"CONTACT NAME", u"ContactName", false, Kind::Text},
             {u"ADDRESS LINE 1", u"AddressLine1", true, Kind::Text},
             {u"ADDRESS LINE 2", u"AddressLine2", true, Kind::Text},
             {u"TELEPHONE", u"ContactTelephone", false, Kind::Text},
             {u"EMAIL ADDRESS", u"ContactEmail", false, Kind::Text},
             {u"WEBSITE", u"Website", false, Kind::Text},
             {u"ACCOUNT NUMBER", u"AccountNumber", false, Kind::Text},
             {u"PAYMENT TERM", u"PaymentTerm", false, Kind::Text},
         }},
        {u"PRODUCTS",
         u"Import Products",
         {
             {u"PRODUCT ID", u"ImportedProductID", true, Kind::Text},
             {u"SKU", u"Sku", true, Kind::Text},
             {u"IS SERIALIZED", u"IsSerialized", false, Kind::Flag},
             {u"IS SERVICE PRODUCT", u"IsServiceProduct", false, Kind::Flag},
             {u"IS RENTAL PRODUCT", u"IsRentalProduct", false, Kind::Flag},
             {u"CATEGORY", u"CategoryID", true, Kind::TrimmedText},
             {u"DEPARTMENT", u"DepartmentID", false, Kind::TrimmedText},
             {u"MANUFACTURER SKU", u"ManufacturerSku", false, Kind::Text},
             {u"PRODUCT NAME", u"Name", true, Kind::Text},
             {u"MAKE", u"Make", false, Kind::Text},
             {u"STYLE", u"Style", false, Kind::Text},
             {u"WEIGHT", u"Weight", false, Kind::Text},
             {u"COLOR", u"Color", false, Kind::Text},
             {u"SIZE", u"Size", false, Kind::Text},
             {u"PRICE", u"Price", false, Kind::Number},
             {u"WHOLESALE PRICE", u"WholesalePrice", false, Kind::Number},
             {u"RETURN PRICE", u"ReturnPrice", false, Kind::Number},
             {u"PRODDUCT COST", u"ProductCost", false, Kind::Number},
             {u"QUANTITY", u"InitialInventory", false, Kind::Number},
             {u"MINIMUM INVENTORY", u"MinimumInventory", false, Kind::Number},
             {u"MAXIMUM INVENTORY", u"MaximumIventory", false, Kind::Number},
             {u"REORDER LEVEL", u"ReorderLevel", false, Kind::Number},
             {u"IS COMBO PRODUCT", u"IsCombo", false, Kind::Flag},
             {u"IS CONSIGNMENT", u"IsConsignment", false, Kind::Flag},
             {u"IS TAX EXEMPT", u"IsTaxExempt", false, Kind::Flag},
             {u"VAT INCLUDED", u"VATIncluded", false, Kind::Flag},
             {u"VAT AMOUNT", u"VATAmount", false, Kind::Number},
             {u"RELEASE DATE", u"ReleaseDate", false, Kind::Text},
             {u"COMMISSION RATE", u"CommissionRate", false, Kind::Number},
             {u"RENTAL DURATION LENGTH", u"RentalDurationLength", false, Kind::WholeNumber},
             {u"RENTAL DURATION PERIOD", u"RentalDurationPeriod", false, Kind::Text},
         }},
        {u"PRODUCTPARTS",
         u"Import Product Parts",
         {
             {u"PRODUCT ID", u"ProductID", true, Kind::Text},
             {u"SERIAL NUMBER", u"SerialNumber", true, Kind::Text},
             {u"AVAILABLE", u"IsInStock", false, Kind::Flag},
             {u"IS CONSIGNMENT", u"IsConsignment", false, Kind::Flag},
             {u"RENTAL START DATE/TIME", u"RentalStartDateTime", false, Kind::Text},
             {u"RENTAL LAST RETURN DATE/TIME", u"RentalLastReturnDateTime", false, Kind::Text},
             {u"RENTED BY CUSTOMER ID", u"RentedByCustomerID", false, Kind::Text},
         }},
    };
    return tables;
}

const TypeTable* findType(const tyxString& text)
{
    for (const TypeTable& table : typeTables())
        if (text.equalsIgnoreCase(table.type))
            return &table;
    return nullptr;
}

} // namespace

const std::vector<tyxString>& importTypes()
{
    static const std::vector<tyxString> types = [] {
        std::vector<tyxString> out;
        for (const TypeTable& table : typeTables())
            out.emplace_back(table.type);
        return out;
    }();
    return types;
}

tyxString canonicalImportType(const tyxString& text)
{
    const TypeTable* table = findType(text);
    return table ? tyxString(table->type) : tyxString();
}

tyxString importTypeCaption(const tyxString& type)
{
    const TypeTable* table = findType(type);
    return table ? tyxString(table->caption) : tyxString();
}

std::vector<ImportTargetColumn> importTargetColumns(const tyxString& type)
{
    std::vector<ImportTargetColumn> out;
    if (const TypeTable* table = findType(type))
        for (const TargetRow& row : table->rows)
            out.push_back({row.caption, row.key, row.required, row.kind, -1});
    return out;
}

tyxString importGridColumnName(const std::vector<ImportTargetColumn>& targets, std::size_t index)
{
    if (index >= targets.size())
        return {};
    const tyxString& key = targets[index].key;
    for (std::size_t i = 0; i < index; ++i)
        if (targets[i].key.equalsIgnoreCase(key))
            return key + u"_" + tyxString::fromInt(static_cast<int>(index + 1));
    return key;
}

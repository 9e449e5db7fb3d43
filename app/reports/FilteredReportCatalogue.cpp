/*
 * Holds the fixed choices from which a user composes a report: the types with their tables,
 * columns and filters, and the comparison operators. Both lists are function statics, built on the
 * first call and handed out by const reference, so a pointer to an entry stays valid until the
 * program ends and callers may keep it. The find functions walk these lists and return an entry or
 * null. A caller that puts only the returned entry's texts into a statement can't pass on a name
 * that isn't listed here.
 */
#include "app/reports/FilteredReportCatalogue.h"

#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/SupplierRecord.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

// Local names for the grid's column types; they fill the last value of each column entry below.
constexpr int text = tyxGridColumn::text;
constexpr int date = tyxGridColumn::date;
constexpr int amount = tyxGridColumn::amount;
// Quantities and stock are numbers: the workbook export writes them as number cells.
constexpr int number = tyxGridColumn::number;

// The standard last-change column is spelled as the records spell it: MariaDB's column
// names ignore case, but its result sets and the grid's look-ups keep this spelling.
constexpr const char16_t* changed = u"lastupdatedate";

} // namespace

const std::vector<FilteredReportType>& filteredReportCatalogue()
{
    // A type entry holds its name, the function that gives its table name, its grid columns and
    // its filters. The function is stored, not called, so building the list asks no record class
    // for anything. Mind the order inside the braces: a column entry starts with the database name
    // and a filter entry with the caption, as in FirstName, First Name against Date Of Birth,
    // DateOfBirth. A filter may name a column the grid doesn't show, as Balance does for
    // Customers. The lookup members are left out in these entries and stay null.
    static const std::vector<FilteredReportType> catalogue = {
        {u"Customers",
         &CustomerRecord::getTableName,
         {{u"FirstName", u"First Name", 100, 0, text},
          {u"LastName", u"Last Name", 100, 0, text},
          {u"AddressLine1", u"Address", 200, 0, text},
          {u"Telephone", u"Telephone", 100, 4, text}},
         {{u"Date Of Birth", u"DateOfBirth"}, {u"Telephone", u"Telephone"}, {u"Balance", u"Balance"}}},
        {u"Suppliers",
         &SupplierRecord::getTableName,
         {{u"Name", u"Name", 100, 0, text},
          {u"ContactName", u"Contact Name", 100, 0, text},
          {u"ContactTelephone", u"Contact Telephone", 100, 4, text},
          {u"ContactEmail", u"Contact Email", 200, 0, text}},
         {{u"Name", u"Name"}, {u"ContactTelephone", u"ContactTelephone"}, {u"ContactName", u"ContactName"}}},
        {u"Employees",
         &EmployeeRecord::getTableName,
         {{u"FirstName", u"First Name", 100, 0, text},
          {u"LastName", u"Last Name", 100, 0, text},
          {u"AddressLine1", u"Address", 200, 0, text},
          {u"Telephone", u"Telephone", 100, 4, text}},
         {{u"Date Of Birth", u"DateOfBirth"},
          {u"Telephone", u"Telephone"},
          {u"Manager ID", u"ManagerID"},
          {u"Hire Date", u"HireDate"},
          {u"Termination Date", u"TerminationDate"}}},
        {u"Products",
         &ProductRecord::getTableName,
         {{u"Name", u"Name", 200, 0, text},
          {u"Sku", u"Sku", 100, 0, text},
          {u"CategoryID", u"Category ID", 100, 0, text},
          {u"CurrentInventory", u"Current Inventory", 100, 2, number}},
         {{u"Name", u"Name"},
          {u"Sku", u"Sku"},
          {u"Category ID", u"CategoryID"},
          {u"Current Inventory", u"CurrentInventory"}}},
        {u"Product Parts",
         &ProductPartRecord::getTableName,
         {{u"ProductID", u"Product ID", 200, 0, text},
          {u"SerialNumber", u"Serial Number", 200, 0, text},
          {u"IsInStock", u"In Stock", 100, 4, text}},
         {{u"ProductID", u"ProductID"}, {u"SerialNumber", u"SerialNumber"}, {u"In Stock", u"IsInStock"}}},
        {u"Sales",
         &OrderDetailRecord::getTableName,
         {{changed, u"Date", 100, 4, date},
          {u"ProductID", u"Product ID", 100, 0, text},
          {u"Name", u"Name", 200, 0, text},
          {u"OrderQuantity", u"Quantity", 100, 4, number},
          {u"UnitPrice", u"Unit Price", 100, 2, amount},
          // What a line charges is quantity x (unit price + add-ons per unit).
          {u"AddOnsPricePerUnit", u"Add-Ons", 100, 2, amount}},
         {{u"ProductID", u"ProductID"}, {u"Date", changed}, {u"Name", u"Name"}}},
        {u"Returns",
         &ReturnsRecord::getTableName,
         {{changed, u"Date", 100, 0, text},
          {u"ProductID", u"Product ID", 100, 0, text},
          {u"SerialNumber", u"Serial Number", 200, 0, text},
          {u"Quantity", u"Quantity", 100, 4, number},
          {u"UnitPrice", u"Unit Price", 100, 2, amount}},
         {{u"ProductID", u"ProductID"}, {u"Serial Number", u"SerialNumber"}, {u"Date", changed}}},
        {u"Payments",
         &OrderPaymentRecord::getTableName,
         {{changed, u"Date", 100, 4, date},
          {u"CustomerID", u"Customer ID", 100, 0, text},
          {u"PaymentType", u"Payment Method", 100, 4, text},
          {u"PaymentAmount", u"Payment Amount", 100, 2, amount}},
         {{u"Customer ID", u"CustomerID"}, {u"Payment Method", u"PaymentType"}, {u"Date", changed}}},
        {u"Refunds",
         &RefundRecord::getTableName,
         {{changed, u"Date", 100, 4, date},
          {u"CustomerID", u"Customer ID", 100, 0, text},
          {u"PaymentType", u"Refund Method", 100, 4, text},
          {u"RefundAmount", u"Refund Amount", 100, 2, amount}},
         {{u"Customer ID", u"CustomerID"}, {u"Refund Method", u"PaymentType"}, {u"Date", changed}}},
    };
    return catalogue;
}

const FilteredReportType* findFilteredReportType(const tyxString& name)
{
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle. The first match wins, so "sales" finds the Sales entry.
    for (const FilteredReportType& type : filteredReportCatalogue())
        if (name.equalsIgnoreCase(type.name))
            return &type;
    return nullptr;
}

const FilteredReportFilter* findFilteredReportFilter(const FilteredReportType& type, const tyxString& column)
{
    // The search covers the given type's filters alone: Balance is found for Customers and gives
    // null for Suppliers. The comparison is with the column, not the caption, so "dateofbirth"
    // matches and "Date Of Birth" doesn't. The entry returned carries the catalogue's own
    // spelling, whatever the caller typed.
    for (const FilteredReportFilter& filter : type.filters)
        if (column.equalsIgnoreCase(filter.column))
            return &filter;
    return nullptr;
}

const std::vector<FilteredReportOperator>& filteredReportOperators()
{
    // The first five values are comparison signs and the last three are words for a text match. A
    // value is also the key by which findFilteredReportOperator finds its entry, so each must be
    // unique. The dialog preselects "contains" by value, so that spelling has to stay in step with
    // it.
    static const std::vector<FilteredReportOperator> operators = {
        {u"EXACT MATCH", u"="},
        {u"<=", u"<="},
        {u">=", u">="},
        {u"<", u"<"},
        {u">", u">"},
        {u"CONTAINS (LIKE %-%)", u"contains"},
        {u"ENDS WITH", u"endsWith"},
        {u"STARTS WITH", u"startsWith"},
    };
    return operators;
}

const FilteredReportOperator* findFilteredReportOperator(const tyxString& value)
{
    // Matched by value and with case, unlike the two finds above: "contains" is found, while
    // "Contains" and the caption "EXACT MATCH" give null.
    for (const FilteredReportOperator& op : filteredReportOperators())
        if (value == op.value)
            return &op;
    return nullptr;
}

// The import's target lists and the writer of imported rows, on the fixture's real
// database: every conversion read back from the stored row, refusals by the records' own
// checks skipped and counted, and a refusal by the database or a failing commit leaving
// nothing. Runs on SQLite and, as "MariaDB:...", on the test server.
#include "tests/app/shell/ShellFixture.h"

#include "app/dashboards/ImportRowWriter.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/records/SupplierRecord.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/FieldCipher.h"

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<std::string, std::string>>;

// The separator goes in front of a line once out holds text, so the result has no newline at
// either end. That is the layout in which the tests expect ImportSummary::text(): the counts
// first, then a line for each listed refusal.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += (out.empty() ? "" : "\n") + line;
    return out;
}

// The row of a type's targets with the cells given by caption; the other targets unmapped.
ImportRow rowOf(const std::vector<ImportTargetColumn>& targets, const Cells& cells)
{
    // A row is positional: slot i belongs to targets[i], so the row has to be built from the same
    // target list that is handed to writeImportRows. A slot left alone is not the same as one
    // holding blank text: a product without a DEPARTMENT cell stores an empty department, while a
    // cell of " " stores "--".
    ImportRow row(targets.size());
    for (const auto& [caption, text] : cells) {
        bool found = false;
        // Captions are compared exactly, including case, so a cell must be spelled as the target
        // list has it, "PRODDUCT COST" among them.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (targets[i].caption.toUtf8() == caption) {
                row[i] = utf8ToWide(text);
                found = true;
            }
        }
        // A misspelt caption would otherwise leave its slot unmapped, and the case would quietly
        // test something else. EXPECT is used because the ASSERT macros do not compile in a
        // function that returns a value.
        EXPECT_TRUE(found) << "no target " << caption;
    }
    return row;
}

// Flattens each type's targets into lines such as "*FIRST NAME=FirstName" and compares whole
// lists, so a changed caption, key, required mark or position shows up as a difference. The keys
// are compared as spelled, so "MaximumIventory" has to stay the same here and in the target list.
TEST(ImportTargetColumns, TheFiveTypesListTheirTargetsInOrder)
{
    // "*" marks a required target.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"CUSTOMERS|Import Customers",
         {"CUSTOMER NAME=Name", "*FIRST NAME=FirstName", "*LAST NAME=LastName", "MIDDLE NAME=MiddleName",
          "*ADDRESS LINE 1=AddressLine1", "*ADDRESS LINE 2=AddressLine2", "SHIP-TO ADDRESS-1=ShipToAddressLine1",
          "SHIP-TO ADDRESS-2=ShipToAddressLine2", "TELEPHONE=Telephone", "CELLPHONE=MobilePhone",
          "SMS NUMBER=SMSNumber", "DATE OF BIRTH=DateOfBirth", "ANNIVERSARY DATE=AnniversaryDate",
          "EMAIL ADDRESS=Email", "WEBSITE=Website", "INITIAL BALANCE=InitialBalance",
          "INCLUDE IN MARKETING BALANCE=IncludeInMarketing", "MARKETING METHOD=MarketingMethod",
          "CUSTOMER SINCE=EstablishedDate", "CUSTOMER NOTE=Note", "CREDIT LIMIT=CreditLimit",
          "CREDIT CARD#=CreditCardNumber", "CREDIT CARD TYPE=CreditCardType",
          "CC EXPIRATION DATE=CreditCardExpiration", "CREDIT CARD OWNER=CreditCardOwnerName", "NOTE=Note"}},
        {"EMPLOYEES|Import Employees",
         {"*FIRST NAME=FirstName", "*LAST NAME=LastName", "MIDDLE NAME=MiddleName", "*ADDRESS LINE 1=AddressLine1",
          "*ADDRESS LINE 2=AddressLine2", "TELEPHONE=Telephone", "CELLPHONE=MobilePhone", "DATE OF BIRTH=DateOfBirth",
          "ANNIVERSARY DATE=AnniversaryDate", "EMAIL ADDRESS=Email", "WEBSITE=Website", "HIRE DATE=HireDate",
          "TERMINATION DATE=TerminationDate", "GENDER=Gender", "MANAGER=ManagerID", "DEPARTMENT=DepartmentID",
          "USERNAME=UserName", "IS ADMINISTRATOR=IsAdministrator", "TAX ID=TaxID", "SALARY=Salary",
          "SALARY BASIS=SalaryBasis", "COMMISSION RATE=CommissionRate", "IS SERVICE STAFF=IsServiceStaff"}},
        {"SUPPLIERS|Import Suppliers",
         {"*SUPPLIER NAME=Name", "CONTACT NAME=ContactName", "*ADDRESS LINE 1=AddressLine1",
          "*ADDRESS LINE 2=AddressLine2", "TELEPHONE=ContactTelephone", "EMAIL ADDRESS=ContactEmail",
          "WEBSITE=Website", "ACCOUNT NUMBER=AccountNumber", "PAYMENT TERM=PaymentTerm"}},
        {"PRODUCTS|Import Products",
         {"*PRODUCT ID=ImportedProductID", "*SKU=Sku", "IS SERIALIZED=IsSerialized",
          "IS SERVICE PRODUCT=IsServiceProduct", "IS RENTAL PRODUCT=IsRentalProduct", "*CATEGORY=CategoryID",
          "DEPARTMENT=DepartmentID", "MANUFACTURER SKU=ManufacturerSku", "*PRODUCT NAME=Name", "MAKE=Make",
          "STYLE=Style", "WEIGHT=Weight", "COLOR=Color", "SIZE=Size", "PRICE=Price", "WHOLESALE PRICE=WholesalePrice",
          "RETURN PRICE=ReturnPrice", "PRODDUCT COST=ProductCost", "QUANTITY=InitialInventory",
          "MINIMUM INVENTORY=MinimumInventory", "MAXIMUM INVENTORY=MaximumIventory", "REORDER LEVEL=ReorderLevel",
          "IS COMBO PRODUCT=IsCombo", "IS CONSIGNMENT=IsConsignment", "IS TAX EXEMPT=IsTaxExempt",
          "VAT INCLUDED=VATIncluded", "VAT AMOUNT=VATAmount", "RELEASE DATE=ReleaseDate",
          "COMMISSION RATE=CommissionRate", "RENTAL DURATION LENGTH=RentalDurationLength",
          "RENTAL DURATION PERIOD=RentalDurationPeriod"}},
        {"PRODUCTPARTS|Import Product Parts",
         {"*PRODUCT ID=ProductID", "*SERIAL NUMBER=SerialNumber", "AVAILABLE=IsInStock", "IS CONSIGNMENT=IsConsignment",
          "RENTAL START DATE/TIME=RentalStartDateTime", "RENTAL LAST RETURN DATE/TIME=RentalLastReturnDateTime",
          "RENTED BY CUSTOMER ID=RentedByCustomerID"}},
    };
    // The order of the types is checked along with their names.
    std::vector<std::string> types;
    for (const tyxString& type : importTypes())
        types.push_back(type.toUtf8());
    EXPECT_EQ(types, (std::vector<std::string>{"CUSTOMERS", "EMPLOYEES", "SUPPLIERS", "PRODUCTS", "PRODUCTPARTS"}));

    // The totals are written apart from the lists above, so adding or removing a target means
    // changing both the list and its total.
    const std::map<std::string, std::size_t> counts = {
        {"CUSTOMERS", 26}, {"EMPLOYEES", 23}, {"SUPPLIERS", 9}, {"PRODUCTS", 31}, {"PRODUCTPARTS", 7}};
    for (const auto& [typeAndCaption, list] : expected) {
        // The part before the bar names the type; the whole text is compared again below, once the
        // caption has been joined back on.
        const std::string type = typeAndCaption.substr(0, typeAndCaption.find('|'));
        SCOPED_TRACE(type);
        // Any letter case names the type.
        std::string lower = type;
        // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char first.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lower-case name must come back in the list's own spelling, "customers" as
        // "CUSTOMERS". The caption and the targets are asked for with the lower-case name too, so
        // all three lookups have to ignore case.
        EXPECT_EQ(canonicalImportType(utf8ToWide(lower)).toUtf8(), type);
        EXPECT_EQ(type + "|" + importTypeCaption(utf8ToWide(lower)).toUtf8(), typeAndCaption);

        const std::vector<ImportTargetColumn> targets = importTargetColumns(utf8ToWide(lower));
        std::vector<std::string> listed;
        for (const ImportTargetColumn& target : targets) {
            listed.push_back((target.required ? "*" : "") + target.caption.toUtf8() + "=" + target.key.toUtf8());
            // A target straight from the list has a sourceColumn below 1, that is, no value from 1
            // upwards is preset.
            EXPECT_LT(target.sourceColumn, 1) << target.caption.toUtf8();
        }
        EXPECT_EQ(listed, list);
        EXPECT_EQ(targets.size(), counts.at(type));

        // Every target gets a data-grid column of its own.
        std::vector<std::string> names;
        // The names are compared pairwise because the target keys are not unique: in CUSTOMERS
        // both CUSTOMER NOTE and NOTE have the key Note, so a name made from the key alone would
        // occur twice.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const std::string name = importGridColumnName(targets, i).toUtf8();
            for (const std::string& earlier : names)
                EXPECT_NE(earlier, name);
            names.push_back(name);
        }
    }
    // An unknown type is answered with empty results, not with an error. "CUSTOMER" shows that the
    // beginning of a type name is not enough; the whole name has to match.
    for (const char16_t* other : {u"Select...", u"", u"CUSTOMER"}) {
        EXPECT_TRUE(canonicalImportType(other).isEmpty());
        EXPECT_TRUE(importTypeCaption(other).isEmpty());
        EXPECT_TRUE(importTargetColumns(other).empty());
    }
}

// Gives each test a database with all tables and a short way to run an import. The tests pass rows
// as caption and text pairs to write(), then read the stored result back with SQL, so they check
// the tables and not just the returned summary.
class ImportRowWriterTest : public ShellFixture {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp so that the choice already holds when that runs.
        startsFromAllTables = true;
        ShellFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // looked for here before the tables are built.
        if (HasFatalFailure())
            return;
        // A fatal failure here keeps the test body from running, so no test works on a half-built
        // set of tables.
        ASSERT_TRUE(buildAllTables(createAllTables));
    }

    // Runs one import over rows kept in memory. The same targets go to rowOf and to
    // writeImportRows, which keeps the cell positions and the writer's idea of them in step.
    ImportSummary write(const std::string& type, const std::vector<Cells>& rows)
    {
        const std::vector<ImportTargetColumn> targets = importTargetColumns(utf8ToWide(type));
        std::size_t next = 0;
        // The writer pulls its input: it calls this for one row at a time until the answer is
        // false. The captured references are sound because the call is over before write()
        // returns.
        return writeImportRows(utf8ToWide(type), targets, [&](ImportRow& row) {
            if (next >= rows.size())
                return false;
            // The whole row is replaced on each call, so no cell of the row before can carry over
            // into this one.
            row = rowOf(targets, rows[next++]);
            return true;
        });
    }

    // The count comes back as text, so callers compare it with "0" or convert it before doing
    // sums.
    std::string count(const std::string& table) const { return single("SELECT COUNT(*) FROM " + table); }

    // Stores a product through its own record, without the importer, and returns its key. Part
    // rows need one, because their PRODUCT ID cell is looked up among the imported identifiers of
    // stored products.
    tyxString addProduct(const char16_t* importedId, const char16_t* sku)
    {
        ProductRecord product;
        product.ImportedProductID = importedId;
        product.Sku = sku;
        product.Name = u"Stored ";
        product.Name += sku;
        product.CategoryID = u"1";
        tyxString error;
        // save() answers 1 for a stored record. A failure is reported with the record's own
        // message, and the test goes on, since a function with a return value cannot use ASSERT.
        EXPECT_EQ(product.save(error), 1) << error.toUtf8();
        return product.getUid();
    }
};

// The cells every row of a type needs to be saved, told apart by n.
Cells baseCells(const std::string& type, int n)
{
    // The number makes the identifying values differ, so rows of one type with different numbers
    // do not refuse each other as duplicates, and the same number twice gives the same row.
    const std::string id = std::to_string(n);
    if (type == "CUSTOMERS" || type == "EMPLOYEES")
        return {{"FIRST NAME", "First" + id}, {"LAST NAME", "Last" + id}, {"ADDRESS LINE 1", "1 Main St"},
                {"ADDRESS LINE 2", "Springfield"}};
    if (type == "SUPPLIERS")
        return {{"SUPPLIER NAME", "Supplier" + id}, {"ADDRESS LINE 1", "2 Mill Rd"}, {"ADDRESS LINE 2", "Shelby"}};
    // CATEGORY is left out although the target list marks it as required: the writer stores
    // category 1 for a product without that cell.
    if (type == "PRODUCTS")
        return {{"PRODUCT ID", "P" + id}, {"SKU", "SKU" + id}, {"PRODUCT NAME", "Product " + id}};
    // What remains is PRODUCTPARTS. Its rows point at the product imported as EXT-1, so a test has
    // to call addProduct with that identifier first.
    return {{"PRODUCT ID", "EXT-1"}, {"SERIAL NUMBER", "SN" + id}};
}

// The row's table and the column that finds it again, with the value baseCells gave.
std::pair<std::string, std::string> findRow(const std::string& type, int n)
{
    // Must follow baseCells: a change to the values there needs the same change in these
    // conditions, or the stored row is no longer found.
    const std::string id = std::to_string(n);
    if (type == "CUSTOMERS")
        return {"Customer", "FirstName = 'First" + id + "'"};
    if (type == "EMPLOYEES")
        return {"Employee", "FirstName = 'First" + id + "'"};
    if (type == "SUPPLIERS")
        return {"Supplier", "Name = 'Supplier" + id + "'"};
    // The product is found by its imported identifier and not by its SKU, because some cases
    // replace the SKU cell, one of them with forty emoji.
    if (type == "PRODUCTS")
        return {"Product", "ImportedProductID = 'P" + id + "'"};
    return {"ProductPart", "SerialNumber = 'SN" + id + "'"};
}

// Works on its own copy of base. With {"SKU", "abc-1"} the base SKU is overwritten in place; with
// {"PRICE", "12.5"} there is nothing to overwrite, so the pair is appended.
Cells withCells(Cells base, const Cells& extra)
{
    for (const auto& [caption, text] : extra) {
        bool replaced = false;
        for (auto& cell : base)
            if (cell.first == caption) {
                cell.second = text;
                replaced = true;
            }
        if (!replaced)
            base.emplace_back(caption, text);
    }
    return base;
}

// Each row written alone and its column read back as stored; "skipped: <reason>" when the
// row is refused instead.
TEST_F(ImportRowWriterTest, EachValueKindIsStoredAsItsColumnHoldsIt)
{
    // Stored before any case runs: the PRODUCTPARTS rows refer to EXT-1, and the case with "ext-1"
    // expects this product's key in ProductID, which also shows that the lookup ignores case.
    const tyxString product = addProduct(u"EXT-1", u"STORED-1");
    const std::string productKey = product.toUtf8();
    // One character more than the forty that the emoji SKU below shows to fit.
    const std::string longText(41, 'x');
    // Forty characters of four UTF-8 bytes each, 160 bytes or 80 UTF-16 units in all. This text is
    // accepted as a SKU while 41 plain letters are refused, so the limit has to be counted in
    // whole characters and not in bytes or UTF-16 units.
    std::string emoji;
    for (int i = 0; i < 40; ++i)
        emoji += "\xF0\x9F\x98\x80";
    // One import of one row. column is an SQL expression, not just a name, so it can format a
    // number or join two columns; it stays empty when stored begins with "skipped: ", as no row is
    // there to read.
    struct Case {
        std::string type;
        Cells cells;
        std::string column;
        std::string stored;
    };
    // Refusals name the target by its caption, "PRODDUCT COST" included, while the record's own
    // checks use their own wording. Numbers are read back through a two-decimal format so that the
    // expected text does not depend on how the column holds them. Texts are refused when too long,
    // not cut: the two long notes come to 200 + 2 + 60 = 262 characters once joined with a line
    // break.
    const std::vector<Case> cases = {
        // Numbers: "." is the point; an empty cell is 0, any other text must be a number.
        {"PRODUCTS", {{"PRICE", "12.5"}}, "printf('%.2f', Price)", "12.50"},
        {"PRODUCTS", {{"PRICE", " 2.5e1 "}}, "printf('%.2f', Price)", "25.00"},
        {"PRODUCTS", {{"PRICE", "-7"}}, "printf('%.2f', Price)", "-7.00"},
        {"PRODUCTS", {{"PRICE", ".5"}}, "printf('%.2f', Price)", "0.50"},
        {"PRODUCTS", {{"PRICE", ""}}, "printf('%.2f', Price)", "0.00"},
        {"PRODUCTS", {{"PRICE", "3.456abc"}}, "", "skipped: PRICE is not a number"},
        {"PRODUCTS", {{"PRICE", "1,5"}}, "", "skipped: PRICE is not a number"},
        {"PRODUCTS", {{"PRICE", "$4.50"}}, "", "skipped: PRICE is not a number"},
        {"PRODUCTS", {{"PRICE", "inf"}}, "", "skipped: PRICE is not a number"},
        {"PRODUCTS", {{"PRICE", "1e"}}, "", "skipped: PRICE is not a number"},
        {"PRODUCTS", {{"PRODDUCT COST", "abc"}}, "", "skipped: PRODDUCT COST is not a number"},
        {"PRODUCTS", {{"PRICE", "1e28"}}, "", "skipped: PRICE is too large"},
        {"PRODUCTS", {{"WHOLESALE PRICE", "-99999999999999999999999999999"}}, "",
         "skipped: WHOLESALE PRICE is too large"},
        {"PRODUCTS", {{"RETURN PRICE", "1e999"}}, "", "skipped: RETURN PRICE is too large"},
        {"EMPLOYEES", {{"SALARY", "52000.255"}}, "printf('%.2f', Salary)", "52000.26"},
        // Whole numbers.
        {"PRODUCTS", {{"RENTAL DURATION LENGTH", "12.9"}}, "RentalDurationLength", "12"},
        {"PRODUCTS", {{"RENTAL DURATION LENGTH", "x"}}, "", "skipped: RENTAL DURATION LENGTH is not a number"},
        {"PRODUCTS", {{"RENTAL DURATION LENGTH", "99999999999"}}, "", "skipped: RENTAL DURATION LENGTH is too large"},
        // Flags: TRUE/FALSE, Y/N, YES/NO, 1/0 in any case.
        {"PRODUCTS", {{"IS SERIALIZED", "y"}}, "IsSerialized", "Y"},
        {"PRODUCTS", {{"IS TAX EXEMPT", "TRUE"}}, "IsTaxExempt", "Y"},
        {"PRODUCTS", {{"VAT INCLUDED", "true"}}, "VATIncluded", "Y"},
        {"PRODUCTS", {{"IS COMBO PRODUCT", "1"}}, "IsCombo", "Y"},
        {"PRODUCTS", {{"IS CONSIGNMENT", "yes"}}, "IsConsignment", "Y"},
        {"PRODUCTS", {{"IS CONSIGNMENT", "Yes"}}, "IsConsignment", "Y"},
        {"PRODUCTS", {{"IS TAX EXEMPT", "FALSE"}}, "IsTaxExempt", "N"},
        {"PRODUCTS", {{"IS SERIALIZED", "0"}}, "IsSerialized", "N"},
        {"CUSTOMERS", {{"INCLUDE IN MARKETING BALANCE", "Y"}}, "IncludeInMarketing", "Y"},
        {"EMPLOYEES", {{"IS SERVICE STAFF", "no"}}, "IsServiceStaff", "N"},
        {"PRODUCTPARTS", {{"AVAILABLE", "N"}}, "IsInStock", "N"},
        {"PRODUCTPARTS", {}, "IsInStock", "Y"},
        // Dates: month first, day first above 12, year first, eight digits; empty stays empty.
        {"CUSTOMERS", {{"DATE OF BIRTH", "3/5/1984"}}, "DateOfBirth", "19840305"},
        {"CUSTOMERS", {{"DATE OF BIRTH", "25/12/1984"}}, "DateOfBirth", "19841225"},
        {"CUSTOMERS", {{"CUSTOMER SINCE", "2024-12-25"}}, "EstablishedDate", "20241225"},
        {"EMPLOYEES", {{"HIRE DATE", "20240102"}}, "HireDate", "20240102"},
        {"EMPLOYEES", {{"TERMINATION DATE", "12/31/2025"}}, "TerminationDate", "20251231"},
        {"CUSTOMERS", {{"ANNIVERSARY DATE", ""}}, "AnniversaryDate", ""},
        {"CUSTOMERS", {{"DATE OF BIRTH", "31/02/2026"}}, "", "skipped: DATE OF BIRTH is not a date"},
        {"EMPLOYEES", {{"HIRE DATE", "soon"}}, "", "skipped: HIRE DATE is not a date"},
        // Texts as typed, the release date and card expiry without a date conversion.
        {"PRODUCTS", {{"RELEASE DATE", "3/5/2024"}}, "ReleaseDate", "3/5/2024"},
        {"PRODUCTS", {{"COLOR", " Café crème "}}, "Color", " Café crème "},
        {"SUPPLIERS", {{"TELEPHONE", "555-0100"}}, "ContactTelephone", "555-0100"},
        {"PRODUCTS", {{"SKU", emoji}}, "Sku", emoji},
        {"PRODUCTS", {{"SKU", longText}}, "", "skipped: SKU is too long"},
        {"EMPLOYEES", {{"DEPARTMENT", longText}}, "", "skipped: DEPARTMENT is too long"},
        // Two names that fit make a customer name that would not.
        {"CUSTOMERS", {{"FIRST NAME", std::string(40, 'f')}, {"LAST NAME", std::string(40, 'l')}}, "",
         "skipped: Name is too long"},
        // Gender by the first letter.
        {"EMPLOYEES", {{"GENDER", "male"}}, "Gender", "M"},
        {"EMPLOYEES", {{"GENDER", "Female"}}, "Gender", "F"},
        {"EMPLOYEES", {{"GENDER", "x"}}, "Gender", ""},
        {"EMPLOYEES", {{"GENDER", " M"}}, "Gender", ""},
        // Category and department trimmed, with their defaults.
        {"PRODUCTS", {}, "CategoryID", "1"},
        {"PRODUCTS", {{"CATEGORY", "  "}}, "CategoryID", "1"},
        {"PRODUCTS", {{"CATEGORY", " 7 "}}, "CategoryID", "7"},
        {"PRODUCTS", {}, "DepartmentID", ""},
        {"PRODUCTS", {{"DEPARTMENT", " "}}, "DepartmentID", "--"},
        {"PRODUCTS", {{"DEPARTMENT", " D2 "}}, "DepartmentID", "D2"},
        // Keys stored under other names.
        {"CUSTOMERS", {{"INITIAL BALANCE", "150.75"}}, "printf('%.2f', Balance)", "150.75"},
        {"PRODUCTS", {{"MAXIMUM INVENTORY", "40"}}, "printf('%.2f', MaximumInventory)", "40.00"},
        {"PRODUCTS", {{"QUANTITY", "12"}}, "printf('%.2f', InitialInventory) || '/' || printf('%.2f', CurrentInventory)",
         "12.00/12.00"},
        // The two notes.
        {"CUSTOMERS", {{"CUSTOMER NOTE", "first"}}, "Note", "first"},
        {"CUSTOMERS", {{"NOTE", "second"}}, "Note", "second"},
        {"CUSTOMERS", {{"CUSTOMER NOTE", "first"}, {"NOTE", "second"}}, "Note", "first\r\nsecond"},
        {"CUSTOMERS", {{"CUSTOMER NOTE", ""}, {"NOTE", "second"}}, "Note", "second"},
        {"CUSTOMERS", {{"CUSTOMER NOTE", std::string(200, 'a')}, {"NOTE", std::string(60, 'b')}}, "",
         "skipped: NOTE is too long"},
        // An administrator as given: no password follows.
        {"EMPLOYEES", {{"IS ADMINISTRATOR", "Y"}, {"USERNAME", "boss"}}, "IsAdministrator || '/' || Password", "Y/"},
        // Parts by the product's imported identifier.
        {"PRODUCTPARTS", {{"PRODUCT ID", "ext-1"}}, "ProductID", productKey},
        {"PRODUCTPARTS", {{"PRODUCT ID", " "}}, "", "skipped: PRODUCT ID is not set"},
        {"PRODUCTPARTS", {{"PRODUCT ID", "EXT-2"}}, "", "skipped: No product has the PRODUCT ID EXT-2"},
        // A record's own refusal.
        {"PRODUCTS", {{"PRODUCT NAME", ""}}, "", "skipped: Product name is not set"},
    };
    // The number is raised for each case and goes into its base cells. The table keeps the rows of
    // earlier cases, so a repeated number would be refused as a duplicate instead of testing the
    // conversion.
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        SCOPED_TRACE(c.type + " " + (c.cells.empty() ? std::string("-") : c.cells.front().first) + " #" +
                     std::to_string(n));
        // The case's cells win over the base ones, which is how an empty PRODUCT NAME or a blank
        // PRODUCT ID gets into an otherwise complete row.
        const ImportSummary summary = write(c.type, {withCells(baseCells(c.type, n), c.cells)});
        // A refused row is not a failed run: failed must be false for the skipped cases as well,
        // and the refusal is read from the summary text.
        ASSERT_FALSE(summary.failed) << summary.error.toUtf8();
        const auto [table, where] = findRow(c.type, n);
        // rfind with position 0 can match at the start alone, so this asks whether the text begins
        // with the prefix.
        if (c.stored.rfind("skipped: ", 0) == 0) {
            // The prefix is nine characters long, so substr(9) leaves the bare reason. The row
            // number is 1 throughout because each case is an import of its own.
            EXPECT_EQ(summary.text().toUtf8(), "0 row(s) imported, 1 row(s) skipped.\nRow 1: " + c.stored.substr(9));
            EXPECT_EQ(single("SELECT COUNT(*) FROM " + table + " WHERE " + where), "0");
            continue;
        }
        EXPECT_EQ(summary.text().toUtf8(), "1 row(s) imported, 0 row(s) skipped.");
        EXPECT_EQ(single("SELECT " + c.column + " FROM " + table + " WHERE " + where), c.stored);
    }
}

TEST_F(ImportRowWriterTest, TheCardNumberIsStoredEnciphered)
{
    const ImportSummary summary =
        write("CUSTOMERS", {withCells(baseCells("CUSTOMERS", 1),
                                      {{"CREDIT CARD#", "4111111111111111"}, {"CC EXPIRATION DATE", "12/29"}})});
    // Fatal, because the lookups below need the stored row.
    ASSERT_EQ(summary.imported, 1) << summary.text().toUtf8();
    const std::string stored = single("SELECT CreditCardNumber FROM Customer WHERE FirstName = 'First1'");
    // Looks for the first digits anywhere in the stored text, so a number kept only partly in
    // clear would be noticed too.
    EXPECT_EQ(stored.find("4111"), std::string::npos) << stored;
    tyxString plain;
    // The stored text must also decipher to the full number; a value that was merely garbled would
    // pass the check above.
    decryptString(plain, utf8ToWide(stored));
    EXPECT_EQ(plain.toUtf8(), "4111111111111111");
    const std::string expiry = single("SELECT CreditCardExpiration FROM Customer WHERE FirstName = 'First1'");
    EXPECT_NE(expiry, "12/29");
    decryptString(plain, utf8ToWide(expiry));
    EXPECT_EQ(plain.toUtf8(), "12/29");

    // Read through the record, the number comes back in clear, so the record's loading has to
    // match the way the importer stored it. This is the one customer stored so far, which makes
    // the first row the right one.
    CustomerRecord loaded;
    ASSERT_TRUE(loadFirstRow(loaded));
    EXPECT_EQ(loaded.CreditCardNumber.toUtf8(), "4111111111111111");

    // A number whose cipher text would not fit its column is refused, not cut.
    const ImportSummary tooLong =
        write("CUSTOMERS", {withCells(baseCells("CUSTOMERS", 2), {{"CREDIT CARD#", std::string(70, '4')}})});
    // The refusal is worded like that of any other over-long cell and names the caption, not the
    // table column.
    EXPECT_EQ(tooLong.text().toUtf8(), "0 row(s) imported, 1 row(s) skipped.\nRow 1: CREDIT CARD# is too long");
}

// Each type's rows written twice: the second run adds nothing, each row skipped with its
// record's refusal, the first ten listed.
TEST_F(ImportRowWriterTest, TheSameRowsTwiceAddNothing)
{
    // Needed by the PRODUCTPARTS rows. It also means the Product table is not empty when the
    // PRODUCTS rows are written.
    addProduct(u"EXT-1", u"STORED-1");
    const std::vector<std::pair<std::string, std::string>> types = {
        {"CUSTOMERS", "Record Already Exists"},
        {"EMPLOYEES", "Record Already Exists"},
        {"SUPPLIERS", "Record Already Exists"},
        {"PRODUCTS", "This sku is already assigned to another product"},
        {"PRODUCTPARTS", "This Serial Number already exists for this product"},
    };
    for (const auto& [type, refusal] : types) {
        SCOPED_TRACE(type);
        std::vector<Cells> rows;
        for (int n = 1; n <= 12; ++n)
            rows.push_back(baseCells(type, n));
        const std::string table = findRow(type, 1).first;
        // Counted before the run because the table may already hold rows: Product goes from 1 to
        // 13, so the test compares the growth of 12 and not a fixed total.
        const std::string before = count(table);
        EXPECT_EQ(write(type, rows).text().toUtf8(), "12 row(s) imported, 0 row(s) skipped.");
        const std::string after = count(table);
        EXPECT_EQ(std::stoi(after), std::stoi(before) + 12);

        // Twelve refusals are counted but ten are listed: the summary stops naming rows after the
        // tenth, while its first line still gives the full number.
        std::vector<std::string> expected{"0 row(s) imported, 12 row(s) skipped."};
        for (int n = 1; n <= 10; ++n)
            expected.push_back("Row " + std::to_string(n) + ": " + refusal);
        const ImportSummary again = write(type, rows);
        // Refusing all the rows is still an orderly run, so failed stays false with nothing
        // imported.
        EXPECT_FALSE(again.failed);
        EXPECT_EQ(again.imported, 0);
        EXPECT_EQ(again.skipped, 12);
        EXPECT_EQ(again.text().toUtf8(), joined(expected));
        EXPECT_EQ(count(table), after);
    }
}

// The SKU check ignores case and sees rows written earlier in the same run: "ABC-1" in row 2 is
// refused because of "abc-1" in row 1. Row 3 still goes in, so a skipped row does not end the
// import.
TEST_F(ImportRowWriterTest, ASkuTwiceInOneRunIsImportedOnce)
{
    const ImportSummary summary = write("PRODUCTS", {withCells(baseCells("PRODUCTS", 1), {{"SKU", "abc-1"}}),
                                                     withCells(baseCells("PRODUCTS", 2), {{"SKU", "ABC-1"}}),
                                                     baseCells("PRODUCTS", 3)});
    EXPECT_EQ(summary.text().toUtf8(),
              "2 row(s) imported, 1 row(s) skipped.\nRow 2: This sku is already assigned to another product");
    // UPPER finds the SKU in either spelling; the name shows that the first row was the one kept.
    EXPECT_EQ(single("SELECT Name FROM Product WHERE UPPER(Sku) = 'ABC-1'"), "Product 1");
    EXPECT_EQ(count("Product"), "2");
}

// QUANTITY fills the opening and the current count alike. Both are read before and after the
// rebuild and must not change, including the 0.00 of the product imported without a quantity.
TEST_F(ImportRowWriterTest, AnImportedQuantityIsTheOpeningCountTheRebuildKeeps)
{
    const ImportSummary summary =
        write("PRODUCTS", {withCells(baseCells("PRODUCTS", 1), {{"QUANTITY", "12"}}),
                           withCells(baseCells("PRODUCTS", 2), {{"QUANTITY", "2.5"}}), baseCells("PRODUCTS", 3)});
    ASSERT_EQ(summary.imported, 3) << summary.text().toUtf8();
    const std::vector<std::string> expected = {"SKU1|12.00|12.00", "SKU2|2.50|2.50", "SKU3|0.00|0.00"};
    const std::string counts =
        "SELECT Sku, printf('%.2f', InitialInventory), printf('%.2f', CurrentInventory) FROM Product ORDER BY Sku";
    EXPECT_EQ(rows(counts), expected);
    rebuildInventory();
    // The rebuild reports its end in a message box, which the fixture collects; comparing the
    // whole list also shows that no other box came up.
    EXPECT_EQ(unansweredBoxes, std::vector<std::string>{"Done...: Rebuilding the inventory has completed"});
    EXPECT_EQ(rows(counts), expected);
}

// A refusal by the database at the 50th of 100 rows leaves none of them, and the database
// takes the next import whole.
TEST_F(ImportRowWriterTest, ADatabaseRefusalAtRow50LeavesNoRow)
{
    // A product from before the import, which must still be there after the import has been
    // undone.
    addProduct(u"EXT-0", u"STORED-0");
    if (onMariaDb()) {
        // A user variable that was never set is NULL, and NULL + 1 stays NULL, so without this
        // start value the trigger would never reach 50. The trigger is created after addProduct,
        // so that insert is not counted.
        exec("SET @inserted = 0");
        exec("CREATE TRIGGER refuse_fiftieth BEFORE INSERT ON Product FOR EACH ROW BEGIN SET @inserted = @inserted + 1; "
             "IF @inserted = 50 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row 50 refused'; END IF; END");
    } else {
        // The condition looks at the table before the insert: the stored product and 49 imported
        // ones make 50, so it is the 50th imported row that is refused.
        exec("CREATE TRIGGER refuse_fiftieth BEFORE INSERT ON Product WHEN (SELECT COUNT(*) FROM Product) = 50 "
             "BEGIN SELECT RAISE(ABORT, 'row 50 refused'); END");
    }
    std::vector<Cells> rows;
    for (int n = 1; n <= 100; ++n)
        rows.push_back(baseCells("PRODUCTS", n));
    const ImportSummary summary = write("PRODUCTS", rows);
    // Unlike a refusal by a record's own check, an error from the database ends the run. The 49
    // rows before it are undone, so imported must be 0 and not 49.
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(summary.imported, 0);
    EXPECT_NE(summary.error.toUtf8().find("row 50 refused"), std::string::npos) << summary.error.toUtf8();
    // The one row left is the product stored at the start.
    EXPECT_EQ(count("Product"), "1");

    exec("DROP TRIGGER refuse_fiftieth");
    // The same rows are used again on purpose: had any of the first run stayed behind, its SKU
    // would be refused here. The count afterwards is 1 + 100.
    EXPECT_EQ(write("PRODUCTS", rows).text().toUtf8(), "100 row(s) imported, 0 row(s) skipped.");
    EXPECT_EQ(count("Product"), "101");
}

// The rows are in, the commit is refused: nothing is kept and the failure is told.
TEST_F(ImportRowWriterTest, AFailingCommitLeavesNoRow)
{
    // Stays null on SQLite, so the code below also uses it to tell the two databases apart.
    std::unique_ptr<tyxDatabase> station;
    std::string connection;
    if (onMariaDb()) {
        // InnoDB checks every constraint at once, so the commit is failed by ending the
        // session from another station after the last row.
        connection = single("SELECT CONNECTION_ID()");
        // A second session is needed because the first one is ended during the test and cannot be
        // asked anything afterwards.
        station = openStation();
    } else {
        // A deferred key is checked by the commit alone.
        exec("PRAGMA foreign_keys = ON");
        exec("CREATE TABLE ImportParent (id TEXT PRIMARY KEY)");
        exec("CREATE TABLE ImportCheck (parent TEXT REFERENCES ImportParent(id) DEFERRABLE INITIALLY DEFERRED)");
        // Nothing is ever put into ImportParent, so 'none' breaks the key with each product
        // inserted. Being deferred, the key lets the inserts pass and is checked when the
        // transaction is to be committed.
        exec("CREATE TRIGGER check_product AFTER INSERT ON Product BEGIN INSERT INTO ImportCheck VALUES ('none'); END");
    }
    const std::vector<ImportTargetColumn> targets = importTargetColumns(u"PRODUCTS");
    int next = 0;
    const ImportSummary summary = writeImportRows(u"PRODUCTS", targets, [&](ImportRow& row) {
        // The fourth call comes after three rows have been handed over. Ending the session here,
        // just before the answer that there are no more rows, leaves the commit to fail.
        if (next == 3) {
            if (station) {
                EXPECT_EQ(station->executeSql(u"KILL CONNECTION " + utf8ToWide(connection)), 1);
            }
            return false;
        }
        // Raised before use, so the rows are numbered 1 to 3 and the test above holds on the
        // fourth call.
        ++next;
        row = rowOf(targets, baseCells("PRODUCTS", next));
        return true;
    });
    // The rows themselves were accepted; a writer that took its success from the inserts alone
    // would report three imported rows here.
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(summary.imported, 0);
    EXPECT_FALSE(summary.error.isEmpty());
    if (station) {
        // Starts at -1 so that a count that was never filled in cannot pass for the expected 0.
        std::int64_t stored = -1;
        EXPECT_EQ(station->countRows(u"Product", {}, stored), 1);
        EXPECT_EQ(stored, 0);
        return;
    }
    EXPECT_NE(summary.error.toUtf8().find("FOREIGN KEY"), std::string::npos) << summary.error.toUtf8();
    EXPECT_EQ(count("Product"), "0");
    // The trigger's rows belong to the same transaction as the products, so they have to be gone
    // as well.
    EXPECT_EQ(count("ImportCheck"), "0");
}

} // namespace

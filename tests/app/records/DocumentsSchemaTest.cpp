/*
 * Checks the stored layout of the quote, purchase order, layaway and gift certificate tables on
 * SQLite. The fixture has created the tables once; the test creates them a second time over an
 * existing row, then compares each table's column names and indexed columns with a written list.
 * Changing a column's name or place in a record class means changing that list too.
 */
#include "DocumentsFixture.h"

namespace {

class DocumentsSchemaTest : public DocumentsFixture {};

// The stored layout others read (reports, exports, older databases): the own columns in
// order after the standard ones, and the plain indexes.
TEST_F(DocumentsSchemaTest, TablesHaveTheirColumnsAndIndexesAndMayBeCreatedAgain)
{
    SQLITE_ONLY();
    // The row goes in before the second creation, so the count of 1 afterwards shows that creating
    // the tables again keeps their data.
    exec("INSERT INTO QuoteDetailAddOn (tyxuid, OrderID, OrderDetailID, Description, Price) VALUES "
         "('A1', 'Q1', 'L1', 'Kept', 1)");
    IDatabase* db = database.get();
    EXPECT_EQ(QuoteRecord::createTables(db), 1);
    EXPECT_EQ(PurchaseOrderRecord::createTables(db), 1);
    EXPECT_EQ(LayawayRecord::createTable(db), 1);
    EXPECT_EQ(GiftCertificateRecord::createTable(db), 1);
    EXPECT_EQ(count("QuoteDetailAddOn"), 1);

    struct Case {
        const char* table;
        const char* columns;
        const char* indexed;
    };
    const Case cases[] = {
        {"QuoteHeader", "QuoteDate,CustomerID,EmployeeID,IsConverted,QuoteNote,SurchargeAmount,SurchargePercent,QuoteTotal",
         ""},
        {"QuoteDetail",
         "CustomerID,EmployeeID,QuoteID,ProductID,Sku,CategoryID,Name,QuoteQuantity,UnitPrice,AddOnsPricePerUnit,"
         "DiscountRate",
         "QuoteID,Sku"},
        {"QuoteDetailAddOn", "OrderID,OrderDetailID,Description,Price", "OrderID"},
        {"PurchaseOrderHeader", "OrderDate,SupplierID,PaymentTerm,OrderNote", "SupplierID"},
        {"PurchaseOrderDetail", "OrderID,Sku,SupplierSku,ProductID,Name,OrderQuantity,ReceivedQuantity,UnitCost",
         "Name,OrderID,Sku"},
        {"Layaway",
         "CustomerID,EmployeeID,ProductID,Sku,CategoryID,Name,OrderQuantity,UnitPrice,DiscountRate,VATAmountPerUnit,"
         "Tax1Amount,Tax1Rate,Tax2Amount,Tax2Rate,Tax3Amount,Tax3Rate,IsTaxExempt,VATIncluded,PaymentsTotal,ItemTotal",
         "CustomerID,Name,ProductID,Sku"},
        {"GiftCertificate", "CustomerID,IssuedToName,ExpirationDate,IssuedDate,IssuedByEmployeeID,PurchaseValue,Value",
         "CustomerID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::vector<std::string> names = columnNames(c.table);
        std::string own;
        // Index 8 is the first column after the standard ones. For PurchaseOrderHeader the text
        // built from there is "OrderDate,SupplierID,PaymentTerm,OrderNote", so a changed order
        // fails as well as a missing name.
        for (size_t i = 8; i < names.size(); ++i)
            own += (own.empty() ? "" : ",") + names[i];
        EXPECT_EQ(own, c.columns);
        // Lists one name per indexed column, sorted, so a column in two plain indexes would appear
        // twice. The underscore is escaped because LIKE would otherwise take it for any character.
        // group_concat gives NULL when no row is left, as for QuoteHeader, and COALESCE turns that
        // into the empty text expected there.
        EXPECT_EQ(single(std::string("SELECT COALESCE(group_concat(name), '') FROM (SELECT ii.name FROM "
                                     "pragma_index_list('") + c.table + "') il, pragma_index_info(il.name) ii "
                         "WHERE il.\"unique\" = 0 AND il.name NOT LIKE '%\\_nocase' ESCAPE '\\' "
                         "AND ii.name <> 'lastupdatedate' ORDER BY ii.name)"),
                  c.indexed);
    }
}

} // namespace

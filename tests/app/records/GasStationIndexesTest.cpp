/*
 * Creates the complete set of tables and checks that reads by day and by supplier invoice are
 * served by the indexes meant for them. On SQLite the query plan of each statement is compared
 * with an expected text; on MariaDB the columns of three indexes are checked instead. Renaming an
 * index or changing the order of its columns fails the test.
 */
#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

// The gas station's home and entries read one day's rows (or one invoice's) among five
// years of them: each read starts from an index, never from every row of the table.
class GasStationIndexesTest : public RecordsFixture {};

TEST_F(GasStationIndexesTest, DayAndInvoiceReadsStartFromTheirIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    // The plan texts further down are in SQLite's wording, so this branch checks the index
    // definitions and returns before them.
    if (onMariaDb()) {
        EXPECT_EQ(indexColumns("GasStationStorePurchase", "GasStationStorePurchase_InvoiceDate"), "InvoiceDate");
        for (const char* table : {"FuelPurchase", "GasStationStorePurchase"}) {
            SCOPED_TRACE(table);
            EXPECT_EQ(indexColumns(table, std::string(table) + "_SupplierID_InvoiceNo"), "SupplierID,InvoiceNo");
        }
        return;
    }
    const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
    // Both columns are compared for equality, so one index on SupplierID and InvoiceNo can narrow
    // the search by the two together.
    const std::string invoice = " WHERE SupplierID='2026010112000000047630000001' and InvoiceNo='F1000001'" + active;
    // SEARCH in a plan means that SQLite seeks in the index, while SCAN would mean walking through
    // it or the table. The parentheses name the columns used for the seek: the condition on
    // isActive is not among them and is tested on the rows found. FuelPurchase appears twice
    // because its date read and its invoice read need different indexes.
    const std::vector<IndexPlanCase> cases = {
        {"SELECT ProductID, Quantity, Amount FROM GasStationStoreSale WHERE EntryDate='20261227'" + active,
         "SEARCH GasStationStoreSale USING INDEX GasStationStoreSale_EntryDate (EntryDate=?)", true},
        {"SELECT ProductID, AdjustmentAmount FROM PriceAdjustment WHERE EntryDate='20261227'" + active,
         "SEARCH PriceAdjustment USING INDEX PriceAdjustment_EntryDate (EntryDate=?)", true},
        {"SELECT FuelTypeID, Amount, Gallons FROM FuelSale WHERE EntryDate='20261227'" + active,
         "SEARCH FuelSale USING INDEX FuelSale_EntryDate (EntryDate=?)", true},
        {"SELECT CurrencyTypeID, Amount FROM DailyIncome WHERE EntryDate='20261227'" + active,
         "SEARCH DailyIncome USING INDEX DailyIncome_EntryDate (EntryDate=?)", true},
        {"SELECT ProductID, Quantity, Amount FROM GasStationStorePurchase WHERE InvoiceDate='20261227'" + active,
         "SEARCH GasStationStorePurchase USING INDEX GasStationStorePurchase_InvoiceDate (InvoiceDate=?)", true},
        {"SELECT DISTINCT SupplierID, InvoiceNo FROM FuelPurchase WHERE InvoiceDate = '20261227'",
         "SEARCH FuelPurchase USING INDEX FuelPurchase_InvoiceDate (InvoiceDate=?)", true},
        {"SELECT * FROM FuelPurchase" + invoice,
         "SEARCH FuelPurchase USING INDEX FuelPurchase_SupplierID_InvoiceNo (SupplierID=? AND InvoiceNo=?)", true},
        {"SELECT * FROM GasStationStorePurchase" + invoice,
         "SEARCH GasStationStorePurchase USING INDEX GasStationStorePurchase_SupplierID_InvoiceNo (SupplierID=? AND "
         "InvoiceNo=?)",
         true},
    };
    expectIndexPlans(cases);
}

#pragma once
#include "app/records/QuoteDetailRecord.h"
#include "app/records/RecordTable.h"

#include <vector>

class IDatabase;

// A priced offer to one customer: a row of "QuoteHeader", its lines ("QuoteDetail") and
// their add-ons ("QuoteDetailAddOn"). The quote number users see is the header's
// NativeID. A quote carries no taxes and no gratuity, and saving or removing it moves no
// stock and no balance.
//
// The save writes the header and rewrites every line and add-on row in one transaction;
// line keys change with every save. A failed save leaves the tables and the record as
// they were (the lines take their new keys only once the transaction is committed).
class QuoteRecord : public RecordTable<QuoteRecord> {
public:
    QuoteRecord();
    static const Schema& schema();

    // "QuoteHeader", "QuoteDetail" and "QuoteDetailAddOn"; returns 1.
    static int createTables(IDatabase* database);

    // Every text empty, QuoteDate today, not converted, amounts 0, no lines.
    int clear();
    void clearLines() { lines.clear(); }
    // Appends a line with no add-ons, no add-on price and no discount; returns its index.
    int addLine(const tyxString& productId, const tyxString& sku, const tyxString& categoryId, const tyxString& name,
                double quantity, double unitPrice, const tyxString& employeeId);
    // Appends an add-on to a line and raises the line's add-on price per unit by its
    // price. 0 for an index out of range.
    int addLineAddOn(int index, const tyxString& description, double price);
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLine(int index, QuoteDetailRecord& out) const;
    // The line's computeTotal at its own DiscountRate; 0 for an index out of range.
    double getLineTotal(int index) const;
    // Over the lines whose amount is above 0: subtotal of their amounts, discount of
    // their discounts; total = subtotal - discount + surcharge. Without lines only the
    // surcharge is written and the result is 0.
    int computeTotals(double& subtotal, double& discount, double& surcharge, double& total) const;

    // The active quote with that key, its lines and their add-ons in the order entered.
    // 0 and the record cleared when there is none.
    int load(const tyxString& key);
    // The active quote with that number; 0 and the record unchanged when there is none.
    int loadByNativeId(const tyxString& quoteNumber);
    // Attaches the stored add-on rows to the lines they name (part of load).
    void loadLineAddOns();
    // Validates ("Invalid Quote Date", "CustomerID not set"), computes QuoteTotal and
    // writes everything in one transaction. error is written only on failure.
    int save(tyxString& error);
    // Rewrites the add-on rows of the quote with that key from the lines held; part of
    // save, inside its transaction.
    int saveQuoteDetailAddOns(const tyxString& key, tyxString& error) const;
    // The quote with its lines and add-ons, inactive rows too, in one transaction of its
    // own. 1 also when nothing has the key.
    static int remove(const tyxString& key);

    std::vector<QuoteDetailRecord> lines;
    tyxString QuoteDate;
    tyxString CustomerID;
    tyxString EmployeeID;
    int IsConverted = 0;
    tyxString QuoteNote;
    double SurchargeAmount = 0;
    // Stored and read back; the totals do not use it.
    double SurchargePercent = 0;
    double QuoteTotal = 0;

private:
    const QuoteDetailRecord* lineAt(int index) const;
    bool saveHeader(IDatabase* database, tyxString& key, tyxString& number, tyxString& error);
    bool saveLines(IDatabase* database, const tyxString& key, bool isStoredQuote,
                   std::vector<QuoteDetailRecord>& written, tyxString& error) const;
    static bool writeAddOns(IDatabase* database, const tyxString& key, const std::vector<QuoteDetailRecord>& from,
                            bool deleteStored, tyxString& error);
};

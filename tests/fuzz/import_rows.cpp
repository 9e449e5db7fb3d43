// Imported rows through each type's conversion into its record, without saving: any bytes
// as a text file of any encoding or a workbook of each kind, any mapping of its columns.
// Never a crash; a converted record holds only what its columns can store (numbers finite
// and within decimal(30,2), texts within their length, dates empty or calendar dates) and
// its flags and gender are what the cells say; a refused row says why.
#include "FuzzInput.h"

#include "app/dashboards/ImportRowWriter.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/SupplierRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/FieldCipher.h"
#include "framework/widgets/tyxDataImport.h"
#include "framework/widgets/tyxExcel.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::size_t rowLimit = 64;
constexpr int columnLimit = 40;

using SourceRows = std::vector<std::vector<tyxString>>;

class Collector : public tyxDataImportListener {
public:
    bool importRow(std::vector<tyxString> cells) override
    {
        rows.push_back(std::move(cells));
        return rows.size() < rowLimit;
    }
    SourceRows rows;
};

SourceRows workbookRows(std::string_view bytes, const char* extension)
{
    const std::string path = fuzzScratchFolder() + "/book-" + std::to_string(::getpid()) + "." + extension;
    writeFuzzFile(path, bytes);
    SourceRows rows;
    tyxExcel book;
    if (book.load(utf8ToWide(path)) && book.getSheetCount() > 0) {
        tyxString sheet = u"Sheet1";
        if (book.getRowCount(sheet) <= 0)
            sheet = book.getSheetName(0);
        const int columns = std::min(book.getColumnCount(sheet), columnLimit);
        for (int r = 0; r < book.getRowCount(sheet) && rows.size() < rowLimit; ++r) {
            std::vector<tyxString> row(static_cast<std::size_t>(std::max(columns, 0)));
            for (int c = 0; c < columns; ++c)
                book.getCellText(row[static_cast<std::size_t>(c)], sheet, r, c);
            rows.push_back(std::move(row));
        }
    }
    std::remove(path.c_str());
    return rows;
}

// Y, YES, TRUE or 1, ignoring case and the blanks around it.
bool isTrueFlag(tyxString text)
{
    text.trim();
    for (const char16_t* yes : {u"Y", u"YES", u"TRUE", u"1"})
        if (text.equalsIgnoreCase(yes))
            return true;
    return false;
}

// What every converted record of class R must hold, column by column and by the mapped
// targets' kinds.
template <class R>
void checkRecord(const R& record, const std::vector<ImportTargetColumn>& targets, const ImportRow& row)
{
    for (const RecordColumn<R>& column : R::schema().columns) {
        if (const auto* amount = std::get_if<double R::*>(&column.member)) {
            const double value = record.**amount;
            FUZZ_CHECK(std::isfinite(value) && std::fabs(value) < 1e28);
        }
        if (const auto* text = std::get_if<tyxString R::*>(&column.member);
            text && column.kind == ColumnKind::Text && column.length > 0)
            FUZZ_CHECK((record.**text).characterCount() <= column.length);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i >= row.size() || !row[i])
            continue;
        const ImportTargetColumn& target = targets[i];
        const tyxString& cell = *row[i];
        for (const RecordColumn<R>& column : R::schema().columns) {
            if (!target.key.equalsIgnoreCase(column.name))
                continue;
            if (target.kind == ImportValueKind::Flag) {
                if (const auto* flag = std::get_if<bool R::*>(&column.member))
                    FUZZ_CHECK(record.**flag == isTrueFlag(cell));
                if (const auto* number = std::get_if<int R::*>(&column.member))
                    FUZZ_CHECK((record.**number != 0) == isTrueFlag(cell));
            }
            const auto* text = std::get_if<tyxString R::*>(&column.member);
            if (!text)
                continue;
            const tyxString& stored = record.**text;
            if (target.kind == ImportValueKind::Date)
                FUZZ_CHECK(stored.isEmpty() || isCalendarDate(stored));
            if (target.kind == ImportValueKind::Gender) {
                const char16_t first = cell.isEmpty() ? u'\0' : toUpperChar(cell.view().front());
                FUZZ_CHECK(stored == (first == u'M' ? u"M" : first == u'F' ? u"F" : u""));
            }
            // The notes are joined, and a part's product is looked up by the writer.
            if (target.kind == ImportValueKind::Text && column.kind == ColumnKind::Text &&
                !target.key.equalsIgnoreCase(u"Note") && !target.key.equalsIgnoreCase(u"ProductID"))
                FUZZ_CHECK(stored == cell);
        }
    }
}

template <class R, class Convert>
void convertAndCheck(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, Convert convert)
{
    R record;
    tyxString reason;
    if (convert(targets, row, record, reason))
        checkRecord(record, targets, row);
    else
        FUZZ_CHECK(!reason.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool keyed = [] {
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setFieldCipherKey(key);
        return true;
    }();
    (void)keyed;

    FuzzInput input(data, size);
    // 0: a text file, 1 to 3: a workbook, 4: cells of raw UTF-16 units.
    const int source = input.number(0, 4);
    const tyxString type = importTypes()[static_cast<std::size_t>(input.number(0, 4))];
    static const char16_t separators[] = {u'|', u',', u'\t', u';'};
    const char16_t separator = separators[input.number(0, 3)];
    std::vector<ImportTargetColumn> targets = importTargetColumns(type);
    // Each target's source column, 0 leaving it unmapped.
    for (ImportTargetColumn& target : targets)
        target.sourceColumn = input.number(0, 8);

    SourceRows rows;
    if (source == 0) {
        Collector collector;
        tyxDataImport::importTextBytes(input.rest(), separator, collector);
        rows = std::move(collector.rows);
    } else if (source <= 3) {
        static const char* const extensions[] = {"xlsx", "ods", "xls"};
        rows = workbookRows(input.rest(), extensions[source - 1]);
    } else {
        while (!input.empty() && rows.size() < rowLimit) {
            std::vector<tyxString> row;
            for (int c = input.number(1, 8); c > 0; --c)
                row.push_back(input.units());
            rows.push_back(std::move(row));
        }
    }

    for (const std::vector<tyxString>& cells : rows) {
        // As the preview fills the data grid: a mapped target has a cell, empty past the end
        // of a short row.
        ImportRow row(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const int column = targets[i].sourceColumn;
            if (column < 1)
                continue;
            row[i] = static_cast<std::size_t>(column) <= cells.size() ? cells[static_cast<std::size_t>(column) - 1]
                                                                      : tyxString();
        }
        if (type == u"CUSTOMERS") {
            convertAndCheck<CustomerRecord>(targets, row, convertCustomerRow);
        } else if (type == u"EMPLOYEES") {
            convertAndCheck<EmployeeRecord>(targets, row, convertEmployeeRow);
        } else if (type == u"SUPPLIERS") {
            convertAndCheck<SupplierRecord>(targets, row, convertSupplierRow);
        } else if (type == u"PRODUCTS") {
            convertAndCheck<ProductRecord>(targets, row, convertProductRow);
            ProductRecord product;
            tyxString reason;
            if (convertProductRow(targets, row, product, reason)) {
                FUZZ_CHECK(!product.CategoryID.isEmpty());
                FUZZ_CHECK(product.CurrentInventory == product.InitialInventory);
            }
        } else {
            ProductPartRecord part;
            tyxString productId;
            tyxString reason;
            if (convertProductPartRow(targets, row, part, productId, reason)) {
                checkRecord(part, targets, row);
                // The product's identifier is held apart, never stored as the key.
                FUZZ_CHECK(part.ProductID.isEmpty());
            } else {
                FUZZ_CHECK(!reason.isEmpty());
            }
        }
    }
    return 0;
}

/*
 * Shows three listings over a period: fuel sales, fuel purchases and price adjustments. Each
 * public function writes its own query and picks its columns; showListing then puts the period
 * into the title, fills a viewer and shows it. Parameters are bound by position, from and to
 * first, so the question marks in the SQL and the order of query.parameters have to agree. The
 * columns refer to the names the SELECT gives its results, such as Grade and Volume.
 */
#include "app/reports/FuelReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/core/DateTimeText.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// These reports carry their period in the title, so the head has no period row.
tyxString titleWithPeriod(const char16_t* title, const tyxString& from, const tyxString& to)
{
    // The title passed in ends with an opening bracket, and the last append closes it: "FUEL SALES
    // REPORT ( " becomes "FUEL SALES REPORT ( from - to )" with the two dates in display form. A
    // title without the bracket would end in an unmatched one.
    tyxString text(title);
    text += formatDateForDisplay(from);
    text += u" - ";
    text += formatDateForDisplay(to);
    text += u" )";
    return text;
}

// Sales and purchases share one layout; only the date field differs.
std::vector<ReportColumn> fuelColumns(const char16_t* dateField)
{
    // The dateField has to be the name of the query's own date column, EntryDate for sales and
    // InvoiceDate for purchases. Grade, Volume and Amount are aliases that both queries must keep
    // giving.
    return withHeadingStyle({reportColumn(u"DATE", 1, reportAlign::centre, dateField, reportFormat::date),
                             reportColumn(u"FUEL GRADE", 3, reportAlign::left, u"Grade"),
                             reportColumn(u"VOLUME", 1, reportAlign::right, u"Volume", reportFormat::plainAmount),
                             reportColumn(u"AMOUNT", 1, reportAlign::right, u"Amount", reportFormat::amount)},
                            ReportStyle::smallStatics);
}

void showListing(tyxComponent* parent, const char16_t* title, const tyxString& from, const tyxString& to,
                 const std::vector<ReportColumn>& columns, const ReportQuery& query)
{
    // Built once and used twice, so the printed title and the one given to showReport can't
    // differ.
    const tyxString heading = titleWithPeriod(title, from, to);
    tyxReportViewer viewer;
    addTitleHead(viewer, heading, ReportStyle::smallTitle);
    addListing(viewer, columns, false, query);
    showReport(viewer, parent, heading);
}

} // namespace

void showFuelSalesReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    // Two tanks of one grade give one row of the day.
    ReportQuery query;
    // Both bounds are inclusive. Sales of 10 and 15 gallons of one grade under the same EntryDate
    // give one row with a volume of 25. The inner join leaves out a sale whose fuel type has no
    // row.
    query.sql = u"SELECT FuelSale.EntryDate, FuelType.Name AS Grade, SUM(FuelSale.Gallons) AS Volume, "
                u"SUM(FuelSale.Amount) AS Amount "
                u"FROM FuelSale INNER JOIN FuelType ON FuelType.tyxuid = FuelSale.FuelTypeID "
                u"WHERE FuelSale.EntryDate >= ? AND FuelSale.EntryDate <= ? "
                u"GROUP BY FuelSale.EntryDate, FuelType.Name ORDER BY FuelSale.EntryDate";
    query.parameters = {from, to};
    showListing(parent, u"FUEL SALES REPORT ( ", from, to, fuelColumns(u"EntryDate"), query);
}

void showFuelPurchasesReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                             const tyxString& supplierId)
{
    ReportQuery query;
    // The amount is worked out per purchase and then summed: 100 gallons at 3.00 and 50 at 3.20
    // give 300 + 160 = 460 for a volume of 150. Multiplying the summed volume by a single price
    // would lose the difference.
    query.sql = u"SELECT FuelPurchase.InvoiceDate, FuelType.Name AS Grade, SUM(FuelPurchase.Volume) AS Volume, "
                u"SUM(FuelPurchase.Volume * FuelPurchase.TotalCostPerGallon) AS Amount "
                u"FROM FuelPurchase INNER JOIN FuelType ON FuelType.tyxuid = FuelPurchase.FuelTypeID "
                u"WHERE FuelPurchase.InvoiceDate >= ? AND FuelPurchase.InvoiceDate <= ?";
    query.parameters = {from, to};
    // The condition and its value are added together, so the marks and the parameters stay equal
    // in number; the supplier is third in both.
    if (!supplierId.isEmpty()) {
        query.sql += u" AND FuelPurchase.SupplierID = ?";
        query.parameters.push_back(supplierId);
    }
    // Appended last because the optional supplier condition belongs to the WHERE clause and has to
    // come before GROUP BY.
    query.sql += u" GROUP BY FuelPurchase.InvoiceDate, FuelType.Name ORDER BY FuelPurchase.InvoiceDate";
    showListing(parent, u"FUEL PURCHASES REPORT ( ", from, to, fuelColumns(u"InvoiceDate"), query);
}

void showPriceAdjustmentsReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    // The amount at unit price is computed here rather than read from the stored column.
    ReportQuery query;
    // A product adjusted at two unit prices gets two rows. At a price of 2.00, quantities of 3 and
    // 5 give one row with quantity 8 and a calculated amount of 6 + 10 = 16.
    query.sql = u"SELECT Product.Name AS ProductName, PriceAdjustment.PricePerUnit, "
                u"SUM(PriceAdjustment.Quantity) AS Quantity, "
                u"SUM(PriceAdjustment.PricePerUnit * PriceAdjustment.Quantity) AS CalculatedAmount, "
                u"SUM(PriceAdjustment.SaleAmount) AS DiscountedAmount, "
                u"SUM(PriceAdjustment.AdjustmentAmount) AS AdjustmentAmount "
                u"FROM PriceAdjustment INNER JOIN Product ON Product.tyxuid = PriceAdjustment.ProductID "
                u"WHERE PriceAdjustment.EntryDate >= ? AND PriceAdjustment.EntryDate <= ? "
                u"GROUP BY Product.Name, PriceAdjustment.PricePerUnit ORDER BY Product.Name";
    query.parameters = {from, to};
    // Headings and fields differ in name: AMOUNT is the quantity at unit price, while SALE AMOUNT
    // shows DiscountedAmount, the sum of the stored SaleAmount.
    const std::vector<ReportColumn> columns = withHeadingStyle(
        {reportColumn(u"PRODUCT", 1, reportAlign::left, u"ProductName"),
         reportColumn(u"QTY", 1, reportAlign::right, u"Quantity", reportFormat::plainAmount),
         reportColumn(u"PRICE/UNIT", 1, reportAlign::right, u"PricePerUnit", reportFormat::amount),
         reportColumn(u"AMOUNT", 1, reportAlign::right, u"CalculatedAmount", reportFormat::amount),
         reportColumn(u"SALE AMOUNT", 1, reportAlign::right, u"DiscountedAmount", reportFormat::amount),
         reportColumn(u"ADJUSTMENT", 1, reportAlign::right, u"AdjustmentAmount", reportFormat::amount)},
        ReportStyle::smallStatics);
    showListing(parent, u"PRICE ADJUSTMENTS REPORT ( ", from, to, columns, query);
}

/*
 * Puts two product reports, costing and stock, into a report viewer over the caller's window. Both
 * take the same path: a query without parameters, a viewer given a title head and then a listing,
 * and showReport with that same title. The listing finds its values by result-column name, so a
 * name in the SQL and the field name passed to reportColumn have to change together.
 */
#include "app/reports/CatalogueReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/widgets/tyxReportViewer.h"

void showProductCostingReport(tyxComponent* parent)
{
    ReportQuery query;
    // The inner join leaves out a product that has no cost entry. Entries of 3 and 4 for one
    // product give a single row with a cost of 7.
    query.sql = u"SELECT Product.Name AS productname, Product.Price AS productprice, SUM(ProductCosting.Cost) AS cost "
                u"FROM ProductCosting INNER JOIN Product ON ProductCosting.ProductID = Product.tyxuid "
                u"GROUP BY Product.Name, Product.Price";

    const tyxString title = u"PRODUCT COSTING REPORT";
    tyxReportViewer viewer;
    addTitleHead(viewer, title, ReportStyle::title);
    addListing(viewer,
               {reportColumn(u"Product Name", 4, reportAlign::left, u"productname"),
                reportColumn(u"Price", 1, reportAlign::right, u"productprice", reportFormat::amount),
                reportColumn(u"Cost", 1, reportAlign::right, u"cost", reportFormat::amount)},
               false, query);
    showReport(viewer, parent, title);
}

void showInventoryReport(tyxComponent* parent)
{
    // Deactivated products too: their stock still counts.
    ReportQuery query;
    query.sql = u"SELECT Name, InitialInventory, MinimumInventory, MaximumInventory, CurrentInventory FROM Product "
                u"ORDER BY CurrentInventory";

    const tyxString title = u"PRODUCT INVENTORY REPORT";
    tyxReportViewer viewer;
    addTitleHead(viewer, title, ReportStyle::title);
    addListing(viewer,
               {reportColumn(u"Name", 2, reportAlign::left, u"Name"),
                reportColumn(u"Initial Inventory", 1, reportAlign::right, u"InitialInventory"),
                reportColumn(u"Minimum Inventory", 1, reportAlign::right, u"MinimumInventory"),
                reportColumn(u"Maximum Inventory", 1, reportAlign::right, u"MaximumInventory"),
                reportColumn(u"Current Inventory", 1, reportAlign::right, u"CurrentInventory")},
               false, query);
    showReport(viewer, parent, title);
}

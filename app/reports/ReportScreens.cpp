/*
 * Binds the administration panel's report numbers to the functions that show the reports. Three
 * tables group the reports by the arguments they take, and installReportScreens walks each table,
 * wrapping the function in a lambda that unpacks the AdminReportRequest. Reports whose arguments
 * fit none of the three shapes get a lambda of their own. Installing only registers the lambdas; a
 * report is built when its runner is called.
 */
#include "app/reports/ReportScreens.h"

#include "app/reports/App_DailyReport.h"
#include "app/reports/CatalogueReports.h"
#include "app/reports/CommissionsReport.h"
#include "app/reports/FilteredReports.h"
#include "app/reports/FuelReports.h"
#include "app/reports/FulfilmentReports.h"
#include "app/reports/PaymentReports.h"
#include "app/reports/ReconciliationReport.h"
#include "app/reports/RentalReports.h"
#include "app/reports/SalesReports.h"
#include "app/reports/ServiceReports.h"
#include "app/reports/StaffReports.h"
#include "app/reports/TankReconciliationReport.h"
#include "app/reports/TaxReports.h"
#include "app/shell/AdminScreens.h"

namespace {

using PlainReport = void (*)(tyxComponent*);
using PeriodReport = void (*)(tyxComponent*, const tyxString&, const tyxString&);
using KeyedReport = void (*)(tyxComponent*, const tyxString&, const tyxString&, const tyxString&);

// The function pointer type is the template argument, so a report with the wrong parameter list
// fails to compile in its table instead of being called with the wrong arguments.
template <class Report>
struct Runner {
    int id;
    Report report;
};

// Has exactly the PlainReport signature, so its address can stand in the table below.
void showUnshippedOrders(tyxComponent* parent)
{
    showUnshippedOrdersReport(parent);
}

// The reports that ask nothing.
const Runner<PlainReport> plainRunners[] = {
    {12, showUnshippedOrders},
    {15, showProductCostingReport},
    {22, showRentedOutProductsReport},
    {37, showInventoryReport},
    {99, openFilteredReports},
};

// The reports that take only the period the panel asked.
const Runner<PeriodReport> periodRunners[] = {
    {2, showTaxTotalsReport},      {3, showTaxDetailReport},        {4, showTaxSummaryReport},
    {5, showDetailedSalesReport},  {6, showRevenueSummaryReport},   {7, showReconciliationReport},
    {8, showProfitSummaryReport},  {10, showFulfilmentReport},      {17, showAllEmployeeCommissions},
    {19, showCashTipsReport},      {20, showTimeClockReport},       {27, showFuelSalesReport},
    {30, showPriceAdjustmentsReport},
};

// The period and the key of the customer, employee or supplier the panel had picked (empty
// for the items that pick none).
const Runner<KeyedReport> keyedRunners[] = {
    {11, showFulfilmentByCustomerReport}, {18, showCommissionReport}, {28, showFuelPurchasesReport},
    {29, showFuelPurchasesReport},        {38, showAirtimePaymentsReport}, {39, showRepairsReport},
};

} // namespace

void installReportScreens()
{
    // The dialog is built inside the lambda, so each request starts with a fresh one. The period
    // and the key are not used.
    setAdminReportRunner(1, [](tyxComponent* parent, const AdminReportRequest&) {
        App_DailyReport dialog;
        dialog.showModal(parent);
    });
    for (const auto& runner : plainRunners) {
        // The lambda captures a copy of the pointer, so the installed runner does not depend on
        // the loop variable.
        const PlainReport report = runner.report;
        setAdminReportRunner(runner.id,
                             [report](tyxComponent* parent, const AdminReportRequest&) { report(parent); });
    }
    for (const auto& runner : periodRunners) {
        const PeriodReport report = runner.report;
        setAdminReportRunner(runner.id, [report](tyxComponent* parent, const AdminReportRequest& request) {
            report(parent, request.from, request.to);
        });
    }
    // Ids 28 and 29 lead to the same function, so apart from the period only request.key can make
    // their reports differ.
    for (const auto& runner : keyedRunners) {
        const KeyedReport report = runner.report;
        setAdminReportRunner(runner.id, [report](tyxComponent* parent, const AdminReportRequest& request) {
            report(parent, request.from, request.to, request.key);
        });
    }
    // The last argument is fixed as empty here and for id 14, so a key in the request has no
    // effect on either report.
    setAdminReportRunner(13, [](tyxComponent* parent, const AdminReportRequest& request) {
        showPaymentsReport(parent, request.from, request.to, tyxString());
    });
    setAdminReportRunner(14, [](tyxComponent* parent, const AdminReportRequest& request) {
        showExpensesReport(parent, request.from, request.to, tyxString());
    });
    // Ids 23 and 24 share one function that takes the key before the period: 23 passes the key
    // with an empty period, 24 the period with an empty key.
    setAdminReportRunner(23, [](tyxComponent* parent, const AdminReportRequest& request) {
        showRentalHistoryReport(parent, request.key, tyxString(), tyxString());
    });
    setAdminReportRunner(24, [](tyxComponent* parent, const AdminReportRequest& request) {
        showRentalHistoryReport(parent, tyxString(), request.from, request.to);
    });
    // This runner passes year and month instead of from and to, because the tank report works out
    // the first and last day itself.
    setAdminReportRunner(26, [](tyxComponent* parent, const AdminReportRequest& request) {
        showTankReconciliationReport(parent, request.year, request.month, request.key);
    });
}

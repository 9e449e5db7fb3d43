#include "app/reports/ReportScreens.h"

#include "app/reports/App_DailyReport.h"
#include "app/reports/CommissionsReport.h"
#include "app/reports/PaymentReports.h"
#include "app/reports/ReconciliationReport.h"
#include "app/reports/SalesReports.h"
#include "app/reports/TaxReports.h"
#include "app/shell/AdminScreens.h"

namespace {

using PeriodReport = void (*)(tyxComponent*, const tyxString&, const tyxString&);

struct PeriodRunner {
    int id;
    PeriodReport report;
};

// The reports that take only the period the panel asked.
const PeriodRunner periodRunners[] = {
    {2, showTaxTotalsReport},      {3, showTaxDetailReport},        {4, showTaxSummaryReport},
    {5, showDetailedSalesReport},  {6, showRevenueSummaryReport},   {7, showReconciliationReport},
    {8, showProfitSummaryReport},  {17, showAllEmployeeCommissions},
};

} // namespace

void installReportScreens()
{
    setAdminReportRunner(1, [](tyxComponent* parent, const AdminReportRequest&) {
        App_DailyReport dialog;
        dialog.showModal(parent);
    });
    for (const PeriodRunner& runner : periodRunners) {
        const PeriodReport report = runner.report;
        setAdminReportRunner(runner.id, [report](tyxComponent* parent, const AdminReportRequest& request) {
            report(parent, request.from, request.to);
        });
    }
    setAdminReportRunner(13, [](tyxComponent* parent, const AdminReportRequest& request) {
        showPaymentsReport(parent, request.from, request.to, tyxString());
    });
    setAdminReportRunner(14, [](tyxComponent* parent, const AdminReportRequest& request) {
        showExpensesReport(parent, request.from, request.to, tyxString());
    });
}

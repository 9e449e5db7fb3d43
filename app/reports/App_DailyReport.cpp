#include "app/reports/App_DailyReport.h"

App_DailyReport::App_DailyReport() = default;

App_DailyReport::~App_DailyReport() = default;

void App_DailyReport::computeDay(const tyxString& day)
{
    shownDay = day;
}

#pragma once
#include "tests/app/staff/StaffFixture.h"

#include "app/reports/ReportScreens.h"

// The reports over a fresh shop database on the headless backend, with the folders up to
// this one installed as main installs them.
class ReportsFixture : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        installReportScreens();
    }
};

#pragma once
#include "tests/app/staff/StaffFixture.h"

#include "app/reports/ReportScreens.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxReportViewer.h"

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

    // The report viewer of an open preview window, or null.
    static tyxReportViewer* previewViewer(tyxWindow& window)
    {
        auto* dialog = dynamic_cast<tyxDialog*>(&window);
        if (dialog == nullptr)
            return nullptr;
        for (tyxComponent* child : dialog->getContentPanel()->getChildren())
            if (auto* viewer = dynamic_cast<tyxReportViewer*>(child))
                return viewer;
        return nullptr;
    }
    // Clicks the preview tool bar's Print with the "PDF" printer answered; false without one.
    static bool pressPreviewPrint(tyxReportViewer& viewer, native::WindowHandle handle)
    {
        const tyxToolBar& bar = viewer.getToolBar();
        for (int i = 0; i < bar.getButtonCount(); ++i)
            if (bar.getButton(i).commandId == tyxReportViewer::printCommand) {
                native::pushModalAnswer({1, "PDF"});
                clickAt(handle, bar.getButton(i).buttonRect);
                return true;
            }
        return false;
    }
};

#pragma once
#include "tests/app/staff/StaffFixture.h"

#include "app/reports/ReportScreens.h"
#include "framework/core/App_Software.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxReportViewer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

// The reports over a fresh shop database on the headless backend, with the folders up to
// this one installed as main installs them, in the retail edition (the edition a test sets
// is put back after it).
class ReportsFixture : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        previousEdition = App_Software::instance()->getEdition();
        App_Software::instance()->setEditionForTesting(u"VexaRetail");
        installReportScreens();
    }
    void TearDown() override
    {
        if (!previousEdition.isEmpty())
            App_Software::instance()->setEditionForTesting(previousEdition);
        StaffFixture::TearDown();
    }

    // The files the "PDF" printer kept, in name order.
    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/prints", ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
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

private:
    tyxString previousEdition;
};

/*
 * Opens the shell's dialogs modally one after another over the main frame, where a DialogScript of
 * one step writes each as a PNG and cancels it. What is checked is that each picture was written
 * and that no message box came up, not how the pictures look.
 */
#include "LoginFixture.h"
#include "tests/support/TestFolders.h"

#include "app/shell/App_ClockCardDialog.h"
#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/LoanCalculator.h"
#include "framework/platform/Surface.h"

#include <cstdlib>

namespace {

// Each dialog of the shell opened over the login card, drawn headless into a picture in the
// build folder (looked at by hand), then cancelled.
class DialogPictures : public LoginFixture {
protected:
    void SetUp() override
    {
        outputFolder = testBuildFolder();
        LoginFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be asked
        // for here.
        if (HasFatalFailure())
            return;
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(outputFolder + "/images"),
                                     utf8ToWide(folder + "/VexaWholesale.ini"));
    }

    template <typename Dialog>
    void picture(Dialog& dialog, const std::string& name)
    {
        // Stays false when the step never runs, so a dialog that did not open fails the check
        // below too.
        bool written = false;
        {
            DialogScript script(frame->getHandle(), {[&](tyxWindow& window) {
                                    written = native::writeWindowPng(window.getHandle(), outputFolder + "/" + name);
                                    window.onCancel();
                                }});
            dialog.showModal(frame.get());
        }
        EXPECT_TRUE(written) << name;
    }
    std::string outputFolder;
};

TEST_F(DialogPictures, EveryDialogOpensAndDraws)
{
    App_ChangePassword change;
    picture(change, "shell-change-password.png");
    App_ChangePassword set(true);
    picture(set, "shell-set-password.png");
    App_ClockCardDialog clock(1);
    picture(clock, "shell-clock-in.png");
    LoanCalculator calculator;
    picture(calculator, "shell-payment-calculator.png");
    App_ExportDatabaseDialog exporter(4);
    picture(exporter, "shell-export-database.png");
    EXPECT_TRUE(unansweredBoxes.empty());
}

} // namespace

// vexa-demo: the framework running: a frame with cards, a modal dialog and a message box.
// With --screenshot FILE.png it draws headless and writes the frame's picture (the drawing
// card); --screenshot-controls FILE.png writes the controls card, --screenshot-inputs FILE.png
// the inputs card with a long drop-down list open, --screenshot-printing FILE.png the
// printing card, --screenshot-calendars FILE.png the calendars card, --screenshot-appointment
// FILE.png its open appointment dialog, --screenshot-ticket FILE.png the order ticket,
// --screenshot-keyboard FILE.png the on-screen keyboard with a value typed, --screenshot-pick-number
// FILE.png the number grid of 1 to 12, --screenshot-date-range FILE.png the two calendars of a
// date range, --screenshot-report FILE.png the report viewer's preview page with its tool bar,
// --screenshot-panels, --screenshot-file-dialog and --screenshot-color-dialog FILE.png the
// panels card and its two dialogs, --screenshot-dialog
// FILE.png the open dialog. --exit-after MS closes
// every window after that time, as the close-all timer does.
#include "DemoFrame.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Timers.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/widgets/OnScreenKeyboard.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string imagesFolder()
{
    if (const char* folder = std::getenv("VEXA_IMAGES_DIR"))
        return folder;
    return VEXA_DEMO_IMAGES_DIR;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: vexa-demo [--screenshot FILE.png | --screenshot-controls FILE.png | --screenshot-inputs FILE.png |"
                 " --screenshot-printing FILE.png | --screenshot-calendars FILE.png |"
                 " --screenshot-appointment FILE.png | --screenshot-touch FILE.png | --screenshot-ticket FILE.png |"
                 " --screenshot-keyboard FILE.png | --screenshot-pick-number FILE.png | --screenshot-date-range FILE.png |"
                 " --screenshot-panels FILE.png | --screenshot-file-dialog FILE.png | --screenshot-color-dialog FILE.png |"
                 " --screenshot-grid FILE.png | --screenshot-report FILE.png | --screenshot-dialog FILE.png]"
                 " [--exit-after MILLISECONDS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    DemoFrame::Screenshot kind = DemoFrame::Screenshot::drawingCard;
    long exitAfter = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--screenshot" || argument == "--screenshot-controls" || argument == "--screenshot-dialog" ||
             argument == "--screenshot-inputs" || argument == "--screenshot-printing" ||
             argument == "--screenshot-calendars" || argument == "--screenshot-appointment" || argument == "--screenshot-touch" ||
             argument == "--screenshot-ticket" ||
             argument == "--screenshot-panels" || argument == "--screenshot-file-dialog" ||
             argument == "--screenshot-color-dialog" || argument == "--screenshot-keyboard" ||
             argument == "--screenshot-pick-number" || argument == "--screenshot-date-range" ||
             argument == "--screenshot-grid" || argument == "--screenshot-report") &&
            i + 1 < argc) {
            screenshot = argv[++i];
            kind = argument == "--screenshot-dialog"     ? DemoFrame::Screenshot::dialog
                   : argument == "--screenshot-controls" ? DemoFrame::Screenshot::controlsCard
                   : argument == "--screenshot-inputs"   ? DemoFrame::Screenshot::inputsCard
                   : argument == "--screenshot-printing" ? DemoFrame::Screenshot::printingCard
                   : argument == "--screenshot-calendars" ? DemoFrame::Screenshot::calendarsCard
                   : argument == "--screenshot-appointment" ? DemoFrame::Screenshot::appointmentDialog
                   : argument == "--screenshot-touch"    ? DemoFrame::Screenshot::touchCard
                   : argument == "--screenshot-ticket"   ? DemoFrame::Screenshot::ticketCard
                   : argument == "--screenshot-panels"   ? DemoFrame::Screenshot::panelsCard
                   : argument == "--screenshot-file-dialog"  ? DemoFrame::Screenshot::fileDialog
                   : argument == "--screenshot-color-dialog" ? DemoFrame::Screenshot::colorDialog
                   : argument == "--screenshot-keyboard" ? DemoFrame::Screenshot::keyboardDialog
                   : argument == "--screenshot-pick-number" ? DemoFrame::Screenshot::pickNumberDialog
                   : argument == "--screenshot-date-range" ? DemoFrame::Screenshot::dateRangeDialog
                   : argument == "--screenshot-grid"     ? DemoFrame::Screenshot::gridCard
                   : argument == "--screenshot-report"   ? DemoFrame::Screenshot::reportPreview
                                                         : DemoFrame::Screenshot::drawingCard;
        } else if (argument == "--exit-after" && i + 1 < argc) {
            exitAfter = std::strtol(argv[++i], nullptr, 10);
        } else {
            return usage();
        }
    }

    if (!native::initialize(screenshot.empty() ? native::backendFromEnvironment() : native::BackendKind::headless)) {
        std::fprintf(stderr, "vexa-demo: %s\n", native::getLastErrorText().c_str());
        return 1;
    }
    installMessageBoxHook();
    installFileChooserHook();
    installOnScreenKeyboard();
    // The framework's own pictures (the fields' keyboard icon, OK and Cancel); no data folder.
    tyxString images;
    images.fromUtf8(imagesFolder());
    theApplication().initFolders(u"", images, u"");
    installTerminationHandlers();
    if (kind == DemoFrame::Screenshot::dialog)
        native::pushModalAnswer({1, ""}); // the dialog's question, answered Yes

    int result = 0;
    {
        DemoFrame frame(imagesFolder());
        frame.setScreenshot(screenshot, kind);
        if (exitAfter > 0)
            native::setTimer(frame.getHandle(), closeAllTimerId, static_cast<unsigned>(exitAfter));
        result = frame.run() == 1 ? 0 : 1;
    }
    native::shutdown();
    destroyTheApplication();
    return result;
}

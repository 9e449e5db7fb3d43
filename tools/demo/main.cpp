// vexa-demo: shows what the framework can draw. With --screenshot FILE.png it draws
// headless and writes the picture; otherwise it opens a window on the display.
#include "DemoPainter.h"

#include "framework/platform/Input.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace native;

namespace {

constexpr int demoWidth = 800;
constexpr int demoHeight = 360;
constexpr std::uint64_t exitTimerId = 1;

const DemoPainter* painter = nullptr;
bool logInput = false;

void log(const Message& message)
{
    switch (message.code) {
    case MessageCode::keyDown: std::printf("keyDown %d char %u ctrl %d\n", message.keyCode, message.character, message.ctrlDown); break;
    case MessageCode::character: std::printf("character %d ctrl %d\n", message.keyCode, message.ctrlDown); break;
    case MessageCode::leftButtonDown: std::printf("leftButtonDown %d,%d\n", message.x, message.y); break;
    case MessageCode::leftButtonDoubleClick: std::printf("leftButtonDoubleClick %d,%d\n", message.x, message.y); break;
    case MessageCode::mouseWheel: std::printf("mouseWheel %d\n", message.wheelDelta); break;
    default: return;
    }
    std::fflush(stdout);
}

std::int64_t demoProcedure(const Message& message)
{
    if (logInput)
        log(message);
    switch (message.code) {
    case MessageCode::paint:
    case MessageCode::size: {
        Rect client;
        getClientRect(message.window, client);
        if (Surface* surface = getWindowSurface(message.window))
            painter->paint(*surface, client.width(), client.height());
        return 0;
    }
    case MessageCode::keyDown:
        if (message.keyCode == 0x1B) // Escape
            destroyWindow(message.window);
        return 0;
    case MessageCode::timer:
        if (message.timerId == exitTimerId)
            destroyWindow(message.window);
        return 0;
    case MessageCode::destroy: postQuitMessage(0); return 0;
    default: return defaultWindowProcedure(message);
    }
}

std::string imagesFolder()
{
    if (const char* folder = std::getenv("VEXA_IMAGES_DIR"))
        return folder;
    return VEXA_DEMO_IMAGES_DIR;
}

int usage()
{
    std::fprintf(stderr, "usage: vexa-demo [--screenshot FILE.png] [--exit-after MILLISECONDS] [--log-input]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    long exitAfter = 0;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (argument == "--log-input")
            logInput = true;
        else if (argument == "--exit-after" && i + 1 < argc)
            exitAfter = std::strtol(argv[++i], nullptr, 10);
        else
            return usage();
    }
    DemoPainter demo(imagesFolder());
    painter = &demo;

    if (!initialize(screenshot.empty() ? backendFromEnvironment() : BackendKind::headless)) {
        std::fprintf(stderr, "vexa-demo: %s\n", getLastErrorText().c_str());
        return 1;
    }
    registerClass(WindowClass{"VexaDemo", &demoProcedure, classStyle::doubleClicks});
    WindowHandle window = createWindow("VexaDemo", "VexaPointOfSale demo", windowStyle::overlappedWindow, noWindow,
                                       Rect{100, 100, 100 + demoWidth, 100 + demoHeight});
    if (window == noWindow) {
        std::fprintf(stderr, "vexa-demo: %s\n", getLastErrorText().c_str());
        return 1;
    }
    showWindow(window, ShowCommand::show);
    updateWindow(window);

    if (!screenshot.empty()) {
        bool written = writeWindowPng(window, screenshot);
        shutdown();
        if (!written) {
            std::fprintf(stderr, "vexa-demo: cannot write %s\n", screenshot.c_str());
            return 1;
        }
        return 0;
    }

    if (exitAfter > 0)
        setTimer(window, exitTimerId, static_cast<unsigned>(exitAfter));
    Message message;
    int result = 0;
    while ((result = getMessage(message)) > 0) {
        translateMessage(message);
        dispatchMessage(message);
    }
    shutdown();
    return result < 0 ? 1 : message.exitCode;
}

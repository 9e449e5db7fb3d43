// A full repaint the way a window does it: a 1280 x 1024 back buffer painted full of
// buttons with pictures and captions, then copied to the window's own surface.
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxGraphics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

std::string imagesFolder()
{
    if (const char* folder = std::getenv("VEXA_IMAGES_DIR"))
        return folder;
    return VEXA_BENCH_IMAGES_DIR;
}

// A headless window with its front drawing context and a back buffer of its size.
class Screen {
public:
    Screen()
    {
        native::initialize(native::BackendKind::headless);
        native::registerClass({"BenchDrawing", &native::defaultWindowProcedure, 0});
        window = native::createWindow("BenchDrawing", "bench", native::windowStyle::popup, native::noWindow,
                                      native::Rect{0, 0, screenWidth, screenHeight});
        front.getNativeGraphic()->attachDC(native::getWindowSurface(window));
        back.createBackBuffer(&front, screenWidth, screenHeight);
        back.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        const char* names[] = {"ok.gif", "cancel.gif", "save.gif", "print.gif", "find.gif", "calculator.gif",
                               "login.gif", "add.gif"};
        for (const char* name : names)
            pictures.push_back(utf8ToWide(imagesFolder() + "/" + name));
    }
    ~Screen() { native::shutdown(); }

    bool ready() { return front.getNativeGraphic()->isActive() && back.getNativeGraphic()->isActive(); }

    // A screen of 12 x 17 buttons, a third each with the picture at the left, above the
    // caption, and none; some pressed, some focused.
    void paintButtons()
    {
        back.fillBackground(tyxRect(0, 0, screenWidth + 1, screenHeight + 1));
        int index = 0;
        for (int y = 4; y + 58 <= screenHeight; y += 60) {
            for (int x = 4; x + 104 <= screenWidth; x += 106, ++index) {
                const tyxString& picture = pictures[static_cast<std::size_t>(index) % pictures.size()];
                int kind = index % 3;
                back.drawButton(tyxRect(x, y, 104, 58), captions[static_cast<std::size_t>(index) % 4], 1,
                                index % 7 == 0, index % 5 == 0, index % 11 == 0, kind == 2 ? tyxString() : picture,
                                kind == 1 ? 1 : 0);
            }
        }
        buttons = index;
    }

    void flush() { front.copyFrom(&back, 0, 0, screenWidth, screenHeight, 0, 0); }

    int buttons = 0;
    tyxGraphics back;

private:
    native::WindowHandle window = native::noWindow;
    tyxGraphics front;
    std::vector<tyxString> pictures;
    const std::vector<tyxString> captions = {tyxString(u"Save"), tyxString(u"Print Receipt"),
                                             tyxString(u"Customer\nHistory"), tyxString(u"Cancel Order")};
};

void FullRepaintOfButtonsWithPictures(benchmark::State& state)
{
    Screen screen;
    if (!screen.ready()) {
        state.SkipWithError("no window surface");
        return;
    }
    for (auto _ : state) {
        screen.paintButtons();
        screen.flush();
    }
    state.counters["buttons"] = screen.buttons;
}
BENCHMARK(FullRepaintOfButtonsWithPictures)->Unit(benchmark::kMillisecond);

void PaintWithoutCopy(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
        screen.paintButtons();
}
BENCHMARK(PaintWithoutCopy)->Unit(benchmark::kMillisecond);

void CopyBackBufferToWindow(benchmark::State& state)
{
    Screen screen;
    screen.paintButtons();
    for (auto _ : state)
        screen.flush();
}
BENCHMARK(CopyBackBufferToWindow)->Unit(benchmark::kMillisecond);

void OneCaptionLine(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
        screen.back.drawText(u"Print Receipt", tyxRect(10, 10, 104, 58), 4, 1, 1);
}
BENCHMARK(OneCaptionLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

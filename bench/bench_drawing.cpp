// A full repaint the way a window does it: a 1280 x 1024 back buffer painted full of
// buttons with pictures and captions, then copied to the window's own surface; beside raw
// Cairo and Pango drawing the same buttons ("Raw" in the name).
#include "bench/RawCairo.h"
#include "framework/platform/Image.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxGraphics.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;
constexpr int buttonWidth = 104;
constexpr int buttonHeight = 58;
const char* const pictureNames[] = {"ok.gif",   "cancel.gif",     "save.gif",  "print.gif",
                                    "find.gif", "calculator.gif", "login.gif", "add.gif"};
const char* const captionTexts[] = {"Save", "Print Receipt", "Customer\nHistory", "Cancel Order"};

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
        for (const char* name : pictureNames)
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
        for (int y = 4; y + buttonHeight <= screenHeight; y += 60) {
            for (int x = 4; x + buttonWidth <= screenWidth; x += 106, ++index) {
                const tyxString& picture = pictures[static_cast<std::size_t>(index) % pictures.size()];
                int kind = index % 3;
                back.drawButton(tyxRect(x, y, buttonWidth, buttonHeight), captions[static_cast<std::size_t>(index) % 4], 1,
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
    const std::vector<tyxString> captions = {utf8ToWide(captionTexts[0]), utf8ToWide(captionTexts[1]),
                                             utf8ToWide(captionTexts[2]), utf8ToWide(captionTexts[3])};
};

// The same screen drawn with Cairo and Pango alone: the same buttons, texts and pictures
// (decoded once, as the program keeps them), into a back buffer copied to a second surface.
class RawScreen {
public:
    RawScreen()
    {
        back = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screenWidth, screenHeight);
        front = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screenWidth, screenHeight);
        cr = cairo_create(back);
        frontContext = cairo_create(front);
        layout = rawArialLayout(cr);
        lineHeight = rawLineHeight(layout);
        for (const char* name : pictureNames)
            pictures.push_back(native::Image::load(imagesFolder() + "/" + name));
    }
    ~RawScreen()
    {
        g_object_unref(layout);
        cairo_destroy(frontContext);
        cairo_destroy(cr);
        cairo_surface_destroy(front);
        cairo_surface_destroy(back);
    }
    RawScreen(const RawScreen&) = delete;
    RawScreen& operator=(const RawScreen&) = delete;

    bool ready() const
    {
        return std::all_of(pictures.begin(), pictures.end(), [](const auto& picture) { return picture != nullptr; });
    }

    void paintButtons()
    {
        fill(0, 0, screenWidth + 1, screenHeight + 1, 246, 246, 246);
        int index = 0;
        for (int y = 4; y + buttonHeight <= screenHeight; y += 60)
            for (int x = 4; x + buttonWidth <= screenWidth; x += 106, ++index)
                button(x, y, index);
        cairo_surface_flush(back);
    }

    void flush()
    {
        cairo_set_source_surface(frontContext, back, 0, 0);
        cairo_set_operator(frontContext, CAIRO_OPERATOR_SOURCE);
        cairo_paint(frontContext);
        cairo_surface_flush(front);
    }

private:
    void fill(double x, double y, double width, double height, int red, int green, int blue)
    {
        cairo_rectangle(cr, x, y, width, height);
        cairo_set_source_rgb(cr, red / 255.0, green / 255.0, blue / 255.0);
        cairo_fill(cr);
    }
    void outline(int x, int y, int width, int height, int grey)
    {
        fill(x, y, width, 1, grey, grey, grey);
        fill(x, y + height - 1, width, 1, grey, grey, grey);
        fill(x, y, 1, height, grey, grey, grey);
        fill(x + width - 1, y, 1, height, grey, grey, grey);
    }
    // The picture kept whole when it fits, else shrunk in proportion, centred in the box.
    void picture(const native::Image& image, int x, int y, int width, int height)
    {
        double scale = 1;
        if (image.width() > width || image.height() > height)
            scale = std::min(static_cast<double>(width) / image.width(), static_cast<double>(height) / image.height());
        const int shownWidth = static_cast<int>(image.width() * scale);
        const int shownHeight = static_cast<int>(image.height() * scale);
        cairo_save(cr);
        cairo_translate(cr, x + (width - shownWidth) / 2, y + (height - shownHeight) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(image.cairoSurface()), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The caption centred in the box, over two lines when it is wider.
    void caption(const char* text, int x, int y, int width, int height)
    {
        pango_layout_set_width(layout, -1);
        pango_layout_set_text(layout, text, -1);
        int textWidth = 0;
        int textHeight = 0;
        pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
        if (textWidth > width) {
            pango_layout_set_width(layout, width * PANGO_SCALE);
            pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
            pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
            textWidth = width;
        }
        cairo_save(cr);
        cairo_rectangle(cr, x, y, width, height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, x + (width - textWidth) / 2, y + (height - textHeight) / 2);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    }
    void button(int x, int y, int index)
    {
        const bool selected = index % 7 == 0;
        const bool bordered = index % 5 == 0;
        const bool focused = index % 11 == 0;
        const int kind = index % 3;
        if (selected) {
            fill(x, y, buttonWidth, buttonHeight, 177, 218, 250);
        } else {
            fill(x, y, buttonWidth, buttonHeight, 246, 246, 246);
            cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + buttonHeight);
            cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(face, 1, 240 / 255.0, 240 / 255.0, 240 / 255.0);
            cairo_rectangle(cr, x, y, buttonWidth, buttonHeight);
            cairo_set_source(cr, face);
            cairo_fill(cr);
            cairo_pattern_destroy(face);
        }
        const char* text = captionTexts[index % 4];
        const native::Image& image = *pictures[static_cast<std::size_t>(index) % pictures.size()];
        if (kind == 2) {
            caption(text, x, y, buttonWidth, buttonHeight);
        } else if (kind == 1) {
            const int pictureHeight = buttonHeight - lineHeight - 10;
            picture(image, x, y, buttonWidth, pictureHeight);
            caption(text, x, y + pictureHeight + 5, buttonWidth, buttonHeight - pictureHeight - 5);
        } else {
            const int side = std::min(buttonWidth / 3, buttonHeight - 6);
            picture(image, x + 3, y + (buttonHeight - side) / 2, side, side);
            caption(text, x + side + 5, y, buttonWidth - side - 5, buttonHeight);
        }
        if (bordered && !selected)
            outline(x, y, buttonWidth, buttonHeight, 0);
        else if (focused)
            outline(x, y, buttonWidth, buttonHeight, 158);
    }

    cairo_surface_t* back = nullptr;
    cairo_surface_t* front = nullptr;
    cairo_t* cr = nullptr;
    cairo_t* frontContext = nullptr;
    PangoLayout* layout = nullptr;
    int lineHeight = 0;
    std::vector<std::shared_ptr<const native::Image>> pictures;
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

void FullRepaintOfButtonsWithPicturesRaw(benchmark::State& state)
{
    native::initialize(native::BackendKind::headless); // the picture decoder's start-up
    {
        RawScreen screen;
        if (!screen.ready()) {
            state.SkipWithError("a picture is missing");
        } else {
            for (auto _ : state) {
                screen.paintButtons();
                screen.flush();
            }
        }
    }
    native::shutdown();
}
BENCHMARK(FullRepaintOfButtonsWithPicturesRaw)->Unit(benchmark::kMillisecond);

void PaintWithoutCopy(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
        screen.paintButtons();
}
BENCHMARK(PaintWithoutCopy)->Unit(benchmark::kMillisecond);

void PaintWithoutCopyRaw(benchmark::State& state)
{
    native::initialize(native::BackendKind::headless);
    {
        RawScreen screen;
        if (!screen.ready()) {
            state.SkipWithError("a picture is missing");
        } else {
            for (auto _ : state)
                screen.paintButtons();
        }
    }
    native::shutdown();
}
BENCHMARK(PaintWithoutCopyRaw)->Unit(benchmark::kMillisecond);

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

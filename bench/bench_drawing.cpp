// A full repaint the way a window does it: a 1280 x 1024 back buffer painted full of
// buttons with pictures and captions (each with its caption's translation kept, as a button
// keeps it), then copied to the window's own surface; beside raw Cairo and Pango drawing the
// same buttons while keeping what the program keeps ("Raw" in the name), checked in the
// set-up to show the same pixels.
#include "bench/PixelMatch.h"
#include "bench/RawCairo.h"
#include "framework/platform/Image.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/TranslatedCaption.h"
#include "framework/ui/tyxGraphics.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both screens lay their buttons out from these numbers. Columns start at x = 4 and step by 106,
// so 12 fit (the last spans 1170 to 1274); rows start at y = 4 and step by 60, so 17 fit (the last
// spans 964 to 1022), 204 buttons in all. The loops of both screens must keep the same start and
// steps, or the pixel check fails.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;
constexpr int buttonWidth = 104;
constexpr int buttonHeight = 58;
// A button takes picture index % 8 and caption index % 4, so a picture always comes with the same
// caption. Screen and RawScreen::plan both count on exactly four captions, so another one needs a
// change in both.
const char* const pictureNames[] = {"ok.gif",   "cancel.gif",     "save.gif",  "print.gif",
                                    "find.gif", "calculator.gif", "login.gif", "add.gif"};
const char* const captionTexts[] = {"Save", "Print Receipt", "Customer\nHistory", "Cancel Order"};

// The environment variable wins whenever it is set; otherwise the folder fixed at compile time is
// used. Callers add the slash and the file name.
std::string imagesFolder()
{
    if (const char* folder = std::getenv("VEXA_IMAGES_DIR"))
        return folder;
    return VEXA_BENCH_IMAGES_DIR;
}

// A headless window with its front drawing context and a back buffer of its size.
class Screen {
public:
    // The order matters: the platform starts before a class is registered, the class exists before
    // its window is created, and the window's surface is attached to front before the back buffer
    // is made from front.
    Screen()
    {
        native::initialize(native::BackendKind::headless);
        native::registerClass({"BenchDrawing", &native::defaultWindowProcedure, 0});
        window = native::createWindow("BenchDrawing", "bench", native::windowStyle::popup, native::noWindow,
                                      native::Rect{0, 0, screenWidth, screenHeight});
        front.getNativeGraphic()->attachDC(native::getWindowSurface(window));
        back.createBackBuffer(&front, screenWidth, screenHeight);
        // RawScreen draws its captions in Arial at 13 pixels, so the pixel check holds only while
        // this default font comes to the same.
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
                // Kind 0 has the picture at the left, kind 1 above the caption, kind 2 none;
                // RawScreen::plan splits the buttons by the same remainder.
                int kind = index % 3;
                // As each button keeps its caption's translation (shown as given under a picture).
                if (translations.size() <= static_cast<std::size_t>(index))
                    translations.resize(static_cast<std::size_t>(index) + 1);
                const tyxString& caption = captions[static_cast<std::size_t>(index) % 4];
                // Pressed, bordered and focused follow the remainders by 7, 5 and 11, so they also
                // meet: button 0 has all three, 35 is pressed and bordered, 55 is bordered and
                // focused.
                back.drawTranslatedButton(tyxRect(x, y, buttonWidth, buttonHeight),
                                          kind == 1 ? caption : translations[static_cast<std::size_t>(index)].shown(caption),
                                          1, index % 7 == 0, index % 5 == 0, index % 11 == 0,
                                          kind == 2 ? tyxString() : picture, kind == 1 ? 1 : 0);
            }
        }
        buttons = index;
    }

    void flush() { front.copyFrom(&back, 0, 0, screenWidth, screenHeight, 0, 0); }
    // The pixel check reads this surface, so it compares back buffers and not the copies made by
    // flush.
    native::Surface* backBuffer() { return back.getNativeGraphic()->getDC(); }

    int buttons = 0;
    tyxGraphics back;

private:
    native::WindowHandle window = native::noWindow;
    tyxGraphics front;
    std::vector<tyxString> pictures;
    // One entry per button, found by its index. The first paint grows the list one by one; later
    // paints find all 204 and reuse them. Kind 1 gets an entry it does not use, which keeps entry
    // and button numbers the same.
    std::vector<TranslatedCaption> translations;
    const std::vector<tyxString> captions = {utf8ToWide(captionTexts[0]), utf8ToWide(captionTexts[1]),
                                             utf8ToWide(captionTexts[2]), utf8ToWide(captionTexts[3])};
};

// The same screen drawn with Cairo and Pango alone, keeping what the program keeps: each
// caption laid out once, each picture decoded once and at the size it is shown, the shaded
// face as one picture per size; a paint then only places them, into a back buffer copied to
// a second surface. The layout rules (centring, two lines beside a picture, the smaller size
// for a caption too wide) are the program's, worked out once per button.
class RawScreen {
public:
    // Each step leans on earlier ones: the base layout needs the context, laidOut needs the base
    // layout, and plan needs the line height and the pictures. With a picture missing the
    // constructor stops before plan, which dereferences them; face then stays null and the button
    // list empty.
    RawScreen()
    {
        back = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screenWidth, screenHeight);
        front = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screenWidth, screenHeight);
        cr = cairo_create(back);
        frontContext = cairo_create(front);
        // Rectangles now fill whole pixels with hard edges. Cairo does not apply this setting to
        // text.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        base = rawScreenLayout(cr);
        // The line height follows the font found on the machine: a sample 15 pixels high gives 18.
        lineHeight = laidOut("AAA", fontPixels).height + 3;
        for (const char* name : pictureNames)
            pictures.push_back(native::Image::load(imagesFolder() + "/" + name));
        if (!ready())
            return;
        face = shadedFace(buttonWidth, buttonHeight);
        int index = 0;
        for (int y = 4; y + buttonHeight <= screenHeight; y += 60)
            for (int x = 4; x + buttonWidth <= screenWidth; x += 106, ++index)
                buttons.push_back(plan(x, y, index));
    }
    ~RawScreen()
    {
        // The map and the list own the layouts and shown pictures; the buttons only borrow them,
        // so nothing is released through a button.
        for (auto& [key, text] : texts)
            g_object_unref(text.layout);
        for (cairo_surface_t* picture : shownPictures)
            cairo_surface_destroy(picture);
        if (face != nullptr)
            cairo_surface_destroy(face);
        g_object_unref(base);
        cairo_destroy(frontContext);
        cairo_destroy(cr);
        cairo_surface_destroy(front);
        cairo_surface_destroy(back);
    }
    // A copy would hold the same raw pointers and release them a second time.
    RawScreen(const RawScreen&) = delete;
    RawScreen& operator=(const RawScreen&) = delete;

    bool ready() const
    {
        return std::all_of(pictures.begin(), pictures.end(), [](const auto& picture) { return picture != nullptr; });
    }

    // Nothing is measured here: each button's plan is replayed as face, picture, caption, outline,
    // and later parts cover earlier ones.
    void paintButtons()
    {
        fill(0, 0, screenWidth, screenHeight, background);
        for (const Button& button : buttons) {
            if (button.selected) {
                // One pixel short at the right and bottom, which leaves the background there; the
                // shaded face leaves the same edge out of its ground fill.
                fill(button.x, button.y, buttonWidth - 1, buttonHeight - 1, selection);
            } else {
                cairo_set_source_surface(cr, face, button.x, button.y);
                cairo_rectangle(cr, button.x, button.y, buttonWidth, buttonHeight);
                cairo_fill(cr);
            }
            if (button.picture != nullptr) {
                // The picture already has its final size, so it is placed pixel for pixel. Source
                // origin and rectangle must share a corner, or part of the picture would be cut
                // off.
                cairo_set_source_surface(cr, button.picture, button.pictureX, button.pictureY);
                cairo_rectangle(cr, button.pictureX, button.pictureY, cairo_image_surface_get_width(button.picture),
                                cairo_image_surface_get_height(button.picture));
                cairo_fill(cr);
            }
            for (const Line& line : button.lines) {
                // A clip can only narrow until the state is restored. Without this pair each
                // caption would be clipped to its overlap with all earlier ones, and soon nothing
                // would show.
                cairo_save(cr);
                cairo_rectangle(cr, line.clipLeft, line.clipTop, line.clipWidth, line.clipHeight);
                cairo_clip(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, line.x, line.y);
                pango_cairo_show_layout(cr, line.layout);
                cairo_restore(cr);
            }
            if (button.outline != nullptr)
                outline(button.x, button.y, buttonWidth, buttonHeight, *button.outline);
        }
        // Cairo wants a flush before anything reads an image surface's memory directly.
        cairo_surface_flush(back);
    }

    void flush()
    {
        cairo_set_source_surface(frontContext, back, 0, 0);
        // SOURCE replaces the pixels of front instead of blending over them, which makes this a
        // plain copy.
        cairo_set_operator(frontContext, CAIRO_OPERATOR_SOURCE);
        cairo_paint(frontContext);
        cairo_surface_flush(front);
    }

    cairo_surface_t* backBuffer() const { return back; }

private:
    static constexpr int fontPixels = 13; // 10 points at 96 pixels an inch
    static constexpr RawRgb background{246, 246, 246};
    static constexpr RawRgb selection{177, 218, 250};
    static constexpr RawRgb black{0, 0, 0};
    static constexpr RawRgb focusGrey{158, 158, 158};

    // The layout belongs to the texts map and is released in the destructor; copies of this struct
    // share the pointer.
    struct Text {
        PangoLayout* layout = nullptr;
        int width = 0;
        int height = 0;
    };
    // x and y are the text's top left corner; the clip values are the box it may not leave.
    struct Line {
        PangoLayout* layout;
        int x, y;
        int clipLeft, clipTop, clipWidth, clipHeight;
    };
    // Made once in the constructor and only read while painting. A null picture or outline means
    // there is none; outline points at a static colour, so it cannot dangle.
    struct Button {
        int x = 0, y = 0;
        bool selected = false;
        cairo_surface_t* picture = nullptr;
        int pictureX = 0, pictureY = 0;
        std::vector<Line> lines;
        const RawRgb* outline = nullptr;
    };

    void fill(int x, int y, int width, int height, RawRgb color)
    {
        cairo_rectangle(cr, x, y, width, height);
        cairo_set_source_rgb(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
        cairo_fill(cr);
    }
    // Four fills one pixel thick, all inside the box, which is why the far edges sit at width - 1
    // and height - 1. A Cairo stroke would be centred on its path and fall half outside.
    void outline(int x, int y, int width, int height, RawRgb color)
    {
        fill(x, y, width, 1, color);
        fill(x, y + height - 1, width, 1, color);
        fill(x, y, 1, height, color);
        fill(x + width - 1, y, 1, height, color);
    }

    // One line of text in Arial at the size, laid out once and kept.
    const Text& laidOut(const std::string& text, int pixels)
    {
        // The size is part of the key, so a caption tried at 13, 12 and 11 pixels has three
        // entries. A map does not move its entries, so a returned reference outlives later
        // additions.
        auto found = texts.find({text, pixels});
        if (found != texts.end())
            return found->second;
        Text made;
        made.layout = pango_layout_new(pango_layout_get_context(base));
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, "Arial");
        // An absolute size is given in device units times PANGO_SCALE, here 13 * 1024 = 13312, so
        // the resolution does not scale it as it would points.
        pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
        pango_layout_set_font_description(made.layout, font);
        // The layout has taken its own copy of the description.
        pango_font_description_free(font);
        // In this mode a line break starts no new line. When plan measures the caption with a
        // break in it, it gets the width of both words on one line, not that of the longer word.
        pango_layout_set_single_paragraph_mode(made.layout, TRUE);
        pango_layout_set_text(made.layout, text.c_str(), static_cast<int>(text.size()));
        pango_layout_get_pixel_size(made.layout, &made.width, &made.height);
        return texts.emplace(std::make_pair(text, pixels), made).first->second;
    }
    int widthOf(const std::string& text) { return text.empty() ? 0 : laidOut(text, fontPixels).width; }

    // The white-to-grey face: the ground, then one band per colour step from white down to
    // the face colour (the last band is left out where it would run past the bottom).
    static cairo_surface_t* shadedFace(int width, int height)
    {
        // A new surface starts fully transparent, so the last column and row, left out of the
        // ground fill, let the background through where no band covers them.
        cairo_surface_t* made = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* context = cairo_create(made);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(context, 0, 0, width - 1, height - 1);
        cairo_set_source_rgb(context, background.red / 255.0, background.green / 255.0, background.blue / 255.0);
        cairo_fill(context);
        rawShadeBands(context, width, height, 255 - 240);
        cairo_destroy(context);
        cairo_surface_flush(made);
        return made;
    }

    // The picture in the box (right and bottom edges not counted), kept whole when it fits,
    // else shrunk in proportion, centred; the shown copy made once. Answers its bottom edge.
    int placePicture(Button& button, const native::Image& image, int left, int top, int width, int height)
    {
        const int areaWidth = width - 1, areaHeight = height - 1;
        int w = image.width(), h = image.height();
        // The longer side is fitted first; if the other still sticks out, the fit is redone from
        // that one. A 200 x 100 picture in a 104 x 30 box has 103 x 29 to fill: the width gives
        // 103 x 51, too high, so the height gives 58 x 29. It then sits at left + 22 and at top.
        if (w > areaWidth || h > areaHeight) {
            if (image.width() > image.height()) {
                w = areaWidth;
                h = areaWidth * image.height() / image.width();
                if (h > areaHeight) {
                    h = areaHeight;
                    w = areaHeight * image.width() / image.height();
                }
            } else {
                h = areaHeight;
                w = areaHeight * image.width() / image.height();
                if (w > areaWidth) {
                    w = areaWidth;
                    h = areaWidth * image.height() / image.width();
                }
            }
        }
        button.pictureX = w < areaWidth ? left + (areaWidth - w) / 2 : left;
        button.pictureY = h < areaHeight ? top + (areaHeight - h) / 2 : top;
        // Scaling happens here, once for each of the 136 buttons with a picture, and never in a
        // paint. shownPictures owns the result.
        cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* context = cairo_create(shown);
        // The scale must come before the source: Cairo ties a source to the coordinates in force
        // when it is set, so a later scale would leave the picture at full size.
        cairo_scale(context, static_cast<double>(w) / image.width(), static_cast<double>(h) / image.height());
        cairo_set_source_surface(context, static_cast<cairo_surface_t*>(image.cairoSurface()), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
        cairo_paint(context);
        cairo_destroy(context);
        cairo_surface_flush(shown);
        shownPictures.push_back(shown);
        button.picture = shown;
        // The last row covered, not the one below: 29 rows from row 4 end at row 32.
        return button.pictureY + h - 1;
    }

    // One line centred in the box's width (right edge not counted), upright in it when
    // centred is set, else at its top; a line too wide shrinks a pixel at a time to 11
    // pixels, then loses its end to an ellipsis.
    void line(Button& button, std::string text, int left, int top, int width, int height, bool centred)
    {
        std::replace(text.begin(), text.end(), '\n', ' ');
        const int room = width - 1;
        // For a centred box at 4, 58 high, the bottom is 61, and a text 15 high starts at 4 + (57
        // - 15) / 2 = 25. Without centred, height plays no part and the clip ends lineHeight + 1
        // below top.
        const int boxBottom = centred ? top + height - 1 : top + lineHeight + 1;
        int pixels = fontPixels;
        if (laidOut(text, pixels).width > room) {
            while (pixels > 11 && laidOut(text, pixels).width > room)
                --pixels;
            if (laidOut(text, pixels).width > room) {
                std::string cut = text;
                // Each round drops one byte, which relies on captions in plain ASCII. Trailing
                // spaces go too, so the ellipsis follows a letter. The last round tries the
                // ellipsis alone; if even that is too wide, the text stays whole and the clip cuts
                // it.
                while (!cut.empty()) {
                    cut.pop_back();
                    std::string trimmed = cut;
                    while (!trimmed.empty() && trimmed.back() == ' ')
                        trimmed.pop_back();
                    if (laidOut(trimmed + "\xE2\x80\xA6", pixels).width <= room) {
                        text = trimmed + "\xE2\x80\xA6";
                        break;
                    }
                }
            }
        }
        const Text& shown = laidOut(text, pixels);
        const int x = left + (room - shown.width) / 2;
        const int y = centred ? top + (boxBottom - top - shown.height) / 2 : top;
        button.lines.push_back(Line{shown.layout, x, y, left, top, room, boxBottom - top});
    }

    // Lines of whole words that fit the width, as many as the height holds, centred as a
    // block (or from the top), each line centred.
    void wrapped(Button& button, const std::string& text, int left, int top, int width, int height, bool fromTop)
    {
        std::vector<std::string> lines;
        std::string current;
        std::size_t position = 0;
        // Each round skips spaces and breaks, then takes one word. A break closes the current
        // line, and several in a row close it just once, so no empty line arises.
        while (position < text.size()) {
            while (position < text.size() && (text[position] == ' ' || text[position] == '\n')) {
                if (text[position] == '\n' && !current.empty()) {
                    lines.push_back(current);
                    current.clear();
                }
                ++position;
            }
            std::size_t end = position;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n')
                ++end;
            if (end == position)
                break;
            const std::string word = text.substr(position, end - position);
            position = end;
            // A word joins the line while both fit with a space between. One too wide by itself
            // still gets its own line, and line() shrinks or cuts it.
            if (current.empty())
                current = word;
            else if (widthOf(current + " " + word) > width) {
                lines.push_back(current);
                current = word;
            } else
                current += " " + word;
        }
        if (!current.empty())
            lines.push_back(current);
        // Lines beyond the height are dropped. With a lineHeight of 18, a height of 58 holds
        // three; two lines start at top + (58 - 36) / 2 = top + 11, or at top with fromTop.
        const int visible = std::min(height / lineHeight, static_cast<int>(lines.size()));
        int first = fromTop ? top : top + (height - visible * lineHeight) / 2;
        first = std::max(first, top);
        for (int i = 0; i < visible; ++i)
            line(button, lines[static_cast<std::size_t>(i)], left, first + i * lineHeight, width, lineHeight, true);
    }

    // Does all of a button's measuring. index counts as in Screen::paintButtons, so the remainders
    // here must match the ones there.
    Button plan(int x, int y, int index)
    {
        Button button;
        button.x = x;
        button.y = y;
        button.selected = index % 7 == 0;
        const bool bordered = index % 5 == 0;
        const bool focused = index % 11 == 0;
        const int kind = index % 3;
        const std::string text = captionTexts[index % 4];
        const native::Image& image = *pictures[static_cast<std::size_t>(index) % pictures.size()];
        if (kind == 2) {
            line(button, text, x, y, buttonWidth, buttonHeight, true);
        } else if (kind == 1) {
            // With a lineHeight of 18 the picture's box is 30 high. A picture filling it ends at y
            // + 28, so the caption starts at y + 33 with 25 rows left, enough for one line.
            const int bottom = placePicture(button, image, x, y, buttonWidth, buttonHeight - lineHeight - 10);
            const int top = bottom + 5;
            const int height = y + buttonHeight - top;
            if (text.find('\n') != std::string::npos || widthOf(text) >= buttonWidth)
                wrapped(button, text, x, top, buttonWidth, height, true);
            else
                line(button, text, x, top, buttonWidth, height, false);
        } else {
            // The smaller of 104 / 3 = 34 and 58 - 6 = 52, so the box is 34 square and starts at y
            // + 12. The caption begins at x + 38 and has 66 pixels.
            const int side = std::min(buttonWidth / 3, buttonHeight - 6);
            const int pictureTop = y + (buttonHeight - side) / 2;
            placePicture(button, image, x + 3, pictureTop, side, side);
            const int left = x + 3 + side - 1 + 2;
            const int width = x + buttonWidth - left;
            // Unlike under a picture, a line break alone does not cause wrapping here; the width
            // of the whole caption decides.
            if (widthOf(text) >= width && buttonHeight >= 2 * lineHeight)
                wrapped(button, text, left, y, width, buttonHeight, false);
            else
                line(button, text, left, y, width, buttonHeight, true);
        }
        // A pressed button gets no black border but may get the grey one: button 0 ends up grey,
        // 35 without outline, and 55 black, since the border goes before the focus.
        if (bordered && !button.selected)
            button.outline = &black;
        else if (focused)
            button.outline = &focusGrey;
        return button;
    }

    cairo_surface_t* back = nullptr;
    cairo_surface_t* front = nullptr;
    cairo_t* cr = nullptr;
    cairo_t* frontContext = nullptr;
    PangoLayout* base = nullptr;
    int lineHeight = 0;
    std::vector<std::shared_ptr<const native::Image>> pictures;
    std::map<std::pair<std::string, int>, Text> texts;
    std::vector<cairo_surface_t*> shownPictures;
    cairo_surface_t* face = nullptr;
    std::vector<Button> buttons;
};

// The program's screen and the raw one painted once: the raw must show the same pixels.
bool rawDrawsTheSame(benchmark::State& state, Screen& program, RawScreen& raw)
{
    // Both paints belong to the set-up. On a mismatch the callers skip their loops, so no time is
    // taken for a raw drawing that shows something else.
    program.paintButtons();
    raw.paintButtons();
    return samePicture(state, *program.backBuffer(), raw.backBuffer(), "drawing-buttons");
}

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
    Screen program; // the picture decoder's start-up, and the picture to match
    // Declared after program, so it is built once the platform runs and destroyed before program's
    // destructor shuts the platform down.
    RawScreen screen;
    if (!screen.ready()) {
        state.SkipWithError("a picture is missing");
    } else if (rawDrawsTheSame(state, program, screen)) {
        for (auto _ : state) {
            screen.paintButtons();
            screen.flush();
        }
    }
}
BENCHMARK(FullRepaintOfButtonsWithPicturesRaw)->Unit(benchmark::kMillisecond);

// Beside the full repaint, this shows what the copy to the window adds.
void PaintWithoutCopy(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
        screen.paintButtons();
}
BENCHMARK(PaintWithoutCopy)->Unit(benchmark::kMillisecond);

void PaintWithoutCopyRaw(benchmark::State& state)
{
    Screen program;
    RawScreen screen;
    if (!screen.ready()) {
        state.SkipWithError("a picture is missing");
    } else if (rawDrawsTheSame(state, program, screen)) {
        for (auto _ : state)
            screen.paintButtons();
    }
}
BENCHMARK(PaintWithoutCopyRaw)->Unit(benchmark::kMillisecond);

void CopyBackBufferToWindow(benchmark::State& state)
{
    Screen screen;
    // Painted once outside the loop, so only the copy is timed.
    screen.paintButtons();
    for (auto _ : state)
        screen.flush();
}
BENCHMARK(CopyBackBufferToWindow)->Unit(benchmark::kMillisecond);

void OneCaptionLine(benchmark::State& state)
{
    Screen screen;
    // Nothing clears the buffer between rounds, so the caption is drawn over itself, in a box the
    // size of a button.
    for (auto _ : state)
        screen.back.drawText(u"Print Receipt", tyxRect(10, 10, 104, 58), 4, 1, 1);
}
BENCHMARK(OneCaptionLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

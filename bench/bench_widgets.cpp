// The kitchen monitor's refresh: the fulfilment board cleared, refilled with 100 open
// orders of 5 lines and painted on a 1280 x 1024 surface, as every timer tick does it;
// beside raw Cairo and Pango drawing the same eight visible tiles from plain strings, keeping
// laid-out texts and the button face as the program's device does ("Raw" in the name); its
// set-up checks that it shows the program's pixels.
#include "bench/PixelMatch.h"
#include "bench/RawCairo.h"
#include "bench/RawTicketRows.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxFulfillmentQueue.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace {

constexpr int boardWidth = 1280;
constexpr int boardHeight = 1024;
constexpr int orders = 100;
constexpr int linesPerOrder = 5;

void refill(tyxFulfillmentQueue& board)
{
    board.clearEntries();
    for (int order = 0; order < orders; ++order) {
        const tyxString key = tyxString(u"ORD") + tyxString::fromInt(order);
        board.addItem(key, tyxString(u"Order ") + tyxString::fromInt(1000 + order));
        for (int line = 0; line < linesPerOrder; ++line)
            board.addEntry(key, key + u"-" + tyxString::fromInt(line),
                           tyxString(u"Grilled chicken sandwich ") + tyxString::fromInt(line), 1 + line % 3);
    }
}

void RefillAndPaintTheBoard(benchmark::State& state)
{
    native::initialize(native::BackendKind::headless);
    native::Surface surface;
    surface.create(boardWidth, boardHeight);
    tyxGraphics drawable;
    drawable.getNativeGraphic()->attachDC(&surface);
    tyxFulfillmentQueue board;
    board.setSize(boardWidth, boardHeight);
    board.setDisplayMode(1);
    for (auto _ : state) {
        refill(board);
        board.paintAll(&drawable);
    }
    state.counters["orders"] = board.getItemCount();
    native::shutdown();
}
BENCHMARK(RefillAndPaintTheBoard)->Unit(benchmark::kMillisecond);

// Cairo and Pango alone on a surface of the same size, keeping what the program's device
// keeps: each text laid out once and looked up by its text, the count-down button's shaded
// face made once; the board placed as the program places it.
class RawBoard {
public:
    RawBoard()
        : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, boardWidth, boardHeight)), cr(cairo_create(surface)),
          texts(cr)
    {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        textHeight = texts.lineHeight();
    }
    ~RawBoard()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    RawBoard(const RawBoard&) = delete;
    RawBoard& operator=(const RawBoard&) = delete;

    struct Order {
        std::string name;
        std::vector<std::pair<std::string, int>> lines;
    };

    // The whole board: 2 rows of 4 tiles over a link bar.
    void paint(const std::vector<Order>& board)
    {
        fill(0, 0, boardWidth, boardHeight, white);
        const int barTop = boardHeight - 1 - barHeight;
        fill(0, barTop, boardWidth, barHeight, white);
        const int areaWidth = boardWidth - 1;
        const int areaHeight = boardHeight - barHeight;
        const int tileWidth = (areaWidth - 5 * gap) / 4;
        const int tileHeight = (areaHeight - 3 * gap) / 2;
        for (int tile = 0; tile < 8; ++tile) {
            const int x = gap - 1 + (tile % 4) * (tileWidth + gap);
            const int y = gap - 1 + (tile / 4) * (tileHeight + gap);
            if (static_cast<std::size_t>(tile) < board.size())
                drawTile(board[static_cast<std::size_t>(tile)], x, y, tileWidth, tileHeight);
            outline(x, y, tileWidth, tileHeight, grey);
        }
        if (board.size() > 8) {
            const int width = texts(" Next >>").width;
            text("Next >>", boardWidth - 1 - 10 - width, barTop, width, barHeight, linkBlue, 2);
        }
        line(0, barTop, boardWidth, darkGrey);
        outline(0, 0, boardWidth, boardHeight, grey);
        cairo_surface_flush(surface);
    }

    cairo_surface_t* picture() const { return surface; }

private:
    using Rgb = RawRgb;
    static constexpr int barHeight = 23;
    static constexpr int gap = 10;
    static constexpr Rgb white{255, 255, 255};
    static constexpr Rgb grey{128, 128, 128};
    static constexpr Rgb darkGrey{92, 92, 92};
    static constexpr Rgb black{0, 0, 0};
    static constexpr Rgb linkBlue{60, 127, 177};
    static constexpr Rgb titleBlue{51, 102, 152};

    // The framework's fills leave out the right column and bottom row of their box.
    void fill(int x, int y, int width, int height, Rgb color)
    {
        if (width > 1 && height > 1)
            rawFill(cr, x, y, width - 1, height - 1, color);
    }
    void outline(int x, int y, int width, int height, Rgb color) { rawOutline(cr, x, y, width, height, color); }
    void line(int x, int y, int width, Rgb color) { rawFill(cr, x, y, width, 1, color); }
    void text(const std::string& value, int x, int y, int width, int height, Rgb color, int alignment)
    {
        texts.show(cr, value, x, y, width, height, alignment, color.red, color.green, color.blue);
    }
    void drawTile(const Order& order, int x, int y, int width, int height)
    {
        const int row = textHeight + 4;
        fill(x, y, width, row, titleBlue);
        text(order.name, x, y, width, row, white, 1);
        // The caption row: a key-style cell button.
        const int captionTop = y + row;
        fill(x, captionTop, width, row, Rgb{190, 190, 190});
        rawFill(cr, x + 1, captionTop, width - 3, row - 6, Rgb{240, 240, 240});
        outline(x, captionTop, width, row, Rgb{158, 158, 158});
        text(" Item", x, captionTop, width, row, black, 0);
        text("Remaining Count    ", x, captionTop, width, row, black, 2);
        const int linkTop = y + height - 1 - 4 - textHeight;
        line(x, y + row - 1, width, grey);
        line(x, captionTop + row - 1, width, grey);
        line(x, linkTop, width, grey);
        int lineTop = captionTop + row - 1 + 2;
        for (const auto& [caption, quantity] : order.lines) {
            if (lineTop + textHeight - 1 > linkTop)
                break;
            text(" " + caption, x, lineTop, width, textHeight, black, 0);
            // The count-down button: the shaded face, its caption and a black border.
            const int boxLeft = x + width - 1 - 24;
            faces.place(cr, boxLeft, lineTop, 16, textHeight);
            text("-", boxLeft, lineTop, 16, textHeight, black, 1);
            outline(boxLeft, lineTop, 16, textHeight, black);
            text(std::to_string(quantity) + "  ", x, lineTop, boxLeft - x, textHeight, black, 2);
            lineTop += textHeight;
        }
    }

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    rawTicket::KeptTexts texts;
    rawTicket::KeptFaces faces;
    int textHeight = 0;
};

// The same orders refilled as plain strings, and the board drawn with Cairo and Pango alone.
void rawRefill(std::vector<RawBoard::Order>& board)
{
    board.clear();
    for (int order = 0; order < orders; ++order) {
        RawBoard::Order entry{"Order " + std::to_string(1000 + order), {}};
        for (int line = 0; line < linesPerOrder; ++line)
            entry.lines.emplace_back("Grilled chicken sandwich " + std::to_string(line), 1 + line % 3);
        board.push_back(std::move(entry));
    }
}

void RefillAndPaintTheBoardRaw(benchmark::State& state)
{
    std::vector<RawBoard::Order> board;
    RawBoard raw;
    {
        // The program's board painted once: the raw one must show the same pixels.
        native::initialize(native::BackendKind::headless);
        native::Surface surface;
        surface.create(boardWidth, boardHeight);
        tyxGraphics drawable;
        drawable.getNativeGraphic()->attachDC(&surface);
        tyxFulfillmentQueue program;
        program.setSize(boardWidth, boardHeight);
        program.setDisplayMode(1);
        refill(program);
        program.paintAll(&drawable);
        rawRefill(board);
        raw.paint(board);
        const bool same = samePicture(state, surface, raw.picture(), "widgets-board");
        native::shutdown();
        if (!same)
            return;
    }
    for (auto _ : state) {
        rawRefill(board);
        raw.paint(board);
    }
}
BENCHMARK(RefillAndPaintTheBoardRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

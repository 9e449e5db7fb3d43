// The kitchen monitor's refresh: the fulfilment board cleared, refilled with 100 open
// orders of 5 lines and painted on a 1280 x 1024 surface, as every timer tick does it;
// beside raw Cairo and Pango drawing the same eight visible tiles from plain strings
// ("Raw" in the name).
#include "bench/RawCairo.h"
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

// Cairo and Pango alone on a surface of the same size: one layout, text set and shown.
class RawBoard {
public:
    RawBoard()
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, boardWidth, boardHeight);
        cr = cairo_create(surface);
        layout = rawArialLayout(cr);
        textHeight = rawLineHeight(layout);
    }
    ~RawBoard()
    {
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    RawBoard(const RawBoard&) = delete;
    RawBoard& operator=(const RawBoard&) = delete;

    struct Order {
        std::string name;
        std::vector<std::pair<std::string, int>> lines;
    };

    // The whole board as the program lays it out: 2 rows of 4 tiles over a link bar.
    void paint(const std::vector<Order>& board)
    {
        fill(0, 0, boardWidth, boardHeight, window);
        const int barTop = boardHeight - 23;
        fill(0, barTop, boardWidth, 23, white);
        fill(boardWidth - 1, 0, 1, barTop, lightGrey);
        const int tileWidth = (boardWidth - 1 - 5 * 10) / 4;
        const int tileHeight = (barTop - 3 * 10) / 2;
        for (int tile = 0; tile < 8; ++tile) {
            const int x = 9 + (tile % 4) * (tileWidth + 10);
            const int y = 9 + (tile / 4) * (tileHeight + 10);
            if (static_cast<std::size_t>(tile) < board.size())
                drawTile(board[static_cast<std::size_t>(tile)], x, y, tileWidth, tileHeight);
            outline(x, y, tileWidth, tileHeight, grey);
        }
        if (board.size() > 8)
            text("Next >>", 10, barTop, boardWidth - 20, 23, linkBlue, PANGO_ALIGN_RIGHT);
        fill(0, barTop, boardWidth, 1, darkGrey);
        outline(0, 0, boardWidth, boardHeight, grey);
        cairo_surface_flush(surface);
    }

private:
    using Rgb = RawRgb;
    static constexpr Rgb window{255, 255, 255};
    static constexpr Rgb white{255, 255, 255};
    static constexpr Rgb black{0, 0, 0};
    static constexpr Rgb grey{128, 128, 128};
    static constexpr Rgb lightGrey{221, 221, 221};
    static constexpr Rgb darkGrey{92, 92, 92};
    static constexpr Rgb linkBlue{60, 127, 177};
    static constexpr Rgb titleBlue{51, 102, 152};
    static constexpr Rgb face{240, 240, 240};

    void fill(int x, int y, int width, int height, Rgb color) { rawFill(cr, x, y, width, height, color); }
    void outline(int x, int y, int width, int height, Rgb color) { rawOutline(cr, x, y, width, height, color); }
    void text(const std::string& value, int x, int y, int width, int height, Rgb color, PangoAlignment alignment)
    {
        pango_layout_set_text(layout, value.c_str(), static_cast<int>(value.size()));
        int textWidth = 0;
        int shownHeight = 0;
        pango_layout_get_pixel_size(layout, &textWidth, &shownHeight);
        const int left = alignment == PANGO_ALIGN_RIGHT    ? x + width - textWidth
                         : alignment == PANGO_ALIGN_CENTER ? x + (width - textWidth) / 2
                                                           : x;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, width, height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
        cairo_move_to(cr, left, y + (height - shownHeight) / 2);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    }
    void drawTile(const Order& order, int x, int y, int width, int height)
    {
        const int row = textHeight + 4;
        fill(x, y, width, row, titleBlue);
        text(order.name, x, y, width, row, white, PANGO_ALIGN_CENTER);
        // The caption row: a key-style cell button.
        const int captionTop = y + row;
        fill(x, captionTop, width, row, Rgb{190, 190, 190});
        fill(x + 1, captionTop, width - 2, row - 5, face);
        outline(x, captionTop, width, row, Rgb{158, 158, 158});
        text(" Item", x + 1, captionTop, width - 2, row - 5, black, PANGO_ALIGN_LEFT);
        text("Remaining Count    ", x + 1, captionTop, width - 2, row - 5, black, PANGO_ALIGN_RIGHT);
        const int linkTop = y + height - 4 - textHeight - 1;
        fill(x, y + row - 1, width, 1, grey);
        fill(x, captionTop + row - 1, width, 1, grey);
        fill(x, linkTop, width, 1, grey);
        int lineTop = captionTop + row + 1;
        for (const auto& [caption, quantity] : order.lines) {
            if (lineTop + textHeight > linkTop)
                break;
            text(" " + caption, x, lineTop, width, textHeight, black, PANGO_ALIGN_LEFT);
            // The count-down button: a gradient face, its caption and a border.
            const int boxLeft = x + width - 1 - 24;
            fill(boxLeft, lineTop, 16, textHeight, Rgb{246, 246, 246});
            cairo_pattern_t* gradient = cairo_pattern_create_linear(0, lineTop, 0, lineTop + textHeight);
            cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(gradient, 1, face.red / 255.0, face.green / 255.0, face.blue / 255.0);
            cairo_rectangle(cr, boxLeft, lineTop, 16, textHeight);
            cairo_set_source(cr, gradient);
            cairo_fill(cr);
            cairo_pattern_destroy(gradient);
            text("-", boxLeft, lineTop, 16, textHeight, black, PANGO_ALIGN_CENTER);
            outline(boxLeft, lineTop, 16, textHeight, black);
            text(std::to_string(quantity) + "  ", x, lineTop, boxLeft - x, textHeight, black, PANGO_ALIGN_RIGHT);
            lineTop += textHeight;
        }
    }

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoLayout* layout = nullptr;
    int textHeight = 0;
};

// The same orders refilled as plain strings, and the board drawn with Cairo and Pango alone.
void RefillAndPaintTheBoardRaw(benchmark::State& state)
{
    RawBoard raw;
    std::vector<RawBoard::Order> board;
    for (auto _ : state) {
        board.clear();
        for (int order = 0; order < orders; ++order) {
            RawBoard::Order entry{"Order " + std::to_string(1000 + order), {}};
            for (int line = 0; line < linesPerOrder; ++line)
                entry.lines.emplace_back("Grilled chicken sandwich " + std::to_string(line), 1 + line % 3);
            board.push_back(std::move(entry));
        }
        raw.paint(board);
    }
}
BENCHMARK(RefillAndPaintTheBoardRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The kitchen monitor's refresh: the fulfilment board cleared, refilled with 100 open
// orders of 5 lines and painted on a 1280 x 1024 surface, as every timer tick does it;
// beside raw Cairo and Pango drawing the same eight visible tiles from plain strings.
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
        board.paint(&drawable, board.getBounds());
    }
    state.counters["orders"] = board.getItemCount();
    native::shutdown();
}
BENCHMARK(RefillAndPaintTheBoard)->Unit(benchmark::kMillisecond);

void text(cairo_t* cr, PangoLayout* layout, const std::string& value, double x, double y)
{
    pango_layout_set_text(layout, value.c_str(), static_cast<int>(value.size()));
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

// The same orders as plain strings, and the eight tiles drawn with Cairo and Pango alone.
void RawCairoTiles(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, boardWidth, boardHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 10");
    pango_layout_set_font_description(layout, font);
    struct Order {
        std::string name;
        std::vector<std::pair<std::string, int>> lines;
    };
    std::vector<Order> board;
    const double tileWidth = (boardWidth - 1 - 5 * 10) / 4.0;
    const double tileHeight = (boardHeight - 23 - 3 * 10) / 2.0;
    for (auto _ : state) {
        board.clear();
        for (int order = 0; order < orders; ++order) {
            Order entry{"Order " + std::to_string(1000 + order), {}};
            for (int line = 0; line < linesPerOrder; ++line)
                entry.lines.emplace_back("Grilled chicken sandwich " + std::to_string(line), 1 + line % 3);
            board.push_back(std::move(entry));
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int tile = 0; tile < 8; ++tile) {
            const double x = 9 + (tile % 4) * (tileWidth + 10);
            const double y = 9 + (tile / 4) * (tileHeight + 10);
            cairo_set_source_rgb(cr, 51 / 255.0, 102 / 255.0, 152 / 255.0);
            cairo_rectangle(cr, x, y, tileWidth, 20);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            text(cr, layout, board[static_cast<std::size_t>(tile)].name, x + tileWidth / 2 - 30, y + 2);
            cairo_set_source_rgb(cr, 0, 0, 0);
            text(cr, layout, " Item", x, y + 22);
            text(cr, layout, "Remaining Count", x + tileWidth - 130, y + 22);
            double lineY = y + 44;
            for (const auto& [caption, quantity] : board[static_cast<std::size_t>(tile)].lines) {
                text(cr, layout, " " + caption, x, lineY);
                text(cr, layout, std::to_string(quantity), x + tileWidth - 50, lineY);
                cairo_rectangle(cr, x + tileWidth - 24, lineY, 16, 16);
                cairo_stroke(cr);
                lineY += 18;
            }
            cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
            cairo_rectangle(cr, x + 0.5, y + 0.5, tileWidth, tileHeight);
            cairo_stroke(cr);
        }
        cairo_surface_flush(surface);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(RawCairoTiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

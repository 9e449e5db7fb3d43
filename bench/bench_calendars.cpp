// The salon's two heavy paths: a month of free-time searches over ten stylists, and one
// full repaint of a whole day of the appointment book, beside raw Cairo and Pango doing
// comparable drawing (the same cells, lines and texts) on a surface of the same size.
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/AppointmentStatusColors.h"
#include "framework/widgets/tyxAppointmentUtil.h"
#include "framework/widgets/tyxCalendarScheduler.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int days = 30;
constexpr int stylists = 10;
constexpr int bookingsPerDay = 20;

// stylist is an index from 0 to 9 and length is in minutes.
struct Booking {
    int stylist;
    int hour;
    int minute;
    int length;
};

// The same pseudo-random day plan every run: 20 bookings per stylist between 08:00 and
// 20:00, 15 to 60 minutes long.
std::vector<std::vector<Booking>> monthOfBookings()
{
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits by definition, give the same
    // sequence on every machine. The low 8 bits are dropped because in a generator of this kind
    // they repeat after very few steps, which % 4 would expose.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<std::vector<Booking>> month(days);
    for (int d = 0; d < days; ++d)
        for (int s = 0; s < stylists; ++s)
            for (int b = 0; b < bookingsPerDay; ++b) {
                // Slots are quarter hours from midnight, 32 (08:00) to 79 (19:45); slot 45 becomes
                // hour 11, minute 15. Only the start is bounded: a 60-minute booking at 19:45 ends
                // at 20:45, and bookings of one stylist may overlap. The slot is drawn before the
                // length, and swapping the two would change the whole plan.
                const int slot = 32 + static_cast<int>(next() % 48);
                month[static_cast<std::size_t>(d)].push_back(
                    {s, slot / 4, (slot % 4) * 15, 15 * (1 + static_cast<int>(next() % 4))});
            }
    return month;
}

// d counts from 0 and the day is padded to two digits: 8 gives "20270309" and 9 gives "20270310".
tyxString dayText(int d) { return tyxString(u"202703") + (d + 1 < 10 ? u"0" : u"") + tyxString::fromInt(d + 1); }

tyxString hhmm(int hour, int minute)
{
    tyxString text;
    text.format(u"%02d%02d", hour, minute);
    return text;
}

// The search as the salon runs it: per day, reload the bookings, mark and ask for a
// 45-minute appointment of any stylist between 09:00 and 18:00.
void FinderOverAMonth(benchmark::State& state)
{
    const auto month = monthOfBookings();
    std::vector<tyxString> ids;
    // Texts are prepared before the loop so that formatting them is not timed. times[d][i] is the
    // start of month[d][i], so both must be filled in the same order.
    std::vector<std::vector<tyxString>> times(days);
    for (int s = 0; s < stylists; ++s)
        ids.push_back(u"S" + tyxString::fromInt(s));
    for (int d = 0; d < days; ++d)
        for (const Booking& b : month[static_cast<std::size_t>(d)])
            times[static_cast<std::size_t>(d)].push_back(hhmm(b.hour, b.minute));
    std::size_t offered = 0;
    for (auto _ : state) {
        // One finder per pass serves all 30 days, which is why the bookings are cleared at the
        // start of each day.
        tyxAppointmentUtil finder;
        for (int s = 0; s < stylists; ++s)
            finder.addSchedulee(ids[static_cast<std::size_t>(s)], u"Stylist");
        for (int d = 0; d < days; ++d) {
            const tyxString date = dayText(d);
            finder.clearBookings();
            for (int s = 0; s < stylists; ++s) {
                finder.setScheduleeValues(ids[static_cast<std::size_t>(s)], 0, 0, 0, 0);
                finder.addWorkingPeriod(ids[static_cast<std::size_t>(s)], u"0800", u"2000");
            }
            const auto& day = month[static_cast<std::size_t>(d)];
            for (std::size_t i = 0; i < day.size(); ++i)
                finder.addBooking(ids[static_cast<std::size_t>(day[i].stylist)], times[static_cast<std::size_t>(d)][i],
                                  date, day[i].length);
            // Comes after the day's hours and bookings have been entered and before the search,
            // which is to work on the free periods of this date.
            finder.computeFreePeriods(date);
            offered += finder.findAvailableSlots(u"", u"0900", u"1800", 45).size();
        }
    }
    // Using the total keeps the compiler from dropping the searches as unused work.
    benchmark::DoNotOptimize(offered);
    state.counters["bookings"] = days * stylists * bookingsPerDay;
}
BENCHMARK(FinderOverAMonth)->Unit(benchmark::kMillisecond);

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1900; // every quarter hour of the day laid out at once
constexpr int columns = 5;

// The five entries match the % 5 that picks from them in BookScreen.
const char16_t* statuses[] = {u"ACTIVE", u"COMPLETED", u"INPROGRESS", u"WAITING", u"NOSHOW"};

// A headless window holding a book of 95 rows, five stylists and eight bookings each.
class BookScreen {
public:
    BookScreen()
    {
        native::initialize(native::BackendKind::headless);
        native::registerClass({"BenchBook", &native::defaultWindowProcedure, 0});
        window = native::createWindow("BenchBook", "bench", native::windowStyle::popup, native::noWindow,
                                      native::Rect{0, 0, screenWidth, screenHeight});
        // The front graphic is bound to the window's surface first, because the back buffer is
        // created from it. The benchmark paints into the back buffer only.
        front.getNativeGraphic()->attachDC(native::getWindowSurface(window));
        back.createBackBuffer(&front, screenWidth, screenHeight);
        back.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        book.setLocation(0, 0);
        book.setSize(screenWidth, screenHeight);
        book.setDayRange(0, 0, 23, 45);
        for (int c = 0; c < columns; ++c) {
            const tyxString id = u"S" + tyxString::fromInt(c);
            book.addSchedulee(id, u"Stylist " + tyxString::fromInt(c));
            book.setScheduleeHours(id, u"0800", u"2000");
            // Eight 45-minute appointments on the hour, 08:00 to 15:45, inside the stylist's
            // hours. The id c * 10 + b stays unique because b is below 10: column 3, box 7 is 37.
            // (c + b) % 5 shifts the statuses by one per column, so neighbouring boxes differ in
            // status.
            for (int b = 0; b < 8; ++b) {
                const tyxString status = statuses[(c + b) % 5];
                book.addAppointment(tyxString::fromInt(c * 10 + b), id, u"C", u"Customer Name", u"Cut and colour",
                                    8 + b, 0, 8 + b, 45, status, appointmentStatusColors().fillColor(status),
                                    appointmentStatusColors().textColor(status));
            }
        }
    }
    ~BookScreen() { native::shutdown(); }

    native::WindowHandle window = native::noWindow;
    tyxGraphics front;
    tyxGraphics back;
    tyxCalendarScheduler book;
};

void PaintAFullDayOfTheBook(benchmark::State& state)
{
    BookScreen screen;
    // Window, buffers and appointments are ready by now, so a pass times nothing but the repaint.
    for (auto _ : state)
        screen.book.paint(&screen.back, screen.book.getBounds());
    // The last row's index counts from 0, so index 94 is reported as 95 rows.
    state.counters["rows"] = static_cast<double>(screen.book.getLastVisibleRow() + 1);
    if (screen.book.getLastVisibleRow() != 94) // 00:00 to 23:30, the end getting no row
        state.SkipWithError("not every row was laid out");
}
BENCHMARK(PaintAFullDayOfTheBook)->Unit(benchmark::kMillisecond);

// The same picture drawn straight with Cairo and Pango: 95 label cells with their time,
// 95 x 5 cells with two grid lines each, five headers and 40 boxes of three text lines.
void RawCairoFullDay(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screenWidth, screenHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 10");
    pango_layout_set_font_description(layout, font);
    // 95 rows of 17 pixels below the 60-pixel header end at 60 + 1615 = 1675, inside the 1900 of
    // the surface. Each column is (1280 - 80) / 5 = 240 wide.
    const int rowH = 17;
    const int labelW = 80;
    const int columnW = (screenWidth - labelW) / columns;
    // One layout is reused for every text, and -1 means that the string ends at its null
    // character. The text takes the context's current colour, so callers set that first.
    auto text = [&](const char* s, double x, double y) {
        pango_layout_set_text(layout, s, -1);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
    };
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        char label[8];
        for (int r = 0; r < 95; ++r) {
            const int y = 60 + r * rowH;
            cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
            cairo_rectangle(cr, 0, y, labelW, rowH);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            // Row 33 gives 33 / 4 = 8 and (33 % 4) * 15 = 15, so "08:15".
            std::snprintf(label, sizeof label, "%02d:%02d", r / 4, (r % 4) * 15);
            text(label, 20, y);
            for (int c = 0; c < columns; ++c) {
                const int x = labelW + c * columnW;
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_rectangle(cr, x, y, columnW, rowH);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
                // One path runs up the left edge and along the top, so a single stroke draws both
                // grid lines of the cell.
                cairo_move_to(cr, x + 0.5, y + rowH);
                cairo_line_to(cr, x + 0.5, y + 0.5);
                cairo_line_to(cr, x + columnW, y + 0.5);
                cairo_stroke(cr);
            }
        }
        for (int c = 0; c < columns; ++c) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            text("Stylist", labelW + c * columnW + 60, 36);
            for (int b = 0; b < 8; ++b) {
                // Row 32 is 08:00 and every hour adds 4 rows: box 3 starts at row 44, 11:00, at y
                // = 60 + 44 * 17 + 1 = 809. Three rows of height stand for the 45 minutes, and the
                // extra pixel sets the box off from the grid line.
                const int y = 60 + (32 + b * 4) * rowH + 1;
                cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
                cairo_rectangle(cr, labelW + c * columnW + 1, y, columnW - 1, 3 * rowH);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 1, 1, 1);
                // The two line breaks make the layout set three lines in one call.
                text("Customer Name\nCut and colour ( 45 Minutes )\nACTIVE", labelW + c * columnW + 40, y);
            }
        }
        cairo_surface_flush(surface);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(RawCairoFullDay)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, which runs every benchmark registered in the linked program. A binary can have
// only one, and the two admin benchmarks above define none.
BENCHMARK_MAIN();

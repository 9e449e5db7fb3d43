// A printed report the way the reports print it: a header and a footer on every page and
// rows of four cells through the line printer into a PDF kept in the prints folder,
// beside raw pango-cairo writing the same cells onto PDF pages of the same size.
#include "framework/core/DataFolders.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxLinePrinter.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace {

// A private data and temporary folder and the headless platform, for one run.
class Environment {
public:
    // The old values are saved first, because setenv replaces them. The folder and both variables
    // are in place before the platform starts, and the process id in the name keeps two runs at
    // once apart.
    Environment()
    {
        for (auto& [name, saved] : variables)
            if (const char* value = std::getenv(name))
                saved = value;
        folder = std::filesystem::temp_directory_path() / ("vexa-bench-printing-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        ::setenv("TMPDIR", folder.c_str(), 1);
        native::initialize(native::BackendKind::headless);
    }
    ~Environment()
    {
        // Undone in reverse: the platform stops first, the private temporary folder is removed
        // while its variables still stand, then the folder goes and the environment is put back.
        native::shutdown();
        removePrivateTemporaryFolder();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        for (const auto& [name, saved] : variables) {
            // An unset variable was saved as an empty string, so empty here means that it is
            // removed again.
            if (saved.empty())
                ::unsetenv(name);
            else
                ::setenv(name, saved.c_str(), 1);
        }
    }
    // Each round keeps one PDF; emptying the prints folder stops them from piling up over
    // thousands of rounds. The call is inside the timed loop.
    void clearPrints()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder / "prints", ignored);
    }
    std::filesystem::path folder;

private:
    std::pair<const char*, std::string> variables[2] = {{"VEXAPOS_DATA_DIR", {}}, {"TMPDIR", {}}};
};

void LinePrinterReport(benchmark::State& state)
{
    Environment environment;
    const int rows = static_cast<int>(state.range(0));
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    for (auto _ : state) {
        // The headless platform has nobody to choose a printer, so an answer is queued before each
        // round's startDocument.
        native::pushModalAnswer({1, "PDF"});
        tyxLinePrinter printer;
        printer.addHeaderLine(0, 1, 0);
        printer.addHeaderCell(u"Daily Sales", 1, 0, 1, white, black, u"Arial", 14, 1, 0, 0, 0);
        printer.addFooterLine(0, 0, 1);
        printer.addFooterCell(u"Corner Shop", 1, 4, 1, white, black, u"Arial", 8, 0, 0, 0, 0);
        if (!printer.startDocument()) {
            state.SkipWithError("the printout could not be started");
            return;
        }
        for (int row = 0; row < rows; ++row) {
            printer.beginLine(0, 0, 0);
            printer.addCell(u"R-" + tyxString::fromInt(1000 + row), 1, 0, 1, white, black, u"Arial", 10, 0, 0, 0, 0);
            printer.addCell(u"Customer " + tyxString::fromInt(row), 1, 0, 1, white, black, u"Arial", 10, 0, 0, 0, 0);
            printer.addCell(u"5550100123", 1, 0, 16, white, black, u"Arial", 10, 0, 0, 0, 0);
            printer.addCell(tyxString::fromDouble(row * 3.5, 1), 1, 2, 18, white, black, u"Arial", 10, 0, 0, 0, 0);
            printer.printLine();
        }
        if (printer.endDocument() != 1)
            state.SkipWithError("the printout could not be kept");
        environment.clearPrints();
    }
    // Makes the result readable as rows per second, so 60 and 600 rows can be compared.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(LinePrinterReport)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

// The same cells with pango-cairo alone: one layout, a page of 60 rows at 600 dots per
// inch, the text placed like the line printer's cells.
void RawPangoCairoReport(benchmark::State& state)
{
    Environment environment;
    const int rows = static_cast<int>(state.range(0));
    const std::string path = (environment.folder / "raw.pdf").string();
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
        cairo_t* cr = cairo_create(surface);
        // The page is 612 by 792 points, 8.5 by 11 inches. After this scale one unit is 1/600
        // inch, so the page measures 5100 by 6600 units and the coordinates below are in those.
        cairo_scale(cr, 72.0 / 600, 72.0 / 600);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
        PangoFontDescription* font = pango_font_description_from_string("Arial 10");
        // Ten points at 600 dots per inch are 10*600/72 = 83.3, so 83 units. An absolute size
        // replaces the 10 from the font string and does not depend on the resolution set above.
        pango_font_description_set_absolute_size(font, 83 * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        // All cells share one layout whose text is swapped; x and y are the top left corner of the
        // text.
        auto cell = [&](const std::string& text, double x, double y) {
            pango_layout_set_text(layout, text.c_str(), -1);
            cairo_move_to(cr, x, y);
            pango_cairo_show_layout(cr, layout);
        };
        double y = 330;
        for (int row = 0; row < rows; ++row) {
            // A new page starts at rows 0, 60, 120 and so on; the first needs no page break before
            // it. Rows run from 500 to 500+59*90 = 5810, above the footer at 6100.
            if (row % 60 == 0) {
                if (row > 0)
                    cairo_show_page(cr);
                cell("Daily Sales", 255, 330);
                cell("Corner Shop", 2400, 6100);
                y = 500;
            }
            cell("R-" + std::to_string(1000 + row), 255, y);
            cell("Customer " + std::to_string(row), 1400, y);
            // The line printer gets the bare digits 5550100123; here the text is already
            // punctuated, so no formatting is timed.
            cell("(555) 010-0123", 2550, y);
            cell(std::to_string(row * 7 / 2) + ".50", 3700, y);
            y += 90;
        }
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        // Finishing writes out the rest of the PDF, the last page included, so the status is read
        // after it, and before the surface is released.
        cairo_surface_finish(surface);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError("raw PDF not written");
        cairo_surface_destroy(surface);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(RawPangoCairoReport)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

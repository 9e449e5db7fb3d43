// Files other programs read. The benchmarks of each kind of file sit in a namespace of
// their own.
//
// exports: 100,000 rows of a grid held in memory (a text, a number, an amount, a date, a
// time and a note column) to 20 workbooks of 5000 rows, through the grid's export as the
// program runs it, beside raw libxlsxwriter writing the same typed cells into the same 20
// files ("Raw").
#include "framework/core/tyxString.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/widgets/tyxGridColumn.h"
#include "framework/widgets/tyxGridMemory.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace exports {

constexpr int exportRows = 100000;
constexpr int rowsPerFile = 5000;

std::string benchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-files-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// The texts of row i, as the grid holds them.
struct RowTexts {
    char name[32], qty[16], price[16], date[16], time[16], note[48];
};

RowTexts rowTexts(long long i)
{
    RowTexts row;
    std::snprintf(row.name, sizeof row.name, "Item %07lld", (i * 48271) % 99991);
    std::snprintf(row.qty, sizeof row.qty, "%lld", i % 12 + 1);
    std::snprintf(row.price, sizeof row.price, "%lld.%02lld", i % 1000, i % 100);
    std::snprintf(row.date, sizeof row.date, "2026%02lld%02lld", i % 12 + 1, i % 28 + 1);
    std::snprintf(row.time, sizeof row.time, "%02lld%02lld%02lld", i % 24, i % 60, (i * 7) % 60);
    std::snprintf(row.note, sizeof row.note, "note %lld for the shelf", i);
    return row;
}

struct Fixture {
    Fixture()
    {
        native::initialize(native::BackendKind::headless);
        // The "View output file" question and the completion message answer themselves.
        native::setUnexpectedBoxHandler([](const std::string&) {});
        folder = benchFolder();
        grid = std::make_unique<tyxGridMemory>();
        grid->addColumn(u"Name", u"Name", 1, 0, false, tyxGridColumn::text);
        grid->addColumn(u"Qty", u"Qty<br>units", 1, 2, false, tyxGridColumn::number);
        grid->addColumn(u"Price", u"Price", 1, 2, false, tyxGridColumn::amount);
        grid->addColumn(u"Sold", u"Sold", 1, 0, false, tyxGridColumn::date);
        grid->addColumn(u"At", u"At", 1, 0, false, tyxGridColumn::time);
        grid->addColumn(u"Note", u"Note", 1, 0, false, tyxGridColumn::text);
        for (long long i = 0; i < exportRows; ++i) {
            const RowTexts texts = rowTexts(i);
            const std::int64_t row = grid->addRow();
            grid->setCellText(row, u"Name", utf8ToWide(texts.name));
            grid->setCellText(row, u"Qty", utf8ToWide(texts.qty));
            grid->setCellText(row, u"Price", utf8ToWide(texts.price));
            grid->setCellText(row, u"Sold", utf8ToWide(texts.date));
            grid->setCellText(row, u"At", utf8ToWide(texts.time));
            grid->setCellText(row, u"Note", utf8ToWide(texts.note));
        }
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
    std::string folder;
    std::unique_ptr<tyxGridMemory> grid;
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void BM_Export100000Rows(benchmark::State& state)
{
    Fixture& made = fixture();
    const std::string out = made.folder + "/export";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        state.ResumeTiming();
        native::pushModalAnswer({1, out});
        made.grid->exportToExcel();
    }
    if (!std::filesystem::exists(out + "/output_20.xlsx"))
        state.SkipWithError("the export wrote no 20th file");
}
BENCHMARK(BM_Export100000Rows)->Unit(benchmark::kMillisecond);

// The same cells, formats and files straight through libxlsxwriter.
void BM_Export100000RowsRaw(benchmark::State& state)
{
    Fixture& made = fixture();
    const std::string out = made.folder + "/raw";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        state.ResumeTiming();
        long long next = 0;
        for (int file = 1; next < exportRows; ++file) {
            const std::string path = out + "/output_" + std::to_string(file) + ".xlsx";
            lxw_workbook* workbook = workbook_new(path.c_str());
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
            lxw_format* wrap = workbook_add_format(workbook);
            format_set_text_wrap(wrap);
            lxw_format* number = workbook_add_format(workbook);
            format_set_num_format(number, "0.00");
            lxw_format* date = workbook_add_format(workbook);
            format_set_num_format(date, "mm/dd/yyyy");
            lxw_format* time = workbook_add_format(workbook);
            format_set_num_format(time, "hh:mm:ss");
            const char* captions[] = {"Name", "Qty\nunits", "Price", "Sold", "At", "Note"};
            for (lxw_col_t c = 0; c < 6; ++c)
                worksheet_write_string(sheet, 0, c, captions[c], wrap);
            for (lxw_row_t s = 1; s <= rowsPerFile && next < exportRows; ++s, ++next) {
                const RowTexts texts = rowTexts(next);
                worksheet_write_string(sheet, s, 0, texts.name, nullptr);
                worksheet_write_number(sheet, s, 1, std::strtod(texts.qty, nullptr), number);
                worksheet_write_number(sheet, s, 2, std::strtod(texts.price, nullptr), number);
                lxw_datetime day{2026, static_cast<int>(next % 12 + 1), static_cast<int>(next % 28 + 1), 0, 0, 0};
                worksheet_write_datetime(sheet, s, 3, &day, date);
                const double seconds = static_cast<double>((next % 24) * 3600 + (next % 60) * 60 + (next * 7) % 60);
                worksheet_write_number(sheet, s, 4, seconds / 86400.0, time);
                worksheet_write_string(sheet, s, 5, texts.note, nullptr);
            }
            if (workbook_close(workbook) != LXW_NO_ERROR)
                state.SkipWithError("libxlsxwriter could not write a file");
        }
    }
}
BENCHMARK(BM_Export100000RowsRaw)->Unit(benchmark::kMillisecond);

} // namespace exports

BENCHMARK_MAIN();

// Files other programs read. The benchmarks of each kind of file sit in a namespace of
// their own.
//
// exports: 100,000 rows of a grid held in memory (a text, a number, an amount, a date, a
// time and a note column) to 20 workbooks of 5000 rows, through the grid's export as the
// program runs it, beside raw libxlsxwriter writing the same typed cells into the same 20
// files ("Raw").
//
// loads: workbooks of 480,000 cells (.xlsx and .ods) through tyxExcel::load, the path the imports
// take, beside liborcus loading the same file into its own document. Each load's peak
// memory is measured in a child process of its own (its maximum resident size), so one
// benchmark's memory does not hide in another's.
#include "framework/core/tyxString.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/widgets/tyxExcel.h"
#include "framework/widgets/tyxGridColumn.h"
#include "framework/widgets/tyxGridMemory.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace exports {

// 100,000 / 5000 gives 20 files. Only the raw writer splits by rowsPerFile; the grid's export does
// its own splitting, and its benchmark looks for file 20 afterwards.
constexpr int exportRows = 100000;
constexpr int rowsPerFile = 5000;

// mkdtemp writes the unique ending over the X characters in place, so it needs the string's own
// writable buffer. An unset or empty TMPDIR falls back to /tmp.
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
    // snprintf cuts a text to its buffer, so a longer pattern in rowTexts needs a larger array
    // here; the longest note now takes 24 characters.
    char name[32], qty[16], price[16], date[16], time[16], note[48];
};

// The values depend on i alone, so the grid and the raw writer get the same cells. Row 1234 gives
// Item 0071769, quantity 11, price 234.34, date 20261103, time 103458. Days stop at 28, so every
// month has them. The remainder by 99991 scatters the names, and the last nine rows repeat the
// names of the first nine.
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

// Filling the grid is costly, so the export benchmarks share one of these through fixture(). The
// platform is started before the grid is made, and the destructor removes the folder with
// everything both benchmarks wrote.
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
            // Cells are addressed by the row number that addRow returns, not by i.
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

// Built on the first call and kept until the process ends. Both callers ask for it ahead of their
// timed loops, so filling the grid is not measured, and a run of the load benchmarks alone never
// builds it.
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
        // Clearing the folder is kept off the clock. It also gives the check after the loop its
        // meaning: a 20th file found there must come from the last round, not an earlier one.
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        state.ResumeTiming();
        // The export takes its answer from this queue, so one has to be pushed before each run; it
        // carries the folder to write to.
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
        // Runs on across the files, while the sheet row s starts again at 1 in each. File 2 thus
        // begins with row 5000 of the data in sheet row 1, under the captions in row 0.
        long long next = 0;
        for (int file = 1; next < exportRows; ++file) {
            const std::string path = out + "/output_" + std::to_string(file) + ".xlsx";
            lxw_workbook* workbook = workbook_new(path.c_str());
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
            // Formats belong to their workbook and are freed when it is closed, so each file needs
            // its own set. Without text wrap, the break in the quantity caption would not show as
            // two lines.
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
                // The texts are parsed back to numbers, so the cells are typed and the parsing
                // counts in the raw time too.
                worksheet_write_number(sheet, s, 1, std::strtod(texts.qty, nullptr), number);
                worksheet_write_number(sheet, s, 2, std::strtod(texts.price, nullptr), number);
                // Month and day repeat the formulas of rowTexts instead of parsing its text; a
                // change there must be made here as well, and the same goes for the time below.
                lxw_datetime day{2026, static_cast<int>(next % 12 + 1), static_cast<int>(next % 28 + 1), 0, 0, 0};
                worksheet_write_datetime(sheet, s, 3, &day, date);
                // A spreadsheet keeps a time as a fraction of a day. Row 1234 is 10:34:58, that is
                // 38098 seconds, and 38098 / 86400 is about 0.44095.
                const double seconds = static_cast<double>((next % 24) * 3600 + (next % 60) * 60 + (next * 7) % 60);
                worksheet_write_number(sheet, s, 4, seconds / 86400.0, time);
                worksheet_write_string(sheet, s, 5, texts.note, nullptr);
            }
            // libxlsxwriter puts the file together and writes it on closing, so this belongs to
            // the timed work, and a full disk or a bad path shows up here.
            if (workbook_close(workbook) != LXW_NO_ERROR)
                state.SkipWithError("libxlsxwriter could not write a file");
        }
    }
}
BENCHMARK(BM_Export100000RowsRaw)->Unit(benchmark::kMillisecond);

} // namespace exports

namespace loads {

// Within the loads' limit of 500,000 cells.
constexpr int rows = 48'000;
// The script names columns with one letter counted from A, so this must not pass 26.
constexpr int columns = 10;

// Texts, whole numbers, decimals and dates, as a price list holds them; written once.
const std::string& workbookFile(const std::string& kind)
{
    // Doubles as the mark that the files exist. The first call, for either kind, writes both
    // workbooks; later calls only pick a path. The process id in the name keeps runs at the same
    // time apart.
    static std::string folder;
    if (folder.empty()) {
        folder = (std::filesystem::temp_directory_path() / ("vexa-bench-loads-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
        // The column modulo 4 sets the kind of cell: in row 1234, column 0 holds Item 1234-0,
        // column 1 holds 12341, column 2 holds 234.02 and column 3 the day number 41234. In the
        // .xlsx, style 1 carries number format 14, which makes that number a date. The sheet has
        // to be called Prices, since programLoad asks for it by name. In the .ods, the mimetype
        // entry goes in first and uncompressed, as the format wants it.
        const std::string script = R"(
import sys, zipfile
folder, rows, columns = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def value(r, c):
    k = c % 4
    if k == 0: return ('s', 'Item %d-%d' % (r, c))
    if k == 1: return ('n', str(r * 10 + c))
    if k == 2: return ('n', '%d.%02d' % (r % 1000, c))
    return ('d', 40000 + r % 5000)
def col(c): return chr(65 + c)
x = ['<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>']
for r in range(rows):
    x.append('<row r="%d">' % (r + 1))
    for c in range(columns):
        t, v = value(r, c)
        ref = '%s%d' % (col(c), r + 1)
        if t == 's': x.append('<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, v))
        elif t == 'n': x.append('<c r="%s"><v>%s</v></c>' % (ref, v))
        else: x.append('<c r="%s" s="1"><v>%d</v></c>' % (ref, v))
    x.append('</row>')
x.append('</sheetData></worksheet>')
z = zipfile.ZipFile(folder + '/big.xlsx', 'w', zipfile.ZIP_DEFLATED)
z.writestr('[Content_Types].xml', '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>')
z.writestr('_rels/.rels', '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
z.writestr('xl/_rels/workbook.xml.rels', '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>')
z.writestr('xl/workbook.xml', '<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Prices" sheetId="1" r:id="rId1"/></sheets></workbook>')
z.writestr('xl/styles.xml', '<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>')
z.writestr('xl/worksheets/sheet1.xml', ''.join(x))
z.close()
o = ['<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"><office:body><office:spreadsheet><table:table table:name="Prices">']
for r in range(rows):
    o.append('<table:table-row>')
    for c in range(columns):
        t, v = value(r, c)
        if t == 's': o.append('<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % v)
        elif t == 'n': o.append('<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' % (v, v))
        else: o.append('<table:table-cell office:value-type="date" office:date-value="2009-07-%02d"><text:p>x</text:p></table:table-cell>' % (1 + r % 28))
    o.append('</table:table-row>')
o.append('</table:table></office:spreadsheet></office:body></office:document-content>')
z = zipfile.ZipFile(folder + '/big.ods', 'w', zipfile.ZIP_DEFLATED)
z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
z.writestr('META-INF/manifest.xml', '<?xml version="1.0"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>')
z.writestr('content.xml', ''.join(o))
z.close()
)";
        const std::string path = folder + "/make.py";
        FILE* out = std::fopen(path.c_str(), "w");
        std::fputs(script.c_str(), out);
        // Closing flushes the script to disk, which must happen before Python reads it.
        std::fclose(out);
        // The order of the arguments is the one the script takes from sys.argv: folder, rows,
        // columns.
        const std::string command = "/usr/bin/python3 " + path + " " + folder + " " + std::to_string(rows) + " "
                                    + std::to_string(columns);
        if (std::system(command.c_str()) != 0)
            std::abort();
        // Registered after the static folder was constructed, so it runs before that string is
        // destroyed and may still use it.
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    // Static, so the references handed out stay valid for the whole run. Any kind other than xlsx
    // gives the .ods file.
    static const std::string xlsx = folder + "/big.xlsx";
    static const std::string ods = folder + "/big.ods";
    return kind == "xlsx" ? xlsx : ods;
}

// The peak resident size of one run of the work in a child process, in MB.
double peakMegabytes(const std::function<void()>& work)
{
    // The child starts as a copy of this process, so the work finds its captured file name there,
    // and whatever it allocates is gone when the child ends.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child must leave through _exit. A normal exit would run the handlers it inherited,
        // and the one from workbookFile would delete the workbooks the parent still needs.
        work();
        ::_exit(0);
    }
    // wait4 reports the usage of this one child. getrusage for children would give the largest of
    // all those waited for so far, and a small load after a big one would show the big one's
    // figure.
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // Linux counts ru_maxrss in kilobytes, so 512,000 becomes 500 MB. The figure covers the whole
    // child process, not just what the work allocates.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A fresh book each time, so nothing carries over between rounds, and its destruction counts in
// the time. The row count must be exactly 48,000, as the script writes no caption row; a load that
// fails or comes up short ends the run instead of giving a good time.
void programLoad(const std::string& file)
{
    tyxExcel book;
    if (!book.load(utf8ToWide(file)) || book.getRowCount(u"Prices") != rows)
        std::abort();
}

void orcusLoad(const std::string& file, bool ods)
{
    // The sheets get the program's own limits as their size, so both sides work with the same
    // bounds.
    orcus::spreadsheet::range_size_t size;
    size.rows = tyxExcel::maxRows;
    size.columns = tyxExcel::maxColumns;
    orcus::spreadsheet::document document(size);
    // The loader fills the document through the factory, so the three are built in this order and
    // destroyed in reverse.
    orcus::spreadsheet::import_factory factory(document);
    if (ods) {
        orcus::orcus_ods loader(&factory);
        loader.read_file(file);
    } else {
        orcus::orcus_xlsx loader(&factory);
        loader.read_file(file);
    }
    // Using the result keeps the optimizer from treating the loaded document as unneeded.
    benchmark::DoNotOptimize(document.get_sheet_count());
}

// The work runs once more after the loop, in a child process, for the memory figure; that run is
// outside the timing. Work must therefore be repeatable and leave nothing behind that the next run
// depends on.
void measure(benchmark::State& state, const std::function<void()>& work)
{
    for (auto _ : state)
        work();
    state.counters["cells"] = rows * columns;
    state.counters["peak_MB"] = peakMegabytes(work);
}

void BM_ProgramLoadXlsx(benchmark::State& state)
{
    // Asked for before measure, so writing the workbooks stays out of the timing. The string is
    // static, so the lambda can hold it by reference.
    const std::string& file = workbookFile("xlsx");
    measure(state, [&] { programLoad(file); });
}
// Three rounds are fixed here, where the library would otherwise pick the count itself.
BENCHMARK(BM_ProgramLoadXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawOrcusLoadXlsx(benchmark::State& state)
{
    const std::string& file = workbookFile("xlsx");
    // The flag picks the loader and must match the file: false for .xlsx, true for .ods.
    measure(state, [&] { orcusLoad(file, false); });
}
BENCHMARK(BM_RawOrcusLoadXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProgramLoadOds(benchmark::State& state)
{
    // The same call as for .xlsx; only the file differs, so tyxExcel::load has to tell the two
    // formats apart itself.
    const std::string& file = workbookFile("ods");
    measure(state, [&] { programLoad(file); });
}
BENCHMARK(BM_ProgramLoadOds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawOrcusLoadOds(benchmark::State& state)
{
    const std::string& file = workbookFile("ods");
    measure(state, [&] { orcusLoad(file, true); });
}
BENCHMARK(BM_RawOrcusLoadOds)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace loads

// Runs the benchmarks of both namespaces, since BENCHMARK registers them before main starts.
BENCHMARK_MAIN();

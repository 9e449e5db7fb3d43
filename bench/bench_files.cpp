// Workbook loads of 1,000,000 cells (.xlsx and .ods): tyxExcel::load, the path the imports
// take, beside liborcus loading the same file into its own document. Each load's peak
// memory is measured in a child process of its own (its maximum resident size), so one
// benchmark's memory does not hide in another's.
#include "framework/widgets/tyxExcel.h"

#include <benchmark/benchmark.h>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace loads {

constexpr int rows = 100'000;
constexpr int columns = 10;

// Texts, whole numbers, decimals and dates, as a price list holds them; written once.
const std::string& workbookFile(const std::string& kind)
{
    static std::string folder;
    if (folder.empty()) {
        folder = (std::filesystem::temp_directory_path() / ("vexa-bench-loads-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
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
        std::fclose(out);
        const std::string command = "/usr/bin/python3 " + path + " " + folder + " " + std::to_string(rows) + " "
                                    + std::to_string(columns);
        if (std::system(command.c_str()) != 0)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    static const std::string xlsx = folder + "/big.xlsx";
    static const std::string ods = folder + "/big.ods";
    return kind == "xlsx" ? xlsx : ods;
}

// The peak resident size of one run of the work in a child process, in MB.
double peakMegabytes(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void programLoad(const std::string& file)
{
    tyxExcel book;
    if (!book.load(utf8ToWide(file)) || book.getRowCount(u"Prices") != rows)
        std::abort();
}

void orcusLoad(const std::string& file, bool ods)
{
    orcus::spreadsheet::range_size_t size;
    size.rows = tyxExcel::maxRows;
    size.columns = tyxExcel::maxColumns;
    orcus::spreadsheet::document document(size);
    orcus::spreadsheet::import_factory factory(document);
    if (ods) {
        orcus::orcus_ods loader(&factory);
        loader.read_file(file);
    } else {
        orcus::orcus_xlsx loader(&factory);
        loader.read_file(file);
    }
    benchmark::DoNotOptimize(document.get_sheet_count());
}

void measure(benchmark::State& state, const std::function<void()>& work)
{
    for (auto _ : state)
        work();
    state.counters["cells"] = rows * columns;
    state.counters["peak_MB"] = peakMegabytes(work);
}

void BM_ProgramLoadXlsx(benchmark::State& state)
{
    const std::string& file = workbookFile("xlsx");
    measure(state, [&] { programLoad(file); });
}
BENCHMARK(BM_ProgramLoadXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawOrcusLoadXlsx(benchmark::State& state)
{
    const std::string& file = workbookFile("xlsx");
    measure(state, [&] { orcusLoad(file, false); });
}
BENCHMARK(BM_RawOrcusLoadXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProgramLoadOds(benchmark::State& state)
{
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

BENCHMARK_MAIN();

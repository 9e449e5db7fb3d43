// XlsReader: BIFF8 workbooks through libgsf and BiffWorkbook; older ones through FreeXL,
// in a process of its own.
#include "framework/widgets/XlsReader.h"

#include "framework/widgets/BiffWorkbook.h"
#include "framework/widgets/FreexlLibrary.h"
#include "framework/widgets/GsfLibrary.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

// GCC says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define VEXA_SANITIZED_READER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested rather than joined with &&, because a preprocessor without __has_feature cannot parse the
// call even behind a defined() in the same condition.
#define VEXA_SANITIZED_READER 1
#endif
#endif

namespace {

// The reader's functions; only reached once read opened the library.
const FreexlFunctions& freexl()
{
    // The reason is dropped because readInChild has already obtained a non-null table before it
    // forks, and the child inherits it.
    std::string missing;
    return *freexlLibrary(missing);
}

using Sheet = tyxExcel::Sheet;
using Cell = tyxExcel::Cell;

// What the .xls reader hands back from its own process: per sheet its name, size and cells.
void put(std::string& out, const void* data, std::size_t size)
{
    out.append(static_cast<const char*>(data), size);
}

// Writes a 32-bit byte count and then the bytes, with no terminator: "ab" takes 6 bytes. Numbers
// go out in the machine's own byte order and sizes, which is enough because both ends of the pipe
// are the same program.
void putText(std::string& out, const std::string& text)
{
    const auto size = static_cast<std::uint32_t>(text.size());
    put(out, &size, sizeof size);
    out += text;
}

// Copies size bytes off the front of in and moves the view past them. When fewer are left, both
// the view and the target stay untouched.
bool take(std::string_view& in, void* data, std::size_t size)
{
    if (in.size() < size)
        return false;
    std::memcpy(data, in.data(), size);
    in.remove_prefix(size);
    return true;
}

// Counterpart of putText. The size is compared with what is left before anything is copied; on
// failure the count may already be consumed, so the caller has to give up on the whole answer.
bool takeText(std::string_view& in, std::string& text)
{
    std::uint32_t size = 0;
    if (!take(in, &size, sizeof size) || in.size() < size)
        return false;
    text.assign(in.data(), size);
    in.remove_prefix(size);
    return true;
}

// FreeXL's "2026-12-02 09:30:15", "2026-12-02", "23:59:59" as the program's texts.
std::string xlsDateText(int type, const char* text)
{
    std::string digits;
    for (const char* p = text; *p; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    // The digit count must fit the cell's type: "2026-12-02 09:30:15" gives 14 digits and becomes
    // "20261202 093015", "23:59:59" becomes "235959". A text with any other count is passed on as
    // FreeXL wrote it.
    if (type == FREEXL_CELL_DATE && digits.size() == 8)
        return digits;
    if (type == FREEXL_CELL_TIME && digits.size() == 6)
        return digits;
    if (type == FREEXL_CELL_DATETIME && digits.size() == 14)
        return digits.substr(0, 8) + " " + digits.substr(8);
    return text;
}

// Reads the workbook with FreeXL and writes what it found; an error text when it refuses.
std::string readXls(const std::string& path, std::string& out, std::int64_t maxCells)
{
    const void* handle = nullptr;
    if (freexl().freexl_open(path.c_str(), &handle) != FREEXL_OK) {
        // A refused open may still have set the handle, which then has to be closed here.
        if (handle)
            freexl().freexl_close(handle);
        return "damaged workbook: the .xls reader refused it";
    }
    unsigned int sheetCount = 0;
    std::string error;
    // Sheet indexes are cast to unsigned short below; the bound keeps each cast exact.
    if (freexl().freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount >= 65535)
        error = "damaged workbook: the .xls reader refused it";
    else
        put(out, &sheetCount, sizeof sheetCount);
    // Counts cells over all the sheets, so maxCells limits the workbook as a whole.
    std::int64_t total = 0;
    for (unsigned int index = 0; error.empty() && index < sheetCount; ++index) {
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        // A sheet whose name cannot be had is still read and goes out with an empty name.
        if (freexl().freexl_get_worksheet_name(handle, static_cast<unsigned short>(index), &name) != FREEXL_OK)
            name = nullptr;
        const std::string sheetName = name ? name : "";
        // The dimensions and the cell values are those of the active sheet, so the selection has
        // to come first.
        if (freexl().freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) != FREEXL_OK
            || freexl().freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
            error = "damaged workbook: the .xls reader refused it";
            break;
        }
        putText(out, sheetName);
        put(out, &rows, sizeof rows);
        put(out, &columns, sizeof columns);
        // The cell records wait in a buffer of their own: their count goes out ahead of them and
        // is known only after the loop.
        std::string cells;
        std::uint32_t count = 0;
        for (unsigned int r = 0; r < rows && error.empty(); ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue value;
                if (freexl().freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                    continue;
                // -1 means nothing to send. 0, 1 and 2 stand for integer, number and text, and
                // readInChild maps the same codes back, so both sides must change together.
                std::int32_t kind = -1;
                double number = 0;
                std::string text;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    kind = 0;
                    number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    kind = 1;
                    number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (value.value.text_value && *value.value.text_value) {
                        kind = 2;
                        text = value.value.text_value;
                    }
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (value.value.text_value && *value.value.text_value) {
                        kind = 2;
                        text = xlsDateText(value.type, value.value.text_value);
                    }
                    break;
                default:
                    break;
                }
                // Blank cells and empty texts are left out, so the cell list is sparse; the
                // sheet's size has been sent separately.
                if (kind < 0)
                    continue;
                // The break leaves only the column loop; the error.empty() tests in the row and
                // sheet loops end those. The partly filled out does no harm, since the child sends
                // only the reason when there is an error.
                if (++total > maxCells) {
                    error = "too many cells";
                    break;
                }
                const auto row = static_cast<std::int32_t>(r);
                const std::int32_t column = c;
                // The field order is the format: row, column, kind, number, then the text with its
                // size. readInChild takes them in this order, and a cell without text still
                // carries a size of 0.
                put(cells, &row, sizeof row);
                put(cells, &column, sizeof column);
                put(cells, &kind, sizeof kind);
                put(cells, &number, sizeof number);
                putText(cells, text);
                ++count;
            }
        put(out, &count, sizeof count);
        out += cells;
    }
    freexl().freexl_close(handle);
    return error;
}

} // namespace

namespace {

// readBiff8 checks that the library is there before anything calls this, so the pointer is not
// null and the reason can be dropped.
const GsfFunctions& gsf()
{
    std::string missing;
    return *gsfLibrary(missing);
}

// Drops a libgsf object when it goes out of scope.
struct Unref {
    void operator()(void* object) const
    {
        if (object)
            gsf().g_object_unref(object);
    }
};
// Owners declared later are released first: in workbookStream the part goes before its container,
// and the container before the input.
template <class T>
using Held = std::unique_ptr<T, Unref>;

// The bytes of the workbook stream: "Workbook" (BIFF8), else "Book" (older, older set).
bool workbookStream(const std::string& bytes, std::string& stream, std::string& error, bool& older)
{
    // FALSE leaves the buffer with the caller: libgsf reads straight from bytes and does not free
    // it, so bytes must outlive input.
    Held<GsfInput> input(gsf().gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                                    static_cast<gsf_off_t>(bytes.size()), FALSE));
    if (!input) {
        error = "the file could not be read";
        return false;
    }
    GError* failure = nullptr;
    Held<GsfInfile> container(gsf().gsf_infile_msole_new(input.get(), &failure));
    if (!container) {
        if (failure)
            gsf().g_error_free(failure);
        error = "damaged workbook: the compound file cannot be opened";
        return false;
    }
    Held<GsfInput> part(gsf().gsf_infile_child_by_name(container.get(), "Workbook"));
    // Finding "Book" also returns false, but with older set and no error text; that pair tells
    // read to turn to FreeXL. With neither stream present, older stays false and the reason is
    // set.
    if (!part) {
        part.reset(gsf().gsf_infile_child_by_name(container.get(), "Book"));
        older = part != nullptr;
        error = older ? "" : "not a workbook";
        return false;
    }
    // A stream is made of the file's sectors: it cannot hold more than the file.
    const gsf_off_t size = gsf().gsf_input_size(part.get());
    // The sign is tested before the cast, which would turn a negative size into a huge one.
    if (size < 0 || static_cast<std::uint64_t>(size) > bytes.size()) {
        error = "damaged workbook: the workbook stream is larger than the file";
        return false;
    }
    stream.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < stream.size()) {
        // Reads in pieces of at most 64 KB: a stream of 150000 bytes takes 65536, 65536 and 18928.
        // An empty stream skips the loop and counts as read.
        const std::size_t step = std::min<std::size_t>(stream.size() - done, 65536);
        if (!gsf().gsf_input_read(part.get(), step, reinterpret_cast<guint8*>(stream.data() + done))) {
            error = "damaged workbook: the workbook stream is cut short";
            return false;
        }
        done += step;
    }
    return true;
}

} // namespace

bool XlsReader::readBiff8(const std::string& bytes, tyxExcel::SheetList& sheets, std::string& error, bool& older)
{
    sheets.clear();
    older = false;
    std::string missing;
    // Has to come before workbookStream, whose calls go through gsf() and dereference the table
    // unchecked.
    if (gsfLibrary(missing) == nullptr) {
        error = missing;
        return false;
    }
    std::string stream;
    if (!workbookStream(bytes, stream, error, older))
        return false;
    switch (BiffWorkbook::read(stream, sheets, error)) {
    case BiffWorkbook::Result::Read:
        return true;
    // A stream named "Workbook" may still hold an older version, so older can be set here as well
    // as by the stream's name.
    case BiffWorkbook::Result::NotBiff8:
        older = true;
        return false;
    case BiffWorkbook::Result::Failed:
        break;
    }
    return false;
}

// Tries the bytes in memory first and uses path only for the older format, where FreeXL opens the
// file itself. Failures of readInChild arrive as exceptions and end here as false with a reason.
bool XlsReader::read(const std::string& path, const std::string& bytes, tyxExcel::SheetList& sheets,
                     std::string& error)
{
    bool older = false;
    if (readBiff8(bytes, sheets, error, older))
        return true;
    // The file is broken or the library is missing, and error already says which; FreeXL is not
    // tried.
    if (!older)
        return false;
    error.clear();
    try {
        readInChild(path, sheets);
        return true;
    } catch (const Failure& failure) {
        // The exception may come after some sheets were added; a failed read hands back none.
        sheets.clear();
        error = failure.reason;
        return false;
    }
}

// Fills sheets from the child's answer or throws Failure. The child runs readXls and sends one
// message through the pipe; the parent collects it whole, reaps the child and only then decodes
// it.
void XlsReader::readInChild(const std::string& path, tyxExcel::SheetList& sheets)
{
    // FreeXL has faults of its own on damaged files: it reads in a process of its own, so
    // a file that upsets it fails the load and nothing else. The child answers with a
    // status byte, then either the reason or the workbook. The library is opened here, not
    // in the child, so that only a simple process forks.
    std::string missing;
    if (freexlLibrary(missing) == nullptr)
        throw Failure{missing};
    int channel[2];
    if (::pipe(channel) != 0)
        throw Failure{std::string("the file could not be read: ") + std::strerror(errno)};
    const pid_t child = ::fork();
    if (child < 0) {
        // close may overwrite errno, so the reason for the failed fork is kept first.
        const int saved = errno;
        ::close(channel[0]);
        ::close(channel[1]);
        throw Failure{std::string("the file could not be read: ") + std::strerror(saved)};
    }
    if (child == 0) {
        ::close(channel[0]);
#if !defined(VEXA_SANITIZED_READER)
        // FreeXL sizes its tables by what the file claims: the child may not pass 1 GB.
        // (AddressSanitizer reserves terabytes of address space, so sanitized builds go
        // without this cap.)
        rlimit cap{};
        // Lowers the hard limit together with the soft one. An allocation past the cap fails in
        // the child alone, and the parent sees an abnormal end or a reported refusal.
        cap.rlim_cur = cap.rlim_max = 1024ull * 1024 * 1024;
        ::setrlimit(RLIMIT_AS, &cap);
#endif
        std::string out;
        const std::string error = readXls(path, out, tyxExcel::maxCellsPerSheet);
        // The answer is complete before its first byte is sent, so the status byte can tell the
        // outcome: "0" with the workbook after it, or "1" with the reason.
        const std::string message = error.empty() ? "0" + out : "1" + error;
        std::size_t written = 0;
        while (written < message.size()) {
            // A pipe may accept only part of the data, so each turn goes on from the bytes already
            // written. An incomplete answer makes the exit status 1.
            const ssize_t n = ::write(channel[1], message.data() + written, message.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        ::close(channel[1]);
        ::_exit(written == message.size() ? 0 : 1);
    }
    ::close(channel[1]);
    // The pipe is drained before waitpid: a pipe holds only a limited amount, so a child with a
    // large answer would block in write while the parent waited for it to exit. The end of the
    // data is seen only because the parent has closed its own writing end.
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n > 0)
            data.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    // Reaps the child, so that no zombie stays behind; a wait interrupted by a signal is repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Covers a child killed by a signal, one that could not send everything and one that sent
    // nothing. Tested before the data is looked at, since a cut answer could otherwise be decoded
    // in part.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || data.empty())
        throw Failure{"damaged workbook: the .xls reader failed on it"};
    if (data[0] == '1')
        throw Failure{data.substr(1)};
    // A view into data, so taking fields moves a position and copies only the fields themselves.
    std::string_view in(data);
    in.remove_prefix(1);
    std::uint32_t sheetCount = 0;
    if (!take(in, &sheetCount, sizeof sheetCount))
        throw Failure{"damaged workbook: the .xls reader failed on it"};
    for (std::uint32_t s = 0; s < sheetCount; ++s) {
        std::string name;
        unsigned int rows = 0;
        unsigned short columns = 0;
        std::uint32_t count = 0;
        // The order in which readXls writes a sheet's head: name, rows, columns, cell count. The
        // types must match too, since each field is copied by its size.
        if (!takeText(in, name) || !take(in, &rows, sizeof rows) || !take(in, &columns, sizeof columns)
            || !take(in, &count, sizeof count))
            throw Failure{"damaged workbook: the .xls reader failed on it"};
        Sheet sheet;
        sheet.name.fromUtf8(name);
        // Clamped while still unsigned, so that a huge row count cannot turn negative in the int.
        sheet.rows = static_cast<int>(std::min<unsigned>(rows, tyxExcel::maxRows));
        sheet.columns = columns;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::int32_t row = 0, column = 0, kind = 0;
            double number = 0;
            std::string text;
            if (!take(in, &row, sizeof row) || !take(in, &column, sizeof column) || !take(in, &kind, sizeof kind)
                || !take(in, &number, sizeof number) || !takeText(in, text))
                throw Failure{"damaged workbook: the .xls reader failed on it"};
            Cell cell;
            cell.kind = kind == 0 ? Cell::Integer : kind == 1 ? Cell::Number : Cell::Text;
            cell.number = number;
            if (kind == 2)
                cell.text.fromUtf8(text);
            // Cells are keyed by row and column, so positions that were not sent have no entry.
            sheet.cells.emplace(std::make_pair(row, column), std::move(cell));
        }
        sheets.push_back(std::move(sheet));
    }
}


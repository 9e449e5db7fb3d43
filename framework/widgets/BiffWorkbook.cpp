// BiffWorkbook: FreeXL 1.0.6 gives formula cells and booleans no value and refuses a text
// continued over several records, which LibreOffice's own .xls of an ordinary table holds;
// no packaged library reads BIFF8 cells, so the cell records are read here, and only they.
#include "framework/widgets/BiffWorkbook.h"

#include "framework/widgets/CellDateText.h"
#include "framework/widgets/WorkbookReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace {

using Sheet = tyxExcel::Sheet;
using Cell = tyxExcel::Cell;

// Thrown from any depth of the parsing and caught in BiffWorkbook::read, which turns the reason
// into the caller's error text.
struct Failure {
    std::string reason;
};

// Marked noreturn, so a check can call it and the code after it may rely on the condition having
// held.
[[noreturn]] void damaged(const std::string& what)
{
    throw Failure{"damaged workbook: " + what};
}

constexpr std::int64_t maxTextUnits = tyxExcel::maxTextUnits;

// The type numbers found in the first two bytes of a record. Types that the switches below do not
// name are passed over.
constexpr std::uint16_t recordFormula = 0x0006;
constexpr std::uint16_t recordEof = 0x000A;
constexpr std::uint16_t recordDateMode = 0x0022;
constexpr std::uint16_t recordFilePass = 0x002F;
constexpr std::uint16_t recordContinue = 0x003C;
constexpr std::uint16_t recordBoundSheet = 0x0085;
constexpr std::uint16_t recordMulRk = 0x00BD;
constexpr std::uint16_t recordRString = 0x00D6;
constexpr std::uint16_t recordXf = 0x00E0;
constexpr std::uint16_t recordSst = 0x00FC;
constexpr std::uint16_t recordLabelSst = 0x00FD;
constexpr std::uint16_t recordNumber = 0x0203;
constexpr std::uint16_t recordLabel = 0x0204;
constexpr std::uint16_t recordBoolErr = 0x0205;
constexpr std::uint16_t recordString = 0x0207;
constexpr std::uint16_t recordArray = 0x0221;
constexpr std::uint16_t recordTable = 0x0236;
constexpr std::uint16_t recordRk = 0x027E;
constexpr std::uint16_t recordFormat = 0x041E;
constexpr std::uint16_t recordSharedFormula = 0x04BC;
constexpr std::uint16_t recordBof = 0x0809;

// Reads the low byte first: 34 12 gives 0x1234. The cast to unsigned char keeps bytes from 0x80 up
// from turning negative. No length is checked here, so callers must know that two bytes are there.
std::uint16_t u16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t u32(const char* p)
{
    return u16(p) | static_cast<std::uint32_t>(u16(p + 2)) << 16;
}

double f64(const char* p)
{
    // The bits are assembled from bytes and copied with memcpy, as the data may lie at any address
    // and casting the pointer to double would not be valid.
    const std::uint64_t bits = u32(p) | static_cast<std::uint64_t>(u32(p + 4)) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Unpacks a number squeezed into 32 bits. Bit 1 says that the upper 30 bits are a signed integer,
// otherwise they are the top of a double whose other bits are zero; bit 0 asks for a division by
// 100. For example 0x134B has both bits set: 0x134B >> 2 is 1234, and the result is 12.34.
double rkValue(std::uint32_t rk)
{
    double value = 0;
    if (rk & 2) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 1 ? value / 100 : value;
}

// The data is a view into the workbook's bytes, not a copy, so it is valid only as long as the
// stream.
struct Record {
    std::uint16_t id = 0;
    std::string_view data;
};

// The records of the stream from a position on.
class Records {
public:
    Records(std::string_view stream, std::size_t at) : bytes(stream), position(at) {}
    bool next(Record& record)
    {
        // Fewer than four bytes left cannot hold a header and count as the normal end; a header
        // that promises more data than is left is damage.
        if (position + 4 > bytes.size())
            return false;
        const std::size_t length = u16(bytes.data() + position + 2);
        if (position + 4 + length > bytes.size())
            damaged("a record runs past the end of the workbook");
        record.id = u16(bytes.data() + position);
        record.data = bytes.substr(position + 4, length);
        // Moves over header and data together: a record at 0 with 8 bytes of data puts the next
        // one at 12.
        position += 4 + length;
        return true;
    }
    // Shows the next type without moving, so a caller can leave a record that is not its own to
    // the main loop.
    bool peek(std::uint16_t& id) const
    {
        if (position + 4 > bytes.size())
            return false;
        id = u16(bytes.data() + position);
        return true;
    }
    // The record's data and the CONTINUE records that follow it, each a piece of its own.
    std::vector<std::string_view> continued(const Record& first)
    {
        std::vector<std::string_view> pieces{first.data};
        std::uint16_t id = 0;
        Record record;
        // next runs only once peek has seen a CONTINUE, so the first other record stays unread.
        while (peek(id) && id == recordContinue && next(record))
            pieces.push_back(record.data);
        return pieces;
    }

private:
    std::string_view bytes;
    std::size_t position;
};

// Reads across the pieces of a continued record. A text's characters that run on into the
// next piece start it with a byte that says again whether they are 8 or 16 bits wide.
class Pieces {
public:
    explicit Pieces(std::vector<std::string_view> parts) : pieces(std::move(parts)) {}

    // Also steps over used up and empty pieces, so after a false answer pieces[index] has at least
    // one byte at offset.
    bool atEnd()
    {
        while (index < pieces.size() && offset == pieces[index].size()) {
            ++index;
            offset = 0;
        }
        return index >= pieces.size();
    }
    // Crosses into following pieces without expecting a width byte, which only the characters of a
    // text repeat.
    void skip(std::size_t count)
    {
        while (count > 0) {
            if (atEnd())
                damaged("a text runs past its record");
            const std::size_t step = std::min(count, pieces[index].size() - offset);
            offset += step;
            count -= step;
        }
    }
    std::uint8_t byte()
    {
        if (atEnd())
            damaged("a text runs past its record");
        return static_cast<std::uint8_t>(pieces[index][offset++]);
    }
    std::uint16_t word()
    {
        // The low byte is read in a statement of its own because the order of two byte() calls
        // within one expression is not fixed. The two may lie in different pieces.
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    std::uint32_t dword()
    {
        const std::uint32_t low = word();
        return low | static_cast<std::uint32_t>(word()) << 16;
    }

    // A unicode string: its length (16 bits, or 8 for a short one), flags, the optional
    // counts of formatting runs and phonetic data, the characters, then the runs and data.
    std::u16string text(bool shortLength)
    {
        // The header fields are read in file order, and the two optional counts exist only when
        // their flag is set. The bytes 02 00 00 41 42 with a 16-bit length give two characters, no
        // extras, 8 bits wide: "AB".
        std::size_t remaining = shortLength ? byte() : word();
        const std::uint8_t flags = byte();
        bool wide = flags & 0x01;
        const std::size_t runs = flags & 0x08 ? word() : 0;
        const std::size_t phonetic = flags & 0x04 ? dword() : 0;
        std::u16string out;
        out.reserve(std::min<std::size_t>(remaining, 65535));
        while (remaining > 0) {
            // The move to the next piece is made here and not through atEnd, because the width
            // byte at its start has to be consumed and may change wide in the middle of a text.
            if (offset == pieces[index].size()) {
                if (index + 1 >= pieces.size())
                    damaged("a text runs past its record");
                ++index;
                offset = 0;
                wide = byte() & 0x01;
                continue;
            }
            const std::string_view piece = pieces[index];
            // Takes as many whole characters as the piece still holds. With 10 wide characters due
            // and 7 bytes left it takes 3; the odd byte then gives a count of 0, which is reported
            // as damage.
            const std::size_t count = std::min(remaining, (piece.size() - offset) / (wide ? 2 : 1));
            if (count == 0)
                damaged("a text is cut inside a character");
            for (std::size_t i = 0; i < count; ++i) {
                if (wide) {
                    out += static_cast<char16_t>(u16(piece.data() + offset));
                    offset += 2;
                } else {
                    // An 8-bit character is the low byte of its UTF-16 unit; without the unsigned
                    // cast, 0xE9 would become 0xFFE9.
                    out += static_cast<char16_t>(static_cast<unsigned char>(piece[offset++]));
                }
            }
            remaining -= count;
        }
        // Four bytes for each formatting run plus the phonetic data. Passing over them puts the
        // position at the next text, which the shared table relies on.
        skip(runs * 4 + phonetic);
        return out;
    }

private:
    std::vector<std::string_view> pieces;
    std::size_t index = 0;
    std::size_t offset = 0;
};

// For texts in a single record: there is no second piece, so a length beyond the data throws.
std::u16string textOf(std::string_view data, bool shortLength)
{
    Pieces pieces({data});
    return pieces.text(shortLength);
}

// Holds what the workbook's opening records define, for use by the cell records of all sheets, and
// the running totals that limit the whole workbook. An object serves one read.
class Reader {
public:
    Reader(std::string_view workbook, tyxExcel::SheetList& out) : stream(workbook), sheets(out) {}

    BiffWorkbook::Result read()
    {
        Records records(stream, 0);
        Record record;
        // A stream that does not open as BIFF8 is answered with NotBiff8 rather than an error, and
        // nothing has been stored by then.
        if (!records.next(record) || record.id != recordBof || record.data.size() < 4)
            return BiffWorkbook::Result::NotBiff8;
        if (u16(record.data.data()) != 0x0600)
            return BiffWorkbook::Result::NotBiff8;
        struct Listed {
            std::uint32_t position;
            std::u16string name;
        };
        std::vector<Listed> listed;
        // The first EOF closes the workbook-wide part; sheets are reached through their listed
        // positions, not by reading on.
        while (records.next(record) && record.id != recordEof) {
            const std::string_view data = record.data;
            switch (record.id) {
            case recordFilePass:
                throw Failure{"the workbook is protected with a password"};
            case recordDateMode:
                if (data.size() >= 2)
                    from1904 = u16(data.data()) != 0;
                break;
            // Maps the format number to a date kind; the format's text itself is not kept.
            case recordFormat:
                if (data.size() >= 5)
                    formats[u16(data.data())] = formatKind(tyxString(textOf(data.substr(2), false)).toUtf8());
                break;
            // Kept in file order, because a cell names its XF by its place in this list. The two
            // bytes at offset 2 are the format number.
            case recordXf:
                if (data.size() >= 4)
                    cellFormats.push_back(u16(data.data() + 2));
                break;
            // The position is in bytes 0 to 3, the sheet type in byte 5, and the name with its
            // 8-bit length starts at 6.
            case recordBoundSheet:
                // Worksheets only: charts, macro and module sheets hold no cells.
                if (data.size() >= 8 && static_cast<unsigned char>(data[5]) == 0)
                    listed.push_back({u32(data.data()), textOf(data.substr(6), true)});
                break;
            case recordSst:
                readSharedTexts(records.continued(record));
                break;
            default:
                break;
            }
        }
        // Sheets are read only after the loop above, since their cells need the shared texts,
        // formats and date mode. Each is added to the list first and filled in place.
        for (const Listed& entry : listed) {
            Sheet sheet;
            sheet.name = tyxString(entry.name);
            sheets.push_back(std::move(sheet));
            if (entry.position >= stream.size())
                damaged("a sheet lies outside the workbook");
            readSheet(entry.position, sheets.back());
        }
        return BiffWorkbook::Result::Read;
    }

private:
    void readSharedTexts(std::vector<std::string_view> pieces)
    {
        Pieces in(std::move(pieces));
        in.dword(); // the count of uses
        const std::uint32_t unique = in.dword();
        // The count is what the file claims: the texts present end the table.
        for (std::uint32_t i = 0; i < unique && !in.atEnd(); ++i) {
            if (static_cast<std::int64_t>(shared.size()) >= tyxExcel::maxCellsPerSheet)
                throw Failure{"too many cells"};
            shared.push_back(tyxString(in.text(false)));
            // A shared text counts once here and again in text() for each cell that uses it, so a
            // small table used by very many cells also meets the limit.
            textUnits += shared.back().length();
            if (textUnits > maxTextUnits)
                throw Failure{"too many cells"};
        }
    }

    // A format defined in the workbook wins over the built-in meaning of the same number. An XF
    // index beyond the list means a plain number.
    DateKind kindOf(std::uint16_t xf) const
    {
        if (xf >= cellFormats.size())
            return DateKind::None;
        const std::uint16_t format = cellFormats[xf];
        const auto found = formats.find(format);
        return found != formats.end() ? found->second : builtInFormatKind(format);
    }

    // Gives the cell to fill, creating it if needed, and widens the sheet to include it: row 4,
    // column 2 makes at least 5 rows and 3 columns. Each call counts towards the limit, even when
    // the cell exists already.
    Cell& place(Sheet& sheet, std::uint16_t row, std::uint16_t column)
    {
        if (column >= tyxExcel::maxColumns)
            damaged("a cell lies outside the sheet");
        if (++cellCount > tyxExcel::maxCellsPerSheet)
            throw Failure{"too many cells"};
        sheet.rows = std::max(sheet.rows, row + 1);
        sheet.columns = std::max(sheet.columns, column + 1);
        return sheet.cells[{row, column}];
    }

    void number(Sheet& sheet, std::uint16_t row, std::uint16_t column, std::uint16_t xf, double value)
    {
        const DateKind kind = kindOf(xf);
        // Only a date format with a value in this range becomes text; with a date format, -1 is
        // still stored as the number -1.
        if (kind != DateKind::None && value >= 0 && value < 2958466) {
            text(sheet, row, column, tyxString().fromUtf8(serialText(value, kind, from1904)));
            return;
        }
        Cell& cell = place(sheet, row, column);
        cell.kind = Cell::Number;
        cell.number = value;
        // The cell may hold a text from an earlier record, which must not remain beside the
        // number.
        cell.text = tyxString();
    }

    void text(Sheet& sheet, std::uint16_t row, std::uint16_t column, const tyxString& value)
    {
        if (value.isEmpty()) {
            // A later record for the same cell replaces an earlier one.
            sheet.cells.erase({row, column});
            return;
        }
        textUnits += value.length();
        if (textUnits > maxTextUnits)
            throw Failure{"too many cells"};
        Cell& cell = place(sheet, row, column);
        cell.kind = Cell::Text;
        cell.text = value;
    }

    // Reads one sheet from its BOF to the matching EOF. If the stream ends first, the cells read
    // so far are kept.
    void readSheet(std::uint32_t position, Sheet& sheet)
    {
        Records records(stream, position);
        Record record;
        if (!records.next(record) || record.id != recordBof)
            damaged("a sheet does not start where the workbook says");
        // Charts drawn on the sheet bring sub-streams of their own, each from BOF to EOF.
        int depth = 1;
        while (depth > 0 && records.next(record)) {
            const std::string_view data = record.data;
            if (record.id == recordBof) {
                // A chart inside the sheet raises depth to 2, its records are skipped, and its EOF
                // brings depth back to 1, where cells are read again.
                ++depth;
                continue;
            }
            if (record.id == recordEof) {
                --depth;
                continue;
            }
            // The row, column and XF fields below take six bytes. Shorter records are passed over,
            // and each case then checks the length it needs itself.
            if (depth != 1 || data.size() < 6)
                continue;
            const std::uint16_t row = u16(data.data());
            const std::uint16_t column = u16(data.data() + 2);
            const std::uint16_t xf = u16(data.data() + 4);
            switch (record.id) {
            case recordLabelSst: {
                if (data.size() < 10)
                    damaged("a cell record is cut short");
                const std::uint32_t index = u32(data.data() + 6);
                // The index comes from the file and is compared with the texts actually read,
                // which can be fewer than the table claimed.
                if (index >= shared.size())
                    damaged("shared text " + std::to_string(index) + " is missing");
                text(sheet, row, column, shared[index]);
                break;
            }
            case recordLabel:
            case recordRString:
                if (data.size() < 9)
                    damaged("a cell record is cut short");
                text(sheet, row, column, tyxString(textOf(data.substr(6), false)));
                break;
            case recordNumber:
                if (data.size() < 14)
                    damaged("a cell record is cut short");
                number(sheet, row, column, xf, f64(data.data() + 6));
                break;
            case recordRk:
                if (data.size() < 10)
                    damaged("a cell record is cut short");
                number(sheet, row, column, xf, rkValue(u32(data.data() + 6)));
                break;
            // The pairs begin at offset 4, where other cell records have their XF. Three cells
            // make 24 bytes: (24 - 6) / 6 is 3, at offsets 4, 10 and 16.
            case recordMulRk: {
                // Row, first column, then six bytes a cell (format and value), the last column.
                const std::size_t count = (data.size() - 6) / 6;
                for (std::size_t i = 0; i < count; ++i) {
                    const char* at = data.data() + 4 + i * 6;
                    number(sheet, row, static_cast<std::uint16_t>(column + i), u16(at), rkValue(u32(at + 2)));
                }
                break;
            }
            // Byte 7 tells an error code from a boolean; an error stores nothing.
            case recordBoolErr:
                if (data.size() < 8)
                    damaged("a cell record is cut short");
                if (data[7] == 0)
                    text(sheet, row, column, data[6] ? tyxString(u"TRUE") : tyxString(u"FALSE"));
                break;
            case recordFormula:
                if (data.size() < 20)
                    damaged("a cell record is cut short");
                formulaResult(records, sheet, row, column, xf, data);
                break;
            default:
                break;
            }
        }
    }

    // The result the writing program saved with the formula.
    void formulaResult(Records& records, Sheet& sheet, std::uint16_t row, std::uint16_t column, std::uint16_t xf,
                       std::string_view data)
    {
        const char* result = data.data() + 6;
        // The saved result has eight bytes. 0xFFFF in the last two marks a result that is not a
        // number, and the first byte then gives its type; otherwise all eight are a double.
        if (u16(result + 6) != 0xFFFF) {
            number(sheet, row, column, xf, f64(result));
            return;
        }
        switch (static_cast<unsigned char>(result[0])) {
        case 0: {
            // A text: in the STRING record after the formula (and any shared-formula or
            // array records between them).
            std::uint16_t id = 0;
            Record next;
            while (records.peek(id) && (id == recordSharedFormula || id == recordArray || id == recordTable))
                records.next(next);
            // If another record follows, it is left for readSheet and the cell is not touched.
            if (records.peek(id) && id == recordString && records.next(next)) {
                Pieces pieces(records.continued(next));
                text(sheet, row, column, tyxString(pieces.text(false)));
            }
            break;
        }
        case 1:
            text(sheet, row, column, result[2] ? tyxString(u"TRUE") : tyxString(u"FALSE"));
            break;
        default:
            // An error, or an empty text: the cell reads empty.
            sheet.cells.erase({row, column});
            break;
        }
    }

    std::string_view stream;
    tyxExcel::SheetList& sheets;
    // Indexed by the numbers in LABELSST records, so the order of the file must be kept.
    std::vector<tyxString> shared;
    std::map<std::uint16_t, DateKind> formats;
    std::vector<std::uint16_t> cellFormats;
    bool from1904 = false;
    std::int64_t cellCount = 0;
    std::int64_t textUnits = 0;
};

} // namespace

// Fills sheets only when the answer is Read; on NotBiff8 or Failed the list is empty, even if some
// sheets had been read. error is written only on Failed.
BiffWorkbook::Result BiffWorkbook::read(std::string_view stream, tyxExcel::SheetList& sheets, std::string& error)
{
    sheets.clear();
    try {
        const Result result = Reader(stream, sheets).read();
        if (result != Result::Read)
            sheets.clear();
        return result;
    } catch (const Failure& failure) {
        sheets.clear();
        error = failure.reason;
        return Result::Failed;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like exceeding the cell limit.
        sheets.clear();
        error = "too many cells";
        return Result::Failed;
    }
}

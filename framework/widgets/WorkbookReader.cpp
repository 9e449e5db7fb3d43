// WorkbookReader: liborcus 0.17 drops the inline strings openpyxl writes, misses parts named
// by absolute paths, and reads .ods booleans, leading "=" texts, kept blanks and second
// lines wrongly; so .xlsx and .ods are read here with libxml2's streaming reader over our
// own checked zip archive, which also bounds what a hostile file can make us allocate.
// .xls goes to XlsReader.
#include "framework/widgets/WorkbookReader.h"

#include "framework/core/tyxApplication.h"
#include "framework/widgets/CellDateText.h"
#include "framework/widgets/XlsReader.h"
#include "framework/widgets/XmlReaderLibrary.h"
#include "framework/widgets/ZipArchive.h"
#include "framework/widgets/tyxExcel.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using Sheet = tyxExcel::Sheet;
using Cell = tyxExcel::Cell;

// Thrown inside a read; read() turns it into the last error.
struct ReadFailure {
    // Shown to the user of the reader as the last error and written to the log, so it is worded as
    // a message.
    std::string reason;
};

// ---- the sheet being filled ---------------------------------------------------------

// What one load may hold: cells and their texts. With the archive's limits on what its
// parts unpack to, this bounds the memory a load takes whatever the file claims.
constexpr std::int64_t maxTextUnits = tyxExcel::maxTextUnits;
constexpr std::size_t maxCellText = 1024 * 1024;           // bytes of one cell's text

// Each reader owns one Budget and lends it to the builder of every sheet, so the limits hold for
// the whole workbook, even though the cell limit is named after a single sheet.
struct Budget {
    std::int64_t cells = 0;
    std::int64_t textUnits = 0;
};

// The one way the .xlsx and .ods readers put cells into a sheet. Every write goes through place,
// which checks the position and charges the budget before the cell exists.
class SheetBuilder {
public:
    SheetBuilder(Sheet& into, Budget& budget) : sheet(into), spent(budget) {}
    void number(int row, int column, double value)
    {
        Cell& cell = place(row, column);
        cell.kind = Cell::Number;
        cell.number = value;
    }
    void text(int row, int column, tyxString value)
    {
        // An empty text makes no cell, so it neither costs budget nor stretches the sheet's row
        // and column counts.
        if (value.isEmpty())
            return;
        // The length is charged before the cell is stored, so the text that breaks the limit is
        // not kept.
        spent.textUnits += value.length();
        if (spent.textUnits > maxTextUnits)
            throw ReadFailure{"too many cells"};
        Cell& cell = place(row, column);
        cell.kind = Cell::Text;
        cell.text = std::move(value);
    }
    // Marks a cell whose formula came without a stored result, which keeps it apart from an empty
    // cell.
    void formulaWithoutResult(int row, int column) { place(row, column).kind = Cell::NoResult; }
    // Converts from UTF-8 and passes on to the other overload, so the text limit is checked in one
    // place.
    void text(int row, int column, std::string_view utf8)
    {
        if (!utf8.empty())
            text(row, column, tyxString().fromUtf8(utf8));
    }

private:
    Cell& place(int row, int column)
    {
        // Positions count from 0, so the largest row allowed is maxRows - 1.
        if (row < 0 || column < 0 || row >= tyxExcel::maxRows || column >= tyxExcel::maxColumns)
            throw ReadFailure{"damaged workbook: a cell lies outside the sheet"};
        // Counts writes, not distinct cells: a file that names the same cell again and again still
        // runs into the limit.
        if (++spent.cells > tyxExcel::maxCellsPerSheet)
            throw ReadFailure{"too many cells"};
        // The counts only grow, so cells may arrive in any order: a cell at row 4 makes rows at
        // least 5.
        sheet.rows = std::max(sheet.rows, row + 1);
        sheet.columns = std::max(sheet.columns, column + 1);
        return sheet.cells[{row, column}];
    }
    Sheet& sheet;
    Budget& spent;
};

// ---- libxml2's streaming reader -----------------------------------------------------

// The XML reader's functions; only reached once an Xml opened the library.
const XmlReaderFunctions& libxml()
{
    std::string missing;
    return *xmlReaderLibrary(missing);
}

// A forward-only cursor over one XML part: next moves it, and the other methods describe the node
// it stands on. Both bytes and part must outlive the object, since the reader works from that
// memory and name is only a pointer.
class Xml {
public:
    Xml(const std::string& bytes, const char* part)
        : name(part)
    {
        // The library is checked before anything calls libxml(), which dereferences the table
        // without a test.
        std::string missing;
        if (xmlReaderLibrary(missing) == nullptr)
            throw ReadFailure{missing};
        // libxml2 wants its first initialisation on one thread only.
        static std::once_flag initialised;
        std::call_once(initialised, [] { libxml().xmlInitParser(); });
        // No network, no entity expansion, no messages on the terminal.
        reader = libxml().xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), part, nullptr,
                                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        // The destructor does not run when a constructor throws; that is fine here because there
        // is no reader to free.
        if (!reader)
            throw ReadFailure{std::string("damaged workbook: ") + part};
    }
    ~Xml() { libxml().xmlFreeTextReader(reader); }
    // The object owns the reader, so a copy would free it twice.
    Xml(const Xml&) = delete;
    Xml& operator=(const Xml&) = delete;

    // True while there is a node, false at the end of the part; malformed XML throws, so the loops
    // over next need no error test of their own.
    bool next()
    {
        const int result = libxml().xmlTextReaderRead(reader);
        if (result < 0) {
            const xmlError* error = libxml().xmlGetLastError();
            std::string reason = std::string("damaged workbook: ") + name;
            if (error && error->message) {
                std::string message = error->message;
                // libxml2 ends its messages with a line break, which would split the reason over
                // two lines.
                while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
                    message.pop_back();
                reason += " (" + message + ", line " + std::to_string(error->line) + ")";
            }
            throw ReadFailure{reason};
        }
        return result == 1;
    }
    int type() const { return libxml().xmlTextReaderNodeType(reader); }
    bool isStart() const { return type() == XML_READER_TYPE_ELEMENT; }
    bool isEnd() const { return type() == XML_READER_TYPE_END_ELEMENT; }
    // A self-closed element is not followed by an end node. Code that loops to the matching end
    // must ask this first, or it would run on into the siblings.
    bool isEmpty() const { return libxml().xmlTextReaderIsEmptyElement(reader) == 1; }
    // The whitespace kinds count as text too, so a run that holds only blanks is not lost.
    bool isText() const
    {
        const int t = type();
        return t == XML_READER_TYPE_TEXT || t == XML_READER_TYPE_CDATA || t == XML_READER_TYPE_WHITESPACE
               || t == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
    }
    int depth() const { return libxml().xmlTextReaderDepth(reader); }
    std::string_view local() const
    {
        const xmlChar* n = libxml().xmlTextReaderConstLocalName(reader);
        return n ? std::string_view(reinterpret_cast<const char*>(n)) : std::string_view();
    }
    // The view points into the reader's memory and holds only until the cursor moves, so callers
    // copy or append it at once.
    std::string_view value() const
    {
        const xmlChar* v = libxml().xmlTextReaderConstValue(reader);
        return v ? std::string_view(reinterpret_cast<const char*>(v)) : std::string_view();
    }
    // The attribute of that local name (any namespace, or the one given).
    bool attribute(const char* localName, std::string& out, const char* ns = nullptr)
    {
        // Cleared even when the attribute is missing. Callers reuse one string for many elements
        // and would otherwise see the value of an earlier one.
        out.clear();
        bool found = false;
        if (ns) {
            // libxml2 hands over a copy that the caller owns, so it goes back through the
            // library's own free function.
            xmlChar* v = libxml().xmlTextReaderGetAttributeNs(reader, reinterpret_cast<const xmlChar*>(localName),
                                                              reinterpret_cast<const xmlChar*>(ns));
            if (v) {
                out = reinterpret_cast<const char*>(v);
                (*libxml().freeFunction)(v);
                found = true;
            }
            return found;
        }
        // Without a namespace the first attribute with that local name wins, whatever its prefix:
        // "id" finds r:id in a workbook's sheet element.
        if (libxml().xmlTextReaderMoveToFirstAttribute(reader) == 1) {
            do {
                if (local() == localName) {
                    out.assign(value());
                    found = true;
                    break;
                }
            } while (libxml().xmlTextReaderMoveToNextAttribute(reader) == 1);
            // Goes back from the attribute to its element; otherwise type, local and depth would
            // describe the attribute.
            libxml().xmlTextReaderMoveToElement(reader);
        }
        return found;
    }
private:
    xmlTextReaderPtr reader = nullptr;
    const char* name;
};

// Turns "AB12" into zero-based numbers: A gives 1, B gives 1 * 26 + 2 = 28, so the column is 27
// and the row is 11. Row and column stay untouched when the reference is refused.
bool parseCellReference(std::string_view ref, int& row, int& column)
{
    std::size_t i = 0;
    long c = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        // Setting bit 0x20 makes the letter lower case, so both cases count alike.
        c = c * 26 + ((ref[i] | 0x20) - 'a' + 1);
        // Stopping inside the loop keeps a long run of letters from overflowing c.
        if (c > tyxExcel::maxColumns)
            return false;
        ++i;
    }
    long r = 0;
    const auto parsed = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
    // The digits must reach the end of the text: "A1x", "12" and "A0" are all refused.
    if (c == 0 || parsed.ec != std::errc() || parsed.ptr != ref.data() + ref.size() || r < 1 || r > tyxExcel::maxRows)
        return false;
    row = static_cast<int>(r - 1);
    column = static_cast<int>(c - 1);
    return true;
}

bool parseDouble(std::string_view text, double& out)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // Anything left after the number, as in "12abc", refuses the whole text.
    if (r.ptr != text.data() + text.size() || text.empty())
        return false;
    // "1e400" becomes the largest double, "-1e400" its negative, and "1e-400" becomes 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Writers round the largest double up in its last digit ("1.797693134862316e+308"):
        // beyond the range is the range's end, below it is zero.
        const bool tiny = text.find_first_of("eE") != std::string_view::npos
                          && text.find('-', text.find_first_of("eE")) != std::string_view::npos;
        const bool negative = text.front() == '-';
        out = tiny ? 0.0 : negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
        return true;
    }
    // from_chars also reads "inf" and "nan"; the finite test turns them away.
    return r.ec == std::errc() && std::isfinite(out);
}

// The whole text must be a number, without blanks or a plus sign. For "12x" the result is false
// although out already holds 12, so callers set their default again after a failure.
template <typename T>
bool parseWhole(std::string_view text, T& out)
{
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Tells two failures apart: an error text from the archive is passed on, and no error text means
// the part is not there.
std::string readPart(ZipArchive& zip, const std::string& name)
{
    std::string bytes;
    if (!zip.read(name, bytes)) {
        if (!zip.error().empty())
            throw ReadFailure{zip.error()};
        throw ReadFailure{"damaged workbook: " + name + " is missing"};
    }
    return bytes;
}

// ---- .xlsx ----------------------------------------------------------------------------

std::string resolvePart(const std::string& base, std::string target)
{
    // A leading slash counts from the root of the archive, whose part names carry no such slash.
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    std::vector<std::string> parts;
    // A relative target starts at the folder of base: "worksheets/sheet1.xml" seen from
    // "xl/workbook.xml" gives "xl/worksheets/sheet1.xml".
    std::string folder = base.substr(0, base.find_last_of('/') == std::string::npos ? 0 : base.find_last_of('/'));
    std::string joined = folder.empty() ? target : folder + "/" + target;
    std::size_t start = 0;
    while (start <= joined.size()) {
        // With no further slash, find gives npos; the minimum turns that into the end of the text,
        // so the last segment is taken and the loop stops.
        const std::size_t slash = std::min(joined.find('/', start), joined.size());
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            // A ".." above the root is dropped, so the result cannot climb out of the archive.
            if (!parts.empty())
                parts.pop_back();
        } else if (!segment.empty() && segment != ".") {
            parts.push_back(segment);
        }
        start = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty name gives "_rels/.rels",
// the relations of the package itself.
std::string relsOf(const std::string& part)
{
    const std::size_t slash = part.find_last_of('/');
    if (slash == std::string::npos)
        return "_rels/" + part + ".rels";
    return part.substr(0, slash) + "/_rels/" + part.substr(slash + 1) + ".rels";
}

struct Relation {
    std::string type;
    std::string target;
};

std::map<std::string, Relation> readRelations(ZipArchive& zip, const std::string& part)
{
    std::map<std::string, Relation> relations;
    const std::string name = relsOf(part);
    // A part without a relations file simply has none; that is not an error.
    if (!zip.has(name))
        return relations;
    const std::string bytes = readPart(zip, name);
    Xml xml(bytes, name.c_str());
    std::string id, type, target, mode;
    while (xml.next())
        if (xml.isStart() && xml.local() == "Relationship") {
            xml.attribute("Id", id);
            xml.attribute("Type", type);
            xml.attribute("Target", target);
            xml.attribute("TargetMode", mode);
            // External targets lie outside the archive, so they are left out and later lookups of
            // their id find nothing.
            if (mode != "External")
                relations[id] = Relation{type, resolvePart(part, target)};
        }
    return relations;
}

bool endsWith(std::string_view text, std::string_view end)
{
    // The relation types are URIs whose beginning differs between the transitional and strict
    // forms of the format, so callers compare just the last piece.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The text of an <si> or <is>: its <t> runs, without the phonetic <rPh> runs.
std::string richText(Xml& xml)
{
    std::string text;
    if (xml.isEmpty())
        return text;
    // Remembers the element's own depth: an end node at that depth closes it, and the cursor is
    // left there for the caller's next step.
    const int depth = xml.depth();
    // While this is above zero the text belongs to a reading aid and is passed over, although it
    // sits in t elements as well.
    int phonetic = 0;
    bool inText = false;
    while (xml.next()) {
        if (xml.isEnd() && xml.depth() == depth)
            break;
        if (xml.isStart()) {
            if (xml.local() == "rPh" && !xml.isEmpty())
                ++phonetic;
            else if (xml.local() == "t" && !xml.isEmpty())
                inText = true;
        } else if (xml.isEnd()) {
            if (xml.local() == "rPh")
                --phonetic;
            else if (xml.local() == "t")
                inText = false;
        } else if (xml.isText() && inText && phonetic == 0) {
            text += xml.value();
            // Tested after every piece, so a text split into many runs cannot grow far past the
            // limit.
            if (text.size() > maxCellText)
                throw ReadFailure{"damaged workbook: a text longer than a cell holds"};
        }
    }
    return text;
}

// Reads an .xlsx archive in the order its parts depend on each other: relations, then shared texts
// and styles, then the workbook part, then the sheets. Cells name their text and style by position
// in shared and styleKinds, so both lists must be complete before the first sheet.
class XlsxReader {
public:
    XlsxReader(ZipArchive& archive, tyxExcel::SheetList& out) : zip(archive), sheets(out) {}

    void read()
    {
        // Used when the package relations name no main part.
        std::string workbookPart = "xl/workbook.xml";
        for (const auto& [id, relation] : readRelations(zip, ""))
            if (endsWith(relation.type, "/officeDocument"))
                workbookPart = relation.target;
        const auto relations = readRelations(zip, workbookPart);
        for (const auto& [id, relation] : relations) {
            if (endsWith(relation.type, "/sharedStrings"))
                readSharedStrings(relation.target);
            else if (endsWith(relation.type, "/styles"))
                readStyles(relation.target);
        }
        struct Listed {
            std::string name;
            std::string part;
        };
        // The sheets are collected first and read after the loop, so from1904 is settled before
        // any date is converted and the workbook's XML is released by then.
        std::vector<Listed> listed;
        {
            const std::string bytes = readPart(zip, workbookPart);
            Xml xml(bytes, workbookPart.c_str());
            std::string name, id, flag;
            while (xml.next()) {
                if (!xml.isStart())
                    continue;
                if (xml.local() == "workbookPr" && xml.attribute("date1904", flag))
                    from1904 = flag == "1" || flag == "true";
                else if (xml.local() == "sheet") {
                    xml.attribute("name", name);
                    xml.attribute("id", id);
                    // An id with no relation leaves the part name empty, and the sheet then
                    // appears without cells.
                    const auto found = relations.find(id);
                    listed.push_back({name, found == relations.end() ? std::string() : found->second.target});
                }
            }
        }
        for (const Listed& entry : listed) {
            Sheet sheet;
            sheet.name.fromUtf8(entry.name);
            // Added before its cells are read, so every listed sheet keeps its place in the order.
            // The reference to back() stays good because nothing is added while readSheet runs.
            sheets.push_back(std::move(sheet));
            // A chart sheet or a missing part is a sheet without cells.
            if (!entry.part.empty() && zip.has(entry.part))
                readSheet(entry.part, sheets.back());
        }
    }

private:
    void readSharedStrings(const std::string& part)
    {
        // Without this part the list stays empty; a cell that refers to it then fails in
        // readSheet.
        if (!zip.has(part))
            return;
        const std::string bytes = readPart(zip, part);
        Xml xml(bytes, part.c_str());
        while (xml.next())
            if (xml.isStart() && xml.local() == "si") {
                // Tested before adding, so the list itself cannot outgrow the limit even when no
                // cell uses its texts.
                if (static_cast<std::int64_t>(shared.size()) >= tyxExcel::maxCellsPerSheet)
                    throw ReadFailure{"too many cells"};
                // Empty texts are added too, because cells count positions in this list.
                shared.push_back(tyxString().fromUtf8(richText(xml)));
                // The shared texts are held beside the cells' copies: they count too.
                budget.textUnits += shared.back().length();
                if (budget.textUnits > maxTextUnits)
                    throw ReadFailure{"too many cells"};
            }
    }

    // Builds styleKinds, the date kind for each cell style number. Format codes and cell styles
    // are gathered separately and joined after the loop, so their order in the part does not
    // matter.
    void readStyles(const std::string& part)
    {
        if (!zip.has(part))
            return;
        const std::string bytes = readPart(zip, part);
        Xml xml(bytes, part.c_str());
        std::map<unsigned, DateKind> custom;
        std::vector<unsigned> formats;
        bool inCellFormats = false;
        std::string id, code;
        while (xml.next()) {
            if (xml.isStart() && xml.local() == "numFmt") {
                unsigned number = 0;
                if (xml.attribute("numFmtId", id) && parseWhole(id, number) && xml.attribute("formatCode", code))
                    custom[number] = formatKind(code);
            } else if (xml.isStart() && xml.local() == "cellXfs") {
                // Other lists in this part, such as cellStyleXfs, hold xf elements as well;
                // counting those would shift every style number.
                inCellFormats = !xml.isEmpty();
            } else if (xml.isEnd() && xml.local() == "cellXfs") {
                inCellFormats = false;
            } else if (xml.isStart() && inCellFormats && xml.local() == "xf") {
                unsigned number = 0;
                // An xf without a readable format number still takes its place as 0, so the styles
                // after it keep their positions.
                if (!xml.attribute("numFmtId", id) || !parseWhole(id, number))
                    number = 0;
                formats.push_back(number);
            }
        }
        for (unsigned number : formats) {
            // A format the file defines itself wins over the built-in one of the same number.
            const auto found = custom.find(number);
            styleKinds.push_back(found != custom.end() ? found->second : builtInFormatKind(number));
        }
    }

    // Walks the rows and cells of one sheet. Row and cell numbers may be left out of the file, so
    // row and column follow the last position seen and supply the next one.
    void readSheet(const std::string& part, Sheet& sheet)
    {
        const std::string bytes = readPart(zip, part);
        Xml xml(bytes, part.c_str());
        SheetBuilder builder(sheet, budget);
        // Starting at -1 lets the first row or cell without a number land on 0.
        int row = -1, column = -1;
        std::string attribute, type, value;
        while (xml.next()) {
            if (!xml.isStart())
                continue;
            const std::string_view local = xml.local();
            if (local == "row") {
                long number = 0;
                if (xml.attribute("r", attribute) && parseWhole(attribute, number) && number >= 1 && number <= tyxExcel::maxRows)
                    row = static_cast<int>(number - 1);
                else
                    ++row;
                column = -1;
                continue;
            }
            if (local != "c")
                continue;
            // Defaults to the cell right of the last one: after C3, a cell without a reference
            // goes to D3.
            int r = row, c = column + 1;
            if (xml.attribute("r", attribute) && !parseCellReference(attribute, r, c))
                throw ReadFailure{"damaged workbook: cell reference \"" + attribute.substr(0, 32) + "\""};
            // Keeps the row from going backwards, so a stray reference to an earlier row does not
            // move the rows that follow.
            row = std::max(row, r);
            column = c;
            if (!xml.attribute("t", type))
                type = "n";
            unsigned style = 0;
            if (!xml.attribute("s", attribute) || !parseWhole(attribute, style))
                style = 0;
            // A cell with a style and no content ends here, after column has moved on, so the next
            // cell without a reference still lands correctly.
            if (xml.isEmpty())
                continue;
            bool hasValue = false;
            bool hasFormula = false;
            std::string inlineText;
            bool hasInline = false;
            // The string is reused from cell to cell and would otherwise still hold the last
            // value.
            value.clear();
            // The loop below runs to the end node at this depth, so the outer loop goes on with
            // the next cell.
            const int depth = xml.depth();
            while (xml.next()) {
                if (xml.isEnd() && xml.depth() == depth)
                    break;
                if (!xml.isStart())
                    continue;
                if (xml.local() == "f") {
                    hasFormula = true;
                } else if (xml.local() == "v" && !xml.isEmpty()) {
                    hasValue = true;
                    // The value may arrive in several text nodes; they are joined until the v
                    // element ends.
                    while (xml.next() && !(xml.isEnd() && xml.local() == "v"))
                        if (xml.isText())
                            value += xml.value();
                } else if (xml.local() == "is") {
                    hasInline = true;
                    inlineText = richText(xml);
                }
            }
            // The order of these tests decides the odd cases. An inline text ignores any v, a
            // formula of type "str" with an empty result reads as an empty cell, and one of
            // another type is marked as having no result.
            if (type == "inlineStr") {
                if (hasInline)
                    builder.text(r, c, inlineText);
            } else if (hasFormula && (!hasValue || value.empty()) && type != "str") {
                // openpyxl writes formulas with an empty result: the file keeps none.
                builder.formulaWithoutResult(r, c);
            } else if (!hasValue || value.empty()) {
                // An empty text result, or an empty cell with a style.
            } else if (type == "s") {
                // The index is unsigned, so "-1" fails to parse and is refused with the positions
                // beyond the list.
                std::size_t index = 0;
                if (!parseWhole(value, index) || index >= shared.size())
                    throw ReadFailure{"damaged workbook: shared text " + value.substr(0, 32) + " is missing"};
                builder.text(r, c, shared[index]);
            } else if (type == "str") {
                builder.text(r, c, value);
            } else if (type == "b") {
                builder.text(r, c, std::string_view(value == "1" || value == "true" ? "TRUE" : "FALSE"));
            } else if (type == "d") {
                std::string date;
                // A date that isoDateText cannot read is kept as the file wrote it.
                builder.text(r, c, isoDateText(value, date) ? date : value);
            } else if (type == "n") {
                double number = 0;
                // An unreadable number stops the whole load, so no cell silently goes missing.
                if (!parseDouble(value, number))
                    throw ReadFailure{"damaged workbook: number \"" + value.substr(0, 32) + "\""};
                // A style number beyond the list counts as no date format, and the cell stays a
                // number.
                const DateKind kind = style < styleKinds.size() ? styleKinds[style] : DateKind::None;
                // Date text is made only for values from 0 up to, but not including, 2958466. A
                // date-styled -1 stays the number -1.
                if (kind != DateKind::None && number >= 0 && number < 2958466)
                    builder.text(r, c, serialText(number, kind, from1904));
                else
                    builder.number(r, c, number);
            }
            // "e": an error value reads empty.
        }
    }

    ZipArchive& zip;
    tyxExcel::SheetList& sheets;
    std::vector<tyxString> shared; // converted once, copied into each cell
    std::vector<DateKind> styleKinds;
    // Set while the workbook part is read and used for every date serial after that.
    bool from1904 = false;
    Budget budget;
};

// ---- .ods -----------------------------------------------------------------------------

constexpr const char* tableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
// Cell attributes are asked for by namespace, because the local name alone can be ambiguous:
// LibreOffice writes value-type in this namespace and again in one of its own.
constexpr const char* officeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr const char* textNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// Reads content.xml in a single pass with one shared cursor. Each method starts on the opening
// node of its element and leaves the cursor on the closing one, or on the element itself when it
// is self-closed, so the caller's next step reaches the sibling.
class OdsReader {
public:
    OdsReader(ZipArchive& archive, tyxExcel::SheetList& out) : zip(archive), sheets(out) {}

    void read()
    {
        const std::string bytes = readPart(zip, "content.xml");
        Xml xml(bytes, "content.xml");
        // A self-closed table adds no sheet.
        while (xml.next())
            if (xml.isStart() && xml.local() == "table" && !xml.isEmpty()) {
                std::string name;
                xml.attribute("name", name, tableNs);
                Sheet sheet;
                sheet.name.fromUtf8(name);
                sheets.push_back(std::move(sheet));
                readTable(xml, sheets.back());
            }
    }

private:
    // One filled cell of the row being read. It carries no row number, because the same row may be
    // written to several places in the sheet.
    struct Pending {
        int column;
        bool isText;
        double number;
        tyxString text;
    };

    // A count that is missing, unreadable or below 1 is taken as 1, so the position always moves
    // on.
    static long repeat(Xml& xml, const char* name)
    {
        std::string attribute;
        long count = 1;
        if (xml.attribute(name, attribute, tableNs) && (!parseWhole(attribute, count) || count < 1))
            count = 1;
        return count;
    }

    void readTable(Xml& xml, Sheet& sheet)
    {
        SheetBuilder builder(sheet, budget);
        const int depth = xml.depth();
        long row = 0;
        while (xml.next()) {
            if (xml.isEnd() && xml.depth() == depth)
                return;
            if (!xml.isStart())
                continue;
            const std::string_view local = xml.local();
            // Shapes, forms and notes at the table's level hold no cells.
            if (local == "shapes" || local == "forms" || local == "annotation" || local == "named-expressions") {
                skipElement(xml);
                continue;
            }
            if (local != "table-row")
                continue;
            const long rows = repeat(xml, "number-rows-repeated");
            std::vector<Pending> cells;
            if (!xml.isEmpty())
                readRow(xml, cells);
            // Rows without cells only move the position. A filler row repeated a million times
            // costs nothing, and the row limit is tested only where cells would be placed.
            if (!cells.empty()) {
                if (row + rows > tyxExcel::maxRows)
                    throw ReadFailure{"damaged workbook: a cell lies outside the sheet"};
                // Two cells in a row repeated 3 times become 6 cells, each charged to the budget
                // as it is placed.
                for (long r = 0; r < rows; ++r)
                    for (const Pending& cell : cells) {
                        if (cell.isText)
                            builder.text(static_cast<int>(row + r), cell.column, cell.text);
                        else
                            builder.number(static_cast<int>(row + r), cell.column, cell.number);
                    }
            }
            row += rows;
        }
    }

    // Moves to the end of the current element, passing over everything nested in it.
    static void skipElement(Xml& xml)
    {
        if (xml.isEmpty())
            return;
        const int depth = xml.depth();
        while (xml.next())
            if (xml.isEnd() && xml.depth() == depth)
                return;
    }

    // Collects the filled cells of one row, with repeated columns already written out one by one.
    void readRow(Xml& xml, std::vector<Pending>& cells)
    {
        const int depth = xml.depth();
        long column = 0;
        std::string attribute;
        while (xml.next()) {
            if (xml.isEnd() && xml.depth() == depth)
                return;
            if (!xml.isStart())
                continue;
            const std::string_view local = xml.local();
            // Cells covered by a merged one still take up their column, so they are counted like
            // any other.
            if (local != "table-cell" && local != "covered-table-cell") {
                skipElement(xml);
                continue;
            }
            const long columns = repeat(xml, "number-columns-repeated");
            // Starts as a text cell; only a number that parses changes that.
            Pending cell{0, true, 0, tyxString()};
            // Stays false when a typed value is missing or unreadable. Such a cell reads empty,
            // since the fallback to the shown text below is only for string cells and cells
            // without a type.
            bool present = false;
            std::string type;
            xml.attribute("value-type", type, officeNs);
            if (type == "float" || type == "percentage" || type == "currency") {
                if (xml.attribute("value", attribute, officeNs) && parseDouble(attribute, cell.number)) {
                    cell.isText = false;
                    present = true;
                }
            } else if (type == "date") {
                std::string date;
                if (xml.attribute("date-value", attribute, officeNs) && isoDateText(attribute, date)) {
                    cell.text.fromUtf8(date);
                    present = true;
                }
            } else if (type == "time") {
                std::string time;
                if (xml.attribute("time-value", attribute, officeNs) && durationText(attribute, time)) {
                    cell.text.fromUtf8(time);
                    present = true;
                }
            } else if (type == "boolean") {
                if (xml.attribute("boolean-value", attribute, officeNs)) {
                    cell.text = attribute == "true" || attribute == "1" ? u"TRUE" : u"FALSE";
                    present = true;
                }
            }
            const bool formula = xml.attribute("formula", attribute, tableNs);
            // Runs for every cell, also for numbers, because the test for booleans needs the words
            // shown. It leaves the cursor at the end of the cell.
            const std::string paragraphs = cellText(xml);
            // LibreOffice saves a boolean as a formula =TRUE() or =FALSE() (and a comparison
            // as its formula) with the number 1 or 0 and the word shown.
            if (present && !cell.isText && formula && (cell.number == 0 || cell.number == 1)
                && (paragraphs == (cell.number == 1 ? "TRUE" : "FALSE"))) {
                // All conditions together are needed: a plain number 1, or a formula giving 1 and
                // showing "1", stays a number.
                cell.isText = true;
                cell.text = cell.number == 1 ? u"TRUE" : u"FALSE";
            }
            if (!present && (type.empty() || type == "string") && !paragraphs.empty()) {
                std::string stringValue;
                // A string-value attribute wins over the text of the paragraphs.
                cell.text.fromUtf8(xml.attribute("string-value", stringValue, officeNs) ? stringValue : paragraphs);
                present = true;
            }
            if (present) {
                // As with rows, only filled cells are held to the limit; a long empty tail just
                // moves column.
                if (column + columns > tyxExcel::maxColumns)
                    throw ReadFailure{"damaged workbook: a cell lies outside the sheet"};
                for (long c = 0; c < columns; ++c) {
                    cell.column = static_cast<int>(column + c);
                    cells.push_back(cell);
                    // Tested on every addition, so the row held in memory stays bounded before the
                    // builder has charged any of its cells.
                    if (static_cast<std::int64_t>(cells.size()) > tyxExcel::maxCellsPerSheet)
                        throw ReadFailure{"too many cells"};
                }
            }
            column += columns;
        }
    }

    // The cell's paragraphs, one line each, with their spaces, tabs and line breaks.
    static std::string cellText(Xml& xml)
    {
        std::string text;
        if (xml.isEmpty())
            return text;
        const int depth = xml.depth();
        int paragraphs = 0;
        // Above zero while inside a paragraph or heading; text outside, such as indentation
        // between the elements, is not part of the cell.
        int inParagraph = 0;
        std::string attribute;
        while (xml.next()) {
            if (xml.isEnd() && xml.depth() == depth)
                break;
            if (xml.isStart()) {
                const std::string_view local = xml.local();
                if (local == "annotation") {
                    // A note has paragraphs of its own, which would otherwise be added to the
                    // cell's text.
                    skipElement(xml);
                } else if (local == "p" || local == "h") {
                    // The break goes before every paragraph but the first, so "a" and "b" give two
                    // lines without a break at the end, and an empty paragraph in between still
                    // gives its blank line.
                    if (paragraphs++ > 0)
                        text += '\n';
                    // A self-closed paragraph has no end node to lower the count again, so it must
                    // not raise it.
                    if (!xml.isEmpty())
                        ++inParagraph;
                } else if (inParagraph > 0 && local == "s") {
                    // The s element stands for a run of blanks, with the number in its c attribute
                    // and 1 when that is missing.
                    long count = 1;
                    if (xml.attribute("c", attribute, textNs) && (!parseWhole(attribute, count) || count < 1))
                        count = 1;
                    // The cap keeps one element with a huge count from asking for that much memory
                    // before the size test below.
                    text.append(static_cast<std::size_t>(std::min(count, 32767L)), ' ');
                    if (text.size() > maxCellText)
                        throw ReadFailure{"damaged workbook: a text longer than a cell holds"};
                } else if (inParagraph > 0 && local == "tab") {
                    text += '\t';
                } else if (inParagraph > 0 && local == "line-break") {
                    text += '\n';
                }
            } else if (xml.isEnd()) {
                const std::string_view local = xml.local();
                if (local == "p" || local == "h")
                    --inParagraph;
            } else if (xml.isText() && inParagraph > 0) {
                text += xml.value();
            }
            if (text.size() > maxCellText)
                throw ReadFailure{"damaged workbook: a text longer than a cell holds"};
        }
        return text;
    }

    ZipArchive& zip;
    tyxExcel::SheetList& sheets;
    Budget budget;
};

} // namespace

tyxString WorkbookReader::numberText(double value)
{
    // Negative zero compares equal to 0, so it gives "0" without a sign.
    if (value == 0 || !std::isfinite(value))
        return u"0";
    // The shortest digits that read back, then written out without an exponent when the
    // number lies between 1e-7 and 1e21.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string scientific(buffer.data(), result.ptr);
    const std::size_t e = scientific.find('e');
    // The exponent is read after the "e", sign included: 1234.5 is written as "1.2345e+03" and
    // gives 3.
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -7 || exponent >= 21)
        return tyxString().fromUtf8(scientific);
    const bool negative = scientific[0] == '-';
    // The digits without sign and point: "1.2345e+03" gives "12345".
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    std::string text;
    if (exponent < 0) {
        // 0.00012 has exponent -4 and digits "12": three zeros follow the point, then the digits.
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // 1500 has exponent 3 and digits "15": four places are needed, so two zeros are added.
        text = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // 1234.5 has exponent 3, so the point goes after the fourth of its digits.
        text = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." + digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return tyxString().fromUtf8(negative ? "-" + text : text);
}

// Returns false in every case, so read can record the reason, log it and leave in one statement.
bool WorkbookReader::fail(const std::string& reason)
{
    lastError.fromUtf8(reason);
    theApplication().writeLog(u"Workbook not loaded: " + lastError);
    return false;
}

// Loads the file into memory, picks the reader from the first bytes and fills into.sheets. The
// sheets are cleared before anything else, so a failed load leaves no sheets of an earlier
// workbook behind.
bool WorkbookReader::read(const tyxString& path, tyxExcel& into)
{
    into.sheets.clear();
    lastError = tyxString();
    const std::string file = path.toUtf8();
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return fail(std::string("the file could not be read: ") + std::strerror(errno));
    // Opening a directory as a stream can succeed on Linux and fail only on reading, so it is
    // refused here with a clear reason.
    if (S_ISDIR(status.st_mode))
        return fail(std::string("the file could not be read: ") + std::strerror(EISDIR));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail(std::string("the file could not be read: ") + std::strerror(errno));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return fail(std::string("the file could not be read: ") + std::strerror(errno));
    try {
        // The content decides, not the file's extension: an .xlsx file saved under an .xls name
        // still reaches the right reader. The length tests keep shorter files out of the
        // comparison.
        if (bytes.size() >= 8 && bytes.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0) {
            std::string reason;
            if (!XlsReader::read(file, bytes, into.sheets, reason))
                throw ReadFailure{reason};
        } else if (bytes.size() >= 4 && bytes.compare(0, 4, "PK\x03\x04") == 0) {
            ZipArchive zip;
            if (!zip.open(bytes))
                throw ReadFailure{zip.error()};
            // content.xml marks an .ods file and is looked for first; the names tested after it
            // mark an .xlsx file.
            if (zip.has("content.xml"))
                OdsReader(zip, into.sheets).read();
            else if (zip.has("[Content_Types].xml") || zip.has("xl/workbook.xml"))
                XlsxReader(zip, into.sheets).read();
            else
                throw ReadFailure{"not a workbook"};
        } else {
            throw ReadFailure{"not a workbook"};
        }
    } catch (const ReadFailure& failure) {
        // Sheets read before the failure are dropped, so a caller does not get half a workbook.
        into.sheets.clear();
        return fail(failure.reason);
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a workbook over the limits, and clearing the
        // sheets first gives memory back before the message is built.
        into.sheets.clear();
        return fail("too many cells");
    }
    return true;
}

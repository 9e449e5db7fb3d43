// The workbook and piped-text exports over a row source.
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/widgets/GridRowSource.h"
#include "framework/widgets/WorkbookWriter.h"
#include "framework/widgets/tyxGridColumn.h"
#include "framework/widgets/tyxTable.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace {

// 12001 rows give three files, with 5000, 5000 and 2001 data rows.
constexpr std::int64_t rowsPerWorkbook = 5000;
// The longest workbook path the export writes; a longer one is refused, never cut.
constexpr int longestWorkbookPath = 253;

void openExported(const tyxString& path)
{
    native::shellOpen(path.toUtf8());
}

// The decimals the grid and the table show numbers and amounts with.
constexpr int shownDecimals = 2;

// "<br>" (any letter case) separates the lines of a header.
tyxString captionLines(const tyxString& caption)
{
    std::u16string lines;
    const std::u16string_view text = caption.view();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes first so that the three characters after "<" can be read. Other
        // spellings, such as "<br/>", are copied as they stand.
        if (text[i] == u'<' && i + 3 < text.size() && (text[i + 1] == u'b' || text[i + 1] == u'B')
            && (text[i + 2] == u'r' || text[i + 2] == u'R') && text[i + 3] == u'>') {
            lines.push_back(u'\n');
            // Together with the loop's own step this passes the four characters of the tag:
            // "Net<BR>Price" gives two lines, "Net" and "Price".
            i += 3;
        } else {
            lines.push_back(text[i]);
        }
    }
    return tyxString(std::u16string_view(lines));
}

// The date cells' format in the application's date-part order, as the screens show dates.
std::string dateFormat()
{
    tyxString order[3];
    theApplication().getDatePartOrder(order[0], order[1], order[2]);
    std::string format;
    for (const tyxString& part : order) {
        if (!format.empty())
            format += "/";
        // A part that is neither YEAR nor MONTH is taken as the day: MONTH, DAY, YEAR gives
        // "mm/dd/yyyy".
        format += part.equalsIgnoreCase(u"YEAR") ? "yyyy" : part.equalsIgnoreCase(u"MONTH") ? "mm" : "dd";
    }
    return format;
}

// A number column's text as a number when the whole text is one ("2.50", "-3", "1e5").
bool readNumber(const tyxString& text, double& value)
{
    tyxString trimmed = text;
    trimmed.trim();
    std::string bytes = trimmed.toUtf8();
    // std::from_chars accepts no leading plus, so one is dropped. "+-3" has to be refused here,
    // since the remaining "-3" would parse.
    if (!bytes.empty() && bytes[0] == '+') {
        bytes.erase(0, 1);
        if (!bytes.empty() && bytes[0] == '-')
            return false;
    }
    const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // The parse must use up the whole text: "12 kg" yields 12 but stops early and is no number.
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    return result.ec == std::errc() && result.ptr == bytes.data() + bytes.size() && std::isfinite(value);
}

// One cell by its column's type; a text that is not of the type stays text, so nothing is lost.
void writeCell(WorkbookWriter& workbook, int row, int column, int type, const tyxString& text)
{
    // A case returns only when the typed write accepted the text. Otherwise it breaks out to
    // writeText, which gets the text as given, outer blanks included.
    switch (type) {
    case tyxGridColumn::number:
    case tyxGridColumn::amount: {
        double value = 0;
        if (readNumber(text, value)) {
            workbook.writeNumber(row, column, value, shownDecimals);
            return;
        }
        break;
    }
    case tyxGridColumn::date:
    case tyxTable::timestampType: {
        tyxString trimmed = text;
        trimmed.trim();
        if (workbook.writeDate(row, column, trimmed))
            return;
        break;
    }
    case tyxGridColumn::time: {
        tyxString trimmed = text;
        trimmed.trim();
        if (workbook.writeTime(row, column, trimmed))
            return;
        break;
    }
    default:
        break;
    }
    workbook.writeText(row, column, text);
}

// Writes the low byte first whatever the machine's own byte order: "A" becomes 41 00 in hex. A
// surrogate pair goes out as its two units in turn.
void appendUtf16(std::vector<unsigned char>& bytes, const tyxString& text)
{
    for (char16_t c : text.view()) {
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>(c >> 8));
    }
}

} // namespace

bool chooseExportFolder(tyxComponent& owner, tyxString& folder, const tyxString& startFolder)
{
    // Cleared first, so each false return leaves folder empty. startFolder is a reference: passing
    // the same object for both would wipe it before it is used.
    folder = tyxString();
    if (native::isHeadless()) {
        std::string prompt = "Browse: choose the export folder";
        if (!startFolder.isEmpty())
            prompt += ", from " + startFolder.toUtf8();
        native::ModalAnswer answer;
        // A missing answer, a code other than 1 and an empty text all count as a cancelled prompt.
        if (!native::takeModalAnswer(prompt, answer) || answer.code != 1 || answer.text.empty())
            return false;
        folder.fromUtf8(answer.text);
    } else {
        tyxFileDialog dialog;
        dialog.setFolderMode(true);
        dialog.setMultiSelect(false);
        if (!startFolder.isEmpty())
            dialog.getBrowser().setFolder(startFolder);
        if (dialog.showModal(&owner) == 0 || dialog.accepted != 1)
            return false;
        std::vector<tyxString> paths;
        dialog.getSelectedPaths(paths);
        if (paths.empty() || paths.front().isEmpty())
            return false;
        folder = paths.front();
    }
    // The exports append a file name directly, so the separator must be there: "/tmp" becomes
    // "/tmp/", then "/tmp/output_1.xlsx".
    if (!folder.endsWith(pathSeparator(), 1))
        folder += pathSeparator();
    return true;
}

void exportRowsToWorkbooks(GridRowSource& source, tyxComponent& owner)
{
    // The count is taken once and bounds the whole export, across all the workbooks.
    const std::int64_t rows = source.exportRowCount();
    if (rows <= 0) {
        owner.showErrorMessage(u"No data to export", u"Nothing to export");
        return;
    }
    tyxString folder;
    if (!chooseExportFolder(owner, folder))
        return;
    const int columns = source.exportColumnCount();
    // A negative column count gives empty vectors, and the loops over columns then do not run.
    std::vector<int> types(static_cast<std::size_t>(columns > 0 ? columns : 0));
    std::vector<tyxString> captions(types.size());
    for (int c = 0; c < columns; ++c) {
        // Types and captions are fetched once, ahead of the files, because each workbook needs the
        // same ones.
        types[static_cast<std::size_t>(c)] = source.exportColumnType(c);
        captions[static_cast<std::size_t>(c)] = captionLines(source.exportCaption(c));
    }
    const std::string dates = dateFormat();
    // next is the source row and runs on from file to file, while the sheet row starts over in
    // each: source row 5000 lands in sheet row 1 of output_2.xlsx.
    std::int64_t next = 0;
    int files = 0;
    tyxString path;
    try {
        while (next < rows) {
            // One workbook at a time: at most 5000 data rows and the captions.
            ++files;
            path = folder + u"output_" + tyxString::fromInt(files) + u".xlsx";
            // Starts as false so that a path over the limit, which skips the block below, ends in
            // the error message. The length is tested for each file, as the file number can add
            // digits.
            bool saved = false;
            if (path.length() <= longestWorkbookPath) {
                WorkbookWriter workbook(path);
                workbook.setDateFormat(dates);
                saved = workbook.addSheet(u"Sheet1");
                for (int c = 0; saved && c < columns; ++c)
                    workbook.writeLines(0, c, captions[static_cast<std::size_t>(c)]);
                // Row 0 holds the captions, so data starts at row 1. next advances only together
                // with s, so no source row is skipped or repeated at a file boundary.
                for (int s = 1; saved && s <= rowsPerWorkbook && next < rows; ++s, ++next) {
                    for (int c = 0; c < columns; ++c) {
                        tyxString text;
                        // An empty text writes no cell at all, whatever the column's type.
                        if (!source.exportCellText(next, c, text) || text.isEmpty())
                            continue;
                        writeCell(workbook, s, c, types[static_cast<std::size_t>(c)], text);
                    }
                }
                // close() stands first so that it runs even when an earlier step failed; with the
                // operands swapped, && would skip it.
                saved = workbook.close() && saved;
            }
            if (!saved) {
                // The export stops at the first file that fails; the files finished before it stay
                // in the folder.
                owner.showErrorMessage(tyxString(u"Error saving output file: ") + path,
                                       u"Make sure the specified folder exists and/or accessible");
                return;
            }
        }
    } catch (const std::exception&) {
        return;
    }
    if (files == 0)
        return;
    // Split over several files, the folder is what the user opens. Escape is No.
    if (files == 1) {
        // Only the answer 1 opens anything; the closing message with the file count follows either
        // way.
        if (owner.askQuestion(u"Would you like the program to automatically open the exported file",
                              u"View output file", 8)
            == 1)
            openExported(path);
    } else if (owner.askQuestion(u"Would you like the program to automatically open the folder of the exported files",
                                 u"View output file", 8)
               == 1) {
        openExported(folder);
    }
    owner.showInfoMessage(tyxString::fromInt(files) + u" file(s) exported to folder: " + folder, u"Export completed");
}

void exportRowsToPipeText(GridRowSource& source, tyxComponent& owner)
{
    const std::int64_t rows = source.exportRowCount();
    const int columns = source.exportColumnCount();
    // Without columns there would be only empty lines to write, so that case is refused before the
    // folder prompt.
    if (rows <= 0 || columns <= 0) {
        owner.showErrorMessage(u"No data to export", u"Nothing to export");
        return;
    }
    tyxString folder;
    if (!chooseExportFolder(owner, folder))
        return;
    const tyxString path = folder + u"TableData_Piped.txt";
    tyxFile file;
    if (!file.create(path, false)) {
        owner.showErrorMessage(u"Error creating the output file", u"");
        return;
    }
    // One buffer serves all the lines: writeLine empties it, fills it with a line and its line
    // end, and passes both to the file in one write.
    std::vector<unsigned char> bytes;
    // A "|" or a line break inside a value would add a field or split the row: a blank
    // stands in its place.
    auto addField = [](tyxString& line, const tyxString& text) {
        for (char16_t c : text.view())
            line += (c == u'|' || c == u'\r' || c == u'\n') ? u' ' : c;
    };
    auto writeLine = [&](const tyxString& line) {
        bytes.clear();
        appendUtf16(bytes, line);
        appendUtf16(bytes, u"\r\n");
        file.write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    };
    try {
        tyxString line;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += u"|";
            // Captions go out without captionLines, so a "<br>" in one stays as text here.
            addField(line, source.exportCaption(c));
        }
        writeLine(line);
        for (std::int64_t r = 0; r < rows; ++r) {
            line = tyxString();
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    line += u"|";
                tyxString text;
                // The separator is already written, so a cell without text still keeps its place:
                // "a||c" has three fields.
                if (source.exportCellText(r, c, text))
                    addField(line, text);
            }
            writeLine(line);
        }
    } catch (const std::exception&) {
    }
    // Closed before the question, since the answer may open the file in another program.
    file.close();
    // Escape is No: nothing is opened.
    if (owner.askQuestion(tyxString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?",
                          u"View output file", 8)
        == 1)
        openExported(path);
}

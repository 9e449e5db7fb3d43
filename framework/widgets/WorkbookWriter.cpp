// WorkbookWriter: typed cells through libxlsxwriter.
#include "framework/widgets/WorkbookWriter.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/widgets/XlsxWriterLibrary.h"


#include <cmath>

namespace {

// The writer's functions; only reached once the constructor opened the library.
const XlsxWriterFunctions& xlsxwriter()
{
    std::string missing;
    return *xlsxWriterLibrary(missing);
}

// An empty text counts as not digits, so callers that pass this check hold at least one digit and
// digitsAt can subtract '0' without checking again.
bool isDigits(std::u16string_view text)
{
    for (char16_t c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.empty();
}

// Checks neither range nor characters: the caller must have proved that count digits exist from
// at. With "20240315", at 4 and count 2 give 3.
int digitsAt(std::u16string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + (text[at + i] - u'0');
    return value;
}

// Hours, minutes, seconds and milliseconds of HHMM, HHMMSS or HHMMSSmmm from text[at].
bool readClock(std::u16string_view text, std::size_t at, int& hours, int& minutes, double& seconds)
{
    // The length is unsigned, so at must not lie past the end of the text. After an eight-digit
    // date, the accepted totals are therefore 12, 14 and 17 characters.
    const std::size_t length = text.size() - at;
    if (length != 4 && length != 6 && length != 9)
        return false;
    hours = digitsAt(text, at, 2);
    minutes = digitsAt(text, at + 2, 2);
    seconds = length >= 6 ? digitsAt(text, at + 4, 2) : 0;
    // The last three digits are thousandths: "093015250" gives 9, 30 and 15.25 seconds.
    if (length == 9)
        seconds += digitsAt(text, at + 6, 3) / 1000.0;
    // The outputs are already filled when this refuses a value such as 24:00, so callers must not
    // use them after false.
    return hours < 24 && minutes < 60 && seconds < 60;
}

} // namespace

WorkbookWriter::WorkbookWriter(const tyxString& path) : file(path.toUtf8())
{
    // With an empty path the workbook stays null, which makes addSheet refuse and leaves the write
    // methods without a sheet.
    if (file.empty())
        return;
    std::string missing;
    if (xlsxWriterLibrary(missing) == nullptr) {
        // The sheet is refused as for any file that cannot be started; the log says why.
        theApplication().writeLog(tyxString(u"Workbook ") + path + u": " + utf8ToWide(missing));
        return;
    }
    workbook = xlsxwriter().workbook_new(file.c_str());
}

WorkbookWriter::~WorkbookWriter()
{
    // Finishes the file if the caller did not. The result is lost here, so a caller who needs to
    // know whether the file was written must call close() itself.
    close();
}

bool WorkbookWriter::addSheet(const tyxString& name)
{
    if (!workbook || closed)
        return false;
    const std::string text = name.toUtf8();
    // A null name lets libxlsxwriter choose its default, such as Sheet1. The new sheet becomes the
    // target of all following writes.
    sheet = xlsxwriter().workbook_add_worksheet(workbook, text.empty() ? nullptr : text.c_str());
    if (!sheet)
        failed = true;
    return sheet != nullptr;
}

// Drops the characters XML 1.0 cannot carry: unpaired surrogates, 0xFFFE, 0xFFFF and control
// characters other than tab, line feed and carriage return. Only reaching longestText sets cut;
// dropped characters do not.
tyxString WorkbookWriter::workbookText(const tyxString& text, bool& cut)
{
    cut = false;
    const std::u16string_view in = text.view();
    std::u16string out;
    out.reserve(in.size() < static_cast<std::size_t>(longestText) ? in.size() : static_cast<std::size_t>(longestText));
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        std::size_t units = 1;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Only the lone high surrogate is skipped; the unit after it is judged by itself in
            // the next round.
            if (i + 1 >= in.size() || in[i + 1] < 0xDC00 || in[i + 1] > 0xDFFF)
                continue;
            units = 2;
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF
                   || (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')) {
            continue;
        }
        // A surrogate pair counts as two units and is never split: with one unit of room left, the
        // whole pair is left out and the text ends there.
        if (out.size() + units > static_cast<std::size_t>(longestText)) {
            cut = true;
            break;
        }
        out.append(in.substr(i, units));
        i += units - 1;
    }
    return tyxString(std::u16string_view(out));
}

void WorkbookWriter::putText(int row, int column, const tyxString& text, lxw_format* format)
{
    if (!sheet || text.isEmpty())
        return;
    bool cut = false;
    const tyxString kept = workbookText(text, cut);
    if (cut)
        theApplication().writeLog(tyxString(u"Workbook ") + utf8ToWide(file) + u": the text of row "
                                  + tyxString::fromInt(row + 1) + u", column " + tyxString::fromInt(column + 1)
                                  + u" has " + tyxString::fromInt(text.length()) + u" characters; cut to "
                                  + tyxString::fromInt(longestText));
    // A text made only of dropped characters ends up empty here and leaves no cell, like an empty
    // input.
    if (kept.isEmpty())
        return;
    const std::string bytes = kept.toUtf8();
    if (xlsxwriter().worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                            bytes.c_str(), format)
        != LXW_NO_ERROR)
        failed = true;
}

void WorkbookWriter::writeText(int row, int column, const tyxString& text)
{
    putText(row, column, text, nullptr);
}

void WorkbookWriter::writeLines(int row, int column, const tyxString& text)
{
    // One wrapping format is created on first use and shared by later calls. It belongs to the
    // workbook, which frees it on closing.
    if (!wrapFormat && workbook) {
        wrapFormat = xlsxwriter().workbook_add_format(workbook);
        xlsxwriter().format_set_text_wrap(wrapFormat);
    }
    putText(row, column, text, wrapFormat);
}

lxw_format* WorkbookWriter::namedFormat(const std::string& numberFormatText)
{
    // Cells with the same number format share one format object, so a large sheet does not add one
    // per cell. Callers check the sheet first, because a workbook is needed here.
    auto found = formats.find(numberFormatText);
    if (found != formats.end())
        return found->second;
    lxw_format* format = xlsxwriter().workbook_add_format(workbook);
    xlsxwriter().format_set_num_format(format, numberFormatText.c_str());
    formats.emplace(numberFormatText, format);
    return format;
}

lxw_format* WorkbookWriter::numberFormat(int decimals)
{
    // A null format leaves the cell in the default General format.
    if (decimals < 0)
        return nullptr;
    std::string text = "0";
    // 2 decimals give "0.00", 0 give "0", and anything above 15 is held at 15 zeros. This affects
    // the display only; the cell keeps the full value.
    if (decimals > 0)
        text += "." + std::string(static_cast<std::size_t>(decimals > 15 ? 15 : decimals), '0');
    return namedFormat(text);
}

void WorkbookWriter::writeNumber(int row, int column, double value, int decimals)
{
    // A workbook number cannot be NaN or infinite, so such a value leaves no cell and does not
    // count as a failure.
    if (!sheet || !std::isfinite(value))
        return;
    if (xlsxwriter().worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                                            numberFormat(decimals))
        != LXW_NO_ERROR)
        failed = true;
}

// False means nothing was written, because the stamp is no valid date or there is no sheet. A
// refusal by the library still returns true and shows up in the result of close().
bool WorkbookWriter::writeDate(int row, int column, const tyxString& stamp)
{
    const std::u16string_view text = stamp.view();
    // The digit and length tests must come first, since digitsAt below relies on both.
    if (!sheet || !isDigits(text) || text.size() < 8 || !isCalendarDate(tyxString(text.substr(0, 8))))
        return false;
    lxw_datetime moment{digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2), 0, 0, 0};
    const bool withTime = text.size() > 8;
    if (withTime) {
        // A 12-character stamp ends at the minutes, as HHMM does.
        if (!readClock(text, 8, moment.hour, moment.min, moment.sec))
            return false;
    }
    lxw_format* format = namedFormat(withTime ? dateFormat + " hh:mm:ss" : dateFormat);
    if (xlsxwriter().worksheet_write_datetime(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                              &moment, format)
        != LXW_NO_ERROR)
        failed = true;
    return true;
}

bool WorkbookWriter::writeTime(int row, int column, const tyxString& time)
{
    tyxString padded = time;
    // Restores leading zeros lost from a short time: "930" becomes "0930", half past nine. Five
    // digits are not padded, and readClock refuses them.
    if (padded.length() < 4)
        padded.padLeft(4, u'0');
    const std::u16string_view text = padded.view();
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    if (!sheet || !isDigits(text) || !readClock(text, 0, hours, minutes, seconds))
        return false;
    // A time alone is the fraction of its day.
    const double day = (hours * 3600 + minutes * 60 + seconds) / 86400.0;
    // Six hours are stored as 21600 / 86400 = 0.25, and the format makes that read as a clock
    // time. Milliseconds stay in the value but are not displayed.
    lxw_format* format = namedFormat(text.size() == 4 ? "hh:mm" : "hh:mm:ss");
    if (xlsxwriter().worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), day,
                                            format)
        != LXW_NO_ERROR)
        failed = true;
    return true;
}

bool WorkbookWriter::close()
{
    if (closed)
        return false;
    // Set before any work, so a second call, including the destructor's, returns false without
    // touching the workbook again.
    closed = true;
    if (!workbook)
        return false;
    // The file is written here; a folder that cannot take it fails the close.
    const lxw_error result = xlsxwriter().workbook_close(workbook);
    // workbook_close frees the workbook even when it reports an error, so the pointer must not be
    // used again.
    workbook = nullptr;
    // One failed sheet or cell earlier makes the result false, even if the file itself was
    // written.
    return !failed && result == LXW_NO_ERROR;
}

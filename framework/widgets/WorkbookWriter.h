#pragma once
#include "framework/core/tyxString.h"

#include <map>
#include <string>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// One ".xlsx" file written cell by cell, each cell with its own kind: text, a number with
// its decimals, a date, a date and time, a time. Texts lose the characters a workbook
// cannot hold and are cut at the format's limit (the cut is logged). Nothing reaches the
// disk until close; rows and columns count from 0.
class WorkbookWriter {
public:
    // The format's longest cell text, in UTF-16 units.
    static constexpr int longestText = 32767;

    explicit WorkbookWriter(const tyxString& path);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    // The sheet later cells go to; false when the name is refused or the file could not be
    // started. An empty name takes the next "SheetN".
    bool addSheet(const tyxString& name);
    // The number format of dates ("mm/dd/yyyy", ...); a date and time adds " hh:mm:ss".
    void setDateFormat(const std::string& format) { dateFormat = format; }

    // Empty texts write nothing. A text is always a text cell, "=x" included.
    void writeText(int row, int column, const tyxString& text);
    // The same, shown on several lines where it holds line breaks.
    void writeLines(int row, int column, const tyxString& text);
    // decimals below 0: the general format.
    void writeNumber(int row, int column, double value, int decimals = -1);
    // YYYYMMDD, or a stamp YYYYMMDDHHMM, YYYYMMDDHHMMSS, YYYYMMDDHHMMSSmmm; false (nothing
    // written) when the text names no real moment.
    bool writeDate(int row, int column, const tyxString& stamp);
    // HHMM, HHMMSS or HHMMSSmmm (shorter digit texts are zero-padded to HHMM); false when
    // the text is not a time of day.
    bool writeTime(int row, int column, const tyxString& time);

    // Writes the file; true when it and every cell were written. Once only.
    bool close();

    // The text as a workbook can hold it: without U+FFFE, U+FFFF, lone surrogates and the
    // control characters other than tab, line feed and carriage return; cut at longestText
    // (never inside a surrogate pair), cut set when that happened.
    static tyxString workbookText(const tyxString& text, bool& cut);

private:
    void putText(int row, int column, const tyxString& text, lxw_format* format);
    lxw_format* numberFormat(int decimals);
    lxw_format* namedFormat(const std::string& numberFormatText);

    std::string file;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* wrapFormat = nullptr;
    std::map<std::string, lxw_format*> formats;
    std::string dateFormat = "yyyy-mm-dd";
    bool failed = false;
    bool closed = false;
};

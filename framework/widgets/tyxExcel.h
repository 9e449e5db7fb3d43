#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// One workbook held in memory: the exports build one per file and write it with saveAs
// (always the ".xlsx" format); the imports load ".xlsx", ".ods" or ".xls" files. Rows and
// columns count from 0. Every failure is reported by the result; nothing is shown.
//
// Cell texts: a number as the shortest text that reads back to it ("7.25", "0.000001"),
// text as it stands, a date as YYYYMMDD, a date-time as "YYYYMMDD HHMMSS", a time as
// HHMMSS, a boolean as "TRUE" or "FALSE", a formula as its cached result.
class tyxExcel {
public:
    tyxExcel();
    virtual ~tyxExcel();
    tyxExcel(const tyxExcel&) = delete;
    tyxExcel& operator=(const tyxExcel&) = delete;

    // A new workbook with one sheet, "Sheet1"; 1.
    int createWorkbook();
    // Replaces the workbook with the file's, whatever its name's extension says; false
    // (an empty workbook, and getLastError() says why) when the file cannot be read, is no
    // workbook, is damaged, or holds more than maxCellsPerSheet cells.
    bool load(const tyxString& path);
    // Why the last load failed ("not a workbook", "damaged archive", ...); empty after a
    // load that succeeded.
    const tyxString& getLastError() const { return lastError; }
    bool saveAs(const tyxString& path);
    int getSheetCount() const { return static_cast<int>(sheets.size()); }
    tyxString getSheetName(int index) const;
    int getRowCount(const tyxString& sheet) const;
    int getColumnCount(const tyxString& sheet) const;
    void getCellText(tyxString& out, const tyxString& sheet, int row, int column) const;
    // True for a formula cell the file keeps no result for (its text is empty).
    bool isFormulaWithoutResult(const tyxString& sheet, int row, int column) const;
    // 0 when the sheet is not found or the position lies outside a sheet, else 1.
    int setCellText(const tyxString& sheet, int row, int column, const tyxString& text);
    int setCellNumber(const tyxString& sheet, int row, int column, double value);

    // The most cells a load accepts (cells that hold something, over all sheets), and the
    // most UTF-16 units their texts and a workbook's shared texts hold together: with the
    // archive's limit on one part, a load stays within 256 MB whatever the file claims
    // (a held cell costs about 220 bytes).
    static constexpr std::int64_t maxCellsPerSheet = 500'000;
    static constexpr std::int64_t maxTextUnits = 24ll * 1024 * 1024;
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384;

    // The held cells, for the workbook reader.
    struct Cell {
        // NoResult: a formula saved without its result (openpyxl writes them); it reads empty.
        enum Kind { Integer, Number, Text, NoResult } kind = Text;
        double number = 0;
        tyxString text;
    };
    struct Sheet {
        tyxString name;
        std::map<std::pair<int, int>, Cell> cells;
        int rows = 0;
        int columns = 0;
    };
    using SheetList = std::vector<Sheet>;

private:
    friend class WorkbookReader;
    Sheet* findSheet(const tyxString& name);
    const Sheet* findSheet(const tyxString& name) const;
    Cell* cellAt(const tyxString& sheet, int row, int column);

    SheetList sheets;
    tyxString lastError;
};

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
// Cell texts: a whole number reads as its digits, any other number with five decimals
// ("7.25000"), text as it stands, anything else empty. ".xlsx" and ".ods" keep no integer
// type, so there a whole number reads as its digits too. ".xls" formula cells read empty.
class tyxExcel {
public:
    tyxExcel();
    virtual ~tyxExcel();
    tyxExcel(const tyxExcel&) = delete;
    tyxExcel& operator=(const tyxExcel&) = delete;

    // A new workbook with one sheet, "Sheet1"; 1.
    int createWorkbook();
    // Replaces the workbook with the file's; false (and an empty workbook) when the file
    // cannot be read, is of another kind, or holds a sheet of more than maxCellsPerSheet.
    bool load(const tyxString& path);
    bool saveAs(const tyxString& path);
    int getSheetCount() const { return static_cast<int>(sheets.size()); }
    tyxString getSheetName(int index) const;
    int getRowCount(const tyxString& sheet) const;
    int getColumnCount(const tyxString& sheet) const;
    void getCellText(tyxString& out, const tyxString& sheet, int row, int column) const;
    // 0 when the sheet is not found or the position lies outside a sheet, else 1.
    int setCellText(const tyxString& sheet, int row, int column, const tyxString& text);
    int setCellNumber(const tyxString& sheet, int row, int column, double value);

    // The largest sheet a load accepts (rows x columns of its used range).
    static constexpr std::int64_t maxCellsPerSheet = 4'000'000;
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384;

private:
    struct Cell {
        enum Kind { Integer, Number, Text } kind = Text;
        double number = 0;
        tyxString text;
    };
    struct Sheet {
        tyxString name;
        std::map<std::pair<int, int>, Cell> cells;
        int rows = 0;
        int columns = 0;
    };
    Sheet* findSheet(const tyxString& name);
    const Sheet* findSheet(const tyxString& name) const;
    Cell* cellAt(const tyxString& sheet, int row, int column);
    bool loadWithOrcus(const std::string& path, bool ods);
    bool loadXls(const std::string& path);

    std::vector<Sheet> sheets;
};

#pragma once
#include "GasFixture.h"

#include "app/modules/gas/DaySheetDialog.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

// A day sheet of the gas station run modally over the headless backend: stored rows put in
// with plain INSERTs, cells typed through real clicks and keys or set in place, and the
// day read back with plain SELECTs.
class DaySheetFixture : public GasFixture {
protected:
    static constexpr const char* day = "20261201";
    static constexpr const char* nextDay = "20261202";

    // A stored row of the day (or of date); later stamps are read first.
    void store(const std::string& table, const std::string& key, const std::string& columns,
               const std::string& values, const std::string& date = day, const std::string& stamp = "20261201000000")
    {
        exec("INSERT INTO " + table + " (tyxuid, isactive, lastupdatedate, lastupdatetime, EntryDate, " + columns +
             ") VALUES ('" + key + "', 'Y', '20261201', '" + stamp + "', '" + date + "', " + values + ")");
    }
    void deactivate(const std::string& table, const tyxString& key)
    {
        exec("UPDATE " + table + " SET isactive = 'N' WHERE tyxuid = '" + key.toUtf8() + "'");
    }

    // Opens the sheet for date with the script; whether it closed saved.
    template <typename Sheet>
    bool runSheet(std::vector<Step> script, const char16_t* date = u"20261201")
    {
        bool saved = true;
        run(std::move(script), [&](tyxFrame& main) {
            Sheet sheet(date);
            sheet.showModal(&main);
            saved = sheet.saved;
        });
        return saved;
    }

    static const tyxGroupedRow* rowOfCaption(const tyxGroupedRowsDataEntry& grid, const std::string& caption)
    {
        for (const tyxGroupedRow& row : grid.getRows())
            if (row.caption.toUtf8() == caption)
                return &row;
        return nullptr;
    }
    static int columnIndex(const tyxGroupedRowsDataEntry& grid, const std::string& name)
    {
        const std::vector<tyxGroupedRowsColumn>& columns = grid.getColumns();
        for (std::size_t k = 0; k < columns.size(); ++k)
            if (columns[k].name.toUtf8() == name)
                return static_cast<int>(k);
        return -1;
    }
    // The text of a cell of the row with that caption.
    static std::string cell(DaySheetDialog& sheet, const std::string& caption, const std::string& column)
    {
        const tyxGroupedRow* row = rowOfCaption(sheet.getGrid(), caption);
        const int k = columnIndex(sheet.getGrid(), column);
        if (row == nullptr || k < 0)
            return "<no cell " + caption + "/" + column + ">";
        return static_cast<std::size_t>(k) < row->cells.size() ? row->cells[static_cast<std::size_t>(k)].toUtf8() : "";
    }
    // The named cells of a row joined by "|".
    static std::string cells(DaySheetDialog& sheet, const std::string& caption, const std::vector<std::string>& columns)
    {
        std::string line;
        for (const std::string& column : columns)
            line += (line.empty() ? "" : "|") + cell(sheet, caption, column);
        return line;
    }

    // A click on the cell, then the text typed key by key; an empty text clears the cell.
    static Step typeInto(const std::string& caption, const std::string& column, const std::u16string& text)
    {
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* sheet = dynamic_cast<DaySheetDialog*>(&w);
            ASSERT_NE(sheet, nullptr) << "no day sheet is active";
            const tyxGroupedRow* row = rowOfCaption(sheet->getGrid(), caption);
            const int k = columnIndex(sheet->getGrid(), column);
            ASSERT_TRUE(row != nullptr && k >= 0) << caption << "/" << column;
            const tyxRect& columnBounds = sheet->getGrid().getColumns()[static_cast<std::size_t>(k)].bounds;
            ASSERT_GT(row->bounds.width, 0) << caption << " is not painted";
            clickAt(h, tyxRect(columnBounds.x, row->bounds.y, columnBounds.width, row->bounds.height));
            if (text.empty())
                native::postInput(h, key(native::vk::back));
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }
    // Sets the cell in place, as typing would leave it (without the recomputation).
    static Step setCell(const std::string& caption, const std::string& column, const std::u16string& text)
    {
        return with<DaySheetDialog>([=](DaySheetDialog& sheet) {
            const tyxGroupedRow* row = rowOfCaption(sheet.getGrid(), caption);
            ASSERT_NE(row, nullptr) << caption;
            tyxString name;
            name.fromUtf8(column);
            EXPECT_TRUE(sheet.getGrid().setCellText(row->id, name, tyxString(text))) << column;
        });
    }
    static Step pressSave()
    {
        return click<DaySheetDialog>([](DaySheetDialog& d) -> const tyxComponent& { return d.getSaveButton(); });
    }
    static Step pressCancel()
    {
        return click<DaySheetDialog>([](DaySheetDialog& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // The day sheet is still open.
    static Step stillOpen()
    {
        return [](tyxWindow& w, native::WindowHandle) {
            EXPECT_NE(dynamic_cast<DaySheetDialog*>(&w), nullptr) << "the sheet closed";
        };
    }
};

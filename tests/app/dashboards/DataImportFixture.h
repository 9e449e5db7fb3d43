#pragma once
#include "DashboardDialogScript.h"

#include "app/dashboards/DataImportDialog.h"
#include "framework/core/FileChooserHook.h"
#include "framework/widgets/tyxExcel.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The data import dialog run modally over a fresh shop database, with the files it reads
// written at test time and the open-file dialog answered from a queue of paths (an empty
// queue cancels). Each choice is recorded as "title|must exist".
class DataImportFixture : public DashboardDialogScript {
protected:
    using Dialog = DataImportDialog;

    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        if (HasFatalFailure())
            return;
        setFileChooserHook([this](const FileChooserRequest& request, tyxString& path) {
            chooserRequests.push_back(request.title.toUtf8() + (request.mustExist ? "|must exist" : "|may be new"));
            if (chosenPaths.empty())
                return false;
            path = utf8ToWide(chosenPaths.front());
            chosenPaths.pop_front();
            return true;
        });
    }
    void TearDown() override
    {
        setFileChooserHook({});
        DashboardDialogScript::TearDown();
    }

    std::string writeFile(const std::string& name, const std::string& bytes) const
    {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The rows as a ".xlsx" by the program's own writer and as ".xls" and ".ods" by the
    // python writers; each sheet named sheet. Returns the paths in that order.
    std::vector<std::string> writeWorkbooks(const std::string& stem, const std::vector<std::vector<std::string>>& rows,
                                            const std::string& sheet = "Sheet1") const
    {
        std::vector<std::string> paths;
        if (sheet == "Sheet1") {
            tyxExcel book;
            book.createWorkbook();
            for (std::size_t r = 0; r < rows.size(); ++r)
                for (std::size_t c = 0; c < rows[r].size(); ++c)
                    book.setCellText(u"Sheet1", static_cast<int>(r), static_cast<int>(c), utf8ToWide(rows[r][c]));
            paths.push_back(folder + "/" + stem + ".xlsx");
            EXPECT_TRUE(book.saveAs(utf8ToWide(paths.back())));
        }
        std::string literal = "[";
        for (const auto& row : rows) {
            literal += "[";
            for (const std::string& cell : row)
                literal += "'" + cell + "',";
            literal += "],";
        }
        literal += "]";
        const std::string script = "import sys, xlwt\n"
                                   "from odf.opendocument import OpenDocumentSpreadsheet\n"
                                   "from odf.table import Table, TableRow, TableCell\n"
                                   "from odf.text import P\n"
                                   "stem, sheet = sys.argv[1], sys.argv[2]\n"
                                   "rows = " + literal + "\n"
                                   "wb = xlwt.Workbook(); ws = wb.add_sheet(sheet)\n"
                                   "for r, row in enumerate(rows):\n"
                                   "    for c, v in enumerate(row): ws.write(r, c, v)\n"
                                   "wb.save(stem + '.xls')\n"
                                   "doc = OpenDocumentSpreadsheet(); t = Table(name=sheet)\n"
                                   "for row in rows:\n"
                                   "    tr = TableRow()\n"
                                   "    for v in row:\n"
                                   "        tc = TableCell(valuetype='string'); tc.addElement(P(text=v)); tr.addElement(tc)\n"
                                   "    t.addElement(tr)\n"
                                   "doc.spreadsheet.addElement(t); doc.save(stem + '.ods')\n";
        const std::string scriptPath = folder + "/make-" + stem + ".py";
        std::ofstream(scriptPath) << script;
        EXPECT_EQ(std::system(("/usr/bin/python3 " + scriptPath + " " + folder + "/" + stem + " " + sheet).c_str()), 0);
        paths.push_back(folder + "/" + stem + ".xls");
        paths.push_back(folder + "/" + stem + ".ods");
        return paths;
    }

    void runDialog(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
        });
    }

    static Step act(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    static Step press(const tyxButton& (Dialog::*button)() const)
    {
        return click<Dialog>([button](Dialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // The combo box's item chosen as a click in its list would choose it.
    static void chooseType(Dialog& d, const tyxString& text)
    {
        ASSERT_TRUE(d.getImportTypeBox().setSelectedText(text));
        SelectionEvent event;
        event.setSourceId(d.getImportTypeBox().getId());
        d.selectionChanged(event);
    }
    static Step type(const char16_t* text)
    {
        return act([text](Dialog& d) { chooseType(d, text); });
    }
    // A path for the next open-file dialog, then the press that opens it.
    Step choose(const tyxButton& (Dialog::*button)() const, const std::string& path)
    {
        const Step pressing = press(button);
        return [this, path, pressing](tyxWindow& w, native::WindowHandle h) {
            chosenPaths.push_back(path);
            pressing(w, h);
        };
    }
    Step chooseText(const std::string& path) { return choose(&Dialog::getTextFileButton, path); }
    Step chooseWorkbook(const std::string& path) { return choose(&Dialog::getWorkbookButton, path); }

    // The mapping grid's row of that caption gets the text as typed, with the change event
    // the grid raises for a typed cell.
    static void map(Dialog& d, const tyxString& caption, const tyxString& text)
    {
        tyxGridCache& grid = d.getMappingGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString shown;
            grid.getCellText(row, u"TargetColumnName", shown);
            if (shown != caption)
                continue;
            tyxString old;
            grid.getCellText(row, u"SourceColumnNo", old);
            ASSERT_TRUE(grid.setCellText(row, u"SourceColumnNo", text));
            ChangeEvent event;
            event.setSourceId(grid.getId());
            event.row = row;
            event.column = 1;
            event.oldText = old;
            event.newText = text;
            d.dataChanged(event);
            return;
        }
        ADD_FAILURE() << "no mapping row " << caption.toUtf8();
    }
    static Step mapping(std::vector<std::pair<tyxString, tyxString>> numbers)
    {
        return act([numbers](Dialog& d) {
            for (const auto& [caption, text] : numbers)
                map(d, caption, text);
        });
    }
    static std::string cell(tyxGridCache& grid, std::int64_t row, const tyxString& column)
    {
        tyxString text;
        grid.getCellText(row, column, text);
        return text.toUtf8();
    }
    // The data grid as "caption=..." per column, then each row's cells joined by "|".
    static std::vector<std::string> dataRows(Dialog& d)
    {
        tyxGridCache& grid = d.getDataGrid();
        std::vector<std::string> out;
        std::string header;
        // The columns shown; the hidden ones keep where each row came from.
        for (int c = 0; c < grid.getColumnCount(); ++c)
            if (grid.getColumn(c)->visible)
                header += (header.empty() ? "" : "|") + grid.getColumn(c)->caption.toUtf8();
        out.push_back(header);
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (int c = 0; c < grid.getColumnCount(); ++c)
                if (grid.getColumn(c)->visible)
                    line += (c ? "|" : "") + cell(grid, row, grid.getColumn(c)->name);
            out.push_back(line);
        }
        return out;
    }
    static std::string card(Dialog& d) { return d.getCards().getCurrentCardName().toUtf8(); }

    // The customers' required four mapped to the first four source columns.
    static Step mapCustomerNames()
    {
        return mapping({{u"FIRST NAME", u"1"}, {u"LAST NAME", u"2"}, {u"ADDRESS LINE 1", u"3"},
                        {u"ADDRESS LINE 2", u"4"}});
    }

    std::deque<std::string> chosenPaths;
    std::vector<std::string> chooserRequests;
};

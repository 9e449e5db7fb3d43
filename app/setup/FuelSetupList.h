#pragma once
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/widgets/tyxListDialog.h"

#include <array>
#include <vector>

// The active rows of one forecourt table with Add, Edit and Delete. Every change is written
// at once and put into its list row; the table is read only when the list is made. A failed
// save or deactivation leaves the list as it was, without a message.
template <class Record, class Entry>
class FuelSetupList : public tyxListDialog {
public:
    // What sets one forecourt list apart from the others: its texts, the two columns it shows,
    // its duplicate test and how a row goes into its entry dialog and back.
    struct Table {
        struct Column {
            const char16_t* caption;
            const char16_t* name;
            int weight;
            // A flag column, shown "Y" or "N".
            bool yesNo = false;
        };
        using Shown = std::array<tyxString, 2>;

        const char16_t* title;
        const char16_t* caption;
        std::array<Column, 2> columns;
        const char16_t* addRefused;
        const char16_t* addRefusedTitle;
        const char16_t* editRefused;
        const char16_t* editRefusedTitle;
        const char16_t* editNothingSelected;
        const char16_t* deleteNothingSelected;
        const char16_t* deleteQuestion;
        // The finder of the duplicate test (active rows only) and the entered value it takes.
        int (Record::*findByKey)(const tyxString&);
        tyxString Entry::*enteredKey;
        // Fills an entry dialog from a stored row, for an edit.
        void (*toEntry)(const Record& record, Entry& entry);
        // Copies an accepted entry into the record to save.
        void (*toRecord)(const Entry& entry, Record& record);
        // The two shown values of a saved record.
        Shown (*shown)(const Record& record);
    };

    explicit FuelSetupList(const Table& table_) : table(table_)
    {
        grid.setCaption(table.caption);
        for (const typename Table::Column& column : table.columns)
            addTextColumn(column.name, column.caption, column.weight);
        addTextColumn(u"itemid", u"itemid", 1, false);
        setEnterAccepts(1);
        setEscapeCancels(1);
        loadRows();
    }

    void windowOpened(WindowEvent&) override
    {
        setTitle(table.title);
        setSize(600, 400);
        setCentered(1);
        result = 0;
        layOutList();
    }

    void addItem() override
    {
        Entry entry;
        entry.showModal(this);
        if (!entry.accepted)
            return;
        Record existing;
        if ((existing.*table.findByKey)(entry.*table.enteredKey) == 1) {
            showErrorMessage(table.addRefused, table.addRefusedTitle);
            return;
        }
        Record record;
        record.clear();
        table.toRecord(entry, record);
        tyxString error;
        if (record.save(error) != 1)
            return;
        const std::int64_t row = grid.addRow();
        if (row < 0)
            return;
        fillRow(row, record);
    }

    void editItem() override
    {
        const std::int64_t row = selectedRow(table.editNothingSelected);
        if (row < 0)
            return;
        Record record;
        const tyxString key = rowKey(row);
        if (key.isEmpty() || record.findByUid(key) != 1)
            return;
        Entry entry;
        table.toEntry(record, entry);
        entry.showModal(this);
        if (!entry.accepted)
            return;
        Record existing;
        if ((existing.*table.findByKey)(entry.*table.enteredKey) == 1 &&
            !existing.getUid().equalsIgnoreCase(record.getUid())) {
            showErrorMessage(table.editRefused, table.editRefusedTitle);
            return;
        }
        table.toRecord(entry, record);
        tyxString error;
        if (record.save(error) != 1)
            return;
        fillRow(row, record);
    }

    void deleteItem() override
    {
        const std::int64_t row = selectedRow(table.deleteNothingSelected);
        if (row < 0)
            return;
        if (askQuestion(table.deleteQuestion, u"Confirm Deletion", 5) != AnswerYes)
            return;
        const tyxString key = rowKey(row);
        if (key.isEmpty() || Record::deactivate(key) != 1)
            return;
        grid.deleteRow(row);
        grid.repaint();
    }

private:
    // The active rows in the order read, the one changed last first; none when the table
    // cannot be read.
    void loadRows()
    {
        IDatabase* database = theApplication().getDatabase();
        if (database == nullptr)
            return;
        std::vector<std::vector<tyxString>> rows;
        if (database->selectRows(Record::getTableName(), {}, {u"tyxuid", table.columns[0].name, table.columns[1].name},
                                 tyxString(), 1, 0, rows) != 1)
            return;
        for (const std::vector<tyxString>& values : rows) {
            const std::int64_t row = grid.addRow();
            if (row < 0)
                continue;
            for (std::size_t i = 0; i < table.columns.size(); ++i) {
                const tyxString& stored = values[i + 1];
                grid.setCellText(row, table.columns[i].name,
                                 !table.columns[i].yesNo ? stored : stored.equalsIgnoreCase(u"Y") ? u"Y" : u"N");
            }
            grid.setCellText(row, u"itemid", values[0]);
        }
    }

    void fillRow(std::int64_t row, const Record& record)
    {
        const typename Table::Shown values = table.shown(record);
        for (std::size_t i = 0; i < table.columns.size(); ++i)
            grid.setCellText(row, table.columns[i].name, values[i]);
        grid.setCellText(row, u"itemid", record.getUid());
        grid.repaint();
    }

    const Table& table;
};

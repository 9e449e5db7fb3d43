#include "app/dashboards/QueryViewerDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = -1;
constexpr int centred = 4;

} // namespace

QueryViewerDialog::QueryViewerDialog(const tyxString& sql, SqlParameters values)
    : query(sql), parameters(std::move(values))
{
    setEscapeCancels(1);
    setSize(1000, 400);
    grid.setRowNumbersVisible(false);
}

QueryViewerDialog::~QueryViewerDialog() = default;

void QueryViewerDialog::addColumn(const tyxString& key, const tyxString& caption, int width, int kind)
{
    grid.addColumn(key, caption, width, centred, false, kind);
    keys.push_back(key);
}

void QueryViewerDialog::setColumnLookup(const tyxString& column, const tyxString& table, const tyxString& keyColumn,
                                        const tyxString& displayColumn)
{
    grid.setLookupColumn(column, table, keyColumn, displayColumn);
}

void QueryViewerDialog::windowOpened(WindowEvent&)
{
    setSize(1000, 400);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content != nullptr && !built) {
        built = 1;
        cancelButton.setText(u"Cancel");
        cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
        okButton.setText(u"OK");
        okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
        cancelButton.setActionHandler(this);
        okButton.setActionHandler(this);
        content->setInsets(20, 20, 20, 20);
        for (int width : {fill, 80, 80})
            content->addColumn(width);
        for (int height : {fill, 10, 30})
            content->addRow(height);
        content->add(&grid, 0, 0, 3, 1);
        content->add(&okButton, 1, 2);
        content->add(&cancelButton, 2, 2);
    }
    grid.setCaption(getTitle());
    if (!keys.empty())
        grid.createCacheTable();
    loadRows();
    setFocusedComponent(&grid);
}

void QueryViewerDialog::loadRows()
{
    grid.removeAllRows();
    IDatabase* db = theApplication().getDatabase();
    if (query.isEmpty() || keys.empty() || !db || !grid.isOpen())
        return;
    ReadOnlyCursor cursor;
    // The statement may come from a report definition or a caller's text: it must only read.
    cursor.setReadOnly(true);
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), query, parameters))
        return;
    tyxString value;
    while (cursor.next()) {
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        for (const tyxString& key : keys)
            if (cursor.getFieldValue(value, key) && !value.isEmpty())
                grid.setCellText(row, key, value);
        grid.saveRow();
    }
    cursor.close();
    grid.repaint();
}

void QueryViewerDialog::closeWithOk()
{
    result = 1;
    close();
}

void QueryViewerDialog::closeWithCancel()
{
    result = 0;
    close();
}

void QueryViewerDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        closeWithOk();
    else if (event.sourceId == cancelButton.getId())
        closeWithCancel();
}

void QueryViewerDialog::onAccept() { closeWithOk(); }

void QueryViewerDialog::onCancel() { closeWithCancel(); }

void QueryViewerDialog::mouseEvent(MouseEvent&) {}

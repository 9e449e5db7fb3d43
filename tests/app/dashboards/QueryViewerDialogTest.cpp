// The query viewer over a real shop database and the scratch database's cache grid,
// driven modally: what the grid holds while it is open, and what OK and Cancel give.
#include "tests/app/search/SearchFixture.h"

#include "app/dashboards/QueryViewerDialog.h"
#include "framework/platform/VirtualKey.h"

namespace {

// Stores three refunds, then lets each test open the viewer through open(), which returns what was
// seen while the dialog was up, and compare the table through refunds() to prove that nothing was
// written.
class QueryViewer : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the insert
        // would otherwise run without a database.
        if (HasFatalFailure())
            return;
        // The doubled quote is SQL for the key K'A, which would break a statement built by pasting
        // the key in. F2 has no amount and an empty note, and F3 belongs to another customer so
        // that a missing filter would show.
        exec("INSERT INTO Refund (tyxuid, CustomerID, RefundAmount, RefundDate, Note) VALUES "
             "('F1', 'K''A', 2.5, '20260104', 'first'), ('F2', 'K''A', NULL, '20260105', ''), "
             "('F3', 'KB', 9, '20260106', 'other customer')");
    }

    struct Seen {
        std::string caption, rows, cacheTable;
        // Starts at -1, which neither OK (1) nor Cancel (0) gives, so a run that never reached the
        // end of the dialog is noticed.
        int result = -1;
    };
    // Opens a viewer with the columns, reads the grid while it is shown, then leaves by
    // the key or button the script ends with.
    Seen open(const tyxString& sql, SqlParameters values, const std::vector<const char16_t*>& columns,
              bool ok = true)
    {
        Seen seen;
        // Runs before the leaving step, while the dialog and its grid still exist. Results are
        // copied into seen as plain strings because the viewer is gone once the run ends.
        const Step look = [&seen, columns](tyxWindow& w, native::WindowHandle) {
            auto* viewer = dynamic_cast<QueryViewerDialog*>(&w);
            ASSERT_NE(viewer, nullptr);
            tyxGridCache& grid = viewer->getGrid();
            seen.caption = grid.getCaption().toUtf8();
            seen.cacheTable = grid.getCacheTableName().toUtf8();
            // Rows are joined by ";" and cells by "|", so two rows of two cells read "a|b;c|d".
            // The text is a fresh string for each cell, so a cell that yields nothing adds an
            // empty field rather than its neighbour's value.
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                seen.rows += row ? ";" : "";
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    tyxString text;
                    grid.getCellText(row, columns[c], text);
                    seen.rows += (c ? "|" : "") + text.toUtf8();
                }
            }
        };
        const Step leave =
            ok ? click<QueryViewerDialog>([](QueryViewerDialog& d) -> const tyxComponent& { return d.getOkButton(); })
               : click<QueryViewerDialog>(
                     [](QueryViewerDialog& d) -> const tyxComponent& { return d.getCancelButton(); });
        run({look, leave}, [&](tyxFrame& main) {
            QueryViewerDialog viewer(sql, std::move(values));
            // Columns are added before the dialog is shown. With an empty list this loop does
            // nothing, which is the case of the test without columns.
            for (const char16_t* column : columns)
                viewer.addColumn(column, tyxString(column) + u" caption", 1, 1);
            viewer.setTitle(u"Customer Refunds History");
            viewer.showModal(&main);
            seen.result = viewer.getResult();
        });
        return seen;
    }
    std::string refunds() const { return rows("SELECT tyxuid, RefundAmount FROM Refund ORDER BY tyxuid"); }
};

TEST_F(QueryViewer, ShowsTheRowsOfAReadWithItsKeyBound)
{
    // Descending dates put F2 of 5 January before F1 of 4 January. NotReturned is a column that
    // the query does not deliver.
    const Seen seen = open(u"SELECT * FROM Refund WHERE CustomerID = ? ORDER BY RefundDate DESC", {u"K'A"},
                           {u"RefundDate", u"RefundAmount", u"Note", u"NotReturned"});
    EXPECT_EQ(seen.caption, "Customer Refunds History");
    // The NULL amount, the empty note and the key the query lacks leave their cells empty.
    EXPECT_EQ(seen.rows, "20260105|||;20260104|2.5|first|");
    EXPECT_FALSE(seen.cacheTable.empty());
    EXPECT_EQ(seen.result, 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(QueryViewer, AnythingButAReadLeavesTheGridEmptyAndTheTableAlone)
{
    // Covers a plain write, a write behind a read, a write behind a WITH clause, a write that
    // returns rows, a read that fails and an empty text. Looking at the first word alone would let
    // the second and third through.
    const char16_t* statements[] = {
        u"DELETE FROM Refund",
        u"SELECT * FROM Refund; DELETE FROM Refund",
        u"WITH t AS (SELECT 1) DELETE FROM Refund",
        u"UPDATE Refund SET RefundAmount = 0 RETURNING tyxuid, RefundAmount",
        u"SELECT * FROM NoSuchTable",
        u"",
    };
    for (const char16_t* sql : statements) {
        SCOPED_TRACE(tyxString(sql).toUtf8());
        const Seen seen = open(sql, {}, {u"tyxuid", u"RefundAmount"}, false);
        EXPECT_EQ(seen.rows, "");
        EXPECT_EQ(seen.result, 0);
        // Checked after each statement, so the trace names the one that changed the table.
        EXPECT_EQ(refunds(), "F1|2.5;F2|<null>;F3|9");
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(QueryViewer, WithoutColumnsThereIsNoCacheTableAndNoRow)
{
    const Seen seen = open(u"SELECT * FROM Refund", {}, {});
    EXPECT_EQ(seen.cacheTable, "");
    EXPECT_EQ(seen.rows, "");
    EXPECT_EQ(seen.result, 1);
    EXPECT_TRUE(shown.empty()); // the grid's "no columns" box is never raised
}

TEST_F(QueryViewer, EnterAndEscapeCloseLikeTheButtons)
{
    struct Case {
        int key, result;
    };
    for (const Case& c : {Case{native::vk::returnKey, 1}, Case{native::vk::escape, 0}}) {
        int result = -1;
        run({pressKey(c.key)}, [&](tyxFrame& main) {
            QueryViewerDialog viewer(u"SELECT tyxuid FROM Refund");
            viewer.addColumn(u"tyxuid", u"Key", 1, 1);
            // Makes Return close the dialog with 1, as the OK button does. Escape needs no such
            // setting.
            viewer.setEnterAccepts(1);
            viewer.showModal(&main);
            result = viewer.getResult();
        });
        EXPECT_EQ(result, c.result);
    }
    EXPECT_EQ(refunds(), "F1|2.5;F2|<null>;F3|9");
}

} // namespace

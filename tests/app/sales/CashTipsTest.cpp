/*
 * Tests the list of reported cash tips and the dialog for entering one, against rows in the
 * CashTip table. The history tests insert rows directly through addTip, then refresh the panel or
 * delete through scripted clicks. The entry tests go through reportCashTip, which refuses the
 * administrator, shows the dialog and returns 1 once a tip has been saved. Dates are handled as
 * YYYYMMDD text and counted from today, so the results do not depend on the day of the run.
 */
#include "ShiftFixture.h"

#include "app/sales/App_CashTips.h"
#include "framework/core/DateTimeText.h"

namespace {

using Entry = App_CashTipEntryDialog;
using History = App_CashTipsDialog;

class CashTips : public ShiftFixture {
protected:
    void addTip(const std::string& key, const tyxString& date, const char* amount)
    {
        // Ann is both the one who reports and the one who was tipped. The amount goes in unquoted,
        // so it has to be a valid SQL number.
        exec("INSERT INTO CashTip (tyxuid, ReportedDate, ReportedByID, TippedEmployeeID, Amount, isActive) VALUES ('" +
             key + "','" + date.toUtf8() + "','" + annKey.toUtf8() + "','" + annKey.toUtf8() + "'," + amount + ",'Y')");
    }
    int report(std::vector<Step> script, tyxString& date, tyxString& error)
    {
        // Neither outcome of reportCashTip in these tests is -1, so a callback that did not run
        // would show up.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) { result = reportCashTip(&main, date, error); });
        return result;
    }
    static Step clickOk() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
};

TEST_F(CashTips, TheHistoryListsTheCurrentMonthOldestFirst)
{
    // The first six characters are year and month, so 20240315 gives 20240301.
    const tyxString today = todayYYYYMMDD(), first = today.left(6) + u"01";
    addTip("T-today", today, "4");
    addTip("T-first", first, "2");
    // Forty days back is before the start of the month on any day, as no month has more than 31.
    addTip("T-before", dayFromToday(-40), "8");
    addTip("T-tomorrow", dayFromToday(1), "16");
    App_CashTips panel;
    EXPECT_EQ(panel.getStartDate(), first);
    EXPECT_EQ(panel.getEndDate(), today);
    EXPECT_EQ(panel.getStartField().getText(), formatDateForDisplay(first));
    // On the first day of a month both tips share one date, and the expected order is then the one
    // they were added in.
    EXPECT_EQ(column(panel.getGrid(), u"tyxuid"), first == today ? "T-today,T-first" : "T-first,T-today");
    EXPECT_EQ(panel.getGrid().getCaption().toUtf8(),
              "C A S H   T I P S  -  " + formatDateForDisplay(first).toUtf8() + "-" + formatDateForDisplay(today).toUtf8());

    // A start after the end: an empty grid, both dates still in the caption.
    panel.setRange(dayFromToday(1), today);
    panel.refresh();
    EXPECT_EQ(panel.getGrid().getRowCount(), 0);
    EXPECT_NE(panel.getGrid().getCaption().indexOf(formatDateForDisplay(dayFromToday(1)), 0, 0), -1);
    // Tomorrow's tip appears once the end date is moved.
    panel.setRange(first, dayFromToday(1));
    panel.refresh();
    EXPECT_EQ(column(panel.getGrid(), u"tyxuid"), "T-first,T-today,T-tomorrow");
    EXPECT_EQ(column(panel.getGrid(), u"TippedEmployeeID"), annKey.toUtf8() + "," + annKey.toUtf8() + "," + annKey.toUtf8());
}

TEST_F(CashTips, DeleteAsksAndNeedsASelectedTip)
{
    addTip("T1", todayYYYYMMDD(), "4");
    addTip("T2", todayYYYYMMDD(), "5");
    int result = -1;
    // Delete is clicked three times. With no row selected it shows a message and asks nothing.
    // Answer 2 then keeps both rows, and answer 1 removes one. An answer is queued just before its
    // click, since the question is modal and waits for it.
    run({snapshot("cash_tips_history"),
         // No row to select in an empty range.
         with<History>([](History& d) {
             d.getPanel().setRange(dayFromToday(1), dayFromToday(1));
             d.getPanel().refresh();
         }),
         click<History>([](History& d) -> const tyxButton& { return d.getDeleteButton(); }),
         with<History>([](History& d) {
             d.getPanel().setRange(todayYYYYMMDD(), todayYYYYMMDD());
             d.getPanel().refresh();
             // Selected once for two clicks: the refused delete leaves the selection in place for
             // the next one.
             d.getPanel().getGrid().setSelectedRow(0);
         }),
         answerNext(2),
         click<History>([](History& d) -> const tyxButton& { return d.getDeleteButton(); }),
         with<History>([](History& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 2); }), answerNext(1),
         click<History>([](History& d) -> const tyxButton& { return d.getDeleteButton(); }),
         with<History>([](History& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Reported Cash Tips");
             EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 1);
         }),
         click<History>([](History& d) -> const tyxButton& { return d.getCloseButton(); })},
        [&](tyxFrame& main) {
            History history;
            history.showModal(&main);
            // Copied out here because the dialog is destroyed when the callback ends.
            result = history.getResult();
        });
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the cash tip you want to delete"}));
    // Nothing left in the queue means both questions were really asked.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_EQ(result, 1) << "Close sets the result";
    EXPECT_EQ(single("SELECT COUNT(*) FROM CashTip WHERE isActive<>'N'"), "1");
}

TEST_F(CashTips, ReportingATip)
{
    const tyxString today = todayYYYYMMDD();
    struct Case {
        const char* name;
        std::vector<Step> script;
        int result;
        std::vector<std::string> shown;
    };
    // The date is checked before the amount, so the first OK, with both still unset, complains
    // about the date alone. The second finds 0.01, which still counts as not set, and 0.02 passes.
    // A refusal keeps the dialog open for the next step.
    Case cases[] = {
        {"date, then an amount above 0.01",
         {with<Entry>([](Entry& d) {
              EXPECT_EQ(d.getTitle().toUtf8(), "Cash Tip Entry");
              EXPECT_EQ(d.getAmountField().getText().toUtf8(), "0.00");
              EXPECT_TRUE(d.getDateField().getText().isEmpty());
          }),
          clickOk(),
          with<Entry>([today](Entry& d) {
              d.setReportedDate(today);
              d.getAmountField().setText(u"0.01");
          }),
          clickOk(), with<Entry>([](Entry& d) { d.getAmountField().setText(u"0.02"); }), clickOk()},
         1,
         {": Reported date is not set", ": Amount is not set"}},
        {"cancelled", {click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); })}, 0, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // A cancelled entry must leave the date as it was, while the old error text has to be
        // cleared in both cases.
        tyxString date = u"kept", error = u"old";
        EXPECT_EQ(report(std::move(c.script), date, error), c.result);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(error.isEmpty()) << error.toUtf8();
        EXPECT_EQ(date.toUtf8(), c.result ? today.toUtf8() : "kept");
    }
    EXPECT_EQ(single("SELECT ReportedDate, ReportedByID, TippedEmployeeID, Amount FROM CashTip"),
              today.toUtf8() + "|" + annKey.toUtf8() + "|" + annKey.toUtf8() + "|0.02");

    // The administrator is refused before the dialog opens.
    theApplication().setCurrentUser(u"0", u"ADMIN", u"x");
    shown.clear();
    tyxString date, error;
    // The script is empty because no dialog opens that could take a step. The refusal arrives
    // through shown, and the result is 0 as for a cancelled entry.
    EXPECT_EQ(report({}, date, error), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": You must be logged in with your employee credentials in order to report your cash tips"}));
    // Still the one row from the accepted entry: neither the cancelled one nor the refused one
    // added any.
    EXPECT_EQ(single("SELECT COUNT(*) FROM CashTip"), "1");
}

} // namespace

#include "tests/app/reports/ReportsFixture.h"

#include "app/reports/ReportFrame.h"
#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxReportViewer.h"

#include <gtest/gtest.h>

namespace {

class ReportFrame : public ReportsFixture {};

TEST_F(ReportFrame, TheStylesSetFontSizeWeightAndColours)
{
    struct Case {
        ReportStyle style;
        int size;
        int bold;
        tyxColor text;
    };
    const tyxColor grey(92, 92, 92);
    for (const Case& c : {Case{ReportStyle::title, 16, 1, grey}, Case{ReportStyle::statics, 12, 1, grey},
                          Case{ReportStyle::data, 9, 0, defaultWindowTextColor()},
                          Case{ReportStyle::printed, 12, 0, tyxColor(0, 0, 0)}}) {
        const PrintCell cell = reportCell(u"x", 3, reportAlign::right, reportFormat::amount, c.style);
        EXPECT_EQ(cell.fontFace.toUtf8(), "ARIAL");
        EXPECT_EQ(cell.fontSize, c.size);
        EXPECT_EQ(cell.bold, c.bold);
        EXPECT_EQ(cell.italic + cell.boxed + cell.underlined, 0);
        EXPECT_EQ(cell.textColor.toString().toUtf8(), c.text.toString().toUtf8());
        EXPECT_EQ(cell.background.toString().toUtf8(), defaultWindowColor().toString().toUtf8());
        EXPECT_EQ(cell.relativeWidth, 3);
        EXPECT_EQ(cell.alignment, reportAlign::right);
        EXPECT_EQ(cell.valueType, reportFormat::amount);
    }
}

TEST_F(ReportFrame, AFiguresReportHasItsHeadARuleAndThreeCellsPerFigure)
{
    tyxReportViewer viewer;
    addReportHead(viewer, u"TITLE", u"20260101", u"20261231");
    addRuleRow(viewer);
    addFigureRow(viewer, u"Sales Total: ", reportAmount(10.005));
    const auto& rows = viewer.getStaticRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].cells.at(0).text.toUtf8(), "TITLE");
    EXPECT_EQ(rows[0].cells.at(0).alignment, reportAlign::centre);
    EXPECT_TRUE(rows[1].cells.empty());
    EXPECT_EQ(rows[2].cells.at(0).alignment, reportAlign::right);
    EXPECT_TRUE(rows[3].cells.empty());
    EXPECT_EQ(rows[4].separator, 1);
    ASSERT_EQ(rows[5].cells.size(), 3u);
    EXPECT_EQ(rows[5].cells[0].relativeWidth, 50);
    EXPECT_EQ(rows[5].cells[1].relativeWidth, 15);
    EXPECT_EQ(rows[5].cells[1].text.toUtf8(), "10.01");
    EXPECT_EQ(rows[5].cells[2].relativeWidth, 35);
}

} // namespace

/*
 * Applies form layouts written as data to empty table panels and reads back what the panels then
 * hold. The chained calls on tyxFormLayout collect columns, rows, fields and loose cells, and
 * applyTo hands them to a panel. After that the panel's lists give the sizes, and the position
 * stored in a component gives its cell. Captions are made by the layout itself, so they are found
 * through captionOf with their control as the key.
 */
#include "WindowFixture.h"

#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

namespace {

class FormLayout : public WindowFixture {};

TEST_F(FormLayout, PlacesCaptionsControlsAndCellsWhereTheDataSays)
{
    tyxTextField name, telephone;
    tyxButton save;
    tyxTablePanel panel;
    tyxFormLayout form;
    // One row of 25 and two repeated rows of 30 make three rows, so row 2 is 30 high. The last 0
    // of the telephone entry sets its caption's alignment.
    form.insets(20)
        .columns({180, 150, tyxFormLayout::fill})
        .rows({25})
        .repeatRows(2, 30)
        .fields({{0, u"Name:", &name, 2}, {1, u"Telephone:", &telephone, 1, 0, 0}})
        .cells({{&save, 2, 2}});
    form.applyTo(panel);

    ASSERT_EQ(panel.getColumns().size(), 3U);
    ASSERT_EQ(panel.getRows().size(), 3U);
    EXPECT_EQ(panel.getRows()[2].requestedSize, 30);

    struct Placed {
        const tyxComponent* component;
        int column, row, columnSpan;
    };
    tyxLabel* nameCaption = form.captionOf(&name);
    tyxLabel* telephoneCaption = form.captionOf(&telephone);
    ASSERT_NE(nameCaption, nullptr);
    ASSERT_NE(telephoneCaption, nullptr);
    EXPECT_EQ(nameCaption->getText(), tyxString(u"Name:"));
    EXPECT_EQ(telephoneCaption->getAlignment(), 0);
    // A field's caption goes in column 0 and its control in column 1. The span of 2 given for the
    // name widens the control, not the caption.
    for (const Placed& expected : {Placed{nameCaption, 0, 0, 1}, Placed{&name, 1, 0, 2},
                                   Placed{telephoneCaption, 0, 1, 1}, Placed{&telephone, 1, 1, 1},
                                   Placed{&save, 2, 2, 1}}) {
        EXPECT_EQ(expected.component->getLayoutColumn(), expected.column);
        EXPECT_EQ(expected.component->getLayoutRow(), expected.row);
        EXPECT_EQ(expected.component->getLayoutColumnSpan(), expected.columnSpan);
    }
    // Two captions, two fields and the button.
    EXPECT_EQ(static_cast<int>(panel.getChildren().size()), 5);

    // A window opened again applies the same layout: no second set of columns or cells.
    form.applyTo(panel);
    EXPECT_EQ(panel.getColumns().size(), 3U);
    EXPECT_EQ(static_cast<int>(panel.getChildren().size()), 5);
}

// A narrow panel's captions stand over their controls, left-aligned unless given.
TEST_F(FormLayout, CaptionsAboveStandInTheRowOverTheirControl)
{
    tyxTextField weight, size;
    tyxTablePanel panel;
    tyxFormLayout form;
    // The row given is the caption's and the control takes the next one: row 2 puts the Size
    // caption in row 2 and its field in row 3, so two fields need four rows. Here the span of 2
    // widens the caption as well as the control.
    form.columns({tyxFormLayout::fill, 40})
        .repeatRows(4, 30)
        .captionsAbove({{0, u"Weight:", &weight}, {2, u"Size:", &size, 2, 0, 2}})
        .applyTo(panel);
    tyxLabel* weightCaption = form.captionOf(&weight);
    tyxLabel* sizeCaption = form.captionOf(&size);
    ASSERT_NE(weightCaption, nullptr);
    ASSERT_NE(sizeCaption, nullptr);
    EXPECT_EQ(weightCaption->getAlignment(), 0);
    EXPECT_EQ(sizeCaption->getAlignment(), 2);
    struct Placed {
        const tyxComponent* component;
        int column, row, columnSpan;
    };
    for (const Placed& expected : {Placed{weightCaption, 0, 0, 1}, Placed{&weight, 0, 1, 1},
                                   Placed{sizeCaption, 0, 2, 2}, Placed{&size, 0, 3, 2}}) {
        EXPECT_EQ(expected.component->getLayoutColumn(), expected.column);
        EXPECT_EQ(expected.component->getLayoutRow(), expected.row);
        EXPECT_EQ(expected.component->getLayoutColumnSpan(), expected.columnSpan);
    }
    EXPECT_EQ(static_cast<int>(panel.getChildren().size()), 4);
}

// A filling column may carry a cap; the columns around it keep their order and widths.
TEST_F(FormLayout, AFillColumnWithACapKeepsItsPlaceAmongTheOthers)
{
    tyxTablePanel panel;
    tyxFormLayout form;
    // Later calls append to the columns already given, so the four end up in call order.
    form.columns({tyxFormLayout::fill}).fillColumn(450).columns({5, 170}).applyTo(panel);
    struct Expected {
        bool filling;
        int width;
        int cap;
    };
    // The width of a filling column is a placeholder that the loop doesn't compare, since
    // requestedSize then holds fillMarker. Columns without a cap report 0.
    const Expected expected[] = {{true, 0, 0}, {true, 0, 450}, {false, 5, 0}, {false, 170, 0}};
    ASSERT_EQ(panel.getColumns().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const tyxTablePanelColumn& column = panel.getColumns()[i];
        EXPECT_EQ(column.requestedSize == tyxTablePanel::fillMarker, expected[i].filling);
        if (!expected[i].filling) {
            EXPECT_EQ(column.requestedSize, expected[i].width);
        }
        EXPECT_EQ(column.maxFillSize, expected[i].cap);
    }
}

} // namespace

/*
 * Lets the user pick one whole number by pressing a button in a grid. The constructor settles the
 * bounds and fills the grid, a press only stores its number in chosen, and validateInput decides
 * whether that choice may stand. The minimum is never negative once settled, so the -1 that
 * fillNumbers puts in chosen means nothing is chosen.
 */
#include "framework/widgets/tyxPickNumberDialog.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int largestNumber = 100;

} // namespace

tyxPickNumberDialog::tyxPickNumberDialog(int minimumValue, int maximumValue, const tyxString& nounText)
    : noun(nounText.isEmpty() ? tyxString(u"number") : nounText), minimum(minimumValue), maximum(maximumValue)
{
    // The cap comes first because the next test compares with the capped value: 150 to 200 becomes
    // 150 to 100, then 0 to 100.
    if (maximum > largestNumber)
        maximum = largestNumber;
    if (minimum < 0 || minimum > maximum)
        minimum = 0;
    fillNumbers();
}

void tyxPickNumberDialog::gridShapeFor(int count, int& outColumns, int& outRows)
{
    outColumns = 10;
    outRows = 10;
    // Takes a row from a square shape and a column from any other, until the next step would hold
    // fewer than count: 11 ends at 4 x 3, since 3 x 3 has only 9 places.
    while (outColumns * outRows > count) {
        const int candidateColumns = outColumns > outRows ? outColumns - 1 : outColumns;
        const int candidateRows = outColumns > outRows ? outRows : outRows - 1;
        if (candidateColumns * candidateRows < count)
            return;
        outColumns = candidateColumns;
        outRows = candidateRows;
    }
}

void tyxPickNumberDialog::fillNumbers()
{
    chosen = -1;
    grid.removeAllButtons();
    if (minimum < maximum) {
        gridShapeFor(maximum - minimum + 1, columns, rows);
    } else {
        columns = 1;
        rows = 1;
    }
    // The buttons have no picture: beside the picture box the caption would get no room.
    grid.setImageTextLayout(1);
    grid.setColumnCount(columns);
    grid.setRowCount(rows);
    // Equal bounds still give one button, for the minimum itself.
    const int last = minimum < maximum ? maximum : minimum;
    for (int number = minimum; number <= last; ++number) {
        const tyxString text = tyxString::fromLong(number);
        grid.addButton(text, text, u"", defaultButtonColor(), defaultButtonTextColor());
    }
}

void tyxPickNumberDialog::buildContent(tyxTablePanel* panel)
{
    layOut(900, 605, {-1, 100, 100}, {-1, 10, 30});
    panel->setInsets(20, 20, 20, 20);
    panel->add(&grid, 0, 0, 3, 1);
    panel->add(&okButton, 1, 2, 1, 1);
    panel->add(&cancelButton, 2, 2, 1, 1);
}

void tyxPickNumberDialog::windowOpened(WindowEvent& event)
{
    tyxValueDialog::windowOpened(event);
    grid.setFireOnPress(true);
    grid.setTitle(getTitle());
    grid.setActionHandler(this);
}

void tyxPickNumberDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == grid.getId()) {
        chosen = event.actionCommand.toLong();
        return;
    }
    tyxValueDialog::actionPerformed(event);
}

bool tyxPickNumberDialog::validateInput()
{
    if (chosen < minimum || chosen > maximum) {
        errorBox(this, tyxString(u"Please select a ") + noun, u"Nothing selected");
        return false;
    }
    return true;
}

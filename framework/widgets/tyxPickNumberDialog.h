#pragma once
#include "framework/ui/tyxValueDialog.h"
#include "framework/widgets/tyxButtonGrid.h"

// A whole number from a short range (at most 0 to 100) shown as a grid of buttons no
// larger than the count needs. A press chooses; OK needs a choice.
class tyxPickNumberDialog : public tyxValueDialog {
public:
    // A maximum above 100 becomes 100; a minimum below 0 or above the maximum becomes 0.
    tyxPickNumberDialog(int minimum, int maximum, const tyxString& noun);

    tyxButtonGrid& getGrid() { return grid; }
    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    int getChosen() const { return chosen; }
    int getColumnCount() const { return columns; }
    int getRowCount() const { return rows; }

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    // The smallest shape, from 10 x 10 down, that holds count buttons.
    static void gridShapeFor(int count, int& columns, int& rows);

protected:
    void buildContent(tyxTablePanel* panel) override;
    bool validateInput() override;

private:
    void fillNumbers();

    tyxButtonGrid grid;
    tyxString noun;
    int minimum;
    int maximum;
    int chosen = -1;
    int columns = 1;
    int rows = 1;
};

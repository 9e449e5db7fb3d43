#pragma once
#include "framework/core/tyxColor.h"
#include "framework/ui/tyxColorChart.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// A colour by palette or by red, green and blue numbers, with a preview. A palette pick
// fills the numbers; each number must be a whole number from 0 to 255.
class tyxGetColorDialog : public tyxValueDialog, public tyxSelectionHandler, public tyxDataChangeHandler {
public:
    tyxGetColorDialog();
    tyxColor getColor() const { return color; }
    // A typed component: a whole number of at most three digits (blanks around allowed),
    // else -1 (empty, a sign, letters, more digits).
    static int readComponent(const tyxString& text);

    tyxColorChart& getChart() { return chart; }
    tyxTextField& getField(int component) { return fields[component]; }
    const tyxLabel& getPreview() const { return preview; }

    void selectionChanged(SelectionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;

protected:
    void buildContent(tyxTablePanel* panel) override;
    void prepare() override;
    bool validateInput() override;

private:
    void showPreview();

    tyxColorChart chart;
    tyxTextField fields[3];
    tyxLabel preview;
    tyxColor color{0, 0, 0};
};

#pragma once
#include "framework/ui/tyxValueDialog.h"
#include "framework/widgets/tyxTimeSelector.h"

// A time of day under a prompt; the answer is HHMM on the 24-hour clock.
class tyxGetTimeDialog : public tyxValueDialog {
public:
    tyxGetTimeDialog();

    tyxTimeSelector& getSelector() { return selector; }
    void setTitleText(const tyxString& text) { titleText = text; }
    void windowOpened(WindowEvent& event) override;

    tyxString time;

protected:
    void buildContent(tyxTablePanel* panel) override;
    void storeResult() override;

private:
    tyxString titleText;
    tyxTimeSelector selector;
};

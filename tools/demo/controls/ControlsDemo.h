#pragma once
#include "ControlsDemoDialog.h"

#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxCaptionBar.h"
#include "framework/ui/tyxCaptionBarListener.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxStatusBar.h"
#include "framework/ui/tyxTablePanel.h"

#include <array>

// The controls page of the demo, one card: a caption bar over a side button menu and a
// form of labels, separators, buttons and check boxes, with a status bar that reports
// what was clicked. "Close Sale..." opens a modal dialog. Everything reports to the page.
class ControlsPage : public tyxTablePanel, public tyxActionHandler, public tyxCaptionBarListener {
public:
    ControlsPage();
    ~ControlsPage() override;

    // Opens the page's modal dialog over its window (the demo's F-key can call it too).
    void openDialog();

    void actionPerformed(ActionEvent& event) override;
    void minimizeClicked() override;
    void maximizeClicked() override;
    void closeClicked() override;

private:
    void report(const tyxString& text);

    tyxCaptionBar captionBar;
    tyxButtonMenu sideMenu;
    tyxTablePanel form;
    tyxTablePanel buttonRow; // the buttons with gaps between them
    tyxStatusBar statusBar;
    tyxSeparator customerLine;
    tyxSeparator optionsLine;
    std::array<tyxLabel, 3> captions;
    std::array<tyxLabel, 3> values;
    tyxCheckBox taxable;
    tyxCheckBox member;
    tyxCheckBox disabledBox;
    tyxButton saveButton;
    tyxButton dialogButton;
    tyxButton disabledButton;
};

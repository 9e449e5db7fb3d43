#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxColorChart.h"
#include "framework/ui/tyxColorChooserField.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxPicture.h"
#include "framework/ui/tyxRadioButton.h"
#include "framework/ui/tyxRearranger.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxStatusBar.h"
#include "framework/ui/tyxTabbedPane.h"
#include "framework/ui/tyxTablePanel.h"

#include <array>
#include <functional>
#include <string>

// The colour field of the page, which tells the page what it holds after each press.
class PanelsColorField : public tyxColorChooserField {
public:
    std::function<void(const tyxColor&)> onChosen;
    void mousePressed(MouseEvent& event) override;
};

// The panels page of the demo, one card: a tabbed pane with more tabs than fit, whose
// first tab holds a row radio group, two picture fields (one with a picture, one empty),
// a colour field, a colour chart, a rearranger and a "Show tip" button; every answer goes
// to the status bar and, for the smoke test, to standard output.
class PanelsPage : public tyxTablePanel, public tyxActionHandler, public tyxSelectionHandler {
public:
    explicit PanelsPage(const std::string& imagesFolder);
    ~PanelsPage() override;

    enum class Picture { card, fileDialog, colorDialog };
    // Headless pictures: the card, or the file or colour dialog over the frame.
    void writePicture(Picture what, tyxWindow& frame, const std::string& path);

    void actionPerformed(ActionEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;

private:
    void report(const tyxString& text);

    std::string images;
    tyxTabbedPane tabs;
    tyxTablePanel fieldsTab;
    std::array<tyxTablePanel, 13> otherTabs;
    std::array<tyxLabel, 13> otherLabels;
    tyxLabel portLabel;
    tyxRadioButton port;
    tyxPicture picture;
    tyxPicture emptyPicture;
    PanelsColorField colorField;
    tyxColorChart chart;
    tyxRearranger order;
    tyxButton tipButton;
    tyxButton browseButton;
    tyxStatusBar statusBar;
};

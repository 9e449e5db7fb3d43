#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"

class App_HistoryPanel;

// The 1200 x 720 dialog round a history panel: the panel over a Close button, and an
// optional button of the subclass on the left. Only Close sets the result flag; Enter and
// Escape go to the focused control. closeWidth lets the Close button line up under a
// panel's right-hand column (a command menu) of another width.
class App_HistoryDialog : public tyxDialog {
public:
    App_HistoryDialog(const char16_t* title, App_HistoryPanel& panel, tyxButton* leftButton = nullptr,
                      int closeWidth = 120);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    void closeWithOk();
    void closeWithCancel();
    int getResult() const { return result; }
    const tyxButton& getCloseButton() const { return closeButton; }

protected:
    virtual void onCommand(ActionEvent&) {}

private:
    void buildUi();

    const char16_t* const title;
    App_HistoryPanel& panel;
    tyxButton* const leftButton;
    const int closeWidth;
    tyxButton closeButton;
    int result = 0;
    int built = 0;
};

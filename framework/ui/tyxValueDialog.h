#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"

#include <initializer_list>

class tyxTablePanel;

// The shape every standard value dialog shares: a prompt, its inputs, OK and Cancel with
// their pictures, and a result flag that only a passed validation sets. Subclasses lay
// out their inputs in buildContent, refuse a value in validateInput (showing their own
// warning) and copy it out in storeResult. Cancel, Escape and the close box leave the
// result 0 and change no value.
class tyxValueDialog : public tyxDialog {
public:
    int getResult() const { return result; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    void setPrompt(const tyxString& text) { prompt = text; }

    // Runs the dialog over parent (the main frame when null); true when accepted.
    bool run(tyxComponent* opener);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

protected:
    explicit tyxValueDialog(bool acceptsEnter = true);

    // Size, insets, columns (-1 fills) and rows of the content panel.
    void layOut(int width, int height, std::initializer_list<int> columns, std::initializer_list<int> rowHeights);
    // Once, at the first opening.
    virtual void buildContent(tyxTablePanel* panel) = 0;
    // At every opening, after buildContent.
    virtual void prepare() {}
    virtual bool validateInput() { return true; }
    virtual void storeResult() {}
    virtual void clearResult() {}

    tyxString prompt;
    tyxLabel promptLabel;
    tyxButton okButton;
    tyxButton cancelButton;
    int result = 0;

private:
    void accept();
    int built = 0;
};

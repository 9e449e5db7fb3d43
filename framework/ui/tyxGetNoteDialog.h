#pragma once
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxValueDialog.h"

// A multi-line note. Enter belongs to the text area (a new line); OK accepts, and the
// note comes back with its lines joined by CR LF.
class tyxGetNoteDialog : public tyxValueDialog {
public:
    tyxGetNoteDialog();
    void setNote(const tyxString& text) { note = text; }
    tyxString getNote() const { return note; }
    tyxTextArea& getTextArea() { return area; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    void prepare() override;
    void storeResult() override;
    void clearResult() override;

private:
    tyxTextArea area;
    tyxString note;
};

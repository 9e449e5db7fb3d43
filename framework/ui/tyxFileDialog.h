#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFileBrowser.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

#include <vector>

// "Browse": one file browser with OK and Cancel; in file mode also a "File Name:" field.
// OK, or a double click on a file, accepts when there is a result; otherwise a warning
// says nothing was chosen and the dialog stays. Cancel and the close box leave accepted 0.
class tyxFileDialog : public tyxDialog {
public:
    tyxFileDialog();
    ~tyxFileDialog() override;

    void setMultiSelect(bool flag) { browser.setMultiSelect(flag); }
    void setFolderMode(bool flag);
    void getSelectedPaths(std::vector<tyxString>& paths) const { browser.getSelectedPaths(paths); }
    // File mode: a name typed in the field is the result, taken against the folder shown
    // when it has no folder of its own; without one the file under the cursor is.
    void setTypedName(const tyxString& name) { nameField.setText(name); }
    tyxString getChosenFile() const;
    // The caption instead of "Browse".
    void setCaption(const tyxString& text) { caption = text; }

    int accepted = 0;

    tyxFileBrowser& getBrowser() { return browser; }
    tyxTextField& getNameField() { return nameField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void accept();
    tyxString typedPath() const;

    tyxFileBrowser browser;
    tyxLabel nameLabel;
    tyxTextField nameField;
    tyxButton okButton;
    tyxButton cancelButton;
    int folderMode = 0;
    int built = 0;
    tyxString caption = u"Browse";
};

// Shows this dialog for tyxFile::chooseFileToOpen (and everything else below the user
// interface that asks for a file). Headless, the next queued answer decides: code 1 with
// the path, anything else cancels. Start-up and fixtures call it once.
void installFileChooserHook();

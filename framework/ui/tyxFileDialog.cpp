#include "framework/ui/tyxFileDialog.h"

#include "framework/core/FileChooserHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

tyxFileDialog::tyxFileDialog()
{
    browser.setActionHandler(this);
}

tyxFileDialog::~tyxFileDialog() = default;

void tyxFileDialog::setFolderMode(bool flag)
{
    folderMode = flag ? 1 : 0;
    browser.setFolderMode(flag);
}

tyxString tyxFileDialog::typedPath() const
{
    tyxString name = nameField.getText();
    name.trim();
    if (folderMode || name.isEmpty())
        return {};
    if (name.startsWith(u"/", 1))
        return name;
    tyxString folder = browser.getCurrentFolder();
    if (folder.isEmpty())
        return {}; // the drive list is no folder to put a name in
    if (!folder.endsWith(u"/", 1))
        folder += u"/";
    return folder + name;
}

tyxString tyxFileDialog::getChosenFile() const
{
    const tyxString typed = typedPath();
    if (!typed.isEmpty())
        return typed;
    std::vector<tyxString> paths;
    browser.getSelectedPaths(paths);
    return paths.empty() ? tyxString() : paths.front();
}

void tyxFileDialog::windowOpened(WindowEvent&)
{
    setSize(800, 520);
    setTitle(caption);
    setCentered(1);
    accepted = 0;
    if (built)
        return;
    built = 1;
    okButton.setText(u"OK");
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    nameLabel.setText(u"File Name:");
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    panel->setInsets(20, 20, 20, 20);
    for (const int width : {120, -1, 20, 100, 5, 100})
        panel->addColumn(width);
    panel->addRow(-1);
    panel->addRow(10);
    panel->addRow(30);
    panel->add(&browser, 0, 0, 6, 1);
    if (!folderMode) {
        panel->add(&nameLabel, 0, 2);
        panel->add(&nameField, 1, 2);
    }
    panel->add(&okButton, 3, 2);
    panel->add(&cancelButton, 5, 2);
    browser.setActionHandler(this);
}

void tyxFileDialog::accept()
{
    if (getChosenFile().isEmpty() && !folderMode) {
        showWarningMessage(u"No file(s) selected.", u"No selected file(s)");
        return;
    }
    std::vector<tyxString> paths;
    browser.getSelectedPaths(paths);
    if (folderMode && paths.empty()) {
        showWarningMessage(u"No file(s) selected.", u"No selected file(s)");
        return;
    }
    accepted = 1;
    close();
}

void tyxFileDialog::onAccept() { accept(); }

void tyxFileDialog::onCancel()
{
    accepted = 0;
    close();
}

void tyxFileDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == cancelButton.getId()) {
        onCancel();
        return;
    }
    if (event.sourceId == okButton.getId() || event.sourceId == browser.getId()) {
        // A double-clicked file is the choice, whatever was typed before.
        if (event.sourceId == browser.getId())
            nameField.setText(u"");
        accept();
    }
}

void installFileChooserHook()
{
    setFileChooserHook([](const FileChooserRequest& request, tyxString& path) {
        if (native::isHeadless()) {
            native::ModalAnswer answer;
            if (!native::takeModalAnswer(request.title.toUtf8() + ": choose a file", answer) || answer.code != 1 ||
                answer.text.empty())
                return false;
            path = utf8ToWide(answer.text);
            return true;
        }
        tyxFileDialog dialog;
        dialog.setCaption(request.title);
        if (!request.initialFolder.isEmpty())
            dialog.getBrowser().setFolder(request.initialFolder);
        dialog.setTypedName(request.initialName);
        tyxComponent* owner = request.owner != nullptr ? request.owner : theApplication().getMainFrame();
        if (dialog.showModal(owner) == 0 || dialog.accepted != 1)
            return false;
        path = dialog.getChosenFile();
        return !path.isEmpty();
    });
}

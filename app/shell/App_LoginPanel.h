#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxToolBar.h"

// The "Login" card: user name, password, Login and Exit (sent to the frame as 55000 and
// 55001), and the tool bar's "Rebuild Database" (7001) and "Export Database" (7002). Both
// tools ask the administrator password first: nothing here runs before a login without it.
class App_LoginPanel : public tyxTablePanel, public tyxActionHandler {
public:
    static constexpr int loginCommand = 55000;
    static constexpr int exitCommand = 55001;
    static constexpr int rebuildCommand = 7001;
    static constexpr int exportCommand = 7002;

    App_LoginPanel();
    ~App_LoginPanel() override;

    // Captions, the last user, the layout. Once, by the frame.
    void layoutLoginPanel(const tyxString& version);
    void actionPerformed(ActionEvent& event) override;

    // The version check's and the tool's rebuild; its texts go to the message label.
    void rebuildDatabase();
    // After a login or a logout: the last user stays, the password box is emptied.
    void showLastUser(const tyxString& userName);

    tyxTextField& getUserNameField() { return userNameField; }
    tyxTextField& getPasswordField() { return passwordField; }
    tyxButton& getLoginButton() { return loginButton; }
    tyxButton& getExitButton() { return exitButton; }
    tyxToolBar& getToolBar() { return toolBar; }
    tyxLabel& getMessageLabel() { return messageLabel; }

private:
    // The administrator password, asked before a tool runs; true when it was right.
    bool administratorConfirmed();
    void openExportMenu(const ActionEvent& event);

    tyxToolBar toolBar;
    tyxButton loginButton;
    tyxButton exitButton;
    tyxTablePanel formPanel;
    tyxString versionText;
    tyxLabel editionLabel;
    tyxLabel versionLabel;
    tyxLabel userNameCaption;
    tyxLabel passwordCaption;
    tyxLabel hintLabel;
    tyxLabel messageLabel;
    tyxTextField userNameField;
    tyxTextField passwordField;
};

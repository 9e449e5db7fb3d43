#pragma once
#include "app/shell/App_AdminPanel.h"
#include "app/shell/App_LoginPanel.h"
#include "app/shell/HomeDashboard.h"
#include "app/shell/IAppController.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxMenuBar.h"
#include "framework/ui/tyxStatusBar.h"
#include "framework/ui/tyxTablePanel.h"

#include <functional>
#include <memory>

// The program's one top-level window: the cards "Login", "Main" (the home dashboard and the
// status bar) and "Admin", the menu bar while someone is logged in, and the frame's
// commands.
class KeltoPOSMainFrame : public tyxFrame, public ExitEventListener, public AdminPanelListener, public IAppController {
public:
    static constexpr int productSetupCommand = 1;
    static constexpr int helpCommand = 1002;
    static constexpr int createMissingTablesCommand = 1022;
    static constexpr int backupCommand = 1023;
    static constexpr int restoreNoticeCommand = 1024;
    static constexpr int logoutCommand = 1026;
    static constexpr int quitCommand = 1027;

    KeltoPOSMainFrame();
    ~KeltoPOSMainFrame() override;

    // Called once the window is up and the start-up checks ran (tests act there).
    void setShownCallback(std::function<void(KeltoPOSMainFrame&)> callback) { shownCallback = std::move(callback); }

    void buildContent();
    void onCreateWindow();
    void showStartCard();
    // 1 after a successful login.
    int login();
    int readLogin(const tyxString& userName, const tyxString& password);
    void openHelpFile();

    void windowOpened(WindowEvent& event) override;
    void windowActivated(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void keyEnter(KeyEvent& event) override;
    void keyF1(KeyEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    void onExit(int componentId) override;
    void showAdministration() override;
    void logout() override;
    void quit() override;

    int isLoggedIn() const { return loggedIn; }
    App_LoginPanel& getLoginPanel() { return loginPanel; }
    tyxStatusBar& getStatusBar() { return statusBar; }
    tyxCardPanel& getCardPanel() { return cardPanel; }
    App_AdminPanel& getAdminPanel() { return adminPanel; }

private:
    void buildMenuBar(bool administrator);

    std::unique_ptr<tyxMenuBar> menuBar;
    tyxStatusBar statusBar;
    tyxCardPanel cardPanel;
    App_LoginPanel loginPanel;
    tyxTablePanel mainPage;
    App_AdminPanel adminPanel;
    std::unique_ptr<IHomeDashboard> dashboard;
    int loggedIn = 0;
    int activated = 0;
    std::function<void(KeltoPOSMainFrame&)> shownCallback;
};

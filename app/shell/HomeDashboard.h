#pragma once
#include <memory>

class AdminPanelListener;
class IAppController;
class tyxComponent;

// The "Main" card's dashboard as the frame sees it. The dashboards folder builds the real
// one and main installs its factory; without one the card holds an empty panel that
// always lets the frame close.
class IHomeDashboard {
public:
    virtual ~IHomeDashboard() = default;
    virtual tyxComponent* getPanel() = 0;
    // 0 refuses a logout or quit.
    virtual int canClose() = 0;
    virtual void refresh() = 0;
    // After each login.
    virtual void checkInitialSetup() = 0;
    virtual void setAdminPanelListener(AdminPanelListener* listener) = 0;
    virtual void setAppController(IAppController* controller) = 0;
};

using HomeDashboardFactory = std::unique_ptr<IHomeDashboard> (*)();
void setHomeDashboardFactory(HomeDashboardFactory factory);
// The installed dashboard, or the empty one.
std::unique_ptr<IHomeDashboard> createHomeDashboard();

// Run after every login once the current user is set (the sales code configures the
// gateway dispatch here); null for none.
using AfterLoginHook = void (*)();
void setAfterLoginHook(AfterLoginHook hook);
AfterLoginHook getAfterLoginHook();

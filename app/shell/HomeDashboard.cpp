/*
 * Holds two program-wide function pointers, the dashboard factory and the after-login hook, and
 * builds the dashboard from the first. The factory has to be installed before the main frame is
 * constructed, because the frame asks for its dashboard once, in its constructor.
 */
#include "app/shell/HomeDashboard.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

class EmptyDashboard : public IHomeDashboard {
public:
    EmptyDashboard()
    {
        panel.addColumn(-1);
        panel.addRow(-1);
    }
    tyxComponent* getPanel() override { return &panel; }
    int canClose() override { return 1; }
    void refresh() override {}
    void checkInitialSetup() override {}
    void setAdminPanelListener(AdminPanelListener*) override {}
    void setAppController(IAppController*) override {}

private:
    tyxTablePanel panel;
};

HomeDashboardFactory installedFactory = nullptr;
AfterLoginHook installedAfterLogin = nullptr;

} // namespace

void setHomeDashboardFactory(HomeDashboardFactory factory) { installedFactory = factory; }

std::unique_ptr<IHomeDashboard> createHomeDashboard()
{
    // A factory that returns null also falls through to the empty dashboard, so the caller gets an
    // object either way.
    if (installedFactory != nullptr)
        if (std::unique_ptr<IHomeDashboard> made = installedFactory())
            return made;
    return std::make_unique<EmptyDashboard>();
}

void setAfterLoginHook(AfterLoginHook hook) { installedAfterLogin = hook; }
AfterLoginHook getAfterLoginHook() { return installedAfterLogin; }

#pragma once

class ICustomerDashboard;
class tyxComponent;

// The dashboard of one edition as the home dashboard sees it: a table panel of its own
// that the home dashboard places under its tool bar, and the few calls below, which are
// all the home dashboard makes.
class IDashboard {
public:
    virtual ~IDashboard() = default;
    // The dashboard's panel (the dashboard itself).
    virtual tyxComponent* getPanel() = 0;
    // Once, after every dashboard was built. A dashboard that keeps its own selected
    // customer registers its listener here.
    virtual void setCustomerDashboard(ICustomerDashboard* customerDashboard) = 0;
    // After each login and on "Main Menu".
    virtual void showHome() {}
    // When the frame comes back from the administration card.
    virtual void refresh() {}
    virtual bool canClose() { return true; }
};

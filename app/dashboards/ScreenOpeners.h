#pragma once
#include <functional>

class tyxComponent;

// Screens of the folders above this one that the dashboards open. Those folders install an
// opener at start-up (main and the test fixtures); the opener runs its screen modally over
// parent. With none installed the command does nothing and shows no box.
enum class DashboardScreen {
    ReturnsWithReceipt,
    ReturnsNoReceipt,
    Layaway,
    KitchenMonitor,
    Quote,
    GiftCertificate,
};
constexpr int dashboardScreenCount = 6;

using ScreenOpener = std::function<void(tyxComponent* parent)>;
void setScreenOpener(DashboardScreen screen, ScreenOpener opener);
void clearScreenOpeners();
bool hasScreenOpener(DashboardScreen screen);
void openScreen(DashboardScreen screen, tyxComponent* parent);

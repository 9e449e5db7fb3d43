#pragma once

// What the home dashboard may ask of the main frame.
class IAppController {
public:
    virtual ~IAppController() = default;
    virtual void logout() = 0;
    virtual void quit() = 0;
};

// Told when the dashboard asks for the administration card.
class AdminPanelListener {
public:
    virtual ~AdminPanelListener() = default;
    virtual void showAdministration() = 0;
};

// Told when a card is left through its exit (the component id of the card's panel).
class ExitEventListener {
public:
    virtual ~ExitEventListener() = default;
    virtual void onExit(int componentId) = 0;
};

/*
 * Turns the commands of the customer home into a list of named presses that need no mouse. Each
 * press builds an event from a command id and a source id and hands it to the home's
 * actionPerformed. The presses hold a reference to the home, so it must outlive the list.
 */
#pragma once
#include "app/dashboards/App_CustomerDashboard.h"
#include "framework/ui/tyxButton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Each command of the generic customer home as a press, by its caption: the tool bar's
// commands, then the buttons.
struct HomeCommand {
    std::string name;
    std::function<void()> press;
};

inline std::vector<HomeCommand> genericHomeCommands(App_CustomerDashboard& home)
{
    std::vector<HomeCommand> commands;
    const auto add = [&](const char* name, std::int64_t id, std::int64_t source) {
        // The ids are copied into the press, and the event is built anew on each call, so a press
        // can be repeated.
        commands.push_back({name, [&home, id, source] {
                                ActionEvent event;
                                event.setId(id);
                                event.setSourceId(source);
                                home.actionPerformed(event);
                            }});
    };
    // Tool bar commands share the bar as their source and differ by command id.
    const std::int64_t bar = home.getToolBar().getId();
    for (const auto& [name, command] : {std::pair{"Change Password", App_CustomerDashboard::changePasswordCommand},
                                        {"Clock In", App_CustomerDashboard::clockInCommand},
                                        {"Clock Out", App_CustomerDashboard::clockOutCommand},
                                        {"Start Cashier Shift", App_CustomerDashboard::startShiftCommand},
                                        {"Close Cashier Shift", App_CustomerDashboard::closeShiftCommand}})
        add(name, command, bar);
    // A button passes its own id as both command and source. The first entry spells out the pair
    // type, which the braced entries after it need.
    for (const auto& [name, button] : {std::pair<const char*, tyxButton*>{"New Customer", &home.getNewCustomerButton()},
                                       {"Edit Customer", &home.getEditCustomerButton()},
                                       {"New Order", &home.getNewOrderButton()},
                                       {"Edit Order", &home.getEditOrderButton()},
                                       {"Returns With Receipt", &home.getReturnsWithReceiptButton()},
                                       {"Returns No Receipt", &home.getReturnsNoReceiptButton()}})
        add(name, button->getId(), button->getId());
    return commands;
}

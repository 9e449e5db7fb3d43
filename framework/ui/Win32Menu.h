#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/Win32MenuContent.h"

#include <cstdint>
#include <memory>

class tyxMenuItem;

// The native side of a pull-down menu: its entries, the caption and the command id under
// which it is appended to a menu bar or a popup menu.
class Win32Menu {
public:
    Win32Menu();
    virtual ~Win32Menu();
    Win32Menu(const Win32Menu&) = delete;
    Win32Menu& operator=(const Win32Menu&) = delete;

    void setCaption(const tyxString& text, std::int32_t id);
    tyxString getCaption() const { return caption; }
    std::int32_t getCommandId() const { return commandId; }
    // Appends an enabled text entry with the item's text as stored (not translated).
    void addItem(const tyxMenuItem& item);
    // The entries, shared with every parent the menu was appended to.
    const std::shared_ptr<Win32MenuContent>& getContent() const { return content; }

private:
    std::shared_ptr<Win32MenuContent> content;
    tyxString caption;
    std::int32_t commandId = 0;
};

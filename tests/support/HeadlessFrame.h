#pragma once
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

#include <gtest/gtest.h>

#include <memory>

// Dispatches every message waiting in the queue; stops at a quit, which it leaves unhandled.
inline void drainMessages()
{
    native::Message message;
    while (native::peekMessage(message, native::PeekMode::remove)) {
        if (message.code == native::MessageCode::quit)
            break;
        native::translateMessage(message);
        native::dispatchMessage(message);
    }
}

// A headless frame of width x height whose content panel holds content over its whole client
// area, shown the way the frame's loop shows it, laid out and painted.
inline std::unique_ptr<tyxFrame> showInHeadlessFrame(tyxComponent* content, int width, int height)
{
    auto frame = std::make_unique<tyxFrame>();
    tyxTablePanel* panel = frame->getContentPanel();
    panel->addColumn(-1);
    panel->addRow(-1);
    panel->add(content, 0, 0);
    const native::WindowHandle handle = frame->getHandle();
    native::setUserData(handle, frame.get());
    native::moveWindow(handle, native::Rect{0, 0, width, height}, false);
    tyxRect client;
    EXPECT_TRUE(frame->getClientRect(client));
    panel->setLocation(0, 0);
    panel->setSize(client.width, client.height);
    native::showWindow(handle, native::ShowCommand::show);
    frame->setLocation(0, 0);
    frame->setSize(client.width, client.height);
    drainMessages();
    frame->paintNow();
    return frame;
}

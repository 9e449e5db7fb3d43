#pragma once
#include "ControlsFixture.h"

#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxSelectionHandler.h"

#include <memory>
#include <string>
#include <vector>

class ChangeLog : public tyxDataChangeHandler {
public:
    void dataChanged(ChangeEvent& event) override
    {
        events.push_back(event);
        if (onChange)
            onChange(event);
    }
    std::vector<ChangeEvent> events;
    std::function<void(ChangeEvent&)> onChange;
};

class SelectionLog : public tyxSelectionHandler {
public:
    void selectionChanged(SelectionEvent& event) override { events.push_back(event); }
    std::vector<SelectionEvent> events;
};

// A frame whose content panel holds the control under test at (10, 10) and a neighbour
// to move the focus to; keys go through the frame's window procedure, as in the program.
class InputFieldFixture : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        frame = std::make_unique<tyxFrame>();
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        // Its first whole paint lays the content panel out; done before anything is placed,
        // so the bounds the cases set stay as set.
        frame->paintPending();
    }
    void TearDown() override
    {
        frame.reset();
        ControlsFixture::TearDown();
    }

    void place(tyxComponent& control, int x, int y, int width, int height)
    {
        control.setParent(frame->getContentPanel());
        frame->getContentPanel()->add(&control, 0, 0);
        control.setLocation(x, y);
        control.setSize(width, height);
    }

    void send(native::Message message)
    {
        message.window = frame->getHandle();
        windowProcedure(message);
        // As the loop does once no input is waiting: what the message changed is painted.
        frame->paintPending();
    }
    void type(const std::string& ascii)
    {
        for (char c : ascii)
            send(character(c));
    }
    void typeCtrl(char letter) { send(character(letter - 'a' + 1, true)); }
    void press(int virtualKey, bool shift = false, bool ctrl = false) { send(key(virtualKey, shift, ctrl)); }
    // Focus from nowhere: the control gains it even when it had it.
    void focusAfresh(tyxComponent& control)
    {
        theApplication().setFocusedComponentId(-1);
        frame->setFocusTo(&control);
    }
    void focus(tyxComponent& control) { frame->setFocusTo(&control); }

    std::unique_ptr<tyxFrame> frame;
};

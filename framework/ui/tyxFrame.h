#pragma once
#include "framework/ui/tyxWindow.h"

#include <memory>

class Win32Frame;

// The one main window. Constructing it makes it the application's main frame and
// creates its native window (maximised); run() runs the application loop until the
// frame is closed. Closing asks mayClose; an allowed close destroys the window, whose
// destroy posts the quit message that ends run().
class tyxFrame : public tyxWindow {
public:
    tyxFrame();
    ~tyxFrame() override;

    int run();
    void setIcon(const tyxString& file);

    tyxDrawable* getDrawable(tyxComponent* requester) override;
    int close() override;
    tyxWindow* getWindow() override;
    tyxWindow* getTopLevelWindow() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void destroyed() override;
    void closeRequested() override;
    int flush(int x, int y, int width, int height) override;
    void actionPerformed(ActionEvent& event) override;

private:
    std::unique_ptr<Win32Frame> nativeFrame;
};

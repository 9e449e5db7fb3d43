#pragma once
#include "DemoPainter.h"
#include "drawing/DrawingDemo.h"

#include "framework/ui/tyxComponent.h"

// A card that shows the drawing page of the framework's drawing context.
class DrawingPage : public tyxComponent {
public:
    explicit DrawingPage(const std::string& imagesFolder) : demo(imagesFolder) { focusable = 0; }
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

private:
    DrawingDemo demo;
};

// A card that shows the platform's own drawing page.
class PlatformPage : public tyxComponent {
public:
    explicit PlatformPage(const std::string& imagesFolder) : painter(imagesFolder) { focusable = 0; }
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

private:
    DemoPainter painter;
};

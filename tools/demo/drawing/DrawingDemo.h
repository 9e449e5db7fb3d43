#pragma once
#include <string>

namespace native {
class Surface;
}

// The drawing page of the demo: text in every alignment, shapes, gradients, pictures,
// every button face and mark, painted through tyxDrawable into a back buffer and copied
// to the window's surface the way the framework's windows do it.
class DrawingDemo {
public:
    static constexpr int preferredWidth = 800;
    static constexpr int preferredHeight = 650;

    explicit DrawingDemo(std::string imagesFolder);
    // Paints the page into the area (left, top, width, height) of the surface.
    void paint(native::Surface& surface, int left, int top, int width, int height) const;

private:
    std::string imagesFolder;
};

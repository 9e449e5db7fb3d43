#pragma once
#include <string>

namespace native {
class Surface;
}

// Draws the demo page: what the platform's surface can do, and the program's pictures.
class DemoPainter {
public:
    explicit DemoPainter(std::string imagesFolder);
    void paint(native::Surface& surface, int width, int height) const;

private:
    std::string imagesFolder;
};

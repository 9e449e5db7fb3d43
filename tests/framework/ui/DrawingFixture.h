/*
 * Gives drawing tests a small in-memory surface and the means to assert on its pixels. SetUp
 * redirects the data and temporary folders to a directory of the test's own, clears the surface to
 * white and attaches it to the drawing context. A test then draws through the context and reads
 * the result back from the surface, by single pixel, by count or by bounding rectangle. TearDown
 * restores the environment and removes the directory.
 */
#pragma once
#include "framework/platform/Image.h"
#include "framework/platform/Surface.h"
#include "framework/ui/NativeConversions.h"
#include "framework/ui/tyxGraphics.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace native {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Color.
// Without the int casts the 8-bit channels would print as characters.
inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << "(" << int(color.red) << ", " << int(color.green) << ", " << int(color.blue) << ")";
}
} // namespace native

// Channels are narrowed to 8 bits without a check: 255 stays 255, but 256 would wrap to 0.
inline native::Color rgb(int red, int green, int blue)
{
    return native::Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                         static_cast<std::uint8_t>(blue)};
}

// A drawing context on a 240 x 160 surface cleared to white, a private temporary and
// data folder, and pixel counting over the surface.
class DrawingFixture : public ::testing::Test {
protected:
    static constexpr int surfaceWidth = 240;
    static constexpr int surfaceHeight = 160;

    void SetUp() override
    {
        // The path must be worked out before TMPDIR is changed below, because temp_directory_path
        // reads that variable. The process id keeps test processes running at the same time apart.
        folder = std::filesystem::temp_directory_path() /
                 ("vexa-drawing-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        dataFolderVariable.set(folder.string());
        temporaryFolderVariable.set(folder.string());
        ASSERT_TRUE(screen.create(surfaceWidth, surfaceHeight));
        clear(rgb(255, 255, 255));
        drawable.getNativeGraphic()->attachDC(&screen);
    }

    void TearDown() override
    {
        native::Image::clearCache();
        dataFolderVariable.restore();
        temporaryFolderVariable.restore();
        // The error code overload keeps a failed removal from throwing, so leftover files do not
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void clear(native::Color color) { screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, color); }

    native::Color at(int x, int y) const { return screen.pixel(x, y); }

    // Pixels of the colour inside the region (the whole surface by default).
    int count(native::Color color, native::Rect region = {0, 0, surfaceWidth, surfaceHeight}) const
    {
        int found = 0;
        // Right and bottom are exclusive, and the region is not clipped here: a caller passing its
        // own must keep it on the surface.
        for (int y = region.top; y < region.bottom; ++y)
            for (int x = region.left; x < region.right; ++x)
                found += screen.pixel(x, y) == color ? 1 : 0;
        return found;
    }

    // The smallest rectangle holding every pixel for which the test holds (exclusive
    // right and bottom); empty when none.
    native::Rect boundsWhere(const std::function<bool(native::Color)>& test) const
    {
        // Starts inside out, so the first match sets all four sides. A single match at (5, 7)
        // gives left 5, top 7, right 6, bottom 8.
        native::Rect bounds{surfaceWidth, surfaceHeight, 0, 0};
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                if (test(screen.pixel(x, y))) {
                    bounds.left = std::min(bounds.left, x);
                    bounds.top = std::min(bounds.top, y);
                    bounds.right = std::max(bounds.right, x + 1);
                    bounds.bottom = std::max(bounds.bottom, y + 1);
                }
        // With no match the sides are still inside out (240, 160, 0, 0), so a plain zero rectangle
        // is returned instead.
        return bounds.isEmpty() ? native::Rect{} : bounds;
    }

    native::Rect boundsOf(native::Color color) const
    {
        return boundsWhere([color](native::Color pixel) { return pixel == color; });
    }

    // Everything that is not the background: the ink of text and marks.
    native::Rect inkBounds(native::Color background = rgb(255, 255, 255)) const
    {
        // The comparison is exact, so faint antialiased edge pixels count as ink too.
        return boundsWhere([background](native::Color pixel) { return !(pixel == background); });
    }

    std::filesystem::path folder;
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
    native::Surface screen;
    tyxGraphics drawable;
};

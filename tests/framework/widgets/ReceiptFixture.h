/*
 * Gives receipt tests a white in-memory surface to paint a ticket on, and ways to inspect the
 * outcome. SetUp creates and clears the surface before attaching it to the drawing context; paint
 * then draws there, count examines the pixels, and keptPrints lists the files printing left
 * behind.
 */
#pragma once
#include "tests/framework/ui/WindowFixture.h"

#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <filesystem>
#include <vector>

// A headless platform with a drawing context on a cleared surface large enough for an
// order ticket, painted directly.
class ReceiptFixture : public WindowFixture {
protected:
    static constexpr int surfaceWidth = 480;
    static constexpr int surfaceHeight = 640;

    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(screen.create(surfaceWidth, surfaceHeight));
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        drawable.getNativeGraphic()->attachDC(&screen);
    }

    // Paints the control at (0, 0) in the given size.
    void paint(tyxRestaurantSalesReceipt& ticket, int width, int height)
    {
        ticket.setSize(width, height);
        ticket.paint(&drawable, tyxRect(0, 0, width, height));
    }

    // Counts exact colour matches in the part of r that lies on the surface. With x = -2 and width
    // 5, columns 0 to 2 are examined.
    int count(native::Color color, const tyxRect& r) const
    {
        int found = 0;
        for (int y = r.y; y < r.y + r.height && y < surfaceHeight; ++y)
            for (int x = r.x; x < r.x + r.width && x < surfaceWidth; ++x)
                found += y >= 0 && x >= 0 && screen.pixel(x, y) == color ? 1 : 0;
        return found;
    }

    // Files kept by printing to "PDF", oldest first.
    std::vector<std::filesystem::path> keptPrints() const
    {
        std::vector<std::filesystem::path> files;
        // A missing prints folder yields an empty list instead of an exception.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "prints", ignored))
            files.push_back(entry.path());
        // Files with equal write times are ordered by path, so the result does not depend on the
        // directory's own order.
        std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
            return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b) ||
                   (std::filesystem::last_write_time(a) == std::filesystem::last_write_time(b) && a < b);
        });
        return files;
    }

    // Declared before drawable, so it is destroyed after the context that draws on it.
    native::Surface screen;
    tyxGraphics drawable;
};

#include "framework/platform/Image.h"
#include "framework/ui/NativeConversions.h"
#include "framework/ui/Win32Graphic.h"

#include <cstdint>
#include <memory>

void fitImageRect(int alignment, int left, int top, int right, int bottom, int imageWidth, int imageHeight,
                  int stretch, tyxRect& result)
{
    const int areaWidth = right - left;
    const int areaHeight = bottom - top;
    int x = left;
    int y = top;
    int w = imageWidth;
    int h = imageHeight;
    // Shrink only: a picture that fits keeps its size, a larger one is scaled down whole.
    if (stretch == shrinkToFitImage)
        stretch = imageWidth <= areaWidth && imageHeight <= areaHeight ? 0 : 1;
    if (stretch == 0) {
        if (w > areaWidth) {
            w = areaWidth;
        } else if (w < areaWidth) {
            if (alignment == 2)
                x = right - w + 1;
            else if (alignment != 0)
                x = left + (areaWidth - w) / 2;
        }
        if (h > areaHeight)
            h = areaHeight;
        else if (h < areaHeight)
            y = top + (areaHeight - h) / 2;
        result.setBounds(x, y, w, h);
        return;
    }
    // Scaled: the longer side of the picture fills the area, the other follows in
    // proportion; when that would overflow, the other side fills instead. In a square
    // area this is the longer-side rule exactly; in any other it keeps the proportions.
    auto scaled = [](int length, int numerator, int denominator) {
        return denominator <= 0 ? 0
                                : static_cast<int>(static_cast<std::int64_t>(length) * numerator / denominator);
    };
    if (imageWidth > imageHeight) {
        w = areaWidth;
        h = scaled(areaWidth, imageHeight, imageWidth);
        if (h > areaHeight) {
            h = areaHeight;
            w = scaled(areaHeight, imageWidth, imageHeight);
        }
    } else {
        h = areaHeight;
        w = scaled(areaHeight, imageWidth, imageHeight);
        if (w > areaWidth) {
            w = areaWidth;
            h = scaled(areaWidth, imageHeight, imageWidth);
        }
    }
    if (w < areaWidth)
        x = left + (areaWidth - w) / 2;
    if (h < areaHeight)
        y = top + (areaHeight - h) / 2;
    result.setBounds(x, y, w, h);
}

int Win32Graphic::drawImage(const tyxString& fileName, const tyxRect& rect, int stretch, tyxRect& placed,
                            int alignment)
{
    placed = rect;
    native::Surface* surface = activeDevice();
    if (surface == nullptr || fileName.isEmpty())
        return 0;
    std::shared_ptr<const native::Image> picture = native::Image::loadCached(fileName.toUtf8());
    if (picture == nullptr || picture->width() <= 0 || picture->height() <= 0)
        return 0;
    tyxRect target;
    fitImageRect(alignment, rect.x, rect.y, rect.getRight(), rect.getBottom(), picture->width(), picture->height(),
                 stretch, target);
    if (target.width <= 0 || target.height <= 0)
        return 0;
    placed = target;
    // On screen a scaled picture is drawn from its copy at that size, made once; a printout
    // keeps the picture itself so the page scales it at the printer's resolution.
    std::shared_ptr<const native::Image> shown = picture;
    if ((target.width != picture->width() || target.height != picture->height()) && !surface->isPdf())
        if (std::shared_ptr<const native::Image> scaled = picture->scaledTo(target.width, target.height))
            shown = std::move(scaled);
    surface->drawImage(*shown, native::Rect{target.x, target.y, target.x + target.width, target.y + target.height});
    return 1;
}

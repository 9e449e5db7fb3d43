#include "DemoPainter.h"

#include "framework/platform/Image.h"
#include "framework/platform/Surface.h"

#include <utility>

using namespace native;

DemoPainter::DemoPainter(std::string folder) : imagesFolder(std::move(folder)) {}

void DemoPainter::paint(Surface& surface, int width, int height) const
{
    surface.resetClip();
    surface.fillRect(Rect{0, 0, width, height}, Color{246, 246, 246});
    surface.fillVerticalGradient(Rect{0, 0, width, 48}, Color{120, 160, 210}, Color{40, 80, 140});
    surface.setTransparentBackground(true);
    surface.setTextColor(Color{255, 255, 255});
    surface.setFont(FontSpec{"Arial", 16, true});
    surface.drawText("VexaPointOfSale platform demo", Rect{12, 0, width - 12, 48},
                     textFormat::singleLine | textFormat::verticalCenter);

    // Buttons with the program's pictures.
    const char* pictures[] = {"ok.gif", "cancel.gif", "login.gif", "save.gif", "print.gif", "find.gif", "vexawholesale.ico"};
    int x = 12;
    surface.setFont(FontSpec{"Arial", 10});
    for (const char* name : pictures) {
        Rect button{x, 64, x + 96, 124};
        surface.fillRect(button, Color{255, 255, 255});
        surface.setTextColor(Color{128, 128, 128});
        surface.drawRectOutline(button);
        if (auto image = Image::loadCached(imagesFolder + "/" + name))
            surface.drawImage(*image, Rect{x + 32, 68, x + 64, 100});
        surface.setTextColor(Color{0, 0, 0});
        std::string caption = name;
        caption = caption.substr(0, caption.rfind('.'));
        surface.drawText(caption, Rect{x, 100, x + 96, 122}, textFormat::center | textFormat::singleLine | textFormat::verticalCenter);
        x += 104;
    }

    // Marks, focus, polygon, lines.
    surface.setTextColor(Color{0, 0, 0});
    surface.drawCheckMark(Rect{12, 140, 27, 155}, true, true);
    surface.drawText("Checked", Rect{32, 140, 140, 156}, textFormat::singleLine | textFormat::verticalCenter);
    surface.drawCheckMark(Rect{12, 162, 27, 177}, false, false);
    surface.drawText("Disabled", Rect{32, 162, 140, 178}, textFormat::singleLine | textFormat::verticalCenter);
    surface.drawRadioMark(Rect{150, 140, 165, 155}, true, true);
    surface.drawText("Chosen", Rect{170, 140, 280, 156}, textFormat::singleLine | textFormat::verticalCenter);
    surface.drawRadioMark(Rect{150, 162, 165, 177}, false, true);
    surface.drawText("Not chosen", Rect{170, 162, 280, 178}, textFormat::singleLine | textFormat::verticalCenter);
    surface.drawFocusRect(Rect{146, 137, 260, 181});
    surface.setBackgroundColor(Color{177, 218, 250});
    surface.setTextColor(Color{32, 74, 135});
    const Point arrow[] = {{300, 140}, {340, 160}, {300, 180}};
    surface.fillPolygon(arrow, 3);
    for (int i = 0; i < 8; ++i)
        surface.drawLine(360 + i * 8, 180, 400 + i * 8, 140);

    // Text: wrapped, aligned, opaque, vertical, non-ASCII.
    Rect paragraph{12, 196, 300, 280};
    surface.setTextColor(Color{128, 128, 128});
    surface.drawRectOutline(paragraph);
    surface.setTextColor(Color{0, 0, 0});
    surface.drawText("Wrapped text fills the box line by line; a word that does not fit starts the next line.",
                     Rect{paragraph.left + 4, paragraph.top + 4, paragraph.right - 4, paragraph.bottom - 4},
                     textFormat::wordBreak);
    surface.setTransparentBackground(false);
    surface.setBackgroundColor(Color{255, 255, 180});
    surface.drawText("Opaque: Crème brûlée 5,00 € · Ελληνικά · Кириллица", Rect{320, 196, width - 12, 220},
                     textFormat::singleLine);
    surface.setTransparentBackground(true);
    surface.drawText("Right aligned", Rect{320, 226, width - 12, 250}, textFormat::right | textFormat::singleLine);
    surface.setFont(FontSpec{"Arial", 10, false, true, true});
    surface.drawText("Centred, italic, underlined", Rect{320, 252, width - 12, 276},
                     textFormat::center | textFormat::singleLine);
    surface.setFont(FontSpec{"Arial", 10});
    surface.drawTextUpward("Upward", Rect{width - 40, 290, width - 12, height - 12});
}

#include "framework/ui/tyxColorChart.h"

#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"

tyxColorChart::tyxColorChart()
{
    typeName = u"tyxColorChart";
    setSelectionHandler(nullptr);
    static const int rgb[colorCount][3] = {
        {255, 255, 255}, {46, 39, 33},   {255, 255, 0},  {231, 93, 28},   {228, 55, 51},   {213, 20, 129},
        {221, 0, 54},    {210, 10, 39},  {152, 12, 51},  {135, 8, 77},    {87, 22, 126},   {162, 53, 136},
        {1, 125, 189},   {58, 40, 124},  {27, 97, 169},  {41, 34, 86},    {0, 151, 172},   {1, 122, 53},
        {0, 92, 41},     {229, 219, 192}, {92, 50, 26},  {133, 114, 71},  {150, 150, 148}, {221, 221, 219}};
    for (const auto& c : rgb)
        palette.push_back(PaletteEntry{tyxColor(c[0], c[1], c[2]), tyxRect()});
}

tyxColorChart::~tyxColorChart() = default;

bool tyxColorChart::getColor(int index, tyxColor& color) const
{
    if (index < 0 || index >= static_cast<int>(palette.size()))
        return false;
    color = palette[static_cast<std::size_t>(index)].color;
    return true;
}

tyxRect tyxColorChart::getSwatchRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(palette.size()))
        return {};
    return palette[static_cast<std::size_t>(index)].swatch;
}

void tyxColorChart::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    const tyxRect area = getBounds();
    drawable->fillBackground(area);
    if (!isShowing() || area.width <= 0 || area.height <= 0)
        return;
    const int width = (area.width - swatchColumns * 5 - 5) / swatchColumns;
    const int height = (area.height - swatchRows * 5 - 5) / swatchRows;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int column = static_cast<int>(i) % swatchColumns;
        const int row = static_cast<int>(i) / swatchColumns;
        tyxRect& swatch = palette[i].swatch;
        swatch = tyxRect(area.x + 5 + column * (width + 5), area.y + 5 + row * (height + 5), width, height);
        drawable->fillRectWithColor(swatch, palette[i].color);
        drawable->drawThreeDFrame(swatch, 1, u"", 0);
    }
    drawable->drawBorder(area);
}

void tyxColorChart::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (!palette[i].swatch.contains(event.x, event.y))
            continue;
        SelectionEvent selection;
        selection.id = getId();
        selection.sourceId = getId();
        selection.newText = tyxString::fromInt(static_cast<int>(i));
        selection.text = selection.newText;
        selection.value = selection.newText;
        fireSelectionEvent(selection);
        return;
    }
}

void tyxColorChart::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

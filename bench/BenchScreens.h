// Screens of the program timed as their openers run them, for the screen benchmarks.
#pragma once

#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGrid.h"
#include "framework/ui/tyxWindow.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

// The headless backend of a screen bench, started first; boxes no step answered are
// counted and the last one kept.
struct HeadlessBoxes {
    int boxes = 0;
    std::string lastBox;

    HeadlessBoxes()
    {
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([this](const std::string& text) {
            ++boxes;
            lastBox = text;
        });
    }
    HeadlessBoxes(const HeadlessBoxes&) = delete;
    HeadlessBoxes& operator=(const HeadlessBoxes&) = delete;
};

// The frame shown maximised at width x height, as its loop shows it, with home laid over
// its whole content area.
template <class Frame>
void showOverMaximisedFrame(Frame& frame, tyxComponent& home, int width, int height)
{
    const native::WindowHandle handle = frame.getHandle();
    native::moveWindow(handle, native::Rect{0, 0, width, height}, false);
    native::showWindow(handle, native::ShowCommand::showMaximized);
    tyxRect client;
    frame.getClientRect(client);
    auto* content = frame.getContentPanel();
    content->addColumn(-1);
    content->addRow(-1);
    content->add(&home, 0, 0);
    content->setLocation(0, 0);
    content->setSize(client.width, client.height);
    home.setLocation(0, 0);
    home.setSize(client.width, client.height);
}

// A screen shown modal over the frame, as its opener shows it: once it is up, work runs on
// it (nothing by default) and it closes. Paints are counted.
template <class Screen>
class OpenedOnce : public Screen {
public:
    template <class... Args>
    explicit OpenedOnce(Args&&... args) : Screen(std::forward<Args>(args)...)
    {
    }
    void windowActivated(WindowEvent&) override
    {
        if (work) {
            const std::function<void(Screen&)> once = std::move(work);
            work = nullptr;
            once(*this);
        }
        this->close();
    }
    void paint(tyxDrawable* drawable, const tyxRect& rect) override
    {
        ++paints;
        Screen::paint(drawable, rect);
    }
    std::function<void(Screen&)> work;
    int paints = 0;
};

// The next-page case of a list whose first page is painted: each round selects the last
// row of the next screenful (back to the top at the set's end), so each page is one the grid
// has not shown yet, and paints it. Returns the rows of a page.
inline std::int64_t pageDownEachRound(benchmark::State& state, tyxGrid& grid, const std::function<void()>& paint)
{
    const std::int64_t page = grid.getLastShownRow() - grid.getFirstVisibleRow() + 1;
    std::int64_t first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        first += page;
        if (first + page > grid.getRowCount())
            first = 0;
        state.ResumeTiming();
        grid.setSelectedRow(first + page - 1);
        paint();
    }
    return page;
}

// VEXA_BENCH_SNAPSHOT=folder writes each timed screen as last painted, to look at.
inline void snapshot(native::WindowHandle window, const char* name)
{
    if (const char* folder = std::getenv("VEXA_BENCH_SNAPSHOT"))
        native::writeWindowPng(window, std::string(folder) + "/" + name + ".png");
}

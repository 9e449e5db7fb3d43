// The "Admin" card as the program shows it: the main frame (1280 x 1024 headless, the card
// about 1280 x 1000) repainted with every picture button of the panel, once with the
// pictures read afresh (the first showing) and once from the decoded-picture cache. Beside
// it gdk-pixbuf reads the same files and Cairo paints them at the same places.
#include "app/shell/App_AdminPanel.h"
#include "app/shell/MainFrame.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/Image.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The environment variable wins over the folder compiled in, so the same binary can be pointed at
// another set of pictures.
std::string imagesFolder()
{
    if (const char* folder = std::getenv("VEXA_IMAGES_DIR"))
        return folder;
    return VEXA_BENCH_IMAGES_DIR;
}

// An unset and an empty TMPDIR both fall back to /tmp. mkdtemp writes the unique name over the six
// X characters in place, which is why it gets the string's own buffer; a failure is returned as an
// empty string.
std::string makeFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vexa-bench-admin-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return std::string();
    return pattern;
}

// The program's frame on the headless backend showing the "Admin" card of an edition.
class AdminCard {
public:
    explicit AdminCard(const char16_t* edition)
    {
        folder = makeFolder();
        native::initialize(native::BackendKind::headless);
        // Unexpected boxes are ignored here and the run goes on.
        native::setUnexpectedBoxHandler([](const std::string&) {});
        // The edition is set before the frame is constructed, so that whatever the frame and its
        // panel choose by edition sees the right one. It also names the settings file, for example
        // VexaRetail.ini.
        App_Software::instance()->setEditionForTesting(edition);
        App_Software::instance()->setFulfilmentEnabled(0);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(imagesFolder()),
                                     utf8ToWide(folder + "/" + tyxString(edition).toUtf8() + ".ini"));
        frame = std::make_unique<KeltoPOSMainFrame>();
        frame->buildContent();
        // Shown maximised as the frame's loop shows it.
        const native::WindowHandle handle = frame->getHandle();
        // The pointer is converted to tyxWindow* before it is stored. With several base classes
        // that address can differ from the frame's own, so code that reads back an untyped pointer
        // must cast to the same type that went in.
        native::setUserData(handle, static_cast<tyxWindow*>(frame.get()));
        // The window gets its size before the client area is read, because the content panel and
        // the frame are then both sized from that area.
        native::moveWindow(handle, native::Rect{0, 0, 1280, 1024}, false);
        tyxRect client;
        frame->getClientRect(client);
        frame->getContentPanel()->setLocation(0, 0);
        frame->getContentPanel()->setSize(client.width, client.height);
        native::showWindow(handle, native::ShowCommand::showMaximized);
        frame->setLocation(0, 0);
        frame->setSize(client.width, client.height);
        frame->showAdministration();
        native::Message message;
        // Works off the messages queued by the steps above until none is left, so they do not
        // linger into the timed loops.
        while (native::peekMessage(message, native::PeekMode::remove)) {
            native::translateMessage(message);
            native::dispatchMessage(message);
        }
        // This first paint gives the buttons the bounds that ready() and placedPictures() read. It
        // also fills the picture cache, on which AdminCardShownAgain depends.
        frame->paintNow();
    }
    // Laid out and painted: the last button has its cell.
    bool ready() { return panel().getButton(App_AdminPanel::ExitButton).getBounds().width > 0; }
    // The frame is destroyed while the backend that holds its window still runs; only then is the
    // backend shut down and the folder removed.
    ~AdminCard()
    {
        frame.reset();
        native::shutdown();
        std::filesystem::remove_all(folder);
    }

    // Refers into the frame, so the reference must not be kept longer than the card.
    App_AdminPanel& panel() { return frame->getAdminPanel(); }
    void paintNow() { frame->paintNow(); }
    native::WindowHandle handle() const { return frame->getHandle(); }

    // The pictures the card paints and where.
    struct Placed {
        // Path and bounds are held by value, so the list stays usable after its card is gone. The
        // raw benchmarks need that.
        std::string file;
        tyxRect bounds;
    };
    std::vector<Placed> placedPictures()
    {
        std::vector<Placed> placed;
        // Walks the button values from 0 to buttonCount - 1 and skips those the edition does not
        // place, so the length of the list depends on the edition.
        for (int i = 0; i < App_AdminPanel::buttonCount; ++i) {
            const auto which = static_cast<App_AdminPanel::Button>(i);
            if (panel().isPlaced(which))
                placed.push_back({panel().getButton(which).getImage().toUtf8(), panel().getButton(which).getBounds()});
        }
        return placed;
    }

private:
    std::string folder;
    std::unique_ptr<KeltoPOSMainFrame> frame;
};

void AdminCardFirstShowing(benchmark::State& state, const char16_t* edition)
{
    // Google Benchmark may call this function several times while it settles the number of passes.
    // Each call builds its own card and shuts the backend down again, all outside the timing.
    AdminCard card(edition);
    if (!card.ready()) {
        state.SkipWithError("the card was not laid out");
        return;
    }
    // Saves what the card looks like when the variable names a file. It is written before the
    // loop, so it costs no measured time.
    if (const char* picture = std::getenv("VEXA_BENCH_PICTURE"))
        native::writeWindowPng(card.handle(), picture);
    for (auto _ : state) {
        // Needed in every pass: otherwise only the first one could decode the pictures and the
        // rest would paint from the cache. The clearing itself is timed too.
        native::Image::clearCache();
        card.paintNow();
    }
    state.counters["pictures"] = static_cast<double>(card.placedPictures().size());
}
// The second argument becomes part of the reported name, AdminCardFirstShowing/retail, and the
// third is passed on as the edition.
BENCHMARK_CAPTURE(AdminCardFirstShowing, retail, u"VexaRetail")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AdminCardFirstShowing, restaurant, u"VexaRestaurant")->Unit(benchmark::kMillisecond);

void AdminCardShownAgain(benchmark::State& state, const char16_t* edition)
{
    AdminCard card(edition);
    if (!card.ready()) {
        state.SkipWithError("the card was not laid out");
        return;
    }
    // The cache is left alone, so every pass reuses the pictures decoded by the paint in the
    // card's constructor.
    for (auto _ : state)
        card.paintNow();
    state.counters["pictures"] = static_cast<double>(card.placedPictures().size());
}
BENCHMARK_CAPTURE(AdminCardShownAgain, retail, u"VexaRetail")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AdminCardShownAgain, restaurant, u"VexaRestaurant")->Unit(benchmark::kMillisecond);

// gdk-pixbuf's pixels as a premultiplied Cairo surface, as any Cairo program must.
cairo_surface_t* loadPicture(const std::string& file)
{
    // An unreadable file gives nullptr, with the error details not asked for. Otherwise the caller
    // owns the returned surface and must destroy it.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    if (pixbuf == nullptr)
        return nullptr;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    // Rows may be padded at the end in both formats, so each row is found by its stride and not by
    // width times channels.
    const int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* target = cairo_image_surface_get_data(surface);
    const int targetStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const guchar* in = source + y * sourceStride;
        auto* out = reinterpret_cast<uint32_t*>(target + y * targetStride);
        for (int x = 0; x < width; ++x, in += channels) {
            // Cairo's ARGB32 wants colours already multiplied by alpha: red 200 at alpha 128 is
            // stored as 200 * 128 / 255 = 100. A picture without alpha counts as opaque, and its
            // fourth byte is never read because it would belong to the next pixel.
            const unsigned a = alpha ? in[3] : 255;
            out[x] = (a << 24) | ((in[0] * a / 255) << 16) | ((in[1] * a / 255) << 8) | (in[2] * a / 255);
        }
    }
    // The pixels were written directly into the surface's memory, so Cairo has to be told before
    // it uses them. They are a full copy, so the pixbuf can be released.
    cairo_surface_mark_dirty(surface);
    g_object_unref(pixbuf);
    return surface;
}

void paintPictures(cairo_t* cr, const std::vector<AdminCard::Placed>& placed, const std::vector<cairo_surface_t*>& pictures)
{
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_paint(cr);
    // pictures[i] belongs to placed[i]. A picture that failed to load stays in the list as
    // nullptr, so the later ones keep their places.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (pictures[i] == nullptr)
            continue;
        const tyxRect& r = placed[i].bounds;
        // Puts the picture 4 pixels in from the left and centres it vertically as 32 pixels high:
        // in a cell 60 high it starts (60 - 32) / 2 = 14 pixels down. It is painted at its own
        // size, without scaling.
        cairo_set_source_surface(cr, pictures[i], r.x + 4, r.y + (r.height - 32) / 2);
        cairo_paint(cr);
    }
}

void RawPixbufLoadAndCairoPaint(benchmark::State& state)
{
    std::vector<AdminCard::Placed> placed;
    {
        // The card lives only in this block, to supply the paths and positions. Its frame and
        // backend are gone before the timing starts.
        AdminCard card(u"VexaRetail");
        placed = card.placedPictures();
    }
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 1000);
    cairo_t* cr = cairo_create(screen);
    for (auto _ : state) {
        // Loading, painting and releasing all happen in each pass, the counterpart of
        // AdminCardFirstShowing.
        std::vector<cairo_surface_t*> pictures;
        for (const AdminCard::Placed& p : placed)
            pictures.push_back(loadPicture(p.file));
        paintPictures(cr, placed, pictures);
        cairo_surface_flush(screen);
        // Gives up this function's references. The context still holds the picture it used last as
        // its source, until the next pass sets the grey background.
        for (cairo_surface_t* picture : pictures)
            if (picture != nullptr)
                cairo_surface_destroy(picture);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(screen);
    state.counters["pictures"] = static_cast<double>(placed.size());
}
BENCHMARK(RawPixbufLoadAndCairoPaint)->Unit(benchmark::kMillisecond);

void RawCairoPaintOfDecodedPictures(benchmark::State& state)
{
    std::vector<AdminCard::Placed> placed;
    {
        AdminCard card(u"VexaRetail");
        placed = card.placedPictures();
    }
    // Decoded once before the loop, so only the painting is timed, the counterpart of
    // AdminCardShownAgain.
    std::vector<cairo_surface_t*> pictures;
    for (const AdminCard::Placed& p : placed)
        pictures.push_back(loadPicture(p.file));
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 1000);
    cairo_t* cr = cairo_create(screen);
    for (auto _ : state) {
        paintPictures(cr, placed, pictures);
        cairo_surface_flush(screen);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(screen);
    // The context is already destroyed, so these are the last references and the pixels are freed
    // here.
    for (cairo_surface_t* picture : pictures)
        if (picture != nullptr)
            cairo_surface_destroy(picture);
    state.counters["pictures"] = static_cast<double>(placed.size());
}
BENCHMARK(RawCairoPaintOfDecodedPictures)->Unit(benchmark::kMillisecond);

// Every one of the 44 files, though no edition places more than 40 of them at once.
void RawPixbufLoadOfAll44Files(benchmark::State& state)
{
    std::vector<std::string> files;
    for (const char* name :
         {"companyprofile", "businesssettings", "taxsetup", "emailsetup", "printersetup", "cashdrawersetup", "marketing",
          "edit", "suppliersetup", "customersetup", "employeesetup", "jobtitlesetup", "laborhours", "payrollentries",
          "smssetup", "consenttermssetup", "refundhistory", "returnshistory", "importdata", "purchaseorders",
          "paymentgateway", "giftcards", "receiveinventory", "receivedinventoryhistory", "expenseshistory", "cashtips",
          "shiporder", "floorlayout", "paymenthistory", "reports", "utilities", "departmentsetup", "categorysetup",
          "productoptionssetup", "productmodifiers", "productsetup", "paymentmethods", "currencydenominations",
          "currencytypes", "inventoryadjustments", "fueltypesetup", "fueltanksetup", "fuelpumpsetup", "exit"})
        files.push_back(imagesFolder() + "/" + name + ".gif");
    // Each picture is freed before the next is loaded, so only one decoded surface exists at a
    // time. Nothing is painted.
    for (auto _ : state)
        for (const std::string& file : files)
            if (cairo_surface_t* picture = loadPicture(file))
                cairo_surface_destroy(picture);
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(RawPixbufLoadOfAll44Files)->Unit(benchmark::kMillisecond);

} // namespace

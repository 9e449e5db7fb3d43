#include "framework/widgets/FreexlLibrary.h"

#include "framework/platform/SharedLibrary.h"

#include <mutex>

namespace {

struct Loaded {
    native::SharedLibrary library{"libfreexl.so.1", "The .xls reading library (libfreexl)"};
    FreexlFunctions functions;
    bool complete = false;
};

Loaded& loaded()
{
    static Loaded state;
    static std::once_flag once;
    std::call_once(once, [] {
        native::SharedLibrary& library = state.library;
        FreexlFunctions& f = state.functions;
        state.complete = library.resolve(f.freexl_open, "freexl_open") &&
                         library.resolve(f.freexl_close, "freexl_close") &&
                         library.resolve(f.freexl_get_info, "freexl_get_info") &&
                         library.resolve(f.freexl_get_worksheet_name, "freexl_get_worksheet_name") &&
                         library.resolve(f.freexl_select_active_worksheet, "freexl_select_active_worksheet") &&
                         library.resolve(f.freexl_worksheet_dimensions, "freexl_worksheet_dimensions") &&
                         library.resolve(f.freexl_get_cell_value, "freexl_get_cell_value");
    });
    return state;
}

} // namespace

const FreexlFunctions* freexlLibrary(std::string& error)
{
    const Loaded& state = loaded();
    if (!state.complete) {
        error = state.library.error();
        return nullptr;
    }
    return &state.functions;
}

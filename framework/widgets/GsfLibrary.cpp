#include "framework/widgets/GsfLibrary.h"

#include "framework/platform/SharedLibrary.h"

const GsfFunctions* gsfLibrary(std::string& error)
{
    // g_object_unref and g_error_free come from GLib, which libgsf loads with itself: the
    // library's handle finds them among its dependencies.
    static native::LibraryFunctions<GsfFunctions> table(
        "libgsf-1.so.114", "The .xls container library (libgsf)",
        [](native::SharedLibrary& library, GsfFunctions& f) {
            return library.resolve(f.gsf_input_memory_new, "gsf_input_memory_new") &&
                   library.resolve(f.gsf_infile_msole_new, "gsf_infile_msole_new") &&
                   library.resolve(f.gsf_infile_child_by_name, "gsf_infile_child_by_name") &&
                   library.resolve(f.gsf_input_size, "gsf_input_size") &&
                   library.resolve(f.gsf_input_read, "gsf_input_read") &&
                   library.resolve(f.g_object_unref, "g_object_unref") &&
                   library.resolve(f.g_error_free, "g_error_free");
        });
    return table.get(error);
}

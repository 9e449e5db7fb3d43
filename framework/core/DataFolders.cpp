#include "framework/core/DataFolders.h"

#include <cstdlib>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string dataFolderPath()
{
    std::string folder = environment("VEXAPOS_DATA_DIR");
    if (!folder.empty())
        return withoutTrailingSlash(folder);
    folder = environment("XDG_DATA_HOME");
    if (folder.empty()) {
        std::string home = environment("HOME");
        if (home.empty())
            home = "/tmp";
        folder = withoutTrailingSlash(home) + "/.local/share";
    }
    return withoutTrailingSlash(folder) + "/VexaPointOfSale";
}

std::string temporaryFolderPath()
{
    std::string folder = environment("TMPDIR");
    return folder.empty() ? std::string("/tmp") : withoutTrailingSlash(folder);
}

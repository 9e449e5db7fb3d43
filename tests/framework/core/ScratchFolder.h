#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test. It can stand in for the data folder (VEXAPOS_DATA_DIR) meanwhile.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-core-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        if (m_savedDataDir)
            ::setenv("VEXAPOS_DATA_DIR", m_savedDataDir->c_str(), 1);
        else if (m_dataDirSet)
            ::unsetenv("VEXAPOS_DATA_DIR");
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Points VEXAPOS_DATA_DIR at folder (a path inside this one) until the destructor.
    void useAsDataFolder(const std::string& folder)
    {
        if (!m_dataDirSet) {
            if (const char* old = std::getenv("VEXAPOS_DATA_DIR"))
                m_savedDataDir = old;
            m_dataDirSet = true;
        }
        ::setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
    }

    static void writeBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string readBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_path;
    std::optional<std::string> m_savedDataDir;
    bool m_dataDirSet = false;
};

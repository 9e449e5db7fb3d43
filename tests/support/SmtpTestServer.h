#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A port on 127.0.0.1 that nothing listens on.
inline int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The listeners of scripts/servers/smtp.sh, as scripts/test hands them to the tests.
struct SmtpServer {
    std::string spool, caFile, user, password;
    std::string plain, starttls, tls, selfSigned;
};

// False when the server is not running (no spool or no listener ports).
inline bool smtpServer(SmtpServer& server)
{
    auto get = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    };
    server = {get("VEXA_SMTP_SPOOL"),    get("VEXA_SMTP_CA_FILE"),    get("VEXA_SMTP_USER"),
              get("VEXA_SMTP_PASSWORD"), get("VEXA_SMTP_PLAIN_PORT"), get("VEXA_SMTP_STARTTLS_PORT"),
              get("VEXA_SMTP_TLS_PORT"), get("VEXA_SMTP_SELFSIGNED_PORT")};
    return !server.spool.empty() && !server.plain.empty() && !server.starttls.empty();
}

// The messages a listener's folder holds whose envelope went to recipient.
inline std::vector<std::string> messagesTo(const std::string& folder, const std::string& recipient)
{
    std::vector<std::string> found;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() != ".eml")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("X-Test-Envelope-To: " + recipient + "\r\n") != std::string::npos)
            found.push_back(text);
    }
    return found;
}

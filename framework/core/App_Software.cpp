/*
 * Keeps the product's identity texts and its current edition, and copies files without replacing
 * existing ones. The edition is held as text: selectEdition looks it up in a table of constants,
 * and the edition tests compare the stored text with those same constants. The file copy stands
 * apart from the class; it opens both files through an owning descriptor wrapper and removes its
 * own target if the copy fails.
 */
#include "framework/core/App_Software.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

const char16_t* const cellularEdition = u"VexaCellular";
const char16_t* const gasStationEdition = u"VexaGasStation";
const char16_t* const retailEdition = u"VexaRetail";
const char16_t* const jewelryEdition = u"VexaJewelry";
const char16_t* const restaurantEdition = u"VexaRestaurant";
const char16_t* const salonEdition = u"VexaSalon";
const char16_t* const rentalEdition = u"VexaRental";
const char16_t* const wholesaleEdition = u"VexaWholesale";

// Owns one descriptor and closes it at the end of the scope. A negative value, as a failed open
// returns, may be held and is not closed. Copying is deleted because two owners would close the
// same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor does nothing.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Copies from the current position to the end of the file. On false, part of the data may already
// be written; removing it is left to the caller.
bool copyAll(int from, int to)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            // A signal arrived before any data was read, so the read is simply repeated.
            if (errno == EINTR)
                continue;
            return false;
        }
        ssize_t done = 0;
        // One write may take fewer bytes than asked: if 65536 were read and 40000 written, the
        // next pass writes the other 25536 from offset 40000.
        while (done < got) {
            const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += put;
        }
    }
}

} // namespace

App_Software* App_Software::instance()
{
    static App_Software theInstance;
    return &theInstance;
}

// Sets no edition, so until one is chosen the edition tests fail and getEditionName falls back to
// the maker's name.
App_Software::App_Software()
    : applicationName(u"VexaPointOfSale"),
      makerName(u"Morvane"),
      webAddress(u"https://www.morvane.example"),
      supportEmail(u"support@morvane.example"),
      addressLine(u"120 Harbour Street, Suite 4"),
      cityLine(u"Portland, OR 97204")
{
}

void App_Software::setWholesaleEdition() { edition = wholesaleEdition; }

const char16_t* const* App_Software::editionTexts(int& count)
{
    static const char16_t* const texts[] = {cellularEdition, gasStationEdition, retailEdition, jewelryEdition,
                                            wholesaleEdition, restaurantEdition, salonEdition, rentalEdition};
    // Has to match the table above: selectEdition reads exactly this many entries, so a larger
    // number would run past the array and a smaller one would hide the last editions.
    count = 8;
    return texts;
}

bool App_Software::selectEdition(const tyxString& text)
{
    int count = 0;
    const char16_t* const* texts = editionTexts(count);
    for (int i = 0; i < count; ++i)
        if (text.equalsIgnoreCase(texts[i])) {
            // Stores the table's spelling, not the caller's: "vexaretail" becomes "VexaRetail".
            edition = texts[i];
            return true;
        }
    return false;
}

bool App_Software::isCellular() const { return editionIs(cellularEdition); }
bool App_Software::isGasStation() const { return editionIs(gasStationEdition); }
bool App_Software::isRetail() const { return editionIs(retailEdition); }
bool App_Software::isJewelry() const { return editionIs(jewelryEdition); }
bool App_Software::isRestaurant() const { return editionIs(restaurantEdition); }
bool App_Software::isSalon() const { return editionIs(salonEdition); }
bool App_Software::isRental() const { return editionIs(rentalEdition); }
bool App_Software::isWholesale() const { return editionIs(wholesaleEdition); }

tyxString App_Software::getEditionName() const
{
    if (isCellular())
        return cellularEdition;
    if (isGasStation())
        return gasStationEdition;
    if (isRetail())
        return retailEdition;
    if (isJewelry())
        return jewelryEdition;
    if (isWholesale())
        return wholesaleEdition;
    if (isRestaurant())
        return restaurantEdition;
    if (isSalon())
        return salonEdition;
    if (isRental())
        return rentalEdition;
    return makerName;
}

bool copyFileIfAbsent(const tyxString& from, const tyxString& to)
{
    FileDescriptor source(::open(from.toUtf8().c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0)
        return false;
    struct stat info {};
    // Asks the open descriptor, not the path, so the check applies to the very file that is read.
    // Directories, which can also be opened for reading, are refused here.
    if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // O_EXCL makes "already there" part of the open itself, never a separate check.
    const std::string target = to.toUtf8();
    // The target takes the source's permission bits, less those the process umask removes; the
    // mask 0777 drops set-user-ID, set-group-ID and sticky bits.
    FileDescriptor copy(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777));
    if (copy.get() < 0)
        return false;
    const bool copied = copyAll(source.get(), copy.get());
    // Closed by hand because a delayed write error may show up only in the result of close;
    // release keeps the destructor from closing it again.
    const bool closed = ::close(copy.release()) == 0;
    if (copied && closed)
        return true;
    // We created the target: a half-written copy must not pass for the picture.
    ::unlink(target.c_str());
    return false;
}

bool copyFileIfAbsent(const tyxString& from, const tyxString& to, tyxString& reason)
{
    // Cleared before the copy, so a text left from an earlier call does not survive, even when
    // this copy fails.
    reason = tyxString();
    return copyFileIfAbsent(from, to);
}

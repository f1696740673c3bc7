/*
 * Opens terminal devices as raw byte lines and hands each descriptor on inside an eByteChannel
 * once the required steps have succeeded. A port is opened, locked, set up and flushed in that
 * order, and the first failure becomes an ePortError that describePortError can put into words. A
 * pseudo-terminal gets the same raw settings, and its path can be opened through openSerialPort
 * like that of a real port.
 */
#include "Platform/SerialPort.h"

#include "Platform/Wording.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

namespace {
// O_NOCTTY keeps the line from becoming the controlling terminal, whose hang-up would signal this
// process. O_NONBLOCK keeps the open from waiting for a carrier signal.
constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

bool makeRaw(const eFileDescriptor& port)
{
    termios settings{};
    if (::tcgetattr(port.get(), &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B921600);
    // CLOCAL ignores the modem lines, which many adapters leave unconnected; without CREAD nothing
    // would be received.
    settings.c_cflag |= CLOCAL | CREAD;
    // cfmakeraw sets eight bits without parity but leaves the stop bits and these kinds of flow
    // control as an earlier user of the port set them.
    settings.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | CRTSCTS);
    settings.c_iflag &= ~static_cast<tcflag_t>(IXOFF | IXANY);
    return ::tcsetattr(port.get(), TCSANOW, &settings) == 0;
}

/// USB chips otherwise hold a short reply back for 16 ms. Ports that know no such setting need none.
void askForLowLatency(const eFileDescriptor& port)
{
    serial_struct settings{};
    if (::ioctl(port.get(), TIOCGSERIAL, &settings) == 0) {
        settings.flags |= static_cast<int>(ASYNC_LOW_LATENCY);
        ::ioctl(port.get(), TIOCSSERIAL, &settings);
    }
}

ePortError portErrorOf(int error)
{
    // EIO counts as missing along with the errors for an absent device; an error not listed makes
    // the port unusable.
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:
        return ePortError::Missing;
    case EACCES:
    case EPERM:
        return ePortError::Forbidden;
    case EBUSY:
        return ePortError::Busy;
    default:
        return ePortError::Unusable;
    }
}

/// The group to join for access; never root's, which nobody should be told to join.
wxString accessGroupOf(const wxString& path)
{
    struct stat status = {};
    // A failed stat, root's group and a group id without a name all lead to the fallback below.
    if (::stat(path.fn_str(), &status) == 0 && status.st_gid != 0) {
        if (const group* owner = ::getgrgid(status.st_gid))
            return wxString::FromUTF8(owner->gr_name);
    }
    return "dialout";
}
} // namespace

eOpenedPort openSerialPort(const wxString& path)
{
    eFileDescriptor port(::open(path.fn_str(), kOpenFlags));
    if (!port.isOpen())
        return {nullptr, portErrorOf(errno)};
    // The lock belongs to this one opening of the device, so a second openSerialPort on the same
    // path reports Busy even within this process.
    if (::flock(port.get(), LOCK_EX | LOCK_NB) != 0)
        return {nullptr, ePortError::Busy};
    if (!makeRaw(port))
        return {nullptr, portErrorOf(errno)};
    // The flush after this drops input that came in before the settings were in force and may have
    // been read at another speed.
    askForLowLatency(port);
    ::tcflush(port.get(), TCIFLUSH);
    return {std::make_unique<eByteChannel>(std::move(port)), ePortError::None};
}

wxString describePortError(const wxString& path, ePortError error)
{
    switch (error) {
    case ePortError::None:
        break;
    case ePortError::Missing:
        return formatPlatformText(ePlatformText::PortMissing, path);
    case ePortError::Forbidden:
        return formatPlatformText(ePlatformText::PortForbidden, path, accessGroupOf(path));
    case ePortError::Busy:
        return formatPlatformText(ePlatformText::PortBusy, path);
    case ePortError::Unusable:
        return formatPlatformText(ePlatformText::PortUnusable, path);
    }
    return {};
}

std::optional<ePseudoTerminal> createPseudoTerminal()
{
    eFileDescriptor master(::posix_openpt(kOpenFlags));
    std::array<char, PATH_MAX> path{};
    if (!master.isOpen() || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0 ||
        ::ptsname_r(master.get(), path.data(), path.size()) != 0)
        return std::nullopt;

    // This open works only after grantpt and unlockpt. A new pseudo-terminal echoes and edits
    // lines, so it must be made raw before bytes pass through.
    eFileDescriptor clientEnd(::open(path.data(), kOpenFlags));
    if (!clientEnd.isOpen() || !makeRaw(clientEnd))
        return std::nullopt;
    return ePseudoTerminal{std::make_unique<eByteChannel>(std::move(master)), wxString::FromUTF8(path.data()),
                           std::move(clientEnd)};
}

// Label: link
#include "Platform/SerialPort.h"
#include "Platform/UsbAdapters.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <numeric>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Tests the serial port over a pseudo terminal, whose far end plays the device, and the adapter
// list over a made-up device tree in a temporary home. No hardware is needed.
TEST(SerialPort, CarriesEveryByteUnchangedAndNoticesAHangUp)
{
    std::optional<ePseudoTerminal> terminal = createPseudoTerminal();
    ASSERT_TRUE(terminal);
    const eOpenedPort port = openSerialPort(terminal->path);
    ASSERT_TRUE(port.channel);

    std::array<std::uint8_t, 256> sent{};
    // Covers the values 0 to 255, among them control characters that a terminal in its usual mode
    // would act on or translate.
    std::iota(sent.begin(), sent.end(), 0);
    ASSERT_TRUE(terminal->channel->write(sent, 5s));
    std::array<std::uint8_t, 256> received{};
    // A read may return only part of the data, so each one continues where the last stopped.
    for (std::size_t count = 0; count < received.size();)
        count += port.channel->read(std::span(received).subspan(count), 5s).value();
    EXPECT_EQ(received, sent);

    // The interrupt comes before the read, so it has to be remembered. The read then returns 0,
    // which is distinct from the nullopt of a lost port.
    port.channel->interrupt();
    EXPECT_EQ(port.channel->read(received, eByteChannel::kForever), 0U);
    EXPECT_FALSE(port.channel->write(std::vector<std::uint8_t>(1 << 20), 10ms)) << "nobody reads";

    // Destroying the far end is the hang-up.
    terminal.reset();
    EXPECT_EQ(port.channel->read(received, eByteChannel::kForever), std::nullopt);
}

TEST(SerialPort, SaysWhyItCannotBeOpened)
{
    EXPECT_EQ(openSerialPort("/dev/no-such-port").error, ePortError::Missing);
    // This device opens without trouble but is not a terminal.
    EXPECT_EQ(openSerialPort("/dev/zero").error, ePortError::Unusable);
    EXPECT_THAT(describePortError("/dev/ttyUSB99", ePortError::Forbidden).utf8_string(),
                testing::HasSubstr("sudo usermod -aG dialout $USER"));
}

TEST(UsbAdapters, AreDescribedByTheirOwnDeviceAndNotByTheHub)
{
    const eTempHome home;
    const fs::path root = home.path().utf8_string();
    const fs::path hub = root / "devices/usb1";
    fs::create_directories(hub / "1-2/1-2:1.0/ttyUSB0");
    // Both the hub and the device below it have a vendor and a product. The search has to stop at
    // 1-2, the nearest one above ttyUSB0.
    for (const auto& [file, text] : {std::pair{"idVendor", "1d6b"},
                                     {"product", "Hub"},
                                     {"1-2/idVendor", "0403"},
                                     {"1-2/product", "QYX GLORN"},
                                     {"1-2/serial", "12345670"}})
        std::ofstream(hub / file) << text << '\n';
    // Only ttyUSB0 gets a device link below, so the other two names must not be listed.
    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyS0"})
        fs::create_directories(root / "tty" / name);
    fs::create_symlink(hub / "1-2/1-2:1.0/ttyUSB0", root / "tty/ttyUSB0/device");

    const std::vector<eUsbAdapter> adapters = listUsbAdapters(home.path("tty"));
    ASSERT_EQ(adapters.size(), 1U);
    EXPECT_EQ(adapters[0].path, "/dev/ttyUSB0");
    EXPECT_EQ(adapters[0].description, "QYX GLORN");
    EXPECT_EQ(adapters[0].serial, "12345670");
    EXPECT_TRUE(listUsbAdapters(home.path("absent")).empty());
}

#pragma once

#include "Platform/Status.h"

#include <wx/string.h>

#include <functional>
#include <optional>
#include <vector>

class wxXmlNode;

/// Which files live in the user's documents folder rather than in the data directory. The numbers are stored.
enum class eConfigLocation { DataDirectory = 0, DocumentsFolder = 1, ConfigInDocumentsFolder = 2 };

struct eDeviceRecord {
    wxString deviceID;
    /// Also the name of the device's folder.
    wxString deviceName;

    bool operator==(const eDeviceRecord&) const = default;
};

/// The devices in the root element of "devices.xml". Every name is fit to be that of a folder.
std::vector<eDeviceRecord> readDeviceRecords(const wxXmlNode* root);

/// The register of known ECUs ("devices.xml") and the folders in which the user's files live.
class eDeviceManager {
public:
    /// Reads the storage settings, first of all at start-up. Until then every root is the documents folder.
    void loadDocumentsPath();
    /// Refuses an unwritable folder with its own message. No file is moved.
    void saveDocumentsPath(const wxString& path, eConfigLocation location, bool notify);

    /// Reads the register, once the device model is fixed.
    void initialize();
    bool isInitialized() const { return m_initialized; }
    /// Makes the connected ECU the current device. A new one is named by the user and registered.
    void checkDevice(const wxString& identity);
    /// `checkDevice` would ask for no name.
    bool isKnown(const wxString& identity) const;
    /// Registers a device without asking, unless it is known. It does not become the current one.
    eStatus addDevice(const eDeviceRecord& device);

    /// The data root.
    wxString getDocumentsPath() const;
    /// The configuration root: "config.xml" and the log channel settings.
    wxString getEffectiveDocumentsPath() const;
    /// The root of the register.
    wxString getDevicesDocumentsPath() const;
    eConfigLocation getConfigLocation() const { return m_configLocation; }
    /// The register's file, below the root of the register.
    wxString registerPath() const;

    /// Begins and ends with a separator; it is appended to a root.
    static wxString getModelFolder();
    /// Data root, model folder and device name, with a trailing separator. It may not exist yet.
    wxString getDeviceFolder() const;

    /// "Default" until an ECU has been connected.
    wxString getDeviceName() const;
    wxString getDeviceId() const;
    const std::vector<eDeviceRecord>& getDevices() const { return m_deviceList; }

    /// With the dot.
    static wxString getLayoutExtension();
    static wxString getProjectExtension();

    /// Set by the workspace: stores the desktops in use as those of a device that has just been registered.
    std::function<void(const wxString& path)> saveDesktops;

private:
    void registerDevice(const wxString& identity);
    eStatus writeRegister();

    std::vector<eDeviceRecord> m_deviceList;
    std::optional<std::size_t> m_currentDevice;
    bool m_initialized = false;
    wxString m_documentsPath;
    eConfigLocation m_configLocation = eConfigLocation::DocumentsFolder;
    /// The register file exists but could not be read, so it must not be overwritten.
    bool m_registerUnread = false;
};

extern eDeviceManager g_deviceManager;

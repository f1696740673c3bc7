#include "Application/Settings/DeviceManager.h"

#include "Common/AppIdentity.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "Platform/Preferences.h"
#include "Platform/UserFolders.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>

eDeviceManager g_deviceManager;

namespace {

constexpr const char* kNoDevice = "Default";
constexpr const char* kUnknownName = "Unknow name";

void inform(eText text)
{
    userPrompts().showMessage({.text = getText(text), .caption = getText(eText::ImportantInformation)});
}

eConfigLocation toConfigLocation(int code)
{
    const auto location = static_cast<eConfigLocation>(code);
    if (location == eConfigLocation::DataDirectory || location == eConfigLocation::DocumentsFolder)
        return location;
    return eConfigLocation::ConfigInDocumentsFolder;
}

/// The name, else the identity, as the name of a folder directly below the model folder.
wxString toFolderName(const wxString& name, const wxString& identity)
{
    const wxString forbidden = "*?\\/:\"<>|";
    for (wxString candidate : {name, identity}) {
        candidate.Trim();
        for (wxUniCharRef c : candidate) {
            if (c.GetValue() < ' ' || forbidden.find(wxUniChar(c)) != wxString::npos)
                c = '_';
        }
        if (!candidate.empty() && candidate != "." && candidate != "..")
            return candidate;
    }
    return kUnknownName;
}

wxString askDeviceName(const wxString& identity)
{
    const std::optional<wxString> answer = userPrompts().askText({
        .prompt = getText(eText::AskNewDeviceName),
        .caption = getText(eText::EnterNewDeviceName),
        .initial = identity,
        .hasCancel = false,
    });
    return toFolderName(trimmed(answer.value_or(identity)), identity);
}

} // namespace

std::vector<eDeviceRecord> readDeviceRecords(const wxXmlNode* root)
{
    std::vector<eDeviceRecord> records;
    for (const wxXmlNode* device : xmlChildren(root, "device")) {
        const wxString identity = getXmlAttribute(device, "deviceID", "-1");
        records.push_back({identity, toFolderName(getXmlAttribute(device, "deviceName", kUnknownName), identity)});
    }
    return records;
}

void eDeviceManager::loadDocumentsPath()
{
    const std::optional<int> code = readIntPreference(preferences::kConfigLocation);
    m_configLocation = code ? toConfigLocation(*code) : eConfigLocation::DocumentsFolder;

    const std::optional<wxString> stored = readPreference(preferences::kDocumentsPath);
    m_documentsPath = stored ? *stored : documentsFolder();
    if (stored && !isDirectoryWritable(*stored)) {
        inform(eText::DocumentsFolderMissingDefaultUsed);
        saveDocumentsPath(documentsFolder(), eConfigLocation::DataDirectory, true);
    }
}

void eDeviceManager::saveDocumentsPath(const wxString& path, eConfigLocation location, bool notify)
{
    if (!isDirectoryWritable(path)) {
        inform(eText::DocumentsFolderMissing);
        return;
    }
    if (path == m_documentsPath && location == m_configLocation)
        return;
    if (notify)
        inform(eText::RestartRequired);

    m_documentsPath = path;
    m_configLocation = location;
    const eStatus status = writePreferences(
        {{preferences::kDocumentsPath, path}, {preferences::kConfigLocation, static_cast<int>(location)}});
    if (!status)
        showError(status.reason());
}

void eDeviceManager::initialize()
{
    wxLogGeneric(wxLOG_Status, "eDeviceManager::initialize()");
    m_initialized = true;
    m_currentDevice.reset();

    const wxString path = registerPath();
    wxXmlDocument document;
    const eStatus status = loadXmlFile(document, path, wxXMLDOC_NONE, kMaxSettingsXmlSize);
    if (!status)
        wxLogGeneric(wxLOG_Status, "XML file %s not found! eDeviceManager initialization aborted \n", path);
    m_registerUnread = !status && wxFileExists(path);
    m_deviceList = readDeviceRecords(document.GetRoot());
}

void eDeviceManager::checkDevice(const wxString& identity)
{
    const auto known = std::ranges::find(m_deviceList, identity, &eDeviceRecord::deviceID);
    if (known != m_deviceList.end())
        m_currentDevice = known - m_deviceList.begin();
    else
        registerDevice(identity);
}

bool eDeviceManager::isKnown(const wxString& identity) const
{
    return std::ranges::find(m_deviceList, identity, &eDeviceRecord::deviceID) != m_deviceList.end();
}

eStatus eDeviceManager::addDevice(const eDeviceRecord& device)
{
    if (std::ranges::find(m_deviceList, device.deviceID, &eDeviceRecord::deviceID) != m_deviceList.end())
        return {};
    m_deviceList.push_back(device);
    return writeRegister();
}

void eDeviceManager::registerDevice(const wxString& identity)
{
    m_deviceList.push_back({identity, askDeviceName(identity)});
    m_currentDevice = m_deviceList.size() - 1;
    if (const eStatus status = writeRegister(); !status)
        showError(status.reason());

    if (const eStatus status = createFolder(getDeviceFolder()); !status)
        showError(status.reason());
    else if (saveDesktops)
        saveDesktops(getDeviceFolder() + "desktops.xml");
    wxLogGeneric(wxLOG_Status, "Device list updated");
}

eStatus eDeviceManager::writeRegister()
{
    const wxString path = registerPath();
    if (m_registerUnread && wxFileExists(path)) {
        wxString keptAs;
        if (eStatus status = keepDamagedFile(path, &keptAs); !status)
            return status;
        userPrompts().showMessage({.text = formatText(eText::DeviceListKept, keptAs), .icon = eMessageIcon::Warning});
    }
    m_registerUnread = false;

    wxXmlDocument document;
    wxXmlNode* root = createXmlRoot(document, "devices", {{"version", "1.0"}});
    for (const eDeviceRecord& device : m_deviceList)
        addXmlChild(root, "device", {{"deviceID", device.deviceID}, {"deviceName", device.deviceName}});

    if (eStatus status = createFolder(wxPathOnly(path)); !status)
        return status;
    return saveXmlFile(document, path);
}

wxString eDeviceManager::registerPath() const
{
    return getDevicesDocumentsPath() + getModelFolder() + "devices.xml";
}

wxString eDeviceManager::getDocumentsPath() const
{
    return m_documentsPath.empty() ? documentsFolder() : m_documentsPath;
}

wxString eDeviceManager::getEffectiveDocumentsPath() const
{
    return m_configLocation == eConfigLocation::DataDirectory ? getDocumentsPath() : documentsFolder();
}

wxString eDeviceManager::getDevicesDocumentsPath() const
{
    return m_configLocation == eConfigLocation::DocumentsFolder ? documentsFolder() : getDocumentsPath();
}

wxString eDeviceManager::getModelFolder()
{
    return g_fernlowModel ? "/QYX_V3/" : "/QYX_GLORN_V3/";
}

wxString eDeviceManager::getDeviceFolder() const
{
    return getDocumentsPath() + getModelFolder() + getDeviceName() + "/";
}

wxString eDeviceManager::getDeviceName() const
{
    return m_currentDevice ? m_deviceList[*m_currentDevice].deviceName : wxString(kNoDevice);
}

wxString eDeviceManager::getDeviceId() const
{
    return m_currentDevice ? m_deviceList[*m_currentDevice].deviceID : wxString(kNoDevice);
}

wxString eDeviceManager::getLayoutExtension()
{
    return g_fernlowModel ? ".qyxflayout" : ".qyxglayout";
}

wxString eDeviceManager::getProjectExtension()
{
    return g_fernlowModel ? ".qyx3" : ".qyxg3";
}

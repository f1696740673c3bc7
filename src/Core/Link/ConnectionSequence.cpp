#include "Core/Link/ConnectionSequence.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/WorkspaceEvents.h"
#include "Common/AppIdentity.h"
#include "Common/SerialNumber.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/EcuSession.h"
#include "Core/Link/EepromContents.h"
#include "Core/Link/ProjectTransfer.h"

#include <wx/filename.h>

#include <algorithm>

using enum eConnectionSequence::Outcome;

namespace {
constexpr int kQuitExitCode = -1;

bool userAgrees(eText text)
{
    return userPrompts().showMessage({getText(text), {}, eButtons::OkCancel, eMessageIcon::Warning}) == eAnswer::Ok;
}

eConnectionSequence::Outcome declineWith(const wxString& reason)
{
    showError(reason);
    return Declined;
}

wxString noDefinitionsText(int version)
{
    if (version > newestShippedVersion())
        return formatText(eText::NewerClientRequired, version / 1000, version % 1000);
    return formatText(eText::NoDefinitionsForFirmware, firmwareVersionText(version));
}

bool holdsNothingOfTheUsers(const eMemoryMap& map)
{
    return map.definitionId() == 0 || (map.equalsSnapshot() && map.projectFileName.empty());
}

ePasswordBlock passwordBlockOf(const wxString& text)
{
    ePasswordBlock block{};
    std::ranges::copy(toLatin1(text).substr(0, block.size()), block.begin());
    return block;
}
} // namespace

eConnectionSequence::eConnectionSequence(eConnectionHost& host, eEcuSession& session, eEcuRecord& ecu,
                                         wxString usbSerial, std::optional<eDataChoice>& choice)
    : m_host(host), m_session(session), m_ecu(ecu), m_usbSerial(std::move(usbSerial)), m_choice(choice)
{
}

eConnectionSequence::Outcome eConnectionSequence::run()
{
    using eSelf = eConnectionSequence;
    // A locked ECU may refuse a stop until it is unlocked, so the stops are tried again then.
    for (const auto step : {&eSelf::stopWhatWasLeftRunning, &eSelf::checkModel, &eSelf::loadDefinitions,
                            &eSelf::identifyDevice, &eSelf::repairFlash, &eSelf::readEeprom, &eSelf::unlock,
                            &eSelf::stopWhatWasLeftRunning, &eSelf::bringInStep, &eSelf::startLiveData}) {
        if (const Outcome outcome = (this->*step)(); outcome != Proceed)
            return outcome;
    }
    return Proceed;
}

/// An output the ECU may still be driving comes before every question and every byte of the tune.
eConnectionSequence::Outcome eConnectionSequence::stopWhatWasLeftRunning()
{
    wxString stopped;
    std::vector<eCustomCommand>& owed = m_ecu.stopsOwed;
    for (auto stop = owed.begin(); stop != owed.end();) {
        const eEcuResult result = m_session.request(eEcuCommand::Custom, stop->encode()).result;
        if (result == eEcuResult::Refused) {
            ++stop;
            continue;
        }
        if (result != eEcuResult::Done)
            return Interrupted;
        stopped << "\n" << procedureName(stop->id);
        stop = owed.erase(stop);
    }
    if (!stopped.empty())
        userPrompts().showMessage({formatText(eText::ProceduresStoppedAfterLoss, stopped)});
    return Proceed;
}

eConnectionSequence::Outcome eConnectionSequence::checkModel()
{
    if (m_ecu.version.isFernlow == g_fernlowModel)
        return Proceed;
    if (m_host.isBusy())
        return Waiting;
    if (userAgrees(m_ecu.version.isFernlow ? eText::ConnectedEcuIsFernlow : eText::ConnectedEcuIsGlorn))
        m_host.restartForOtherModel();
    return Declined;
}

eConnectionSequence::Outcome eConnectionSequence::loadDefinitions()
{
    const int version = m_ecu.version.firmwareVersion;
    if (!isVersionShipped(version))
        return declineWith(noDefinitionsText(version));
    if (version != g_memoryMap.firmwareVersion) {
        if (const Outcome outcome = switchFirmware(); outcome != Proceed)
            return outcome;
    }
    const eStatus status = loadProjectDefinition(version);
    return status ? Proceed : declineWith(status.reason());
}

/// Another firmware's definitions replace the project, so the user has a say first.
eConnectionSequence::Outcome eConnectionSequence::switchFirmware()
{
    const int version = m_ecu.version.firmwareVersion;
    if (!holdsNothingOfTheUsers(g_memoryMap) && m_host.isBusy())
        return Waiting;
    m_choice = holdsNothingOfTheUsers(g_memoryMap) ? eDataChoice::Ecu
                                                   : m_host.chooseData(g_memoryMap.firmwareVersion, version);
    if (m_choice == eDataChoice::Neither)
        return Declined;
    if (m_choice == eDataChoice::Project)
        return m_host.convertProject(version) ? Proceed : declineWith(getText(eText::ConvertProjectFailed));

    // The user may have taken a while: the project is not given up for an ECU that has gone meanwhile.
    return m_session.execute(eEcuCommand::Ping) ? Proceed : Interrupted;
}

eConnectionSequence::Outcome eConnectionSequence::identifyDevice()
{
    const wxString deviceId = m_ecu.version.deviceIdText();
    if (deviceId.empty())
        return Proceed;

    eSerialNumber serial;
    serial.setText(m_usbSerial, true);
    const wxString identity = serial.isValid ? serial.displayText : deviceId;
    // A new ECU is named by the user, which is a question too.
    if (!g_deviceManager.isKnown(identity) && m_host.isBusy())
        return Waiting;
    g_deviceManager.checkDevice(identity);
    const wxString folder = g_deviceManager.getDeviceFolder();
    if (wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        wxFileName::SetCwd(folder);
    workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
    m_host.deviceIdentified();
    return Proceed;
}

/// Resets the ECU alone, so that the user can still write the open project to it.
eConnectionSequence::Outcome eConnectionSequence::repairFlash()
{
    if (!m_ecu.version.isFlashCorrupted || m_ecu.version.isLoggingOnly)
        return Proceed;
    if (m_host.isBusy())
        return Waiting;
    if (!userAgrees(eText::FlashDataCorrupted))
        return Declined;
    if (!m_session.execute(eEcuCommand::RestoreDefaults))
        return Interrupted;
    m_ecu.version.isFlashCorrupted = false;
    m_ecu.version.isPasswordProtected = false;
    return Proceed;
}

eConnectionSequence::Outcome eConnectionSequence::readEeprom()
{
    const std::optional<eEeprom> eeprom = m_session.readEeprom();
    if (!eeprom)
        return Interrupted;
    m_eeprom = *eeprom;
    m_ecu.vin = m_eeprom[kVinPage];
    m_ecu.passwordComment = m_eeprom[kPasswordCommentPage];
    return Proceed;
}

eConnectionSequence::Outcome eConnectionSequence::unlock()
{
    m_ecu.isLoggingWithoutPassword = false;
    if (!m_ecu.version.isPasswordProtected || m_ecu.version.isLoggingOnly)
        return Proceed;
    if (m_ecu.acceptedPassword && tryPassword(*m_ecu.acceptedPassword))
        return Proceed;
    if (m_host.isBusy())
        return Waiting;
    return runLockedDeviceFlow();
}

eConnectionSequence::Outcome eConnectionSequence::runLockedDeviceFlow()
{
    eLockedDevice device{m_ecu.version.firmwareVersion, m_ecu.version.boardRevision, pageText(m_ecu.passwordComment),
                         std::nullopt};
    if (device.firmwareVersion >= kFirstFirmwareWithChecksums)
        device.checksums = m_session.receiveCRC();

    while (!m_session.isLost()) {
        switch (m_host.chooseForLockedDevice(device)) {
        case eLockedChoice::None:
            return Declined;
        case eLockedChoice::Quit:
            userPrompts().exitProgram(kQuitExitCode);
            return Declined;
        case eLockedChoice::Logging:
            m_ecu.isLoggingWithoutPassword = true;
            return Proceed;
        case eLockedChoice::RestoreDefaults:
            if (const eStatus status = restoreDefaults(m_session, g_memoryMap, m_ecu); !status) {
                showError(status.reason());
                return Interrupted;
            }
            m_choice = eDataChoice::Ecu;
            return readEeprom();
        case eLockedChoice::EnterPassword:
            if (const std::optional<wxString> password = m_host.askPassword()) {
                if (tryPassword(passwordBlockOf(*password)))
                    return Proceed;
                if (!m_session.isLost())
                    showError(getText(eText::PasswordIncorrect));
            }
            break;
        }
    }
    return Interrupted;
}

/// A password that got no answer is not a wrong one: the session is then lost.
bool eConnectionSequence::tryPassword(const ePasswordBlock& password)
{
    const eEcuResult result = m_session.request(eEcuCommand::Unlock, password).result;
    if (result == eEcuResult::Done)
        m_ecu.acceptedPassword = password;
    else if (result != eEcuResult::Refused)
        m_session.abandon();
    return result == eEcuResult::Done;
}

eConnectionSequence::Outcome eConnectionSequence::bringInStep()
{
    if (m_ecu.isLoggingOnly()) {
        m_ecu.heldInitMask = 0;
        return Proceed;
    }

    if (const Outcome outcome = giveBackOwedBytes(); outcome != Proceed)
        return outcome;
    eMemoryMap& map = g_memoryMap;
    // Before the ECU's password and names are taken in, which would count as changes.
    const bool isUntouched = holdsNothingOfTheUsers(map);
    const eReadOutcome read = readDeviceImages(m_session, map);
    if (read == eReadOutcome::Failed)
        return Interrupted;
    if (read == eReadOutcome::WrongSize)
        return declineWith(getText(eText::EcuMemoryMismatch));

    const eUserNames ecuNames = userNamesIn(m_eeprom, map.firmwareVersion);
    inheritDevicePassword(map);
    // Only a restart makes the ECU's working memory its flash; an ECU that has been in step before and has not said
    // so still has in flash what it had then, whatever it holds now. Other definitions lay the reference out anew.
    const bool keepsFlashReference = !m_choice && m_ecu.wasInStep && !m_ecu.hasRestarted;
    if (!m_choice && matchesDevice(map)) {
        mergeUserNames(map.userNames, ecuNames,
                       m_ecu.wasInStep ? eNamesToKeep::Pending : eNamesToKeep::PendingAndNotBlank);
    } else {
        // One question at a time: a click meant for the window on the screen must not answer this one.
        if (!m_choice && !isUntouched && m_host.isBusy())
            return Waiting;
        // A program that holds nothing of the user's has only its defaults to lose.
        const eDataChoice choice = m_choice      ? *m_choice
                                   : isUntouched ? eDataChoice::Ecu
                                                 : m_host.chooseData(map.firmwareVersion, map.firmwareVersion);
        if (choice == eDataChoice::Neither)
            return Declined;
        if (choice == eDataChoice::Ecu)
            adoptEcuData(ecuNames);
        else if (const Outcome outcome = uploadProject(ecuNames); outcome != Proceed)
            return outcome;
        // The edits that the mask was for are gone, or the whole project went with a mask for everything.
        m_ecu.heldInitMask = 0;
    }

    m_ecu.wasInStep = true;
    m_ecu.hasRestarted = false;
    // Otherwise what it held on answering is the best guess of its flash: an upload changes only its working memory.
    if (!keepsFlashReference)
        map.useDeviceImageAsFlash();
    announceNewProjectData();
    return Proceed;
}

/// What the ECU holds there is left over from a change that has been taken back, so nobody needs to be asked.
eConnectionSequence::Outcome eConnectionSequence::giveBackOwedBytes()
{
    eImagePatch& owed = m_ecu.owed;
    if (owed.empty())
        return Proceed;
    // Under other definitions the bytes would land on other parameters.
    if (m_ecu.owedFirmwareVersion == m_ecu.version.firmwareVersion &&
        g_memoryMap.firmwareVersion == m_ecu.version.firmwareVersion) {
        const auto write = [&](eEcuCommand command, const std::vector<eByteRange>& ranges,
                               std::span<const std::uint8_t> image) {
            return std::ranges::all_of(
                ranges, [&](eByteRange range) { return m_session.writeRange(command, range.start, range.of(image)); });
        };
        if (!write(eEcuCommand::WriteTables, owed.tables, owed.values.tables) ||
            !write(eEcuCommand::WriteVariables, owed.variables, owed.values.variables) ||
            !m_session.writeCustomCommand(eCustomCommand::initMask(kInitEverything)))
            return Interrupted;
    }
    owed = {};
    return Proceed;
}

eConnectionSequence::Outcome eConnectionSequence::uploadProject(const eUserNames& ecuNames)
{
    if (!writeImages(m_session, g_memoryMap)) {
        const bool wasConverted = m_choice.has_value();
        showError(getText(wasConverted ? eText::UploadConvertedFailed : eText::ProjectUploadFailed));
        return Interrupted;
    }
    mergeUserNames(g_memoryMap.userNames, ecuNames, eNamesToKeep::All);
    return Proceed;
}

void eConnectionSequence::adoptEcuData(const eUserNames& ecuNames)
{
    g_memoryMap.useDeviceImage();
    // One step back would otherwise send the whole of the discarded project to a running engine.
    g_memoryMap.undoList.clear();
    mergeUserNames(g_memoryMap.userNames, ecuNames, eNamesToKeep::None);
    // This is no longer the project of the file, which a save must not replace unasked; and nothing in it has changed.
    g_memoryMap.projectFileName.clear();
    g_memoryMap.projectPath.clear();
    g_memoryMap.snapshotImages();
    workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
}

eConnectionSequence::Outcome eConnectionSequence::startLiveData()
{
    m_session.expectFrameSize(static_cast<std::size_t>(g_logMap.frameSize));
    return m_session.execute(eEcuCommand::StartLiveData) ? Proceed : Interrupted;
}

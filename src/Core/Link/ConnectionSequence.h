#pragma once

#include "Core/Link/ConnectionHost.h"
#include "Core/Link/EcuRecord.h"

class eEcuSession;
class eUserNames;

/// Everything between an ECU's first answer and its live data.
class eConnectionSequence {
public:
    enum class Outcome {
        Proceed,
        /// The line failed; starting over may help.
        Interrupted,
        /// Starting over would only ask the user the same again.
        Declined,
        /// A question is due while another window is open: the sequence starts over once that has closed.
        Waiting,
    };

    /// `ecu` holds the version record that has just been read. `choice` holds the data that the user chose to keep
    /// along with the firmware version, over the runs of one connection.
    eConnectionSequence(eConnectionHost& host, eEcuSession& session, eEcuRecord& ecu, wxString usbSerial,
                        std::optional<eDataChoice>& choice);

    /// `Proceed` means connected.
    Outcome run();

private:
    Outcome stopWhatWasLeftRunning();
    Outcome checkModel();
    Outcome loadDefinitions();
    Outcome identifyDevice();
    Outcome repairFlash();
    Outcome readEeprom();
    Outcome unlock();
    Outcome bringInStep();
    Outcome giveBackOwedBytes();
    Outcome startLiveData();

    Outcome switchFirmware();
    Outcome runLockedDeviceFlow();
    bool tryPassword(const ePasswordBlock& password);
    Outcome uploadProject(const eUserNames& ecuNames);
    void adoptEcuData(const eUserNames& ecuNames);

    eConnectionHost& m_host;
    eEcuSession& m_session;
    eEcuRecord& m_ecu;
    wxString m_usbSerial;
    eEeprom m_eeprom{};
    /// Set when the data to keep were settled along with the firmware version.
    std::optional<eDataChoice>& m_choice;
};

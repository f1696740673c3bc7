#pragma once

#include <wx/string.h>

#include <optional>

class eMemoryMap;
class eParamBlock;
struct eParamBlockParam;

/// What the user has yet to hear about an edit, which has been uploaded by then.
struct eEditOutcome {
    /// A rule refused the value, and nothing has changed.
    bool isVetoed = false;
    /// The gearbox's torque was cut to what its CAN messages can carry.
    bool isTorqueLimited = false;
    /// The message of a configuration check that fails. The value is in force all the same.
    std::optional<wxString> conflict = {};

    void tellUser() const;
};

/// Changes the variables of one block. A change is one undo step, together with all that follows from it.
class eBlockEditor {
public:
    /// `origin` is the window that needs no telling about these changes.
    eBlockEditor(eMemoryMap& map, const eParamBlock& block, const void* origin = nullptr);

    /// `number` is what `displayNumber` would give.
    eEditOutcome setNumber(const eParamBlockParam& param, double number) const;
    eEditOutcome setText(const eParamBlockParam& param, const wxString& text) const;
    void setPassword(const eParamBlockParam& param, const wxString& password) const;

    /// One undo step for each variable, those without a row included.
    void restoreDefaults() const;
    /// For values that came by another way than an edit, such as the ECU's data. It writes nothing: what the ECU or
    /// a project holds stays as it is until the user edits a value that it follows from.
    void updateUnits() const;

private:
    eMemoryMap& m_map;
    const eParamBlock& m_block;
    const void* m_origin;
};

/*
 * Carries a user's input into the model's variables and reports what the user should hear about
 * it. The setters share one path: find the variable, open an edit, write, add the init mask and
 * commit, with the origin window passed along. Numbers and texts must first get past the block's
 * rules, before an edit exists. A number also pulls dependent values into the same edit and is
 * checked against the configuration after the commit.
 */
#include "Application/Checks/BlockEditor.h"

#include "Application/Checks/BlockRules.h"
#include "Application/Checks/ConfigChecks.h"
#include "Application/Checks/DependentValues.h"
#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/EngineTorque.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <wx/log.h>

#include <algorithm>

namespace {

constexpr int kMqbGearboxes[] = {16, 17};
constexpr int kMqbMaxTorque = 509;

/// Named by the row's label, as the user knows the value.
wxString undoNameFor(const wxString& subject)
{
    return "Change value of  " + subject;
}

// A null result makes the setters return without an edit; the status log is the one trace of it.
eMemoryMapEntry* variableOf(eMemoryMap& map, const eParamBlockParam& param)
{
    eMemoryMapEntry* variable = map.findVariable(param.variable);
    if (!variable)
        wxLogGeneric(wxLOG_Status, "%s variable not found !!!", param.variable);
    return variable;
}

// The limit itself is allowed: 509 passes, while 510 is cut to 509.
bool exceedsGearboxTorque(const eMemoryMap& map, std::string_view name, int value)
{
    return name == vars::dsgMDNorm && value > kMqbMaxTorque &&
           std::ranges::count(kMqbGearboxes, map.getVariableValue(vars::dsgEnable)) > 0;
}

// The three enable switches and dsgMDNorm count when they are above zero, dsgMaxEngineTorque at
// any value.
bool affectsTorqueScale(std::string_view name, int value)
{
    if (name == vars::dsgEnable || name == vars::dkgEnable || name == vars::htgEnable || name == vars::dsgMDNorm)
        return value > 0;
    return name == vars::dsgMaxEngineTorque;
}

/// An init mask can make a running engine stumble, so a value that stays as it was sends none.
void addInitMask(eModelEdit& edit, const eParamBlockParam& param)
{
    if (param.initMask > 0 && edit.hasChanges())
        edit.addInitMask(static_cast<std::uint32_t>(param.initMask));
}

} // namespace

// A veto shows nothing here. The other two can both apply, and then the conflict comes first.
void eEditOutcome::tellUser() const
{
    if (conflict)
        userPrompts().showErrorWindow(*conflict, {});
    if (isTorqueLimited)
        userPrompts().showMessage({.text = getText(eText::MqbTorqueLimit), .caption = getText(eText::Message)});
}

eBlockEditor::eBlockEditor(eMemoryMap& map, const eParamBlock& block, const void* origin)
    : m_map(map), m_block(block), m_origin(origin)
{
}

eEditOutcome eBlockEditor::setNumber(const eParamBlockParam& param, double number) const
{
    eMemoryMapEntry* variable = variableOf(m_map, param);
    if (!variable)
        return {};
    const int value = rawValueFor(*variable, number);
    // The rules see the number after its conversion to raw and back, which is what the variable
    // would hold and may differ from what was typed.
    if (processRules(m_map, m_block, param, variable->toEngineering(value)))
        return {.isVetoed = true};

    const eNameRef name(variable->name);
    const bool isTorqueLimited = exceedsGearboxTorque(m_map, name.view(), value);
    eModelEdit edit(m_map, undoNameFor(param.name));
    variable->setValue(isTorqueLimited ? kMqbMaxTorque : value);
    // Must follow the write, since the mask depends on the edit having changes, and precedes the
    // dependent values, so that their changes alone do not send it.
    addInitMask(edit, param);
    if (name.view() == vars::primTrigerType)
        setTeethOfTriggerType(m_map);
    updateDependentValues(m_map, name);
    if (affectsTorqueScale(name.view(), value))
        updateEngineTorqueScale(m_map);
    edit.commit(m_origin);
    return {.isTorqueLimited = isTorqueLimited, .conflict = checkVariable(m_map, *variable)};
}

eEditOutcome eBlockEditor::setText(const eParamBlockParam& param, const wxString& text) const
{
    eMemoryMapEntry* variable = variableOf(m_map, param);
    if (!variable)
        return {};
    // A text has no number to judge, so the rules are given 0.
    if (processRules(m_map, m_block, param, 0))
        return {.isVetoed = true};
    eModelEdit edit(m_map, undoNameFor(param.name));
    variable->setStringValue(text);
    addInitMask(edit, param);
    edit.commit(m_origin);
    return {};
}

// Unlike the other setters, this one asks no rules and so cannot be vetoed.
void eBlockEditor::setPassword(const eParamBlockParam& param, const wxString& password) const
{
    if (eMemoryMapEntry* variable = variableOf(m_map, param)) {
        eModelEdit edit(m_map, undoNameFor(param.name));
        variable->setStringValue(password);
        addInitMask(edit, param);
        edit.commit(m_origin);
    }
}

void eBlockEditor::restoreDefaults() const
{
    // The edit lives inside the loop, which gives each variable its own undo step. Rules and
    // configuration checks are not consulted, and a missing variable is passed over without a log
    // line.
    for (const eParamBlockParam& param : m_block.params) {
        eMemoryMapEntry* variable = m_map.findVariable(param.variable);
        if (!variable)
            continue;
        eModelEdit edit(m_map, undoNameFor(param.name));
        edit.recordEvenIfUnchanged();
        variable->setDefaultValue();
        edit.sendWhole(*variable);
        updateDependentValues(m_map, param.variable);
        addInitMask(edit, param);
        edit.commit(m_origin);
    }
}

void eBlockEditor::updateUnits() const
{
    // The gains may be in another block than the variable that decides their units.
    updateLaunchGainUnits(m_map);
}

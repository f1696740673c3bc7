/*
 * Holds the current capture as a trace, together with the file name it came from and a revision
 * number. New captures enter through `setCapture`, whether they are handed over directly or read
 * from a file, so the revision rises with each replacement and users of the document can compare
 * it to notice a change.
 */
#include "Application/Scope/ScopeDocument.h"

#include "Application/Scope/ScopeFile.h"
#include "Common/Numbers.h"
#include "Platform/Files.h"

eScopeDocument g_scope;

namespace {

wxString describeSettings(const eScopeData& data)
{
    wxString text = wxString::Format(
        "Num tooth: %d, First trigger tooth: %d, Trigger angle: %d, Num cylinders: %d, Inv phase: %d  Ign angle: %s ",
        int{data.numTeeth}, int{data.firstTriggerTooth}, int{data.triggerAngle}, int{data.numCylinders},
        int{data.isPhaseInverted()}, formatFixed(data.ignitionAngle(), 1));
    for (int position = 0; position < data.cylinderCount(); ++position)
        text << (position > 0 ? "-" : "") << data.firingCylinder(position);
    if ((data.edgeFlags & eScopeData::kCdi) != 0)
        text += " CDI pulse ";
    return text;
}

} // namespace

wxString eScopeDocument::title() const
{
    return "Scope " + (m_trace.data.entryCount > 0 ? describeSettings(m_trace.data) : wxString()) + ' ' + m_fileName;
}

void eScopeDocument::setCapture(const eScopeData& capture)
{
    m_trace = eScopeTrace(capture);
    // A capture starts without a file name. `loadScopeFile` therefore sets the name after this
    // call, as the reverse order would lose it.
    m_fileName.clear();
    ++m_revision;
}

eStatus eScopeDocument::loadScopeFile(const wxString& path)
{
    std::vector<std::uint8_t> file;
    if (eStatus status = readFile(path, file); !status)
        return status;
    // Decoding goes into a local value first, so a refused file leaves the capture, name and
    // revision alone.
    const std::optional<eScopeData> capture = decodeScopeFile(file);
    if (!capture)
        return eStatus::failure('"' + path + "\" is not a scope file, or it is damaged.");
    setCapture(*capture);
    m_fileName = path;
    return {};
}

eStatus eScopeDocument::saveScopeFile(const wxString& path) const
{
    // Saving leaves `m_fileName` as it is, so the title does not take on the new path.
    return safeReplace(path, encodeScopeFile(m_trace.data));
}

/*
 * Supplies the printf format for each message of this layer. The formats come from the function
 * that setPlatformWording installed or, while there is none, from the English table here. Since
 * the function is asked at each call, a new wording applies from the next message on.
 */
#include "Platform/Wording.h"

#include <atomic>

namespace {

// Atomic, so that one thread can word a message while another installs the function.
std::atomic<ePlatformWording> g_wording{nullptr};

const char* english(ePlatformText text)
{
    switch (text) {
    case ePlatformText::FileNotSaved:
        return "File '%s' could not be saved: %s.";
    case ePlatformText::FileNotCreated:
        return "File '%s' could not be created: %s.";
    case ePlatformText::FileNotOpened:
        return "File '%s' could not be opened: %s.";
    case ePlatformText::FileNotRead:
        return "File '%s' could not be read: %s.";
    case ePlatformText::FileNotKeptAside:
        return "File '%s' could not be kept aside: %s.";
    case ePlatformText::NotARegularFile:
        // This and the next two are fragments without a full stop, fit for the second placeholder
        // of the formats above: "File 'a' could not be read: it ended early."
        return "it is not a regular file";
    case ePlatformText::FileEndedEarly:
        return "it ended early";
    case ePlatformText::FileTooBig:
        return "it is too big (size: %s, max: %s)";
    case ePlatformText::FolderNotCreated:
        return "Folder '%s' could not be created: %s.";
    case ePlatformText::ProgramNotStarted:
        return "'%s' could not be started: %s.";
    case ePlatformText::PreferencesNotSaved:
        return "The preferences could not be saved.";
    case ePlatformText::PortMissing:
        return "There is no port %s.";
    case ePlatformText::PortForbidden:
        // The port comes first and the group second, the order in which describePortError passes
        // them.
        return "You have no permission to open the ECU's port %s.\n\n"
               "Run this in a terminal, then log out and in again:\n"
               "sudo usermod -aG %s $USER";
    case ePlatformText::PortBusy:
        return "The ECU's port %s is in use by another program.";
    case ePlatformText::PortUnusable:
        return "%s cannot be used as a serial port.";
    }
    return "";
}

} // namespace

void setPlatformWording(ePlatformWording wording)
{
    g_wording = wording;
}

wxString platformFormat(ePlatformText text)
{
    // Read once into a local: with two reads, the pointer tested and the pointer called could
    // differ.
    const ePlatformWording wording = g_wording;
    return wording ? wording(text) : wxString(english(text));
}

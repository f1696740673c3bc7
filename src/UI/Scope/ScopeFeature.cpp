/*
 * Resets the scope document and makes its window reachable by command and by file type.
 */
#include "UI/Scope/ScopeFeature.h"

#include "Application/Scope/ScopeDocument.h"
#include "Application/Scope/ScopeFile.h"
#include "UI/Scope/ScopeWindow.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/FileTypes.h"
#include "UI/Workspace/WindowRegistry.h"

void installScopeFeature()
{
    g_scope = {};
    g_windowRegistry.registerWindow(eWindowKind::Scope, [](const eWindowRequest&) { return new eScopeWindow; });
    g_commands.install(eCommandId::Scope, {[] { g_windowRegistry.open(eWindowId::scope()); }});
    g_fileTypes.install({kScopeFileExtension, ".qyxgscp"}, [](const wxString& path) {
        openScopeFile(path);
        // Opened after the file has been read into the document, so the window finds the new
        // trace.
        g_windowRegistry.open(eWindowId::scope(), false);
    });
}

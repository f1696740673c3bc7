#pragma once

#include <wx/string.h>

/// The key under which the help files keep something of that name. With `collapseNumbers`, numbered siblings
/// ("Injector 1", "Injector 2") share a key; without it, only a trailing "#number" and a few known series do.
wxString normalizeItemName(const wxString& name, bool collapseNumbers);

/// The help file of a scope, such as "\Fueling.xml"; on the older model "\fernlow_DBW.xml" for the few scopes that
/// it has of its own.
wxString helpScopeFile(const wxString& helpName);

/// The scope as links and the tree name it: "DBW" for "fernlow_DBW", whichever model runs.
wxString sharedScopeName(const wxString& scopeName);

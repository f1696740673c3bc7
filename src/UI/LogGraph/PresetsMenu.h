#pragma once

class wxMenu;
struct eLogPage;

/// The user's presets, "<Save>" and "<Manage>". The page must outlive the menu.
void buildPresetsMenu(wxMenu& menu, eLogPage& page);

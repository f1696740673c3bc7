#pragma once

class eHelpViewer;

/// The viewer of the main window's side panel; null while there is no main window.
eHelpViewer* sidePanelHelpViewer();

/// The side panel, the Help menu, and the document windows' Help tool and F1. Install it after the project tree.
void installHelpFeature();

#pragma once

/// Help authoring under "-help", and the "Help Editor" command. Install it after the help feature.
void installHelpEditorFeature();

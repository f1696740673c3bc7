#pragma once

/// Makes the toolkit show its few own texts (such as "&Window"), and the few of ours that have no message id (menu
/// entries, the tree's search hint), in the given language, 0 to kLanguageCount - 1.
void installMenuCatalog(int language);

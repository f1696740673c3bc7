#pragma once

/// Makes the toolkit show its few own texts (such as "&Window"), and the menu entries that have no message id, in the
/// given language, 0 to kLanguageCount - 1.
void installMenuCatalog(int language);

#pragma once

/// Makes the toolkit show its few own texts (such as "&Window") in the given language, 0 to kLanguageCount - 1.
void installMenuCatalog(int language);

#pragma once

/// The table windows, "Configure 3D Tables" and "Show history lines".
void installTablesFeature();

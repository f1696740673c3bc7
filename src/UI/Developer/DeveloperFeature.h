#pragma once

/// The commands of developer mode: the memory map view and the firmware source generators.
void installDeveloperFeature();

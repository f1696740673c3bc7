#pragma once

/// The commands that make, open and save projects, the conversion for a connected ECU, and the check before exit.
void installProjectsFeature();

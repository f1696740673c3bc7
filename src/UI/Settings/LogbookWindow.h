#pragma once

/// Reads the ECU's logbook and shows it. True when the user has reset something in it, and should see the result.
bool showEcuLogbookWindow(bool highlightCalibration);

/// Has the ECU calibrate its wide-band circuit, and shows the value that it found.
void calibrateWbo();

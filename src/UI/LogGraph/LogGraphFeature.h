#pragma once

/// The log graph windows, their command, and log files on the command line.
void installLogGraphFeature();

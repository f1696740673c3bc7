#pragma once

/// Lets the user choose the strategies that the project tree shows. True after OK, which has saved the options.
bool showAvailableStrategiesDialog();

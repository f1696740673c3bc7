#pragma once

#include "Application/Tables/Cell.h"
#include "Platform/Status.h"

class eTable3DCfg;

/// Asks for the ends and the curve of an axis that has bins, and makes its bins anew.
void runBinsWizard(eTable3DCfg& view, eAxis axis);
/// Lists the tables that use the view's bins.
void showAxisUsage(const eTable3DCfg& view);
/// The same list for one axis, as a tooltip; empty when no table uses its bins.
wxString axisUsageTip(const eTable3DCfg& view, eAxis axis);
/// Tells the user why bins were not changed, if they were not.
void reportRefusedBins(const eStatus& status);

#pragma once

#include "Application/Tables/GridLayout.h"

class eTable3DCfg;
class eTemporaryLines;
class wxDC;

// What is drawn over a grid's cached picture at every paint.

void paintHistoryLines(eTemporaryLines& lines, const eTable3DCfg& view, const eGridLayout& layout);
void paintLiveMarker(wxDC& dc, const eTable3DCfg& view, const eGridLayout& layout);
void paintSelectionOutline(wxDC& dc, const eCellRange& selection, const eGridLayout& layout);

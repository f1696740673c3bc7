#pragma once

#include <wx/string.h>

class wxWindow;

// These work on the property grid at or below `root`. A label that no row has ends the test.

wxString rowText(wxWindow& root, const wxString& label);
/// Types the text over the row's value, and presses Enter.
void typeIntoRow(wxWindow& root, const wxString& label, const wxString& text);
void toggleRow(wxWindow& root, const wxString& label);
/// Picks the entry of a choice row that begins with `entry`.
void chooseInRow(wxWindow& root, const wxString& label, const wxString& entry);

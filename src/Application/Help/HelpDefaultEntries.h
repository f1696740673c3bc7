#pragma once

class eTreeNode;
class wxXmlNode;
struct eTreeHelpRef;

enum class eHelpPassKind { Update, Upgrade };

/// Completes the "items" of a scope file for a top-level item and all the nodes below it.
void addDefaultEntries(wxXmlNode& items, const eTreeNode& topItem, eHelpPassKind pass);

/// Gives an item below "Log" or "Gauges" its entry, unless it has one.
void addMissingItem(wxXmlNode& items, const eTreeHelpRef& help);

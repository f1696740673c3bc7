#pragma once

#include <wx/xml/xml.h>

class eAppConfig;
class eKeyMap;

/// Applies the content of "config.xml". What is absent or unreadable keeps its value; sizes and indexes are brought
/// into range.
void readConfigXml(const wxXmlNode& root, eAppConfig& config, eKeyMap& keyMap);

wxXmlDocument makeConfigXml(const eAppConfig& config, const eKeyMap& keyMap);

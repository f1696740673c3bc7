#include "Common/ProjectCipher.h"

#include "Platform/Preferences.h"

#include <charconv>

namespace {

/// Takes one key off the front of `digits`.
bool takeKey(std::string_view& digits, eDesKey& key)
{
    for (std::uint8_t& byte : key) {
        if (digits.size() < 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
            return false;
        digits.remove_prefix(2);
    }
    return true;
}

} // namespace

eStatus eProjectCipher::initCipherKeys()
{
    const std::string text = readPreference(kKeysPreference).value_or(kDefaultKeys).utf8_string();
    std::string_view digits = text;
    bool isValid = takeKey(digits, m_desKey);
    for (eDesKey& key : m_tripleDesKey)
        isValid = isValid && takeKey(digits, key);
    if (isValid && digits.empty())
        return {};
    return eStatus::failure(wxString::Format("The preference \"%s\" in '%s' must consist of 64 hexadecimal digits.",
                                             kKeysPreference, preferencesPath()));
}

void eProjectCipher::encipher(std::span<std::uint8_t> buffer) const
{
    desEncryptBuffer(buffer, m_desKey);
    tripleDesEncryptBuffer(buffer, m_tripleDesKey);
}

void eProjectCipher::decipher(std::span<std::uint8_t> buffer) const
{
    tripleDesDecryptBuffer(buffer, m_tripleDesKey);
    desDecryptBuffer(buffer, m_desKey);
}

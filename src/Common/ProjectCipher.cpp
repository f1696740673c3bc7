#include "Common/ProjectCipher.h"

#include "Common/Texts.h"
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
    if (!desSelfTest())
        return eStatus::failure(getText(eText::CipherSelfTestFailed));
    const auto keysOf = [](const wxString& text, eProjectCipherKeys& keys) {
        const std::string digits = text.utf8_string();
        std::string_view rest = digits;
        bool isValid = takeKey(rest, keys.des);
        for (eDesKey& key : keys.tripleDes)
            isValid = isValid && takeKey(rest, key);
        return isValid && rest.empty();
    };
    const auto refusal = [](const char* preference) {
        return eStatus::failure(formatText(eText::CipherKeysMalformed, preference, preferencesPath()));
    };
    if (!keysOf(readPreference(kKeysPreference).value_or(kDefaultKeys), m_keys))
        return refusal(kKeysPreference);
    m_second.reset();
    if (const std::optional<wxString> second = readPreference(kSecondKeysPreference); second && !second->empty()) {
        if (!keysOf(*second, m_second.emplace(eProjectCipherKeys{})))
            return refusal(kSecondKeysPreference);
    }
    return {};
}

void eProjectCipher::encipher(std::span<std::uint8_t> buffer) const
{
    desEncryptBuffer(buffer, m_keys.des);
    tripleDesEncryptBuffer(buffer, m_keys.tripleDes);
}

void eProjectCipher::decipher(std::span<std::uint8_t> buffer, bool second) const
{
    const eProjectCipherKeys& keys = second && m_second ? *m_second : m_keys;
    tripleDesDecryptBuffer(buffer, keys.tripleDes);
    desDecryptBuffer(buffer, keys.des);
}

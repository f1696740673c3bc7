#pragma once

#include "Common/Des.h"
#include "Platform/Status.h"

/// What the entries of a project file are enciphered with: DES, then triple DES.
class eProjectCipher {
public:
    /// The preference that holds the DES key and the three triple-DES keys, as 64 hexadecimal digits.
    static constexpr const char* kKeysPreference = "ProjectCipherKeys";
    /// The same in every build, so that users can exchange projects.
    static constexpr const char* kDefaultKeys = "5B3DC7916E2AF4081FA4D95C83E6372BC84F7A15B0629DE3469E0BD57C31A8F2";

    /// Takes the keys from the preference. A value that is no set of keys is refused: a project saved under other
    /// keys than the user meant could be read by the wrong people, or by nobody.
    eStatus initCipherKeys();

    void encipher(std::span<std::uint8_t> buffer) const;
    void decipher(std::span<std::uint8_t> buffer) const;

private:
    eDesKey m_desKey{};
    eTripleDesKey m_tripleDesKey{};
};

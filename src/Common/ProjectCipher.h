#pragma once

#include "Common/Des.h"
#include "Platform/Status.h"

#include <optional>

struct eProjectCipherKeys {
    eDesKey des;
    eTripleDesKey tripleDes;
};

/// What the entries of a project file are enciphered with: DES, then triple DES.
class eProjectCipher {
public:
    /// The preference that holds the DES key and the three triple-DES keys, as 64 hexadecimal digits.
    static constexpr const char* kKeysPreference = "ProjectCipherKeys";
    /// The same in every build, so that users can exchange projects.
    static constexpr const char* kDefaultKeys = "5B3DC7916E2AF4081FA4D95C83E6372BC84F7A15B0629DE3469E0BD57C31A8F2";
    /// Optional keys of the same form, with which files saved under other keys are read; nothing is written with
    /// them.
    static constexpr const char* kSecondKeysPreference = "ProjectCipherSecondKeys";

    /// Takes the keys from the preferences. A value that is no set of keys is refused: a project saved under other
    /// keys than the user meant could be read by the wrong people, or by nobody. So is a cipher that fails its
    /// self-test, which would write what nothing reads.
    eStatus initCipherKeys();

    bool hasSecondKeys() const { return m_second.has_value(); }

    void encipher(std::span<std::uint8_t> buffer) const;
    /// With the second keys when `second` is set and there are any.
    void decipher(std::span<std::uint8_t> buffer, bool second = false) const;

private:
    eProjectCipherKeys m_keys{};
    std::optional<eProjectCipherKeys> m_second;
};

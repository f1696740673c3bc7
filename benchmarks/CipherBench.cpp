/*
 * Encrypts the same megabyte with the program's own triple DES and with OpenSSL's, and sets the
 * first time against the second. Both work in place, so each pass encrypts the output of the one
 * before.
 */
#include "Common/Des.h"
#include "support/Ratio.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

std::vector<std::uint8_t> randomBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    // A default-constructed mt19937 has a fixed seed, so every call and every run gets the same
    // bytes.
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<std::uint8_t>(random()); });
    return bytes;
}

constexpr int kBufferSize = 1 << 20;

void encipher(benchmark::State& state)
{
    // Three different parts, because two equal neighbours would cancel out and leave single DES.
    const eTripleDesKey key{{{2}, {4}, {6}}};
    std::vector<std::uint8_t> buffer = randomBytes(kBufferSize);
    for ([[maybe_unused]] auto iteration : state) {
        tripleDesEncryptBuffer(buffer, key);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void encipherWithOpenSsl(benchmark::State& state)
{
    const std::vector<std::uint8_t> key = randomBytes(sizeof(eTripleDesKey));
    std::vector<std::uint8_t> buffer = randomBytes(kBufferSize);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    for ([[maybe_unused]] auto iteration : state) {
        int written = 0;
        // The buffer is a whole number of 8-byte blocks (1048576 / 8 = 131072), so the update
        // leaves no remainder for a final call.
        if (EVP_EncryptInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr) != 1 ||
            EVP_EncryptUpdate(context.get(), buffer.data(), &written, buffer.data(), kBufferSize) != 1)
            state.SkipWithError("OpenSSL has no triple DES");
    }
}

const eRatioBenchmark kTripleDes("TripleDes", 2, encipher, encipherWithOpenSsl);

} // namespace

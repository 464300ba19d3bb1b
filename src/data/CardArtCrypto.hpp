// Encryption of the card art the game ships: a random 16-byte IV, then the image file under
// AES-128-CBC with PKCS#7 padding. The key is rebuilt from three build-time pieces on every use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/platform/Bytes.hpp"

namespace Tavolin::Data {

class CardArtCrypto {
public:
    static constexpr size_t IvSize = 16;
    static constexpr size_t KeySize = 16;

    // Byte i is the low 8 bits of PartB[i] XOR PartA[i] (i < 8) or PartC[i - 8] (i >= 8).
    static std::array<std::uint8_t, KeySize> Key();

    // The plain image file, or none when the blob is too short (an IV and at least one byte), its
    // ciphertext is not whole blocks, or it does not decrypt under our key (bad padding).
    static std::optional<Engine::Bytes> Decrypt(std::span<const std::uint8_t> data);
    // A fresh random IV followed by the ciphertext of all of `plain` (an empty file is one block
    // of padding). Throws std::runtime_error when the system cannot give random bytes.
    static Engine::Bytes Encrypt(std::span<const std::uint8_t> plain);

private:
    // Defined from the build setting only in the .cpp, so no other file ever sees them.
    static const std::array<std::uint8_t, 8> PartA;
    static const std::array<std::uint8_t, 8> PartC;
    static const std::array<std::int32_t, 16> PartB;
};

}  // namespace Tavolin::Data

// Guid generation from the system's cryptographic random source.
#include "engine/core/Guid.hpp"

#include <openssl/rand.h>

#include <random>

namespace Tavolin::Engine {

Guid Guid::New() {
    Guid id;
    if (RAND_bytes(id._bytes.data(), static_cast<int>(id._bytes.size())) != 1) {
        // OpenSSL's source failing is nearly unheard of; the OS source behind random_device
        // still gives unpredictable ids, which is all we need (these are not keys).
        std::random_device device;
        for (std::size_t i = 0; i < id._bytes.size(); i += 4) {
            std::uint32_t word = device();
            for (std::size_t j = 0; j < 4; ++j) id._bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    return id;
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : _bytes) {
        text += digits[b >> 4];
        text += digits[b & 0xf];
    }
    return text;
}

}  // namespace Tavolin::Engine

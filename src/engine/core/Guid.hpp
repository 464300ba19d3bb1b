// 128-bit random identifiers (players, owned card copies), written as 32 lower-case hex digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Tavolin::Engine {

class Guid {
public:
    Guid() = default;  // all zero: "no id"
    static Guid New();

    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }
    bool IsEmpty() const { return *this == Guid{}; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Tavolin::Engine

template <>
struct std::hash<Tavolin::Engine::Guid> {
    std::size_t operator()(const Tavolin::Engine::Guid& id) const noexcept {
        // The bits are random already; any 8 of them make a good hash.
        std::size_t h = 0;
        for (std::size_t i = 0; i < sizeof h; ++i) h = (h << 8) | id.Bytes()[i];
        return h;
    }
};

// Card art as the game ships it: a blob decrypted under the build's key, then decoded as the card
// art cache decodes it. Random bytes seldom decrypt, so the same bytes also go to the decoder as
// a plain picture, and through an encryption round trip.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.hpp"
#include "data/CardArtCrypto.hpp"
#include "engine/render/ImageHeader.hpp"
#include "engine/render/Texture.hpp"

using namespace Tavolin;

namespace {

void Decode(std::span<const std::uint8_t> bytes) {
    const auto header = Engine::ImageHeader::Read(bytes);
    const auto texture = Engine::Texture::FromEncoded(bytes);
    if (texture && !header) Fuzz::Broken("only a picture whose header checks out decodes");
    if (texture && (texture->Width() != header->width || texture->Height() != header->height))
        Fuzz::Broken("a decoded picture has the size its header declares");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    if (auto plain = Data::CardArtCrypto::Decrypt(bytes)) Decode(*plain);
    Decode(bytes);
    if (Data::CardArtCrypto::Decrypt(Data::CardArtCrypto::Encrypt(bytes)) != Engine::Bytes(bytes.begin(), bytes.end()))
        Fuzz::Broken("what is encrypted decrypts back to itself");
    return 0;
}

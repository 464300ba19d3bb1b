// Card-art encryption: the key built from the configured pieces, the shipped format as plain
// OpenSSL reads and writes it, round trips of every length class, and blobs that must be refused.
#include "data/CardArtCrypto.hpp"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using Tavolin::Data::CardArtCrypto;
using Tavolin::Engine::Bytes;

namespace {

Bytes Sequence(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return bytes;
}

// AES-128-CBC with PKCS#7 straight from OpenSSL, to pin the format independently of our code.
Bytes Cipher(bool encrypt, const Bytes& input, const uint8_t* iv) {
    const auto key = CardArtCrypto::Key();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes out(input.size() + 16);
    int n = 0, tail = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0);
    EVP_CipherUpdate(ctx, out.data(), &n, input.data(), static_cast<int>(input.size()));
    const int ok = EVP_CipherFinal_ex(ctx, out.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    if (ok != 1) return {};
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

// The pieces this build was configured with, read from its CMake cache (empty if not found).
std::map<std::string, std::string> ConfiguredPieces() {
    std::ifstream cache(std::string(TAVOLIN_BINARY_DIR) + "/CMakeCache.txt");
    std::map<std::string, std::string> pieces;
    for (std::string line; std::getline(cache, line);)
        for (const char* name : {"A", "B", "C"}) {
            const std::string prefix = std::string("TAVOLIN_ART_KEY_PART_") + name + ":STRING=";
            if (line.rfind(prefix, 0) == 0) pieces[name] = line.substr(prefix.size());
        }
    return pieces;
}

}  // namespace

TEST(CardArtCryptoKey, EachByteIsTheMaskXorTheMatchingPiece) {
    const auto pieces = ConfiguredPieces();
    if (pieces.size() != 3) GTEST_SKIP() << "no key pieces in " << TAVOLIN_BINARY_DIR << "/CMakeCache.txt";
    std::vector<long long> mask;
    std::stringstream list(pieces.at("B"));
    for (std::string item; std::getline(list, item, ',');) mask.push_back(std::stoll(item));
    ASSERT_EQ(mask.size(), 16u);

    const auto key = CardArtCrypto::Key();
    for (size_t i = 0; i < 16; ++i) {
        const std::string& hex = i < 8 ? pieces.at("A") : pieces.at("C");
        const unsigned piece = static_cast<unsigned>(std::stoul(hex.substr(2 * (i % 8), 2), nullptr, 16));
        EXPECT_EQ(key[i], static_cast<uint8_t>((static_cast<unsigned long long>(mask[i]) ^ piece) & 0xFF)) << "byte " << i;
    }
    EXPECT_EQ(CardArtCrypto::Key(), key);
}

TEST(CardArtCryptoFormat, BlobIsTheIvThenCbcCiphertextWithPkcs7) {
    const Bytes plain = Sequence(40);
    const Bytes blob = CardArtCrypto::Encrypt(plain);
    ASSERT_EQ(blob.size(), CardArtCrypto::IvSize + 48);  // 40 bytes pad to three blocks
    const Bytes body(blob.begin() + CardArtCrypto::IvSize, blob.end());
    EXPECT_EQ(Cipher(false, body, blob.data()), plain);

    // And a blob made by plain OpenSSL is one the game reads.
    const Bytes iv = Sequence(16);
    Bytes made = iv;
    const Bytes ciphertext = Cipher(true, plain, iv.data());
    made.insert(made.end(), ciphertext.begin(), ciphertext.end());
    EXPECT_EQ(CardArtCrypto::Decrypt(made), plain);
}

TEST(CardArtCryptoFormat, EveryEncryptionHasAFreshIv) {
    const Bytes plain = Sequence(64);
    const Bytes first = CardArtCrypto::Encrypt(plain);
    const Bytes second = CardArtCrypto::Encrypt(plain);
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
    EXPECT_NE(first, second);
}

class CardArtCryptoRoundTrip : public ::testing::TestWithParam<size_t> {};

TEST_P(CardArtCryptoRoundTrip, DecryptGivesBackWhatWasEncrypted) {
    const size_t size = GetParam();
    const Bytes plain = Sequence(size);
    const Bytes blob = CardArtCrypto::Encrypt(plain);
    EXPECT_EQ(blob.size(), CardArtCrypto::IvSize + (size / 16 + 1) * 16);  // always some padding
    const auto back = CardArtCrypto::Decrypt(blob);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);
}

INSTANTIATE_TEST_SUITE_P(CardArtCryptoSizes, CardArtCryptoRoundTrip, ::testing::Values(0, 1, 15, 16, 17, 31, 32, 4099));

TEST(CardArtCryptoDecrypt, RefusesBlobsTooShortOrNotWholeBlocks) {
    const Bytes good = CardArtCrypto::Encrypt(Sequence(20));  // 16 + 32
    const struct {
        const char* what;
        size_t size;
    } cases[] = {
        {"nothing", 0}, {"one byte", 1}, {"an IV alone", 16}, {"an IV and one byte", 17},
        {"one byte short of whole blocks", good.size() - 1}, {"one block and a bit", 16 + 16 + 5},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CardArtCrypto::Decrypt(std::span(good.data(), c.size)).has_value()) << c.what;
    EXPECT_TRUE(CardArtCrypto::Decrypt(good).has_value());
}

TEST(CardArtCryptoDecrypt, RefusesABlobWhosePaddingIsWrong) {
    // The empty file is one block of sixteen 0x10 bytes; flipping the IV's last bit turns the
    // last of them into 0x11, which no PKCS#7 block can end with.
    Bytes blob = CardArtCrypto::Encrypt({});
    ASSERT_EQ(blob.size(), 32u);
    blob[15] ^= 0x01;
    EXPECT_FALSE(CardArtCrypto::Decrypt(blob).has_value());
}

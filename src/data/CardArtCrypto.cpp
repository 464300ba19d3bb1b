// Card-art encryption over OpenSSL's EVP AES-128-CBC, and the key pieces from the build setting
// (content/art-key.cmake), checked here at compile time so a malformed setting cannot build.
#include "data/CardArtCrypto.hpp"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>

#if !defined(TAVOLIN_ART_KEY_PART_A) || !defined(TAVOLIN_ART_KEY_PART_B) || !defined(TAVOLIN_ART_KEY_PART_C)
#error "The card-art key pieces come from the build (content/art-key.cmake)"
#endif

namespace Tavolin::Data {

namespace {

// A bad digit is thrown during constant evaluation, which turns it into a compile error.
constexpr std::uint8_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    // Letters continue where the digits stop: 'c' gives 2 + 10 = 12, and so does 'C' on the next
    // line.
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    throw std::invalid_argument("card-art key piece: not a hex digit");
}

// Exactly 16 hex digits: any other length does not match the parameter type.
constexpr std::array<std::uint8_t, 8> FromHex(const char (&hex)[17]) {
    // Two digits make one byte, the high one first: "3f" becomes 3 << 4 | 15 = 63. The 17 in the
    // parameter type is 16 digits and the terminating zero.
    std::array<std::uint8_t, 8> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    return bytes;
}

// constexpr forces FromHex to run in the compiler; in an ordinary variable a bad digit could
// become an exception at startup instead.
constexpr std::array<std::uint8_t, 8> BuiltPartA = FromHex(TAVOLIN_ART_KEY_PART_A);
constexpr std::array<std::uint8_t, 8> BuiltPartC = FromHex(TAVOLIN_ART_KEY_PART_C);
// The length is deduced from the setting so that the assertion can check it. An array declared
// with 16 elements would quietly fill a short list up with zeros.
constexpr std::int32_t BuiltPartB[] = {TAVOLIN_ART_KEY_PART_B};
static_assert(std::size(BuiltPartB) == 16, "the card-art key mask has 16 integers");

constexpr size_t BlockSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Cipher NewCipher() {
    // The deleter frees the context on every way out, including the throws further down in Decrypt
    // and Encrypt.
    Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!cipher) throw std::bad_alloc();
    return cipher;
}

// The key exists only for one operation and is wiped as it goes.
struct ScopedKey {
    // OPENSSL_cleanse is used because a compiler may drop a plain memset on memory that is about
    // to die. As a destructor it also runs on early returns and exceptions.
    std::array<std::uint8_t, CardArtCrypto::KeySize> bytes = CardArtCrypto::Key();
    ~ScopedKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

}  // namespace

// constinit rejects an initializer that needs run-time code, so the pieces are ready even when a
// static initializer elsewhere asks for the key.
constinit const std::array<std::uint8_t, 8> CardArtCrypto::PartA = BuiltPartA;
constinit const std::array<std::uint8_t, 8> CardArtCrypto::PartC = BuiltPartC;
// A std::array cannot be initialized from a built-in array, hence the copy. The assertion on
// BuiltPartB keeps it from running past the 16 elements.
constinit const std::array<std::int32_t, 16> CardArtCrypto::PartB = [] {
    std::array<std::int32_t, 16> mask{};
    std::copy(std::begin(BuiltPartB), std::end(BuiltPartB), mask.begin());
    return mask;
}();

std::array<std::uint8_t, CardArtCrypto::KeySize> CardArtCrypto::Key() {
    std::array<std::uint8_t, KeySize> key{};
    for (size_t i = 0; i < KeySize; ++i) {
        const std::uint32_t piece = i < 8 ? PartA[i] : PartC[i - 8];
        // The casts to unsigned keep negative mask integers well defined: -1 becomes 0xFFFFFFFF,
        // and with a piece of 0x0F the stored byte is 0xF0.
        key[i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(PartB[i]) ^ piece) & 0xFFu);
    }
    return key;
}

std::optional<Engine::Bytes> CardArtCrypto::Decrypt(std::span<const std::uint8_t> data) {
    if (data.size() <= IvSize) return std::nullopt;
    const size_t cipherSize = data.size() - IvSize;
    // A blob of 50 bytes leaves 34 after the IV, and 34 % 16 = 2, so it is refused. The upper
    // limit is there because EVP takes lengths as int.
    if (cipherSize % BlockSize != 0 || cipherSize > static_cast<size_t>(INT_MAX)) return std::nullopt;

    Cipher cipher = NewCipher();
    ScopedKey key;
    // The IV argument is data.data() itself, as the blob starts with it. A failure here says
    // nothing about the blob, so it throws instead of returning none.
    if (EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(), data.data()) != 1)
        throw std::runtime_error("card art: the AES cipher could not be set up");

    // EVP may write up to one block more than it is given, so the buffer has that much to spare.
    // For a 20-byte image the ciphertext is 32 bytes: Update writes 16, holds back the last block,
    // and Final adds 4 once the padding has been checked.
    Engine::Bytes plain(cipherSize + BlockSize);
    int written = 0;
    int tail = 0;
    const bool ok =
        EVP_DecryptUpdate(cipher.get(), plain.data(), &written, data.data() + IvSize, static_cast<int>(cipherSize)) == 1 &&
        EVP_DecryptFinal_ex(cipher.get(), plain.data() + written, &tail) == 1;
    if (!ok) {
        // Bad padding is how a wrong key or a damaged file shows; nothing of it is worth keeping.
        ERR_clear_error();
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(written + tail));
    return plain;
}

Engine::Bytes CardArtCrypto::Encrypt(std::span<const std::uint8_t> plain) {
    // Keeps the padded length within int, which EVP uses for its sizes.
    if (plain.size() > static_cast<size_t>(INT_MAX) - 2 * BlockSize)
        throw std::length_error("card art: the image is too large to encrypt");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes reserve 52, and the final
    // resize cuts that to 16 + 32 = 48.
    Engine::Bytes out(IvSize + plain.size() + BlockSize);
    if (RAND_bytes(out.data(), static_cast<int>(IvSize)) != 1) {
        ERR_clear_error();
        throw std::runtime_error("card art: no random bytes for the initialization vector");
    }

    Cipher cipher = NewCipher();
    ScopedKey key;
    int written = 0;
    int tail = 0;
    std::uint8_t* body = out.data() + IvSize;
    // The order matters: Final writes at body + written, which is only known after Update, and ||
    // stops at the first step that fails.
    if (EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(cipher.get(), body, &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(cipher.get(), body + written, &tail) != 1) {
        ERR_clear_error();
        throw std::runtime_error("card art: AES encryption failed");
    }
    out.resize(IvSize + static_cast<size_t>(written + tail));
    return out;
}

}  // namespace Tavolin::Data

/*
 * Encrypts and decrypts whole texts through OpenSSL's EVP interface. The two static functions
 * refuse empty input and share RunCipher, which throws on failure. The member functions call them
 * with the stored IV and turn an exception into a log line and an empty result.
 */
#include "persistence/Rijndael.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace lf {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Direction { Decrypt = 0, Encrypt = 1 };  // OpenSSL's numbers

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void RequireArgument(std::string_view value, const char* name) {
  if (value.empty()) Throw<std::invalid_argument>("Value cannot be null: {}", name);
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  RequireArgument(key, "Key");
  RequireArgument(iv, "IV");
  // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the strings' lengths,
  // so the sizes must be right before the call.
  if (key.size() != kKeySize || iv.size() != kBlockSize) {
    Throw<std::invalid_argument>("The save key needs {} characters and the IV {}", kKeySize, kBlockSize);
  }
  // EVP counts bytes in int, so the input and one block of padding must fit in one together.
  if (!std::in_range<int>(input.size() + kBlockSize)) throw std::length_error("The data is too large for the cipher");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes of text become 32, and 32 become 48. One block more than
  // the input is therefore enough, and the unused end is cut off below.
  std::string output(input.size() + kBlockSize, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int bodySize = 0;
  int tailSize = 0;
  // The chain stops at the first step that fails, a null context included. The final step writes
  // behind the body and, when decrypting, checks the padding, which is where a wrong key usually
  // shows.
  const bool succeeded =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key), BytesOf(iv),
                        static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), out, &bodySize, BytesOf(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize);
  if (!succeeded) {
    // OpenSSL queues errors per thread; left there, they could be taken for the failure of a
    // later, unrelated call.
    ERR_clear_error();
    throw std::runtime_error(direction == Direction::Encrypt ? "The cipher failed"
                                                             : "The data is damaged or was written under another key");
  }
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

std::optional<std::string> Rijndael::Encrypt(std::string_view text, std::string_view key) const {
  try {
    return EncryptStringToBytes(text, key, iv);
  } catch (const std::exception& failure) {
    Log::Error("Error: {}", failure.what());
    return std::nullopt;
  }
}

std::string Rijndael::Decrypt(std::string_view bytes, std::string_view key) const {
  try {
    return DecryptStringFromBytes(bytes, key, iv);
  } catch (const std::exception& failure) {
    Log::Error("Error: {}", failure.what());
    return {};
  }
}

std::string Rijndael::EncryptStringToBytes(std::string_view plainText, std::string_view key, std::string_view iv) {
  RequireArgument(plainText, "plainText");
  return RunCipher(Direction::Encrypt, plainText, key, iv);
}

std::string Rijndael::DecryptStringFromBytes(std::string_view cipherText, std::string_view key, std::string_view iv) {
  RequireArgument(cipherText, "cipherText");
  std::string text = RunCipher(Direction::Decrypt, cipherText, key, iv);
  // The mark is no part of the text, and the text's first real character should come first for
  // whoever parses it.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace lf

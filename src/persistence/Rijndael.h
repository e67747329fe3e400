// The save file's cipher: AES-256-CBC with PKCS#7 padding. Bytes travel in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lf {

class Rijndael {
 public:
  // The IV is 16 characters and the same for every write.
  explicit Rijndael(std::string iv) : iv(std::move(iv)) {}

  // The key is 32 characters. A failure is logged and gives nothing, or an empty text.
  std::optional<std::string> Encrypt(std::string_view text, std::string_view key) const;
  std::string Decrypt(std::string_view bytes, std::string_view key) const;

  // These throw on an empty argument, a key or IV of the wrong length, or bytes that do not decrypt.
  static std::string EncryptStringToBytes(std::string_view plainText, std::string_view key, std::string_view iv);
  static std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view key, std::string_view iv);

 private:
  std::string iv;
};

}  // namespace lf

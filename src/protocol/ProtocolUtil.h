#pragma once
// Helpers for protocol packets: XTEA with the fixed key or a ticket key, the
// string form as Base64, and server time. The password, the fixed key and
// the four magic words are settings ("protocol.util"), never written to the
// log; missing or malformed ones read as 0 with one log line.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ProtocolUtil {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using DateTime = std::chrono::sys_seconds;

  static std::string Password();
  // magic1 to magic4 for 1 to 4; 0 for any other number.
  static std::uint32_t GetMagicKey(int num);

  // Ticket key: the ticket's hash XOR each magic word.
  static Bytes EncryptBinary(std::int32_t ticketHash, std::span<const std::uint8_t> data);
  static std::optional<Bytes> DecryptBinary(std::int32_t ticketHash, std::span<const std::uint8_t> data);
  // Fixed key.
  static Bytes EncryptBinary(std::span<const std::uint8_t> data);
  static std::optional<Bytes> DecryptBinary(std::span<const std::uint8_t> data);
  // UTF-8 text through the fixed key, carried as Base64; nullopt for text
  // that is not Base64 or does not decrypt.
  static std::string EncryptString(std::string_view data);
  static std::optional<std::string> DecryptString(std::string_view base64);

  static DateTime GetServerTime();
  static std::uint32_t GetServerTimeSecond();
  static std::uint32_t SecondsSinceEpoch(DateTime t);
  // "yyyy-MM-dd HH:mm:ss".
  static std::string ConvertTimestamp(DateTime value);
  // That form (a "T" may stand for the blank); nullopt for anything else.
  static std::optional<DateTime> ConvertDateTime(std::string_view timeStamp);

  // Read the settings again on next use (tests).
  static void Reset();
};

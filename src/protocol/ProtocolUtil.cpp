/*
 * Encrypts and decrypts packets with keys taken from the settings, and converts times to and from
 * text. The keys are loaded together on first use and kept in one slot until Reset. Every cipher
 * is built afresh from that slot, either from the fixed words or from the magic words mixed with a
 * ticket hash. The string functions wrap the fixed-key binary ones in Base64, and decryption
 * failures come back as nullopt.
 */
#include "protocol/ProtocolUtil.h"

#include <array>
#include <cstdio>
#include <memory>

#include "app/prefs/XTea.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/time/Clock.h"
#include "platform/crypto/Crypto.h"

namespace {
using Words = std::array<std::uint32_t, 4>;

struct Keys {
  std::string password;
  Words magic{};
  Words fixed{};
};

// All four words count or none do: [1, 2, -3, 4] gives four zeros, not 1, 2, 0, 4.
Words ReadWords(const char* path) {
  Words w{};
  const nlohmann::json* j = engine::Settings::Find(path);
  bool ok = j && j->is_array() && j->size() == 4;
  for (std::size_t i = 0; ok && i < 4; ++i) {
    // Compared at 64 bits before the narrowing cast, so 4294967296 is refused instead of being cut
    // to 0.
    ok = (*j)[i].is_number_unsigned() && (*j)[i].get<std::uint64_t>() <= 0xFFFFFFFFu;
    if (ok) w[i] = static_cast<std::uint32_t>((*j)[i].get<std::uint64_t>());
  }
  if (!ok) {
    spdlog::warn("ProtocolUtil: setting {} is not four 32-bit numbers; using zeros", path);
    w = {};
  }
  return w;
}

std::unique_ptr<Keys>& Slot() {
  static std::unique_ptr<Keys> slot;
  return slot;
}

// Later changes to the settings are not seen until Reset, which also ends the life of the returned
// reference.
const Keys& K() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<Keys>();
    slot->password = engine::Settings::GetString("protocol.util.password");
    slot->magic = ReadWords("protocol.util.magic");
    slot->fixed = ReadWords("protocol.util.fixed_key");
  }
  return *slot;
}

XTea TicketCipher(std::int32_t ticketHash) {
  // The cast keeps the bit pattern of a negative hash: -1 becomes 0xFFFFFFFF, which flips every
  // bit of each magic word, while 0 leaves the words as they are.
  const auto h = static_cast<std::uint32_t>(ticketHash);
  const auto& m = K().magic;
  return XTea(h ^ m[0], h ^ m[1], h ^ m[2], h ^ m[3]);
}

XTea FixedCipher() {
  const auto& f = K().fixed;
  return XTea(f[0], f[1], f[2], f[3]);
}

// Turns only the cipher's format error into nullopt; other exceptions pass on to the caller.
std::optional<ProtocolUtil::Bytes> Decrypt(const XTea& cipher, std::span<const std::uint8_t> data) {
  try {
    return cipher.DecryptBinary(data);
  } catch (const XTea::FormatError&) {
    return std::nullopt;  // a prefix longer than the body: not ours
  }
}
}  // namespace

std::string ProtocolUtil::Password() { return K().password; }

std::uint32_t ProtocolUtil::GetMagicKey(int num) {
  // Numbers count from 1, so 1 reads magic[0] and 4 reads magic[3]; the range check keeps 0 and 5
  // from indexing outside the array.
  return num >= 1 && num <= 4 ? K().magic[static_cast<std::size_t>(num - 1)] : 0;
}

ProtocolUtil::Bytes ProtocolUtil::EncryptBinary(std::int32_t ticketHash, std::span<const std::uint8_t> data) {
  return TicketCipher(ticketHash).EncryptBinary(data);
}

std::optional<ProtocolUtil::Bytes> ProtocolUtil::DecryptBinary(std::int32_t ticketHash,
                                                               std::span<const std::uint8_t> data) {
  return Decrypt(TicketCipher(ticketHash), data);
}

ProtocolUtil::Bytes ProtocolUtil::EncryptBinary(std::span<const std::uint8_t> data) {
  return FixedCipher().EncryptBinary(data);
}

std::optional<ProtocolUtil::Bytes> ProtocolUtil::DecryptBinary(std::span<const std::uint8_t> data) {
  return Decrypt(FixedCipher(), data);
}

std::string ProtocolUtil::EncryptString(std::string_view data) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
  return engine::crypto::Base64Encode(EncryptBinary(std::span<const std::uint8_t>(p, data.size())));
}

// Undoes EncryptString in reverse order: Base64 first, then the cipher. Either step can end in
// nullopt.
std::optional<std::string> ProtocolUtil::DecryptString(std::string_view base64) {
  auto raw = engine::crypto::Base64Decode(base64);
  if (!raw) return std::nullopt;
  auto plain = DecryptBinary(*raw);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

// Taken from the engine clock, with no request made here, and cut to whole seconds.
ProtocolUtil::DateTime ProtocolUtil::GetServerTime() {
  return std::chrono::floor<std::chrono::seconds>(engine::Clock::Now());
}

// Keeps the count modulo 2^32, which holds present-day times and runs until the year 2106; one
// second before 1970 would read as 4294967295.
std::uint32_t ProtocolUtil::SecondsSinceEpoch(DateTime t) {
  return static_cast<std::uint32_t>(t.time_since_epoch().count());
}

std::uint32_t ProtocolUtil::GetServerTimeSecond() { return SecondsSinceEpoch(GetServerTime()); }

std::string ProtocolUtil::ConvertTimestamp(DateTime value) {
  // Floor rather than truncation keeps the rest of the day non-negative before 1970 too: -1 second
  // becomes 1969-12-31 23:59:59.
  const auto day = std::chrono::floor<std::chrono::days>(value);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss hms{value - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<ProtocolUtil::DateTime> ProtocolUtil::ConvertDateTime(std::string_view text) {
  // Must come first: the fixed positions read below, up to index 18, are in range only for exactly
  // 19 characters.
  if (text.size() != 19) return std::nullopt;
  auto digits = [&](std::size_t pos, std::size_t n) -> std::optional<int> {
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
      // Digits only, so a sign or a blank inside a number is refused.
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  if (text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  auto y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2), h = digits(11, 2), mi = digits(14, 2),
       s = digits(17, 2);
  if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*mo)},
                                        std::chrono::day{static_cast<unsigned>(*d)}};
  // Catches dates whose digits look fine but which the calendar lacks: "2023-02-30 10:00:00"
  // passes every check above and is refused here.
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days{ymd} + std::chrono::hours{*h} + std::chrono::minutes{*mi} +
         std::chrono::seconds{*s};
}

void ProtocolUtil::Reset() { Slot().reset(); }

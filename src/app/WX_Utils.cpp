/*
 * Implements the shared helpers for cell positions, number texts, event windows, whole-file access
 * and spending. The spending functions check the balance in UserDataManager before they lower it,
 * and ask the joined shops to open when it falls short.
 */
#include "app/WX_Utils.h"

#include <fstream>
#include <sstream>

#include "app/EventWindow.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace {
std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the digits left are a multiple of three: 1200000 has seven, so commas
    // fall before i = 1 and i = 4, giving "1,200,000".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace

engine::Vec3 WX_Utils::GetPos(int posX, int posY) {
  // Cell (2, 3) lands at x 176, y 264, depth -0.023. The depths stay distinct while posY is within
  // 0 to 9; (0, 10) and (1, 0) would both give -0.01.
  return {static_cast<float>(posX * JUBBET_SIZE_X), static_cast<float>(posY * JUBBET_SIZE_Y),
          static_cast<float>(posY + 10 * posX) / -1000.0f};
}

std::string WX_Utils::AddZero_00(const std::string& num) {
  auto v = RecordValue::ParseNumber<int>(num);
  if (!v || *v > 9) return num;
  return "0" + std::to_string(*v);
}

std::string WX_Utils::AddComma(const std::string& num) {
  auto v = RecordValue::ParseNumber<int>(num);
  return v ? Grouped(*v) : "";
}

std::string StringExt::NumToString(int value) { return Grouped(value); }

bool GameUtility::IsEventTime(const std::string& eventStartTime, const std::string& eventEndTime) {
  return EventWindow::FromTexts(eventStartTime, eventEndTime).IsOpen();
}

WX_TimeSpan GameUtility::GetRemainTime(const std::string& eventStartTime, const std::string& eventEndTime) {
  return EventWindow::FromTexts(eventStartTime, eventEndTime).Remaining();
}

bool GameUtility::IsEventTime(const std::string& remainTime) {
  auto n = RecordValue::ParseNumber<std::int64_t>(remainTime);
  if (!n) return false;
  spdlog::info("IsEventTime / {}", *n);
  return *n > 0;
}

bool GameUtility::IsInternetReachable() {
  return WX_AppJoin::Network().InternetReachability() != NetworkReachability::NotReachable;
}

void GameUtility::SetPopupSize(engine::GameObject& transform) { transform.SetLocalScale(engine::Vec3(1, 1, 1)); }

// Binary mode keeps line endings as stored. An empty file gives empty text, which differs from the
// absent result of a file that cannot be opened.
std::optional<std::string> GameUtility::ReadAllText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool GameUtility::WriteAllText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushed before the test, because buffered data may fail only when it is really written.
  return static_cast<bool>(out.flush());
}

bool CommonUtil::EnoughCoin(int value, bool popupBuy) {
  if (UserDataManager::Instance().Coin() >= value) return true;
  if (popupBuy) WX_AppJoin::Shops().OpenCoinShop();
  return false;
}

// On a shortfall the balance stays as it is and the result is false, even if the shop was opened;
// the caller has to try again after a purchase.
bool CommonUtil::UseCoin(int value, bool popupBuy) {
  if (!EnoughCoin(value, popupBuy)) return false;
  auto& m = UserDataManager::Instance();
  m.SetCoin(m.Coin() - value);
  return true;
}

bool CommonUtil::EnoughJewel(int value, bool popupBuy) {
  if (UserDataManager::Instance().Jewel() >= value) return true;
  if (popupBuy) WX_AppJoin::Shops().OpenJewelShop();
  return false;
}

// Works as UseCoin does. SetJewel announces the new balance, but it is lost unless the caller
// saves.
bool CommonUtil::UseJewel(int value, bool popupBuy) {
  if (!EnoughJewel(value, popupBuy)) return false;
  auto& m = UserDataManager::Instance();
  m.SetJewel(m.Jewel() - value);
  return true;
}


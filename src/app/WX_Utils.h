#pragma once
// Small helpers shared across the game: board cell positions, number texts,
// event time windows, file texts and the coin/jewel spending checks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_DateTime.h"
#include "app/records/RecordDocument.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

class WX_Utils {
 public:
  // The board's cell pitch (WX_GamePlayDatas::JUBBET_SIZE_X/Y).
  static constexpr int JUBBET_SIZE_X = 88;
  static constexpr int JUBBET_SIZE_Y = 88;

  // Local position of board cell (x, y); depth falls 0.01 per column to the
  // right and 0.001 per row up, so no two cells share one.
  static engine::Vec3 GetPos(int posX, int posY);
  // "07" for 7, "00" for 0; a number above 9, or text that is no number,
  // comes back as it is.
  static std::string AddZero_00(const std::string& num);
  // Digit groups with commas ("1,200,000"); empty text when num is not a
  // 32-bit decimal integer.
  static std::string AddComma(const std::string& num);
};

class StringExt {
 public:
  static std::string NumToString(int value);
};

class GameUtility {
 public:
  using NetworkReachability = WX_AppNetwork::Reachability;

  // start < now < end (UTC, plain clock values); false when either text is
  // not a date-time (see WX_DateTime::Parse for the accepted forms).
  static bool IsEventTime(const std::string& eventStartTime, const std::string& eventEndTime);
  // end - now, negative after the end; zero when either text does not parse.
  static WX_TimeSpan GetRemainTime(const std::string& eventStartTime, const std::string& eventEndTime);
  // A signed 64-bit count above 0; false for anything that is not one.
  static bool IsEventTime(const std::string& remainTime);

  // As the joined network reports it.
  static bool IsInternetReachable();

  // Popups keep their design scale: the layout is always portrait.
  static void SetPopupSize(engine::GameObject& transform);

  // True when some element is absent (null or empty optional).
  template <class T>
  static bool IsAnyArrayEmpty(const std::vector<T>& array) {
    for (const auto& e : array)
      if (!e) return true;
    return false;
  }

  // Absent when the file cannot be read; false when it cannot be written.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  static bool WriteAllText(const std::filesystem::path& path, const std::string& text);

  // Reads text as a record document of type T and keeps nothing.
  template <class T>
  static void Serialize(std::string_view text) {
    (void)ParseRecordDocument<T>(text);
  }
};

// Spending over the balances of UserDataManager. Nothing here saves.
class CommonUtil {
 public:
  static bool EnoughCoin(int value, bool popupBuy);
  static bool UseCoin(int value, bool popupBuy);
  static bool EnoughJewel(int value, bool popupBuy);
  // Short with popupBuy: the shop opens (WX_AppJoin::Shops).
  static bool UseJewel(int value, bool popupBuy);
};

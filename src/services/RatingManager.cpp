/*
 * Adds a "Rate" message to the player's message list once the level has passed CUT_STAGE_NUM, and
 * remembers in the preferences that it did.
 */
#include "services/RatingManager.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

bool RatingManager::GetIsViewRating() { return engine::PlayerPrefs::GetInt(IsViewRatingKey, 0) != 0; }

// Can only set the flag; passing false changes nothing.
void RatingManager::SetIsViewRating(bool isView) {
  if (isView) engine::PlayerPrefs::SetInt(IsViewRatingKey, 1);
}

void RatingManager::CheckRating() {
  if (GetIsViewRating()) return;
  if (UserDataManager::Instance().GameLevel() <= CUT_STAGE_NUM) return;
  // Marked and saved before showing, so a later call returns early even if ShowRating found no
  // game data.
  SetIsViewRating(true);
  engine::PlayerPrefs::Save();
  ShowRating();
}

void RatingManager::ShowRating() {
  if (WOBBLIX* tree = GamePlayDatasLink::Tree()) {
    WX_MESSAGE rate;
    rate.type = std::string("Rate");
    // Both the message info and its list may be absent and are created before the append.
    if (!tree->MESSAGEINFO) tree->MESSAGEINFO.emplace();
    auto& list = tree->MESSAGEINFO->MESSAGEs;
    if (!list) list.emplace();
    list->push_back(std::move(rate));
  } else {
    spdlog::warn("rating: no game data to add the rating message to");
  }
  if (mWX_BT_Message_Count) mWX_BT_Message_Count->SetTextLabel();
}

void RatingManager::Click_Rating() { spdlog::info("rating: no store page to open on this platform"); }

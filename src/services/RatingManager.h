#pragma once
// Asks once for a store rating: the first map start with the player's level
// above CUT_STAGE_NUM adds a "Rate" message to the message list and
// refreshes the map's message badge; the message center shows it as its
// rating row.
#include "app/ui/WX_MessageBadge.h"
#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"

class RatingManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "RatingManager";
  static constexpr const char* IsViewRatingKey = "IsViewRating";

  int CUT_STAGE_NUM = 30;
  WX_MessageBadge* mWX_BT_Message_Count = nullptr;

  void Managed_Start() { CheckRating(); }
  void CheckRating();
  static bool GetIsViewRating();
  static void SetIsViewRating(bool isView);
  void ShowRating();
  // The rating row's button, after the row removed the message: no store
  // page exists to open on a desktop.
  void Click_Rating();

  WX_MESSAGES(RatingManager, {"Click_Rating", &RatingManager::Click_Rating})
};

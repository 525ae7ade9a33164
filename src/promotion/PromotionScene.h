#pragma once
// The promotions of the maker's other games on the world map: the video
// panel, the more-games button and popup, and the banner icon and popup.
// Each stays hidden while its promotion has nothing to show.
#include "platform/core/GameObject.h"

class PopupMapLock;
class NewCrosspromotionManager;

namespace PromotionScene {

inline constexpr const char* VideoPanel = "CrossPromo";
inline constexpr const char* MoreGamesButton = "BT_MoreGame";
inline constexpr const char* MoreGamesPopup = "PopupMoreGame";
// In the more-games popup, under its close button: the maker's store page.
inline constexpr const char* DeveloperButton = "BT_Developer";

// Returns the banner promotion's manager, for the map to start.
NewCrosspromotionManager* BuildMap(engine::GameObject* root, PopupMapLock& lock);

}  // namespace PromotionScene

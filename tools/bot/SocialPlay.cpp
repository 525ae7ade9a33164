// The session's social side: the message center's rows, asking friends for
// lives and gate keys, and the friend's help in a stage, each as a player
// presses them, with one line per action.
#include <algorithm>
#include <cstdio>

#include "SessionPlayer.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/TextMesh.h"
#include "protocol/LocalServer.h"
#include "social/FacebookManager.h"
#include "social/MessageSlot.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_Popup_MessageCenter.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/map/WX_MapButtons.h"
#include "worldmap/friends/WX_MapSocialButtons.h"

namespace bot {

namespace {

// A missing tree, message info or message list counts as zero, so MessageRound can compare the
// result with the badge without null checks of its own.
int MessageCount() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  return tree && tree->MESSAGEINFO && tree->MESSAGEINFO->MESSAGEs ? static_cast<int>(tree->MESSAGEINFO->MESSAGEs->size())
                                                                   : 0;
}

int MessagesOf(const char* type) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  int n = 0;
  if (tree && tree->MESSAGEINFO && tree->MESSAGEINFO->MESSAGEs)
    for (const auto& m : *tree->MESSAGEINFO->MESSAGEs) n += m.type == type;
  return n;
}

// The larger of two limits: the heart manager's, or 5 when no manager is found, and the one in the
// preferences. With no manager and a stored maximum of 8 the result is 8.
int MaxLives() {
  auto* hearts = HeartManager::Find();
  return std::max(hearts ? hearts->maxHeartCount : 5, WX_PreferenceManager::GetMaxHeartCount());
}

// Only exactly 1 takes the singular, so a send that reached nobody reads "0 friends".
std::string Friends(int n) { return std::to_string(n) + (n == 1 ? " friend" : " friends"); }
std::string Lives(int n) { return std::to_string(n) + (n == 1 ? " life" : " lives"); }

// Null when no object has the name, so callers test the result before they use it.
template <class T>
T* Find(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// The condition never holds, so StepUntil runs out its whole time: the game keeps being stepped
// while the player does nothing.
void SessionPlayer::Wait(double seconds) {
  StepUntil([] { return false; }, seconds);
}

// The reason starts as "not on screen" and stays so when no button is found, since the tap is then
// skipped; a refused tap can replace it. The pause follows a failed press too.
bool SessionPlayer::TapNamed(engine::GameObject* under, const std::string& name) {
  engine::GameObject* button = ShownButton(under, name);
  std::string why = "not on screen";
  const bool ok = button && driver_->Tap(button, &why);
  if (!ok) Problem("on the " + screen_ + " screen, could not press " + name + ": " + why);
  Wait(0.4);
  return ok;
}

// True only when the picker opened, took the press and closed again by itself; each way of failing
// records a problem. It does not tell how many friends were reached, so callers work that out from
// LocalServer's counts before and after.
bool SessionPlayer::SendFromPicker(const char* name) {
  auto* picker = Find<WX_FriendPicker>(name);
  // Being open is not enough: the panel may still be moving, and its buttons with it, so the tween
  // has to end as well.
  if (!picker || !StepUntil([picker] { return picker->IsOpen() && !engine::Tween::IsTweening(picker->Main.get()); }, 3)) {
    Problem(std::string("the picker ") + name + " did not open");
    return false;
  }
  // Its first page placed: the names come one a frame.
  Wait(1.0);
  if (!TapNamed(picker->gameObject(), "btn_play")) return false;
  if (!StepUntil([picker] { return !picker->IsOpen(); }, 5)) {
    Problem(std::string("the picker ") + name + " stayed open after its send");
    // Closes the picker by hand, so that a failed send does not leave it open over the screen for
    // the steps that follow.
    TapNamed(picker->gameObject(), "BT_Close");
    return false;
  }
  return true;
}

void SessionPlayer::InviteFromBoard() {
  auto* board = Find<RankBoard>("RankBoard");
  // A missing or inactive board returns before invited_ is set, so a later call can try again.
  // Once it is set, even a failed attempt is not repeated.
  if (invited_ || !board || !board->gameObject()->activeInHierarchy()) return;
  invited_ = true;
  // The board slides up to show its buttons, and back down after.
  const bool wasUp = board->isBoardShow;
  if (!wasUp && !Press("Board_Tab")) return;
  Wait(RankBoard::SlideSeconds + 0.1);
  // The count runs on across sends, so the invites of this one are a difference: 4 before and 7
  // after means 3 friends.
  const int before = LocalServer::InvitesReached();
  if (Press("WorldMap_Invite_btn") && SendFromPicker(WX_Popup_InviteFriends::ObjectName)) {
    const int reached = LocalServer::InvitesReached() - before;
    Report("social: invited " + Friends(reached) + " who do not play yet", print_);
    if (reached == 0) Problem("the invite picker's send reached nobody");
  }
  if (!wasUp && !WX_ChapterMover::IsTouch()) Press("Board_Tab");
  Wait(RankBoard::SlideSeconds + 0.1);
}

// Checks the badge against the message list, opens the center, presses one row a round and checks
// the badge again after closing. Rows are handled by kind, and what a press brought is measured
// from the balances before and after it.
void SessionPlayer::MessageRound() {
  auto* center = Find<WX_Popup_MessageCenter>(WX_Popup_MessageCenter::ObjectName);
  auto* button = engine::GameObject::Find("BT_messageCenter");
  if (!center || !button) return;
  auto* label = button->FindChild("Label_Count");
  const std::string shown = label ? label->GetComponent<engine::TextMesh>()->text() : "";
  if (shown != WX_BT_Message_Count::Text(MessageCount()))
    Problem("the message badge reads \"" + shown + "\" with " + std::to_string(MessageCount()) + " messages");
  // Every fifth visit the lives go out to all friends as well.
  const bool sendAll = ++visitsSinceSendAll_ >= 5;
  // The visit has already been counted here, even when nothing is opened. The count returns to
  // zero only once the row that sends to everyone is pressed, so a visit that misses that row
  // leaves it due on the next one.
  if (MessageCount() == 0 && !sendAll) return;
  std::string why;
  if (!driver_->Tap(button, &why)) {
    // With no messages the visit was only for sending lives, so a refused tap is let pass and
    // tried again next time.
    if (MessageCount() > 0) Problem("the message center's button took no tap with messages waiting: " + why);

    return;
  }
  Wait(0.5);
  // Rows of lives that found no room: left for a later round.
  std::vector<MessageSlot::ItemType> kept;
  // The rows are fetched anew each round because a press can change them. The limit of 12 ends the
  // loop even if rows keep coming.
  for (int round = 0; round < 12 && center->IsOn(); ++round) {
    MessageSlot* slot = nullptr;
    for (auto* row : center->RowObjects()) {
      auto* s = row->GetComponent<MessageSlot>();
      if (!s || !s->ShownButton()) continue;
      if (s->itemType == MessageSlot::ItemType::GIVE_LIFE && !sendAll) continue;
      // Without this a row that stays because lives are full would be picked again every round,
      // and the rows after it would never get their turn.
      if (std::find(kept.begin(), kept.end(), s->itemType) != kept.end()) continue;
      slot = s;
      break;
    }
    if (!slot) break;
    // Everything needed from the row is copied before the tap, as the tap may remove it; slot is
    // not read again afterwards.
    const auto kind = slot->itemType;
    const int n = static_cast<int>(slot->fList.size());
    const int lives = WX_PreferenceManager::GetHeartCount(), coins = UserDataManager::Instance().Coin();
    const int moves = UserDataManager::Instance().BonusMoves(0);
    const int rows = static_cast<int>(center->RowObjects().size());
    if (!driver_->Tap(slot->ShownButton(), &why)) {
      Problem("message center: a row's button took no tap: " + why);
      break;
    }
    // A changed row count or a closed center shows that the press worked. A row that stays uses up
    // the full three seconds.
    StepUntil([&] { return static_cast<int>(center->RowObjects().size()) != rows || !center->IsOn(); }, 3);
    Wait(0.4);
    const int gotLives = WX_PreferenceManager::GetHeartCount() - lives;
    using K = MessageSlot::ItemType;
    std::string line;
    // Lives count as full only if none were gained and the row is still there: 5 lives before and
    // after, with 3 rows both times. If the row went away, the line reports 0 accepted lives
    // instead.
    const bool full = (kind == K::RECV_LIFE || kind == K::ACCEPTRECV_LIFE) && gotLives == 0 &&
                      static_cast<int>(center->RowObjects().size()) == rows;
    switch (kind) {
      case K::RECV_LIFE:
        line = "accepted " + Lives(gotLives) + " from " + Friends(n) + " and sent lives back";
        break;
      case K::ACCEPTRECV_LIFE: line = "accepted " + Lives(gotLives); break;
      case K::SEND_COIN:
        line = "accepted " + std::to_string(n) + " coin gifts, +" +
               std::to_string(UserDataManager::Instance().Coin() - coins) + " coins";
        break;
      case K::REQ_LIFE: line = "sent lives to " + Friends(n) + " who asked"; break;
      case K::REQ_KEY: line = "sent keys to " + Friends(n) + " who asked"; break;
      case K::REQ_BOOST: line = "sent boosters to " + Friends(n) + " who asked"; break;
      case K::ACCEPTRECV_BOOST: {
        const int credited = UserDataManager::Instance().BonusMoves(0) - moves;
        line = "took bonus moves from " + Friends(n) + ", " + std::to_string(credited) +
               " bonus moves credited, and sent some back";
        // Each friend in the row stands for one bonus move, so 3 friends must raise the balance by
        // exactly 3.
        if (credited != n)
          Problem("message center: bonus moves from " + Friends(n) + " credited " + std::to_string(credited));
        break;
      }
      case K::GIVE_LIFE:
      {
        // The request goes to every friend, but only those who have the game
        // can take a life.
        int players = 0, others = 0;
        // Without a manager both counts stay 0. With 3 friends who play and 2 who do not, the line
        // names the 3 and adds that the 2 were left out.
        if (const auto* fb = FacebookManager::Find())
          for (const auto& f : fb->Friends()) ++(f.plays ? players : others);
        line = "sent lives to all " + Friends(players) + " who play";
        if (others > 0) line += " (not to the " + std::to_string(others) + " without the game)";
      }
        visitsSinceSendAll_ = 0;
        break;
    }
    if (full) line = "lives full: " + Lives(n) + " kept for later";
    Report("social: " + line, print_);
    // A count that was already above the maximum may stay but not grow: with a maximum of 5, going
    // from 7 to 7 passes and 7 to 8 is a problem.
    if (WX_PreferenceManager::GetHeartCount() > std::max(lives, MaxLives()))
      Problem("message center: accepted lives raised the count to " +
              std::to_string(WX_PreferenceManager::GetHeartCount()) + ", above " + std::to_string(MaxLives()));
    if (full) kept.push_back(kind);
  }
  // The calendar's notes come below the friends' rows.
  if (center->IsOn()) ConfirmBonusNotes(*center);
  if (center->IsOn()) TapNamed(center->gameObject(), "BT_Close");
  const std::string after = label ? label->GetComponent<engine::TextMesh>()->text() : "";
  if (after != WX_BT_Message_Count::Text(MessageCount()))
    Problem("after the message center the badge reads \"" + after + "\" with " + std::to_string(MessageCount()) +
            " messages");
}

// True means that new messages of type "normal" have arrived, not that the lives are in hand:
// accepting them is left to MessageRound.
bool SessionPlayer::AskFriendsForLives() {
  if (WX_SceneManager::CurrentSceneName != "WorldMap") return false;
  // Lives the friends sent, or still owe, come first.
  if (MessagesOf("normal") > 0 || LocalServer::PendingAnswers() > 0) return false;
  ClearMapPopups();
  if (!Press("BT_HeartTab")) return false;
  Wait(0.4);
  auto* shop = engine::GameObject::Find("Popup_BuyLives");
  if (!TapNamed(shop, "BT_AskFriends")) return false;
  const int pending = LocalServer::PendingAnswers();
  SendFromPicker(WX_Popup_AskLives::ObjectName);
  // The picker's own result is not used; the rise in pending answers decides. From 0 to 3 means
  // three friends were asked.
  const int asked = LocalServer::PendingAnswers() - pending;
  TapNamed(shop, "BT_Close");
  Report("social: asked " + Friends(asked) + " for lives", print_);
  if (asked == 0) return false;
  // The friends answer a minute later; their lives wait in the message center.
  const int before = MessagesOf("normal");
  // Compares with the count taken after asking, and allows 30 seconds beyond the answer delay
  // before it is a problem.
  if (!StepUntil([before] { return MessagesOf("normal") > before; }, LocalServer::AnswerDelaySeconds + 30)) {
    Problem("the friends asked for lives never answered");
    return false;
  }
  // Taken in the message center once the map is free of its popups.
  waitedForFriends_ = true;
  return true;
}

// Works only from a gate popup whose ask button is active; otherwise it returns false without
// recording a problem. Unlike the request for lives, it waits a fixed time and does not check that
// answers came.
bool SessionPlayer::AskFriendsForKeys(int gate) {
  auto* popup = Find<WX_Popup_UnlockNextStage>(WX_Popup_UnlockNextStage::ObjectName);
  if (!popup || !popup->btn_AskFriends || !popup->btn_AskFriends->activeInHierarchy()) return false;
  if (!TapNamed(popup->gameObject(), "btn_AskFriends")) return false;
  const int pending = LocalServer::PendingAnswers();
  SendFromPicker(WX_Popup_AskKeys::ObjectName);
  const int asked = LocalServer::PendingAnswers() - pending;
  Report("social: asked " + Friends(asked) + " for the keys of gate " + std::to_string(gate), print_);
  // Closed before the count is judged, so the popup does not stay open when nobody was asked; it
  // may also have closed already.
  if (popup->IsShown()) TapNamed(popup->gameObject(), "BT_Close");
  if (asked == 0) return false;
  // A minute later the friends' keys are in the gate.
  Wait(LocalServer::AnswerDelaySeconds + 2);
  waitedForFriends_ = true;
  return true;
}

// Help that is not showing, or a board not taking input, is passed over silently. Only a refused
// tap on a visible button is a problem.
void SessionPlayer::UseFriendHelp(int stage) {
  engine::GameObject* help = engine::GameObject::Find("BT_Itm_question");
  if (!help || !help->activeInHierarchy() || !driver_->InputOpen()) return;
  std::string why;
  if (!driver_->Tap(help, &why)) {
    Problem("stage " + std::to_string(stage) + ": the friend's help took no tap: " + why);
    return;
  }
  Wait(0.5);
  Report("social: a friend helped on stage " + std::to_string(stage) + " with a magic ball", print_);
}

}  // namespace bot

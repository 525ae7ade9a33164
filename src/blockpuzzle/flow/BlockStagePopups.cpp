/*
 * Fills, shows and hides the block stage's panels: goals, pause, failed, result, level clear and
 * level failed, plus the coin and ruby counters and a notice box. Panels read the stage number,
 * session key and player data from the shared GamePlayDatas, and the goals and level failed panels
 * turn the stage record into the same one or two goal rows. A retry runs from spending a life,
 * through a start request, to its answer, which stores the new session key and replays the stage.
 * Pause and the notice hold board input in BlockTouchManager under a key, and the same key must be
 * used to release it.
 */
#include "blockpuzzle/flow/BlockStagePopups.h"

#include "app/ui/GamePlay.h"
#include "app/records/RecordValue.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/map/BlockSocial.h"
#include "blockpuzzle/records/BlockStars.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

namespace {

// Null is accepted here and in the two helpers below, so a panel with an unwired part still shows
// the rest of its content.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void ShowSprite(engine::Sprite* s, bool on) {
  if (s) s->gameObject()->SetActive(on);
}
void Text(engine::TextMesh* t, const std::string& text) {
  if (t) t->SetText(text);
}

// Without a scene manager the player stays where they are and only the log tells.
void MoveToMap() {
  if (ZRSceneManager* m = ZRSceneManager::Find()) m->MoveToScene("WorldMap");
  else spdlog::error("block game: no ZRSceneManager to go to the map");
}

void RefreshTexts(engine::GameObject* root) {
  if (root) ::GamePlay::RefreshAllSceneText(root);
}

}  // namespace

// Builds the goal rows of a stage in a fixed order: score, share, material, sugar. A goal whose
// field parses to 0 is left out. The parsed number only decides that; the text shows the record's
// own string, so a clearScore of "5000" with blankBeforeScore gives "Get 5000 Score!".
BlockGoalSlots GoalSlotsFor(const GAME& g, bool blankBeforeScore) {
  BlockGoalSlots out;
  const auto add = [&](BlockGoalSlot::Goal goal, const char* icon, std::string text) {
    // count goes up for each goal found while slots stops at two, so a stage with three goals ends
    // with count 3 and two slots. Callers use count to notice that case and slots to index the two
    // rows safely.
    ++out.count;
    if (out.slots.size() < 2) out.slots.push_back({goal, icon, std::move(text)});
  };
  // The score is parsed as a double, the other goals as int.
  if (ParseLenient<double>(g.clearScore) != 0)
    add(BlockGoalSlot::Goal::Score, "blockui/Ui_levelball03",
        "Get " + g.clearScore.value_or("") + (blankBeforeScore ? " Score!" : "Score!"));
  if (ParseLenient<int>(g.removeCubePer) != 0)
    add(BlockGoalSlot::Goal::Share, "blockui/Ui_levelball04", "Clear " + g.removeCubePer.value_or("") + "% of the blocks!");
  if (ParseLenient<int>(g.collectMaterial) != 0)
    add(BlockGoalSlot::Goal::Material, "blockui/Ui_levelball02",
        "Collect " + g.collectMaterial.value_or("") + " ingredients!");
  if (ParseLenient<int>(g.pollutionRemoveGoal) != 0)
    add(BlockGoalSlot::Goal::Sugar, "blockui/Ui_levelball01",
        "Collect " + g.pollutionRemoveGoal.value_or("") + " Sugar Cubes!");
  return out;
}

// Writes up to two goals into a panel's two rows. A row without a goal keeps the "Loading.." text,
// so with one goal the second text still reads that and the caller has to hide the row around it.
void FillGoalSlots(const BlockGoalSlots& goals, engine::TextMesh* text1, engine::TextMesh* text2, engine::Sprite* icon1,
                   engine::Sprite* icon2) {
  Text(text1, "Loading..");
  Text(text2, "Loading..");
  engine::TextMesh* texts[2] = {text1, text2};
  engine::Sprite* icons[2] = {icon1, icon2};
  for (std::size_t i = 0; i < goals.slots.size(); ++i) {
    Text(texts[i], goals.slots[i].text);
    if (icons[i]) icons[i]->SetSprite(goals.slots[i].icon);
  }
  // With more than two goals the icons keep whatever visibility they had; only counts 0 to 2
  // switch them.
  if (goals.count <= 2) {
    ShowSprite(icon1, goals.count >= 1);
    ShowSprite(icon2, goals.count >= 2);
  }
}

// ---- goals popup

void GamePlay_PopUp_GameStart::ShowPopup() {
  // Without a stage record the labels and rows stay as they were, yet the popup still opens.
  if (const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum)) {
    const BlockGoalSlots goals = GoalSlotsFor(*g);
    FillGoalSlots(goals, Label_ConditionInfo_1, Label_ConditionInfo_2, Img_clearCondition01, Img_clearCondition02);
    Show(Row_2, goals.slots.size() >= 2);
  }
  Show(Img_Background, true);
  RefreshTexts(Img_Background);
}

void GamePlay_PopUp_GameStart::ClosePopup() { Show(Img_Background, false); }

// ---- pause

void GamePlay_Pause_btn::ButtonClick() {
  if (!mGamePlay_PopUp_GamePause) return;
  // Held under this name until ClickContinue releases it. The null check above comes first, so no
  // hold is taken when there is no popup whose button could release it.
  BlockTouchManager::AddTouch("GamePlay_PopUp_GamePause");
  mGamePlay_PopUp_GamePause->ShowPopUp();
}

void GamePlay_PopUp_GamePause::ShowPopUp() { Show(Img_Background, true); }

void GamePlay_PopUp_GamePause::ClickContinue() {
  BlockTouchManager::RemoveTouch("GamePlay_PopUp_GamePause");
  Show(Img_Background, false);
}

void GamePlay_PopUp_GamePause::ClickExit() {
  Show(Img_Background, false);
  MoveToMap();
}

// ---- failed panels

void GamePlay_PopUp_GameFailed::ShowPopUp() { Show(Img_Background, true); }
void GamePlay_PopUp_GameFailed::ClosePopUp() { Show(Img_Background, false); }
// Declining the offer is what leads to the level failed popup; closing this panel through
// ClosePopUp alone does not open it.
void GamePlay_PopUp_GameFailed::Click_NoThanks() {
  ClosePopUp();
  if (mGamePlay_PopUp_LevelFailed) mGamePlay_PopUp_LevelFailed->ShowPopup();
}

void GamePlay_PopUp_GameResult::ShowPopup() { Show(Img_Background, true); }
void GamePlay_PopUp_GameResult::ClosePopup() { Show(Img_Background, false); }

// ---- level clear

std::string GamePlay_PopUp_LevelClear::AddCommaScore(const std::string& score) {
  // Up to three characters, the empty string included, pass unchanged. Longer text gets a comma
  // before its last three characters: "12345" becomes "12,345".
  if (score.size() <= 3) return score;
  return score.substr(0, score.size() - 3) + "," + score.substr(score.size() - 3);
}

// Returns -1 when the record or the score manager is absent, a value SetStarCount ignores.
int GamePlay_PopUp_LevelClear::CalcStarCount() const {
  const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum);
  if (!g || !mGameScoreManager) return -1;
  return BlockStars::For(*g, mGameScoreManager->currentScore);
}

void GamePlay_PopUp_LevelClear::SetStarCount(int starCount) {
  // Out of range, including the -1 of CalcStarCount, leaves the stars as they were.
  if (starCount < 0 || starCount > 3) return;
  engine::GameObject* full[3] = {Img_star01_full, Img_star02_full, Img_star03_full};
  engine::GameObject* empty[3] = {Img_star01_empty, Img_star02_empty, Img_star03_empty};
  for (int k = 0; k < 3; ++k) {
    // Each position shows exactly one of its two images: a count of 2 gives full, full, empty.
    Show(full[k], k < starCount);
    Show(empty[k], k >= starCount);
  }
}

void GamePlay_PopUp_LevelClear::SetTextRewards() {
  const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum);
  if (!g || !mGameScoreManager) return;
  // What the clear paid: the reward rises with the stars.
  const int reward = BlockStars::Reward(*g, BlockStars::For(*g, mGameScoreManager->currentScore));
  Text(Label_Reward, "Rewards : " + std::to_string(reward) + " Coins");
}

void GamePlay_PopUp_LevelClear::SetTextBestScore() {
  const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum);
  if (!g || !g->RANKINFO) return;
  // The first entry with the player's own id wins. When none matches, the label keeps its previous
  // text.
  for (const RANK& r : g->RANKINFO->RANKs)
    if (r.uid.value_or("") == GamePlayDatas::MyFBID) {
      Text(Label_BestScore, "Best : " + AddCommaScore(r.best_score.value_or("")));
      return;
    }
}

void GamePlay_PopUp_LevelClear::SetTextScore() {
  if (mGameScoreManager) Text(Label_Score, AddCommaScore(mGameScoreManager->ScoreText()));
}

void GamePlay_PopUp_LevelClear::SetStageNum() { Text(Label_StageNum, std::to_string(GamePlayDatas::GameStageNum)); }

void GamePlay_PopUp_LevelClear::ShowPopup() {
  SetTextRewards();
  SetTextBestScore();
  SetTextScore();
  SetStageNum();
  SetStarCount(CalcStarCount());
  Show(Switch, true);
  if (mWorldMap_Panel_TopFriendRankBoard) mWorldMap_Panel_TopFriendRankBoard->SetFriendList(GamePlayDatas::GameStageNum);
}

void GamePlay_PopUp_LevelClear::ClosePopup() { Show(Switch, false); }
void GamePlay_PopUp_LevelClear::MoveWorldMap() { MoveToMap(); }

// ---- level failed

void GamePlay_PopUp_LevelFailed::CheckSuccess(int num, bool isSuccess) {
  Show(num == 1 ? Icn_check01 : Icn_check02, isSuccess);
  Show(num == 1 ? Icn_x01 : Icn_x02, !isSuccess);
}

// Marks each goal row as met or missed by asking the clear manager, then hides the rows that have
// no goal.
void GamePlay_PopUp_LevelFailed::SetClearConditions(const BlockGoalSlots& goals) {
  FillGoalSlots(goals, Label_ConditionInfo_1, Label_ConditionInfo_2, Img_clearCondition01, Img_clearCondition02);
  for (std::size_t i = 0; i < goals.slots.size(); ++i) {
    // Without a clear manager a goal counts as met and gets the check mark.
    bool met = true;
    if (mGameClearManager) switch (goals.slots[i].goal) {
        case BlockGoalSlot::Goal::Score: met = mGameClearManager->CheckScoreForClear(); break;
        case BlockGoalSlot::Goal::Share: met = mGameClearManager->CheckPercentForClear(); break;
        case BlockGoalSlot::Goal::Material: met = mGameClearManager->CheckMaterialForClear(); break;
        case BlockGoalSlot::Goal::Sugar: met = mGameClearManager->CheckSugarForClear(); break;
      }
    CheckSuccess(int(i) + 1, met);
  }
  // Both rows are in use here, and their backgrounds keep the state they had.
  if (goals.count > 2) return;
  if (goals.count == 0)
    for (engine::GameObject* go : {Icn_check01, Icn_x01, Icn_check02, Icn_x02}) Show(go, false);
  Show(bg_clearCondition01, goals.count >= 1);
  Show(bg_clearCondition02, goals.count >= 2);
  // The loop only set the marks of row 1, so those of row 2 could still show from an earlier fill.
  if (goals.count == 1) {
    Show(Icn_check02, false);
    Show(Icn_x02, false);
  }
}

void GamePlay_PopUp_LevelFailed::SetStageConditions() {
  if (const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum)) SetClearConditions(GoalSlotsFor(*g));
}

void GamePlay_PopUp_LevelFailed::SetStageNum() { Text(Label_StageNum, std::to_string(GamePlayDatas::GameStageNum)); }

void GamePlay_PopUp_LevelFailed::ShowPopup() {
  SetStageConditions();
  SetStageNum();
  Show(Switch, true);
  if (mWorldMap_Panel_TopFriendRankBoard) mWorldMap_Panel_TopFriendRankBoard->SetFriendList(GamePlayDatas::GameStageNum);
}

void GamePlay_PopUp_LevelFailed::ClosePopup() { Show(Switch, false); }

void GamePlay_PopUp_LevelFailed::RetryGame() {
  // Looked up on the first retry and kept for later ones.
  if (!mHeartManager) mHeartManager = BlockHearts(gameObject());
  if (!mHeartManager->UseHeart()) {
    // The popup stays, so the player is not left on a held board: its Map
    // button leads on until the refill brings a life.
    spdlog::info("block stage {}: no life left to retry", GamePlayDatas::GameStageNum);
    if (Popup_BlockNotice* notice = Popup_BlockNotice::Find()) notice->ShowNoLives(*mHeartManager);
    return;
  }
  ClosePopup();
  // Nothing restarts here; the replay waits for Protocol_GameStart_Response.
  Protocol_GameStart::Request("GamePlay_PopUp_LevelFailed", std::to_string(GamePlayDatas::GameStageNum), "0", "0",
                              "0", "0");
}

void GamePlay_PopUp_LevelFailed::Protocol_GameStart_Response(const std::any& arg) {
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // so such an answer is dropped along with unsuccessful ones.
  const auto* rec = std::any_cast<ZESTREL_GameStart>(&arg);
  if (!rec || rec->result != "success") return;
  // Stored before the replay starts, since MoveWorldMap reports the end of a play under this key.
  GamePlayDatas::Session_Key = rec->session_key.value_or("");
  if (mGamePlay) mGamePlay->GameReplay();
}

void GamePlay_PopUp_LevelFailed::MoveWorldMap() {
  spdlog::info("MoveWorldMap()");
  // The lost play is reported through the block game's own game end.
  const std::string score = mGameScoreManager ? mGameScoreManager->ScoreText() : "0";
  Protocol_GameEnd::Request(std::to_string(GamePlayDatas::GameStageNum), "fail", score, GamePlayDatas::Session_Key);
  MoveToMap();
}

// ---- counters

void UI_Coin::ResetCount() {
  // A missing coin value shows as "0", but without loaded player data the label keeps its text.
  // The ruby counter follows the same rule with credit.
  if (Label_CoinCount && GamePlayDatas::GAMEINFOs) Label_CoinCount->SetText(GamePlayDatas::GAMEINFOs->coin.value_or("0"));
}

void UI_Ruby::ResetCount() {
  if (Label_RubyCount && GamePlayDatas::GAMEINFOs)
    Label_RubyCount->SetText(GamePlayDatas::GAMEINFOs->credit.value_or("0"));
}

// ---- notice

Popup_BlockNotice* Popup_BlockNotice::Build(engine::GameObject* root) {
  namespace K = PopupKit;
  K::Frame f = K::MakeFrame(root, ObjectName, -160);
  auto* p = f.root->AddComponent<Popup_BlockNotice>();
  p->Switch = f.sw;
  K::Panel(f.main, {500, 380}, "", 160);
  p->Label_Title = K::Lbl(f.main, "Label_Title", "", 34, {0, 160, -0.2f});
  p->Label_Text = K::Lbl(f.main, "Label_Text", "", 26, {0, 60, -0.1f}, K::kInk, std::nullopt);
  p->Label_Text->SetWrapWidth(420);
  p->Label_Timer = K::Lbl(f.main, "Label_Timer", "", 40, {0, -20, -0.1f}, K::kGold, K::kDeep);
  p->BT_OK = K::Btn(f.main, "BT_OK", "ui/Button_Long", {200, 80}, {0, -115, -1}, "OK", 30, [p] { p->Close(); });
  p->BT_Action = K::Btn(f.main, "BT_Action", "ui/Button_Long_Blue", {200, 80}, {-110, -115, -1}, "Get gems", 28, [p] {
    // Copied before closing because the action may open this notice again, which replaces action_
    // while it would still be running. Closing first also keeps Close from hiding a notice the
    // action has just opened.
    auto action = p->action_;
    p->Close();
    if (action) action();
  });
  p->Label_Action = p->BT_Action->GetComponentInChildren<engine::TextMesh>();
  return p;
}

Popup_BlockNotice* Popup_BlockNotice::Find() { return FindOnObject<Popup_BlockNotice>(ObjectName); }

bool Popup_BlockNotice::IsOpen() const { return Switch && Switch->activeSelf(); }

// Reuses the one notice for a new message. An empty action leaves only the OK button. The free
// Show helper is called with its full namespace because this member hides its name.
void Popup_BlockNotice::Show(const std::string& title, const std::string& text, const std::string& actionLabel,
                             std::function<void()> action) {
  spdlog::info("block notice: {}: {}", title, text);
  Text(Label_Title, title);
  Text(Label_Text, text);
  Text(Label_Timer, "");
  action_ = std::move(action);
  const bool two = bool(action_);
  ::blockpuzzle::Show(BT_Action, two);
  if (Label_Action) Label_Action->SetText(actionLabel);
  // OK sits in the middle when alone and moves to 110 when the action button is shown at -110.
  if (BT_OK) BT_OK->SetLocalPosition({two ? 110.0f : 0.0f, -115, -1});
  ZRSceneManager* scenes = ZRSceneManager::Find();
  // holding_ makes repeated calls on an open notice take the hold just once, and tells Close
  // whether there is one to release. Outside the stage scene no hold is taken.
  if (!holding_ && scenes && scenes->IsShowing("GamePlay")) {
    BlockTouchManager::AddTouch(kHold);
    holding_ = true;
  }
  ::blockpuzzle::Show(Switch, true);
  RefreshTexts(Switch);
}

void Popup_BlockNotice::ShowNoLives(HeartManager& hearts) {
  // Has to run before the timer is set up, because Show blanks Label_Timer.
  Show("No lives", "No lives left to play. The next life comes in:");
  timing_ = &hearts;
  // Lends the label to the heart manager as its countdown display; timing_ remembers who has it so
  // that Close can take it back.
  hearts.FreeTimeTimer = Label_Timer;
  hearts.ViewHeartCount();
  hearts.PresentTime(hearts.RestTime);
}

void Popup_BlockNotice::Close() {
  // Detaches the label so the heart manager stops using it once the notice is gone. With timing_
  // and holding_ cleared, a second Close just hides the Switch again.
  if (timing_) timing_->FreeTimeTimer = {};
  timing_ = nullptr;
  if (holding_) BlockTouchManager::RemoveTouch(kHold);
  holding_ = false;
  ::blockpuzzle::Show(Switch, false);
}

// Makes a sprite clickable; the collider takes the sprite's size, so the touch area matches the
// picture.
engine::GameObject* BlockButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                engine::Vec2 size, engine::Vec3 pos, std::function<void()> fn) {
  engine::GameObject* go = PopupKit::Spr(parent, name, sprite, size, pos);
  go->AddComponent<engine::BoxCollider>(size);
  auto* c = go->AddComponent<engine::Clickable>();
  c->SetPressedScale(0.92f);
  c->AddListener(std::move(fn));
  return go;
}

// Returns the existing heart manager if there is one, so lives are not counted in two places;
// otherwise it creates and initialises one, so the result is not null.
HeartManager* BlockHearts(engine::GameObject* owner) {
  if (HeartManager* h = HeartManager::Find()) return h;
  // Switched on, so that its refill step brings lives back with the game
  // clock where no map of the line puzzle runs.
  auto* go = engine::GameObject::Create(HeartManager::ObjectName, owner);
  auto* h = go->AddComponent<HeartManager>();
  h->Init();
  return h;
}

}  // namespace blockpuzzle

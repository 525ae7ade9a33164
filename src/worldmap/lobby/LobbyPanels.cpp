/*
 * Fills the lobby panels from the stage records, the stored star counts and the static
 * WX_GamePlayDatas. UIManager calls RankAndStage::SetStage before opening that panel, while the
 * result panels read the stage just played each time they are enabled. Both the stage panel and
 * the failed panel hand their goals to MissionCondition, which builds one MissionConditionItem per
 * line. The buttons lead back to UIManager for another stage, or through WX_GameStartManager into
 * play.
 */
#include "worldmap/lobby/LobbyPanels.h"

#include <cstdio>

#include "app/ui/ButtonSoundExtensions.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/lobby/LobbyButtons.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/lobby/MapDataManager.h"
#include "worldmap/lobby/UIManager.h"
#include "worldmap/map/WX_Stage_X.h"

using D = WX_GamePlayDatas;

namespace {
void Enable(const engine::ComponentRef<engine::ui::Image>& image, bool on) {
  if (auto* i = image.get()) i->SetEnabled(on);
}

void SetText(const engine::ComponentRef<engine::ui::Text>& text, std::string value) {
  if (auto* t = text.get()) t->SetText(std::move(value));
}

void OpenStagePanel(int stage) {
  if (auto* ui = UIManager::FindInstance()) ui->SelectLevel(stage);
}
}  // namespace

std::string StageGoalBall::SpriteOf(int stageNum) {
  const WX_GAME* record = MapDataManager::Instance()->GetMapData(stageNum);
  // A missing record, an unreadable mission, code 0 and a code without a ball name all end at the
  // score ball.
  const auto code = record ? RecordValue::ParseNumber<int>(record->mission.value_or("")) : std::nullopt;
  const char* name = code && *code != 0 ? WX_Stage_X::BallName(*code) : nullptr;
  return std::string("worldmap/levelball_") + (name ? name : "score");
}

void StageGoalBall::OnEnable() {
  if (auto* ball = _imgBall.get()) ball->SetSprite(SpriteOf(D::GameStageNum));
}

void StageStar::SetStage(int stageNum) {
  const int count = WX_PreferenceManager::GetStarCount(stageNum);
  // With a count of 2, images 0 and 1 go on and image 2 goes off, so a reused row needs no
  // separate reset.
  for (std::size_t i = 0; i < arrStar.size(); ++i) Enable(arrStar[i], static_cast<int>(i) < count);
}

void MissionConditionItem::Awake() {
  // SetValue only switches its icon on, so the others have to be off beforehand.
  for (auto* image : {&_imgStar, &_imgCandy, &_imgChocolate, &_imgIcecream, &_imgSuccess, &_imgFailed})
    Enable(*image, false);
}

void MissionConditionItem::SetValue(const std::string& condition, int count) {
  const engine::ComponentRef<engine::ui::Image>* icon = &_imgStar;
  if (condition == "3") icon = &_imgCandy;
  if (condition == "9") icon = &_imgChocolate;
  if (condition == "5") icon = &_imgIcecream;
  std::string shown = std::to_string(count);
  if (icon != &_imgStar) {
    char digits[16];
    // 7 becomes "07" and 120 stays "120".
    std::snprintf(digits, sizeof digits, "%02d", count);
    shown = digits;
  }
  Enable(*icon, true);
  SetText(_textCount, "x " + shown);
}

void MissionConditionItem::SetSuccess(bool success) {
  Enable(_imgSuccess, success);
  Enable(_imgFailed, !success);
}

void MissionCondition::RemoveAllItem() {
  for (engine::GameObject* child : gameObject()->children())
    if (child->GetComponent<MissionConditionItem>()) engine::GameObject::Destroy(child);
  // An empty list also puts the next added line back at the top, since AddItem measures its drop
  // by the list's size.
  items_.clear();
}

MissionConditionItem* MissionCondition::AddItem() {
  engine::GameObject* line = _prefabItem ? _prefabItem(gameObject()) : nullptr;
  auto* item = line ? line->GetComponent<MissionConditionItem>() : nullptr;
  if (!item) return nullptr;
  engine::Vec3 at = line->localPosition();
  // The size is read before the new line joins: the first keeps the template's position, the
  // second sits 64 below it.
  at.y -= LineHeight * static_cast<float>(items_.size());
  line->SetLocalPosition(at);
  items_.emplace_back(item);
  return item;
}

std::vector<MissionConditionItem*> MissionCondition::Items() const {
  std::vector<MissionConditionItem*> out;
  for (const auto& ref : items_)
    if (auto* item = ref.get()) out.push_back(item);
  return out;
}

void MissionCondition::SetStage(int stageNum, bool isResult) {
  RemoveAllItem();
  const WX_GAME* record = MapDataManager::Instance()->GetMapData(stageNum);
  if (!record) return;
  MissionConditionItem* score = AddItem();
  if (!score) return;
  // Added first so that the score stays the top line; "-1" matches no goal code and so picks the
  // star icon.
  score->SetValue("-1", 1);
  MissionConditionItem* goal = nullptr;
  const std::string mission = record->mission.value_or("");
  // At most one further line: any other mission leaves target null and the score stands alone.
  const RecordText* target = mission == "3"   ? &record->target_break_blocks
                             : mission == "9" ? &record->target_tile_blocks
                             : mission == "5" ? &record->target_drop_blocks
                                              : nullptr;
  if (target && (goal = AddItem())) goal->SetValue(mission, ParseLenient(*target));
  if (!isResult) return;
  score->SetSuccess(D::Is_Success_ClearTypeSCORE == 1);
  // One goal line answers for three result codes: a 2 in any of them marks it missed, whichever
  // mission the line shows.
  if (goal)
    goal->SetSuccess(D::Is_Success_ClearTypeTGTBRK != 2 && D::Is_Success_ClearTypeTGTDRP != 2 &&
                     D::Is_Success_ClearTypeQUOTA != 2);
}

void RankAndStage::Start() {
  if (auto* b = _buttonPlay.get()) play_ = b->Subscribe([this] { OnClickPlay(); }, this);
}

void RankAndStage::SetStage(int stageNum) {
  _selectStageNum = stageNum;
  if (auto* stars = _stageStar.get()) stars->SetStage(stageNum);
  if (auto* lines = _missionCondition.get()) lines->SetStage(stageNum, false);
  SetText(_textLevel, "LEVEL " + std::to_string(stageNum));
}

void RankAndStage::OnClickPlay() {
  WX_SoundManager::PlaySound_ButtonClick();
  const int stage = _selectStageNum;
  auto& user = UserDataManager::Instance();
  // Checked at the click, before any shared stage data is written, so a refused stage leaves that
  // data alone.
  if (!user.PossiblePlayLevel(stage)) return;
  D::GameStageNum = stage;
  // Forward only: a cleared stage played again leaves the player's level be.
  if (stage > user.GameLevel()) user.SetGameLevel(stage);
  // As from the map: the game start spends a life, then enters the stage.
  WX_GameStartManager::StartStage(stage);
}

void LevelSuccess::Start() {
  if (auto* b = _buttonOK.get()) ok_ = b->Subscribe([this] { OnPressOK(); }, this);
}

void LevelSuccess::OnEnable() {
  // Kept so that the button goes on from the stage shown, even if GameStageNum changes while the
  // panel is open.
  stage_ = D::GameStageNum;
  if (auto* stars = _stageStar.get()) stars->SetStage(stage_);
  SetText(_textLevel, std::to_string(stage_));
  SetText(_textScore, WX_Utils::AddComma(D::LastGameScore));
  SetText(_textCoin, WX_Utils::AddComma(D::RewardCoins));
}

void LevelSuccess::OnPressOK() {
  BtnCloseTarget::CloseTarget(gameObject());
  WX_SoundManager::PlaySound_ButtonClick();
  // After stage 7 this opens the panel of stage 8; when that may not be played the success panel
  // just closes.
  if (UserDataManager::Instance().PossiblePlayLevel(stage_ + 1)) OpenStagePanel(stage_ + 1);
}

const char* LevelFailed::Reason(int resultCode) {
  switch (resultCode) {
    case 0: return "You quit the game";
    case -1: return "You ran out of moves";
    case -2: return "No more jubbets to match";
    case -3: return "You did not remove\nthe bomb in time!";
    default: return nullptr;
  }
}

void LevelFailed::Start() {
  auto* b = _buttonPlay.get();
  if (!b) return;
  // The stage is read when the button is clicked, not when it is subscribed in Start.
  play_ = ButtonSoundExtensions::OnClickAsObservableSound(*b).Subscribe(
      [this] {
        BtnCloseTarget::CloseTarget(gameObject());
        OpenStagePanel(D::GameStageNum);
      },
      this);
}

void LevelFailed::OnEnable() {
  const int stage = D::GameStageNum;
  if (auto* lines = _missionCondition.get()) lines->SetStage(stage, true);
  SetText(_textLevel, std::to_string(stage));
  if (const char* reason = Reason(D::Is_Success_GamePlay)) SetText(_textDesc, reason);
}

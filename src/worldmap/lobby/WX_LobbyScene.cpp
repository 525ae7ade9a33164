/*
 * Builds the whole lobby scene in code: the helpers create objects and components and wire their
 * fields, and BuildScene calls them in the order their dependencies ask for. The economy comes
 * first, then the grid and the boost row, then the panels and shops under UIManager, and the top
 * bar once its shops exist. Stage data is filled in later by the panel and cell components.
 * WX_LobbyShopsForApp sends shop requests to this lobby while its UIManager can be found and
 * otherwise to another provider.
 */
#include "worldmap/lobby/WX_LobbyScene.h"

#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/scenes/ScreenComponents.h"
#include "app/records/RecordValue.h"
#include "app/WX_Utils.h"
#include "clearing/boosts/ButtonBoostItem.h"
#include "economy/EconomyScene.h"
#include "economy/lives/HeartManager.h"
#include "economy/lives/LivesShop.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/lobby/LobbyKit.h"
#include "economy/popups/PopupMapLock.h"
#include "economy/lobby/Popup_NewDailyBonus.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/ScreenAnchor.h"
#include "services/IapManager.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/lobby/LobbyManager.h"
#include "worldmap/lobby/LobbyPanels.h"
#include "worldmap/lobby/MapScrollerController.h"
#include "worldmap/lobby/UIManager.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using LobbyKit::Button;
using LobbyKit::Image;
using LobbyKit::LabelButton;
using LobbyKit::Text;
using PopupKit::kGold;
using PopupKit::kInk;
using PopupKit::Obj;

namespace {

// Depths: smaller z draws on top.
constexpr float kStagePanelZ = -10;
constexpr float kResultZ = -12;
// The stage panel's size: the result panels open in its place and cover the
// grid's title as it does.
constexpr Vec2 kStagePanelSize{560, LobbyKit::kPanelHeight};
constexpr Vec2 kResultSize{540, LobbyKit::kPanelHeight};
constexpr float kDailyBonusZ = -30;
// The jewel shop sits 5 nearer, at -45: over the coin shop and still under the settings at -50.
constexpr float kShopZ = -40;
constexpr float kSettingsZ = -50;
constexpr float kQuitZ = -55;

// In the order of the icon fields listed in MakeCell, which pairs the two by index.
const char* kBallSprites[] = {"worldmap/levelball_grey", "worldmap/levelball_score", "worldmap/levelball_collect",
                              "worldmap/levelball_bringdown", "worldmap/levelball_chocolate"};

engine::ui::Image* ImageOf(GameObject* go) { return go->GetComponent<engine::ui::Image>(); }

// Three empty stars and, over them, the displays of one, two and three.
void CellStars(GameObject* cell, MapRowCellView* view) {
  auto* stars = Obj(cell, "Stars", {0, -54, -0.2f});
  for (int i = 0; i < 3; ++i) Image(stars, "Empty", "hud/Star_Empty", {34, 33}, {-36.0f + 36 * i, 0, 0});
  // Display n holds n full stars filling from the left at x -36, 0 and 36, over the same empty
  // ones. It goes into slot n - 1, where the cell looks it up by its star count and turns on just
  // that one.
  for (int n = 1; n <= 3; ++n) {
    auto* display = Obj(stars, "GoStar_" + std::to_string(n), {0, 0, -0.1f});
    for (int i = 0; i < n; ++i) Image(display, "Star", "hud/Star_Full", {34, 33}, {-36.0f + 36 * i, 0, 0});
    display->SetActive(false);
    view->arrGoStar[n - 1] = display;
  }
}

GameObject* MakeCell(GameObject* row, int i) {
  // Index 0 to 3 gives x -225, -75, 75 and 225: four cells 150 apart, centred on the row.
  auto* cell = Obj(row, "Cell_" + std::to_string(i + 1), {-225.0f + 150 * i, 0, 0});
  auto* view = cell->AddComponent<MapRowCellView>();
  // The view sits on the cell and not on this child, so hiding the content of a slot past the last
  // level leaves the view itself active and ready for a later SetData.
  auto* content = Obj(cell, "continer");
  view->continer = content;
  engine::ui::Button* plate = Button(content, "btnPlay", "slides/Panel_Rows", {138, 158}, {}, false);
  plate->gameObject()->GetComponent<engine::Sprite>()->SetBorders({30, 30, 30, 30});
  plate->SetPressedScale(0.94f);
  view->btnPlay = plate;
  auto* ball = Obj(content, "Ball", {0, 14, -0.1f});
  engine::ComponentRef<engine::ui::Image>* icons[] = {&view->img_type_grey, &view->img_type_score,
                                                      &view->img_type_collect, &view->img_type_bringdown,
                                                      &view->img_type_chocolate};
  for (int k = 0; k < 5; ++k) {
    *icons[k] = ImageOf(Image(ball, "img_type", kBallSprites[k], {88, 88}, {}));
    // All start off; InvalidView turns on at most one, to fit the level.
    icons[k]->get()->SetEnabled(false);
  }
  view->textLevel = Text(ball, "textLevel", "", 30, {0, 2, -0.2f});
  auto* lock = Image(ball, "imgLock", "icons/Icon_Lock", {36, 36}, {34, -30, -0.3f});
  lock->SetActive(false);
  view->imgLock = lock;
  CellStars(content, view);
  return cell;
}

// A row of the grid: four cells, found by the row in child order.
GameObject* MakeRow(GameObject* parent) {
  auto* row = Obj(parent, "MapCellView");
  // This count has to equal the controller's numberOfCellsPerRow, also 4. With 3 cells here level
  // 4 would be skipped, and with 5 level 5 would show in two rows.
  for (int i = 0; i < 4; ++i) MakeCell(row, i);
  // Added after the cells because its Awake collects the children that exist at that moment.
  row->AddComponent<MapCellView>();
  return row;
}

GameObject* MakeMissionLine(GameObject* parent) {
  auto* line = Obj(parent, "MissionConditionItem");
  Image(line, "Back", "ui/Popup_Inner", {300, 56}, {0, 0, 0.2f}, 22);
  auto* item = line->AddComponent<MissionConditionItem>();
  // Each starts off, as the line's own start would leave it.
  auto icon = [line](const std::string& name, const std::string& sprite, Vec2 size, float x) {
    engine::ui::Image* image = ImageOf(Image(line, name, sprite, size, {x, 0, -0.1f}));
    image->SetEnabled(false);
    return image;
  };
  // The four goal icons share one place, as a line shows one of them.
  item->_imgStar = icon("_imgStar", "hud/Goal_Score", {44, 44}, -100);
  item->_imgCandy = icon("_imgCandy", "hud/Goal_Candy", {52, 44}, -100);
  item->_imgChocolate = icon("_imgChocolate", "hud/Goal_Chocolate", {52, 44}, -100);
  item->_imgIcecream = icon("_imgIcecream", "hud/Goal_Icecream", {52, 44}, -100);
  item->_textCount = Text(line, "_textCount", "", 28, {0, 0, -0.1f}, kInk);
  // These two share a place as well: SetSuccess turns one on and the other off. Until it is called
  // both stay hidden, as on the stage panel, where lines carry no marks.
  item->_imgSuccess = icon("_imgSuccess", "ui/Icon_Check", {44, 44}, 105);
  item->_imgFailed = icon("_imgFailed", "ui/Icon_X", {44, 44}, 105);
  return line;
}

MissionCondition* MissionLines(GameObject* parent, Vec3 at) {
  auto* lines = Obj(parent, "MissionCondition", at)->AddComponent<MissionCondition>();
  // Called anew for each line, so every stage gets fresh lines, placed downward from the position
  // given here.
  lines->_prefabItem = &MakeMissionLine;
  return lines;
}

StageStar* BigStars(GameObject* parent, Vec3 at) {
  auto* row = Obj(parent, "StageStar", at);
  auto* stars = row->AddComponent<StageStar>();
  for (int i = 0; i < 3; ++i) {
    const Vec3 pos{-110.0f + 110 * i, i == 1 ? 16.0f : 0.0f, 0};
    Image(row, "Empty_" + std::to_string(i + 1), "slides/Star_Big_Empty", {96, 92}, pos);
    auto* full = Image(row, "Star_" + std::to_string(i + 1), "slides/Star_Big_Full", {96, 92}, {pos.x, pos.y, -0.1f});
    // Pushed from left to right, since SetStage lights the first entries. The empty star behind
    // stays on and shows when its full one is off.
    stars->arrStar.emplace_back(ImageOf(full));
  }
  return stars;
}

// The ribbon's own title replaced by a UI-kit text the panel can change.
engine::ui::Text* RibbonText(GameObject* ribbon, const std::string& text) {
  return Text(ribbon, "Label_Title", text, 34, {0, 8, -0.2f});
}

// The level's number at the top of a result panel, in its stage's goal ball.
engine::ui::Text* LevelBall(GameObject* content, float y) {
  // StageGoalBall replaces this sprite each time the panel is enabled, reading the stage just
  // played, so the ball follows the result without help from the panel.
  auto* ball = Image(content, "Ball", "worldmap/levelball_score", {96, 96}, {0, y, 0});
  ball->AddComponent<StageGoalBall>()->_imgBall = ImageOf(ball);
  return Text(ball, "_textLevel", "", 34, {0, 2, -0.1f});
}

RankAndStage* StagePanel(GameObject* root, WX_LobbyScene& lobby) {
  // No title is passed, because the ribbon gets a text of its own that SetStage rewrites, such as
  // to "LEVEL 12".
  auto frame = LobbyKit::MakePopup(root, "RankAndStage", kStagePanelZ, kStagePanelSize, "");
  auto* panel = frame.root->AddComponent<RankAndStage>();
  panel->_textLevel = RibbonText(frame.ribbon, "LEVEL 1");
  panel->_stageStar = BigStars(frame.content, {0, 230, 0});
  Text(frame.content, "Label_Goals", "GOALS", 24, {0, 150, 0}, kInk);
  panel->_missionCondition = MissionLines(frame.content, {0, 100, 0});
  Text(frame.content, "Label_Boosts", "BOOSTS", 24, {0, -40, 0}, kInk);
  // The boost buttons are built elsewhere and moved in here, so lobby.boosts must already be
  // filled. The first button's parent is taken as the row, and its position is then set in the
  // panel's own coordinates.
  GameObject* row = lobby.boosts.buttons[0]->gameObject()->parent();
  row->SetParent(frame.content, false);
  row->SetLocalPosition({0, -120, -0.2f});
  panel->_buttonPlay = LabelButton(frame.content, "_buttonPlay", "ui/Button_Long", {260, 96}, {0, -270, 0}, "PLAY", 36);
  return panel;
}

GameObject* SuccessPanel(GameObject* root) {
  auto frame = LobbyKit::MakePopup(root, "LevelSuccess", kResultZ, kResultSize, "LEVEL CLEAR!");
  auto* panel = frame.root->AddComponent<LevelSuccess>();
  panel->_textLevel = LevelBall(frame.content, 250);
  panel->_stageStar = BigStars(frame.content, {0, 125, 0});
  auto* plate = Image(frame.content, "Score_Plate", "slides/Score_Plate", {380, 100}, {0, -15, 0});
  Text(plate, "Label_Caption", "SCORE", 20, {0, 62, -0.1f}, kInk)->SetOutline(std::nullopt);
  panel->_textScore = Text(plate, "_textScore", "", 42, {0, 2, -0.1f}, kGold);
  panel->_textScore->SetOutline(PopupKit::kDeep);
  Image(frame.content, "Img_Coin", "hud/Coin", {48, 48}, {-70, -120, 0});
  panel->_textCoin = Text(frame.content, "_textCoin", "", 34, {20, -120, 0}, kInk);
  panel->_buttonOK = LabelButton(frame.content, "_buttonOK", "ui/Button_Long", {260, 96}, {0, -270, 0}, "NEXT", 36);
  return frame.root;
}

GameObject* FailedPanel(GameObject* root) {
  auto frame = LobbyKit::MakePopup(root, "LevelFailed", kResultZ, kResultSize, "LEVEL FAILED");
  auto* panel = frame.root->AddComponent<LevelFailed>();
  panel->_textLevel = LevelBall(frame.content, 250);
  panel->_textDesc = Text(frame.content, "_textDesc", "", 28, {0, 135, 0}, kInk);
  // Keeps the longer reasons inside the 540 wide panel.
  panel->_textDesc->SetWrapWidth(440);
  Text(frame.content, "Label_Goals", "GOALS", 24, {0, 50, 0}, kInk);
  panel->_missionCondition = MissionLines(frame.content, {0, 0, 0});
  panel->_buttonPlay =
      LabelButton(frame.content, "_buttonPlay", "ui/Button_Long_Orange", {260, 96}, {0, -270, 0}, "TRY AGAIN", 32);
  return frame.root;
}

// A text that follows one balance.
void BalanceText(engine::ui::Text* text, TextCoinJewel::eType type) {
  auto* label = text->gameObject()->AddComponent<TextCoinJewel>();
  label->_type = type;
  label->Reflash();
}

// The balance of a shop panel, following the balance message.
void Balance(GameObject* content, const std::string& icon, TextCoinJewel::eType type, Vec3 at) {
  auto* box = Image(content, "Balance", "slides/Panel_Rows", {170, 56}, at, 24);
  Image(box, "Icon", icon, {40, 40}, {-56, 0, -0.1f});
  auto* text = Text(box, "Label_Count", "0", 26, {16, 0, -0.1f});
  BalanceText(text, type);
}

GameObject* ShopRow(GameObject* content, const std::string& name, float y, const std::string& icon,
                    const std::string& amount) {
  auto* row = Image(content, name, "ui/Popup_Inner", {480, 100}, {0, y, 0.3f}, 30);
  Image(row, "Icon", icon, {60, 60}, {-180, 0, -0.1f});
  // The text is named "Amount"; JewelShop finds it by that name to hand it to its buy button.
  Text(row, "Amount", amount, 26, {-50, 0, -0.1f}, kInk);
  return row;
}

GameObject* CoinShop(GameObject* root) {
  auto frame = LobbyKit::MakePopup(root, "Popup_LobbyCoins", kShopZ, kStagePanelSize, "COINS");
  Balance(frame.content, "hud/Jewel", TextCoinJewel::eType::Jewel, {-140, 200, 0});
  Balance(frame.content, "hud/Coin", TextCoinJewel::eType::Coin, {100, 200, 0});
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  const auto* rows = tree && tree->COINPRICEINFO ? &tree->COINPRICEINFO->COINPRICEs : nullptr;
  // Without price records the shop still opens, with its balances and no packs for sale.
  if (!rows || !*rows) return frame.root;
  // Shows at most three packs, at y 80, -40 and -160; further records are left out.
  for (std::size_t i = 0; i < (*rows)->size() && i < 3; ++i) {
    const WX_COINPRICE& pack = (**rows)[i];
    // One parsed coin count serves both the row's text and the button, so the two agree.
    const int coins = ParseLenient(pack.coin), jewels = ParseLenient(pack.price);
    auto* row = ShopRow(frame.content, "CoinPack_" + std::to_string(i + 1), 80.0f - 120 * static_cast<float>(i),
                        "hud/Coin", StringExt::NumToString(coins) + " COINS");
    engine::ui::Button* buy = Button(row, "BT_Buy", "slides/Button_Buy", {170, 72}, {150, 0, -0.2f});
    auto* b = buy->gameObject()->AddComponent<ButtonCoinBuy>();
    b->_coin = coins;
    b->_jewel = jewels;
    b->_textJewel = Text(buy->gameObject(), "Label_Price", "", 26, {16, 5, -0.1f});
  }
  return frame.root;
}

GameObject* JewelShop(GameObject* root) {
  auto frame = LobbyKit::MakePopup(root, "Popup_LobbyJewels", kShopZ - 5, kStagePanelSize, "JEWELS");
  Balance(frame.content, "hud/Jewel", TextCoinJewel::eType::Jewel, {0, 250, 0});
  // One entry per row of the loop below, from y 140 down to -205 in steps of 115.
  const eStoreType packs[] = {eStoreType::jewel_30, eStoreType::jewel_50, eStoreType::jewel_110,
                              eStoreType::jewel_235};
  for (int i = 0; i < 4; ++i) {
    auto* row = ShopRow(frame.content, "JewelPack_" + std::to_string(i + 1), 140.0f - 115 * i, "hud/Jewel", "");
    auto* amount = row->FindChild("Amount")->GetComponent<engine::ui::Text>();
    engine::ui::Button* buy = LabelButton(row, "BT_Buy", "ui/Button_Long", {170, 72}, {150, 0, -0.2f}, "BUY", 26);
    auto* b = buy->gameObject()->AddComponent<BtnJewel>();
    b->type = packs[i];
    b->_jewel = IapManager::JewelsOf(packs[i]);
    b->_textCount = amount;
    b->iap = IapManager::Instance();
    // The button says what the pack costs once the store has told it.
    auto* price = buy->gameObject()->FindChild("Label")->AddComponent<TextPrice>();
    price->type = packs[i];
    price->Follow(*IapManager::Instance());
    // The count, then its word: the button writes the count on start.
    amount->gameObject()->SetLocalPosition({-92, 0, -0.1f});
    // The number ends at x -92 and the word starts at -82, so the gap stays 10 however many digits
    // the count has.
    amount->SetAlign(engine::TextAlign::Right);
    amount->SetAnchor(engine::Anchor::MiddleRight);
    auto* unit = Text(row, "Unit", "JEWELS", 26, {-82, 0, -0.1f}, kInk);
    unit->SetAlign(engine::TextAlign::Left);
    unit->SetAnchor(engine::Anchor::MiddleLeft);
  }
  return frame.root;
}

// A switch of the settings: its button shows the on or the off look.
template <class Switch>
void SwitchRow(GameObject* content, const std::string& name, const std::string& icon, const std::string& label,
               float y) {
  auto* row = Image(content, name, "slides/Panel_Rows", {420, 84}, {0, y, 0.2f}, 30);
  Image(row, "Icon", icon, {56, 56}, {-160, 0, -0.1f});
  Text(row, "Label", label, 24, {-40, 0, -0.1f}, kInk)->SetOutline(std::nullopt);
  engine::ui::Button* toggle = Button(row, "Toggle", "ui/Toggle_Off", {96, 48}, {140, 0, -0.1f}, false);
  // Any type used as Switch needs _goOn and _goOff; both looks share one place, so the switch is
  // to show one of them at a time.
  auto* sw = toggle->gameObject()->AddComponent<Switch>();
  sw->_goOn = Image(toggle->gameObject(), "On", "ui/Toggle_On", {96, 48}, {0, 0, -0.1f});
  sw->_goOff = Image(toggle->gameObject(), "Off", "ui/Toggle_Off", {96, 48}, {0, 0, -0.1f});
}

// Music and sound effects, behind the gear left of the grid's title.
GameObject* SettingsPopup(GameObject* root) {
  auto frame = LobbyKit::MakePopup(root, "Popup_LobbySettings", kSettingsZ, {500, 400}, "SETTINGS");
  SwitchRow<ButtonBGM>(frame.content, "Row_Music", "icons/Icon_Music", "MUSIC", 40);
  SwitchRow<ButtonEFF>(frame.content, "Row_Sound", "icons/Icon_Sound", "SOUND", -70);
  return frame.root;
}

GameObject* QuitPopup(GameObject* root) {
  auto frame = LobbyKit::MakePopup(root, "Popup_Quit", kQuitZ, {500, 380}, "QUIT");
  Text(frame.content, "Label_Info", "Leave the game?", 30, {0, 40, 0}, kInk);
  LabelButton(frame.content, "BT_Quit", "slides/Button_GiveUp", {190, 80}, {-105, -100, 0}, "QUIT", 28)
      ->gameObject()
      ->AddComponent<BtnExit>();
  // Staying closes the popup as a whole: its root is the target, not the button or the content.
  LabelButton(frame.content, "BT_Stay", "ui/Button_Long", {190, 80}, {105, -100, 0}, "STAY", 28)
      ->gameObject()
      ->AddComponent<BtnCloseTarget>()
      ->goTarget = frame.root;
  return frame.root;
}

// A balance tab of the top bar; the plus opens its shop.
GameObject* Tab(GameObject* bar, const std::string& name, float x, float width, const std::string& icon,
                Vec2 iconSize) {
  engine::ui::Button* tab = Button(bar, name, "slides/Panel_Rows", {width, 60}, {x, 0, 0}, false);
  tab->gameObject()->GetComponent<engine::Sprite>()->SetBorders({24, 24, 24, 24});
  tab->SetPressedScale(0.94f);
  // Both marks are placed from the edges, so tabs of other widths work too: 190 wide puts the icon
  // at -69 and the plus at 77.
  Image(tab->gameObject(), "Icon", icon, iconSize, {-width / 2 + 26, 2, -0.1f});
  Image(tab->gameObject(), "Plus", "icons/Icon_Plus", {34, 34}, {width / 2 - 18, 0, -0.1f});
  return tab->gameObject();
}

void TopBar(GameObject* root, const EconomySet& economy, GameObject* coinShop, GameObject* jewelShop) {
  auto* anchor = Obj(root, "UI_Top_Anchor");
  anchor->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperCenter, Vec2{0, -48});
  anchor->AddComponent<SafeAreaAnchor>();
  // A child of the anchor, so its own coordinates stay free of the anchoring. At z -5 it draws
  // over the grid and its title but under the stage panel and the other popups.
  auto* bar = Obj(anchor, "UI_Top", {0, 0, -5});

  GameObject* hearts = Tab(bar, "BT_HeartTab", -200, 190, "hud/Heart", {52, 48});
  // Placed under the icon so that the count sits on the heart. Tab names that child "Icon"; the
  // lookup depends on it.
  economy.hearts->Label_HeartCount = Text(hearts->FindChild("Icon"), "Label_HeartCount", "5", 22, {0, -1, -0.1f});
  economy.hearts->FreeTimeTimer = Text(hearts, "FreeTimeTimer", "Full", 22, {14, 0, -0.1f});
  PopUp_Heart* livesShop = economy.livesShop;
  // Captures the shop pointer by value: economy is a reference to a local of BuildScene and would
  // be gone by the time of a click.
  hearts->GetComponent<engine::ui::Button>()->AddListener([livesShop] { livesShop->ShowPopUp(); });

  GameObject* coins = Tab(bar, "BT_CoinTab", 10, 200, "hud/Coin", {44, 44});
  BalanceText(Text(coins, "Label_Coin", "0", 22, {6, 0, -0.1f}), TextCoinJewel::eType::Coin);
  coins->AddComponent<BtnPopupTarget>()->goTarget = coinShop;

  GameObject* jewels = Tab(bar, "BT_JewelTab", 200, 150, "hud/Jewel", {44, 44});
  BalanceText(Text(jewels, "Label_Jewel", "0", 22, {4, 0, -0.1f}), TextCoinJewel::eType::Jewel);
  jewels->AddComponent<BtnPopupTarget>()->goTarget = jewelShop;
  // Done last, when both labels are wired, so whatever the manager does on being switched on finds
  // them.
  economy.hearts->gameObject()->SetActive(true);
}

void Grid(GameObject* root, WX_LobbyScene& lobby, GameObject* settings) {
  auto* ribbon = Image(root, "Ribbon", "slides/Ribbon_Title", {460, 104}, {0, 345, -1});
  Text(ribbon, "Title", "LEVELS", 36, {0, 8, -0.1f});
  engine::ui::Button* gear = Button(root, "BT_Settings", "ui/Button_Round", {64, 64}, {-272, 350, -1}, false);
  gear->SetPressedScale(0.92f);
  Image(gear->gameObject(), "Icon", "icons/Icon_Settings", {40, 40}, {0, 3, -0.1f});
  gear->gameObject()->AddComponent<BtnPopupTarget>()->goTarget = settings;
  // Four whole rows in view at the top.
  auto* listObj = Obj(root, "MapScroller", {0, -75, 0});
  auto* list = listObj->AddComponent<engine::RecyclingList>(Vec2{620, 720});
  // Four rows of 170, three gaps of 8 and 12 of padding come to 716, which just fits the view's
  // 720.
  list->SetSpacing(8);
  list->SetPadding(12, 12);
  list->SetLookAhead(MapScrollerController::RowHeight);
  auto* grid = listObj->AddComponent<MapScrollerController>();
  // Both must be set before the controller's Start, which hooks itself to this list and reloads
  // it, asking for rows made from the template.
  grid->scroller = list;
  grid->cellViewPrefab = &MakeRow;
  lobby.grid = grid;
}

}  // namespace

WX_LobbyScene* WX_LobbyScene::Loaded() {
  auto* root = engine::SceneManager::SceneRoot(SceneName);
  // Null both when the scene has no root and when its root carries no lobby.
  return root ? root->GetComponent<WX_LobbyScene>() : nullptr;
}

void WX_LobbyScene::BuildScene(engine::Scene& scene, WX_RewardVideo& video) {
  GameObject* root = scene.root();
  auto* lobby = root->AddComponent<WX_LobbyScene>();
  Image(root, "Background", "board/Stage_Background", {640, 960}, {0, 0, 10});

  // Built before the rest because the game start and the top bar both take the hearts and the
  // lives shop from it.
  EconomySet economy =
      EconomyScene::Build(root, NoMapLock::Instance(), *IapManager::Instance(), {.hearts = true});
  auto* start = Obj(root, WX_GameStartManager::ObjectName)->AddComponent<WX_GameStartManager>();
  start->mHeartManager = economy.hearts;
  start->mPopUp_Heart = economy.livesShop;

  Grid(root, *lobby, SettingsPopup(root));
  // Must come before StagePanel, which moves the finished row into itself; the position given here
  // is replaced there.
  lobby->boosts = WX_LobbyBoostsView::Build(root, {0, 0, 0}, lobby->popups, video);

  // Named by the constant FindInstance searches for; under another name the lobby would not be
  // found and shop requests would go to others_.
  auto* ui = Obj(root, UIManager::ObjectName)->AddComponent<UIManager>();
  lobby->ui = ui;
  ui->_rankAndStage = StagePanel(root, *lobby);
  ui->_successLevel = SuccessPanel(root);
  ui->_failedLevel = FailedPanel(root);
  ui->_buyCoins = CoinShop(root);
  ui->_buyJewels = JewelShop(root);
  // After the shops, because the coin and jewel tabs take them as popup targets.
  TopBar(root, economy, ui->_buyCoins.get(), ui->_buyJewels.get());

  lobby->dailyBonus = Popup_NewDailyBonus::Build(root, kDailyBonusZ, video);
  auto* checker = Obj(root, "DailyBonusChecker")->AddComponent<DailyBonusChecker>();
  checker->goPopupDailyBounus = lobby->dailyBonus->gameObject();

  Obj(root, "BtnEscape")->AddComponent<BtnEscape>()->goTarget = QuitPopup(root);
  // Its result check runs a frame after it is enabled and goes through UIManager, whose panels are
  // all wired by now.
  Obj(root, "LobbyManager")->AddComponent<LobbyManager>();
}

void WX_LobbyShopsForApp::OpenCoinShop() {
  // The lobby's own shop wins while its UIManager can be found; any other time the request passes
  // to others_.
  if (auto* ui = UIManager::FindInstance()) return ui->PopupBuyCoins();
  others_.OpenCoinShop();
}

void WX_LobbyShopsForApp::OpenJewelShop() {
  if (auto* ui = UIManager::FindInstance()) return ui->PopupBuyJewels();
  others_.OpenJewelShop();
}

/*
 * Builds the title scene in code and ties the game's start to the engine's phases. Install
 * registers the hooks and the scene builder; when the engine creates "Loader", the builder first
 * makes the persistent root with the camera, cover, spinner and the objects other subsystems
 * registered, then the title's own objects. The Loader component gets its references as each
 * object is made, so a new button or panel has to be both built and assigned here. The list behind
 * Extras is the state shared between registration and building.
 */
#include "app/start/WX_StartUp.h"

#include "app/ui/ButtonPressedLook.h"
#include "app/DebugBehaviours.h"
#include "app/start/DontDestroy_Set.h"
#include "app/ui/Indicator.h"
#include "app/start/Loader.h"
#include "app/scenes/OrientationManager.h"
#include "app/progress/ProgressMerge.h"
#include "app/scenes/ScreenComponents.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/progress/SyncManagerComponent.h"
#include "app/start/TitleButtons.h"
#include "app/prefs/UserDataManager.h"
#include "app/start/VersionLabels.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// Depths: smaller z draws on top; the camera looks from z -1000.
constexpr float kBackdropZ = 10;
constexpr float kButtonZ = -1;
constexpr float kIndicatorZ = -800;
// The order from the front is cover -900, notice banner -850, spinner -800, so a raised cover
// hides both. All of them must stay in front of the camera at -1000.
constexpr float kCoverZ = -900;
constexpr float kCameraZ = -1000;

const engine::Color kLabelOutline{40, 52, 96, 255};

// The position is local to the parent, so depths add up: a label at -0.1 under a button at -1 lies
// at -1.1 while the parents above are at 0 and unscaled.
GameObject* Child(GameObject* parent, const std::string& name, Vec3 pos = {}) {
  auto* go = GameObject::Create(name, parent);
  go->SetLocalPosition(pos);
  return go;
}

engine::TextMesh* Label(GameObject* parent, const std::string& text, int size, Vec3 pos = {}) {
  auto* go = Child(parent, "Label", pos);
  auto* t = go->AddComponent<engine::TextMesh>(text, size);
  t->SetOutline(kLabelOutline);
  return t;
}

// Builds what outlives the title. The order matters at both ends: the game-data loader is made
// early because the component added last takes it as an argument, and the extras come before that
// last step.
void BuildPersistentRoot(const std::vector<std::function<void(GameObject*)>>& extras) {
  auto* root = GameObject::Create("DontDestroy_Set");

  auto* camGo = Child(root, "SpriteCamera", {0, 0, kCameraZ});
  camGo->SetTag("MainCamera");
  auto* camera = camGo->AddComponent<engine::Camera>();
  // Fitted to the screen once it starts; the draw-order list has nothing to
  // force: every sprite sorts by its depth.
  camGo->AddComponent<MultipleScreenCamera>(camera, OrientationManager::NativeWidth, OrientationManager::NativeHeight);
  camGo->AddComponent<SpriteCameraSetting>();
  camGo->AddComponent<exRenderQueueManager>();

  auto* syncGo = Child(root, SyncManagerComponent::ObjectName);
  auto* sync = syncGo->AddComponent<SyncManagerComponent>();

  // The cover: a white square tinted black and stretched over the letterbox too.
  auto* managerGo = Child(root, WX_SceneManager::ObjectName);
  auto* cover = Child(managerGo, "UI_Loading", {0, 0, kCoverZ});
  auto* coverSprite = cover->AddComponent<engine::Sprite>("title/Loading_Cover", Vec2{2400, 2400});
  coverSprite->SetColor({0, 0, 0, WX_SceneManager::SoftAlpha});
  cover->AddComponent<Root_Loading>();
  cover->SetActive(false);
  auto* manager = managerGo->AddComponent<WX_SceneManager>();
  // The manager gets both the cover object and its sprite: one to switch, the other to recolour.
  manager->UI_Loading = cover;
  manager->mUI_LoadingSpriteRenderer = coverSprite;

  auto* orientGo = Child(root, "OrientationManager");
  orientGo->AddComponent<OrientationManager>(camera);

  // Busy spinner: eight turns of one ring of dots, shown one after another.
  auto* indicatorGo = Child(root, "Indicator");
  auto* spinner = Child(indicatorGo, "IndicatorSpinner", {0, 0, kIndicatorZ});
  std::vector<engine::ObjectRef> frames;
  // Frame i is turned by -45 degrees times i, so frame 2 stands at -90 and the eight together fill
  // 360. Just frame 0 starts switched on, or all the rings would be drawn over each other.
  for (int i = 0; i < 8; ++i) {
    auto* f = Child(spinner, "Frame_" + std::to_string(i));
    f->AddComponent<engine::Sprite>("title/Loading_Spinner");
    f->SetLocalRotationZ(-45.0f * static_cast<float>(i));
    f->SetActive(i == 0);
    frames.emplace_back(f);
  }
  // At 0.1 seconds a frame, a full turn of eight takes at least 0.8 seconds.
  spinner->AddComponent<IndicatorLoadingAni>(frames, 0.1f);
  // The spinner is switched off, not its parent: the Indicator component sits on the parent and
  // must stay enabled to hear Inc and Dec and switch the spinner on.
  spinner->SetActive(false);
  indicatorGo->AddComponent<Indicator>(spinner);

  if (engine::Engine::IsDeveloper()) {
    auto* fpsGo = Child(root, "FPSDisplay");
    fpsGo->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperLeft, Vec2{12, -14});
    auto* t = fpsGo->AddComponent<engine::TextMesh>("", 16);
    t->SetAnchor(engine::Anchor::UpperLeft);
    t->SetAlign(engine::TextAlign::Left);
    t->SetOutline(kLabelOutline);
    fpsGo->AddComponent<FPSDisplay>(StaticSet::AppVer);
  }

  WX_NoticeBanner::Create(root);

  // Each extra gets the finished root and may hang its objects below it. An extra registered after
  // this loop has run is not called for this root.
  for (auto& make : extras) make(root);

  // Last: its creation step reads the loader it may have to wipe.
  root->AddComponent<DontDestroy_Set>(false, sync);
}
}  // namespace

// A function-local static is created at the first call, so registering works however early a
// subsystem does it.
std::vector<std::function<void(GameObject*)>>& WX_StartUp::Extras() {
  static std::vector<std::function<void(GameObject*)>> extras;
  return extras;
}

void WX_StartUp::AddPersistentObject(std::function<void(GameObject*)> make) { Extras().push_back(std::move(make)); }

// The button is placed at x 0, y 0 of its parent, so the caller's anchor or the title layout has
// to move it. The sprite and the click box share one size, which keeps the touch area equal to the
// art.
GameObject* WX_StartUp::MakeButton(GameObject* parent, const std::string& name, const std::string& sprite,
                                   const std::string& label, int fontSize, Vec2 size) {
  auto* go = Child(parent, name, {0, 0, kButtonZ});
  go->AddComponent<engine::Sprite>(sprite, size);
  go->AddComponent<engine::BoxCollider>(size);
  // The label is a child of the button, so ButtonPressedLook can move it with the face; -0.1 puts
  // it just in front of the art. An empty text makes no label at all.
  if (!label.empty()) Label(go, label, fontSize, {0, 4, -0.1f});
  return go;
}

// The persistent root comes first, so the camera, the scene manager and the game-data loader exist
// before the title's own objects.
void WX_StartUp::BuildLoader(engine::Scene& scene) {
  BuildPersistentRoot(Extras());

  GameObject* root = scene.root();
  auto* loader = root->AddComponent<Loader>();

  // At scale 0.55 the 1200 x 1960 background is drawn 660 x 1078.
  auto* bg = Child(root, "loading_bg_m", {0, 0, kBackdropZ});
  // Drawn at the layout's 0.55 scale, it still covers the whole screen.
  bg->AddComponent<engine::Sprite>("title/Title_Background", Vec2{1200, 1960});
  loader->loading_bg_m = bg;

  // Going from 450 x 500 to 500 x 200 means layout scales of about 1.11 across and 0.4 down. A
  // change to either the box or the scale distorts the logo.
  auto* titleAnchor = Child(root, "img_title_0_Anchor");
  loader->img_title_0_Anchor = titleAnchor->AddComponent<engine::ScreenAnchor>(engine::Anchor::MiddleCenter, Vec2{0, 320});
  // The anchor's layout scale squashes this box to the logo's 500 x 200.
  Child(titleAnchor, "img_title_0")->AddComponent<engine::Sprite>("title/Title_Logo", Vec2{450, 500});

  auto* second = Child(root, "SecondLogo_Anchor");
  loader->SecondLogo_Anchor = second->AddComponent<engine::ScreenAnchor>(engine::Anchor::LowerCenter, Vec2{0, 40});
  Label(second, "Draw a line, pop the jubbets!", 22);

  // The connect button's group: the layout raises it, so the button stands
  // clear above the guest button, where the play button stands once logged in.
  auto* connect = Child(root, "btn_connect");
  loader->btn_connect = connect;

  // The long button art drops its face 6 of its 88 units when pressed, the
  // round one 5 of 96.
  auto* facebook = MakeButton(connect, "BT_Facebook", "ui/Button_Long_Blue", "CONNECT", 30, {240, 88});
  // This button is drawn at the art's full height of 88, so the drop of 6 needs no scaling.
  ButtonPressedLook::Apply(facebook, "ui/Button_Long_Blue", 6);
  loader->mBT_Facebook = facebook;

  auto* play = MakeButton(root, "BT_Play", "ui/Button_Long", "PLAY", 34, {240, 88});
  ButtonPressedLook::Apply(play, "ui/Button_Long", 6);
  play->AddComponent<BT_Play>();
  play->SetActive(false);  // for a logged-in player only
  loader->mBT_Play = play;

  auto* guest = MakeButton(root, "BT_Guest", "ui/Button_Long", "PLAY AS GUEST", 24, {280, 88});
  ButtonPressedLook::Apply(guest, "ui/Button_Long", 6);
  guest->AddComponent<BT_Guest>();
  loader->mBT_Guest = guest;

  auto* settingAnchor = Child(root, "BT_Setting_Anchor");
  settingAnchor->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperRight, Vec2{-52, -52});
  settingAnchor->AddComponent<SafeAreaAnchor>();
  // No label is asked for, so the font size 0 is never used; the icon below is the child that
  // drops with the face.
  auto* setting = MakeButton(settingAnchor, "BT_Setting", "ui/Button_Round", "", 0, {80, 80});
  auto* icon = Child(setting, "Img", {0, 4, -0.1f});
  icon->AddComponent<engine::Sprite>("icons/Icon_Settings", Vec2{48, 48});
  // The round art is 96 high but drawn at 80, so its drop of 5 shrinks to about 4.17. The float
  // literal keeps the fraction: whole-number division would give 4.
  ButtonPressedLook::Apply(setting, "ui/Button_Round", 80.0f * 5 / 96);
  auto* bt = setting->AddComponent<BT_Setting>();
  bt->Img = icon;
  loader->mBT_Setting = bt;

  auto* error = Child(root, "GameDataError", {0, -190, kButtonZ});
  auto* errorPanel = error->AddComponent<engine::Sprite>("ui/Popup_Panel", Vec2{580, 290});
  errorPanel->SetBorders({40, 40, 40, 40});
  auto* errorTitle = Label(error, Loader::GameDataErrorTitle, 26, {0, 90, -0.1f});
  // Label outlines every text it makes; the dark texts on this panel take the outline off again.
  errorTitle->SetOutline(std::nullopt);
  errorTitle->SetColor({170, 40, 90, 255});
  auto* errorHelp = Label(error, Loader::GameDataErrorHelp, 22, {0, -20, -0.1f});
  errorHelp->SetOutline(std::nullopt);
  errorHelp->SetColor({92, 32, 72, 255});
  // Wrapping at 480 on a panel 580 wide leaves 100 units for the side margins.
  errorHelp->SetWrapWidth(480);
  error->SetActive(false);
  loader->mGameDataError = error;

  // Versions in the lower corners: the game's on the right, the program's on the left.
  auto* versionAnchor = Child(root, "AppVersion");
  versionAnchor->AddComponent<engine::ScreenAnchor>(engine::Anchor::LowerRight, Vec2{-14, 14});
  auto* versionText = Label(versionAnchor, "", 16);
  // Label names every object "Label"; the new name makes this one distinct in the tree.
  versionText->gameObject()->SetName("VersionText");
  versionText->SetAnchor(engine::Anchor::LowerRight);
  versionText->SetAlign(engine::TextAlign::Right);
  // AppVersion reads VersionText in its Start, so the reference must be set before that runs; left
  // empty, the label stays blank and a warning is logged.
  versionAnchor->AddComponent<AppVersion>()->VersionText = versionText;

  auto* buildAnchor = Child(root, "TextVersion_Anchor");
  buildAnchor->AddComponent<engine::ScreenAnchor>(engine::Anchor::LowerLeft, Vec2{14, 22});
  auto* build = Child(buildAnchor, "TextVersion");
  auto* buildLabel = build->AddComponent<engine::TextMesh>("", 14);
  buildLabel->SetAlign(engine::TextAlign::Left);
  buildLabel->SetAnchor(engine::Anchor::MiddleLeft);
  buildLabel->SetOutline(kLabelOutline);
  // TextVersion looks for its text mesh on its own object, so it has to sit here and not on the
  // anchor.
  build->AddComponent<TextVersion>();
}

// The hooks look things up when called, not when made, so they can be installed before a scene
// manager exists. A move asked for while there is none is dropped.
SyncManager::SceneHooks WX_StartUp::FrameSceneHooks() {
  SyncManager::SceneHooks hooks;
  hooks.currentSceneName = [] { return WX_SceneManager::CurrentSceneName; };
  hooks.moveToScene = [](const std::string& scene) {
    if (auto* m = WX_SceneManager::FindInstance()) m->MoveToScene(scene);
  };
  return hooks;
}

// Builds nothing itself: it leaves callbacks for later phases, so it has to run before the engine
// reaches the first of them.
void WX_StartUp::Install() {
  engine::StoreDatabase::SetMerger(&ProgressMerge::Instance());
  engine::Engine::AddStartupHook(engine::Phase::BeforeFirstScene, [] {
    spdlog::debug("start-up: UserDataManager.RuntimeInit");
    UserDataManager::RuntimeInit();
  });
  engine::Engine::AddStartupHook(engine::Phase::BeforeFirstScene, [] { StandloneScreen::RuntimeInit(); });
  // By this phase the first scene has been built, and with it the persistent root that carries the
  // SyncManagerComponent.
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] {
    spdlog::debug("start-up: SyncManager.RuntimeInit");
    SyncManager::RuntimeInit();
  });
  SyncManager::InstallSceneHooks(FrameSceneHooks());
  engine::SceneManager::Register("Loader", [](engine::Scene& scene) {
    spdlog::debug("start-up: Loader created");
    BuildLoader(scene);
  });
}

// Empties the list of extras; the hooks, the merger and the scene builder that Install registered
// are not touched here.
void WX_StartUp::Reset() { Extras().clear(); }

/*
 * Builds a demo scene in code and registers it together with the template for its list rows. Build
 * lays out background, title, panel, list, button and hint, and leaves the animated piece to
 * BuildPiece. The list asks DemoListSource for its rows, which fetches them by template name and
 * fills in what MakeRow left as placeholders. Child names tie the parts together: the source finds
 * "Label" and "Icon" by name, and the clips address "Body" and "Body/Img_Eye", so a rename has to
 * be made on both sides.
 */
#include "platform/toolkit/ToolkitDemo.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/RecyclingList.h"
#include "platform/toolkit/ScreenAnchor.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "platform/toolkit/ui/Button.h"

namespace engine {

namespace {

constexpr int kRows = 40;
constexpr float kRowLength = 72;
const Color kInk{90, 40, 150, 255};

// Feeds the demo list its rows: each row is a small panel with its number.
class DemoListSource : public Component, public RecyclingListSource {
 public:
  int GetNumberOfCells(RecyclingList&) override { return kRows; }
  float GetCellViewSize(RecyclingList&, int) override { return kRowLength; }
  // Sets both text and icon on each call, so a row that showed another index before keeps nothing
  // of it. Index 7 gives "Row 8" and, as 7 % 5 is 2, the heart.
  GameObject* GetCellView(RecyclingList& list, int dataIndex, int) override {
    GameObject* row = list.GetCellView("ToolkitDemo/Row");
    if (!row) return nullptr;
    // The children are used without a null check, so the row template must have both "Label" and
    // "Icon".
    if (auto* label = row->FindChild("Label")->GetComponent<TextMesh>()) {
      label->SetText("Row " + std::to_string(dataIndex + 1));
      // Builds the new text now instead of waiting for the label's LateUpdate.
      label->Commit();
    }
    if (auto* icon = row->FindChild("Icon")->GetComponent<Sprite>()) {
      static const char* kIcons[] = {"hud/Coin", "hud/Jewel", "hud/Heart", "hud/Key", "hud/Star_Full"};
      icon->SetSprite(kIcons[dataIndex % 5]);
    }
    return row;
  }
};

// Template for one list row. The panel is 64 high in a cell of 72, which leaves 8 units of air on
// top of the list's own spacing.
GameObject* MakeRow(GameObject* parent) {
  GameObject* row = GameObject::Create("Row", parent);
  auto* back = row->AddComponent<Sprite>("hud/HUD_Panel", Vec2{400, 64});
  // Setting borders also turns slicing on, which keeps the corners in shape when the panel is
  // stretched.
  back->SetBorders({24, 24, 24, 24});
  GameObject* icon = GameObject::Create("Icon", row);
  icon->SetLocalPosition({-160, 0, -0.5f});
  icon->AddComponent<Sprite>("hud/Coin", Vec2{40, 40});
  GameObject* label = GameObject::Create("Label", row);
  label->SetLocalPosition({-120, 0, -0.5f});
  auto* text = label->AddComponent<TextMesh>("", 26);
  // Anchor and alignment are both left, so the text begins at x -120 whatever its length.
  text->SetAnchor(Anchor::MiddleLeft);
  text->SetAlign(TextAlign::Left);
  text->SetOutline(kInk);
  return row;
}

// One hop with squash and stretch. The last scale and move keys equal the first, so the clip can
// repeat without a jump. For 1.2 seconds the squash is at 0.3, the top of the hop at 0.6 and the
// landing at 1.2.
ClipPtr Bounce(float height, float seconds) {
  auto c = std::make_shared<AnimClip>();
  c->ScaleKey("", 0, {1, 1, 1})
      .ScaleKey("", seconds * 0.25f, {1.08f, 0.92f, 1}, Ease::SineOut)
      .ScaleKey("", seconds * 0.5f, {0.96f, 1.06f, 1}, Ease::SineInOut)
      .ScaleKey("", seconds, {1, 1, 1}, Ease::SineIn)
      .MoveKey("Body", 0, {0, 0, 0})
      .MoveKey("Body", seconds * 0.5f, {0, height, 0}, Ease::QuadOut)
      .MoveKey("Body", seconds, {0, 0, 0}, Ease::QuadIn);
  return c;
}

void BuildPiece(GameObject* parent) {
  GameObject* piece = GameObject::Create("Jubbet", parent);
  piece->SetLocalPosition({0, -385, -5});
  GameObject* body = GameObject::Create("Body", piece);
  auto* img = body->AddComponent<Sprite>("pieces/Jubbet_Red", Vec2{80, 84}, Anchor::LowerCenter);
  // Relative to the piece the body now draws at depth -1 and the eye below at -3, so the eye stays
  // in front.
  img->SetZOffset(-1);
  GameObject* eye = GameObject::Create("Img_Eye", body);
  eye->SetLocalPosition({1, 26, -3});
  eye->AddComponent<Sprite>("pieces/Jubbet_Red_Eye_Open", Vec2{52, 35}, Anchor::LowerCenter);
  // Hidden until the push clip switches it on, from 0 to 0.5 seconds.
  eye->SetActive(false);

  auto* anim = piece->AddComponent<Animator>();
  anim->AddState("Idle", Bounce(6, 1.2f), true);
  // The piece swells to 1.25 by 0.12 seconds, holds until 0.5 and is back to normal at 0.7. The
  // move key at 0 puts the body back on the ground when a tap comes in the middle of an idle hop.
  auto push = std::make_shared<AnimClip>();
  push->ActiveKey("Body/Img_Eye", 0, true)
      .ScaleKey("", 0, {1, 1, 1})
      .ScaleKey("", 0.12f, {1.25f, 1.25f, 1}, Ease::BackOut)
      .ScaleKey("", 0.5f, {1.25f, 1.25f, 1})
      .ActiveKey("Body/Img_Eye", 0.5f, false)
      .ScaleKey("", 0.7f, {1, 1, 1}, Ease::QuadIn)
      .MoveKey("Body", 0, {0, 0, 0});
  AnimState pushState;
  pushState.clip = push;
  // Names the idle state by its string, so the two spellings must match.
  pushState.next = "Idle";
  anim->AddState("Jubbet_Push", pushState);
  anim->Play("Idle");

  // Tap the piece to push it.
  piece->AddComponent<BoxCollider>(Vec2{80, 84}, Vec3{0, 42, 0});
  // The collider box is centred at y 42 and 84 high, so it spans 0 to 84, just as the body does
  // standing on its lower edge.
  auto* tap = piece->AddComponent<Clickable>();
  // The raw pointer is to a component on the same object as the Clickable that holds the listener.
  tap->AddListener([anim] { anim->Play("Jubbet_Push"); });

  // A sparkle that twinkles beside it, as a short looping clip.
  GameObject* spark = GameObject::Create("Sparkle", piece);
  spark->SetLocalPosition({46, 80, -4});
  spark->AddComponent<Sprite>("effects/Sparkle", Vec2{40, 40});
  auto twinkle = std::make_shared<AnimClip>();
  // Scale and alpha end at the values they start with, 0.4 and 0.3, so the twinkle repeats
  // smoothly.
  twinkle->ScaleKey("", 0, {0.4f, 0.4f, 1})
      .ScaleKey("", 0.4f, {1, 1, 1}, Ease::BackOut)
      .ScaleKey("", 0.9f, {0.4f, 0.4f, 1}, Ease::QuadIn)
      .RotateKey("", 0, 0)
      .RotateKey("", 0.9f, 90)
      .AlphaKey("", 0, 0.3f)
      .AlphaKey("", 0.4f, 1)
      .AlphaKey("", 0.9f, 0.3f);
  auto* clip = spark->AddComponent<ClipPlayer>(twinkle);
  clip->SetLoop(true);
  clip->Play();
}

void Build(Scene& scene) {
  GameObject* root = scene.root();

  GameObject* back = GameObject::Create("Background", root);
  // Smaller z draws on top, so 100 puts this behind everything else built here. Child depths add
  // to the parent's: the panel is at 50, its inner box at 49 and the list at 48.
  back->SetLocalPosition({0, 0, 100});
  back->AddComponent<Sprite>("board/Stage_Background", Vec2{640, 960});

  // Title over the top edge, kept clear of a notch.
  GameObject* title = GameObject::Create("Title", root);
  title->SetLocalPosition({0, 0, -10});
  auto* anchor = title->AddComponent<ScreenAnchor>(Anchor::UpperCenter, Vec2{0, -52});
  anchor->SetUseSafeArea(true);
  auto* titleText = title->AddComponent<TextMesh>("Toolkit", 56);
  titleText->SetOutline(Color{120, 50, 140, 255});

  GameObject* panel = GameObject::Create("Panel", root);
  panel->SetLocalPosition({0, 60, 50});
  auto* panelSprite = panel->AddComponent<Sprite>("ui/Popup_Panel", Vec2{540, 600});
  panelSprite->SetBorders({40, 40, 40, 40});

  GameObject* ribbon = GameObject::Create("Ribbon", panel);
  ribbon->SetLocalPosition({0, 280, -2});
  ribbon->AddComponent<Sprite>("ui/Popup_Ribbon", Vec2{400, 96});
  GameObject* ribbonText = GameObject::Create("Label", ribbon);
  ribbonText->SetLocalPosition({0, 8, -1});
  auto* rt = ribbonText->AddComponent<TextMesh>("Sprites & lists", 30);
  rt->SetShadow(Color{0, 0, 0, 110});

  GameObject* inner = GameObject::Create("Inner", panel);
  inner->SetLocalPosition({0, 50, -1});
  auto* innerSprite = inner->AddComponent<Sprite>("ui/Popup_Inner", Vec2{450, 340});
  innerSprite->SetBorders({22, 22, 22, 22});

  GameObject* listObj = GameObject::Create("List", panel);
  listObj->SetLocalPosition({0, 50, -2});
  auto* source = listObj->AddComponent<DemoListSource>();
  auto* list = listObj->AddComponent<RecyclingList>(Vec2{430, 320});
  list->SetSpacing(6);
  list->SetPadding(6, 6);
  // Source, spacing and padding are set before ReloadData, so the rows are laid out with them.
  list->SetSource(source);
  list->ReloadData();
  // Three rows with their spacing, 3 * (72 + 6) = 234, so the list glides until the fourth row
  // leads.
  list->ScrollTo(3 * (kRowLength + 6), 0.8f);

  // A button with its click count on it.
  GameObject* button = GameObject::Create("BT_Count", panel);
  button->SetLocalPosition({0, -200, -2});
  button->AddComponent<Sprite>("ui/Button_Long", Vec2{240, 88});
  auto* bt = button->AddComponent<ui::Button>();
  bt->SetPressedSprite("ui/Button_Long_Pressed");
  GameObject* btLabel = GameObject::Create("Label", button);
  btLabel->SetLocalPosition({0, 4, -1});
  auto* count = btLabel->AddComponent<TextMesh>("Clicks: 0", 30);
  count->SetOutline(Color{40, 120, 50, 255});
  // The count is shared because it must outlive Build: the listener's copy keeps it alive. It is
  // raised before it is printed, so the first click shows 1.
  auto clicks = std::make_shared<int>(0);
  bt->AddListener([count, clicks] {
    count->SetText("Clicks: " + std::to_string(++*clicks));
    count->Commit();
  });

  BuildPiece(root);

  GameObject* hint = GameObject::Create("Hint", root);
  hint->SetLocalPosition({0, 0, -10});
  hint->AddComponent<ScreenAnchor>(Anchor::LowerCenter, Vec2{0, 40});
  auto* hintText = hint->AddComponent<TextMesh>("Drag the list, tap the button and the piece", 22);
  hintText->SetShadow(Color{0, 0, 0, 140});
  hintText->SetWrapWidth(560);
}

}  // namespace

void RegisterToolkitDemo() {
  // The check keeps a row template that is already there when this is called again. The list needs
  // the template as soon as Build reloads it.
  if (!Templates::Has("ToolkitDemo/Row")) Templates::Register("ToolkitDemo/Row", MakeRow);
  SceneManager::Register("ToolkitDemo", Build);
}

}  // namespace engine

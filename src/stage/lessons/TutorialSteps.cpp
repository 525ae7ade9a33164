#include "stage/lessons/TutorialSteps.h"

#include <algorithm>
#include <cmath>

#include "app/WX_Utils.h"
#include "board/WX_BoardStage.h"
#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/toolkit/Sprite.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/boosters/WX_BT_Itm_Booster.h"
#include "stage/WX_GamePlay.h"

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Box = std::pair<Vec2, Vec2>;  // centre, size

// The dark outside the hole covers the design screen and a margin.
constexpr float kScreenHalfW = 360, kScreenHalfH = 540;
// The hand sprite's size; its fingertip is its top-left corner.
constexpr float kHandWidth = 84, kHandLength = 100;
constexpr float kVisibleHalfW = 320, kVisibleHalfH = 480;
// Turned this far the finger points straight down.
constexpr float kHandTurn = 135;
// The bubble's half height, the ring's margin around its hole, and the OK
// button's half width and its places below the bubble.
constexpr float kBubbleHalfH = 70, kRingMargin = 7;
constexpr float kOkHalfW = 90, kOkRightX = 170, kOkLeftX = -50;
const engine::Color kDark{10, 14, 40, 170};

engine::BoxCollider* ColliderOf(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go ? go->GetComponent<engine::BoxCollider>() : nullptr;
}

void SetColliderZ(const char* name, float z) {
  if (auto* c = ColliderOf(name)) {
    Vec3 centre = c->center();
    c->SetCenter({centre.x, centre.y, z});
  }
}

GameObject* BoardLayer() {
  WX_GamePlay* gp = WX_GamePlay::Instance();
  return gp && gp->mBoard ? gp->mBoard->Board : nullptr;
}

// A board cell's centre and pitch in world units.
bool CellWorld(int x, int y, Vec2& centre, float& pitch) {
  GameObject* board = BoardLayer();
  if (!board || !board->activeInHierarchy()) return false;
  const Vec3 p = board->TransformPoint(WX_Utils::GetPos(x, y));
  centre = {p.x, p.y};
  pitch = WX_Utils::JUBBET_SIZE_X * board->lossyScale().x;
  return true;
}
}  // namespace

void TutorialSteps::BringButtonForward(const char* objectName) { SetColliderZ(objectName, kForwardZ); }
void TutorialSteps::PutButtonBack(const char* objectName) { SetColliderZ(objectName, kRestZ); }

// ---- the generic step -------------------------------------------------------

std::vector<Box> LessonStep::HoleBoxes() const {
  std::vector<Box> out;
  for (const LessonCells& c : layout.cells) {
    Vec2 a, b;
    float pitch = 0;
    if (!CellWorld(c.x0, c.y0, a, pitch) || !CellWorld(c.x1, c.y1, b, pitch)) continue;
    const Vec2 lo{std::min(a.x, b.x) - pitch / 2, std::min(a.y, b.y) - pitch / 2};
    const Vec2 hi{std::max(a.x, b.x) + pitch / 2, std::max(a.y, b.y) + pitch / 2};
    out.push_back({{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, {hi.x - lo.x, hi.y - lo.y}});
  }
  if (!layout.object.empty())
    if (GameObject* go = GameObject::Find(layout.object)) {
      const Vec3 p = go->position();
      out.push_back({{p.x + layout.objectOffset.x, p.y + layout.objectOffset.y}, layout.objectSize});
    }
  return out;
}

std::vector<std::pair<int, int>> LessonStep::PointedCells() const {
  if (!layout.handPath.empty()) return layout.handPath;
  std::vector<std::pair<int, int>> out;
  for (const LessonCells& c : layout.cells)
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) out.push_back({x, y});
  return out;
}

GameObject* LessonStep::PointedButton() const {
  // The step's own button ends it; a booster brought forward moves it on.
  if (GameObject* ok = Button.get()) return ok;
  return layout.forwardButton.empty() ? nullptr : GameObject::Find(layout.forwardButton);
}

void LessonStep::Update() { FollowTargeting(); }

void LessonStep::FollowTargeting() {
  if (layout.whileTargeting.empty()) return;
  GameObject* go = GameObject::Find(layout.whileTargeting);
  auto* booster = go ? go->GetComponent<WX_BT_Itm_Booster>() : nullptr;
  const bool on = booster && booster->isActive;
  if (on != partsShown_) ShowParts(on);
}

void LessonStep::ShowParts(bool on) {
  partsShown_ = on;
  for (GameObject* c : gameObject()->children()) c->SetActive(on);
}

bool LessonStep::IsShowing() const { return partsShown_ && gameObject()->activeInHierarchy(); }

void LessonStep::BroadcastMessage_ChangeOrientation() {
  FollowTargeting();
  OnOrientation();
  StopRoutine(startPos_);
  startPos_ = StartRoutine(StartPos());
  if (!engine::Routines::IsRunning(handWalk_)) handWalk_ = StartRoutine(HandWalk());
}

engine::Routine LessonStep::StartPos() {
  for (int pass = 0; pass < Passes(); ++pass) {
    OnPass();
    Follow();
    co_await engine::WaitSeconds{0.05f};
  }
}

Vec2 LessonStep::HandPoint(std::size_t i) const {
  Vec2 c;
  float pitch = 0;
  if (i < layout.handPath.size() && CellWorld(layout.handPath[i].first, layout.handPath[i].second, c, pitch)) return c;
  const auto holes = HoleBoxes();
  if (holes.empty()) return {0, 0};
  return holes.front().first;
}

void LessonStep::PlaceHand(GameObject* hand, Vec2 world, Vec2 off) {
  // The hand hangs below and right of its fingertip; near an edge of the
  // screen it is turned so that all of it shows: pointing straight down,
  // up and right, or down and right.
  const engine::Camera* cam = engine::Camera::Main();
  const Vec2 tip = cam ? cam->WorldToDesign({world.x, world.y, 0}) : world;
  float turn = 0;
  for (float t : {0.0f, kHandTurn, -90.0f, 180.0f}) {
    const float r = t * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
    bool fits = true;
    for (Vec2 corner : {Vec2{kHandWidth, 0}, Vec2{kHandWidth, -kHandLength}, Vec2{0, -kHandLength}}) {
      const float x = tip.x + corner.x * cs - corner.y * sn, y = tip.y + corner.x * sn + corner.y * cs;
      fits = fits && std::abs(x) <= kVisibleHalfW - 2 && std::abs(y) <= kVisibleHalfH - 2;
    }
    if (fits) {
      turn = t;
      break;
    }
  }
  hand->SetLocalRotationZ(turn);
  const float r = turn * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
  off = {off.x * cs - off.y * sn, off.x * sn + off.y * cs};
  const Vec3 local = gameObject()->InverseTransformPoint({world.x, world.y, 0});
  hand->SetLocalPosition({local.x + off.x, local.y + off.y, -3});
}

engine::Routine LessonStep::HandWalk() {
  // Along the taught path, cell by cell, then again; a single target is
  // tapped in place.
  for (;;) {
    GameObject* hand = arrow.get();
    if (!hand) co_return;
    const std::size_t n = std::max<std::size_t>(layout.handPath.size(), 1);
    auto place = [&](std::size_t i, Vec2 off) { PlaceHand(hand, HandPoint(i), off); };
    for (std::size_t i = 0; i < n; ++i) {
      place(i, {0, 0});
      co_await engine::WaitSeconds{n > 1 ? 0.3f : 0.35f};
      if (n == 1) {
        place(i, {10, -12});
        co_await engine::WaitSeconds{0.35f};
      }
    }
    if (n > 1) co_await engine::WaitSeconds{0.6f};
  }
}

void LessonStep::Follow() {
  const auto holes = HoleBoxes();
  auto same = [](const std::vector<Box>& a, const std::vector<Box>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::abs(a[i].first.x - b[i].first.x) > 0.5f || std::abs(a[i].first.y - b[i].first.y) > 0.5f ||
          std::abs(a[i].second.x - b[i].second.x) > 0.5f || std::abs(a[i].second.y - b[i].second.y) > 0.5f)
        return false;
    return true;
  };
  if (built_ && same(holes, builtHoles_)) return;
  builtHoles_ = holes;
  built_ = true;
  BuildMask(holes);
  // A hand on one target moves with it at once (a path it walks anew).
  if (GameObject* hand = arrow.get(); hand && layout.handPath.size() <= 1) PlaceHand(hand, HandPoint(0), {0, 0});

  // The bubble takes the side of the screen away from what it explains; over
  // a low target it stays clear of the target's ring.
  if (GameObject* speech = Speech.get()) {
    float y = layout.bubbleY;
    if (y == 0) {
      const float holeY = holes.empty() ? 0 : gameObject()->InverseTransformPoint({0, holes.front().first.y, 0}).y;
      const float holeTop = holes.empty() ? 0 : holeY + holes.front().second.y / 2 + kRingMargin;
      y = holeY < -300 ? std::max(-215.0f, holeTop + kBubbleHalfH + 8) : holeY > 150 ? -260 : 262;
    }
    const Vec3 at = speech->localPosition();
    speech->SetLocalPosition({at.x, y, at.z});
    // The OK button takes the bubble's side away from the hand, so the hand
    // never lies over it.
    if (GameObject* ok = Button.get(); ok && arrow.get() && !holes.empty()) {
      const Vec2 target = HandPoint(0);
      const float x = speech->InverseTransformPoint({target.x, target.y, 0}).x;
      const Vec3 okAt = ok->localPosition();
      ok->SetLocalPosition({x > kOkRightX - kOkHalfW ? kOkLeftX : kOkRightX, okAt.y, okAt.z});
    }
  }
}

void LessonStep::BuildMask(const std::vector<Box>& holes) {
  GameObject* mask = Mask.get();
  if (!mask) return;
  for (GameObject* c : mask->children()) GameObject::Destroy(c);
  if (GameObject* ring = MaskGO.get())
    for (GameObject* c : ring->children()) GameObject::Destroy(c);

  // The screen cut along every hole edge; each piece outside all holes is
  // dark, pieces of one row merged.
  std::vector<float> xs{-kScreenHalfW, kScreenHalfW}, ys{-kScreenHalfH, kScreenHalfH};
  std::vector<std::pair<Vec2, Vec2>> local;  // lo, hi in the step's space
  for (const Box& b : holes) {
    const Vec3 c = mask->InverseTransformPoint({b.first.x, b.first.y, 0});
    const Vec2 lo{c.x - b.second.x / 2, c.y - b.second.y / 2}, hi{c.x + b.second.x / 2, c.y + b.second.y / 2};
    local.push_back({lo, hi});
    xs.insert(xs.end(), {std::clamp(lo.x, -kScreenHalfW, kScreenHalfW), std::clamp(hi.x, -kScreenHalfW, kScreenHalfW)});
    ys.insert(ys.end(), {std::clamp(lo.y, -kScreenHalfH, kScreenHalfH), std::clamp(hi.y, -kScreenHalfH, kScreenHalfH)});
  }
  auto uniq = [](std::vector<float>& v) {
    // Whole units, so neighbouring parts meet on one edge.
    for (float& f : v) f = std::round(f);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::abs(a - b) < 0.01f; }), v.end());
  };
  uniq(xs);
  uniq(ys);
  auto inHole = [&](float x, float y) {
    for (const auto& [lo, hi] : local)
      if (x > lo.x && x < hi.x && y > lo.y && y < hi.y) return true;
    return false;
  };
  int n = 0;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    const float y0 = ys[j], y1 = ys[j + 1];
    std::size_t i = 0;
    while (i + 1 < xs.size()) {
      if (inHole((xs[i] + xs[i + 1]) / 2, (y0 + y1) / 2)) {
        ++i;
        continue;
      }
      std::size_t k = i;
      while (k + 2 < xs.size() && !inHole((xs[k + 1] + xs[k + 2]) / 2, (y0 + y1) / 2)) ++k;
      const float x0 = xs[i], x1 = xs[k + 1];
      GameObject* part = PopupKit::Spr(mask, "Mask_Part_" + std::to_string(n++), "title/Loading_Cover",
                                       {x1 - x0, y1 - y0}, {(x0 + x1) / 2, (y0 + y1) / 2, 0});
      part->GetComponent<engine::Sprite>()->SetColor(kDark);
      i = k + 1;
    }
  }
  if (GameObject* ring = MaskGO.get())
    for (const auto& [lo, hi] : local) {
      // Around the hole, but cut to the screen where the hole meets its edge.
      const engine::Camera* cam = engine::Camera::Main();
      auto toScreen = [&](Vec2 p) {
        const Vec3 w = mask->TransformPoint({p.x, p.y, 0});
        return cam ? cam->WorldToDesign(w) : Vec2{w.x, w.y};
      };
      Vec2 a = toScreen({lo.x - kRingMargin, lo.y - kRingMargin}), b = toScreen({hi.x + kRingMargin, hi.y + kRingMargin});
      a = {std::max(a.x, -kVisibleHalfW + 1), std::max(a.y, -kVisibleHalfH + 1)};
      b = {std::min(b.x, kVisibleHalfW - 1), std::min(b.y, kVisibleHalfH - 1)};
      const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      const Vec3 w = cam ? cam->DesignToWorld(mid) : Vec3{mid.x, mid.y, 0};
      const Vec3 c = ring->InverseTransformPoint(w);
      PopupKit::Spr(ring, "Hole_Ring", "lessons/Hole_Ring", {b.x - a.x, b.y - a.y}, {c.x, c.y, 0}, 22);
    }
}

LessonStep* TutorialSteps::BuildStep(GameObject* root, LessonStep* step, const LessonStepLayout& layout) {
  using PopupKit::Obj;
  using PopupKit::Spr;
  step->layout = layout;
  step->mGo = root;
  step->Mask = Obj(root, "Mask", {0, 0, 0});
  step->MaskGO = Obj(root, "MaskGO", {0, 0, -1});
  if (layout.button || !layout.forwardButton.empty()) {
    // Holds the board (and the screen) until the step moves on.
    GameObject* blocker = Obj(root, "Blocker_D", {0, 0, 1});
    blocker->AddComponent<engine::BoxCollider>(Vec2{2 * kScreenHalfW, 2 * kScreenHalfH});
    step->Blocker_D = blocker;
  }
  GameObject* speech = Obj(root, "Speech", {0, 262, -2});
  Spr(speech, "Bubble", "lessons/Bubble", {560, 140}, {20, 0, 0}, 40);
  engine::TextMesh* text =
      PopupKit::Lbl(speech, "Label_Speech", layout.text, 26, {40, 0, -0.5f}, PopupKit::kInk, std::nullopt);
  text->SetWrapWidth(440);
  step->Speech = speech;
  step->rabbit = Spr(speech, "rabbit", "lessons/Guide", {96, 104}, {-240, -30, -1});
  if (layout.button) {
    GameObject* ok = PopupKit::Btn(speech, "BT_OK", "ui/Button_Long", {2 * kOkHalfW, 76}, {kOkRightX, -104, -2}, "OK", 30, [] {});
    // In front of the step's own blocker and of every button brought forward.
    ok->GetComponent<engine::BoxCollider>()->SetCenter({0, 0, 2 * TutorialSteps::kForwardZ});
    step->Button = ok;
  }
  GameObject* hand = Obj(root, "arrow", {0, 0, -3});
  hand->AddComponent<engine::Sprite>("lessons/Hand", Vec2{kHandWidth, kHandLength}, engine::Anchor::UpperLeft);
  step->arrow = hand;
  return step;
}

// ---- the named steps ----------------------------------------------------------

void OrientationTutorial001_2::OnOrientation() {
  // Under the taught cells, clear of the board's top rows.
  layout.bubbleY = -290;
  if (GameObject* s = Speech.get()) s->SetLocalScale({1, 1, 1});
}

void OrientationTutorial001_3::OnOrientation() {
  if (GameObject* a = arrow.get()) a->SetActive(true);
}

engine::Routine OrientationTutorial001_3::SetPosCoroutine() {
  for (int i = 0; i < 10; ++i) {
    if (GameObject* box = GameObject::Find("ScoreBox"))
      if (GameObject* m = MaskGO.get()) {
        const Vec3 p = box->position();
        m->SetPosition({p.x, p.y, m->position().z});
      }
    co_await engine::WaitFrame{};
  }
}

void Tutorial001_3::ClickButton() {
  engine::SendMessage(GameObject::Find(TutorialChecker::ObjectName), "FirstOrNextShowTutorial");
}

void OrientationTutorial011_1::OnOrientation() {
  layout.bubbleY = -260;
  if (GameObject* s = Speech.get()) s->SetLocalScale({1, 1, 1});
}

void OrientationTutorial009_1::OnPass() { TutorialSteps::BringButtonForward(layout.forwardButton.c_str()); }

void OrientationTutorial018_1::ClickButton() {
  engine::SendMessage(GameObject::Find(TutorialChecker::ObjectName), "FirstOrNextShowTutorial");
}

// ---- the click finder -----------------------------------------------------------

void ClickFinder::OnEnable() {
  if (!mClickable) StartRoutine(Check());
}

engine::Routine ClickFinder::Check() {
  co_await engine::WaitSeconds{1.0f};
  if (mClickable) co_return;
  auto* item = gameObject()->GetComponent<engine::Clickable>();
  if (!item) co_return;
  mClickable = item;
  item->SetMessageTarget(GameObject::Find(targetName), methodName);
}

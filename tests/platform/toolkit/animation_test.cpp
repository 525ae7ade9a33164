// The animator's named states and the clip player.
#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

using namespace engine;

namespace {

class AnimationTest : public toolkit_test::ToolkitTest {};

class Listener : public Component {
 public:
  int hits = 0;
  void OnHit() { ++hits; }
  // Ties the name to the method, so that an animation event carrying the text "OnHit" can call it.
  WX_MESSAGES(Listener, {"OnHit", &Listener::OnHit})
};

// Half a second: the piece swells and its body changes look.
ClipPtr PopClip() {
  // The empty path means the object the clip is played on, "Body" its child. The last key, at 0.5,
  // gives the clip its length; the second sprite key has no successor and holds to the end.
  auto c = std::make_shared<AnimClip>();
  c->ScaleKey("", 0, {1, 1, 1}).ScaleKey("", 0.25f, {1.2f, 1.2f, 1}).ScaleKey("", 0.5f, {1, 1, 1});
  c->SpriteKey("Body", 0, "Jubbet_Red").SpriteKey("Body", 0.25f, "Jubbet_Red_Eye_Open");
  return c;
}

// A parent with the animator and a child with the sprite, as PopClip's paths expect. The end
// callback captures this, so a Piece must stay where it was built: a copy's callback would still
// write to the first one's list.
struct Piece {
  GameObject* obj;
  Animator* anim;
  Sprite* body;
  std::vector<std::string> ended;

  Piece() {
    obj = GameObject::Create("Jubbet");
    GameObject* b = GameObject::Create("Body", obj);
    body = b->AddComponent<Sprite>("pieces/Jubbet_Red");
    anim = obj->AddComponent<Animator>();
    // The last argument makes Idle loop. Jubbet_Pop plays the same clip without it and so comes to
    // an end.
    anim->AddState("Idle", PopClip(), true);
    AnimState pop;
    pop.clip = PopClip();
    pop.events.push_back({0.25f, "OnHit", {}});
    anim->AddState("Jubbet_Pop", pop);
    anim->AddOnStateEnd([this](const std::string& s) { ended.push_back(s); });
  }
};

// Tweens and clips reach every drawn kind through its colour, and a fade
// changes only alpha, so a sprite and its label keep their own colours.
TEST_F(AnimationTest, ColourTweensAndClipsWorkOnEverySpriteAndText) {
  GameObject* o = GameObject::Create("Badge");
  std::vector<Tinted*> kinds{o->AddComponent<Sprite>("ui/Badge"), o->AddComponent<Sprite>("ui/Badge"),
                             o->AddComponent<TextMesh>("3"), o->AddComponent<TextMesh>("3")};
  // One label gets a colour of its own, to show that the fade leaves red, green and blue alone.
  kinds[2]->SetColor({10, 20, 30, 255});
  Tween::AlphaTo(o, 0, 0.1f);
  // Frames are 1/60 s, so 7 of them make about 0.117 s, just past the 0.1 s tween.
  Frames(7);
  for (Tinted* t : kinds) EXPECT_EQ(t->color().a, 0);
  EXPECT_EQ(kinds[2]->color(), (Color{10, 20, 30, 0}));
  EXPECT_EQ(kinds[0]->color(), (Color{255, 255, 255, 0}));

  Tween::ColorTo(o, {255, 0, 0, 255}, 0.1f);
  Frames(7);
  for (Tinted* t : kinds) EXPECT_EQ(t->color(), (Color{255, 0, 0, 255}));

  auto clip = std::make_shared<AnimClip>();
  clip->AlphaKey("", 0, 1).AlphaKey("", 1, 0.5f);
  detail::ClipBinder binder;
  // Applies the clip at time 1 directly, with no animator. Alpha 0.5 becomes 127.5 of 255, rounded
  // to 128, and the red from the tween stays.
  binder.Apply(o, *clip, 1);
  for (Tinted* t : kinds) EXPECT_EQ(t->color(), (Color{255, 0, 0, 128}));
}

// Returns the first command with that sprite or text, or null if none was drawn. The pointer leads
// into cmds, so the tests finish with it before they run more frames.
const DrawCommand* Drawn(const std::vector<DrawCommand>& cmds, const std::string& what) {
  for (const DrawCommand& c : cmds)
    if (c.sprite == what || c.text == what) return &c;
  return nullptr;
}

// What reaches the screen: an animator's fade and an alpha tween on a sprite
// and on its label, and a held sprite key that costs no redraws.
TEST_F(AnimationTest, FadesReachWhatASpriteAndItsLabelDraw) {
  GameObject* badge = GameObject::Create("Badge");
  badge->AddComponent<Sprite>("ui/Badge", Vec2{40, 40});
  GameObject* count = GameObject::Create("Count", badge);
  count->AddComponent<TextMesh>("7", 20)->SetColor({10, 20, 30, 255});
  auto fade = std::make_shared<AnimClip>();
  fade->AlphaKey("", 0, 1).AlphaKey("", 0.5f, 0).AlphaKey("Count", 0, 1).AlphaKey("Count", 0.5f, 0);
  auto* anim = badge->AddComponent<Animator>();
  anim->AddState("Fade", fade);
  Frames(1);
  anim->Play("Fade");
  Frames(15);
  {
    const auto& cmds = LastDraw();
    const DrawCommand* icon = Drawn(cmds, "ui/Badge");
    const DrawCommand* label = Drawn(cmds, "7");
    ASSERT_TRUE(icon && label);
    // LastDraw steps one more frame, so 16 frames or 0.267 s of the 0.5 s fade have passed: alpha
    // is about 119, which the tolerance of 10 allows for.
    EXPECT_NEAR(icon->color.a, 128, 10);
    EXPECT_EQ(label->color.a, icon->color.a);
    EXPECT_EQ(label->color.r, 10);
  }
  Frames(20);
  // The fade is over by now, and a fully transparent sprite or label yields no draw command at
  // all.
  EXPECT_FALSE(Drawn(LastDraw(), "ui/Badge"));
  EXPECT_FALSE(Drawn(LastDraw(), "7"));

  Tween::AlphaTo(badge, 1, 0.1f);
  Tween::AlphaTo(count, 0.5f, 0.1f);
  Frames(7);
  {
    const auto& cmds = LastDraw();
    const DrawCommand* icon = Drawn(cmds, "ui/Badge");
    const DrawCommand* label = Drawn(cmds, "7");
    ASSERT_TRUE(icon && label);
    EXPECT_EQ(icon->color, Color::White());
    EXPECT_EQ(label->color, (Color{10, 20, 30, 128}));
  }

  auto hold = std::make_shared<AnimClip>();
  hold->SpriteKey("", 0, "ui/Badge_Gold").SpriteKey("", 1, "ui/Badge_Gold");
  anim->AddState("Gold", hold, true);
  anim->Play("Gold");
  Frames(2);
  EXPECT_TRUE(Drawn(LastDraw(), "ui/Badge_Gold"));
  // Read after the last LastDraw, which marks the engine dirty and draws a frame itself; a later
  // call would spoil the count.
  const int redraws = Renders();
  Frames(30);
  EXPECT_EQ(Renders(), redraws);
}

TEST_F(AnimationTest, StateEndsOnceAtItsDurationAndLoopsNeverEnd) {
  Piece p;
  auto* listener = p.obj->AddComponent<Listener>();
  Frames(1);
  ASSERT_TRUE(p.anim->Play("Jubbet_Pop"));
  Frames(15);  // 0.25 s
  EXPECT_EQ(listener->hits, 1);
  EXPECT_NEAR(p.obj->localScale().x, 1.2f, 1e-3);
  EXPECT_EQ(p.body->spriteName(), "Jubbet_Red_Eye_Open");
  // 29 frames in all, one short of the end.
  Frames(14);
  EXPECT_TRUE(p.ended.empty());
  Frames(1);  // frame 30 = 0.5 s
  EXPECT_EQ(p.ended, std::vector<std::string>{"Jubbet_Pop"});
  EXPECT_FALSE(p.anim->IsPlaying());
  // A finished state stays the current one although it no longer plays.
  EXPECT_EQ(p.anim->CurrentState(), "Jubbet_Pop");
  Frames(60);
  EXPECT_EQ(p.ended.size(), 1u);
  EXPECT_EQ(listener->hits, 1);

  p.anim->Play("Idle");
  // 200 frames are over 3 s, more than six turns of the 0.5 s loop, and no end is reported.
  Frames(200);
  EXPECT_EQ(p.ended.size(), 1u);
  EXPECT_TRUE(p.anim->IsPlaying("Idle"));

  EXPECT_FALSE(p.anim->Play("No_Such_State"));
  EXPECT_EQ(p.anim->CurrentState(), "Idle");
}

TEST_F(AnimationTest, StateMovesOnToItsNextAndAnOffAnimatorHolds) {
  Piece p;
  p.anim->FindState("Jubbet_Pop")->next = "Idle";
  Frames(1);
  p.anim->Play("Jubbet_Pop");
  Frames(31);
  EXPECT_TRUE(p.anim->IsPlaying("Idle"));

  p.anim->SetEnabled(false);
  // An animator that is off accepts the state but does not advance it. The 60 frames would cover
  // two whole pops; once it is on again, the pop still needs its full 30.
  p.anim->Play("Jubbet_Pop");
  Frames(60);
  EXPECT_EQ(p.ended.size(), 1u);  // only the first pop
  p.anim->SetEnabled(true);
  Frames(30);
  EXPECT_EQ(p.ended.size(), 2u);
}

TEST_F(AnimationTest, ClipPlayerReportsDurationFramesAndItsLastFrame) {
  GameObject* o = GameObject::Create("cannon_shot");
  o->AddComponent<Sprite>("pieces/Cannon");
  auto clip = std::make_shared<AnimClip>();
  // Three sprites at 30 a second last 0.1 s, and the alpha key falls on that same end.
  clip->SpriteFrames("", {"Cannon", "Cannon", "Cannon"}, 30).AlphaKey("", 0.1f, 0);
  auto* player = o->AddComponent<ClipPlayer>(clip, 30);
  EXPECT_FLOAT_EQ(player->Duration(), 0.1f);
  EXPECT_EQ(player->FrameCount(), 3);
  player->Hide();
  EXPECT_FALSE(o->activeSelf());

  int last = 0, finished = 0;
  // Frames count from zero, so the last is 2 and starts at 2/30 s, about four engine frames in.
  // Pausing there stops the clip before its end, so the finished callback is not reached.
  player->AddFrameCallback(player->FrameCount() - 1, [&](ClipPlayer& c) {
    ++last;
    c.Pause();
  });
  player->SetOnFinished([&](ClipPlayer&) { ++finished; });
  player->Play();
  EXPECT_TRUE(o->activeSelf());
  Frames(1);
  EXPECT_EQ(last, 0);
  Frames(5);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(finished, 0);  // paused by the callback
  EXPECT_FALSE(player->playing());

  // Starting again from frame 1 lifts the pause and passes the last frame once more, so its
  // callback runs a second time.
  player->PlayFromFrame(1);
  Frames(10);
  EXPECT_EQ(last, 2);
}

}  // namespace

#pragma once
// The scripted lessons of the first stages: one shared lesson state that the
// map, the stage popup, the line input, the boosters and the turn routine
// read, the "PlayTutorial_<stage>" flags that remember a finished lesson,
// and the step templates ("Tutorial/TutorialNNN_k") shown under the scene's
// lesson layer. One checker sits in each scene, on the object
// "TutorialChecker", so that it is found by name wherever the player is; the
// state itself is one value for the whole run.
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

class TutorialChecker : public engine::Component {
 public:
  static constexpr const char* ObjectName = "TutorialChecker";
  static constexpr const char* StageLayer = "UI_Tutorial";
  static constexpr const char* MapLayer = "UI_Tutorial_WorldMap";
  // The map's drag lock while the map's first lesson step shows.
  static constexpr const char* MapLock = "UI_Tutorial_WorldMap";

  enum class DefTutorialState {
    None = 0,
    Tutorial001_1, Tutorial001_2, Tutorial001_3,
    Tutorial002_1, Tutorial002_2, Tutorial002_3, Tutorial002_4, Tutorial002_5, Tutorial002_6,
    Tutorial002_7, Tutorial002_8, Tutorial002_9, Tutorial002_10, Tutorial002_11,
    Tutorial004_1, Tutorial005_1, Tutorial007_1, Tutorial009_1, Tutorial009_2, Tutorial011_1,
    Tutorial013_1, Tutorial015_1, Tutorial015_2, Tutorial018_1, Tutorial020_1, Tutorial021_1,
    Tutorial024_1, Tutorial031_1, Tutorial041_1, Tutorial051_1, Tutorial061_1, Tutorial071_1,
    Tutorial081_1, Tutorial091_1, Tutorial101_1, Tutorial111_1, Tutorial121_1, Tutorial131_1,
    Tutorial141_1, Tutorial151_1, Tutorial171_1, Tutorial191_1, Tutorial211_1, Tutorial231_1,
    Tutorial251_1, Tutorial271_1, Tutorial291_1, Tutorial341_1, Tutorial741_1, Tutorial781_1,
    Tutorial841_1,
  };
  static constexpr int kStateCount = 52;

  static inline DefTutorialState CurrentTutorialState = DefTutorialState::None;
  static void Reset() { CurrentTutorialState = DefTutorialState::None; }

  // The stages that have a lesson.
  static constexpr int kLessonStages[] = {1,   2,   4,   5,   7,   9,   11,  13,  15,  18,  20,  21,  24,
                                          31,  41,  51,  61,  71,  81,  91,  101, 111, 121, 131, 141, 151,
                                          171, 191, 211, 231, 251, 271, 291, 341, 741, 781, 841};
  static bool IsLessonStage(int stage);
  // The stage a state belongs to and the step number of its template
  // (0: the state shows no template of its own).
  static std::pair<int, int> StepOf(DefTutorialState state);
  // The single step of a one-step lesson stage (None for other stages).
  static DefTutorialState SingleStepOf(int stage);
  // "Tutorial/Tutorial009_2".
  static std::string TemplatePath(int stageNum, int count);
  // The booster button a booster lesson teaches (nullptr for other stages).
  static const char* BoosterButtonOf(int stage);

  static int GetPlayTutorial(int stageNum);
  static void SetPlayTutorial(int stageNum);

  engine::GameObject* UI_Tutorial = nullptr;
  engine::ObjectRef TutorialGO;

  bool CheckTutorial() const;
  void FirstOrNextShowTutorial();
  void VisibleTutorial();
  void FindTutor();
  void ResetTutor();
  engine::GameObject* GetTutorialGO(int stageNum, int count);
  void SetSrcPos(engine::GameObject* go);
  // The in-stage settings' retry and quit: the step goes and the lesson
  // state with it, so that a quit leaves no lesson holding the map's back
  // key and a retry starts the lesson again from its first step.
  void ResetTutorial();
  // The step on screen out of sight while a popup covers the stage, its
  // taught button back behind the popup; shown again, it settles anew.
  void ShowTutor(bool on);
  void Managed_Start();
  void BroadcastMessage_ChangeOrientation();

  void OnApplicationQuit() override;

  // The checker of the shown scene, if any.
  static TutorialChecker* Find();
  // A new checker object under parent.
  static TutorialChecker* Create(engine::GameObject* parent);

  WX_MESSAGES(TutorialChecker, {"FirstOrNextShowTutorial", &TutorialChecker::FirstOrNextShowTutorial},
              {"Managed_Start", &TutorialChecker::Managed_Start},
              {"ResetTutorial", &TutorialChecker::ResetTutorial},
              {"BroadcastMessage_ChangeOrientation", &TutorialChecker::BroadcastMessage_ChangeOrientation})

 private:
  void Show(DefTutorialState next);
  void Finish(int stage);
  void AdvanceStage2();
  void AdvanceBoosterLesson(int stage);
};

// Named states of the checker as plain numbers (the board's and the
// boosters' constants are these).
constexpr int TutorialStateNumber(TutorialChecker::DefTutorialState s) { return static_cast<int>(s); }

#pragma once
// The snowman manager. For now only the stage flag the stage loader sets; the
// creature's turn phase builds on it.

class SnowBombManager {
 public:
  // The stage has a snowman, so the turn runs the snowman phase.
  static inline bool IsSnowBombStage = false;

  virtual ~SnowBombManager() = default;
  // A cleared cell next to a snowman punches it.
  virtual void CheckSnowBomb(int /*x*/, int /*y*/) {}

  static void Reset() { IsSnowBombStage = false; }
};

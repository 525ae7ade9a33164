/*
 * Routes access to the game-data tree and the social id through installed hooks, or to a tree and
 * id held here. Each hook is tested on its own, so an unset one falls back alone.
 */
#include "app/progress/GamePlayDatasLink.h"

namespace {
struct LinkState {
  GamePlayDatasLink::Hooks hooks;
  std::optional<WOBBLIX> tree;
  std::string myFBID = "0";
};
// Built on first use, so Install may run during static initialisation.
LinkState& State() {
  static LinkState s;
  return s;
}
}  // namespace

void GamePlayDatasLink::Install(Hooks hooks) { State().hooks = std::move(hooks); }

WOBBLIX* GamePlayDatasLink::Tree() {
  auto& s = State();
  if (s.hooks.tree) return s.hooks.tree();
  // Points into the link's own optional; don't keep it across SetTree or Reset.
  return s.tree ? &*s.tree : nullptr;
}

void GamePlayDatasLink::SetTree(std::optional<WOBBLIX> tree) {
  auto& s = State();
  if (s.hooks.setTree)
    s.hooks.setTree(std::move(tree));
  else
    s.tree = std::move(tree);
}

std::string GamePlayDatasLink::MyFBID() {
  auto& s = State();
  return s.hooks.myFBID ? s.hooks.myFBID() : s.myFBID;
}

int GamePlayDatasLink::StageRecordCount() {
  const WOBBLIX* t = Tree();
  if (!t || !t->GAMEINFO || !t->GAMEINFO->GAMEs) return 0;
  return static_cast<int>(t->GAMEINFO->GAMEs->size());
}

int GamePlayDatasLink::GetOptionDataInt(const std::string& name) {
  const WOBBLIX* t = Tree();
  return t ? t->OptionInt(name) : 1;
}

void GamePlayDatasLink::SetMyFBIDForTest(std::string id) { State().myFBID = std::move(id); }

void GamePlayDatasLink::Reset() { State() = LinkState{}; }

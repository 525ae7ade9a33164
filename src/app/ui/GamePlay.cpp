#include "app/ui/GamePlay.h"

#include "platform/toolkit/TextMesh.h"

// Forwards the refresh, null included, to engine::TextMesh, which does the walk.
void GamePlay::RefreshAllSceneText(const engine::GameObject* go) { engine::TextMesh::RebuildAllUnder(go); }

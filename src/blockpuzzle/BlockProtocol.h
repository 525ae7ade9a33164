#pragma once
// The block game's own requests. For now only the data request: its answer,
// a "ZESTREL" tree, becomes the block data root. Guest play answers it from
// our own block game data.
#include <optional>
#include <string>

namespace blockpuzzle {

class Protocol_GameInfo {
 public:
  static constexpr const char* kEndpoint = "m_xml_gameinfo.php";
  static void Request();
  // Stores the tree as GamePlayDatas::GAMEINFOs (a text that is not a
  // block data tree leaves the earlier root) and tells "BT_Play".
  static void Response(const std::optional<std::string>& resData);
};

}  // namespace blockpuzzle

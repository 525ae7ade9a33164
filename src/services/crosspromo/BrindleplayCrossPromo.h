#pragma once
// The video promotion's state for the whole run: its settings, the lists
// read from the promotion files and the downloader that fills them. Init is
// a start-up hook; nothing else starts the promotion.
#include <memory>
#include <optional>
#include <string>

#include "services/crosspromo/CrossPromoInfo.h"

namespace Brindleplay::CrossPromo {

class INetwork {
 public:
  virtual ~INetwork() = default;
  virtual void GetGameInfoAndDownload() = 0;
};

class BrindleplayCrossPromo {
 public:
  // Published once the group file has been read.
  struct MsgOnInitialize {};

  static inline INetwork* _network = nullptr;
  static inline std::optional<CrossPromoAsset> PromoAsset;
  static inline std::unique_ptr<CrossPromoInfo> Info;
  static inline GamePromoRef GetSelfPromo;
  // The list, or the weights, in use came from the cache folder and the
  // server has not answered for them yet in this run.
  static inline bool ListFromCache = false;
  static inline bool WeightsFromCache = false;
  // The group drawn in this run: the own record keeps it for the rest of
  // the run, even when a later reading of the list (or the server dropping
  // it) replaces that record.
  static inline std::string RunGroup;

  static void Init();
  static bool Possible();
  static std::string Group();
  static void Reset();
};

}  // namespace Brindleplay::CrossPromo

#pragma once
// The platform's in-app purchase store. A desktop has none, so this stand-in
// answers every purchase of a product id locally, as the guest-mode server
// answers its requests, and logs what it was asked. An empty id fails.
#include <functional>
#include <string>

namespace engine {

class PurchaseStore {
 public:
  // done(true) once the store has taken the payment; done(false) when it
  // refused. The answer comes before Buy returns.
  static void Buy(const std::string& productId, const std::function<void(bool ok)>& done);
};

}  // namespace engine

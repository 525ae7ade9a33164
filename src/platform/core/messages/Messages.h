#pragma once
// Named messages ("send method X to object Y") without reflection: each
// component class lists the methods it answers.
//
//   class Receiver : public engine::Component {
//    public:
//     void OnAnswer(const std::any& arg);
//     void Refresh();
//     WX_MESSAGES(Receiver, {"OnAnswer", &Receiver::OnAnswer}, {"Refresh", &Receiver::Refresh})
//   };
//
// A class that derives from another answering class and adds its own names
// uses WX_MESSAGES_DERIVED(Class, Base, ...); the base's names still answer.
#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class GameObject;

struct MessageTable {
  struct Entry {
    std::string name;
    std::function<void(Component*, const std::any&)> call;
  };
  std::vector<Entry> entries;
  const MessageTable* base = nullptr;

  const Entry* Lookup(std::string_view name) const;
};

template <class C>
struct MessageEntry {
  std::string name;
  std::function<void(Component*, const std::any&)> call;
  MessageEntry(std::string n, void (C::*m)()) : name(std::move(n)) {
    call = [m](Component* c, const std::any&) { (static_cast<C*>(c)->*m)(); };
  }
  MessageEntry(std::string n, void (C::*m)(const std::any&)) : name(std::move(n)) {
    call = [m](Component* c, const std::any& a) { (static_cast<C*>(c)->*m)(a); };
  }
};

template <class C>
MessageTable MakeMessageTable(const MessageTable* base, std::initializer_list<MessageEntry<C>> list) {
  MessageTable t;
  t.base = base;
  for (auto& e : list) t.entries.push_back({e.name, e.call});
  return t;
}

enum class MessageOptions { DontRequireReceiver, RequireReceiver };
inline constexpr MessageOptions DontRequireReceiver = MessageOptions::DontRequireReceiver;
inline constexpr MessageOptions RequireReceiver = MessageOptions::RequireReceiver;

// Calls the method on every component of an active object that answers it.
// Returns whether any did; with RequireReceiver a miss is logged. Exceptions
// from a handler are logged and do not reach the sender.
bool SendMessage(GameObject* obj, std::string_view method, const std::any& arg = {},
                 MessageOptions opt = DontRequireReceiver);
// The same for the object and all its active descendants.
bool BroadcastMessage(GameObject* obj, std::string_view method, const std::any& arg = {},
                      MessageOptions opt = DontRequireReceiver);

}  // namespace engine

#define WX_MESSAGES(Class, ...)                                                        \
  const ::engine::MessageTable* Messages() const override {                           \
    static const ::engine::MessageTable table =                                       \
        ::engine::MakeMessageTable<Class>(nullptr, {__VA_ARGS__});                    \
    return &table;                                                                     \
  }

#define WX_MESSAGES_DERIVED(Class, Base, ...)                                          \
  const ::engine::MessageTable* Messages() const override {                           \
    static const ::engine::MessageTable table =                                       \
        ::engine::MakeMessageTable<Class>(Base::Messages(), {__VA_ARGS__});           \
    return &table;                                                                     \
  }

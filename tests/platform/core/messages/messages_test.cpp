/*
 * Checks the ways objects tell each other things: methods called by name, typed messages through
 * brokers, and values that report their changes. Named calls go to one object or down its tree and
 * tell by their result whether a receiver was found. Broker subscriptions last as long as their
 * owner or, without one, as long as the handle that was returned. The asynchronous broker joins
 * its receivers' answers into one operation, which needs further frames to finish unless nothing
 * is left to wait for.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/messages/AsyncMessageBroker.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/messages/Reactive.h"

using namespace engine;

namespace {

// Filled by the named handlers below and cleared by the test before each group of calls.
std::vector<std::string> gLog;

class Receiver : public Component {
 public:
  // The cast throws on any other type, so senders must pass a std::string and not a plain literal.
  void OnAnswer(const std::any& arg) { gLog.push_back(name() + " answer " + std::any_cast<std::string>(arg)); }
  void Refresh() { gLog.push_back(name() + " refresh"); }
  // Ties each name to its method; callers use only the string, so a renamed method needs its entry
  // here kept in step.
  WX_MESSAGES(Receiver, {"OnAnswer", &Receiver::OnAnswer}, {"Refresh", &Receiver::Refresh})

 protected:
  std::string name() const { return gameObject()->name(); }
};

class Special : public Receiver {
 public:
  void NetworkFail() { gLog.push_back(name() + " fail"); }
  void Broken() { throw std::runtime_error("handler broke"); }
  // Names the base class as well, so Receiver's entries still answer on this class: Kid responds
  // to Refresh through it.
  WX_MESSAGES_DERIVED(Special, Receiver, {"NetworkFail", &Special::NetworkFail}, {"Broken", &Special::Broken})
};

// Declares no messages, and so shows that a component without a table does not disturb a call to
// its object.
struct Silent : Component {};

TEST(Messages, NamedMethodsReachTheirReceivers) {
  test::HeadlessEngine eng;
  test::LogCapture log;
  GameObject* top = GameObject::Create("Top");
  top->AddComponent<Receiver>();
  top->AddComponent<Silent>();
  GameObject* kid = GameObject::Create("Kid", top);
  kid->AddComponent<Special>();
  GameObject* off = GameObject::Create("Off", top);
  off->AddComponent<Receiver>();
  off->SetActive(false);

  gLog.clear();
  EXPECT_TRUE(SendMessage(top, "OnAnswer", std::string("42")));
  // Kid has the same handler but does not answer: a plain send stays on the object it is given.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Top answer 42"}));

  gLog.clear();
  EXPECT_TRUE(BroadcastMessage(top, "Refresh"));
  EXPECT_EQ(gLog, (std::vector<std::string>{"Top refresh", "Kid refresh"})) << "inherited names answer; inactive skipped";

  gLog.clear();
  EXPECT_TRUE(SendMessage(kid, "NetworkFail"));
  EXPECT_FALSE(SendMessage(top, "NetworkFail"));
  // The result tells that a receiver was found, not that it succeeded.
  EXPECT_TRUE(SendMessage(kid, "Broken")) << "a throwing handler is logged, not passed on";
  EXPECT_TRUE(log.Contains("handler broke"));

  EXPECT_FALSE(SendMessage(top, "NoSuchMethod"));
  EXPECT_FALSE(log.Contains("NoSuchMethod")) << "ignored without RequireReceiver";
  EXPECT_FALSE(SendMessage(top, "NoSuchMethod", {}, RequireReceiver));
  EXPECT_TRUE(log.Contains("NoSuchMethod"));
  EXPECT_FALSE(SendMessage(nullptr, "Refresh", {}, RequireReceiver));
  // The throwing handler and the calls that found no receiver wrote nothing here.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Kid fail"}));
}

struct BalanceChanged {
  int coins;
};

struct Listener : Component {};

// Publishes four numbered messages around the end of a handle and of an owner, so the numbers
// received show exactly when each subscription stopped.
TEST(Broker, OwnedSubscriptionsEndWithTheirOwner) {
  test::HeadlessEngine eng;
  eng.Start();
  auto* owner = GameObject::Create("Label")->AddComponent<Listener>();
  std::vector<int> owned, loose;
  // The returned handle is dropped at once, yet the subscription goes on, because an owner was
  // given to hold it.
  MessageBroker::Receive<BalanceChanged>([&](const BalanceChanged& m) { owned.push_back(m.coins); }, owner);
  {
    Subscription s = MessageBroker::Receive<BalanceChanged>([&](const BalanceChanged& m) { loose.push_back(m.coins); });
    MessageBroker::Publish(BalanceChanged{1});
  }  // the handle without owner ends here
  MessageBroker::Publish(BalanceChanged{2});
  GameObject::Destroy(owner->gameObject());
  // Sent before the frame ends, while the destroyed owner still exists in memory; it must already
  // be left out.
  MessageBroker::Publish(BalanceChanged{3});
  eng.Step();
  MessageBroker::Publish(BalanceChanged{4});
  EXPECT_EQ(owned, (std::vector<int>{1, 2}));
  EXPECT_EQ(loose, (std::vector<int>{1}));
  EXPECT_EQ(MessageBroker::SubscriberCount<BalanceChanged>(), 0u);
}

// Each visit makes two subscriptions and ends both, and nothing is ever published. Fifty visits
// would leave a hundred dead entries if only a publish cleared them away.
TEST(Broker, EndedSubscriptionsOfAMessageNeverSentAreLetGo) {
  test::HeadlessEngine eng;
  eng.Start();
  // As a scene entered again and again subscribes to what it rarely hears.
  for (int visit = 0; visit < 50; ++visit) {
    auto* owner = GameObject::Create("Panel")->AddComponent<Listener>();
    MessageBroker::Receive<BalanceChanged>([](const BalanceChanged&) {}, owner);
    Subscription loose = MessageBroker::Receive<BalanceChanged>([](const BalanceChanged&) {});
    GameObject::Destroy(owner->gameObject());
    eng.Step();
  }
  EXPECT_LE(MessageBroker::HeldSubscriptions(), 2u);
}

TEST(Broker, HandlersMaySubscribeAndDisposeWhileDelivering) {
  test::HeadlessEngine eng;
  std::vector<std::string> seen;
  Subscription late;
  // The handler ends its own subscription and adds another during delivery. The new one does not
  // get message 1, which is still being delivered, but does get message 2.
  Subscription once = MessageBroker::Receive<int>([&](const int& v) {
    seen.push_back("once " + std::to_string(v));
    once.Dispose();
    late = MessageBroker::Receive<int>([&](const int& w) { seen.push_back("late " + std::to_string(w)); });
  });
  MessageBroker::Publish(1);
  MessageBroker::Publish(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"once 1", "late 2"}));
}

// A publish completes when the last receiver's answer has, at once with none
// listening, and a receiver whose owner is gone no longer answers.
TEST(AsyncBroker, APublishWaitsForEveryReceiversAnswer) {
  test::HeadlessEngine eng;
  eng.Start();
  AsyncMessageBroker broker;
  EXPECT_TRUE(broker.PublishAsync(BalanceChanged{0}).isDone());

  std::vector<AsyncOperation> answers;
  // Returns a copy of the stored operation. Copies share their state, so marking the stored one
  // done finishes what the broker holds.
  auto answer = [&](const BalanceChanged&) { return answers.emplace_back(); };
  auto* owner = GameObject::Create("Sliding")->AddComponent<Listener>();
  Subscription loose = broker.Subscribe<BalanceChanged>(answer);
  broker.Subscribe<BalanceChanged>(answer, owner);
  // Answers with an operation that is already done, so a publish of an int has nothing to wait
  // for.
  broker.Subscribe<int>([](const int&) { AsyncOperation done; done.state()->done = true; return done; });

  AsyncOperation both = broker.PublishAsync(BalanceChanged{1});
  ASSERT_EQ(answers.size(), 2u);
  answers[0].state()->done = true;
  eng.Step(3);
  // Several frames pass with one of two answers given, so the publish is held back by the missing
  // answer and not by time.
  EXPECT_FALSE(both.isDone());
  answers[1].state()->done = true;
  eng.Step();
  EXPECT_TRUE(both.isDone());
  EXPECT_TRUE(broker.PublishAsync(1).isDone());  // answered already finished

  GameObject::Destroy(owner->gameObject());
  eng.Step();
  AsyncOperation one = broker.PublishAsync(BalanceChanged{2});
  // Two answers came from the first publish and one from this, as only the subscription without an
  // owner is left.
  ASSERT_EQ(answers.size(), 3u);
  answers[2].state()->done = true;
  eng.Step();
  EXPECT_TRUE(one.isDone());
}

TEST(Reactive, SubscribersGetTheCurrentValueThenEachChange) {
  test::HeadlessEngine eng;
  ReactiveProperty<int> count(0);
  std::vector<int> seen;
  // Subscribing calls the handler at once with the present value, which is the leading 0 in the
  // result.
  Subscription s = count.Subscribe([&](const int& v) { seen.push_back(v); });
  count.SetValue(1);
  count.SetValue(1);  // no change, no call
  count.SetValue(0);
  s.Dispose();
  count.SetValue(5);
  // The 5 is missing because the handle was disposed before it, though the property itself still
  // took the value.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(count.Value(), 5);
}

}  // namespace

// Jewel packs through the local store: only a completed purchase credits,
// the balance is saved before the caller hears of it, and each store
// transaction is credited once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "app/ui/Indicator.h"
#include "app/prefs/UserDataManager.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/input/Input.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/services/StoreStandIn.h"
#include "platform/services/Toast.h"
#include "services/BRIapManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/TempDataDir.h"
#include "services/IapManager.h"
#include "services/WX_ServicesForApp.h"

namespace {

using engine::StoreStandIn;
using Answer = engine::StoreStandIn::Answer;

class PurchasesTest : public ::testing::Test {
 protected:
  PurchasesTest() {
    WX_ServicesForApp::Reset();
    UserDataManager::Reset();
    nlohmann::json all = engine::Settings::All();
    all["services"]["iap"]["answer_timeout_seconds"] = 5;
    engine::Settings::SetForTest(std::move(all));
    eng.Start();
    // The busy indicator, as the persistent root has it.
    engine::GameObject::Create("Indicator")->AddComponent<Indicator>();
    IapManager::Init();
    eng.Step();
    UserDataManager::Instance().SetJewel(10);
  }
  ~PurchasesTest() override {
    WX_ServicesForApp::Reset();
    UserDataManager::Reset();
    Indicator::Reset();
  }
  // Buys and records the answers the caller hears, with the jewels saved then.
  void Buy(eStoreType pack) {
    IapManager::Instance()->Purchase(pack, [this](bool ok) {
      heard.push_back(std::string(ok ? "true" : "false") + " saved " + std::to_string(SavedJewels()));
    });
  }
  // What a new launch would read.
  int SavedJewels() const {
    const auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(UserDataManager::Key, "{}"), nullptr, false);
    return j.is_object() ? j.value("Jewel", j.value("jewel", -1)) : -1;
  }
  int Jewels() const { return UserDataManager::Instance().Jewel(); }

  TempDataDir dir;
  engine::test::HeadlessEngine eng;
  std::vector<std::string> heard;
};

TEST_F(PurchasesTest, OnlyBuyCompletesAPurchaseAndItIsSavedBeforeTheCallerHears) {
  Buy(eStoreType::jewel_110);
  ASSERT_TRUE(StoreStandIn::Asking());
  EXPECT_EQ(StoreStandIn::AskingText(), "Test store: buy 110 jewels for 4.99?");
  EXPECT_FALSE(engine::Input::UIEnabled()) << "the game waits under its busy indicator";
  eng.Step(3);
  EXPECT_EQ(Jewels(), 10);
  StoreStandIn::PressBuy();
  EXPECT_EQ(Jewels(), 120);
  EXPECT_EQ(heard, std::vector<std::string>{"true saved 120"});
  eng.Step();
  EXPECT_TRUE(engine::Input::UIEnabled());
  EXPECT_TRUE(StoreStandIn::UnfinishedTransactions().empty()) << "credited, then finished with the store";
}

TEST_F(PurchasesTest, CancelledRefusedAndUnknownPurchasesCreditNothing) {
  struct Case {
    const char* name;
    Answer answer;
    eStoreType pack;
  };
  for (const Case& c : {Case{"cancelled", Answer::Ask, eStoreType::jewel_30},
                        Case{"refused", Answer::Refuse, eStoreType::jewel_50},
                        Case{"no such pack", Answer::Buy, eStoreType::Invalid}}) {
    heard.clear();
    StoreStandIn::ScriptAnswers({c.answer});
    Buy(c.pack);
    if (StoreStandIn::Asking()) StoreStandIn::PressCancel();
    eng.Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"false saved -1"}) << c.name;
    EXPECT_EQ(Jewels(), 10) << c.name;
    EXPECT_TRUE(engine::Input::UIEnabled()) << c.name;
  }
}

TEST_F(PurchasesTest, AStoreThatNeverAnswersIsGivenUpAndItsLateCompletionStillCredits) {
  StoreStandIn::ScriptAnswers({Answer::Never});
  Buy(eStoreType::jewel_30);
  eng.RunSeconds(3);
  EXPECT_TRUE(heard.empty());
  // A second purchase while one waits is refused, not lost.
  Buy(eStoreType::jewel_50);
  eng.Step(2);
  EXPECT_EQ(heard, std::vector<std::string>{"false saved -1"});
  eng.RunSeconds(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"false saved -1", "false saved -1"})) << "given up after the time-out";
  EXPECT_TRUE(engine::Input::UIEnabled());
  // The store answers at last: the payment was taken, so the pack comes.
  StoreStandIn::DeliverUnsolicited("jubbet_jewel_30");
  EXPECT_EQ(Jewels(), 40);
  EXPECT_EQ(SavedJewels(), 40);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PurchasesTest, ATransactionDeliveredTwiceIsCreditedOnce) {
  StoreStandIn::ScriptAnswers({Answer::Buy});
  Buy(eStoreType::jewel_235);
  const std::string tx = StoreStandIn::LastTransaction();
  EXPECT_EQ(Jewels(), 245);
  StoreStandIn::DeliverAgain("jubbet_jewel_235", tx);
  EXPECT_EQ(Jewels(), 245);
  // Also after a restart: the credited transactions are kept with the balance.
  dir.Reopen();
  UserDataManager::Reset();
  UserDataManager::RuntimeInit();
  StoreStandIn::DeliverAgain("jubbet_jewel_235", tx);
  EXPECT_EQ(Jewels(), 245);
  EXPECT_EQ(heard, std::vector<std::string>{"true saved 245"});
}

TEST_F(PurchasesTest, AnotherProductsDeliveryLeavesTheWaitingPurchaseAndTheStoreKeepsWhatItSoldTillCredited) {
  // What the store's own file holds, as the next launch would read it.
  auto kept = [] {
    std::ifstream in(engine::Paths::DataDir() / StoreStandIn::kFileName);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    return text;
  };
  std::string keptWhenHeard;
  IapManager::Instance()->Purchase(eStoreType::jewel_110, [&](bool ok) {
    heard.push_back(ok ? "true" : "false");
    keptWhenHeard = kept();
  });
  ASSERT_TRUE(StoreStandIn::Asking());
  // A pack an earlier run paid for comes meanwhile: credited, but it is not this purchase.
  StoreStandIn::DeliverUnsolicited("jubbet_jewel_30");
  EXPECT_EQ(Jewels(), 40);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(StoreStandIn::Asking());
  StoreStandIn::PressBuy();
  EXPECT_EQ(Jewels(), 150);
  EXPECT_EQ(heard, std::vector<std::string>{"true"});
  EXPECT_NE(keptWhenHeard.find(StoreStandIn::LastTransaction()), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(kept()), nlohmann::json::array()) << "finished once credited";
}

TEST_F(PurchasesTest, ASuccessForAProductOutsideTheCatalogueCreditsAndSavesNothing) {
  UserDataManager::Instance().Save();
  UserDataManager::Instance().SetJewel(99);  // not saved
  IapManager::CallbackSuccess("jewel_9999");
  EXPECT_EQ(Jewels(), 99);
  EXPECT_EQ(SavedJewels(), 10);
}

TEST_F(PurchasesTest, APackBoughtWhileNothingCanBeSavedStaysWithTheStoreTillItsCreditIsSaved) {
  // A later launch: what this one could not save is gone, the store hands
  // over what it still holds.
  auto relaunch = [&] {
    dir.Reopen();
    UserDataManager::Reset();
    UserDataManager::RuntimeInit();
  };
  engine::StoreDatabase::SetWritesFailForTest(true);
  StoreStandIn::ScriptAnswers({Answer::Buy});
  Buy(eStoreType::jewel_110);
  const std::string first = StoreStandIn::LastTransaction();
  EXPECT_EQ(Jewels(), 120) << "this run shows the pack";
  EXPECT_EQ(StoreStandIn::UnfinishedTransactions(), std::vector<std::string>{first});
  // The disk mends before the program ends: its last flush saves the credit
  // and its mark, and the store still holds the transaction.
  engine::StoreDatabase::SetWritesFailForTest(false);
  relaunch();
  EXPECT_EQ(SavedJewels(), 120);
  EXPECT_EQ(StoreStandIn::UnfinishedTransactions(), std::vector<std::string>{first});
  StoreStandIn::DeliverAgain("jubbet_jewel_110", first);
  EXPECT_EQ(Jewels(), 120) << "credited once, though delivered again";
  EXPECT_TRUE(StoreStandIn::UnfinishedTransactions().empty());

  // Nothing reaches the file this time: the store delivers it at the next
  // launch, and it comes.
  engine::StoreDatabase::SetWritesFailForTest(true);
  StoreStandIn::ScriptAnswers({Answer::Buy});
  Buy(eStoreType::jewel_50);
  const std::string second = StoreStandIn::LastTransaction();
  EXPECT_EQ(Jewels(), 170);
  relaunch();
  engine::StoreDatabase::SetWritesFailForTest(false);
  EXPECT_EQ(Jewels(), 120) << "the unsaved credit went with the run";
  StoreStandIn::DeliverAgain("jubbet_jewel_50", second);
  EXPECT_EQ(Jewels(), 170);
  EXPECT_EQ(SavedJewels(), 170);
  EXPECT_TRUE(StoreStandIn::UnfinishedTransactions().empty());
}

TEST_F(PurchasesTest, ARestoreHandsOverWhatWasPaidAndNotCreditedOnceAndSaysSo) {
  std::vector<bool> restored;
  auto sub = engine::MessageBroker::Receive<BRLib::Iap::MsgIapRestore>(
      [&](const BRLib::Iap::MsgIapRestore& m) { restored.push_back(m.result); });
  IapManager::Instance()->Restore();
  eng.Step(2);
  EXPECT_EQ(restored, std::vector<bool>{true});
  EXPECT_EQ(engine::Toast::Current(), "Restore complete");
  EXPECT_EQ(Jewels(), 10) << "nothing to hand over, nothing credited";

  // Paid, and the credit went with a run that could save nothing.
  engine::StoreDatabase::SetWritesFailForTest(true);
  StoreStandIn::ScriptAnswers({Answer::Buy});
  Buy(eStoreType::jewel_50);
  ASSERT_EQ(Jewels(), 60);
  dir.Reopen();
  UserDataManager::Reset();
  UserDataManager::RuntimeInit();
  engine::StoreDatabase::SetWritesFailForTest(false);
  ASSERT_EQ(Jewels(), 10);
  for (int i = 0; i < 2; ++i) {
    IapManager::Instance()->Restore();
    eng.Step(2);
    EXPECT_EQ(Jewels(), 60) << "handed over once, whatever the restores";
    EXPECT_EQ(SavedJewels(), 60);
    EXPECT_TRUE(StoreStandIn::UnfinishedTransactions().empty());
  }
  EXPECT_EQ(restored, (std::vector<bool>{true, true, true}));
}

TEST_F(PurchasesTest, APackTheBalanceCouldNotHoldIsRefusedBeforeAnyPayment) {
  for (const int below : {30, 29}) {
    heard.clear();
    UserDataManager::Instance().SetJewel(UserData::kMaxBalance - below);
    const int asked = StoreStandIn::Purchases();
    StoreStandIn::ScriptAnswers({Answer::Buy});
    Buy(eStoreType::jewel_30);
    eng.Step(2);
    if (below == 30) {
      EXPECT_EQ(Jewels(), UserData::kMaxBalance) << "a pack that fits whole is sold";
      continue;
    }
    EXPECT_EQ(StoreStandIn::Purchases(), asked) << "the store was not asked";
    EXPECT_EQ(Jewels(), UserData::kMaxBalance - 29);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("false", 0), 0u);
    EXPECT_TRUE(engine::Input::UIEnabled());
  }
}

}  // namespace

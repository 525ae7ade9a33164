/*
 * Answers purchases locally and reports the outcome to one listener. Purchase picks an answer from
 * the script or the settings; it either settles at once or opens a panel whose buttons end the
 * waiting purchase. A completed purchase is written to disk before the listener hears of it, and
 * its record stays until FinishTransaction removes it. Records left over are delivered again by
 * DeliverUnfinished or Restore. All state sits in one shared State, so Init has to come before
 * purchases and deliveries.
 */
#include "platform/services/StoreStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <span>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/services/StandInPanel.h"

namespace engine {

namespace {

struct Transaction {
  std::string id, storeId;
};

// One instance serves the whole process. pending and panel belong together while the player is
// being asked; unfinished mirrors the records on disk once loaded is set.
struct State {
  StoreStandIn::Listener* listener = nullptr;
  bool started = false;
  std::deque<StoreStandIn::Answer> script;
  std::optional<std::string> pending;  // store id of the purchase that waits
  std::string askingText;
  ObjectRef panel;
  std::vector<Transaction> unfinished;
  bool loaded = false;        // unfinished read from the file
  bool redelivered = false;   // this run's redelivery done
  int nextTransaction = 1;
  std::string lastTransaction;
  int purchases = 0;
};

State& S() {
  static State s;
  return s;
}

// Read anew at each purchase, so a changed setting counts from the next one. An unknown word is
// logged and treated as "ask".
StoreStandIn::Answer SettingsAnswer() {
  const std::string a = Settings::GetString("services.store.answer", "ask");
  if (a == "refuse") return StoreStandIn::Answer::Refuse;
  if (a == "never") return StoreStandIn::Answer::Never;
  if (a != "ask") spdlog::warn("purchase store (local stand-in): unknown answer setting, asking the player");
  return StoreStandIn::Answer::Ask;
}

// Where the records go when the data folder takes no writes: a store keeps
// them on its own side, whatever becomes of the game's folder.
std::filesystem::path SpareFile() { return Paths::ServicesDir() / StoreStandIn::kFileName; }

// Adds to the list and does not replace it, so two files can be read into one. A file that cannot
// be read adds nothing, and reading stops at a limit of 1 << 20 bytes.
void ReadTransactions(const std::filesystem::path& file, std::vector<Transaction>& out) {
  const auto bytes = Files::Read(file, 1 << 20);
  if (!bytes) return;
  const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!j.is_array()) {
    spdlog::warn("purchase store (local stand-in): {} is unreadable; no transactions kept", StoreStandIn::kFileName);
    return;
  }
  for (const auto& t : j) {
    // Rows with a missing or empty transaction or product are skipped; the rest of the file still
    // counts.
    if (!t.is_object() || t.value("transaction", "") == "" || t.value("product", "") == "") continue;
    Transaction tx{t["transaction"].get<std::string>(), t["product"].get<std::string>()};
    // The same transaction may stand in both files. The first one read wins, so a purchase is not
    // delivered twice from the two copies.
    if (std::none_of(out.begin(), out.end(), [&](const Transaction& o) { return o.id == tx.id; })) out.push_back(tx);
  }
}

// The store's own records, read once per run.
std::vector<Transaction>& Unfinished() {
  if (S().loaded) return S().unfinished;
  // Set before reading, so a missing or broken file is not tried again at every call.
  S().loaded = true;
  // Both places are read because an earlier run may have had to write to the spare file.
  ReadTransactions(StoreStandIn::File(), S().unfinished);
  ReadTransactions(SpareFile(), S().unfinished);
  return S().unfinished;
}

// Whole or not at all: the program may end at any moment.
void SaveUnfinished() {
  nlohmann::json j = nlohmann::json::array();
  // Going through Unfinished loads the old rows first; writing without them would overwrite
  // purchases an earlier run left behind.
  for (const auto& t : Unfinished()) j.push_back({{"transaction", t.id}, {"product", t.storeId}});
  const std::string text = j.dump() + "\n";
  std::string error;
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::error_code ec;
  // The data folder is tried at each save, so the records move back there as soon as it takes
  // writes again.
  if (Files::WriteWhole(StoreStandIn::File(), bytes, error)) {
    // Its rows are in the data folder again.
    if (std::filesystem::remove(SpareFile(), ec)) std::filesystem::remove(Paths::ServicesDir(), ec);
    return;
  }
  std::string spareError;
  // If this fails as well, the rows live only in memory and end with the program; the purchase
  // itself still goes on.
  if (Files::WriteWhole(SpareFile(), bytes, spareError)) {
    Log::WarnOnce("store.spare", "purchase store (local stand-in): the data folder takes no writes (" + error +
                                     "); its transactions are kept beside it");
    return;
  }
  Log::WarnOnce("store.write", "purchase store (local stand-in): cannot keep its transactions: " + spareError);
}

// The reference is asked first because the panel may already be gone. Calling this with no panel
// open does no harm.
void ClosePanel() {
  if (auto* p = S().panel.get()) GameObject::Destroy(p);
  S().panel = {};
  S().askingText.clear();
}

// Unique across launches, as a store's own transaction ids are.
const std::string& LaunchPrefix() {
  // Made once per process from two 32-bit random numbers, eight hex digits each: 16 characters and
  // the ending zero fit the 24-byte buffer.
  static const std::string prefix = [] {
    std::random_device rd;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%08x%08x", rd(), rd());
    return std::string(buf);
  }();
  return prefix;
}

// Builds ids such as "TX-" plus the 16-digit prefix plus "-1", with the last number counting up.
// The row has to be in the list before the callback, since the listener may call FinishTransaction
// from inside it and that must find the row.
void Complete(const std::string& storeId) {
  const std::string tx = "TX-" + LaunchPrefix() + "-" + std::to_string(S().nextTransaction++);
  // Kept before the game hears of it: paid is paid, whatever comes next.
  Unfinished().push_back({tx, storeId});
  SaveUnfinished();
  // Set before the callback, so the listener can already read it through LastTransaction.
  S().lastTransaction = tx;
  spdlog::info("purchase store (local stand-in): \"{}\" bought, transaction {}", storeId, tx);
  if (auto* l = S().listener) l->OnPurchaseCompleted(storeId, tx);
}

// Leaves no record: a failed purchase has no transaction to finish or deliver again.
void Fail(const std::string& storeId, const std::string& reason) {
  spdlog::info("purchase store (local stand-in): \"{}\" not bought: {}", storeId, reason);
  if (auto* l = S().listener) l->OnPurchaseFailed(storeId, reason);
}

// Ends the waiting purchase one way or the other.
void EndWaiting(bool bought) {
  // A second press, or a press when nothing was asked, ends here, so one purchase gets one
  // outcome.
  if (!S().pending) return;
  // Copied, because the reset on the next line destroys the stored text. Pending and panel are
  // cleared before the listener is called, so it may start another purchase from its callback.
  const std::string id = *S().pending;
  S().pending.reset();
  ClosePanel();
  if (bought) Complete(id);
  else Fail(id, "UserCancelled");
}

// Opens the panel and returns at once. The answer comes later through the buttons, which call the
// same PressBuy and PressCancel that code can call directly.
void Ask(const StoreStandIn::Product& p) {
  S().askingText = "Test store: buy " + p.title + " for " + p.price + "?";
  auto panel = standin::Open("StandIn_Store", {560, 420}, 150);
  standin::Label(panel.card, "Title", "TEST STORE", 36, {0, 140, 0}, Color{255, 210, 63, 255});
  auto* text = standin::Label(panel.card, "Question", S().askingText, 24, {0, 40, 0});
  text->SetWrapWidth(500);
  standin::Button(panel.card, "BT_StoreCancel", "ui/Button_Long_Orange", {200, 84}, {-115, -110, 0}, "CANCEL",
                  [] { StoreStandIn::PressCancel(); });
  standin::Button(panel.card, "BT_StoreBuy", "ui/Button_Long", {200, 84}, {115, -110, 0}, "BUY",
                  [] { StoreStandIn::PressBuy(); });
  // Kept so that ClosePanel can destroy the root, and the card, texts and buttons with it.
  S().panel = panel.root;
}

}  // namespace

std::filesystem::path StoreStandIn::File() { return Paths::DataDir() / kFileName; }

bool StoreStandIn::Init(Listener* listener) {
  // The pointer is not owned. The listener has to live until another Init or a Reset replaces it;
  // with null, outcomes are only logged.
  S().listener = listener;
  S().started = Settings::GetBool("services.store.starts", true);
  spdlog::info("purchase store (local stand-in): {}", S().started ? "started" : "failed to start");
  return S().started;
}

// Finds nothing before a successful Init, which is also how Purchase refuses while the store is
// not started. A product without a title shows its store id, and one without a price shows an
// empty text.
std::optional<StoreStandIn::Product> StoreStandIn::FindProduct(const std::string& storeId) {
  const auto* all = Settings::Find("services.store.products");
  if (!S().started || !all || !all->is_object() || !all->contains(storeId)) return std::nullopt;
  const auto& p = (*all)[storeId];
  if (!p.is_object()) return std::nullopt;
  return Product{storeId, p.value("title", storeId), p.value("price", "")};
}

// True means the request was accepted, not that it was paid. With a scripted or refusing answer
// the listener is called before this returns; with Ask it is called after a button press.
bool StoreStandIn::Purchase(const std::string& storeId) {
  const auto product = FindProduct(storeId);
  if (!product) {
    spdlog::warn("purchase store (local stand-in): no product \"{}\"", storeId);
    return false;
  }
  if (S().pending) {
    spdlog::warn("purchase store (local stand-in): \"{}\" refused, \"{}\" waits for its answer", storeId, *S().pending);
    return false;
  }
  // Counts accepted requests only; unknown products and requests made while another waits have
  // returned by now.
  ++S().purchases;
  Answer answer = SettingsAnswer();
  // A scripted answer goes before the settings and is used up: after {Buy, Cancel}, the third
  // purchase follows the settings again.
  if (!S().script.empty()) {
    answer = S().script.front();
    S().script.pop_front();
  }
  switch (answer) {
    case Answer::Refuse: Fail(storeId, "PurchasingUnavailable"); return true;
    // pending stays unset here, so a purchase that gets no answer does not block the next one.
    case Answer::Never:
      spdlog::info("purchase store (local stand-in): \"{}\" asked; no answer will come", storeId);
      return true;
    case Answer::Buy: Complete(storeId); return true;
    case Answer::Cancel: Fail(storeId, "UserCancelled"); return true;
    case Answer::Ask: break;
  }
  S().pending = storeId;
  Ask(*product);
  return true;
}

void StoreStandIn::FinishTransaction(const std::string& transactionId) {
  auto& u = Unfinished();
  const auto end = std::remove_if(u.begin(), u.end(), [&](const Transaction& t) { return t.id == transactionId; });
  // An unknown or already finished id changes nothing and writes no file.
  if (end == u.end()) return;
  u.erase(end, u.end());
  SaveUnfinished();
}

std::vector<std::string> StoreStandIn::UnfinishedTransactions() {
  std::vector<std::string> ids;
  for (const auto& t : Unfinished()) ids.push_back(t.id);
  return ids;
}

namespace {
void DeliverLeft(const char* why) {
  // A copy: the listener finishes them as it goes.
  const std::vector<Transaction> left = Unfinished();
  for (const auto& t : left) {
    spdlog::info("purchase store (local stand-in): \"{}\" delivered again {}, transaction {}", t.storeId, why, t.id);
    if (auto* l = S().listener) l->OnPurchaseCompleted(t.storeId, t.id);
  }
}
}  // namespace

void StoreStandIn::DeliverUnfinished() {
  // A call made before the store has started does not use up the run's one delivery.
  if (!S().started || S().redelivered) return;
  // Set before delivering, so a listener that calls this again from its callback does not start a
  // second round.
  S().redelivered = true;
  DeliverLeft("after a restart");
}

bool StoreStandIn::Restore() {
  if (!S().started) return false;
  spdlog::info("purchase store (local stand-in): restore asked; {} unfinished", Unfinished().size());
  // Ignores the once-per-run mark, so each restore delivers again whatever is still unfinished.
  DeliverLeft("by a restore");
  return true;
}

// Both are tested because the panel object can be destroyed elsewhere while the purchase still
// waits.
bool StoreStandIn::Asking() { return S().pending.has_value() && S().panel.get(); }
std::string StoreStandIn::AskingText() { return S().askingText; }
void StoreStandIn::PressBuy() { EndWaiting(true); }
void StoreStandIn::PressCancel() { EndWaiting(false); }

void StoreStandIn::ScriptAnswers(std::deque<Answer> answers) { S().script = std::move(answers); }

// Calls the listener and touches no records, so the id may be one already finished, which tests
// the game's handling of repeats.
void StoreStandIn::DeliverAgain(const std::string& storeId, const std::string& transactionId) {
  spdlog::info("purchase store (local stand-in): \"{}\" delivered again, transaction {}", storeId, transactionId);
  if (auto* l = S().listener) l->OnPurchaseCompleted(storeId, transactionId);
}

// Takes the full path of a bought product, record and file included, without looking at the
// product list or at a purchase that waits.
std::string StoreStandIn::DeliverUnsolicited(const std::string& storeId) {
  Complete(storeId);
  return S().lastTransaction;
}

std::string StoreStandIn::LastTransaction() { return S().lastTransaction; }
int StoreStandIn::Purchases() { return S().purchases; }

// Clears memory, not the files: with loaded false again, the next use reads the saved transactions
// back, as a new launch would.
void StoreStandIn::Reset() {
  // The panel went with the engine's objects.
  S() = State{};
}

}  // namespace engine

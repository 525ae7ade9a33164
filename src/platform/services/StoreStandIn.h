#pragma once
// The in-app purchase store a desktop does not have. A purchase opens a
// confirmation panel of our own naming the product and its price ("Test
// store: buy 110 jewels for 4.99?"); only its Buy completes the purchase,
// Cancel fails it. It reports to its listener as a store would, keeps each
// completed transaction until the game finishes it, and logs what it was
// asked. Like a store's own records, the unfinished transactions outlive the
// program (store_transactions.json in the data folder, or beside it in
// Paths::ServicesDir while the data folder takes no writes): a purchase paid
// for while the game ended, or could not save, before crediting it is
// delivered again at the next start.
//
// Settings ("services.store"): "products" (store id -> {"title", "price"}),
// "answer" ("ask", the default; "refuse": every purchase fails at once;
// "never": no answer ever comes), "starts" (false: the store fails to start).
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StoreStandIn {
 public:
  struct Product {
    std::string storeId, title, price;
  };
  enum class Answer { Ask, Buy, Cancel, Refuse, Never };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnPurchaseCompleted(const std::string& storeId, const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& storeId, const std::string& reason) = 0;
  };

  // False when the store does not start; purchases then fail.
  static bool Init(Listener* listener);
  static std::optional<Product> FindProduct(const std::string& storeId);
  // False (and nothing opens) for an unknown product or while another
  // purchase waits for its answer.
  static bool Purchase(const std::string& storeId);
  // The game has credited it: the store forgets the transaction.
  static void FinishTransaction(const std::string& transactionId);
  static std::vector<std::string> UnfinishedTransactions();
  // Once the store has started: every transaction a previous run left
  // unfinished comes to the listener again, once in this run.
  static void DeliverUnfinished();
  // The player's restore: every transaction paid and not yet finished
  // comes to the listener again, at any time. False (nothing delivered)
  // while the store has not started.
  static bool Restore();
  static constexpr const char* kFileName = "store_transactions.json";
  // The records in the data folder.
  static std::filesystem::path File();

  // The confirmation panel.
  static bool Asking();
  static std::string AskingText();
  static void PressBuy();
  static void PressCancel();

  // Tests: how the next purchases are answered, in order (then the settings).
  static void ScriptAnswers(std::deque<Answer> answers);
  // A completion that comes again for a transaction, or one for a purchase
  // this run never asked for (a store's redelivery).
  static void DeliverAgain(const std::string& storeId, const std::string& transactionId);
  static std::string DeliverUnsolicited(const std::string& storeId);
  static std::string LastTransaction();
  static int Purchases();
  static void Reset();
};

}  // namespace engine

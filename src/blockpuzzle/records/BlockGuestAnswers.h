#pragma once
// The block game's own stand-in for its server, answering each request as
// the server's answer record, built from our block game data and the
// player's stored block state: the balances, item counts, best scores,
// stars and the last open stage. What it changes it keeps in the preference
// store, and in the block data tree the game holds, so the map shows it.
#include <optional>
#include <string>

#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/records/BlockRecords.h"

namespace blockpuzzle {

// What one purchase gives and costs: the offers the buy popup shows.
struct BlockOffer {
  const char* iid;
  int count;     // items given (moves for "3")
  bool forCoin;  // paid in coins, else in credit
  int price;
};

namespace BlockGuestAnswers {

// Our block game data with the stored state laid over it; nullopt, with a
// log line and the reason in why, when the data cannot be read.
std::optional<ZESTREL> GameInfo(std::string* why = nullptr);
ZESTREL_GameStart GameStart(const std::string& gid);
// A cleared stage opens the next one, pays the coins of this play's stars
// (in the answer's coin, the new balance) and its ranking row keeps the best
// score and the most stars; any other result is answered "fail".
ZESTREL_GameEnd GameEnd(const std::string& gid, const std::string& result, const std::string& score);
// One item of that id used: its count goes down by one, never below 0.
ZESTREL_Use_Item UseItem(const std::string& iid);
// nullopt when the id is not on offer or the balance does not cover it.
std::optional<ZESTREL_Exchange_Credit> ExchangeCredit(const std::string& target_item, const std::string& target_id);
const BlockOffer* FindOffer(const std::string& iid);
// A gem pack paid for at the store (cid its product): its gems added to the
// balance and kept; nullopt for a product that is no gem pack.
std::optional<ZESTREL_Buy_Credit> BuyCredit(const std::string& cid);

}  // namespace BlockGuestAnswers
}  // namespace blockpuzzle

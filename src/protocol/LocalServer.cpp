#include "protocol/LocalServer.h"

#include "platform/base/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "app/progress/GuestProgress.h"
#include "app/progress/SyncManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/PlayAnswerRecords.h"
#include "app/records/RecordDocument.h"
#include "platform/base/Log.h"
#include "platform/core/time/Clock.h"
#include "platform/services/SocialNetwork.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/GuestAnswers.h"
#include "protocol/InfoRequests.h"
#include "protocol/LocalRewards.h"
#include "protocol/ProtocolGame.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"
#include "app/records/RecordValue.h"

namespace {

using engine::SocialFriend;

// One answer a friend still owes: a message of a type, or ("key") a key for a gate.
struct Owed {
  long long at = 0;
  std::string type;
  std::string uid;
  std::string box;
};

struct State {
  bool loaded = false;
  std::string player;
  std::vector<Owed> owed;
  long long askedDay = -1;  // the last game day friends asked for help
  std::map<std::string, long long> thanked;  // friend -> day of their last thank-you gift
  std::map<std::string, long long> collected;  // friend -> day their coin bonus was last collected
  int invitesReached = 0;
};

State& S() {
  static State s;
  return s;
}

engine::SocialNetwork& Net() { return engine::SocialNetwork::Instance(); }

long long NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now().time_since_epoch()).count();
}
long long Today() { return NowSeconds() / 86400; }

std::string StateKey() { return std::string(LocalServer::StateKeyPrefix) + S().player; }

void Load() {
  const auto* me = Net().Player();
  const std::string id = me ? me->id : "";
  if (S().loaded && S().player == id) return;
  S() = State{};
  S().loaded = true;
  S().player = id;
  if (id.empty() || !engine::PlayerPrefs::HasKey(StateKey())) return;
  auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(StateKey()), nullptr, false);
  if (!j.is_object()) {
    spdlog::error("local server: the stored friends' answers are unreadable; starting afresh");
    return;
  }
  for (const auto& o : j.value("owed", nlohmann::json::array()))
    if (o.is_object())
      S().owed.push_back({o.value("at", 0LL), o.value("type", ""), o.value("uid", ""), o.value("box", "")});
  S().askedDay = j.value("asked_day", -1LL);
  for (auto [name, days] : {std::pair{"thanked", &S().thanked}, std::pair{"collected", &S().collected}})
    if (auto t = j.find(name); t != j.end() && t->is_object())
      for (const auto& [uid, day] : t->items())
        if (day.is_number_integer()) (*days)[uid] = day.get<long long>();
}

void Store() {
  nlohmann::json owed = nlohmann::json::array();
  for (const auto& o : S().owed) owed.push_back({{"at", o.at}, {"type", o.type}, {"uid", o.uid}, {"box", o.box}});
  nlohmann::json j{
      {"owed", owed}, {"asked_day", S().askedDay}, {"thanked", S().thanked}, {"collected", S().collected}};
  engine::PlayerPrefs::SetString(StateKey(), j.dump());
  engine::PlayerPrefs::Save();
}

std::string Field(const engine::HttpFields& form, const std::string& name) {
  for (const auto& [k, v] : form)
    if (k == name) return v;
  return "";
}

// A friend who has the game: only they answer what they are sent or asked.
const SocialFriend* Player(const std::string& id) {
  const SocialFriend* f = Net().FindFriend(id);
  return f && f->plays ? f : nullptr;
}

std::vector<const SocialFriend*> Players() {
  std::vector<const SocialFriend*> out;
  for (const auto& f : Net().Friends())
    if (f.plays) out.push_back(&f);
  return out;
}

// The friends a request dialog reached: {"to": [ids]}, or the form the key
// send makes of it, "id=box&id=box"; friends only.
std::vector<std::string> Recipients(const std::string& recvURL) {
  std::vector<std::string> ids;
  auto j = nlohmann::json::parse(recvURL, nullptr, false);
  if (j.is_object() && j.contains("to") && j["to"].is_array()) {
    for (const auto& id : j["to"])
      if (id.is_string() && Net().FindFriend(id.get<std::string>())) ids.push_back(id.get<std::string>());
    return ids;
  }
  if (!j.is_discarded()) return ids;
  for (std::size_t start = 0; start < recvURL.size();) {
    const auto amp = recvURL.find('&', start);
    const std::string pair = recvURL.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    const std::string id = pair.substr(0, pair.find('='));
    if (!id.empty() && Net().FindFriend(id)) ids.push_back(id);
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return ids;
}

void Owe(const std::string& type, const std::string& uid, const std::string& box = "") {
  if (!Player(uid)) return;  // without the game there is nobody to answer
  // A friend answers one ask of a kind once; asking again while they are due adds nothing.
  for (const auto& o : S().owed)
    if (o.type == type && o.uid == uid && o.box == box) return;
  S().owed.push_back({NowSeconds() + LocalServer::AnswerDelaySeconds, type, uid, box});
}

WX_MESSAGE Message(const std::string& type, const SocialFriend& f, const std::string& box = "") {
  WX_MESSAGE m;
  m.type = type;
  m.senduid = f.id;
  m.recvuid = S().player;
  m.fb_name = f.name;
  m.fb_fname = f.name.substr(0, f.name.find(' '));
  m.fb_imgsrc = f.picture.string();
  if (!box.empty()) m.target_box = box;
  return m;
}

bool HasMessage(const WOBBLIX& tree, const std::string& type, const std::string& uid) {
  if (!tree.MESSAGEINFO || !tree.MESSAGEINFO->MESSAGEs) return false;
  for (const auto& m : *tree.MESSAGEINFO->MESSAGEs)
    if (m.type == type && m.senduid == uid) return true;
  return false;
}

void AddMessage(WOBBLIX& tree, WX_MESSAGE m) {
  if (!tree.MESSAGEINFO) tree.MESSAGEINFO.emplace();
  auto& list = tree.MESSAGEINFO->MESSAGEs;
  if (!list) list.emplace();
  list->push_back(std::move(m));
}

// A friend's key for the gate: a key sender, at most the gate's three, once each.
bool AddKeySender(WOBBLIX& tree, const std::string& box, const std::string& uid) {
  if (!tree.TBOXINFO || !tree.TBOXINFO->TBOXs) return false;
  for (auto& gate : *tree.TBOXINFO->TBOXs) {
    if (gate.tid != box) continue;
    if (gate.opened == "true") return false;
    if (!gate.KEYSENDERs) gate.KEYSENDERs.emplace();
    auto& senders = gate.KEYSENDERs->SENDERs;
    if (!senders) senders.emplace();
    if (senders->size() >= 3) return false;
    for (const auto& s : *senders)
      if (s.uid == uid) return false;
    WX_SENDER sender;
    sender.uid = uid;
    senders->push_back(sender);
    return true;
  }
  return false;
}

// The friends' own asks of a new game day: one asks for a life, one for a
// key, one for a booster, and one sends coins, taking turns day by day.
void DailyAsks(WOBBLIX& tree) {
  const auto friends = Players();
  const long long day = Today();
  // Only a later day: a clock set back brings no second round of asks and gifts.
  if (friends.empty() || S().askedDay >= day) return;
  S().askedDay = day;
  const std::size_t n = friends.size();
  const char* kinds[] = {"request", "key_request", "booster_request", "coin"};
  for (std::size_t k = 0; k < 4 && k < n + 3; ++k) {
    const SocialFriend& f = *friends[(static_cast<std::size_t>(day) + k) % n];
    if (HasMessage(tree, kinds[k], f.id)) continue;
    const int friendGate = std::max(0, (f.level - 1) / 10);
    AddMessage(tree, Message(kinds[k], f, k == 1 ? std::to_string(friendGate) : ""));
  }
  Store();
}

// A friend last seen a week or more ago may help in a stage; the others play daily.
std::string LastSeen(std::size_t index) {
  const long long days = index % 2 == 0 ? 8 + static_cast<long long>(index) : 0;
  const auto t = engine::Clock::Now() - std::chrono::hours(24 * days + 1);
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// Each friend's coin bonus waits every other day, half the friends one day
// and half the next, until it is collected.
bool BonusWaits(std::size_t index, const std::string& uid) {
  const long long day = Today();
  return (day + static_cast<long long>(index)) % 2 == 0 && S().collected[uid] < day;
}

int StarSum(const SocialFriend& f) {
  int sum = 0;
  for (int s : f.stars) sum += s;
  return sum;
}

}  // namespace

int LocalServer::RankScore(int starPoint1, int starPoint2, int starPoint3, const std::string& uid, int stars) {
  const int points[4] = {0, starPoint1, starPoint2, starPoint3};
  const int at = points[std::clamp(stars, 0, 3)];
  const int next = stars >= 3 ? at + at / 4 + 1000 : points[stars + 1];
  unsigned spread = 0;
  for (char c : uid) spread = spread * 31 + static_cast<unsigned char>(c);
  return at + static_cast<int>(spread % static_cast<unsigned>(std::max(1, next - at)));
}

namespace {

int RankScore(const WX_GAME& stage, const std::string& uid, int stars) {
  return LocalServer::RankScore(ParseLenient(stage.star_point_1), ParseLenient(stage.star_point_2),
                                ParseLenient(stage.star_point_3), uid, stars);
}

// The friends and each stage's ranking: the friends who reached it and the player.
// The player's own best score on a stage, as the game recorded it, when it has.
std::optional<std::string> KeptBest(const WX_GAME& stage, const std::string& myId) {
  if (!stage.RANKINFO || !stage.RANKINFO->RANKs) return std::nullopt;
  for (const auto& r : *stage.RANKINFO->RANKs)
    if (r.uid == myId && r.best_score) return r.best_score;
  return std::nullopt;
}

// The friends who play and each stage's ranking, and the friends to invite.
void AddFriendsAndRanks(WOBBLIX& tree, ProtocolGame& game) {
  const auto* me = Net().Player();
  const auto friends = Players();
  tree.uid = me->id;
  tree.fb_name = me->name;
  tree.friends_count = std::to_string(friends.size());
  if (!tree.FRIENDSINFO) tree.FRIENDSINFO.emplace();
  auto& rows = tree.FRIENDSINFO->FRIENDSs.emplace();
  for (std::size_t i = 0; i < friends.size(); ++i) {
    const auto& f = *friends[i];
    WX_FRIENDS r;
    r.uid = f.id;
    r.fb_name = f.name;
    r.fb_fname = f.name.substr(0, f.name.find(' '));
    r.fb_imgsrc = f.picture.string();
    r.game_level = std::to_string(f.level);
    r.star_point = std::to_string(StarSum(f));
    r.level_zone = std::to_string(std::max(1, (f.level - 1) / 10 + 1));
    r.wdate = LastSeen(i);
    r.sendable = "true";
    r.waiting = BonusWaits(i, f.id) ? "0" : "-1";
    rows.push_back(std::move(r));
  }
  // The player stands among them, as the board ranks everyone.
  {
    WX_FRIENDS r;
    r.uid = me->id;
    r.fb_name = me->name;
    r.fb_fname = me->name.substr(0, me->name.find(' '));
    r.game_level = std::to_string(game.GameLevel());
    int stars = 0;
    const int stages = tree.GAMEINFO && tree.GAMEINFO->GAMEs ? static_cast<int>(tree.GAMEINFO->GAMEs->size()) : 0;
    for (int n = 1; n <= stages; ++n) stars += game.GetStarCount(n);
    r.star_point = std::to_string(stars);
    r.level_zone = tree.level_zone;
    r.wdate = LastSeen(0);
    r.sendable = "false";
    r.waiting = "-1";
    rows.push_back(std::move(r));
  }
  // Best first, by stage level and then stars, as the board expects them.
  std::stable_sort(rows.begin(), rows.end(), [](const WX_FRIENDS& a, const WX_FRIENDS& b) {
    const int la = ParseLenient(a.game_level), lb = ParseLenient(b.game_level);
    return la != lb ? la > lb : ParseLenient(a.star_point) > ParseLenient(b.star_point);
  });
  // The friends without the game are the ones to invite; the shipped list is
  // nobody's friend.
  tree.INVITEINFO.reset();
  for (const auto& f : Net().Friends()) {
    if (f.plays) continue;
    if (!tree.INVITEINFO) tree.INVITEINFO.emplace().INVITEs.emplace();
    WX_Invite inv;
    inv.uid = f.id;
    inv.first_name = f.name;
    tree.INVITEINFO->INVITEs->push_back(std::move(inv));
  }
  if (!tree.GAMEINFO || !tree.GAMEINFO->GAMEs) return;
  for (auto& stage : *tree.GAMEINFO->GAMEs) {
    const int gid = ParseLenient(stage.gid);
    std::vector<WX_RANK> ranks;
    auto row = [&](const std::string& uid, int stars, std::string score) {
      WX_RANK r;
      r.uid = uid;
      r.gid = stage.gid;
      r.star_point = std::to_string(stars);
      r.best_score = std::move(score);
      ranks.push_back(std::move(r));
    };
    for (const auto* f : friends)
      if (gid < f->level || f->StarsOf(gid) > 0) {
        const int stars = std::max(1, f->StarsOf(gid));
        row(f->id, stars, std::to_string(RankScore(stage, f->id, stars)));
      }
    // A stage shows its best ten: a crowd of friends sends only its best.
    const auto score = [](const WX_RANK& r) { return ParseLenient(r.best_score); };
    if (ranks.size() > LocalServer::RankRowsPerStage) {
      std::partial_sort(ranks.begin(), ranks.begin() + LocalServer::RankRowsPerStage, ranks.end(),
                        [&](const WX_RANK& a, const WX_RANK& b) { return score(a) > score(b); });
      ranks.resize(LocalServer::RankRowsPerStage);
    }
    // The player's best as the game recorded it; a guess from the stars only
    // for a stage played before scores were kept.
    if (const int mine = game.GetStarCount(gid); mine > 0)
      row(me->id, mine, KeptBest(stage, me->id).value_or(std::to_string(RankScore(stage, me->id, mine))));
    if (ranks.empty()) continue;
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i].hid = std::to_string(i + 1);
    if (!stage.RANKINFO) stage.RANKINFO.emplace();
    stage.RANKINFO->RANKs = std::move(ranks);
  }
}

// The game data as the server sends it at login: the shipped data with the
// social player's progress, friends, rankings and messages.
std::optional<std::string> GameInfo(ProtocolGame& game) {
  // What the running game changed comes back in the answer.
  GuestProgress::Store();
  auto tree = SyncManager::GetGameInfoFile();
  if (!tree || !SyncManager::ApplyGuestPatches(*tree)) return std::nullopt;
  GuestProgress::Restore(*tree);
  AddFriendsAndRanks(*tree, game);
  DailyAsks(*tree);
  LocalRewards::LayOver(*tree, S().player);
  return WriteRecordDocument(*tree);
}

// Lives or boosters sent: friends thank once a day (a later one than their
// last thanks), or answer what they asked.
void Sent(WOBBLIX* tree, const std::string& sendtype, const std::vector<std::string>& ids) {
  for (const auto& id : ids) {
    if (sendtype == "booster") {
      Owe("booster_respond", id);
    } else if (sendtype == "life" && tree && HasMessage(*tree, "request", id)) {
      Owe("response", id);
    } else if (S().thanked[id] < Today()) {
      S().thanked[id] = Today();
      Owe("coin", id);
    }
  }
}

std::string Empty() { return std::string("<?xml version=\"1.0\"?><") + RecordDocument::kRootName + "/>"; }

// An invite reaches the friends who have not the game yet.
std::optional<std::string> Invite(const engine::HttpFields& form) {
  int reached = 0;
  for (const auto& id : Recipients(Field(form, "recvURL")))
    if (!Player(id)) ++reached;
  S().invitesReached += reached;
  spdlog::info("local server: an invite reached {} friends", reached);
  return Empty();
}

// A friend's coin bonus, once, while it waits.
std::optional<std::string> CollectBonus(const engine::HttpFields& form) {
  const std::string uid = Field(form, "target_uid");
  QUENLOR_Collect_Friend_Bonus b;
  b.collect_reward = "0";
  const auto friends = Players();
  for (std::size_t i = 0; i < friends.size(); ++i) {
    if (friends[i]->id != uid) continue;
    if (BonusWaits(i, uid)) {
      S().collected[uid] = Today();
      Store();
      b.collect_reward = std::to_string(LocalServer::FriendBonusCoins);
    }
    break;
  }
  if (b.collect_reward == "0") spdlog::info("local server: no coin bonus waits from that friend");
  return WriteRecordDocument(b);
}

std::optional<std::string> ItemSend(ProtocolGame& game, const engine::HttpFields& form) {
  const std::string sendtype = Field(form, "sendtype");
  const auto ids = Recipients(Field(form, "recvURL"));
  if (sendtype == "life_request") {
    for (const auto& id : ids) Owe("normal", id);
  } else {
    Sent(game.Tree(), sendtype, ids);
  }
  Store();
  return Empty();
}

std::optional<std::string> KeyRequest(const engine::HttpFields& form) {
  const std::string box = Field(form, "tid");
  for (const auto& id : Recipients(Field(form, "recvURL"))) Owe("key", id, box);
  Store();
  return Empty();
}

std::optional<std::string> BoosterSend(ProtocolGame& game, const engine::HttpFields& form) {
  const std::string sendtype = Field(form, "sendtype");
  const auto ids = Recipients(Field(form, "recvURL"));
  if (sendtype == "booster_request") {
    for (const auto& id : ids) Owe("booster_respond", id);
    Store();
  }
  QUENLOR_Action_Booster_Send a;
  a.coin = std::to_string(game.Coin());
  a.jewel = std::to_string(game.Jewel());
  return WriteRecordDocument(a);
}

std::optional<std::string> AcceptGift(ProtocolGame& game, const engine::HttpFields& form) {
  QUENLOR_Accept_Gift a;
  int added = 0;
  if (Field(form, "message_type") == "coin" && game.Tree()) {
    std::set<std::string> uids;
    const std::string list = Field(form, "uids");
    for (std::size_t start = 0; start <= list.size();) {
      const auto comma = list.find(',', start);
      uids.insert(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (const auto& info = game.Tree()->MESSAGEINFO; info && info->MESSAGEs)
      for (const auto& m : *info->MESSAGEs)
        if (m.type == "coin" && m.senduid && uids.count(*m.senduid)) added += LocalServer::GiftCoins;
  }
  a.uid = S().player;
  a.add_coin = std::to_string(added);
  a.coin = std::to_string(game.Coin() + added);
  a.jewel = std::to_string(game.Jewel());
  return WriteRecordDocument(a);
}

std::optional<std::string> BoosterAccept(ProtocolGame& game) {
  QUENLOR_Action_Booster_Accept a;
  a.coin = std::to_string(game.Coin());
  a.jewel = std::to_string(game.Jewel());
  return WriteRecordDocument(a);
}

std::optional<std::string> CheckFreeKey(ProtocolGame& game) {
  WOBBLIX_CheckFreeKey a;
  a.uid = S().player;
  if (const WOBBLIX* tree = game.Tree()) a.TBOXINFO = tree->TBOXINFO;
  return WriteRecordDocument(a);
}

}  // namespace

bool LocalServer::Active() {
  return ProtocolEnv::Game().CurrentGameState() == PlayMode::Facebook && Net().LoggedIn();
}

std::string LocalServer::VersionAnswer() {
  // "1": this version is current. A setting gives other answers, so the
  // update notices can be seen through the real start-up.
  QUENLOR_Version v;
  v.version_check = engine::Settings::GetString("protocol.local_version.version_check", "1");
  v.force_update = engine::Settings::GetString("protocol.local_version.force_update", "0");
  return WriteRecordDocument(v);
}

bool LocalServer::IsVersionCheck(const std::string& apiURL) { return apiURL.find("m_xml_version") != std::string::npos; }

std::optional<std::string> LocalServer::Answer(const std::string& apiURL, const engine::HttpFields& form) {
  if (IsVersionCheck(apiURL)) return VersionAnswer();
  Load();
  auto& game = ProtocolEnv::Game();
  const std::string endpoint = ProtocolLog::Endpoint(apiURL);
  auto is = [&](const char* name) { return apiURL.find(name) != std::string::npos; };
  if (is("m_xml_gameinfo")) return GameInfo(game);
  if (is("m_action_item_send")) return ItemSend(game, form);
  if (is("m_action_key_request")) return KeyRequest(form);
  if (is("m_action_key_send")) {
    // Keys sent for friends' asks: a thank-you, once a day.
    Sent(game.Tree(), "key", Recipients(Field(form, "recvURL")));
    Store();
    return Empty();
  }
  if (is("m_action_booster_send")) return BoosterSend(game, form);
  if (is("m_action_booster_accept")) return BoosterAccept(game);
  if (is("m_xml_accept_gift")) return AcceptGift(game, form);
  if (is("m_invite")) return Invite(form);
  if (is("m_xml_collect_friend_bonus")) return CollectBonus(form);
  if (is("m_xml_check_free_key")) return CheckFreeKey(game);
  if (is("m_xml_daily_card"))
    return LocalRewards::DailyCard(game, form, Protocol_Daily_Card::SendGameObjectName, S().player);
  if (is("m_xml_save_log")) return Empty();
  spdlog::info("local server: no answer for {}", endpoint);
  return std::nullopt;
}

void LocalServer::LayOverLogin(WOBBLIX& tree) {
  if (!Active()) return;
  Load();
  AddFriendsAndRanks(tree, ProtocolEnv::Game());
  DailyAsks(tree);
  LocalRewards::LayOver(tree, S().player);
}

void LocalServer::Update() {
  if (!Active()) return;
  Load();
  if (WOBBLIX* tree = ProtocolEnv::Game().Tree()) LocalRewards::Update(*tree, S().player);
  if (S().owed.empty()) return;
  const long long now = NowSeconds();
  WOBBLIX* tree = ProtocolEnv::Game().Tree();
  if (!tree) return;
  bool changed = false, keys = false;
  for (auto it = S().owed.begin(); it != S().owed.end();) {
    if (it->at > now) {
      ++it;
      continue;
    }
    const SocialFriend* f = Net().FindFriend(it->uid);
    if (f && it->type == "key") {
      if (AddKeySender(*tree, it->box, f->id)) {
        spdlog::info("local server: a friend sent a key");
        keys = true;
      }
    } else if (f && !HasMessage(*tree, it->type, f->id)) {
      AddMessage(*tree, Message(it->type, *f));
      spdlog::info("local server: a friend's \"{}\" message came", it->type);
    }
    it = S().owed.erase(it);
    changed = true;
  }
  if (!changed) return;
  Store();
  GuestProgress::Store();
  engine::PlayerPrefs::Save();
  // The map's badge shows what came.
  ProtocolHost::Send("WX_Popup_MessageCenter", "RefreshBadge");
  // The gate counts its keys again.
  if (keys) ProtocolHost::Send("KeyboxManager", "CheckView");
}

int LocalServer::PendingAnswers() {
  Load();
  return static_cast<int>(S().owed.size());
}

int LocalServer::InvitesReached() { return S().invitesReached; }

void LocalServer::Reset() {
  S() = State{};
  LocalRewards::Reset();
}

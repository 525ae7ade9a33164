#pragma once
// The game server of the local social mode. While the social stand-in is
// logged in, every form the request classes post is answered here, in the
// server's own answer records, from the profile's friends, the game data and
// the player's stored state; requests with a guest answer never post (the
// guest answer serves both modes). Friends answer asks after a short game
// time: lives asked bring a "normal" message, keys asked make the friend a
// key sender of the gate, and so on, so that every kind of message turns up.
//
// What the friends still owe is kept in the preferences, so a restart loses
// none of it.
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"

struct WOBBLIX;

class LocalServer {
 public:
  // Seconds of game time before a friend answers.
  static constexpr int AnswerDelaySeconds = 60;
  // Coins in one friend's coin gift and in a friend's bonus.
  static constexpr int GiftCoins = 100;
  static constexpr int FriendBonusCoins = 50;
  static constexpr const char* StateKeyPrefix = "SocialServer_";
  // Friends' rows a stage's ranking brings at most, the best ones.
  static constexpr std::size_t RankRowsPerStage = 30;

  // The local social mode: social play with the stand-in logged in.
  static bool Active();

  // The answer to a form posted to an endpoint ("m_xml_gameinfo.php");
  // nullopt for an endpoint this server does not have, which fails the
  // request at once.
  static std::optional<std::string> Answer(const std::string& apiURL, const engine::HttpFields& form);
  // The version check's answer, in every mode: the settings'
  // "protocol.local_version" ("version_check", "1"; "force_update", "0").
  static std::string VersionAnswer();
  static bool IsVersionCheck(const std::string& apiURL);

  // The login's friends, rankings and the friends' asks of the day laid over
  // the game data built at start-up, as a kept session would bring them.
  static void LayOverLogin(WOBBLIX& tree);

  // Friends' answers that are due go into the game data (messages, key
  // senders); the scene is told so the message badge follows.
  static void Update();

  // A friend's best score on a stage of these star points: one that earns
  // these stars and sits below the next, a little different for each player.
  static int RankScore(int starPoint1, int starPoint2, int starPoint3, const std::string& uid, int stars);

  // How many friend answers are still to come (tests and the bot).
  static int PendingAnswers();
  // Friends that invites reached in this run (tests and the bot).
  static int InvitesReached();
  // Forgets the in-memory state (tests); the stored state stays.
  static void Reset();
};

#pragma once
// The board's vocabulary: piece types, colours, magic kinds, under-layer marks
// and the two-character level codes that a stage record uses for each cell.
#include <string_view>

struct WX_DefType {
  enum class JUBBET_TYPE : int {
    EMPTY_1 = 0,  // no cell
    EMPTY_2 = 1,  // an empty playing cell
    NORMAL = 2,
    NORMAL_MAGIC = 3,       // load only
    NORMAL_MAGIC_LAND = 4,  // load only
    NORMAL_MAGIC_PORT = 5,  // load only
    TARGET = 6,
    BRING = 7,
    TARGET_BG_1 = 8,   // load only
    TARGET_BG_2 = 9,   // load only
    TARGET_BG_3 = 10,  // load only
    ICE = 11,
    CHAMELEON = 12,
    MOLD_1 = 13,
    MOLD_2 = 14,
    MOLD_3 = 15,
    SNOW_BOMB = 16,
    SNOW_MAN = 17,
    TIME_BOMB = 18,
    TOUCH_BOMB = 19,
    ROTATOR = 20,
    BACTERIA = 21,
    BACTERIADISH = 22,
    TARGET_SHIELD_1 = 23,
    TARGET_SHIELD_2 = 24,
    TARGET_SHIELD_3 = 25,
    RAINBOW = 26,
    CANDYDISH = 27,
    CHEESE = 28,
    HALFCHEESE = 29,  // load only
    INK = 30,
    SNOW = 31,
    WARP_IN = 32,
    WARP_OUT = 33,
    NINJA = 34,
    SPIDER_WEB = 35,
    GHOST = 36,
    TIME_NORMAL = 37,
    SNOWICE = 38,
    BUTTERFLY = 39,
    BUTTERFLY_DESTROY = 40,
    CANNON_3 = 41,
    CANNON_2 = 42,
    SPIDER = 43,
    TARGET_BG_1_SPIDER = 44,  // load only
    TARGET_BG_2_SPIDER = 45,  // load only
    TARGET_BG_3_SPIDER = 46,  // load only
  };

  // 1..7 are line colours; 98..110 say what stands on a chocolate cell (100
  // also marks obstacles without a colour); 111..114 give a cannon's facing.
  enum class JUBBET_COLOR : int {
    RANDOM = 0,
    RED = 1,
    YELLOW = 2,
    ORANGE = 3,
    GREEN = 4,
    PURPLE = 5,
    BLUE = 6,
    BLACK = 7,
    RAINBOW = 97,
    MOLD_1 = 98,
    SNOW = 99,
    NONE = 100,
    BACTERIA = 101,
    MOLD_2 = 102,
    CHEESE = 103,
    SNOWICE = 104,
    SPIDER_WEB_JUBBET = 105,
    MOLD_3 = 106,
    BUTTERFLY = 107,
    NORMAL_MAGIC = 108,
    NORMAL_MAGIC_LAND = 109,
    NORMAL_MAGIC_PORT = 110,
    CANON_UP = 111,
    CANON_RIGHT = 112,
    CANON_DOWN = 113,
    CANON_LEFT = 114,
  };

  enum class JUBBET_MAGIC : int { NORMAL = 0, HORIZONTAL = 1, VERTICAL = 2, CROSS = 3 };
  enum class JUBBET_BG_TYPE : int { NONE = 0, WARP_IN = 1, WARP_OUT = 2 };
  // Shots run up, down, left, right; cannon colours run up, right, down, left.
  enum class CANNON_SHOOT_TYPE : int { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
  enum class DESTROY_TYPE : int { NORMAL = 0, MAGICJUBBET = 1 };
  enum class TARGET_CHOCOLATE : int { NORMAL = 0, CHOCOLATE_1 = 1, CHOCOLATE_2 = 2, CHOCOLATE_3 = 3 };
  enum class MESSAGECENTER_ITEM_TYPE : int {
    GIVE_LIFE = 0,
    RECV_LIFE = 1,
    ACCEPTRECV_LIFE = 2,
    ACCEPTRECV_BOOST = 3,
    SEND_COIN = 4,
    REQ_LIFE = 5,
    REQ_KEY = 6,
    REQ_BOOST = 7,
  };

  // Level codes matched on the first character of a cell code.
  static constexpr std::string_view JUBBET_TYPE_NORMAL = "0";
  static constexpr std::string_view JUBBET_TYPE_TARGET_BG_1 = "1";
  static constexpr std::string_view JUBBET_TYPE_TARGET_BG_2 = "9";
  static constexpr std::string_view JUBBET_TYPE_TARGET_BG_3 = "!";
  static constexpr std::string_view JUBBET_TYPE_ICE = "2";
  static constexpr std::string_view JUBBET_TYPE_CHAMELEON = "3";
  static constexpr std::string_view JUBBET_TYPE_WARP_IN = "4";
  static constexpr std::string_view JUBBET_TYPE_WARP_OUT = "5";
  static constexpr std::string_view JUBBET_TYPE_TIMEJUBBET = "6";
  static constexpr std::string_view JUBBET_TYPE_SNOWICE = "7";
  static constexpr std::string_view JUBBET_TYPE_SPIDER_WEB = "8";
  static constexpr std::string_view JUBBET_TYPE_BUTTERFLY = "(";
  static constexpr std::string_view JUBBET_TYPE_HALFCHEESE = "#";
  static constexpr std::string_view JUBBET_TYPE_NORMAL_MAGIC = "@";
  static constexpr std::string_view JUBBET_TYPE_NORMAL_MAGIC_LAND = "$";
  static constexpr std::string_view JUBBET_TYPE_NORMAL_MAGIC_PORT = "%";
  static constexpr std::string_view JUBBET_TYPE_CANNON = ")";

  // Level codes matched as the whole code ("d0" is matched as a beginning,
  // which for two-character codes is the same).
  static constexpr std::string_view JUBBET_EMPTY_1 = "XA";
  static constexpr std::string_view JUBBET_EMPTY_2 = "XB";
  static constexpr std::string_view JUBBET_TYPE_TARGET = "TT";
  static constexpr std::string_view JUBBET_TYPE_BRING = "TD";
  static constexpr std::string_view JUBBET_TYPE_MOLD_1 = "c0";
  static constexpr std::string_view JUBBET_TYPE_MOLD_2 = "r0";
  static constexpr std::string_view JUBBET_TYPE_MOLD_3 = "s0";
  static constexpr std::string_view JUBBET_TYPE_SNOW_BOMB = "d0";
  static constexpr std::string_view JUBBET_TYPE_SNOW_MAN = "e0";
  static constexpr std::string_view JUBBET_TYPE_TIME_BOMB = "f0";
  static constexpr std::string_view JUBBET_TYPE_TOUCH_BOMB = "g0";
  static constexpr std::string_view JUBBET_TYPE_ROTATOR = "h0";
  static constexpr std::string_view JUBBET_TYPE_BACTERIA = "i0";
  static constexpr std::string_view JUBBET_TYPE_BACTERIADISH = "j0";
  static constexpr std::string_view JUBBET_TYPE_TARGET_SHIELD_1 = "T2";
  static constexpr std::string_view JUBBET_TYPE_TARGET_SHIELD_2 = "T3";
  static constexpr std::string_view JUBBET_TYPE_TARGET_SHIELD_3 = "T4";
  static constexpr std::string_view JUBBET_TYPE_RAINBOW = "k0";
  static constexpr std::string_view JUBBET_TYPE_CANDYDISH = "l0";
  static constexpr std::string_view JUBBET_TYPE_CHEESE = "m0";
  static constexpr std::string_view JUBBET_TYPE_INK = "n0";
  static constexpr std::string_view JUBBET_TYPE_SNOW = "o0";
  static constexpr std::string_view JUBBET_TYPE_NINJA = "p0";
  static constexpr std::string_view JUBBET_TYPE_GHOST = "q0";
  static constexpr std::string_view JUBBET_TYPE_BG1_SPIDER = "1^";
  static constexpr std::string_view JUBBET_TYPE_BG2_SPIDER = "9^";
  static constexpr std::string_view JUBBET_TYPE_BG3_SPIDER = "!^";
  static constexpr std::string_view JUBBET_TYPE_SPIDER = "^0";

  // Second character after ")".
  static constexpr std::string_view CANNON_3TURN_ARROW_UP = "0";
  static constexpr std::string_view CANNON_3TURN_ARROW_RIGHT = "1";
  static constexpr std::string_view CANNON_3TURN_ARROW_DOWN = "2";
  static constexpr std::string_view CANNON_3TURN_ARROW_LEFT = "3";
  static constexpr std::string_view CANNON_2TURN_ARROW_UP = "4";
  static constexpr std::string_view CANNON_2TURN_ARROW_RIGHT = "5";
  static constexpr std::string_view CANNON_2TURN_ARROW_DOWN = "6";
  static constexpr std::string_view CANNON_2TURN_ARROW_LEFT = "7";

  // First character of a background code.
  static constexpr std::string_view JUBBETBG_TYPE_WARP_IN = "4";
  static constexpr std::string_view JUBBETBG_TYPE_WARP_OUT = "5";

  // Values of a stage record's mission field.
  static constexpr std::string_view CLEAR_TYPE_SCORE = "1";
  static constexpr std::string_view CLEAR_TYPE_TGTBRK = "3";
  static constexpr std::string_view CLEAR_TYPE_TGTDRP = "5";
  static constexpr std::string_view CLEAR_TYPE_QUOTA = "9";
};

#pragma once
// The bot's own checks, run by `tool_bot --selftest` (gtest arguments pass on).
namespace bot {
int RunSelfTest(int argc, char** argv);
}

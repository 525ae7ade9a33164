/*
 * Reads a text script of input events and feeds them to Input ahead of the frames they name. Load
 * passes a file's text to Parse, which checks each line and sorts the events by frame. Install
 * feeds in list order and stops at the first event that is not yet due, so it relies on that sort.
 */
#include "platform/core/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/input/Input.h"

namespace engine {

bool InputScript::Parse(std::string_view text, std::vector<ScriptedEvent>& out, std::string& error) {
  std::istringstream in{std::string(text)};
  std::string line;
  int lineNo = 0;
  // Collected apart from out, so a bad line leaves the caller's list as it was.
  std::vector<ScriptedEvent> events;
  while (std::getline(in, line)) {
    ++lineNo;
    // Cut before the line is read, so a # within typed text ends that text too.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string first;
    if (!(ls >> first)) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    ScriptedEvent ev;
    try {
      std::size_t used = 0;
      ev.frame = std::stoi(first, &used);
      // stoi stops at the first character that is no digit: "12x" yields 12 with used at 2, and
      // the length of 3 exposes the rest.
      if (used != first.size()) return fail("bad frame number \"" + first + "\"");
    } catch (...) {
      return fail("bad frame number \"" + first + "\"");
    }
    if (ev.frame < 1) return fail("frames start at 1");
    std::string kind;
    if (!(ls >> kind)) return fail("missing event kind");
    std::string rest;
    if (kind == "down" || kind == "move" || kind == "up") {
      float x = 0, y = 0;
      if (!(ls >> x >> y)) return fail("\"" + kind + "\" needs x and y");
      ev.event.type = kind == "down"   ? InputEvent::Type::PointerDown
                      : kind == "move" ? InputEvent::Type::PointerMove
                                       : InputEvent::Type::PointerUp;
      ev.event.position = {x, y};
      if (ls >> rest) return fail("unexpected \"" + rest + "\"");
      events.push_back(ev);
    } else if (kind == "key") {
      std::string key;
      if (!(ls >> key)) return fail("\"key\" needs a key name");
      if (ls >> rest) return fail("unexpected \"" + rest + "\"");
      ev.event.type = InputEvent::Type::KeyDown;
      ev.event.key = key;
      events.push_back(ev);
      // Both events carry the same frame, so the key counts as pressed in it but is no longer held
      // once they are dispatched.
      ev.event.type = InputEvent::Type::KeyUp;
      events.push_back(ev);
    } else if (kind == "text") {
      // The rest of the line, as a keyboard types it.
      std::string typed;
      std::getline(ls, typed);
      // With nothing but spaces the search returns npos, and the erase empties the string for the
      // check below.
      typed.erase(0, typed.find_first_not_of(' '));
      while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\r')) typed.pop_back();
      if (typed.empty()) return fail("\"text\" needs the text typed");
      ev.event.type = InputEvent::Type::Text;
      ev.event.key = typed;
      events.push_back(ev);
    } else {
      return fail("unknown event \"" + kind + "\"");
    }
  }
  // Stable, so events of one frame keep their script order and a down written before its up stays
  // first.
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  out = std::move(events);
  return true;
}

bool InputScript::Load(const std::filesystem::path& file, std::vector<ScriptedEvent>& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (!Parse(ss.str(), out, error)) {
    error = file.filename().string() + " " + error;
    return false;
  }
  return true;
}

void InputScript::Install(std::vector<ScriptedEvent> events) {
  auto list = std::make_shared<std::vector<ScriptedEvent>>(std::move(events));
  // Shared by the call below and the hook's copies of the lambda; with a position of its own, the
  // hook would feed the first events again.
  auto next = std::make_shared<std::size_t>(0);
  auto feedUpTo = [list, next](int frame) {
    while (*next < list->size() && (*list)[*next].frame <= frame) Input::Feed((*list)[(*next)++].event);
  };
  // The first frame's events go in before start-up; later ones after the
  // frame before theirs.
  feedUpTo(1);
  Engine::AddFrameHook([feedUpTo](int frame) { feedUpTo(frame + 1); });
}

}  // namespace engine

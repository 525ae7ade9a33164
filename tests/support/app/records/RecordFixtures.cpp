/*
 * Loads fixture texts and finds the first place where two XML documents differ. XmlDifference
 * parses both texts and hands their root elements to Compare, which walks the trees side by side,
 * depth first. An empty string travels back up as the sign of equality, and the first non-empty
 * one ends the walk.
 */
#include "app/records/RecordFixtures.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace records_test {

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(WOBBLIX_SOURCE_DIR) + "/tests/support/app/records/" + name, std::ios::binary);
  // EXPECT_TRUE marks the test failed but goes on, so a missing file gives the caller an empty
  // string.
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

std::string Compare(pugi::xml_node a, pugi::xml_node b, const std::string& path) {
  const std::string here = path + "/" + a.name();
  if (std::string(a.name()) != b.name()) return here + ": element " + b.name();
  pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
  // Attributes are paired by position, so the same ones in another order count as a difference.
  // For a value the message gives the path and the actual value: id 1 expected and id 2 found on
  // root a reads /a@id: "2".
  for (; x && y; x = x.next_attribute(), y = y.next_attribute()) {
    if (std::string(x.name()) != y.name()) return here + ": attribute " + x.name() + " vs " + y.name();
    if (std::string(x.value()) != y.value()) return here + "@" + x.name() + ": \"" + y.value() + "\"";
  }
  if (x) return here + ": missing attribute " + x.name();
  if (y) return here + ": extra attribute " + y.name();
  // Steps over nodes that are not elements, such as text and comments, so children are paired by
  // element alone.
  auto next = [](pugi::xml_node n) {
    while (n && n.type() != pugi::node_element) n = n.next_sibling();
    return n;
  };
  pugi::xml_node c = next(a.first_child()), d = next(b.first_child());
  for (; c && d; c = next(c.next_sibling()), d = next(d.next_sibling())) {
    if (auto diff = Compare(c, d, here); !diff.empty()) return diff;
  }
  if (c) return here + ": missing element " + c.name();
  if (d) return here + ": extra element " + d.name();
  return {};
}

}  // namespace

std::string XmlDifference(std::string_view expected, std::string_view actual) {
  pugi::xml_document a, b;
  if (!a.load_buffer(expected.data(), expected.size())) return "expected text is not XML";
  if (!b.load_buffer(actual.data(), actual.size())) return "actual text is not XML";
  return Compare(a.document_element(), b.document_element(), "");
}

}  // namespace records_test

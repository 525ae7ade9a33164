#pragma once
// Fixture documents of the record tests and a structural XML comparison.
#include <string>
#include <string_view>

namespace records_test {

// Text of a file under tests/support/app/records/ (fails the test when missing).
std::string ReadFixture(const std::string& name);

// Empty when both documents hold the same elements, attributes (in order)
// and values; otherwise the first difference as a path.
std::string XmlDifference(std::string_view expected, std::string_view actual);

}  // namespace records_test

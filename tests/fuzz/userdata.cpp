// module: app
// The stored "userdata" text into the balances. A text read in full is
// written back at the next save and must read back as the same record.
#include "FuzzSupport.h"
#include "app/prefs/UserData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = UserData::FromJson(fuzz::Text(data, size));
  const std::string saved = parsed.data.ToJson();
  auto again = UserData::FromJson(saved);
  if (!again.complete) fuzz::Fail("saved balances do not read back in full");
  if (again.data.ToJson() != saved) fuzz::Fail("saved balances read back as other balances");
  return 0;
}

// module: app/records
// Every server answer document into its record: the first byte picks the
// answer kind, the rest is the document.
#include <tuple>

#include "FuzzSupport.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/PlayAnswerRecords.h"
#include "app/records/RecordDocument.h"

namespace {
using Answers = std::tuple<QUENLOR_Exchange_Jewel, QUENLOR_Accept_Gift, QUENLOR_Open_Tbox, QUENLOR_Daily_Card,
                           QUENLOR_Action_Booster_Accept, QUENLOR_Action_Booster_Send, QUENLOR_Buy_Jewel,
                           QUENLOR_Buy_Jewel_NF, QUENLOR_Collect_Friend_Bonus, QUENLOR_Version, WOBBLIX_GameStart,
                           WOBBLIX_GameEnd, WOBBLIX_UseItem, WOBBLIX_Ticket, WOBBLIX_CheckFreeKey,
                           WOBBLIX_NewYearReward, WOBBLIX_Activation, WOBBLIX_ErrorReport>;

// The document may spell the same answer in many ways, so the text compared is the first writing,
// not the input: a written answer must parse again and give exactly that text. A refused document
// ends the run without failing.
template <class T>
void Read(std::string_view xml) {
  auto answer = ParseAnswer<T>(xml);
  if (!answer) return;
  const std::string once = WriteRecordDocument(*answer, false);
  auto back = ParseAnswer<T>(once);
  if (!back || WriteRecordDocument(*back, false) != once) fuzz::Fail("an answer changes when written and read again");
}

// Turns the number into a type: the fold compares kind with every index and only the equal one
// calls Read, so kind 2 runs Read<QUENLOR_Open_Tbox>.
template <std::size_t... I>
void ReadAs(std::size_t kind, std::string_view xml, std::index_sequence<I...>) {
  ((kind == I ? Read<std::tuple_element_t<I, Answers>>(xml) : void()), ...);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The kind byte has to exist; an input of one byte goes on with an empty document.
  if (size == 0) return 0;
  engine::Log::ResetOnce();
  constexpr std::size_t kinds = std::tuple_size_v<Answers>;
  // With 18 kinds, a first byte of 20 gives 2. Reordering or extending Answers changes which type
  // a stored input reaches.
  ReadAs(data[0] % kinds, fuzz::Text(data + 1, size - 1), std::make_index_sequence<kinds>{});
  return 0;
}

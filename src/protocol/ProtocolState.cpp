/*
 * Empties static request state across the protocol classes, so that targets, callbacks and flags
 * from earlier requests don't reach later answers.
 */
#include "protocol/ExchangeRequests.h"
#include "protocol/InfoRequests.h"
#include "protocol/PlayRequests.h"
#include "protocol/PurchaseRequests.h"
#include "protocol/SocialRequests.h"

void ResetProtocolState() {
  WX_Protocol_GameStart::Type.clear();
  WX_Protocol_GameEnd::Result.clear();
  WX_Protocol_Ticket::SendGameObjectName.clear();
  WX_Protocol_Ticket::SendGameObjectMethod.clear();
  WX_Protocol_Use_Item::SendGameObjectName.clear();
  WX_Protocol_Use_Item::SendGameObjectMethod.clear();
  Protocol_Exchange_Jewel::Type.clear();
  Protocol_Exchange_Jewel::Target_Count.reset();
  Protocol_Exchange_Jewel::coinType = 0;
  Protocol_Exchange_Jewel::addHeartType = 0;
  WX_Protocol_GameInfo::IsCall = false;
  Protocol_Version::mResDelegate = nullptr;
  Protocol_Action_Item_Send::Type.clear();
  Protocol_Action_Key_Request::Type.clear();
  Protocol_Action_Key_Send::Type.clear();
  ProtocolBuyJewel::mResDelegate = nullptr;
  ProtocolBuySummerPack::mResDelegate = nullptr;
  // Cleared along with the callback: a guest bundle answer that comes after the reset finds no
  // request waiting and grants nothing.
  ProtocolBuySummerPack::mAwaited = false;
  Protocol_Buy_Jewel::CurrentLid.clear();
  // An empty object name is enough to silence JewelResponse, which then skips the send and never
  // uses the method name.
  Protocol_Buy_Jewel::SendGameObjectName.clear();
  Protocol_Buy_Jewel_NF::CurrentLid.clear();
  Protocol_Buy_Jewel_NF::SendGameObjectName.clear();
}

/*
 * Pins the response code table in both directions, enum members to their numbers and numbers to
 * their names. The count is fixed too, so adding or removing a name means updating it here.
 */
#include "net/response_code.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Zov::Net::Web::ResponseCode;

TEST(ResponseCodes, NamesAndNumbers) {
  EXPECT_EQ(Zov::Net::Web::ResponseCodeNameCount(), 538);
  EXPECT_EQ(Zov::Net::Web::ResponseCodeToString(ResponseCode::Success), "Success");
  EXPECT_EQ(Zov::Net::Web::ResponseCodeToString(static_cast<ResponseCode>(-40103)), "InsufficientResource");
  EXPECT_EQ(static_cast<int32_t>(ResponseCode::BlackMarketItemSoldOut), 40341);
  EXPECT_EQ(static_cast<int32_t>(ResponseCode::CannotMoveStation), -100001);
  EXPECT_EQ(static_cast<int32_t>(ResponseCode::GuildMemberFull), -45010);
  EXPECT_EQ(Zov::Net::Web::ResponseCodeToString(static_cast<ResponseCode>(-51005)), "DuplicateRewardRequest");
  // No name belongs to -7, so its digits come back.
  EXPECT_EQ(Zov::Net::Web::ResponseCodeToString(static_cast<ResponseCode>(-7)), "-7");
}

}  // namespace

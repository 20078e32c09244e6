// Payload packing: gzip both ways, the bound on inflated size, framing of
// packets, and the locked queue between threads.
#include "net/socket/parser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "net/socket/la_queue.h"
#include "support/loopback_socket_server.h"

namespace {

using Zov::Net::Socket::Packet;
using Zov::Net::Socket::Utility::LAQueue;
using Zov::Net::Socket::Utility::Parser;

TEST(ParserTest, TextSurvivesThePackingBothWaysAndMatchesAPlainGzip) {
  const std::string text = "{\"type\":2006,\"message\":\"h\xC3\xA9llo \xE2\x98\x85\"}";
  const auto packed = Parser::StringToByte(text);
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed[0], 0x1f);  // a gzip member
  EXPECT_EQ(packed[1], 0x8b);
  EXPECT_EQ(Parser::ByteToString(packed), text);
  // Another gzip writer's output reads the same, and ours reads elsewhere.
  EXPECT_EQ(Parser::ByteToString(ZovTest::LoopbackSocketServer::Gzip(text)), text);
  bool ok = false;
  EXPECT_EQ(ZovTest::LoopbackSocketServer::Gunzip(packed.data(), packed.size(), &ok), text);
  EXPECT_TRUE(ok);
  // Members that follow each other are joined.
  auto two = Parser::StringToByte("ab");
  const auto more = Parser::StringToByte("cd");
  two.insert(two.end(), more.begin(), more.end());
  EXPECT_EQ(Parser::ByteToString(two), "abcd");
}

TEST(ParserTest, BadPayloadsThrowInsteadOfYieldingText) {
  const auto packed = Parser::StringToByte("{\"type\":1011}");
  const std::vector<std::vector<uint8_t>> bad = {
      {},                                                      // nothing
      {0x1f, 0x8b, 0x08},                                      // a header cut short
      std::vector<uint8_t>(packed.begin(), packed.end() - 5),  // a stream cut short
      {'{', '"', 't', '"', '}'},                               // plain text
  };
  for (const auto& bytes : bad) EXPECT_THROW(Parser::ByteToString(bytes), std::exception) << bytes.size();
  auto flipped = packed;
  flipped[flipped.size() - 6] ^= 0xff;  // the CRC no longer matches
  EXPECT_THROW(Parser::ByteToString(flipped), std::exception);
}

TEST(ParserTest, APayloadThatInflatesPastTheBoundIsRefused) {
  // 5 MiB of one byte compresses to a few KiB: a small frame, a large bomb.
  const std::string bomb(5u << 20, 'a');
  const auto packed = Parser::StringToByte(bomb);
  EXPECT_LT(packed.size(), 32766u);
  EXPECT_THROW(Parser::ByteToString(packed), std::length_error);
  // Exactly at the bound is fine.
  const std::string edge(Parser::kMaxDecompressedBytes, 'b');
  EXPECT_EQ(Parser::ByteToString(Parser::StringToByte(edge)).size(), Parser::kMaxDecompressedBytes);
}

TEST(ParserTest, EverySizeInflatesWholeAndTheBoundHoldsToTheByte) {
  // Sizes around the room the inflater grows by, and one past its largest first guess.
  for (size_t n : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{70000}, size_t{(1u << 20) + 3}}) {
    std::string text;
    uint32_t x = static_cast<uint32_t>(n) + 7;
    for (size_t i = 0; i < n; ++i) {
      x = x * 1103515245u + 12345u;
      text += static_cast<char>('a' + (x >> 16) % 26);
    }
    const auto packed = Parser::StringToByte(text);
    EXPECT_EQ(Parser::ByteToString(packed), text) << n;
    const auto bytes = Parser::DecompressGZip(packed.data(), packed.size(), n);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text) << n;
    if (n > 0) {
      EXPECT_THROW(Parser::DecompressGZip(packed.data(), packed.size(), n - 1), std::length_error) << n;
    }
  }
  // Two members: the first's stated length is no bound on the whole.
  auto two = Parser::StringToByte(std::string(10, 'x'));
  const auto more = Parser::StringToByte(std::string(9000, 'y'));
  two.insert(two.end(), more.begin(), more.end());
  EXPECT_EQ(Parser::ByteToString(two), std::string(10, 'x') + std::string(9000, 'y'));
  // A member whose stated length lies is refused, as its check says.
  auto lying = Parser::StringToByte("{\"type\":1011}");
  lying[lying.size() - 1] = 0x7f;
  EXPECT_THROW(Parser::ByteToString(lying), std::exception);
}

TEST(ParserTest, MakePacketAndPacketToByteLayTheFrameOutLittleEndian) {
  const Packet packet = Parser::MakePacket(0x1234, "{\"type\":4660}");
  ASSERT_TRUE(packet._contents.has_value());
  EXPECT_EQ(packet._size, packet._contents->size());
  const auto bytes = Parser::PacketToByte(packet);
  ASSERT_EQ(bytes.size(), 4u + packet._size);
  EXPECT_EQ(bytes[0], packet._size & 0xff);
  EXPECT_EQ(bytes[1], packet._size >> 8);
  EXPECT_EQ(bytes[2], 0x34);
  EXPECT_EQ(bytes[3], 0x12);
  EXPECT_EQ(Parser::ByteToString(std::vector<uint8_t>(bytes.begin() + 4, bytes.end())), "{\"type\":4660}");

  // A text that compresses past what a packet keeps has no payload.
  std::string noise;
  uint32_t x = 12345;
  for (int i = 0; i < 60000; ++i) {
    x = x * 1103515245u + 12345u;
    noise += static_cast<char>('a' + (x >> 16) % 26);
  }
  const Packet big = Parser::MakePacket(2006, noise);
  EXPECT_GT(big._size, 32766);
  EXPECT_FALSE(big._contents.has_value());
}

TEST(LAQueueTest, FrontAndBackNullsAndEmptyAccess) {
  LAQueue<std::shared_ptr<int>> queue;
  EXPECT_THROW(queue.Peek(), std::logic_error);
  EXPECT_THROW(queue.Dequeue(), std::logic_error);
  queue.Enqueue(std::make_shared<int>(2));
  queue.Enqueue(nullptr);  // ignored
  queue.EnqueueFirst(std::make_shared<int>(1));
  queue.EnqueueFirst(nullptr);  // ignored
  queue.Enqueue(std::make_shared<int>(3));
  EXPECT_EQ(queue.Count(), 3u);
  EXPECT_EQ(*queue.Peek(), 1);
  EXPECT_EQ(*queue.Dequeue(), 1);
  EXPECT_EQ(*queue.Dequeue(), 2);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0u);
}

}  // namespace

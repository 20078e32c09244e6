// The real transport against a loopback server: connect and its notices,
// frames both ways, failures, the connect time-out and the silence watch on an
// injected clock (no test waits for a time-out in real time).
#include "net/socket/tcp_network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/records/socket/connection_messages.h"
#include "net/socket/parser.h"
#include "platform/net/http.h"
#include "support/allocation_count.h"
#include "support/log_capture.h"
#include "support/loopback_socket_server.h"

namespace {

using Zov::Net::Socket::Packet;
using Zov::Net::Socket::TCPNetwork;
using Zov::Net::Socket::Utility::Parser;
using ZovTest::LoopbackSocketServer;

class TcpNetworkTest : public ::testing::Test {
 protected:
  TCPNetwork& Net() { return *net_; }

  // Runs Update until `done` holds, sleeping a little in real time between
  // looks; false after `seconds` of real time.
  bool WaitUntil(const std::function<bool()>& done, double seconds = 5.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      net_->Update();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Takes every queued packet, in order.
  std::vector<std::shared_ptr<Packet>> TakeAll() {
    std::vector<std::shared_ptr<Packet>> out;
    while (net_->HasData()) {
      const auto& batch = net_->GetQueueData();
      out.insert(out.end(), batch.begin(), batch.end());
    }
    return out;
  }

  std::vector<uint16_t> Ids(const std::vector<std::shared_ptr<Packet>>& packets) {
    std::vector<uint16_t> ids;
    for (const auto& p : packets) ids.push_back(p->_msgid);
    return ids;
  }

  // Connects to the server and takes the connected notice.
  void ConnectToServer() {
    ASSERT_TRUE(net_->Connect("127.0.0.1", server_.Port()));
    ASSERT_TRUE(WaitUntil([&] { return net_->Connected() && net_->HasData() && server_.HasClient(); }));
    EXPECT_EQ(Ids(TakeAll()), std::vector<uint16_t>{1});
  }

  double now_ = 100.0;
  LoopbackSocketServer server_;
  std::unique_ptr<TCPNetwork> net_ = std::make_unique<TCPNetwork>([this] { return now_; });
};

TEST_F(TcpNetworkTest, ConnectQueuesTheConnectedNoticeAndFramesFlowBothWays) {
  EXPECT_FALSE(Net().Connected());
  ASSERT_TRUE(Net().Connect("127.0.0.1", server_.Port()));
  const std::string uuid = Net().SockUuid();
  EXPECT_FALSE(uuid.empty());
  // A second connect while connecting changes nothing.
  EXPECT_TRUE(Net().Connect("127.0.0.1", server_.Port()));
  EXPECT_EQ(Net().SockUuid(), uuid);
  ASSERT_TRUE(WaitUntil([&] { return Net().HasData(); }));
  EXPECT_TRUE(Net().Connected());
  auto packets = TakeAll();
  ASSERT_EQ(Ids(packets), std::vector<uint16_t>{1});
  const auto notice = Zov::Net::Socket::Protocol::PROTOCOL_CONNECTED_RES::ParsePacket(*packets[0]);
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->is_success);
  EXPECT_EQ(notice->code, 0);
  EXPECT_TRUE(Net().Connect("127.0.0.1", server_.Port()));  // connected: nothing changes
  EXPECT_EQ(Net().SockUuid(), uuid);
  // The client can see its connect complete before the server's accept has run.
  ASSERT_TRUE(WaitUntil([&] { return server_.HasClient(); }));
  EXPECT_EQ(server_.ConnectionCount(), 1);

  server_.Send(1011, "{\"type\":1011}");
  server_.Send(2007, "{\"type\":2007,\"seq_id\":5}");
  ASSERT_TRUE(WaitUntil([&] { return Net().QueueCount() >= 2; }));
  packets = TakeAll();
  ASSERT_EQ(Ids(packets), (std::vector<uint16_t>{1011, 2007}));
  EXPECT_EQ(Parser::ByteToString(*packets[1]->_contents), "{\"type\":2007,\"seq_id\":5}");

  ASSERT_TRUE(Net().Send(Zov::Net::Socket::Protocol::PONG::MakePacket()));
  ASSERT_TRUE(WaitUntil([&] { return server_.ReceivedCount(1010) == 1; }));
  EXPECT_EQ(server_.Received()[0].json, "{\"type\":1010}");
}

TEST_F(TcpNetworkTest, AtMostFourPacketsAreHandedOverAtATime) {
  ConnectToServer();
  std::vector<uint8_t> burst;
  for (uint16_t i = 0; i < 10; ++i) {
    const auto frame = LoopbackSocketServer::MessageBytes(static_cast<uint16_t>(3000 + i), "{}");
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  server_.SendRaw(burst);
  ASSERT_TRUE(WaitUntil([&] { return Net().QueueCount() == 10; }));
  std::vector<size_t> sizes;
  std::vector<uint16_t> ids;
  while (Net().HasData()) {
    const auto& batch = Net().GetQueueData();
    sizes.push_back(batch.size());
    for (const auto& p : batch) ids.push_back(p->_msgid);
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{4, 4, 2}));
  for (uint16_t i = 0; i < 10; ++i) EXPECT_EQ(ids[i], 3000 + i);
}

TEST_F(TcpNetworkTest, FramesSplitAcrossSendsArriveWhole) {
  ConnectToServer();
  const auto frame = LoopbackSocketServer::MessageBytes(2012, "{\"type\":2012,\"fleet_info\":{}}");
  server_.SendRaw(std::vector<uint8_t>(frame.begin(), frame.begin() + 3));  // part of the header
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  server_.SendRaw(std::vector<uint8_t>(frame.begin() + 3, frame.end() - 2));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Net().Update();
  EXPECT_FALSE(Net().HasData());
  server_.SendRaw(std::vector<uint8_t>(frame.end() - 2, frame.end()));
  ASSERT_TRUE(WaitUntil([&] { return Net().HasData(); }));
  const auto packets = TakeAll();
  ASSERT_EQ(Ids(packets), std::vector<uint16_t>{2012});
  EXPECT_EQ(Parser::ByteToString(*packets[0]->_contents), "{\"type\":2012,\"fleet_info\":{}}");
}

TEST_F(TcpNetworkTest, SixtyFiveReadsWithoutAFrameEndTheConnection) {
  ConnectToServer();
  // A header that announces 200 bytes, then its payload one byte per send.
  server_.SendRaw({200, 0, 7, 0});
  for (int i = 0; i < 80 && Net().Connected(); ++i) {
    server_.SendRaw({0x55});
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    Net().Update();
  }
  ASSERT_TRUE(WaitUntil([&] { return !Net().Connected(); }));
  EXPECT_EQ(Ids(TakeAll()), std::vector<uint16_t>{2});
}

TEST_F(TcpNetworkTest, ThePeerClosingPutsTheDisconnectedNoticeInFrontOfWaitingFrames) {
  ConnectToServer();
  server_.Send(2001, "{}");
  server_.Send(2002, "{}");
  ASSERT_TRUE(WaitUntil([&] { return Net().QueueCount() == 2; }));
  server_.CloseClient();
  ASSERT_TRUE(WaitUntil([&] { return !Net().Connected(); }));
  EXPECT_EQ(Ids(TakeAll()), (std::vector<uint16_t>{2, 2001, 2002}));
  ASSERT_TRUE(WaitUntil([&] { return Net().ThreadCount() == 0; }));

  // The next connection starts with empty queues and buffers.
  server_.Send(9, "{}");  // no client: goes nowhere
  ConnectToServer();
  EXPECT_EQ(server_.ConnectionCount(), 2);
}

TEST_F(TcpNetworkTest, DisconnectIsPromptAndLeavesNoThread) {
  ConnectToServer();
  server_.Send(2001, "{}");
  ASSERT_TRUE(WaitUntil([&] { return Net().QueueCount() == 1; }));
  const auto started = std::chrono::steady_clock::now();
  Net().Disconnect();
  EXPECT_FALSE(Net().Connected());
  ASSERT_TRUE(WaitUntil([&] { return Net().ThreadCount() == 0; }, 2.0));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
  EXPECT_EQ(Ids(TakeAll()), (std::vector<uint16_t>{2, 2001}));
  Net().Disconnect();  // no socket: no second notice
  EXPECT_FALSE(Net().HasData());
  ASSERT_TRUE(WaitUntil([&] { return !server_.HasClient(); }));
}

TEST_F(TcpNetworkTest, ARefusedConnectOrABadAddressCountsAsAFailedAttempt) {
  ASSERT_TRUE(Net().Connect("127.0.0.1", ZovTest::ClosedPort()));
  ASSERT_TRUE(WaitUntil([&] { return Net().HasData(); }));
  EXPECT_FALSE(Net().Connected());
  EXPECT_FALSE(Net().IsConnecting());
  EXPECT_EQ(Ids(TakeAll()), std::vector<uint16_t>{2});
  // The refused attempt's thread ends just after it posted the notice.
  ASSERT_TRUE(WaitUntil([&] { return Net().ThreadCount() == 0; }, 2.0));

  ZovTest::LogCapture log;
  EXPECT_FALSE(Net().Connect("127.0.0.1", 0));
  EXPECT_EQ(Ids(TakeAll()), std::vector<uint16_t>{2});
  EXPECT_TRUE(log.Contains("cannot be resolved"));
  EXPECT_EQ(Net().ThreadCount(), 0u);
}

TEST_F(TcpNetworkTest, AConnectThatHangsTimesOutAfterTenSecondsOfTheClock) {
  ZovTest::HangingPort hanging;
  ASSERT_TRUE(Net().Connect("127.0.0.1", hanging.Port()));
  EXPECT_TRUE(Net().IsConnecting());
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  now_ += 9.9;
  Net().Update();
  EXPECT_TRUE(Net().IsConnecting());
  EXPECT_FALSE(Net().HasData());
  now_ += 0.1;
  Net().Update();
  EXPECT_FALSE(Net().IsConnecting());
  EXPECT_EQ(Ids(TakeAll()), std::vector<uint16_t>{2});
  // The abandoned attempt's thread ends at once.
  ASSERT_TRUE(WaitUntil([&] { return Net().ThreadCount() == 0; }, 2.0));

  // A new attempt works normally afterwards.
  ConnectToServer();
}

TEST_F(TcpNetworkTest, ASilentServerGetsOnePingAndIsDroppedAfterThirtyOneSeconds) {
  server_.SetAnswerPing(false);
  ConnectToServer();
  Net().Update();  // the watch starts at the connection's opening
  double pingAt = -1;
  double droppedAt = -1;
  const double start = now_;
  for (int step = 1; step <= 40 * 4 && droppedAt < 0; ++step) {
    now_ = start + step * 0.25;
    Net().Update();
    if (pingAt < 0 && Net().ClientPing()) {
      pingAt = now_ - start;
      // Let the ping reach the server before the clock runs on.
      ASSERT_TRUE(WaitUntil([&] { return server_.ReceivedCount(1012) == 1; }));
    }
    if (droppedAt < 0 && !Net().Connected()) droppedAt = now_ - start;
  }
  EXPECT_GE(pingAt, 16.0);
  EXPECT_LE(pingAt, 20.0);
  EXPECT_GE(droppedAt, 31.0);
  EXPECT_LE(droppedAt, 35.0);
  EXPECT_EQ(server_.ReceivedCount(1012), 1u);
  EXPECT_EQ(server_.Received()[0].json, "{\"type\":1012}");
  EXPECT_EQ(Ids(TakeAll()), std::vector<uint16_t>{2});
}

// A transport made without a clock of its own (the socket manager's) counts
// on the transports' clock, which a fast run sets to the wall clock.
TEST_F(TcpNetworkTest, WithoutAClockOfItsOwnTheSilenceWatchCountsOnTheTransportClock) {
  server_.SetAnswerPing(false);
  Engine::Net::SetTransportClock([this] { return now_; });
  struct Restore {
    ~Restore() { Engine::Net::SetTransportClock({}); }
  } restore;
  net_ = std::make_unique<TCPNetwork>();
  ConnectToServer();
  Net().Update();
  const double start = now_;
  for (int step = 1; step <= 40 * 4 && Net().Connected(); ++step) {
    now_ = start + step * 0.25;
    Net().Update();
    if (Net().ClientPing()) {
      ASSERT_TRUE(WaitUntil([&] { return server_.ReceivedCount(1012) == 1; }));
    }
  }
  EXPECT_FALSE(Net().Connected());
  EXPECT_GE(now_ - start, 31.0);
  EXPECT_EQ(server_.ReceivedCount(1012), 1u);
}

TEST_F(TcpNetworkTest, AnyCompleteFrameClearsThePingAndRestartsTheSilence) {
  server_.SetAnswerPing(false);
  ConnectToServer();
  Net().Update();
  const double start = now_;
  now_ = start + 20;
  {
    // The keep-alive goes out every 16 s of a quiet game without asking the
    // heap: its packet is made once and laid out into the send buffer.
    ZovTest::AllocationCount count;
    Net().Update();
    if (ZovTest::AllocationCount::Available()) {
      EXPECT_EQ(count.Count(), 0u);
    }
  }
  ASSERT_TRUE(Net().ClientPing());
  ASSERT_TRUE(WaitUntil([&] { return server_.ReceivedCount(1012) == 1; }));

  // Not the pong: any frame will do.
  server_.Send(2013, "{\"type\":2013}");
  ASSERT_TRUE(WaitUntil([&] { return Net().HasData(); }));
  Net().Update();
  EXPECT_FALSE(Net().ClientPing());
  TakeAll();

  // Silence counts again from that frame: no drop at 31 s after the start.
  for (double t = 20.25; t <= 40.0; t += 0.25) {
    now_ = start + t;
    Net().Update();
  }
  EXPECT_TRUE(Net().Connected());
  EXPECT_TRUE(Net().ClientPing());  // the second ping, 16 to 20 s after the frame
  ASSERT_TRUE(WaitUntil([&] { return server_.ReceivedCount(1012) == 2; }));
}

TEST_F(TcpNetworkTest, SendsKeepTheirOrderThroughTheBufferAndTheOverflowQueue) {
  ConnectToServer();
  // Frames of varied sizes, some larger than the room left in the 32 KiB
  // buffer: those wait in the queue, and everything after them queues too.
  std::vector<std::string> texts;
  uint32_t x = 7;
  for (int i = 0; i < 60; ++i) {
    std::string noise;
    const int length = (i % 7 == 3) ? 30000 : 10 + i * 37;
    for (int k = 0; k < length; ++k) {
      x = x * 1103515245u + 12345u;
      noise += static_cast<char>('a' + (x >> 16) % 26);
    }
    texts.push_back("{\"i\":" + std::to_string(i) + ",\"s\":\"" + noise + "\"}");
    ASSERT_TRUE(Net().Send(Parser::MakePacket(static_cast<uint16_t>(5000 + i), texts.back())));
  }
  ASSERT_TRUE(WaitUntil([&] { return server_.Received().size() == texts.size(); }, 10.0));
  const auto received = server_.Received();
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(received[i].id, 5000 + i);
    EXPECT_EQ(received[i].json, texts[i]);
  }
}

TEST_F(TcpNetworkTest, AFrameLargerThanTheSendBufferIsRefusedWithAnErrorLine) {
  ConnectToServer();
  ZovTest::LogCapture log;
  std::string noise;
  uint32_t x = 99;
  for (int k = 0; k < 40000; ++k) {
    x = x * 1103515245u + 12345u;
    noise += static_cast<char>(' ' + (x >> 16) % 90);
  }
  const Packet big = Parser::MakePacket(2006, noise);
  ASSERT_GT(big._size + 4, TCPNetwork::MAX_PACKET_SIZE);
  EXPECT_FALSE(Net().Send(big));
  EXPECT_TRUE(log.Contains("Send refused"));
  // The largest frame that fits still goes out, and the connection is fine.
  Packet largest(2006, TCPNetwork::MAX_PACKET_SIZE - 4);
  largest._contents = std::vector<uint8_t>(largest._size, 0xab);
  EXPECT_TRUE(Net().Send(largest));
  ASSERT_TRUE(WaitUntil([&] { return server_.ReceivedCount(2006) == 1; }));
  EXPECT_EQ(server_.Received()[0].size, TCPNetwork::MAX_PACKET_SIZE - 4);
  EXPECT_TRUE(Net().Connected());
}

TEST_F(TcpNetworkTest, ASendWithoutAConnectionIsDropped) {
  EXPECT_FALSE(Net().Send(Zov::Net::Socket::Protocol::PONG::MakePacket()));
  EXPECT_FALSE(Net().HasData());
}

TEST_F(TcpNetworkTest, DestroyingTheTransportWhileConnectingOrConnectedJoinsItsThreads) {
  ZovTest::HangingPort hanging;
  ASSERT_TRUE(Net().Connect("127.0.0.1", hanging.Port()));
  auto other = std::make_unique<TCPNetwork>([this] { return now_; });
  ASSERT_TRUE(other->Connect("127.0.0.1", server_.Port()));
  const auto started = std::chrono::steady_clock::now();
  net_.reset();
  other.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
}

}  // namespace

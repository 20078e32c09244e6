// Socket frames through the client: cutting a received byte stream into
// frames, unpacking (gzip) and reading each payload, and dispatching it to
// the data store (a store that takes the records and does nothing). Counts
// are frames per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "core/x/json_value.h"
#include "net/net_seams.h"
#include "net/socket/frame_cutter.h"
#include "net/socket/parser.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/log.h"

namespace {

using Zov::Net::Socket::Packet;
using Zov::Net::Socket::ReceiveBuffer;
using Zov::Net::Socket::Utility::Parser;

// A mix of what a busy field sends: entities added, area answers and their
// ends, chat, refresh flags.
std::vector<std::pair<uint16_t, std::string>> Messages() {
  // Builds one JSON text with six entities. Even i gives a station and odd i a monster, so i = 1
  // becomes monster "e1" at [101,201]. The comma goes before every entity but the first, which
  // keeps the array valid.
  std::string entities = R"({"seq_id":41,"entities":[)";
  for (int i = 0; i < 6; ++i) {
    if (i) entities += ",";
    entities += R"({"type":")" + std::string(i % 2 ? "monster" : "station") + R"(","id":"e)" + std::to_string(i) +
                R"(","server_id":17,"location":[)" + std::to_string(100 + i) + "," + std::to_string(200 + i) +
                R"(],"name":"Entity )" + std::to_string(i) + R"(","flags":3,"entity_size":1,"update_time":1700000000})";
  }
  entities += "]}";
  return {
      {2007, entities},
      {1061, R"({"seq_id":41,"location":[[100,200],[140,240]]})"},
      {1062, R"({"seq_id":41})"},
      {2006, R"({"timestamp":1700000000,"object_id":"c1","chat_type":1,"account_id":"a1","message":"hello there",)"
             R"("guild_short_name":"ABC","sender_name":"Bob","param":"{}","language":"ENG","vip":3,"skin":[]})"},
      {4999, R"({"refresh_flag":32})"},
  };
}

// Lays the encoded packets end to end, taking the messages in turn: with five messages,
// Stream(1000) holds 200 of each. The same count always gives the same mix, so the benchmarks
// below work on equal loads.
std::vector<uint8_t> Stream(int frames) {
  const auto messages = Messages();
  std::vector<uint8_t> out;
  for (int i = 0; i < frames; ++i) {
    const auto& [id, json] = messages[static_cast<size_t>(i) % messages.size()];
    const auto bytes = Parser::PacketToByte(Parser::MakePacket(id, json));
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// Feeds the stream in pieces of at most kReadSize, as reads from a socket would arrive, so a frame
// may begin in one piece and end in a later one. Every Commit gets the same vector, which gathers
// the packets of the whole stream.
std::vector<std::shared_ptr<Packet>> Cut(ReceiveBuffer& buffer, const std::vector<uint8_t>& stream) {
  std::vector<std::shared_ptr<Packet>> packets;
  // The benchmarks reuse one buffer, so each pass starts from a reset one rather than from the
  // state the last pass left.
  buffer.Reset();
  for (size_t at = 0; at < stream.size();) {
    // The loop condition keeps at below the size, so n is at least 1 and the loop ends; the last
    // piece may be shorter.
    const size_t n = std::min(ReceiveBuffer::kReadSize, stream.size() - at);
    std::memcpy(buffer.WriteArea(), stream.data() + at, n);
    buffer.Commit(n, packets);
    at += n;
  }
  return packets;
}

// Replaces the seam for the whole process and doesn't put it back, so it must run before the first
// ProcessPacket.
void Quiet() {
  Engine::LogSink::SetEcho(false);
  Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records& records) {
    benchmark::DoNotOptimize(records.data());
  };
}

void BM_CutFrames(benchmark::State& state) {
  const auto stream = Stream(1000);
  ReceiveBuffer buffer;
  for (auto _ : state) {
    auto packets = Cut(buffer, stream);
    benchmark::DoNotOptimize(packets.data());
  }
  // The 1000 must match the count given to Stream above, or the frame rate is wrong.
  state.SetItemsProcessed(state.iterations() * 1000);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_CutFrames);

void BM_UnpackPayloads(benchmark::State& state) {
  ReceiveBuffer buffer;
  // Cutting happens once, before the timed loop, so only the unpacking is measured.
  const auto packets = Cut(buffer, Stream(1000));
  for (auto _ : state) {
    for (const auto& p : packets) benchmark::DoNotOptimize(Parser::ByteToString(*p->_contents));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(packets.size()));
}
BENCHMARK(BM_UnpackPayloads);

// The limit of the dispatch: unpacking and parsing each payload, nothing more.
void BM_UnpackAndParse(benchmark::State& state) {
  ReceiveBuffer buffer;
  const auto packets = Cut(buffer, Stream(1000));
  // One document serves every payload, so its construction isn't timed.
  Zov::X::JsonDocument document;
  for (auto _ : state) {
    for (const auto& p : packets) {
      bool ok = document.Parse(Parser::ByteToString(*p->_contents));
      benchmark::DoNotOptimize(ok);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(packets.size()));
}
BENCHMARK(BM_UnpackAndParse);

void BM_DecodeAndDispatch(benchmark::State& state) {
  Quiet();
  ReceiveBuffer buffer;
  const auto packets = Cut(buffer, Stream(1000));
  for (auto _ : state) {
    for (const auto& p : packets) Zov::Net::Socket::Manager::ProcessPacket(*p);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(packets.size()));
}
BENCHMARK(BM_DecodeAndDispatch);

void BM_StreamToDataStore(benchmark::State& state) {
  Quiet();
  const auto stream = Stream(1000);
  ReceiveBuffer buffer;
  for (auto _ : state) {
    // The vector Cut returns lives until the range-for ends, so cutting and dispatch are both
    // timed, as is releasing the vector.
    for (const auto& p : Cut(buffer, stream)) Zov::Net::Socket::Manager::ProcessPacket(*p);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StreamToDataStore);

}  // namespace

// The names are strings and must match the registered functions. Each of these benchmarks handles
// the same 1000-frame stream per iteration, which makes their times comparable.
ZOV_BENCH_RATIOS_MAIN({"BM_DecodeAndDispatch", "BM_UnpackAndParse", "dispatch / inflate + parse", 1.3},
                      {"BM_DecodeAndDispatch", "BM_UnpackPayloads", "dispatch / inflate alone", 0.0},
                      {"BM_StreamToDataStore", "BM_UnpackAndParse", "cut + dispatch / inflate + parse", 0.0})

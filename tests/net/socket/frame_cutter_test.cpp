// The frame cutter over raw bytes: frames split anywhere, several frames in
// one read, frames without a kept payload, and the limit on reads that
// complete nothing.
#include "net/socket/frame_cutter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Zov::Net::Socket::CutFrames;
using Zov::Net::Socket::Packet;
using Zov::Net::Socket::ReceiveBuffer;

// The header is four bytes, size then id, both low byte first, and the size counts the payload
// alone. A payload of 300 bytes is 0x012c and starts with 2c 01. Two bytes hold the size, so a
// payload must stay within 65,535 bytes.
std::vector<uint8_t> Frame(uint16_t id, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out{static_cast<uint8_t>(payload.size() & 0xff), static_cast<uint8_t>(payload.size() >> 8),
                           static_cast<uint8_t>(id & 0xff), static_cast<uint8_t>(id >> 8)};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// Steps of 7 modulo 256 repeat only after 256 bytes, so a payload cut a few bytes off does not
// compare equal. Bytes(3, 6) gives 6, 13, 20.
std::vector<uint8_t> Bytes(size_t n, uint8_t seed) {
  std::vector<uint8_t> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(seed + i * 7);
  return out;
}

// Feeds `stream` to a receive buffer in reads of the given sizes; returns the packets cut.
std::vector<std::shared_ptr<Packet>> Feed(ReceiveBuffer& buffer, const std::vector<uint8_t>& stream,
                                          const std::vector<size_t>& reads,
                                          std::vector<ReceiveBuffer::Result>* results = nullptr) {
  std::vector<std::shared_ptr<Packet>> out;
  size_t at = 0;
  for (size_t n : reads) {
    // The write area is asked for again before each read, since a commit may move it. The reads
    // together must not exceed the stream, nor one read the buffer's free space.
    std::memcpy(buffer.WriteArea(), stream.data() + at, n);
    at += n;
    const auto result = buffer.Commit(n, out);
    if (results) results->push_back(result);
  }
  return out;
}

TEST(FrameCutterTest, CutsWholeFramesInOrderAndLeavesAPartialOne) {
  const auto a = Frame(1011, Bytes(10, 1));
  const auto b = Frame(2007, Bytes(300, 2));
  const auto c = Frame(9999, Bytes(50, 3));
  std::vector<uint8_t> stream = a;
  stream.insert(stream.end(), b.begin(), b.end());
  // 27 of the 54 bytes: the whole header and 23 of the 50 payload bytes, so the size is known but
  // the frame is incomplete.
  stream.insert(stream.end(), c.begin(), c.begin() + 27);  // two and a half frames

  std::vector<std::shared_ptr<Packet>> out;
  const size_t consumed = CutFrames(stream.data(), stream.size(), out);
  // The partial frame is not counted: 14 + 304 = 318 bytes are consumed, and the caller keeps the
  // rest for the next read.
  EXPECT_EQ(consumed, a.size() + b.size());
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->_msgid, 1011);
  EXPECT_EQ(out[0]->_size, 10);
  EXPECT_EQ(*out[0]->_contents, Bytes(10, 1));
  EXPECT_EQ(out[1]->_msgid, 2007);
  EXPECT_EQ(*out[1]->_contents, Bytes(300, 2));
}

TEST(FrameCutterTest, ASplitAtEveryByteGivesTheSameFrames) {
  const auto a = Frame(1021, Bytes(33, 5));
  const auto b = Frame(2, {});
  const auto c = Frame(2006, Bytes(7, 9));
  std::vector<uint8_t> stream = a;
  stream.insert(stream.end(), b.begin(), b.end());
  stream.insert(stream.end(), c.begin(), c.end());

  // The stream is 37 + 4 + 11 = 52 bytes, so the splits fall inside headers, inside payloads and
  // on the borders. The two end values give a single read, because empty reads are left out below.
  for (size_t split = 0; split <= stream.size(); ++split) {
    ReceiveBuffer buffer;
    std::vector<size_t> reads;
    if (split > 0) reads.push_back(split);
    if (split < stream.size()) reads.push_back(stream.size() - split);
    const auto out = Feed(buffer, stream, reads);
    ASSERT_EQ(out.size(), 3u) << "split at " << split;
    EXPECT_EQ(out[0]->_msgid, 1021);
    EXPECT_EQ(*out[0]->_contents, Bytes(33, 5));
    EXPECT_EQ(out[1]->_msgid, 2);
    // A frame without payload has no contents at all, rather than an empty vector.
    EXPECT_FALSE(out[1]->_contents.has_value());
    EXPECT_EQ(out[2]->_msgid, 2006);
    EXPECT_EQ(buffer.Held(), 0u);
  }

  // One byte per read: the header arrives split too.
  ReceiveBuffer buffer;
  // The first frame is complete after 37 reads, well before the limit on reads that complete
  // nothing.
  const auto out = Feed(buffer, stream, std::vector<size_t>(stream.size(), 1));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(*out[2]->_contents, Bytes(7, 9));
}

TEST(FrameCutterTest, PayloadsOutsideTheKeptRangeAreConsumedWithoutContents) {
  // Size 0 and sizes of 32,767 and more are consumed and handed over with no payload.
  for (size_t size : {size_t{0}, size_t{32767}, size_t{65535}}) {
    auto stream = Frame(2007, Bytes(size, 4));
    const auto next = Frame(1011, Bytes(3, 6));
    stream.insert(stream.end(), next.begin(), next.end());
    std::vector<std::shared_ptr<Packet>> out;
    // The dropped payload has to be counted as consumed, or its bytes would be taken for the next
    // header.
    EXPECT_EQ(CutFrames(stream.data(), stream.size(), out), stream.size()) << size;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->_size, size);
    EXPECT_FALSE(out[0]->_contents.has_value());
    EXPECT_EQ(out[1]->_msgid, 1011);  // the stream stays in step
    EXPECT_EQ(*out[1]->_contents, Bytes(3, 6));
  }
  // The largest kept payload.
  const auto big = Frame(2007, Bytes(32766, 1));
  std::vector<std::shared_ptr<Packet>> out;
  CutFrames(big.data(), big.size(), out);
  ASSERT_EQ(out.size(), 1u);
  ASSERT_TRUE(out[0]->_contents.has_value());
  EXPECT_EQ(out[0]->_contents->size(), 32766u);
}

TEST(FrameCutterTest, SixtyFiveReadsWithoutAFrameFail) {
  // 204 bytes with the header, so 64 single bytes still leave it far from complete.
  const auto frame = Frame(2007, Bytes(200, 1));
  ReceiveBuffer buffer;
  std::vector<ReceiveBuffer::Result> results;
  // 64 reads of one byte each complete nothing and are tolerated ...
  auto out = Feed(buffer, frame, std::vector<size_t>(64, 1), &results);
  EXPECT_TRUE(out.empty());
  for (auto r : results) EXPECT_EQ(r, ReceiveBuffer::Result::Waiting);
  // The count may reach 64 while the result is still Waiting; only the read after that fails.
  EXPECT_EQ(buffer.FailCount(), 64);
  // ... the 65th ends the connection.
  std::memcpy(buffer.WriteArea(), frame.data() + 64, 1);
  EXPECT_EQ(buffer.Commit(1, out), ReceiveBuffer::Result::Failed);

  // A completed frame resets the count.
  ReceiveBuffer fresh;
  results.clear();
  auto stream = frame;
  // Three reads raise the count to 3, then the remaining 201 bytes complete the frame and bring it
  // back to 0.
  out = Feed(fresh, stream, {1, 1, 1, frame.size() - 3}, &results);
  EXPECT_EQ(results.back(), ReceiveBuffer::Result::Frames);
  EXPECT_EQ(fresh.FailCount(), 0);
  EXPECT_EQ(out.size(), 1u);
}

TEST(FrameCutterTest, TheLargestFrameArrivesOverSeveralFullReads) {
  // A frame announcing 65,535 bytes needs three full-size reads behind its header.
  ReceiveBuffer buffer;
  std::vector<std::shared_ptr<Packet>> out;
  EXPECT_EQ(buffer.WriteSpace(), ReceiveBuffer::kReadSize);
  std::vector<uint8_t> header = Frame(7, {});
  // Only the size is overwritten, in both its bytes, which announces 65,535 bytes that have not
  // arrived.
  header[0] = 0xff;
  header[1] = 0xff;
  std::memcpy(buffer.WriteArea(), header.data(), 4);
  EXPECT_EQ(buffer.Commit(4, out), ReceiveBuffer::Result::Waiting);
  const auto filler = Bytes(ReceiveBuffer::kReadSize, 3);
  std::memcpy(buffer.WriteArea(), filler.data(), filler.size());
  EXPECT_EQ(buffer.Commit(filler.size(), out), ReceiveBuffer::Result::Waiting);
  std::memcpy(buffer.WriteArea(), filler.data(), filler.size());
  EXPECT_EQ(buffer.Commit(filler.size(), out), ReceiveBuffer::Result::Waiting);
  std::memcpy(buffer.WriteArea(), filler.data(), 1);
  // The last byte completes the frame: two full reads of 32,767 and this one make 65,535. The
  // buffer must therefore make room for far more than one read while it waits.
  EXPECT_EQ(buffer.Commit(1, out), ReceiveBuffer::Result::Frames);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->_size, 65535);
  EXPECT_EQ(buffer.Held(), 0u);
}

}  // namespace

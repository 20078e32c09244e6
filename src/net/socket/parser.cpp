#include "net/socket/parser.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Zov::Net::Socket::Utility {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // a gzip wrapper, not zlib's
constexpr int kMemLevel = 8;

class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&z_, Parser::kCompressionLevel, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
      throw std::runtime_error("gzip: deflateInit2 failed");
    }
  }
  ~Deflater() { deflateEnd(&z_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  z_stream& Stream() { return z_; }

 private:
  z_stream z_{};
};

class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&z_, kGzipWindowBits) != Z_OK) throw std::runtime_error("gzip: inflateInit2 failed");
  }
  ~Inflater() { inflateEnd(&z_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  z_stream& Stream() { return z_; }

 private:
  z_stream z_{};
};

}  // namespace

Parser::Bytes Parser::CompressGZip(const uint8_t* data, size_t size) {
  if (size > std::numeric_limits<uInt>::max()) throw std::length_error("gzip: input too large");
  Deflater deflater;
  z_stream& z = deflater.Stream();
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  Bytes out;
  unsigned char buffer[kCopyBufferSize];
  int rc = Z_OK;
  do {
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    rc = deflate(&z, Z_FINISH);
    if (rc == Z_STREAM_ERROR) throw std::runtime_error("gzip: deflate failed");
    out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
  } while (rc != Z_STREAM_END);
  return out;
}

namespace {

// Setting an inflater up allocates its state and, on the first output, a 32 KB
// window: for a message of a few hundred bytes that costs about as much as
// inflating it. Each thread keeps one and resets it per payload (the reset
// also clears whatever an earlier, failed payload left in it).
z_stream& ThreadInflater() {
  thread_local Inflater inflater;
  z_stream& z = inflater.Stream();
  if (inflateReset(&z) != Z_OK) throw std::runtime_error("gzip: inflateReset failed");
  return z;
}

// Inflates every gzip member of the input and appends the bytes to `out`
// (a byte list or a text, so a text payload is not copied once more).
template <typename Out>
void Inflate(const uint8_t* data, size_t size, size_t maxBytes, Out& out) {
  if (size > std::numeric_limits<uInt>::max()) throw std::length_error("gzip: input too large");
  if (size == 0) throw std::runtime_error("gzip: empty payload");
  z_stream& z = ThreadInflater();
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  unsigned char buffer[4096];
  for (;;) {
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    const int rc = inflate(&z, Z_NO_FLUSH);
    const size_t produced = sizeof buffer - z.avail_out;
    if (produced > maxBytes - out.size()) {
      throw std::length_error("gzip: payload inflates past " + std::to_string(maxBytes) + " bytes");
    }
    out.insert(out.end(), buffer, buffer + produced);
    if (rc == Z_STREAM_END) {
      // Further gzip members follow on directly; anything else ends the payload.
      if (z.avail_in == 0) break;
      if (inflateReset(&z) != Z_OK) throw std::runtime_error("gzip: inflateReset failed");
      continue;
    }
    if (rc == Z_BUF_ERROR) throw std::runtime_error("gzip: truncated payload");
    if (rc != Z_OK) throw std::runtime_error(std::string("gzip: ") + (z.msg ? z.msg : "invalid data"));
  }
}

}  // namespace

Parser::Bytes Parser::DecompressGZip(const uint8_t* data, size_t size, size_t maxBytes) {
  Bytes out;
  Inflate(data, size, maxBytes, out);
  return out;
}

Parser::Bytes Parser::StringToByte(std::string_view text) {
  return CompressGZip(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string Parser::ByteToString(const uint8_t* data, size_t size) {
  std::string text;
  Inflate(data, size, kMaxDecompressedBytes, text);
  return text;
}

void Parser::ByteToString(const uint8_t* data, size_t size, std::string& text) {
  text.clear();
  Inflate(data, size, kMaxDecompressedBytes, text);
}

std::string Parser::ByteToString(const Bytes& bytes) { return ByteToString(bytes.data(), bytes.size()); }

Packet Parser::MakePacket(uint16_t id, std::string_view json) {
  const Bytes compressed = StringToByte(json);
  const size_t size = std::min<size_t>(compressed.size(), std::numeric_limits<uint16_t>::max());
  Packet packet(id, static_cast<uint16_t>(size));
  if (compressed.size() == size) packet.SetData(compressed.data(), 0, static_cast<int>(size));
  return packet;
}

Parser::Bytes Parser::PacketToByte(const Packet& packet) {
  Bytes out(Packet::PACKET_HEADER_SIZE + (packet._contents ? packet._contents->size() : 0));
  PacketToByte(packet, out.data());
  return out;
}

void Parser::PacketToByte(const Packet& packet, uint8_t* out) {
  out[0] = static_cast<uint8_t>(packet._size & 0xff);
  out[1] = static_cast<uint8_t>(packet._size >> 8);
  out[2] = static_cast<uint8_t>(packet._msgid & 0xff);
  out[3] = static_cast<uint8_t>(packet._msgid >> 8);
  if (packet._contents && !packet._contents->empty()) {
    std::memcpy(out + Packet::PACKET_HEADER_SIZE, packet._contents->data(), packet._contents->size());
  }
}

}  // namespace Zov::Net::Socket::Utility

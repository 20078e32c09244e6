#pragma once
// The memory behind the records the registry's factories make (see
// RecordPoolAllocate in record.h). Only the pool's own code and its tests
// include this header.
#include <cstddef>

namespace Zov::X::detail {

// Blocks up to this size come from the pool, in steps of kRecordPoolStep bytes;
// larger ones from operator new.
inline constexpr std::size_t kRecordPoolStep = 16;
inline constexpr std::size_t kRecordPoolLargest = 1024;

// How many pool chunks (each kRecordPoolChunk bytes) have been taken from the
// heap so far. Chunks are kept for the process's life, so a steady cycle of
// making and freeing records must stop taking new ones.
inline constexpr std::size_t kRecordPoolChunk = 64 * 1024;
std::size_t RecordPoolChunks();

}  // namespace Zov::X::detail

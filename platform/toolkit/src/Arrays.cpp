// Toolkit arrays. The handle is the address of the first element; the store
// keeps each array's element size and count beside its bytes, so every
// handle is checked before it is used.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "ArrayStore.h"

namespace {

struct Block {
  std::size_t elementSize = 0;
  std::size_t count = 0;
  std::vector<std::byte> bytes;  // never empty, so the handle is never null
};

std::map<const void*, std::unique_ptr<Block>>& Store() {
  static std::map<const void*, std::unique_ptr<Block>> store;
  return store;
}

Block* Find(ProArray array) {
  auto it = Store().find(array);
  return it == Store().end() ? nullptr : it->second.get();
}

// The bytes for `count` elements, or nothing when the size would overflow.
bool Capacity(std::size_t count, std::size_t elementSize, std::size_t& bytes) {
  if (count == 0) count = 1;
  if (count > std::numeric_limits<int>::max() / elementSize) return false;
  bytes = count * elementSize;
  return true;
}

}  // namespace

namespace toolkit {

int ArrayElementSize(ProArray array) {
  const Block* block = Find(array);
  return block ? static_cast<int>(block->elementSize) : -1;
}

}  // namespace toolkit

ProError ToolkitArrayAlloc(int count, int size, int growth, ProArray* array) {
  if (!array || count < 0 || size <= 0 || growth <= 0) return PRO_TK_BAD_INPUTS;
  auto block = std::make_unique<Block>();
  std::size_t bytes = 0;
  if (!Capacity(static_cast<std::size_t>(count), static_cast<std::size_t>(size), bytes)) return PRO_TK_BAD_INPUTS;
  block->elementSize = static_cast<std::size_t>(size);
  block->count = static_cast<std::size_t>(count);
  block->bytes.assign(bytes, std::byte{0});
  *array = block->bytes.data();
  Store()[*array] = std::move(block);
  return PRO_TK_NO_ERROR;
}

ProError ToolkitArraySize(ProArray array, int* count) {
  if (!count) return PRO_TK_BAD_INPUTS;
  *count = 0;
  const Block* block = Find(array);
  if (!block) return PRO_TK_BAD_INPUTS;
  *count = static_cast<int>(block->count);
  return PRO_TK_NO_ERROR;
}

// index -1 appends; 0 to count inserts before that element.
ProError ToolkitArrayAdd(ProArray* array, int index, int count, const void* objects) {
  if (!array || count < 0 || (count > 0 && !objects)) return PRO_TK_BAD_INPUTS;
  auto it = Store().find(*array);
  if (it == Store().end()) return PRO_TK_BAD_INPUTS;
  Block& block = *it->second;
  const std::size_t at = index == -1 ? block.count : static_cast<std::size_t>(index);
  if (index < -1 || at > block.count) return PRO_TK_BAD_INPUTS;
  std::size_t bytes = 0;
  if (!Capacity(block.count + static_cast<std::size_t>(count), block.elementSize, bytes)) return PRO_TK_BAD_INPUTS;
  const std::size_t size = block.elementSize;
  const std::size_t added = static_cast<std::size_t>(count) * size;
  // Copied first: the objects may lie in this very array.
  const auto* from = static_cast<const std::byte*>(objects);
  std::vector<std::byte> incoming(from, from + added);
  if (bytes > block.bytes.size()) {
    std::vector<std::byte> grown(std::max(bytes, 2 * block.bytes.size()));
    std::memcpy(grown.data(), block.bytes.data(), block.count * size);
    auto moved = std::move(it->second);
    Store().erase(it);
    moved->bytes.swap(grown);
    *array = moved->bytes.data();
    it = Store().emplace(*array, std::move(moved)).first;
  }
  std::byte* data = it->second->bytes.data();
  std::memmove(data + at * size + added, data + at * size, (it->second->count - at) * size);
  if (added) std::memcpy(data + at * size, incoming.data(), added);
  it->second->count += static_cast<std::size_t>(count);
  return PRO_TK_NO_ERROR;
}

ProError ToolkitArrayFree(ProArray* array) {
  if (!array) return PRO_TK_BAD_INPUTS;
  auto it = Store().find(*array);
  if (it == Store().end()) return PRO_TK_BAD_INPUTS;
  Store().erase(it);
  *array = nullptr;
  return PRO_TK_NO_ERROR;
}

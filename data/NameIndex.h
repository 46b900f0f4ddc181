#pragma once
// The records of a list found by name without regard to letter case, built
// once so that matching one list against another costs a lookup per record
// instead of a walk of the other list.
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/Records.h"
#include "win/CString.h"

// The key under which a name is found: the name with its letters lowered by
// the same rule as CString::CompareNoCase, so that two names have the same
// key exactly when that comparison finds them equal.
inline std::string NoCaseKey(std::string_view name) {
  CString key{std::string(name)};
  return key.MakeLower().str();
}

template <typename Node>
class NameIndex {
 public:
  // The first count records of the list, walked by the count. Of several
  // records with equal names the first in list order is the one found.
  NameIndex(Node& first, int count) {
    ForEachRecord(&first, count, [this](Node& node, int) { m_records.try_emplace(NoCaseKey(node.name), &node); });
  }

  // The record whose name equals name without regard to case; null when
  // none does. The name is read up to its first null character, as
  // CompareNoCase reads the text it is given.
  Node* Find(const std::string& name) const {
    const auto found = m_records.find(NoCaseKey(name.c_str()));
    return found == m_records.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, Node*> m_records;
};

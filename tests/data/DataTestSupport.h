#pragma once
// A scratch folder for table files and a recorder of the message boxes shown.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "data/Records.h"

// Names the cases of a table by their `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
    return param.param.name;
  }
};

class DataFileTest : public ::testing::Test {
 protected:
  void TearDown() override { g_pConfig.reset(); }

  // Writes the bytes as they are, so that a test controls its line ends.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    WriteText(path, bytes);
    return path.string();
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  TempDir m_temp{"quorvel-data"};
  const std::filesystem::path dir_ = m_temp.folder();
  MessageBoxRecorder recorder_{MessageBoxRecorder::Owners::None};
  std::vector<ShownBox>& boxes_ = recorder_.boxes;
};

// The records of a list, walked by its count; the walk also checks that the
// last record's link is null, so that a walk along the links agrees.
template <typename Node>
std::vector<const Node*> ListRecords(const Node& first, int count) {
  std::vector<const Node*> records;
  const Node* node = &first;
  for (int i = 0; node && i < count; ++i, node = node->next.get()) records.push_back(node);
  EXPECT_EQ(static_cast<int>(records.size()), count);
  if (!records.empty()) {
    EXPECT_EQ(records.back()->next, nullptr);
  }
  if (count == 0) {
    EXPECT_EQ(first.next, nullptr);
  }
  return records;
}

template <typename Node>
std::vector<std::string> ListNames(const Node& first, int count) {
  std::vector<std::string> names;
  for (const Node* node : ListRecords(first, count)) names.push_back(node->name);
  return names;
}

// Local noon of the given day, for the clock of the window layer.
inline std::time_t LocalNoon(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

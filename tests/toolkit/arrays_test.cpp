/*
 * Tests the toolkit's growable arrays: adding at the end, at the front and in the middle, elements
 * larger than an int, and the refusal of handles and arguments that are not valid. A handle points
 * straight at the first element, so the tests cast it to read the contents, and it is null again
 * after a free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/ProToolkit.h"

namespace {

// For arrays of int only; the cast does not check the element size.
std::vector<int> Contents(ProArray array) {
  int count = 0;
  ToolkitArraySize(array, &count);
  const int* items = static_cast<const int*>(array);
  return std::vector<int>(items, items + count);
}

TEST(ToolkitArray, AppendsAndInsertsKeepingTheElements) {
  ProArray array = nullptr;
  ASSERT_EQ(ToolkitArrayAlloc(0, sizeof(int), 1, &array), PRO_TK_NO_ERROR);
  EXPECT_EQ(Contents(array), std::vector<int>{});
  // Index -1 appends; an index from 0 up inserts before the element at that position.
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(ToolkitArrayAdd(&array, -1, 1, &i), PRO_TK_NO_ERROR);
  const int front[2] = {-2, -1};
  ASSERT_EQ(ToolkitArrayAdd(&array, 0, 2, front), PRO_TK_NO_ERROR);
  const int middle = 0;
  ASSERT_EQ(ToolkitArrayAdd(&array, 2, 1, &middle), PRO_TK_NO_ERROR);
  std::vector<int> expected = {-2, -1, 0};
  for (int i = 1; i <= 100; ++i) expected.push_back(i);
  EXPECT_EQ(Contents(array), expected);
  ASSERT_EQ(ToolkitArrayFree(&array), PRO_TK_NO_ERROR);
  EXPECT_EQ(array, nullptr);
}

TEST(ToolkitArray, AddsAnElementOfItself) {
  ProArray array = nullptr;
  ToolkitArrayAlloc(0, sizeof(int), 1, &array);
  const int first = 7;
  ToolkitArrayAdd(&array, -1, 1, &first);
  // The source is the array's own first element, so growth that moves the storage must not lose it
  // before it is copied.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(ToolkitArrayAdd(&array, -1, 1, array), PRO_TK_NO_ERROR);
  EXPECT_EQ(Contents(array), std::vector<int>(6, 7));
  ToolkitArrayFree(&array);
}

TEST(ToolkitArray, HoldsToolkitRecords) {
  ProArray array = nullptr;
  ToolkitArrayAlloc(0, sizeof(ProName), 1, &array);
  ProName a, b;
  ToolkitNarrowToWide(a, "STEEL");
  ToolkitNarrowToWide(b, "BRASS");
  // The count is in records, not characters: one whole ProName is copied.
  ToolkitArrayAdd(&array, -1, 1, a);
  ToolkitArrayAdd(&array, -1, 1, b);
  int count = 0;
  ToolkitArraySize(array, &count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::wstring(static_cast<ProName*>(array)[1]), L"BRASS");
  ToolkitArrayFree(&array);
}

TEST(ToolkitArray, RefusesWhatIsNoArray) {
  // Starts at 5 so that the 0 below proves the failed call has set it.
  int count = 5;
  EXPECT_NE(ToolkitArraySize(nullptr, &count), PRO_TK_NO_ERROR);
  EXPECT_EQ(count, 0);
  int local[4] = {};
  ProArray fake = local;
  EXPECT_EQ(ToolkitArraySize(fake, &count), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ToolkitArrayAdd(&fake, -1, 1, local), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ToolkitArrayFree(&fake), PRO_TK_BAD_INPUTS);

  ProArray array = nullptr;
  EXPECT_EQ(ToolkitArrayAlloc(0, 0, 1, &array), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ToolkitArrayAlloc(-1, 4, 1, &array), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(ToolkitArrayAlloc(0, 4, 1, &array), PRO_TK_NO_ERROR);
  // In an empty array 0 is the end, so 1 already lies past it.
  EXPECT_EQ(ToolkitArrayAdd(&array, 1, 1, local), PRO_TK_BAD_INPUTS) << "index past the end";
  EXPECT_EQ(ToolkitArrayAdd(&array, -2, 1, local), PRO_TK_BAD_INPUTS);
  ToolkitArrayFree(&array);
  // The first free has set the handle to null, so the second call is refused without reaching the
  // old storage.
  EXPECT_EQ(ToolkitArrayFree(&array), PRO_TK_BAD_INPUTS) << "freed twice";
}

}  // namespace

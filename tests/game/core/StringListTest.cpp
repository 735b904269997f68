// The list of day keys keeps the storage rules of the .NET list it is saved as.

#include <gtest/gtest.h>

#include "game/core/StringList.h"

namespace {

StringList WithEntries(int count) {
  StringList list;
  for (int i = 0; i < count; ++i) list.Add(std::to_string(i));
  return list;
}

TEST(StringList, CapacityStartsAtFourAndDoublesWhenFull) {
  struct Case {
    int entries;
    int capacity;
  };
  for (Case c : {Case{0, 0}, Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}, Case{300, 512}}) {
    StringList list = WithEntries(c.entries);
    EXPECT_EQ(list.Capacity(), c.capacity) << c.entries << " entries";
    EXPECT_EQ(list.Version(), c.entries) << "every Add is one change";
  }
}

TEST(StringList, ClearKeepsCapacityAndCountsAsAChange) {
  StringList list = WithEntries(5);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 8);
  EXPECT_EQ(list.Version(), 6);
  list.Clear();  // clearing an empty list is a change too
  EXPECT_EQ(list.Version(), 7);
  list.Add("12/5");
  EXPECT_EQ(list.Capacity(), 8) << "refilling a cleared list reuses its storage";
  EXPECT_TRUE(list.Contains("12/5"));
  EXPECT_FALSE(list.Contains("12/6"));
}

TEST(StringList, SavedListsKeepWhatTheFileSaid) {
  auto list = StringList::FromSaved({"1/1", "1/2"}, 16, -7);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->Capacity(), 16);
  EXPECT_EQ(list->Version(), -7);
  list->Add("1/3");
  EXPECT_EQ(list->Version(), -6);
  EXPECT_FALSE(StringList::FromSaved({"1/1", "1/2"}, 1, 0)) << "capacity below the entry count";
}

TEST(StringList, ChangeCounterWrapsAroundLikeA32BitInteger) {
  auto list = StringList::FromSaved({}, 0, 2147483647);
  list->Clear();
  EXPECT_EQ(list->Version(), -2147483647 - 1);
}

}  // namespace

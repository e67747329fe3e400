/*
 * Tests the preference table that keeps its live entries apart from the key and value arrays that
 * form its file image. Changes go to the live entries, and WriteJson brings the arrays up to date
 * before it writes them. The arrays may therefore lag behind between writes.
 */
#include "persistence/Prefs.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;

std::string JsonOf(PrefsInt& table) {
  std::string json;
  table.WriteJson(json);
  return json;
}

TEST(PrefsTest, FileImageCatchesUpWithEveryKindOfChangeWhenWritten) {
  PrefsInt table;
  for (const char* key : {"a", "b", "c"}) table.Add(key, 1);
  JsonOf(table);

  table.SetPref("c", 3);
  table.SetPref("d", 4);
  table.SetPref("e", 5);
  EXPECT_EQ(table.Count(), 5);
  // Count covers the five live entries, while Length and the index still show the three written
  // last, with the old value 1 for "c".
  EXPECT_EQ(table.Length(), 3);
  EXPECT_EQ(table[2].value, 1);
  EXPECT_EQ(JsonOf(table), R"({"keys":["a","b","c","d","e"],"values":[1,1,3,4,5]})");

  table.RemoveKeys(std::vector<std::string>{"a", "absent"});
  EXPECT_EQ(table.ChangeKey("c", "z"), "z");
  table.SetPref("d", 40);
  // Entries that stay keep their order, and a renamed one moves to the end with its value.
  EXPECT_EQ(JsonOf(table), R"({"keys":["b","d","e","z"],"values":[1,40,5,3]})");
  EXPECT_THAT(table.keys, ElementsAre("b", "d", "e", "z"));
  EXPECT_THAT(table.values, ElementsAre(1, 40, 5, 3));
}

TEST(PrefsTest, MistakesThrowAndLoseNothing) {
  PrefsFloat table;
  table.Add("a", 1.f);
  table.Add("b", 1.f);
  EXPECT_ANY_THROW(table.Add("a", 2.f));
  EXPECT_ANY_THROW(table.ChangeKey("a", "b"));
  // The std::any holds an int, and the table takes only a float; nothing is converted.
  EXPECT_ANY_THROW(table.SetPref("a", std::any(2)));
  EXPECT_ANY_THROW(table["absent"]);
  EXPECT_EQ(table.ChangeKey("absent", "c"), "absent");
  EXPECT_FALSE(table.ContainsValue(std::any(1)));
  EXPECT_FALSE(table.AllKeys(typeid(int)));
  // Both values are still 1, so none of the failed calls changed anything.
  EXPECT_THAT(table.KeysByValue(1.f), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace lf

#include "data/Table.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lf {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The lines end in three ways, with a line feed, with both characters and with a lone carriage
// return, and the parser must split at each. The spaces around FALSE and ID must be trimmed.
const std::string kHeader = R"({"title":"Foes","version":"1","out":[{"to":"a"},{"to":"b"}],)"
                            R"("locationDefine":{"executable":"1","define":"2","colName":"3","dataBegin":"4"}})"
                            "\tignored\n"
                            "run\t FALSE \t\r\n"
                            "note\t//a remark\t{\"check\":[{\"range\":[{\"min\":\"1\"}]}]}\r"
                            " ID \tName\tHP\n";

std::vector<std::unique_ptr<Table>> Parse(const std::string& text) {
  std::istringstream reader(text);
  return Table::CreateTables(reader);
}

TEST(TableTest, ReadsHeaderAndRows) {
  const auto tables = Parse(kHeader + "m1\t Moth \t10\n \t \nm2\tBat\n");
  ASSERT_EQ(tables.size(), 1u);
  const Table& table = *tables[0];
  // The blank cell counts as executable, while the other two do not.
  EXPECT_THAT(table.colExecutables, ElementsAre(false, false, true));
  EXPECT_FALSE(table.colDefines.at(1));
  EXPECT_EQ(table.colDefines.at(2)->at("check").at(0).at("range").at(0).at("min"), "1");

  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0]["Name"], "Moth");
  // The line of blanks between m1 and m2 makes no row, so they are neighbours.
  EXPECT_EQ((*table.rows[0].GetNextRow())["ID"], "m2");
  EXPECT_EQ(table.rows[1].GetPreviousRow(), &table.rows[0]);
  EXPECT_EQ(table.rows[0].GetPreviousRow(), nullptr);
  EXPECT_EQ(table.rows[1].GetNextRow(), nullptr);
  // The line of m2 ends before its HP cell: a known column without a cell throws out_of_range, an
  // unknown column a runtime_error.
  EXPECT_THROW(table.rows[1]["HP"], std::out_of_range);
  EXPECT_THAT([&] { table.rows[0]["MP"]; }, ThrowsMessage<std::runtime_error>("尋找了不存在的 Col:MP"));
}

TEST(TableTest, SeparatorsShareOrEndTheHeader) {
  const std::string secondBlock = R"({"version":"-1","locationDefine":{"dataBegin":"3"}})"
                                  "\nID\nskipped\nz\n";
  // A lone dash or a line beginning with three dashes cuts, but -a- is data. Nothing stands
  // between the two cuts, which gives an empty table; the closing dashes after z add none.
  const auto tables = Parse(kHeader + "a\n-a-\n-\n--- empty\nb\n===\n" + secondBlock + "---\n");
  std::vector<std::vector<std::string>> ids;
  for (const auto& table : tables) {
    ids.emplace_back();
    for (const Table::Row& row : table->rows) ids.back().push_back(row["ID"]);
  }
  EXPECT_THAT(ids, ElementsAre(ElementsAre("a", "-a-"), ElementsAre(), ElementsAre("b"), ElementsAre("z")));
}

TEST(TableTest, UnversionedDefineKeepsItsLineNumbersAtTheTop) {
  std::vector<std::string> lines = {
      R"({"colExecutableRowIndex":"-1","colDefineRowIndex":"0","colNameRowIndex":"2","dataBeginRowIndex":"4"})", "",
      "ID", "skipped", "row"};
  EXPECT_EQ(Table(lines).rows.at(0)["ID"], "row");

  lines[2] = "Name";
  EXPECT_THAT([&] { Table{lines}; }, ThrowsMessage<std::runtime_error>("這份表格沒有ID欄位，請新增ID欄位。"));
  lines.resize(2);
  EXPECT_THROW(Table{lines}, std::out_of_range);
  lines[0] = R"({"version":1})";
  EXPECT_ANY_THROW(Table{lines});
}

TEST(TableTest, WalksDefinePaths) {
  EXPECT_EQ(Table::GetTableTitle(kHeader), "Foes");
  const auto tables = Parse(kHeader + "a");
  const Table& table = *tables.at(0);
  EXPECT_EQ(table.GetDefineValue("out[1].to"), "b");
  EXPECT_THAT([&] { table.GetDefineValue("title[0]"); },
              ThrowsMessage<std::runtime_error>("GetDefineValue嘗試進入一個非陣列物件：title[0]"));
  EXPECT_THAT([&] { table.GetDefineValue("out[0].from"); },
              ThrowsMessage<std::runtime_error>("GetDefineValue物件無 from 屬性：out[0].from"));
  EXPECT_ANY_THROW(table.GetDefineValue("out[2].to"));
  EXPECT_ANY_THROW(table.GetDefineValue("out"));
}

TEST(TableTest, TicketsCountInLettersAndBlanks) {
  // Two digits in base 27, with the blank as zero: 28 is 1 * 27 + 1, hence AA, and 728 is 26 * 27
  // + 26, hence ZZ. 729 would need a third digit.
  for (const auto& [index, label] : {std::pair{0, " "}, {1, "A"}, {26, "Z"}, {27, "A "}, {28, "AA"}, {728, "ZZ"}}) {
    EXPECT_EQ(Table::GetTicket(index), label);
  }
  EXPECT_THROW(Table::GetTicket(729), std::out_of_range);
}

}  // namespace
}  // namespace lf

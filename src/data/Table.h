// Reads design tables exported from a spreadsheet as tab-separated text. It serves design tooling: the game itself
// gets its design data as assets.
//
// The first cell of a table is a JSON "define" that says on which lines the column flags, the column settings, the
// column names and the data begin. A "---" line starts another table under the same header, a "===" line a new header.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Table {
 public:
  enum class ParseType { tsv };

  template <class T>
  using NamedLists = std::map<std::string, std::vector<T>>;
  using ColumnDefine = NamedLists<NamedLists<std::map<std::string, std::string>>>;

  struct Row {
    const Table* table;
    std::vector<std::string> data;
    int index;

    const std::string& operator[](const std::string& colName) const;
    const Row* GetPreviousRow() const;
    const Row* GetNextRow() const;
  };

  static constexpr std::string_view idColName = "ID";

  // Parses one table: its header lines followed by its data lines. Throws when they are malformed.
  explicit Table(std::span<const std::string> lines);
  Table(const Table&) = delete;  // rows point at their table
  Table& operator=(const Table&) = delete;
  ~Table();

  static std::vector<std::unique_ptr<Table>> CreateTables(std::istream& reader, ParseType parseType = ParseType::tsv);
  static std::optional<std::string> GetTableTitle(std::string_view text, ParseType parseType = ParseType::tsv);

  // The text at a path such as "export.targets[0].name".
  std::string GetDefineValue(std::string_view path) const;
  static std::string PeekDefineValue(std::string_view path, const nlohmann::json& define);

  // A short label for a column position: " ", "A" to "Z", "A ", "AA" and so on.
  static std::string GetTicket(int index);

  int tableVersion = 0;
  int colExecutableRowIndex = -1;  // negative: the table has no such line
  int colDefineRowIndex = 0;
  int colNameRowIndex = 1;
  int dataBeginRowIndex = 3;

  std::vector<bool> colExecutables;
  std::vector<std::optional<ColumnDefine>> colDefines;
  std::vector<std::string> colNames;
  std::vector<Row> rows;

 private:
  void ReadLineNumbers();
  void ReadHeader(std::span<const std::string> lines);
  std::size_t ColumnOf(const std::string& colName) const;

  std::unique_ptr<nlohmann::json> tableDefine;
  mutable std::map<std::string, std::size_t> colNameCache;
};

}  // namespace lf

#include "data/Table.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "persistence/StoredText.h"

namespace lf {
namespace {

using nlohmann::json;

constexpr std::string_view kTicketLetters = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  for (const auto& cell : Strings::Split(line, '\t')) cells.emplace_back(Strings::Trim(cell));
  return cells;
}

const std::string& LineAt(std::span<const std::string> lines, int number) {
  if (number < 0 || number >= std::ssize(lines)) Throw<std::out_of_range>("The table has no line {}", number);
  return lines[number];
}

json ParseDefine(std::string_view text) { return json::parse(text.substr(0, text.find_first_of("\t\r\n"))); }

bool IsSeparator(std::string_view line, char mark) {
  return !line.empty() && line.substr(0, 3).find_first_not_of(mark) == std::string_view::npos;
}

std::optional<Table::ColumnDefine> ParseColumnDefine(const std::string& cell) {
  const bool isComment = cell.size() > 2 && cell.starts_with("//");
  if (cell.empty() || isComment) return std::nullopt;
  return json::parse(cell).get<Table::ColumnDefine>();
}

// "a.b[1].c" gives "a", "b", "[1]" and "c".
std::vector<std::string_view> PathParts(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t end = std::min(path.find_first_of(".[", 1), path.size());
    parts.push_back(path.substr(0, end));
    path.remove_prefix(end);
    if (path.starts_with('.')) path.remove_prefix(1);
  }
  return parts;
}

}  // namespace

const std::string& Table::Row::operator[](const std::string& colName) const {
  return data.at(table->ColumnOf(colName));
}

const Table::Row* Table::Row::GetPreviousRow() const { return index > 0 ? &table->rows[index - 1] : nullptr; }

const Table::Row* Table::Row::GetNextRow() const {
  return index + 1 < std::ssize(table->rows) ? &table->rows[index + 1] : nullptr;
}

Table::Table(std::span<const std::string> lines) : tableDefine(std::make_unique<json>(ParseDefine(LineAt(lines, 0)))) {
  ReadLineNumbers();
  Log::Info("[TABLE] executable = {}, define = {}, colName = {}, dataBegin = {}", colExecutableRowIndex,
            colDefineRowIndex, colNameRowIndex, dataBeginRowIndex);
  ReadHeader(lines);
  for (int number = dataBeginRowIndex; number < std::ssize(lines); ++number) {
    const std::string& line = LineAt(lines, number);
    if (!Strings::Trim(line).empty()) rows.push_back({this, Cells(line), static_cast<int>(rows.size())});
  }
}

Table::~Table() = default;

void Table::ReadLineNumbers() {
  const auto numberAt = [this](std::string_view path) { return StoredText::ToInt(GetDefineValue(path)); };
  if (tableDefine->contains("version")) tableVersion = numberAt("version");
  if (tableVersion < 0) return;
  const bool isNested = tableVersion > 0;
  colExecutableRowIndex = numberAt(isNested ? "locationDefine.executable" : "colExecutableRowIndex");
  colDefineRowIndex = numberAt(isNested ? "locationDefine.define" : "colDefineRowIndex");
  colNameRowIndex = numberAt(isNested ? "locationDefine.colName" : "colNameRowIndex");
  dataBeginRowIndex = numberAt(isNested ? "locationDefine.dataBegin" : "dataBeginRowIndex");
}

void Table::ReadHeader(std::span<const std::string> lines) {
  if (colExecutableRowIndex >= 0) {
    const auto flags = Cells(LineAt(lines, colExecutableRowIndex));
    colExecutables.push_back(false);
    for (const auto& cell : std::span(flags).subspan(1)) {
      colExecutables.push_back(cell.empty() || StoredText::ToBool(cell));
    }
  }

  const auto defines = Cells(LineAt(lines, colDefineRowIndex));
  colDefines.emplace_back();
  for (const auto& cell : std::span(defines).subspan(1)) colDefines.push_back(ParseColumnDefine(cell));

  colNames = Cells(LineAt(lines, colNameRowIndex));
  if (std::ranges::find(colNames, idColName) == colNames.end()) {
    throw std::runtime_error("這份表格沒有ID欄位，請新增ID欄位。");
  }
}

std::size_t Table::ColumnOf(const std::string& colName) const {
  if (const auto known = colNameCache.find(colName); known != colNameCache.end()) return known->second;
  const auto found = std::ranges::find(colNames, colName);
  if (found == colNames.end()) throw std::runtime_error("尋找了不存在的 Col:" + colName);
  return colNameCache[colName] = found - colNames.begin();
}

std::vector<std::unique_ptr<Table>> Table::CreateTables(std::istream& reader, ParseType parseType) {
  std::vector<std::unique_ptr<Table>> tables;
  if (parseType != ParseType::tsv) return tables;

  std::vector<std::string> block;  // the header, then the data lines of the current table
  std::size_t headerSize = 0;
  for (std::string& line : SplitLines(std::string(std::istreambuf_iterator<char>(reader), {}))) {
    const bool endsHeader = IsSeparator(line, '=');
    if (endsHeader || IsSeparator(line, '-')) {
      tables.push_back(std::make_unique<Table>(block));
      block.resize(endsHeader ? 0 : std::min(headerSize, block.size()));
      continue;
    }
    if (block.empty()) {
      headerSize = std::max(0, StoredText::ToInt(PeekDefineValue("locationDefine.dataBegin", ParseDefine(line))));
    }
    block.push_back(std::move(line));
  }
  if (block.size() > headerSize) tables.push_back(std::make_unique<Table>(block));
  return tables;
}

std::optional<std::string> Table::GetTableTitle(std::string_view text, ParseType parseType) {
  if (parseType != ParseType::tsv) return std::nullopt;
  return PeekDefineValue("title", ParseDefine(text));
}

std::string Table::GetDefineValue(std::string_view path) const { return PeekDefineValue(path, *tableDefine); }

std::string Table::PeekDefineValue(std::string_view path, const json& define) {
  const json* value = &define;
  for (const std::string_view part : PathParts(path)) {
    if (part.starts_with('[') && part.ends_with(']')) {
      if (!value->is_array()) Throw("GetDefineValue嘗試進入一個非陣列物件：{}", path);
      value = &value->at(static_cast<std::size_t>(StoredText::ToInt(part.substr(1, part.size() - 2))));
    } else {
      const auto member = value->find(part);
      if (member == value->end()) Throw("GetDefineValue物件無 {} 屬性：{}", part, path);
      value = &*member;
    }
  }
  return value->get<std::string>();
}

std::string Table::GetTicket(int index) {
  constexpr int kBase = static_cast<int>(kTicketLetters.size());
  if (index < 0 || index >= kBase * kBase) Throw<std::out_of_range>("Column {} has no label", index);
  const char last = kTicketLetters[index % kBase];
  return index < kBase ? std::string{last} : std::string{kTicketLetters[index / kBase], last};
}

}  // namespace lf

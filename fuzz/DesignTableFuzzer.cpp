// Any text as an exported design table.
#include <sstream>

#include "FuzzSupport.h"
#include "data/Table.h"

using namespace lf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = InputText(data, size);
  Accepts([&] { Table::GetTableTitle(text); });

  std::istringstream reader(text);
  std::vector<std::unique_ptr<Table>> tables;
  Accepts([&] { tables = Table::CreateTables(reader); });
  // When CreateTables throws, the assignment never happens, so the list is still empty and the
  // loop has no rows to visit.
  for (const auto& table : tables) {
    for (const Table::Row& row : table->rows) {
      const Table::Row* next = row.GetNextRow();
      // The link back is compared by address: a row that merely holds equal cells does not pass.
      Check(!next || next->GetPreviousRow() == &row);
      Accepts([&] { table->GetDefineValue(row["ID"]); });
    }
  }
  return 0;
}

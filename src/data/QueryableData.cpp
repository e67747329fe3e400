#include "data/QueryableData.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<QueryableData, DataGroup> registered;

auto HasId(const std::string& id) {
  return [&id](const std::shared_ptr<IQueryableData>& row) { return row && row->GetID() == id; };
}

}  // namespace

std::string IQueryableData::GetID() const {
  Throw<std::logic_error>("GetID is not implemented for {}", TypeName(typeid(*this)));
}

IQueryableData::Rows IQueryableData::GetData() const {
  Throw<std::logic_error>("GetData is not implemented for {}", TypeName(typeid(*this)));
}

int IQueryableData::IndexOf(const IQueryableData& item) const {
  const Rows rows = GetData();
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.get() == &item; });
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void IQueryableData::FailCast(const IQueryableData& row, const std::type_info& wanted) {
  Throw<std::logic_error>("A row of type {} is not a {}", TypeName(typeid(row)), TypeName(wanted));
}

std::shared_ptr<IQueryableData> IQueryableData::OnlyRowWith(const std::string& id) const {
  Rows rows = GetData();
  std::erase_if(rows, std::not_fn(HasId(id)));
  if (rows.size() == 1) return rows.front();
  Log::Error("QueryableData在查找id時，找到的結果為null，可能是id重複或資料本身為null");
  return nullptr;
}

std::shared_ptr<IQueryableData> IQueryableData::FirstRowWith(const std::string& id) const {
  const Rows rows = GetData();
  const auto found = std::ranges::find_if(rows, HasId(id));
  return found == rows.end() ? nullptr : *found;
}

void DataGroup::Describe(Type<DataGroup>& t) {
  t.Field("title", &DataGroup::title).Field("description", &DataGroup::description).Field("data", &DataGroup::data);
}

bool DataGroup::DataHaveRepeatId() const {
  std::set<std::string> ids;
  return std::ranges::any_of(data, [&](const auto& row) { return row && !ids.insert(row->GetID()).second; });
}

bool DataGroup::DataHaveNull() const {
  return std::ranges::any_of(data, [](const auto& row) { return !row; });
}

}  // namespace lf

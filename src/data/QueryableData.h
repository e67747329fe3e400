// Design rows and tables. A row has an id; a table lists rows, in stored order; a chapter is both.
//
//   class TalentData : public QueryableData {
//    public:
//     std::string id;
//     int cost = 0;
//     std::string GetID() const override { return id; }
//     static void Describe(Type<TalentData>& t) { t.Field("id", &TalentData::id).Field("cost", &TalentData::cost); }
//   };
//
//   std::shared_ptr<TalentData> talent = group->QueryByID<TalentData>("Swift");
//
// A table is a DataGroup, or overrides GetData: `Rows GetData() const override { return RowsOf(stages); }`.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"

namespace lf {

// Inherit it virtually: a chapter is one through several of its interfaces.
class IQueryableData {
 public:
  using Rows = std::vector<std::shared_ptr<IQueryableData>>;  // a slot may be empty

  virtual ~IQueryableData() = default;

  // Both throw unless overridden: a plain table has no id, and a plain row no rows.
  virtual std::string GetID() const;
  virtual Rows GetData() const;

  // The rows that are a T. An override of GetData hides this one unless its class has `using QueryableData::GetData;`.
  template <class T>
  std::vector<std::shared_ptr<T>> GetData() const {
    std::vector<std::shared_ptr<T>> typedRows;
    for (const auto& row : GetData()) {
      if (auto typed = std::dynamic_pointer_cast<T>(row)) typedRows.push_back(std::move(typed));
    }
    return typedRows;
  }

  // The look-ups throw when the row that they find is not a T.

  // Null, with an error logged, unless exactly one row has the id.
  template <class T>
  std::shared_ptr<T> QueryByID(const std::string& id) const {
    return Cast<T>(OnlyRowWith(id));
  }
  // The first row with the id, or null. Logs nothing.
  template <class T>
  std::shared_ptr<T> TryQueryByID(const std::string& id) const {
    return Cast<T>(FirstRowWith(id));
  }
  // Null for an empty slot; throws outside the table.
  template <class T>
  std::shared_ptr<T> GetDataAt(int index) const {
    return Cast<T>(GetData().at(index));
  }
  // The position of that very object, or -1.
  int IndexOf(const IQueryableData& item) const;
  // Empty slots count.
  int Count() const { return static_cast<int>(GetData().size()); }

 protected:
  template <class T>
  static Rows RowsOf(const std::vector<std::shared_ptr<T>>& rows) {
    return {rows.begin(), rows.end()};
  }

 private:
  template <class T>
  static std::shared_ptr<T> Cast(const std::shared_ptr<IQueryableData>& row) {
    auto typed = std::dynamic_pointer_cast<T>(row);
    if (row && !typed) FailCast(*row, typeid(T));
    return typed;
  }

  [[noreturn]] static void FailCast(const IQueryableData& row, const std::type_info& wanted);
  std::shared_ptr<IQueryableData> OnlyRowWith(const std::string& id) const;
  std::shared_ptr<IQueryableData> FirstRowWith(const std::string& id) const;
};

class QueryableData : public Asset, public virtual IQueryableData {};

// The common table.
class DataGroup : public QueryableData {
 public:
  std::string title;
  std::string description;
  std::vector<std::shared_ptr<QueryableData>> data;

  static void Describe(Type<DataGroup>& t);

  using QueryableData::GetData;
  Rows GetData() const override { return RowsOf(data); }

  std::shared_ptr<QueryableData> operator[](const std::string& id) const { return QueryByID<QueryableData>(id); }
  std::shared_ptr<QueryableData> operator[](int index) const { return GetDataAt<QueryableData>(index); }

  // For checking content.
  bool DataHaveRepeatId() const;
  bool DataHaveNull() const;
};

}  // namespace lf

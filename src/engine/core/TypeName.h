// The name of a C++ type as content and log lines spell it.
#pragma once

#include <string>
#include <typeinfo>

namespace lf {

// Without namespaces and outer classes: "StoneStatus" for lf::StoneSystem::StoneStatus.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace lf

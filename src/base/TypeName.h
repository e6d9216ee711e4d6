#pragma once

#include <string>
#include <typeinfo>

namespace base {

/// The name of a type as it is written in the source, namespaces included.
std::string TypeName(const std::type_info& type);

}  // namespace base

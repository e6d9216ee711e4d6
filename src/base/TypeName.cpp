/*
 * Demangles the compiler's name for a type, falling back to the raw name on failure; the demangled
 * buffer is malloc memory, hence std::free.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace base {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace base

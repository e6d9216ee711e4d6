/*
 * Raises MissingError for Checked, naming the pointer type that was empty.
 */
#include "base/Checked.h"

#include "base/TypeName.h"

namespace base {

void ThrowMissing(const std::type_info& type) {
    throw MissingError("use of an empty " + TypeName(type));
}

}  // namespace base

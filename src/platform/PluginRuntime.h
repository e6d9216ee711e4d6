#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace PELQ {

/// One argument of a static method of the plug-in class: a text or an array of texts.
using PluginArgument = std::variant<std::string, std::vector<std::string>>;

/// A failure inside the platform plug-in, or a class or method that it does not have.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open handle to the plug-in's class. It is released when destroyed.
class PluginClassHandle {
public:
    virtual ~PluginClassHandle() = default;
    /// Calls one static method of the class; throws PluginError when the plug-in fails.
    virtual void CallStatic(std::string_view method, const std::vector<PluginArgument>& arguments) = 0;
};

/// The platform's runtime as far as the store bridge needs it: it opens the plug-in class by its fully qualified name.
/// The plug-in answers later, by text messages to the callback object.
class PluginRuntime {
public:
    virtual ~PluginRuntime() = default;
    /// Throws PluginError when the runtime has no class of that name.
    virtual std::unique_ptr<PluginClassHandle> OpenClass(std::string_view qualifiedName) = 0;
};

}  // namespace PELQ

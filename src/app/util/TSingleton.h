#pragma once

#include <memory>

namespace PELQ {

/// A lazily made single instance of Type, which `DestroyInstance` forgets so that the next use makes a new one.
template <class Type>
class TSingleton {
public:
    static Type& GetInstance() {
        if (!s_Instance) s_Instance = std::make_unique<Type>();
        return *s_Instance;
    }
    static void DestroyInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<Type> s_Instance;
};

}  // namespace PELQ

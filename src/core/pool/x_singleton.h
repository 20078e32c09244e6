#pragma once
// A plain object made on first use with its parameterless constructor.
#include <memory>

#include "core/pool/singleton_support.h"

template <class T>
class XSingleton {
 public:
  static T* instance() {
    static const Engine::ResetRegistration reset(Vantel::Framework::Singletons::ResetName<XSingleton, T>(),
                                                 [] { m_Instance.reset(); });
    if (!m_Instance) m_Instance = std::make_unique<T>();
    return m_Instance.get();
  }

 private:
  static inline std::unique_ptr<T> m_Instance;
};

#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

// Owns every singleton and service of a running game. Main thread only.
namespace SingletonRegistry {

// Takes `object` and sets `*slot` to it until it is destroyed. An object already in the slot is destroyed.
void Adopt(void** slot, void* object, void (*destroy)(void*));

// Destroys all of them, the last one finished first, so that a new game can start in the same process.
void DestroyAll();

[[noreturn]] void ThrowMissing(const std::type_info& type);

}  // namespace SingletonRegistry

// Implementations of interfaces, chosen by whoever starts the game.
class Services {
 public:
  // Makes `service` the one implementation of `Interface`.
  template <class Interface, class T>
  static T& Provide(std::unique_ptr<T> service) {
    T& provided = *service;
    SingletonRegistry::Adopt(&slot<Interface>, static_cast<Interface*>(service.release()),
                             [](void* object) { delete static_cast<T*>(static_cast<Interface*>(object)); });
    return provided;
  }

  template <class Interface>
  static Interface* Find() {
    return static_cast<Interface*>(slot<Interface>);
  }

  // Throws when none was provided.
  template <class Interface>
  static Interface& Get() {
    if (!slot<Interface>) SingletonRegistry::ThrowMissing(typeid(Interface));
    return *Find<Interface>();
  }

 private:
  template <class Interface>
  static inline void* slot = nullptr;
};

// Base of a plain class with one instance, made on first use by its public default constructor.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* instance = Existing()) return *instance;
    return Services::Provide<T>(std::make_unique<T>());
  }
  // The instance if it has been made; the form to use in destructors.
  static T* Existing() { return Services::Find<T>(); }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace engine

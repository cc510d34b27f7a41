#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

class Object;
template <class T>
class Ref;

// Tells whether an owner is gone. Tweens, listeners and coroutines hold one and never run once it is over.
// It converts from any Object, so callers simply pass `this`, a node or a `Ref`. Main thread only.
class Lifetime {
 public:
  // Never ends.
  Lifetime() = default;
  Lifetime(const Object& owner);
  // A null owner is over from the start.
  Lifetime(const Object* owner);
  template <class T>
  Lifetime(const Ref<T>& owner) : Lifetime(owner.lifetime_) {}

  bool IsOver() const { return over_ && *over_; }
  bool IsEndless() const { return !over_; }
  // True for two lifetimes of the same owner.
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  static inline bool alwaysOver = true;  // Shared by all null owners, so that they need no allocation.
  std::shared_ptr<bool> over_;
};

// Base of whatever can own callbacks and coroutines or be held by a `Ref`.
class Object {
 public:
  Object() { lifetime_.over_ = std::make_shared<bool>(false); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLifetime(); }

 protected:
  void EndLifetime() { *lifetime_.over_ = true; }

 private:
  friend class Lifetime;
  Lifetime lifetime_;
};

inline Lifetime::Lifetime(const Object& owner) : over_(owner.lifetime_.over_) {}
inline Lifetime::Lifetime(const Object* owner)
    : over_(owner ? owner->lifetime_.over_ : std::shared_ptr<bool>(std::shared_ptr<bool>(), &alwaysOver)) {}

// A lifetime that its holder ends by hand; it also ends with the source itself.
class CancellationSource {
 public:
  Lifetime Token() const { return *current_; }
  // Ends every token given out so far. Later tokens are fresh.
  void Cancel() { current_ = std::make_unique<Object>(); }

 private:
  std::unique_ptr<Object> current_ = std::make_unique<Object>();
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

// A weak handle that reads as null once its object is destroyed. Using a null one throws.
// `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : object_(object), lifetime_(static_cast<const Object*>(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : object_(other.Get()), lifetime_(other) {}

  T* Get() const { return lifetime_.IsOver() ? nullptr : object_; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowNullRef(typeid(Ref));
    return *object;
  }

 private:
  friend class Lifetime;
  static Lifetime Ended() { return static_cast<const Object*>(nullptr); }

  T* object_ = nullptr;
  Lifetime lifetime_ = Ended();
};

}  // namespace engine

#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "framework/events/main_thread_call.h"
#include "framework/events/zt_base_event_type.h"

namespace ZtFramework {

// An enumeration value together with its enumeration, so equal numbers of two enumerations are different events.
struct EventKey {
  template <class Enum>
    requires std::is_enum_v<Enum>
  EventKey(Enum eventName) : type(typeid(Enum)), value(static_cast<int>(eventName)) {}
  auto operator<=>(const EventKey&) const = default;

  std::type_index type;
  int value;
};

// The publish and subscribe hub. Main thread only.
//
// The payload types of a listener or a post are its shape. They must match exactly (`200.0f` for a float, not `200`),
// except that every kind of text is a std::string and that a lone std::any accepts any one payload of class type.
// Adding a listener of another shape than the event's others throws; a post of another shape calls nothing.
// A listener ends with its owner, so it needs no removal when that is destroyed.
class ZtEventCenter : public Singleton<ZtEventCenter> {
 public:
  // A method of an Object, or of a singleton that lives as long as the game.
  template <class Owner, class Base, class Result, class... Args>
  void AddListener(EventKey eventName, Owner* owner, Result (Base::*method)(Args...)) {
    Lifetime lifetime;
    if constexpr (std::derived_from<Owner, Object>) lifetime = owner;
    const auto call = [owner, method](Args... args) { return (owner->*method)(args...); };
    Add(eventName, Wrap(std::move(lifetime), std::function(call), Identity<Base>(owner, method)));
  }

  // A function with named parameter types. An owner of `{}` keeps it for the whole game.
  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  void AddListener(EventKey eventName, Lifetime owner, Function handle) {
    Add(eventName, Wrap(std::move(owner), std::function(std::move(handle)), {}));
  }

  // Removes the last registration of this method of this object.
  template <class Owner, class Base, class Result, class... Args>
  void RemoveListener(EventKey eventName, Owner* owner, Result (Base::*method)(Args...)) {
    Remove(eventName, typeid(Shape<Args...>), Identity<Base>(owner, method));
  }
  void RemoveListeners(EventKey eventName, const Lifetime& owner);
  void RemoveListeners(const Lifetime& owner);

  // Calls the listeners that the event has now, in the order they were added. An error in one ends the post and
  // reaches the poster.
  template <class... Values>
  void PostEvent(EventKey eventName, const Values&... values) {
    if constexpr (sizeof...(Values) == 1 && (std::is_class_v<Payload<Values>> && ...)) {
      const Listener* first = FirstAlive(eventName);
      if (first && first->shape == typeid(Shape<std::any>))
        return Post(eventName, Shape<std::any>(Payload<Values>(values)...));
    }
    Post(eventName, Shape<Values...>(values...));
  }

  // Copies the values and posts them from the main-thread queue, to the listeners of that moment.
  template <class... Values>
  void PostEventAsync(EventKey eventName, const Values&... values) {
    MainThreadCall::AddCall(
        [this, eventName, ... copies = Payload<Values>(values)] { PostEvent(eventName, copies...); });
  }

 private:
  template <class T>
  using Payload =
      std::conditional_t<std::convertible_to<const T&, std::string_view>, std::string, std::remove_cvref_t<T>>;
  template <class... Args>
  using Shape = std::tuple<Payload<Args>...>;

  struct Listener {
    Lifetime owner;
    std::type_index shape;
    std::string identity;
    std::function<void(const void* payload)> call;
  };
  // Never changed once stored, because a post may be walking it.
  using Listeners = std::shared_ptr<const std::vector<Listener>>;

  template <class Result, class... Args>
  static Listener Wrap(Lifetime owner, std::function<Result(Args...)> handle, std::string identity) {
    // A listener may be a coroutine: a task that is dropped runs on and logs its own error.
    auto call = [handle = std::move(handle)](const void* payload) {
      (void)std::apply(handle, *static_cast<const Shape<Args...>*>(payload));
    };
    return {std::move(owner), typeid(Shape<Args...>), std::move(identity), std::move(call)};
  }

  // The bytes of both pointers, since pointers to methods of different classes have no common type.
  template <class Base, class Method>
  static std::string Identity(const Base* object, Method method) {
    return std::string(reinterpret_cast<const char*>(&object), sizeof(void*))
        .append(reinterpret_cast<const char*>(&method), sizeof method);
  }

  template <class Tuple>
  void Post(EventKey eventName, const Tuple& payload) {
    Dispatch(eventName, typeid(Tuple), &payload);
  }

  void Add(EventKey eventName, Listener listener);
  void Remove(EventKey eventName, std::type_index shape, std::string_view identity);
  void Dispatch(EventKey eventName, std::type_index shape, const void* payload);
  const Listener* FirstAlive(EventKey eventName) const;
  void RequireShape(EventKey eventName, std::type_index shape) const;
  void Edit(EventKey eventName, const std::function<void(std::vector<Listener>&)>& change);

  std::map<EventKey, Listeners> eventHandles_;
};

}  // namespace ZtFramework

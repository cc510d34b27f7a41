#pragma once

#include "engine/core/singleton.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {

// Base of a component with one instance, which lives as long as its node.
template <class T, class Base = Component>
class ComponentSingleton : public Base {
 public:
  // The instance that a scene or anyone else has made, or else a new one on a node of its own in the current scene.
  // None is made while the game quits, so teardown code uses `Existing`.
  static T& Instance() {
    if (T* instance = Existing()) return *instance;
    World& world = World::Instance();
    if (world.IsQuitting()) SingletonRegistry::ThrowMissing(typeid(T));
    return world.Scene().AddChild(TypeName(typeid(T))).template Add<T>();
  }

  static T* Existing() {
    if (const Instances* instances = Instances::Existing()) {
      for (Component* instance : instances->all) {
        if (instance) return static_cast<T*>(instance);
      }
    }
    return nullptr;
  }

 protected:
  ComponentSingleton() {
    auto& all = Instances::Instance().all;
    std::erase_if(all, [](Component* instance) { return !instance; });
    all.emplace_back(*this);
  }

 private:
  // During a scene change the next scene's instance exists beside the old one, and takes over when that is gone.
  struct Instances : Singleton<Instances> {
    std::vector<Ref<Component>> all;
  };
};

}  // namespace engine

#pragma once

#include <functional>

#include "platform/core/World.h"

/// The recipe of an object that is made many times: a function that builds it and returns its main component.
/// The copy wakes after it has been placed. A recipe that ends with `SetActive(false)` leaves waking to the caller.
template <class T>
class Template {
public:
    Template() = default;
    /// `recipe` furnishes the fresh object that it is given.
    template <class Recipe>
    requires std::is_invocable_r_v<T&, Recipe, Object&> Template(Recipe recipe) : recipe_(std::move(recipe)) {}

    explicit operator bool() const { return static_cast<bool>(recipe_); }

    /// A copy in the current scene, at a place in the world.
    T& Clone(Vec3 position, Quat rotation = NoRotation) const {
        return Make(nullptr, [&](Transform& transform) {
            transform.SetPosition(position);
            transform.SetRotation(rotation);
        });
    }

    /// A copy under `parent`, at the local place that the recipe gives it.
    T& CloneUnder(Object& parent) const {
        return Make(&parent, [](Transform&) {});
    }

private:
    template <class Place>
    T& Make(Object* parent, Place place) const {
        T* made = nullptr;
        World::Build([&] {
            Object& object = Object::Create("Clone", parent);
            made = &recipe_(object);
            place(object.GetTransform());
        });
        return *made;
    }

    std::function<T&(Object&)> recipe_;
};

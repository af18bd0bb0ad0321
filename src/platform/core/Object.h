#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class Component;

/// A node of the scene tree that carries components. It is active when it and all its parents are switched on.
class Object : public Tracked {
public:
    /// A new object, switched on. Inside `World::Build` it stays asleep until the build is over.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object& AddChild(std::string name, Vec3 localPosition = Vec3(0));
    ~Object();

    std::string Name;
    int Layer = 0;  ///< 0 to 31; a camera draws the layers in its mask

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    void SetActive(bool on);
    bool IsActive() const { return active_; }
    /// The object's own switch, whatever its parents'.
    bool IsSwitchedOn() const { return switchedOn_; }

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    enum class Keep { WorldPose, LocalPose };
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Makes it the last child of its parent; widgets draw in that order.
    void BringToFront();
    /// The nearest descendant of that name, or null. "A/B" is a B somewhere below an A.
    Object* Find(std::string_view path) const;
    /// Sets the layer of the object and of everything below it.
    void SetLayerOfTree(int layer);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// The first component of that type on this object or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// Appends every component of that type on this object and below it, active or not.
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const Object* child : children_) child->Collect(found);
    }

    template <class T>
    std::vector<T*> GetAllInTree() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Removes the object and everything below it at the end of the frame.
    void Destroy() { DestroyAfter(0); }
    /// The same after `delay` seconds of game time, active or not.
    void DestroyAfter(float delay);
    /// Whether it goes at the end of this frame. Several physics steps can run before then.
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    /// Lets a root object and its tree outlive scene loads.
    void KeepAcrossScenes() { persistent_ = true; }

private:
    friend class World;

    explicit Object(std::string name);
    void Attach(Component* component);
    std::vector<Object*>& Siblings();
    /// Brings the tree's activity up to date and then tells its components.
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);

    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;  ///< owned
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_;
    bool switchedOn_ = true, active_ = false, asleep_ = false, doomed_ = false, persistent_ = false;
};

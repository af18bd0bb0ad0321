/*
 * Keeps the links of the scene tree and works out which objects in it are active. A parent owns
 * its children while roots stand in a list of `World`, and `Siblings` picks the right list for
 * either case. Creating, switching and moving an object each lead to `RefreshActivity`, which
 * marks the tree from that object down and then refreshes the components whose object changed.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/World.h"

Object::Object(std::string name) : Name(std::move(name)) {}

// The body runs before the members go, so the children are deleted before this object's own
// components. The pointer in the siblings' list is left for the deleting side to drop.
Object::~Object() {
    for (Object* child : children_) delete child;
}

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    object->parent_ = parent;
    object->Layer = parent ? parent->Layer : 0;
    object->Siblings().push_back(object);
    object->asleep_ = World::HoldForBuild(*object);
    object->RefreshActivity();
    return *object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = Create(std::move(name), this);
    child.transform_.SetLocalPosition(localPosition);
    child.transform_.SkipInterpolation();
    return child;
}

void Object::Attach(Component* component) {
    components_.emplace_back(component);
    component->object_ = this;
    component->Refresh();
}

std::vector<Object*>& Object::Siblings() { return parent_ ? parent_->children_ : World::roots_; }

void Object::SetActive(bool on) {
    if (switchedOn_ == on) return;
    switchedOn_ = on;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole tree is marked first, so a waking component finds its children active already.
    std::vector<Component*> changed;
    MarkActivity(changed);
    for (Component* component : changed) component->Refresh();
}

void Object::MarkActivity(std::vector<Component*>& changed) {
    const bool active = switchedOn_ && !asleep_ && (!parent_ || parent_->active_);
    // An unchanged object ends the descent, because those below depend on their ancestors only
    // through `active_` of their parent.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopSequences();
        changed.push_back(component.get());
    }
    for (Object* child : children_) child->MarkActivity(changed);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this) throw std::logic_error(Name + " cannot become its own descendant");

    const Vec3 position = transform_.Position();
    const Quat rotation = transform_.Rotation();
    // `Siblings` follows `parent_`, so the old list has to be left before `parent_` changes and
    // the new one joined after.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    if (keep == Keep::WorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
    }
    transform_.SkipInterpolation();
    RefreshActivity();
}

void Object::BringToFront() {
    std::erase(Siblings(), this);
    Siblings().push_back(this);
}

// Searches breadth first, in a queue that grows while it is read. For "A/B" an A with no B below
// it does not end the search, so a later A can still answer.
Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<Object*> queue = children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->Name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return candidate;
            if (Object* found = candidate->Find(path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), candidate->children_.begin(), candidate->children_.end());
    }
    return nullptr;
}

void Object::SetLayerOfTree(int layer) {
    Layer = layer;
    for (Object* child : children_) child->SetLayerOfTree(layer);
}

void Object::SetTag(std::string tag) {
    // Only the step from no tag to a tag registers the object, so this test must come before the
    // old tag is overwritten.
    if (tag_.empty() && !tag.empty()) World::RememberTagged(*this);
    tag_ = std::move(tag);
}

void Object::DestroyAfter(float delay) {
    doomed_ |= delay <= 0;
    World::ScheduleDestruction(*this, delay);
}

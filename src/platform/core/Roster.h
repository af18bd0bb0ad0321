#pragma once

#include <vector>

#include "platform/core/Component.h"

/// A component whose running instances can be listed, in the order in which they were enabled.
/// A subclass that overrides the two hooks calls these first.
template <class T>
class Roster : public Component {
public:
    static const std::vector<T*>& Running() { return members_; }

protected:
    void OnEnable() override { members_.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(members_, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> members_;
};

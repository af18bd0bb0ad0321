#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

/// Owns every object and runs the frame.
class World {
public:
    /// Runs one frame that covers `realSeconds`: outside messages, the due physics steps, per-frame work, delayed
    /// calls and sequences, after-motion work, destruction. `deliverInput` runs first, with the clocks already moved.
    static void RunFrame(double realSeconds, const std::function<void()>& deliverInput = {});

    /// Runs `build`. The objects that it creates wake only when it returns, in the order of their creation, so their
    /// components can be wired in any order.
    static void Build(const std::function<void()>& build);
    /// When set, it is handed each new tree of a build before any of them wakes.
    static inline std::function<void(Object&)> FinishTree;

    static const std::vector<Object*>& Roots() { return roots_; }
    /// The active objects that carry the tag, oldest first.
    static std::vector<Object*> FindWithTag(std::string_view tag);
    /// Every component of that type, active or not.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const Object* root : roots_) root->Collect(found);
        return found;
    }

    /// Destroys at once every root that is not kept across scenes. Only between frames, or from a scene load.
    static void ClearScene();
    /// Destroys everything, and sets the time scale and the physics step back.
    static void Clear();

private:
    friend class Object;
    friend class Component;

    static bool HoldForBuild(Object& object);
    static void RememberTagged(Object& object);
    static void ScheduleDestruction(Object& object, float delay);
    static void Enlist(Component& component);

    static void AdvanceClocks(double realSeconds);
    static void RunSteps();
    static void RunStarts();
    static void RunPhase(Component::Phase phase, void (Component::*hook)());
    static void RunDestruction();
    static void DestroyNow(Object& object);

    static inline std::vector<Object*> roots_;  ///< owned
};

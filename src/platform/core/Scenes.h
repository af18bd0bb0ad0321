#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// How to make one scene.
struct SceneRecipe {
    /// Creates the scene's objects, on the main thread; they wake when it returns.
    std::function<void()> Build;
    /// Slow work that touches no object, such as reading and decoding. The jobs run side by side before `Build`.
    std::vector<std::function<void()>> Jobs = {};
};

/// A scene load, under way or done.
struct SceneLoad {
    float Progress = 0;  ///< 0 to 1
    bool IsDone = false;
};

/// The scenes by name. Loading one replaces every object that is not kept across scenes.
class Scenes {
public:
    /// `makeRecipe` is called anew for each load, so the jobs and the build can share what they make.
    static void Register(std::string name, std::function<SceneRecipe()> makeRecipe);
    /// Starts a load; loads finish in the order in which they were asked for. Throws for an unknown name.
    static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name);
    /// Loads before returning. Only between frames.
    static void LoadNow(const std::string& name);
    static const std::string& Current();
    /// Forgets every scene, the loads under way and which scene is current. Only between frames.
    static void Forget();

private:
    friend class World;
    static void Update();
};

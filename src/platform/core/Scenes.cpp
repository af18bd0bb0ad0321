/*
 * Looks up scenes by name and puts one in place of another. `LoadAsync` hands the jobs to the
 * background and queues the load; `Update` enters the front load once its jobs are counted as
 * done, so a slow load holds back those behind it. `LoadNow` goes past the queue and runs the jobs
 * itself, one after another.
 */
#include "platform/core/Scenes.h"

#include <deque>
#include <map>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/World.h"

namespace {

struct PendingLoad : SceneLoad {
    std::string Name;
    SceneRecipe Recipe;
    size_t JobsDone = 0;
};

std::map<std::string, std::function<SceneRecipe()>> recipes;
std::deque<std::shared_ptr<PendingLoad>> loads;
std::string current;

SceneRecipe RecipeOf(const std::string& name) {
    const auto found = recipes.find(name);
    if (found == recipes.end()) throw std::invalid_argument("there is no scene \"" + name + "\"");
    return found->second();
}

void Enter(const std::string& name, const SceneRecipe& recipe) {
    World::ClearScene();
    current = name;
    Guarded(name, [&] { World::Build(recipe.Build); });
}

}  // namespace

void Scenes::Register(std::string name, std::function<SceneRecipe()> makeRecipe) {
    recipes[std::move(name)] = std::move(makeRecipe);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name) {
    const auto load = std::make_shared<PendingLoad>();
    load->Name = name;
    load->Recipe = RecipeOf(name);
    for (const auto& job : load->Recipe.Jobs) {
        // With three jobs the progress goes through 0.25, 0.5 and 0.75, and `Update` sets it to 1
        // after the build.
        Mailbox::RunInBackground(job, [load] {
            // Building counts as one more job.
            load->Progress = static_cast<float>(++load->JobsDone) / static_cast<float>(load->Recipe.Jobs.size() + 1);
        });
    }
    return loads.emplace_back(load);
}

void Scenes::LoadNow(const std::string& name) {
    // Fetched before the old scene is cleared, so an unknown name throws while that scene still
    // stands.
    const SceneRecipe recipe = RecipeOf(name);
    for (const auto& job : recipe.Jobs) Guarded(name, job);
    Enter(name, recipe);
}

const std::string& Scenes::Current() { return current; }

void Scenes::Forget() {
    recipes.clear();
    loads.clear();
    current.clear();
}

void Scenes::Update() {
    if (loads.empty() || loads.front()->JobsDone < loads.front()->Recipe.Jobs.size()) return;
    // The load leaves the queue before its build runs, since a build may itself call `LoadAsync`
    // and change the queue. This pointer keeps the load alive meanwhile.
    const auto load = loads.front();
    loads.pop_front();
    Enter(load->Name, load->Recipe);
    // Lets go of what the jobs and the build shared, which a caller's handle would otherwise keep
    // in memory.
    load->Recipe = {};
    load->Progress = 1;
    load->IsDone = true;
}

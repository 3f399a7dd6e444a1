/*
 * Keeps the registered scenes and turns requests to load or unload them into changes at one point
 * of the frame. Requests are noted in shared variables; `ApplyRequests` later moves a background
 * load on by one step, switches the main scene if asked, and then works through the additive
 * requests. A finished background load takes the same way as a direct one, by setting the
 * requested index.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/scene_roots.h"
#include "engine/scene/template.h"

namespace {

struct PendingLoad {
    int index = 0;
    std::shared_ptr<BackgroundLoad> status;
    std::vector<std::function<void()>> jobs;
    std::size_t jobsDone = 0;
};

struct AdditiveRequest {
    int index = 0;
    bool load = true;
};

std::vector<SceneDefinition> definitions;
// Holds a single index, so of several loads asked for before the next `ApplyRequests` the last one
// wins.
std::optional<int> requested;
std::optional<PendingLoad> background;
std::vector<AdditiveRequest> additiveRequests;
int activeIndex = -1;
double loadedAt = 0;

const SceneDefinition& At(int index) {
    if (index < 0 || index >= std::ssize(definitions)) throw std::out_of_range(Format("No scene {0}", index));
    return definitions[static_cast<std::size_t>(index)];
}

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(definitions, name, &SceneDefinition::name);
    if (found == definitions.end()) throw std::out_of_range(Format("No scene is called \"{0}\"", name));
    return static_cast<int>(found - definitions.begin());
}

void SwitchTo(int index) {
    // Drops the background load, whether it has just finished or a direct load has overtaken it.
    // Callers still hold its status; in the second case `isDone` stays false.
    background.reset();
    SceneRoots::UnloadAllButPersistent();
    // Set between unloading and building: destruction hooks still see the old scene as active,
    // while the new scene's build and hooks see their own, with its clock restarted.
    activeIndex = index;
    loadedAt = Time::Now();
    Assemble(At(index).build);
    Scenes::OnLoaded()(At(index).name);
}

void Apply(const AdditiveRequest& request) {
    const SceneDefinition& scene = At(request.index);
    if (!request.load) {
        SceneRoots::UnloadAdditive(scene.name);
    } else if (!SceneRoots::HasAdditive(scene.name)) {
        SceneRoots::BuildAdditive(scene.name, scene.build);
        Scenes::OnLoaded()(scene.name);
    }
}

void Advance(PendingLoad& load) {
    if (load.jobsDone < load.jobs.size()) {
        // The count goes up before the job runs, so a job that throws is not tried again. With
        // four jobs the progress reads 0.225, 0.45, 0.675 and 0.9, and the next call activates the
        // scene if that is allowed.
        load.jobs[load.jobsDone++]();
        const float share = static_cast<float>(load.jobsDone) / static_cast<float>(load.jobs.size());
        load.status->progress = BackgroundLoad::Ready * share;
    } else if (load.status->allowSceneActivation) {
        *load.status = {.progress = 1, .isDone = true};
        requested = load.index;
    } else {
        load.status->progress = BackgroundLoad::Ready;
    }
}

}  // namespace

namespace Scenes {

void Register(SceneDefinition scene) {
    definitions.push_back(std::move(scene));
}

bool Exists(std::string_view name) {
    return std::ranges::find(definitions, name, &SceneDefinition::name) != definitions.end();
}

std::string NameAt(int index) {
    return At(index).name;
}

void Load(int index) {
    Load(At(index).name);
}

void Load(std::string_view name) {
    requested = IndexOf(name);
}

std::shared_ptr<BackgroundLoad> LoadInBackground(int index) {
    const SceneDefinition& scene = At(index);
    // Replaces a background load that is still under way, whose status then no longer changes.
    background = {.index = index, .status = std::make_shared<BackgroundLoad>()};
    if (scene.warmUp) background->jobs = scene.warmUp();
    return background->status;
}

std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view name) {
    return LoadInBackground(IndexOf(name));
}

void LoadAdditive(std::string_view name) {
    additiveRequests.push_back({.index = IndexOf(name), .load = true});
}

void Unload(std::string_view name) {
    additiveRequests.push_back({.index = IndexOf(name), .load = false});
}

std::string ActiveName() {
    return activeIndex < 0 ? "" : At(activeIndex).name;
}

int ActiveIndex() {
    return activeIndex;
}

float TimeSinceLoad() {
    return static_cast<float>(Time::Now() - loadedAt);
}

Signal<const std::string&>& OnLoaded() {
    static Signal<const std::string&> loaded;
    return loaded;
}

void ApplyRequests() {
    Guarded(Owner::Process(), [] {
        if (background && !requested) Advance(*background);
        if (const std::optional<int> index = std::exchange(requested, {})) SwitchTo(*index);
        // Comes after the switch, which would otherwise unload the additive scenes again. Requests
        // made while these are applied go into the emptied list and wait for the next call.
        for (const AdditiveRequest& request : std::exchange(additiveRequests, {})) Apply(request);
    });
}

}  // namespace Scenes

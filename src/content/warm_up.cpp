/*
 * Cuts the loading into separate jobs without a result, so that the caller decides when each one
 * runs: first the game's data, then the pictures in batches, and last the sounds.
 */
#include "content/warm_up.h"

#include <filesystem>

#include "content/knives/knife_collection.h"
#include "content/world/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite.h"

namespace {

constexpr std::size_t PicturesPerJob = 8;

std::string WithoutExtension(const std::string& asset) {
    return std::filesystem::path(asset).replace_extension();
}

}  // namespace

std::vector<std::function<void()>> WarmUpJobs() {
    std::vector<std::function<void()>> jobs{Catalogue::Get, KnifeCollection};
    const std::vector<std::string> pictures = Assets::List("art");
    for (auto first = pictures.begin(); first != pictures.end();) {
        // Stops at the end of the list, so 20 pictures make batches of 8, 8 and 4.
        const auto last = std::ranges::next(first, PicturesPerJob, pictures.end());
        // The names are copied into the job, because `pictures` is gone once this function
        // returns.
        jobs.emplace_back([batch = std::vector(first, last)] {
            for (const std::string& picture : batch) Sprite::Load(WithoutExtension(picture));
        });
        first = last;
    }
    jobs.emplace_back([] {
        // The stem drops both folder and extension, so two sounds need different file names even
        // in different folders.
        for (const std::string& sound : Assets::List("sounds"))
            AudioClip::Load(std::filesystem::path(sound).stem().string());
    });
    return jobs;
}

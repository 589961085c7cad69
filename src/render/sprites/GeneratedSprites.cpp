/*
 * Turns the configuration into a list of picture jobs, draws them on several threads and registers
 * the finished sprites with the engine. The path functions build each job's path, which serves
 * both as the key that drops duplicates and as the name the sprite is registered under. Drawing
 * finishes completely before the first registration, so an exception while drawing leaves nothing
 * registered from that call.
 */
#include "render/sprites/GeneratedSprites.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "config/GameConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "render/sprites/BuildingPictures.h"
#include "render/sprites/DiamondPictures.h"
#include "render/sprites/GoodsIcons.h"
#include "render/sprites/TeachPictures.h"

namespace harbour::render {
namespace {

// One picture to draw: what it shows and where it is registered.
struct Job {
    enum class Kind { Goods, Building, Diamond, Face, Finger };
    Kind kind;
    std::string path;
    std::string subject;  // the goods name or the building name
    int number = 0;       // the diamond picture or the face
};

// Diamond leaves the switch instead of returning inside it, so every way through the function ends
// in a return.
Raster DrawJob(const Job& job) {
    switch (job.kind) {
        case Job::Kind::Goods:
            return GoodsIcons::Draw(job.subject);
        case Job::Kind::Building:
            return BuildingPictures::Draw(job.subject);
        case Job::Kind::Face:
            return TeachPictures::DrawFace(job.number);
        case Job::Kind::Finger:
            return TeachPictures::DrawFinger();
        case Job::Kind::Diamond:
            break;
    }
    return DiamondPictures::Draw(job.number);
}

// Every picture the configuration implies, each path once: the first building that claims a
// path keeps it.
std::vector<Job> JobsOf(const GameConfig& config) {
    std::vector<Job> jobs;
    std::set<std::string, std::less<>> paths;
    // Returns false when the path was already taken; the job is then dropped and the earlier one
    // stays.
    const auto add = [&](Job job) {
        if (paths.insert(job.path).second) {
            jobs.push_back(std::move(job));
            return true;
        }
        return false;
    };
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        const Shop* shop = config.GetShopConfig(type);
        const std::string building(ShopTypeName(type));
        // Two buildings with the id "3" both give "UI/Architecture/3": the second is refused here
        // and only logged. Its goods are still added below, under the shared id, where a repeated
        // goods name is dropped silently.
        if (!add({Job::Kind::Building, BuildingPicturePath(shop->id), building})) {
            engine::Log::Warning(
                "{} has the id \"{}\" of an earlier building; the build list shows that one's picture",
                building, shop->id);
        }
        for (const std::string& goods : shop->CurrentGoodName) {
            add({Job::Kind::Goods, GoodsIconPath(shop->id, goods), goods});
        }
    }
    for (int n = 1; n <= DiamondPictures::kCount; ++n)
        add({Job::Kind::Diamond, DiamondPicturePath(n), {}, n});
    for (int face = 0; face < TeachPictures::kFaceCount; ++face)
        add({Job::Kind::Face, TeachFacePath(face), {}, face});
    add({Job::Kind::Finger, TeachFingerPath(), {}, 0});
    return jobs;
}

// Draws the jobs on a few threads; each picture is independent of the others.
std::vector<std::shared_ptr<const engine::Sprite>> DrawAll(const std::vector<Job>& jobs) {
    // Sized in full beforehand, so that threads can fill their own elements without a lock and
    // without the vector moving. A sprite keeps the index of its job.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites(jobs.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto work = [&] {
        try {
            // The shared counter hands each index to one thread only. After a failure the other
            // threads finish the picture in hand and take no more.
            for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
                Raster raster = DrawJob(jobs[i]);
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->path = jobs[i].path;
                sprite->width = raster.width();
                sprite->height = raster.height();
                sprite->pixels = raster.ToRgba8();
                sprites[i] = std::move(sprite);
            }
        } catch (...) {
            // Only the first thread to fail stores its exception; the exchange keeps two from
            // writing it at once, and it is read only after the joins.
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    // The count includes the calling thread, so the loop below starts at 1: with 4 hardware
    // threads and 30 jobs, 3 threads are started and the caller is the fourth. With no jobs none
    // is started.
    const std::size_t helpers = std::min<std::size_t>({hardware, 8u, jobs.size()});
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    // Rethrown only after every join, because destroying a thread that is still joinable ends the
    // program.
    if (failure) std::rethrow_exception(failure);
    return sprites;
}

}  // namespace

// Shop id "2" and goods "Tea" give "UI/GoodIcon/2/Tea", so the same goods name in two shops has
// two pictures.
std::string GoodsIconPath(std::string_view shopId, std::string_view goodsName) {
    std::string path = "UI/GoodIcon/";
    path.append(shopId).append("/").append(goodsName);
    return path;
}

std::string BuildingPicturePath(std::string_view shopId) {
    return "UI/Architecture/" + std::string(shopId);
}

std::string DiamondPicturePath(int count) {
    return "UI/Diamond/recharge" + std::to_string(count);
}

std::string TeachFacePath(int face) {
    return "UI/Teach/Face" + std::to_string(face);
}

std::string TeachFingerPath() {
    return "UI/Teach/Finger";
}

void RegisterGeneratedSprites(const GameConfig& config) {
    for (auto& sprite : DrawAll(JobsOf(config))) engine::Resources::RegisterSprite(std::move(sprite));
}

}  // namespace harbour::render

/*
 * Turns a list of buildings into finished sprites held by engine::Resources. The list is first
 * flattened into jobs with unique paths, several threads then draw those jobs into one result
 * array, and the calling thread registers the results once every thread has joined. The path
 * functions tie the two ends together: the string that names a job is also the key under which its
 * sprite is registered. The logo skips the job list and is drawn and registered directly on the
 * calling thread.
 */
#include "art/pictures/GeneratedSprites.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "art/pictures/BuildingPictures.h"
#include "art/pictures/DiamondPictures.h"
#include "art/pictures/GoodsIcons.h"
#include "art/pictures/IconPictures.h"
#include "art/pictures/TeachPictures.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Threads.h"

namespace harbour::art {
namespace {

// One picture to draw: what it shows and where it is registered.
struct Job {
    // DrawJob picks the drawing function from this. Goods and Building read `subject`, Diamond and
    // Face read `number`, and the other kinds need neither.
    enum class Kind { Goods, Building, Diamond, Coin, DiamondIcon, Upgrade, Face, Finger };
    Kind kind;
    std::string path;
    std::string subject;  // the goods name or the building name
    int number = 0;       // the diamond picture or the face
};

// Diamond leaves the switch instead of returning in it, so the function ends in a return on every
// path.
Raster DrawJob(const Job& job) {
    switch (job.kind) {
        case Job::Kind::Goods:
            return GoodsIcons::Draw(job.subject);
        case Job::Kind::Building:
            return BuildingPictures::Draw(job.subject);
        case Job::Kind::Coin:
            return IconPictures::Coin();
        case Job::Kind::DiamondIcon:
            return IconPictures::Diamond();
        case Job::Kind::Upgrade:
            return IconPictures::Upgrade();
        case Job::Kind::Face:
            return TeachPictures::DrawFace(job.number);
        case Job::Kind::Finger:
            return TeachPictures::DrawFinger();
        case Job::Kind::Diamond:
            break;
    }
    return DiamondPictures::Draw(job.number);
}

// Every picture the buildings imply, each path once: the first building that claims a path
// keeps it.
std::vector<Job> JobsOf(const std::vector<BuildingArt>& buildings) {
    std::vector<Job> jobs;
    std::set<std::string, std::less<>> paths;
    // Returns whether the path was new. The path is copied into the set before the job is moved
    // into the list, so the move must stay second.
    const auto add = [&](Job job) {
        if (paths.insert(job.path).second) {
            jobs.push_back(std::move(job));
            return true;
        }
        return false;
    };
    // When two buildings share an id, the later one loses its picture but its goods are still
    // added. With goods Tea and Milk on the first and Tea and Fish on the second, the list gets
    // one building picture and three goods icons. A dropped goods entry gets no warning, because
    // the same name under the same id would draw the same icon.
    for (const BuildingArt& building : buildings) {
        if (!add({Job::Kind::Building, BuildingPicturePath(building.id), building.name})) {
            engine::Log::Warning(
                "{} has the id \"{}\" of an earlier building; the build list shows that one's picture",
                building.name, building.id);
        }
        for (const std::string& goods : building.goods) {
            add({Job::Kind::Goods, GoodsIconPath(building.id, goods), goods});
        }
    }
    // Heaps count from 1 to kCount inclusive, while the faces below count from 0.
    for (int n = 1; n <= DiamondPictures::kCount; ++n)
        add({Job::Kind::Diamond, DiamondPicturePath(n), {}, n});
    add({Job::Kind::Coin, kCoinIconPath, {}});
    add({Job::Kind::DiamondIcon, kDiamondIconPath, {}});
    add({Job::Kind::Upgrade, kUpgradeIconPath, {}});
    for (int face = 0; face < TeachPictures::kFaceCount; ++face)
        add({Job::Kind::Face, TeachFacePath(face), {}, face});
    add({Job::Kind::Finger, TeachFingerPath(), {}, 0});
    return jobs;
}

// Converting to bytes here, inside the job, lets the larger floating-point raster be freed as soon
// as its picture is done.
std::shared_ptr<const engine::Sprite> ToSprite(const std::string& path, const Raster& raster) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    sprite->width = raster.width();
    sprite->height = raster.height();
    sprite->pixels = raster.ToRgba8();
    return sprite;
}

// Draws the jobs on a few threads; each picture is independent of the others.
std::vector<std::shared_ptr<const engine::Sprite>> DrawAll(const std::vector<Job>& jobs) {
    // Sized before any thread starts, so that each job writes only its own element: no lock is
    // needed, the vector never reallocates, and the results keep job order whichever thread
    // finishes first.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites(jobs.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto work = [&] {
        try {
            // The atomic increment hands each index to exactly one thread. Once a job has failed,
            // the others finish the picture in hand and take no more.
            for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
                sprites[i] = ToSprite(jobs[i].path, DrawJob(jobs[i]));
            }
        } catch (...) {
            // Only the first thread to set the flag stores its exception, so `failure` has a
            // single writer. It is read after the joins.
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };
    // The standard lets hardware_concurrency return 0 when the number is unknown.
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    // Counts the calling thread too, which is why the loop below starts at 1: with 4 hardware
    // threads and 50 jobs, 3 threads are started and the caller is the fourth. Without thread
    // support the caller draws everything.
    const std::size_t helpers = engine::kThreads ? std::min<std::size_t>({hardware, 8u, jobs.size()}) : 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so all must have ended before the
    // failure is examined or the sprites are returned.
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
    return sprites;
}

}  // namespace

std::string GoodsIconPath(std::string_view shopId, std::string_view goodsName) {
    std::string path = "UI/GoodIcon/";
    path.append(shopId).append("/").append(goodsName);
    return path;
}

std::string BuildingPicturePath(std::string_view shopId) {
    return "UI/Architecture/" + std::string(shopId);
}

// The count is not clamped here: 7 gives "UI/Diamond/recharge7", a path for which JobsOf makes no
// job.
std::string DiamondPicturePath(int count) {
    return "UI/Diamond/recharge" + std::to_string(count);
}

std::string TeachFacePath(int face) {
    return "UI/Teach/Face" + std::to_string(face);
}

std::string TeachFingerPath() {
    return "UI/Teach/Finger";
}

// Registration starts only after DrawAll has returned, so an exception while drawing leaves none
// of this call's sprites registered.
void RegisterGeneratedSprites(const std::vector<BuildingArt>& buildings) {
    for (auto& sprite : DrawAll(JobsOf(buildings))) engine::Resources::RegisterSprite(std::move(sprite));
}

void RegisterLogo() {
    engine::Resources::RegisterSprite(ToSprite(kLogoPath, IconPictures::Logo()));
}

}  // namespace harbour::art

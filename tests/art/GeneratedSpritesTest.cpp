/*
 * Checks the pictures that the program draws itself: that they are registered under the paths the
 * configuration implies, and that they look as they should. The fixture's tests register them from
 * a GameConfig through InterfaceArt, load them back by path from the static Resources and measure
 * their RGBA bytes. Resources is cleared before and after each of these tests, so each must
 * register before it loads. The remaining tests call BuildingPictures and GoodsIcons directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/pictures/BuildingPictures.h"
#include "art/pictures/GeneratedSprites.h"
#include "art/pictures/GoodsIcons.h"
#include "art/pictures/IconPictures.h"
#include "art/pictures/TeachPictures.h"
#include "config/ConfigReader.h"
#include "config/GameConfig.h"
#include "config/ShopConifgTable.h"
#include "engine/Resources.h"
#include "scenes/InterfaceArt.h"

namespace harbour::art {
namespace {

using engine::Resources;
using engine::Sprite;

class GeneratedSpritesTest : public ::testing::Test {
protected:
    // A registration left by another test could hide a missing one, or make the logo exist before
    // RegisterLogo is called.
    void SetUp() override { Resources::Clear(); }
    void TearDown() override { Resources::Clear(); }

    static const GameConfig& Shipped() {
        // Read from disk on first use and then shared by the tests, so it is const; a test that
        // needs changes works on a copy.
        static const GameConfig config =
            ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json");
        return config;
    }
    static Shop& Record(GameConfig& config, ShopType type) {
        // The table holds pointers to members and is indexed by the enum's value, so its order
        // must match ShopType. The result refers into the caller's config.
        return config.ShopConfig.*kShopConifgTableRecords[static_cast<std::size_t>(type)];
    }
};

// The share of a sprite's pixels that are fully opaque.
double OpaqueShare(const Sprite& sprite) {
    std::size_t opaque = 0;
    // Starts at byte 3, the first pixel's alpha, and moves a pixel at a time. An alpha of 254 does
    // not count, so soft edges and glows add nothing.
    for (std::size_t i = 3; i < sprite.pixels.size(); i += 4) opaque += sprite.pixels[i] == 255 ? 1 : 0;
    return static_cast<double>(opaque) / static_cast<double>(sprite.pixels.size() / 4);
}

// Mean difference per byte of two pictures of the same size.
double MeanDifference(const Sprite& a, const Sprite& b) {
    double sum = 0.0;
    // Alpha counts like the colours: two pictures that differ by 12 in red alone give 12 / 4 = 3.
    // The loop runs over a's bytes, so b must not be smaller.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum / static_cast<double>(a.pixels.size());
}

void ExpectPicture(const std::string& path, int size) {
    const auto sprite = Resources::LoadSprite(path);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on to
    // its next picture.
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->path, path);
    EXPECT_EQ(sprite->width, size) << path;
    EXPECT_EQ(sprite->height, size) << path;
    // Must hold before the corner bytes are read below. At size 128 it is 128 * 128 * 4 = 65536
    // bytes.
    ASSERT_EQ(sprite->pixels.size(), static_cast<std::size_t>(size * size * 4)) << path;
    EXPECT_GT(OpaqueShare(*sprite), 0.05) << path;
    // The corners stay clear: the pictures are badges and lots, not filled squares.
    EXPECT_EQ(sprite->pixels[3], 0) << path;
    // The last byte is the alpha of the bottom-right pixel.
    EXPECT_EQ(sprite->pixels.back(), 0) << path;
}

TEST_F(GeneratedSpritesTest, EveryPathTheConfigurationImpliesIsRegistered) {
    RegisterGeneratedSprites(InterfaceArt(Shipped()));
    std::size_t goods = 0;
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const Shop* shop = Shipped().GetShopConfig(static_cast<ShopType>(i));
        ExpectPicture("UI/Architecture/" + shop->id, 128);
        for (const std::string& name : shop->CurrentGoodName) {
            ExpectPicture("UI/GoodIcon/" + shop->id + "/" + name, GoodsIcons::kSize);
            ++goods;
        }
    }
    // Guards against a configuration with few or no goods, for which the loops above would pass
    // without checking much.
    EXPECT_GT(goods, 100u);
    for (int n = 1; n <= 6; ++n) ExpectPicture("UI/Diamond/recharge" + std::to_string(n), 128);
    // The heaps are numbered 1 to 6, and the numbers on either side must give no sprite.
    EXPECT_EQ(Resources::LoadSprite("UI/Diamond/recharge7"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("UI/Diamond/recharge0"), nullptr);
    ExpectPicture(kCoinIconPath, IconPictures::kIconSize);
    ExpectPicture(kDiamondIconPath, IconPictures::kIconSize);
    // The coin is gold in the middle; the diamond fills most of its icon, not a glow around a speck.
    const auto coin = Resources::LoadSprite(kCoinIconPath);
    // Byte offset of pixel (32, 32) in an icon 64 wide: (2048 + 32) * 4 = 8320. Red, green and
    // blue follow from there.
    const std::size_t middle = (32 * 64 + 32) * 4;
    EXPECT_GT(coin->pixels[middle], 200);
    EXPECT_GT(coin->pixels[middle + 1], 150);
    EXPECT_LT(coin->pixels[middle + 2], 140);
    EXPECT_GT(OpaqueShare(*Resources::LoadSprite(kDiamondIconPath)), 0.3);
    // The logo is registered separately, so it must be absent until RegisterLogo runs.
    EXPECT_EQ(Resources::LoadSprite(kLogoPath), nullptr);
    RegisterLogo();
    ExpectPicture(kLogoPath, IconPictures::kLogoSize);
}

TEST_F(GeneratedSpritesTest, DistinctGoodsAndBuildingsLookDistinct) {
    RegisterGeneratedSprites(InterfaceArt(Shipped()));
    // Keyed by the goods' name alone: the same goods in two shops share a picture, and comparing
    // them would fail the test below.
    std::map<std::string, std::shared_ptr<const Sprite>> icons;
    std::vector<std::shared_ptr<const Sprite>> buildings;
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const Shop* shop = Shipped().GetShopConfig(static_cast<ShopType>(i));
        buildings.push_back(Resources::LoadSprite("UI/Architecture/" + shop->id));
        for (const std::string& name : shop->CurrentGoodName) {
            // emplace keeps the first entry for a name and ignores later ones.
            icons.emplace(name, Resources::LoadSprite("UI/GoodIcon/" + shop->id + "/" + name));
        }
    }
    // Visibly different, not only a few bytes apart: at least 3 levels per byte on average.
    for (auto a = icons.begin(); a != icons.end(); ++a) {
        // Starts after a, so each pair is compared once and no picture with itself.
        for (auto b = std::next(a); b != icons.end(); ++b) {
            EXPECT_GT(MeanDifference(*a->second, *b->second), 3.0) << a->first << " / " << b->first;
        }
    }
    for (std::size_t a = 0; a < buildings.size(); ++a) {
        for (std::size_t b = a + 1; b < buildings.size(); ++b) {
            EXPECT_GT(MeanDifference(*buildings[a], *buildings[b]), 3.0) << a << " / " << b;
        }
    }
}

TEST(BuildingPicturesTest, EveryBuildingHasItsOwnDrawing) {
    const auto names = BuildingPictures::names();
    for (const std::string_view name : kShopTypeNames) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // A name without a drawing still gives a picture, but it must not pass for the farm.
    EXPECT_NE(BuildingPictures::Draw("NoSuchBuilding").ToRgba8(), BuildingPictures::Draw("Farm").ToRgba8());
}

TEST_F(GeneratedSpritesTest, TheHarbourMastersFacesDifferAndTheFingerPointsDown) {
    RegisterGeneratedSprites(InterfaceArt(Shipped()));
    ExpectPicture("UI/Teach/Face0", TeachPictures::kFaceSize);
    ExpectPicture("UI/Teach/Face1", TeachPictures::kFaceSize);
    ExpectPicture("UI/Teach/Finger", TeachPictures::kFingerSize);
    // The bar is 1.0 here, lower than the 3.0 asked of goods and buildings.
    EXPECT_GT(
        MeanDifference(*Resources::LoadSprite("UI/Teach/Face0"), *Resources::LoadSprite("UI/Teach/Face1")),
        1.0);
    // The tip touches the middle of the bottom edge, where the finger is anchored.
    const auto finger = Resources::LoadSprite("UI/Teach/Finger");
    const auto alpha = [&](int x, int y) {
        // Rows run from the top down, so y = height - 1 is the bottom row; the + 3 picks the alpha
        // byte.
        return finger->pixels[static_cast<std::size_t>((y * finger->width + x) * 4 + 3)];
    };
    // Near the bottom the middle is solid while x = 8, close to the left edge, is nearly clear:
    // the shape narrows to a tip there.
    EXPECT_EQ(alpha(finger->width / 2, finger->height - 6), 255);
    EXPECT_LT(alpha(8, finger->height - 6), 64);
}

TEST_F(GeneratedSpritesTest, DiamondHeapsGrow) {
    RegisterGeneratedSprites(InterfaceArt(Shipped()));
    // Starting at 0 makes the first heap show something; after that each must cover strictly more
    // than the one before.
    double previous = 0.0;
    for (int n = 1; n <= 6; ++n) {
        const double share = OpaqueShare(*Resources::LoadSprite("UI/Diamond/recharge" + std::to_string(n)));
        EXPECT_GT(share, previous) << n;
        previous = share;
    }
}

TEST_F(GeneratedSpritesTest, UnusualConfigurations) {
    // A copy, so that the changes below do not reach the configuration the other tests share.
    GameConfig config = Shipped();
    // The same goods twice in one shop and once more in another, no goods at all, names no
    // keyword knows, and two buildings that share an id.
    Record(config, ShopType::Farm).CurrentGoodName = {"Fresh Eggs", "Fresh Eggs", "苹果", ""};
    Record(config, ShopType::Orchard).CurrentGoodName = {"Fresh Eggs"};
    Record(config, ShopType::Pasture).CurrentGoodName.clear();
    // Both buildings now imply the same picture path, so the second registration must not replace
    // the first.
    Record(config, ShopType::Windmill).id = Record(config, ShopType::Farm).id;
    RegisterGeneratedSprites(InterfaceArt(config));

    const std::string farm = "UI/GoodIcon/" + Record(config, ShopType::Farm).id + "/";
    ExpectPicture(farm + "苹果", GoodsIcons::kSize);
    // The empty name gives a path that ends in the slash, and it still needs an icon.
    ExpectPicture(farm, GoodsIcons::kSize);
    const auto here = Resources::LoadSprite(farm + "Fresh Eggs");
    const auto there =
        Resources::LoadSprite("UI/GoodIcon/" + Record(config, ShopType::Orchard).id + "/Fresh Eggs");
    ASSERT_NE(here, nullptr);
    ASSERT_NE(there, nullptr);
    // The path depends on the shop but the picture on the name, so both shops show the same eggs.
    EXPECT_EQ(here->pixels, there->pixels);
    // The shared id keeps the picture of the first building that has it.
    EXPECT_EQ(Resources::LoadSprite("UI/Architecture/" + Record(config, ShopType::Farm).id)->pixels,
              BuildingPictures::Draw("Farm").ToRgba8());
}

struct MotifCase {
    const char* name;
    const char* motif;
};

// "gift" is the answer when no keyword matches, as for the Chinese name and the empty one.
TEST(GoodsIconsTest, MotifFromTheWordsOfTheName) {
    const MotifCase cases[] = {
        {"Fish Soup", "bowl"},          // the earlier motif wins over "fish"
        {"Fish Burger", "burger"},      //
        {"Cheeseburger", "burger"},     // a keyword may end a word
        {"Greenhouses", "greenhouse"},  // ... before a plural ending
        {"Pancake Mix", "pancakes"},    //
        {"Sunglasses", "sunglasses"},   //
        {"SUNSET view", "sun"},         // any case
        {"T-Shirts", "shirt"},          // words split at punctuation
        {"Spaghetti", "gift"},          // short keywords ("spa") match whole words only
        {"Spa Day", "drop"},            //
        {"Wedding Bouquets", "bouquet"},
        {"Wedding Cakes", "cake"},
        {"苹果", "gift"},
        {"", "gift"},
    };
    for (const MotifCase& c : cases) EXPECT_EQ(GoodsIcons::MotifOf(c.name), c.motif) << c.name;
}

}  // namespace
}  // namespace harbour::art

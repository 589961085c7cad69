/*
 * Moves a town between two save folders as text and compares the files byte by byte. The fixture
 * writes a different save into each folder, so a test can tell a replaced save from an untouched
 * one. A successful import must leave the old save as a backup; a refused one must leave the
 * target as it was, with no extra files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/ArchiveMgr.h"
#include "core/TownTransfer.h"

namespace harbour {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TownTransferTest : public ::testing::Test {
protected:
    TownTransferTest() {
        fs::create_directories(from.path());
        fs::create_directories(to.path());
        GameStatus town;
        // Too large for a 64-bit integer and with a fraction, so passing it through a native
        // number would change it.
        town.Coin = BigDecimal::Parse("123456789012345678901234567890.5");
        town.taskLevel = 7;
        town.RestaurantShop = ShopStatus{42, true, 3, 2};
        ArchiveMgr::WriteFile(Save(from), town);
        GameStatus other;
        other.Coin = BigDecimal(5);
        ArchiveMgr::WriteFile(Save(to), other);
    }
    // The file name is appended as plain text, with no separator added here.
    static std::string Save(const test::TempFolder& folder) {
        return folder.path().string() + ArchiveMgr::kSaveFile;
    }

    test::TempFolder from;
    test::TempFolder to;
};

TEST_F(TownTransferTest, ExportThenImportGivesTheSameSaveByteForByteAndKeepsTheOldOne) {
    const std::string before = Bytes(Save(to));
    // Wrapped by a mail program on the way.
    std::string text = TownTransfer::Export(Save(from));
    // Breaks the text into lines of 60 characters. The step is 61 because each inserted newline
    // shifts the rest by one: breaks go in at 60, 121, 182.
    for (size_t at = 60; at < text.size(); at += 61) text.insert(at, "\n");
    const TownTransfer::Imported imported = TownTransfer::Import(Save(to), text);
    EXPECT_EQ(Bytes(Save(to)), Bytes(Save(from)));
    EXPECT_EQ(imported.status.taskLevel, 7);
    EXPECT_EQ(Bytes(imported.backup), before);
    EXPECT_EQ(Bytes(Save(to) + ".bak"), before);
}

TEST_F(TownTransferTest, ADamagedOrForeignTextIsRefusedWithItsReasonAndChangesNothing) {
    const std::string text = TownTransfer::Export(Save(from));
    std::string flipped = text;
    // Swaps one character for another letter, so the text keeps its length and the damage shows in
    // the check sum.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    // Correctly encoded, but its content is no save, so it gets past the decoding checks and is
    // refused when the town is read.
    const std::string notASave = TownTransfer::Encode(std::as_bytes(std::span("not a save", 10)));
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {flipped, "check sum does not match"},
        {text.substr(0, text.size() - 9), "damaged"},
        {"", "not an exported Harbour Town save"},
        {"my town: " + text, "not an exported Harbour Town save"},
        {"harbour-town-save 2" + text.substr(19), "format 2"},
        {text.substr(0, text.size() - 10) + "!" + text.substr(text.size() - 9), "cannot stand in it"},
        {notASave, "no town this game can read"},
    };
    // Taken once before the loop, so a change made by any of the cases shows up.
    const std::string before = Bytes(Save(to));
    for (const auto& c : cases) {
        try {
            TownTransfer::Import(Save(to), c.text);
            ADD_FAILURE() << "imported: " << c.text.substr(0, 40);
        } catch (const TransferError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(Bytes(Save(to)), before);
    }
    EXPECT_FALSE(fs::exists(Save(to) + ".import"));
    EXPECT_FALSE(fs::exists(Save(to) + ".bak"));
}

}  // namespace
}  // namespace harbour

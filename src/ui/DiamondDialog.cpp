/*
 * Fills the diamond popup for a given amount and hides it again.
 */
#include "ui/DiamondDialog.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "ui/SpriteLoader.h"

namespace harbour {

std::string DiamondDialog::ImagePath(int32_t count) {
    // Counts the bounds that are not above the amount: 499 passes none and takes picture 1, 500
    // passes one and takes 2, 14000 passes five and takes 6.
    const auto index = std::upper_bound(imgLine.begin(), imgLine.end(), count) - imgLine.begin();
    return "UI/Diamond/recharge" + std::to_string(index + 1);
}

void DiamondDialog::Open(int32_t count) {
    diamondImg->sprite = SpriteLoader::Load(ImagePath(count));
    // TRANSLATORS: {0} is a number of diamonds, as "diamond x5"
    diamondCountText->text = engine::TrFormat("diamond x{0}", count);
}

void DiamondDialog::Close() {
    gameObject()->SetActive(false);
}

}  // namespace harbour

/*
 * Gives each tutorial signal a single spelling, shared by the code that raises it, the resume
 * logic that recognises it and the script check that lists it. Script steps name signals by this
 * text, so changing a string also means changing the scripts.
 */
#pragma once

#include <array>
#include <string_view>

namespace harbour {

// The tutorial signals raised through GameController::newPlayerTeachUpdate. TownSignals raises
// those of the world's facts and of the dialogs being shown and hidden.
struct TeachSignal {
    static constexpr std::string_view FirstBoatParking = "FirstBoatParking";
    static constexpr std::string_view FirstShopperShopping = "FirstShopperShopping";
    static constexpr std::string_view FirstShopperShoppingComplete = "FirstShopperShoppingComplete";
    static constexpr std::string_view OpenShopDialog = "OpenShopDialog";
    static constexpr std::string_view CloseShopDialog = "CloseShopDialog";
    static constexpr std::string_view OpenWharfDialog = "OpenWharfDialog";
    static constexpr std::string_view CloseWharfDialog = "CloseWharfDialog";
    static constexpr std::string_view OpenBuildDialog = "OpenBuildDialog";
    static constexpr std::string_view BuildNewShop = "BuildNewShop";
    static constexpr std::string_view EnoughSecondBuild = "EnoughSecondBuild";
    // This signal and the next two are the ones StepPassed can answer from saved state.
    static constexpr std::string_view ShopArriveTen = "ShopArriveTen";
    static constexpr std::string_view WharfUplevel = "WharfUplevel";
    static constexpr std::string_view WharfAdUplevelThree = "WharfAdUplevelThree";
    static constexpr std::string_view FirstGainTakeOut = "FirstGainTakeOut";
    static constexpr std::string_view MoveToPointComplete = "MoveToPointComplete";

    // A new signal must be added here too, or the script check reports steps that use it. Raise
    // the count with it: too many entries do not compile, while too few leave an empty view that
    // would make an empty event name pass the check.
    static constexpr std::array<std::string_view, 15> kAll = {
        FirstBoatParking,    FirstShopperShopping, FirstShopperShoppingComplete,
        OpenShopDialog,      CloseShopDialog,      OpenWharfDialog,
        CloseWharfDialog,    OpenBuildDialog,      BuildNewShop,
        EnoughSecondBuild,   ShopArriveTen,        WharfUplevel,
        WharfAdUplevelThree, FirstGainTakeOut,     MoveToPointComplete,
    };
};

}  // namespace harbour

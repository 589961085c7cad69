// Opening a dialog, which fills every text it shows, and the HUD's redraw on a sale, in a town
// of the shipped configuration whose 23 shops are built at level 150 and whose coins have
// 2,000 digits.
#include <benchmark/benchmark.h>

#include <string>

#include "../support/InterfaceTown.h"
#include "ui/BuildListDialog.h"
#include "ui/Dialog.h"
#include "ui/InterfaceBuilder.h"
#include "ui/ParkingInfoDialog.h"
#include "ui/ShopInfoDialog.h"
#include "ui/TaskDialog.h"
#include "ui/UIController.h"

namespace harbour {
namespace {

using Town = bench::InterfaceTown;

// Shows the dialog through the router and hides it again.
template <class Open, class Close>
void OpenAndClose(benchmark::State& state, Open open, Close close) {
    // The measured time covers both calls. Closing inside the loop makes the next pass start from
    // a hidden dialog again.
    for (auto _ : state) {
        open();
        close();
    }
}

void BM_OpenShopInfoDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    ShopInfoDialog& dialog = *town.ui().shopInfoDialog;
    // The shop type travels as the dialog's integer argument. This dialog is hidden through its
    // own Close, where the other benchmarks go through the controller's CloseDialog.
    OpenAndClose(
        state,
        [&] { controller.OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::BakeryShop)); },
        [&] { dialog.Close(); });
}
BENCHMARK(BM_OpenShopInfoDialog)->Unit(benchmark::kMicrosecond);

void BM_OpenParkingInfoDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    OpenAndClose(
        state, [&] { controller.OpenDialog(Dialog::ParkingInfoDialog, 0); },
        [&] { controller.CloseDialog(Dialog::ParkingInfoDialog); });
}
BENCHMARK(BM_OpenParkingInfoDialog)->Unit(benchmark::kMicrosecond);

// Every showing after the first refills the 23 rows.
void BM_OpenBuildListDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    // This first opening creates the rows outside the loop, so the timing covers refills alone. If
    // no rows were made, SkipWithError marks the run as failed and the loop body does not run.
    controller.OpenDialog(Dialog::BuildListDialog, 0);
    if (!town.ui().buildListDialog->isAlreadyInit) state.SkipWithError("the build list made no rows");
    OpenAndClose(
        state, [&] { controller.OpenDialog(Dialog::BuildListDialog, 0); },
        [&] { controller.CloseDialog(Dialog::BuildListDialog); });
}
BENCHMARK(BM_OpenBuildListDialog)->Unit(benchmark::kMicrosecond);

void BM_OpenTaskDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    OpenAndClose(
        state, [&] { controller.OpenDialog(Dialog::TaskDialog, 0); },
        [&] { controller.CloseDialog(Dialog::TaskDialog); });
}
BENCHMARK(BM_OpenTaskDialog)->Unit(benchmark::kMicrosecond);

// The HUD's handler of the coin event: the balance and the income per minute.
void BM_HudRedrawOnSale(benchmark::State& state) {
    Town town;
    UIController& hud = *town.ui().hud;
    // Calls the handler directly, so the balance stays the same and no other handler of the event
    // is timed.
    for (auto _ : state) hud.UpdateCoin();
    state.counters["coinDigits"] = static_cast<double>(town.controller().coin().ToString().size());
}
BENCHMARK(BM_HudRedrawOnSale)->Unit(benchmark::kMicrosecond);

// A whole sale's payment: the balance changes and every coin-event handler runs, the HUD's
// among them.
void BM_SaleWithHudShown(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    // A copy taken before the loop, so looking up the shop is not timed. The balance is not reset
    // between passes and keeps growing by this price.
    const BigDecimal price = controller.shops.front()->sellPrice;
    for (auto _ : state) controller.AddCoin(price);
}
BENCHMARK(BM_SaleWithHudShown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour

/*
 * Keeps the heads-up display in step with the game controller. Start draws everything once and
 * then listens for changes of coins, diamonds, tasks, quick service, tutorial, language and
 * settings. A coin change passes through UpdateCoin, which either shows the amount or starts a
 * tick that Update carries on frame by frame. Coin amounts are written by ShowCoin, which records
 * what is on screen, so a new tick starts from there.
 */
#include "ui/UIController.h"

#include <string>

#include "core/Settings.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "offers/OutlineDialog.h"
#include "ui/ScalePop.h"
#include "world/GameController.h"

namespace harbour {

namespace {

constexpr float kTaskPopScale = 1.12f;
constexpr float kTaskPopSeconds = 0.35f;

}  // namespace

void UIController::Start() {
    // Sets shownCoin_ to the balance first; otherwise UpdateCoin would take the whole balance for
    // a gain and tick up from zero.
    ShowCoin(gameController->coin());
    UpdateCoin();
    UpdateDiamond();
    Listen(gameController->UpdateCoinEvent, [this] { UpdateCoin(); });
    Listen(gameController->UpdateDiamondEvent, [this] { UpdateDiamond(); });
    Listen(gameController->TaskFinishEvent, [this] {
        UpdateTaskState();
        if (taskPanel != nullptr) ScalePop(*taskPanel, kTaskPopScale, kTaskPopSeconds);
    });
    Listen(gameController->QuickServiceEvent, [this] { ShowQuickServe(); });
    Listen(gameController->StopQuickServiceEvent, [this] { HideQuickServe(); });
    Listen(gameController->EntryNewPlayerTeachEvent, [this] { HideIcons(); });
    Listen(gameController->ExitNewPlayerTeachEvent, [this] { ShowIcons(); });
    // The HUD's own lines follow a change of language at once.
    Listen(engine::Translation::changedEvent(), [this] {
        // UpdateIncome skips an unchanged figure, so it must forget the last one for the line to
        // be written in the new language.
        incomeShown_.reset();
        UpdateCoin();
        UpdateTaskState();
        UpdateManager();
    });
    // And a change of the numbers' style (the front end applies it first: it listens from before
    // the town starts).
    Listen(SettingsMgr::Instance().changedEvent, [this] {
        // Redraws the amount on screen, not the balance, so a running tick goes on undisturbed.
        ShowCoin(shownCoin_);
        incomeShown_.reset();
        UpdateIncome();
    });
    UpdateManager();
    UpdateTaskState();
}

void UIController::UpdateManager() {
    // The manager keeps the shops selling while the app is closed, up to the offline cap.
    isGeneralManageText->text =
        engine::TrFormat("Manager: earns {0} h while away", static_cast<int>(OutlineDialog::kMaxHours));
}

void UIController::UpdateCoin() {
    const BigDecimal coins = gameController->coin();
    // Compared with the amount shown, not with the last balance. If the counter is at 150 on its
    // way to 200 and a spend leaves 180, it ticks from 150 to 180; if the spend leaves 120, it
    // stops and shows 120.
    if (coins > shownCoin_) {
        tickFrom_ = shownCoin_;
        tickTo_ = coins;
        tickStart_ = engine::Time::realtimeSinceStartup();
        ticking_ = true;
    } else {
        ticking_ = false;
        ShowCoin(coins);
    }
    UpdateIncome();
}

void UIController::UpdateIncome() {
    const bool doubled = gameController->isDoubleOnline();
    BigDecimal income = gameController->GetAllShopProfitMinunte();
    // The income is remembered undoubled and the doubling apart from it, so a change in either
    // rewrites the line.
    if (incomeShown_ && doubled == incomeDoubled_ && incomeShown_->SameDigits(income)) return;
    incomeDoubled_ = doubled;
    incomeShown_ = income;
    ProfitMinuete->text =
        // TRANSLATORS: {0} is the coins earned per minute, as "1.23K/min"
        engine::TrFormat("{0}/min",
                         NumberUnit::NumUnitString(incomeDoubled_ ? income * BigDecimal(2) : income, 2));
}

void UIController::Update() {
    // Looked at each frame, so the line follows the start and end of double income without waiting
    // for a coin event.
    if (incomeDoubled_ != gameController->isDoubleOnline()) UpdateIncome();
    if (!ticking_) return;
    const float t = (engine::Time::realtimeSinceStartup() - tickStart_) / kTickSeconds;
    // Ends on the exact target, since the steps below are cut to thousandths and need not land on
    // it.
    if (t >= 1.0f || engine::Input::pointerDown()) {
        ticking_ = false;
        ShowCoin(tickTo_);
        return;
    }
    // Eased out, in thousandths of the way.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // Halfway through the time t is 0.5 and eased 0.75, so a tick from 100 to 200 shows 175.
    // Taking the factor as a whole number of thousandths (750 with exponent -3) keeps the sum in
    // BigDecimal, whatever the size of the balance.
    ShowCoin(tickFrom_ +
             (tickTo_ - tickFrom_) * BigDecimal(mpz_class(static_cast<int>(eased * 1000.0f)), -3));
}

void UIController::ShowCoin(const BigDecimal& coins) {
    shownCoin_ = coins;
    Coin->text = NumberUnit::NumUnitString(coins, 2);
}

void UIController::UpdateDiamond() {
    diamondText->text = std::to_string(gameController->diamond());
}

void UIController::UpdateTaskState() {
    // Tells only whether the current task's goal is reached, not whether its reward has been
    // collected.
    taskStateText->text =
        engine::Tr(gameController->taskdata().ValueIsComplate() ? kTaskCompleted : kTaskUnfinished);
}

void UIController::ShowQuickServe() {
    quickServeObj->SetActive(true);
}

void UIController::HideQuickServe() {
    quickServeObj->SetActive(false);
}

void UIController::HideIcons() {
    UIIcons->SetActive(false);
}

void UIController::ShowIcons() {
    UIIcons->SetActive(true);
}

}  // namespace harbour

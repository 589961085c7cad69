/*
 * Checks GameMgr every frame for a line to show, a save problem going before a notice, and touches
 * the label and panel only when that line changes.
 */
#include "ui/SaveNotice.h"

#include "core/GameMgr.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"

namespace harbour {

void SaveNotice::Start() {
    button->onClick.Add([] {
        // A failed save stays; only start-up's notice can be dismissed.
        if (GameMgr::Instance().saveProblem().empty()) GameMgr::Instance().SetNotice({});
    });
    Update();
}

void SaveNotice::Update() {
    const GameMgr& gameMgr = GameMgr::Instance();
    const std::string problem = gameMgr.saveProblem();
    std::string line;
    if (!problem.empty()) {
        line = engine::Tr(kSaveFailed) + problem;
    } else if (!gameMgr.notice().empty()) {
        line = engine::Tr(gameMgr.notice()) + engine::Tr(kTapToClose);
    }
    // shown_ starts empty, so with nothing to report the first pass stops here and leaves the
    // panel as it was built.
    if (line == shown_) return;
    shown_ = line;
    text->text = line;
    panel->SetActive(!line.empty());
}

}  // namespace harbour

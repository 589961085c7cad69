#include "ui/TextDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"

namespace harbour {

void TextDialog::Open(int32_t cate) {
    Open(engine::Tr(cate != 0 ? kDiamondShortage : kTaskComplete));
}

void TextDialog::Open(const std::string& content) {
    SetContent(content);
    // Every message schedules its own hide; an earlier one still pending hides a later one too.
    Invoke("CloseSelf", despearTime, [this] { CloseSelf(); });
}

void TextDialog::CloseSelf() {
    gameObject()->SetActive(false);
}

void TextDialog::SetContent(const std::string& content) {
    contentText->text = content;
}

}  // namespace harbour

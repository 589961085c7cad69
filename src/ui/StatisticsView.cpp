/*
 * Copies the keeper's current rows into caption and value pairs on each showing; spare pairs are
 * blanked, and rows beyond the last pair are dropped.
 */
#include "ui/StatisticsView.h"

#include "engine/Text.h"
#include "engine/Translation.h"
#include "ui/StatisticsKeeper.h"

namespace harbour {

void StatisticsView::OnEnable() {
    if (keeper == nullptr) return;
    const auto rows = keeper->Current().Rows();
    for (size_t i = 0; i < captions.size() && i < values.size(); ++i) {
        captions[i]->text = i < rows.size() ? engine::Tr(rows[i].first) : "";
        values[i]->text = i < rows.size() ? rows[i].second : "";
    }
}

}  // namespace harbour

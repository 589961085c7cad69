#pragma once

#include <string>
#include <vector>

#include "config/ProccessConfig.h"
#include "engine/Math.h"
#include "ui/InterfaceFixture.h"

namespace harbour {

class MaskController;
class NewPlayerTeachController;

namespace test {

// The interface test town with the tutorial built over it and a main camera looking straight
// down at the origin. Every chapter of `config`'s script is one talk step that a tap ends,
// unless the test sets its own; the test town has met no chapter's goal.
class TeachFixture : public InterfaceFixture {
protected:
    TeachFixture();
    ~TeachFixture() override;

    // Starts the interface, then the tutorial at the stored `level`.
    void StartTeach(int level);

    static ProccessConfig Script(std::string type, std::string event, std::string disappear,
                                 bool stop = false, std::vector<int32_t> finger = {});
    static ProccessConfig Talk(std::string disappear = "Click", bool stop = true);

    // The hole the mask leaves: its centre and size, from the four images.
    engine::Vector2 HoleCentre() const;
    engine::Vector2 HoleSize() const;

    NewPlayerTeachController* teach = nullptr;
    MaskController* mask = nullptr;
};

}  // namespace test
}  // namespace harbour

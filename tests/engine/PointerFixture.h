#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace harbour::engine {

// A scene with the pointer dispatcher plugged in, an 800 x 600 screen and fresh input.
class PointerFixture : public ::testing::Test {
protected:
    PointerFixture() {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(800, 600);
        PointerDispatcher::Reset();
        scene.inputDispatcher = &PointerDispatcher::Dispatch;
    }
    ~PointerFixture() override {
        Input::Reset();
        Screen::Reset();
        PointerDispatcher::Reset();
    }

    RectTransform* MakeCanvas(int sortingOrder = 0) {
        GameObject* object = scene.CreateGameObject<RectTransform>("canvas");
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return static_cast<RectTransform*>(object->transform());
    }

    // An element anchored at its parent's centre, pivot in its middle.
    RectTransform* MakeElement(Transform* parent, const std::string& name, Vector2 anchored, Vector2 size) {
        auto* rect =
            static_cast<RectTransform*>(scene.CreateGameObject<RectTransform>(name, parent)->transform());
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(anchored);
        return rect;
    }

    template <class T>
    T* MakeWidget(Transform* parent, const std::string& name, Vector2 anchored, Vector2 size) {
        return MakeElement(parent, name, anchored, size)->gameObject()->AddComponent<T>();
    }

    // One frame of the scene, then the input of the next one begins.
    void Frame() {
        scene.Step(1.0f / 60.0f);
        Input::BeginFrame();
    }
    void Press(Vector2 at) {
        Input::PressPointer(at);
        Frame();
    }
    void Release(Vector2 at) {
        Input::ReleasePointer(at);
        Frame();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    Scene scene{"test"};
};

}  // namespace harbour::engine

// The scene cycle Title -> Play -> Ending -> Title, each scene with a phase,
// a frame counter and full-screen fades.
#pragma once

#include <cstdint>

enum class Scene : std::int32_t { Title = 0, Play = 1, Ending = 2 };
enum class ScenePhase : std::int32_t { FadeIn = -1, Active = 0, FadeOut = 1 };
enum class ClickEdge : std::int32_t { Idle = 0, Pressed = 1, Released = 2, HeldDown = 3 };

struct SceneState {
    Scene scene;
    ScenePhase titlePhase;
    ScenePhase playPhase;
    ScenePhase endingPhase;
    std::int32_t titleCounter;
    std::int32_t playCounter;
    std::int32_t endingCounter;
    std::int32_t blackAlpha;  // 0 means not drawn
    std::int32_t whiteAlpha;
};

extern SceneState scenes;

// The left button between the previous pass and this one.
ClickEdge clickEdge();

void updateTitleScene();
void updatePlayScene();
void updateEndingScene();
void drawEndingScene();
// Black overlay, then white overlay, then blending back to none.
void drawFadeOverlays();

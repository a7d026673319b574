// The scene cycle Title -> Play -> Ending -> Title, each scene with a phase,
// a frame counter and full-screen fades.
#pragma once

#include <cstdint>

enum class Scene : std::int32_t { Title = 0, Play = 1, Ending = 2 };
enum class ScenePhase : std::int32_t { FadeIn = -1, Active = 0, FadeOut = 1 };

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

// The voices of the title and the ending, which show no text.
namespace voice {
constexpr int Welcome = 78;  // the title's greeting
constexpr int LetsGo = 79;   // the answer to the title click
constexpr int Congratulations = 80;
constexpr int KeptTheMoney = 81;  // left with the banknote
constexpr int GoodPace = 82;
constexpr int ThanksForPlaying = 83;
constexpr int ManyClicks = 84;      // 3000 clicks or more
constexpr int WithoutTheMemo = 85;  // never found the number memo
constexpr int FewClicks = 86;       // under 1000 clicks
}  // namespace voice

// Start values of the whole cycle: the title fading in, the overlays gone.
void resetScenes();
// A new play-through: the game state reset and the play scene fading in.
void startNewGame();
// The exit door opened: the play scene fades out to the ending.
void startEnding();

// One pass of the scene's fade or of its active phase.
void updateScene(Scene scene);
void drawEndingScene();
// The ending has played through and a click now leaves it.
bool endingWaitsForClick();
// Black overlay, then white overlay, then blending back to none.
void drawFadeOverlays();

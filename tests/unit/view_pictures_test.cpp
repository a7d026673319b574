// Which picture each view shows, chosen from the game state.
#include "presentation/view_pictures.h"

#include <gtest/gtest.h>

#include <functional>

#include "room/game_state.h"

TEST(ViewPictures, EveryPictureBelongsToExactlyOneView) {
    int drawnBy[ViewPictureCount];
    std::fill(std::begin(drawnBy), std::end(drawnBy), -1);
    for (int view = 0; view < ViewCount; ++view) {
        for (const PictureChoice& choice : pictureRules[static_cast<std::size_t>(view)]) {
            if (choice.face == nullptr) {
                ASSERT_GE(choice.picture, 0);
                ASSERT_LT(choice.picture, ViewPictureCount);
                EXPECT_EQ(drawnBy[choice.picture], -1)
                    << "picture " << choice.picture << " in views " << drawnBy[choice.picture]
                    << " and " << view;
                drawnBy[choice.picture] = view;
            }
            if (choice.when == nullptr) break;  // the row ends with its otherwise
        }
    }
    for (int picture = 0; picture < ViewPictureCount; ++picture)
        EXPECT_NE(drawnBy[picture], -1) << "picture " << picture << " is never drawn";
}

TEST(ViewPictures, FollowTheGameState) {
    using enum ItemId;
    auto take = [](ItemId id, ItemState s = ItemState::Held) { game.itemState[id] = s; };
    const struct {
        const char* what;
        int view;
        std::function<void()> setUp;
        int picture;  // -1: the lock draws its dials
    } cases[] = {
        {"new game", 0, [] {}, 53},
        {"new game", 6, [] {}, 39},
        {"new game", 10, [] {}, 23},
        {"new game", 16, [] {}, 67},
        {"new game", 19, [] {}, 51},
        {"new game", 26, [] {}, 17},
        {"new game", 30, [] {}, 66},
        {"new game", 37, [] {}, 48},
        {"new game: the kana lock's dials", 23, [] {}, -1},
        {"new game: the digit lock's dials", 8, [] {}, -1},
        {"pen stand taken", 0, [&] { take(Cup); }, 54},
        {"memo taken, detail closed", 4, [&] { take(RedMemo); }, 11},
        {"detail open", 4, [] { game.zoom4 = 1; }, 12},
        {"detail open, memo taken", 4,
         [&] {
             game.zoom4 = 1;
             take(RedMemo);
         },
         13},
        {"pencil taken", 6, [&] { take(Pencil); }, 36},
        {"pencil and wire taken", 6,
         [&] {
             take(Pencil);
             take(Wire, ItemState::UsedUp);
         },
         37},
        {"wire taken", 6, [&] { take(Wire); }, 38},
        {"stand taken", 6,
         [&] {
             take(Pencil, ItemState::UsedUp);
             take(Cup);
         },
         40},
        {"stand and wire taken", 6,
         [&] {
             take(Cup, ItemState::Stage3);
             take(Wire);
         },
         41},
        {"lock solved, key waiting", 10, [] { game.digitLockSolved = 1; }, 28},
        {"lock solved, key taken", 10,
         [&] {
             game.digitLockSolved = 1;
             take(Key, ItemState::UsedUp);
         },
         23},
        {"detail wins over the key", 10,
         [] {
             game.digitLockSolved = 1;
             game.zoom10 = 1;
         },
         24},
        {"detail, battery taken", 10,
         [&] {
             game.zoom10 = 1;
             take(Battery);
         },
         25},
        {"capsule used up still taken", 13, [&] { take(Capsule, ItemState::UsedUp); }, 30},
        {"uncut string ignores the detail", 16, [] { game.zoom16 = 1; }, 67},
        {"string cut", 16, [] { game.stringCut = 1; }, 64},
        {"string cut, detail", 16,
         [] {
             game.stringCut = 1;
             game.zoom16 = 1;
         },
         63},
        {"door unlocked", 19, [] { game.innerDoorUnlocked = 1; }, 49},
        {"kana lock open with the dye", 23, [] { game.kanaLockSolved = 1; }, 45},
        {"kana lock open, dye used up", 23,
         [&] {
             game.kanaLockSolved = 1;
             take(Dye, ItemState::UsedUp);
         },
         46},
        {"scissors taken, detail closed", 31, [&] { take(Scissors); }, 8},
        {"detail", 31, [] { game.zoom31 = 1; }, 6},
        {"detail, scissors taken", 31,
         [&] {
             game.zoom31 = 1;
             take(Scissors, ItemState::UsedUp);
         },
         7},
        {"hammer used up", 39, [&] { take(Hammer, ItemState::UsedUp); }, 32},
        {"exit unlocked", 37, [] { game.exitUnlocked = 1; }, 47},
        {"water running", 30, [] { game.waterRunning = 1; }, 65},
    };
    for (const auto& c : cases) {
        resetGameState();
        c.setUp();
        const PictureChoice& choice = chosenPicture(viewAt(c.view));
        EXPECT_EQ(choice.face == nullptr ? choice.picture : -1, c.picture)
            << "view " << c.view << ": " << c.what;
    }
}

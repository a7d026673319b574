// The close-up window: a click on the shown item with another item (or the
// same one) selected, and what it does to the items, the selection, the
// close-up and the message line.
#include <array>

#include "room/game_fields.h"
#include "view_clicks.h"

namespace {

// One close-up click: the item shown, the item selected, the expected remark, and the checks of
// what should change.
struct CloseUpClick {
    const char* what;
    ItemId shown;     // the close-up's item, made Held if not found yet
    ItemId selected;  // likewise; the shown item itself right after opening
    void (*given)();  // other item forms, or nullptr
    // The remark's number; play checks both the pending voice and the message text against it.
    int voice;
    void (*then)();  // the changes; nullptr: nothing but the remark
};

// Resets the game, applies the given forms, and only then marks shown and selected as Held where
// they are still None. A form set by given, such as Stage2, is therefore kept.
void play(const CloseUpClick& c) {
    SCOPED_TRACE(c.what);
    resetGameState();
    speech.currentVoice = speech.pendingVoice = -1;
    clearMessage();
    if (c.given != nullptr) c.given();
    for (ItemId item : {c.shown, c.selected})
        if (game.itemState[item] == None) game.itemState[item] = Held;
    game.closeUpItem = c.shown;
    game.selectedItem = c.selected;
    // A byte copy of the whole game after set-up, so a later memcmp catches a change to any field.
    std::memcpy(&before, &game, sizeof game);

    // Where in the window the click lands does not matter.
    input.mouseX = 200;
    input.mouseY = 399;
    // Runs the shown item's close-up rules directly, indexed by its ItemId, without going through
    // the click dispatch.
    runRules(itemRules[static_cast<std::size_t>(c.shown)]);

    EXPECT_EQ(speech.pendingVoice, c.voice);
    EXPECT_EQ(std::string_view(speech.messageText), textOf(c.voice));
    if (c.then != nullptr) {
        c.then();
    } else {
        // With no checks given, the game must be byte for byte as before: the click did nothing
        // but speak.
        EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0) << "nothing else changes";
    }
}

// Every combination clears the selection.
void deselectedWithCloseUpOf(ItemId item) {
    // A combination drops the selection and leaves the close-up on the item named, which may
    // differ from the one shown. For example, breaking the capsule moves the close-up to the
    // picture.
    EXPECT_EQ(game.selectedItem, NoItem);
    EXPECT_EQ(game.closeUpItem, item);
}

// Cup Stage2 is plain water and Stage3 red water. Wire Stage2 is bent and Stage3 shaped. A memo's
// Stage2 is its revealed form.
void plainWater() { game.itemState[Cup] = Stage2; }
void redWater() { game.itemState[Cup] = Stage3; }
void wireBent() { game.itemState[Wire] = Stage2; }
void wireShaped() { game.itemState[Wire] = Stage3; }
void numberMemoRevealed() { game.itemState[NumberMemo] = Stage2; }
void redMemoRevealed() { game.itemState[RedMemo] = Stage2; }

// clang-format off
const CloseUpClick oneRemarkItems[] = {
    {"the key", Key, Key, nullptr, 35, nullptr},
    {"the key, with the hammer", Key, Hammer, nullptr, 35, nullptr},
    {"the green key, with the red memo", GreenKey, RedMemo, redMemoRevealed, 41, nullptr},
    {"the scissors, with the number memo", Scissors, NumberMemo, nullptr, 42, nullptr},
    {"the hammer, with the capsule: no breaking from this side", Hammer, Capsule, nullptr, 43, nullptr},
    {"the pliers, with the wire: no bending from this side", Pliers, Wire, nullptr, 44, nullptr},
    {"the battery", Battery, Battery, nullptr, 56, nullptr},
    {"the banknote", Banknote, Banknote, nullptr, 40, nullptr},
    {"the banknote, with the hammer", Banknote, Hammer, nullptr, 92, nullptr},
    {"the pencil", Pencil, Pencil, nullptr, 75, nullptr},
    {"the picture", Picture, Picture, nullptr, 76, nullptr},
};
// clang-format on

TEST(Items, InspectionRemarksChangeNothing) {
    // Every case here has no checks, so each one must leave the game unchanged.
    for (const CloseUpClick& c : oneRemarkItems) play(c);
}

// clang-format off
const CloseUpClick capsuleAndCup[] = {
    {"the capsule will not open by hand", Capsule, Capsule, nullptr, 33, nullptr},
    {"the capsule broken with the hammer", Capsule, Hammer, nullptr, 34, [] {
        // Breaking the capsule uses up both capsule and hammer, and gives the picture.
        EXPECT_EQ(game.itemState[Capsule], UsedUp); EXPECT_EQ(game.itemState[Hammer], UsedUp);
        EXPECT_EQ(game.itemState[Picture], Held); deselectedWithCloseUpOf(Picture); }},
    {"the dye", Dye, Dye, nullptr, 37, nullptr},
    {"the dye, with the empty cup", Dye, Cup, nullptr, 38, nullptr},
    {"the dye, with the cup of water", Dye, Cup, plainWater, 47, [] {
        // Dye into water uses the dye up and turns the water red. The same result and remark come
        // from either side, in the case below with the cup shown.
        EXPECT_EQ(game.itemState[Dye], UsedUp); EXPECT_EQ(game.itemState[Cup], Stage3);
        deselectedWithCloseUpOf(Cup); }},
    {"the dye, with the cup of red water", Dye, Cup, redWater, 37, nullptr},
    {"the empty cup", Cup, Cup, nullptr, 45, nullptr},
    {"the cup of water", Cup, Cup, plainWater, 48, nullptr},
    {"the cup of red water", Cup, Cup, redWater, 49, nullptr},
    {"the empty cup, with the dye", Cup, Dye, nullptr, 46, nullptr},
    {"the cup of water, with the dye", Cup, Dye, plainWater, 47, [] {
        EXPECT_EQ(game.itemState[Dye], UsedUp); EXPECT_EQ(game.itemState[Cup], Stage3);
        deselectedWithCloseUpOf(Cup); }},
    {"the cup of water, with the number memo", Cup, NumberMemo, plainWater, 59, nullptr},
    {"the cup of red water, with the number memo", Cup, NumberMemo, redWater, 60, [] {
        // Red water reveals the memo without being used up. The cup stays at Stage3, and the
        // close-up moves to the memo.
        EXPECT_EQ(game.itemState[NumberMemo], Stage2); EXPECT_EQ(game.itemState[Cup], Stage3);
        deselectedWithCloseUpOf(NumberMemo); }},
    {"the red water, with the memo already revealed", Cup, NumberMemo, [] { redWater(); numberMemoRevealed(); }, 60,
     [] { EXPECT_EQ(game.itemState[NumberMemo], Stage2); deselectedWithCloseUpOf(NumberMemo); }},
    {"the empty cup, with the number memo", Cup, NumberMemo, nullptr, 45, nullptr},
    {"the cup of water, with the red memo", Cup, RedMemo, plainWater, 88, nullptr},
    {"the cup of red water, with the picture", Cup, Picture, redWater, 88, nullptr},
    {"the empty cup, with the picture", Cup, Picture, nullptr, 45, nullptr},
};
// clang-format on

TEST(Items, CapsuleDyeAndCup) {
    for (const CloseUpClick& c : capsuleAndCup) play(c);
}

// clang-format off
const CloseUpClick memos[] = {
    {"the number memo", NumberMemo, NumberMemo, nullptr, 57, nullptr},
    {"the number memo, with the cup of water", NumberMemo, Cup, plainWater, 59, nullptr},
    {"the number memo, with the cup of red water", NumberMemo, Cup, redWater, 60, [] {
        // The same dip from the memo's side gives the same outcome.
        EXPECT_EQ(game.itemState[NumberMemo], Stage2); EXPECT_EQ(game.itemState[Cup], Stage3);
        deselectedWithCloseUpOf(NumberMemo); }},
    {"the number memo, with the dye", NumberMemo, Dye, nullptr, 46, nullptr},
    {"the number memo, with the pencil", NumberMemo, Pencil, nullptr, 88, nullptr},
    {"the number memo, with the scissors", NumberMemo, Scissors, nullptr, 77, nullptr},
    {"the revealed number memo", NumberMemo, NumberMemo, numberMemoRevealed, 58, nullptr},
    {"the revealed number memo, with the red water", NumberMemo, Cup,
     [] { numberMemoRevealed(); redWater(); }, 58, nullptr},
    {"the revealed number memo, once the capsule was found", NumberMemo, NumberMemo,
     [] { numberMemoRevealed(); game.itemState[Capsule] = UsedUp; }, 96, nullptr},
    {"the red memo", RedMemo, RedMemo, nullptr, 62, nullptr},
    {"the red memo, rubbed with the pencil", RedMemo, Pencil, nullptr, 60, [] {
        // Rubbing uses the pencil up and reveals the red memo. The close-up ends on the red memo
        // whichever of the two was shown.
        EXPECT_EQ(game.itemState[Pencil], UsedUp); EXPECT_EQ(game.itemState[RedMemo], Stage2);
        deselectedWithCloseUpOf(RedMemo); }},
    {"the pencil, over the red memo", Pencil, RedMemo, nullptr, 60, [] {
        EXPECT_EQ(game.itemState[Pencil], UsedUp); EXPECT_EQ(game.itemState[RedMemo], Stage2);
        deselectedWithCloseUpOf(RedMemo); }},
    {"the pencil, over the number memo", Pencil, NumberMemo, nullptr, 88, nullptr},
    {"the red memo, with the cup of red water", RedMemo, Cup, redWater, 88, nullptr},
    {"the red memo, with the cup of water", RedMemo, Cup, plainWater, 62, nullptr},
    {"the red memo, with the dye", RedMemo, Dye, nullptr, 88, nullptr},
    {"the red memo, with the scissors", RedMemo, Scissors, nullptr, 77, nullptr},
    {"the revealed red memo", RedMemo, RedMemo, redMemoRevealed, 63, nullptr},
    {"the revealed red memo, once the green key was found", RedMemo, RedMemo,
     [] { redMemoRevealed(); game.itemState[GreenKey] = UsedUp; }, 95, nullptr},
};
// clang-format on

TEST(Items, NumberMemoAndRedMemo) {
    for (const CloseUpClick& c : memos) play(c);
}

// clang-format off
const CloseUpClick wireAndPicture[] = {
    {"the straight wire", Wire, Wire, nullptr, 51, nullptr},
    {"the wire bent with the pliers", Wire, Pliers, nullptr, 50, [] {
        // Bending keeps the pliers Held; they are used up only when the bent wire is shaped with
        // the picture.
        EXPECT_EQ(game.itemState[Wire], Stage2); EXPECT_EQ(game.itemState[Pliers], Held);
        deselectedWithCloseUpOf(Wire); }},
    {"the straight wire, with the picture", Wire, Picture, nullptr, 54, nullptr},
    {"the bent wire, with the picture", Wire, Picture, wireBent, 55, [] {
        EXPECT_EQ(game.itemState[Wire], Stage3); EXPECT_EQ(game.itemState[Pliers], UsedUp);
        EXPECT_EQ(game.itemState[Picture], UsedUp); deselectedWithCloseUpOf(Wire); }},
    {"the bent wire, with the pliers again", Wire, Pliers, wireBent, 53, nullptr},
    {"the bent wire", Wire, Wire, wireBent, 53, nullptr},
    {"the shaped wire", Wire, Wire, wireShaped, 74, nullptr},
    {"the picture, with the straight wire", Picture, Wire, nullptr, 64, nullptr},
    {"the picture, with the bent wire", Picture, Wire, [] { wireBent(); game.itemState[Pliers] = Held; }, 55, [] {
        // The given lambda also makes the pliers Held, because shaping uses them up along with the
        // picture. The close-up moves to the wire even though the picture was shown.
        EXPECT_EQ(game.itemState[Wire], Stage3); EXPECT_EQ(game.itemState[Pliers], UsedUp);
        EXPECT_EQ(game.itemState[Picture], UsedUp); deselectedWithCloseUpOf(Wire); }},
    {"the picture, with the cup of red water", Picture, Cup, redWater, 88, nullptr},
    {"the picture, with the cup of water", Picture, Cup, plainWater, 76, nullptr},
    {"the picture, with the dye", Picture, Dye, nullptr, 88, nullptr},
    {"the picture, with the pencil", Picture, Pencil, nullptr, 88, nullptr},
    {"the picture, with the scissors", Picture, Scissors, nullptr, 77, nullptr},
};
// clang-format on

TEST(Items, WireAndPicture) {
    for (const CloseUpClick& c : wireAndPicture) play(c);
}

// An item that no rule gives is one the player never finds. Every effect of
// every view's and close-up's rules, applied to a new game and to one with
// every door, lock and detail open, must together pick up every item (a Pick
// row, or an effect that gives one, like the key left on the pillow).
TEST(Items, EveryItemIsGivenBySomeRule) {
    // One entry per item, set once any rule's effect leaves that item in a state other than None.
    std::array<bool, ItemCount> given{};
    // Each rule runs on its own freshly reset game, so one rule's items cannot carry over to the
    // next. In open mode every flag field is first set to 1.
    auto applyAll = [&](RuleSet rules, bool open) {
        for (const Rule& rule : rules) {
            resetGameState();
            if (open)
                forEachGameField([](const auto& field) {
                    if (isFlag(field)) setFieldValue(game, field, 0, 1);
                });
            // A rule may have an effect, cases, both or neither; each present one is run.
            if (rule.effect != nullptr) rule.effect();
            if (rule.cases != nullptr) rule.cases();
            for (std::size_t i = 0; i < given.size(); ++i)
                if (game.itemState.cells[i] != None) given[i] = true;
        }
    };
    // Rules that act only behind an open door, lock or detail are reached in the pass with every
    // flag set.
    for (bool open : {false, true}) {
        for (RuleSet rules : viewRules) applyAll(rules, open);
        for (RuleSet rules : itemRules) applyAll(rules, open);
    }
    for (std::size_t i = 0; i < given.size(); ++i)
        EXPECT_TRUE(given[i]) << "no rule gives " << itemName(static_cast<ItemId>(i));
}

}  // namespace

// The remarks in English, shown as subtitles under Pomurin's Japanese voice:
// one row per row of remarkLines, the same voice line in the same place, so
// that say(15) finds its English text at the same index. A row missing or out
// of place stops the build. Where a clue is Japanese on a picture, the line
// says what a Japanese reader sees there; the kana of the lock stay kana, named
// by their sound.
#pragma once

#include <array>

#include "interactions/remarks.h"
#include "presentation/speech.h"
#include "room/language.h"

// In voice-line order, as remarkLines.
inline constexpr auto remarkLinesEnglish = std::to_array<RemarkLine>({
    {0, "There's a memo here."},
    {2, "Ooh, found something!"},
    {3, "Wire... huh."},
    {4, "A pencil. Haven't used one of these in ages."},
    {5, "I've seen this pattern somewhere before..."},
    {6, "Huh? It won't budge anymore."},
    {7, "Hm? Something made a noise behind me."},
    {8, "If an earthquake hits, I'm hiding in here."},
    {9, "Batteries, huh."},
    {10, "Huh? Was there always a key here?"},
    {11, "Under the bed: where dreams are kept."},
    {12, "Ga-cha-pooon!"},
    {13, "So pretty~"},
    {14, "Was that... a mouse?"},
    {15, "Snip! Cut the string."},
    {16, "If only I had something to cut with..."},
    {17, "Nobody'll miss just one bill, right?"},
    {18, "Yay, did it!"},
    {19, "Too high to reach... oh wait, I reached it."},
    {20, "A machine that plays sounds? Looks like it needs batteries."},
    {21, "Popped the batteries in."},
    {22, "It's open!"},
    {23, "Just a totally normal stove."},
    {24, "Filled the pen stand with water."},
    {25, "Scissors get! Snip-snap!"},
    {26, "A toilet. I'd make a joke, but it'd be potty humour."},
    {27, "Oh! So this is where you were hiding."},
    {28, "Pretty snazzy shoes, huh? Mine, obviously."},
    {29, "I feel like it's almost open."},
    {30, "Phew, finally I can get outside."},
    {31, "Looks like someone keeps this place spotless."},
    {32, "Got something hammer-ish!"},
    {33, "Huh? It's stuck tight. Won't open."},
    {34, "KA-BOOM!"},
    {35, "Some kind of key, looks like."},
    {36, "Hmm, I wonder..."},
    {37, "The label says \"dye\"... huh?"},
    {38, "Not a bad idea, I'd say."},
    {40, "Money, maybe?"},
    {41, "That's one wildly coloured key."},
    {42, "As you know, it's for cutting things."},
    {43, "Careful where you swing that thing."},
    {44, "Pliers, yep."},
    {45, "Less \"pen stand\", more \"cup\", right?"},
    {46, "Ooh, so close!"},
    {47, "The water turned red!"},
    {48, "Getting kinda thirsty..."},
    {49, "Like a science class experiment. Maybe dip something in?"},
    {50, "Gave the wire a bend."},
    {51, "Just plain wire."},
    {53, "Maybe this could stand in for a key."},
    {54, "Let's bend the wire first."},
    {55, "Bent it just like the picture."},
    {56, "An ordinary battery."},
    {57, "5736, it says."},
    {58, "It says \"behind the bed\"."},
    {59, "Feels like something's missing."},
    {60, "Letters are showing up!"},
    {62, "In red it says 逆, meaning \"reverse\"."},
    {63, "\"Reverse\"... and now \"ceiling\"?"},
    {64, "Sure does look like wire."},
    {65, "Nothing else here, looks like."},
    {66, "Looks like I was napping here a minute ago."},
    {67, "Nothing special here, it seems."},
    {68, "It's locked."},
    {70, "Yep, still locked."},
    {71, "Won't open..."},
    {72, "Alright, it's open!"},
    {74, "Think this'll open it?"},
    {75, "This is a pen. Well, a pencil."},
    {76, "What even is this picture?"},
    {77, "You're gonna shred a perfectly good clue?"},
    {87, "It's playing a tune... how very seasonal..."},
    {88, "How about trying that on the other memo?"},
    {89, "Not this key, apparently."},
    {90, "Whoa, you can't do that, c'mon."},
    {91, "Poor Mr. Door! Think of his feelings!"},
    {92, "Money's precious, y'know."},
    {93, "Don't do that to the bed, come on!"},
    {94, "Hey, that's dangerous!"},
    {95, "So \"ceiling\" meant that green key!"},
    {96, "So \"behind the bed\" meant the capsule toy!"},
    // The hints, three per step: vague, closer, plain.
    {97, "That little chest... I'm kinda curious about it."},
    {98, "Looks like there's something on top of the chest."},
    {99, "Click the chest, then its top, and grab the memo."},
    {100, "Did you open the chest's drawer?"},
    {101, "There might be something in the chest's drawer."},
    {102, "Click the chest's drawer to open it, then take the memo inside."},
    {103, "There's something handy on the desk."},
    {104, "Something's standing in the pen stand on the desk."},
    {105, "Click the desk top and take the pencil from the pen stand."},
    {106, "There might be more to carry off from the desk."},
    {107, "Without its pencil, the pen stand's basically a cup."},
    {108, "You can take the pen stand too, after the pencil. Click it again!"},
    {109, "Anything else lying on the desk?"},
    {110, "Something thin and shiny, near the front of the desk."},
    {111, "Click the desk top and take the wire at the front."},
    {112, "The box on the desk seems to be locked."},
    {113, "The number memo, plus the red memo's \"reverse\". Read them together."},
    {114, "Set the desk box's dials to 6, 3, 7, 5, left to right."},
    {115, "When the box opened, something made a noise behind you, right?"},
    {116, "The noise came from over by the bed."},
    {117, "Click the bed and take the key on the pillow."},
    {118, "Looks like there's another way out of this room."},
    {119, "Click the key in your items to pick it, then use it on the door."},
    {120, "Pick the key, click the door. Once it opens, click again to go through."},
    {121, "How about looking up for once?"},
    {122, "Something green is peeking out up near the ceiling."},
    {123, "Click the top edge just right of the pen stand. Grab the green key."},
    {124, "The kana lock... there must be a clue somewhere."},
    {125, "The toy blocks on the window sill spell four kana. Match the shapes!"},
    {126, "Set the pink box past the bed to や(ya), ま(ma), か(ka), わ(wa)."},
    {127, "Did you check inside the box you opened?"},
    {128, "There's a little bottle inside the kana box."},
    {129, "Click the kana box and take the red bottle inside."},
    {130, "The next room had something that wouldn't open too, right?"},
    {131, "A green key ought to fit a green lock."},
    {132, "Pick the green key, then click the toilet door in the next room."},
    {133, "Did you look up above the toilet?"},
    {134, "Under the shelf over the toilet, something's on the white lid."},
    {135, "Click the shelf over the toilet. Take the pliers on the white lid below."},
    {136, "Have a good look around the entrance."},
    {137, "The shoe cupboard right of the exit door looks suspicious."},
    {138, "Click the shoe cupboard right of the exit. Take the hammer in its drawer."},
    {139, "The pen stand could double as a cup, huh?"},
    {140, "You could get water from the kitchen sink."},
    {141, "Turn on the sink's tap, pick the pen stand, then click the water."},
    {142, "That red bottle... what if you mixed it into something?"},
    {143, "Click an item twice for a close look. Try mixing water and the red bottle."},
    {144, "Click the pen stand twice. Pick the red bottle, click the big pen stand."},
    {145, "Red water... makes you want to dip something in it."},
    {146, "Try dipping the number memo in the red water."},
    {147, "Click the number memo twice. Pick the pen stand, click the big memo."},
    {148, "The memo says \"behind the bed\"... where's that?"},
    {149, "There's something in the gap at the bed's left end."},
    {150, "Click the narrow gap at the bed's left end and take the capsule."},
    {151, "The capsule's too tough to open, huh."},
    {152, "Tough stuff? Try giving it a whack."},
    {153, "Click the capsule twice. Pick the hammer, click the big capsule."},
    {154, "Wire bends, doesn't it?"},
    {155, "With pliers, you could bend the wire."},
    {156, "Click the wire twice. Pick the pliers, click the big wire."},
    {157, "The picture from the capsule... what shape is it?"},
    {158, "Try bending the wire into the picture's shape."},
    {159, "Click the wire twice. Pick the picture, click the big wire."},
    {160, "That wire's shaped kinda like a key."},
    {161, "A key-shaped wire might just work on the exit door."},
    {162, "Pick the wire and click the exit door."},
    {163, "The exit door's already open!"},
    {164, "All that's left is to walk out."},
    {165, "Click the exit door once more."},
    {166, "I'll take the pen stand too, while I'm at it."},
    {167, "To combine: click one twice for a close look, then use the other on it."},
    {168, "A picture of the sun. So soothing."},
    {169, "The drawer's empty."},
    {170, "Time? Never heard of her."},
    {171, "A calendar with nothing planned. Ever."},
    {172, "I like the lights on, thanks."},
    {173, "Fluffy towel~"},
    {174, "Hey there, little plant. Doing okay?"},
    {175, "An umbrella stand. Hope it's sunny outside."},
    {176, "Just a scrap of paper."},
    {177, "No need to run the fan right now."},
    {178, "Ew, sticky with grease!"},
    {179, "A sparkly clean sink."},
    {180, "A green teapot. I could go for some tea."},
    {181, "So many dishes. Who's washing all these?"},
    {182, "Curtains, all soft and floaty~"},
    {183, "Any more than one and they'd notice for sure."},
    {184, "Too bright!"},
    {185, "A desk lamp. Homework can wait."},
    {186, "Whose photo is this? Kinda looks like me."},
    {187, "A little dish for odds and ends."},
    {188, "A flower pattern. Cute!"},
    {189, "The lid of the toilet tank."},
    {190, "A shoe-shine kit. Someone's tidy!"},
    {191, "Nothing in here but slippers."},
});

// Pairs the two tables row by row. remarkIndex searches only remarkLines, so the index inside a
// RemarkNumber picks the same voice line in remarkLinesEnglish only when both tables hold the same
// numbers at the same positions. This function checks exactly that condition: equal size, and
// equal numbers at every index. remarkText relies on it to use one index for either language.
constexpr bool englishMatchesJapanese() {
    // The size is compared first because the loop below runs over remarkLines' count. A shorter
    // English table would otherwise be indexed past its end, and a longer one would have rows the
    // loop never looks at.
    if (remarkLinesEnglish.size() != remarkLines.size()) return false;
    // Numbers are compared at each index in turn, and the first mismatch returns false. A missing
    // row shifts every later row by one place. For example, dropping the English row for 2 leaves
    // 3 at index 1, where remarkLines has 2, so the check fails at index 1. A swapped pair fails
    // the same way at the first of the two.
    for (std::size_t i = 0; i < remarkLines.size(); ++i)
        if (remarkLinesEnglish[i].number != remarkLines[i].number) return false;
    // Reached only after every index matched. From here on, remarkLinesEnglish[i].number equals
    // remarkLines[i].number for each i.
    return true;
}
// The check is evaluated at compile time, like remarkLinesInOrder for the Japanese table. A false
// result stops the build with this message, before any say() can fetch a line from the wrong row.
static_assert(englishMatchesJapanese(), "one English row for each remark, in the same order");

// Every English line fits the message line's buffer whole (ASCII counts one
// byte there, the kana two, as in the UTF-8 size or less).
constexpr bool englishFitsTheBuffer() {
    // Every row is checked in turn. size() on a string_view counts bytes, not characters, so a
    // line using non-ASCII text such as 逆 is measured by its UTF-8 bytes. The test is >= rather
    // than >, so a line of exactly MessageBytes bytes fails: the longest line allowed is
    // MessageBytes - 1 bytes. An empty text fails too.
    for (const RemarkLine& line : remarkLinesEnglish)
        if (line.text.empty() || line.text.size() >= MessageBytes) return false;
    // True only when no row was empty and none reached MessageBytes bytes. A single failing row
    // makes the whole table fail, because the loop returns false at the first one it meets.
    return true;
}
// This assert has no message, so a failure stops the build without naming the row. To find it,
// test each line's size against MessageBytes in the same way the loop above does.
static_assert(englishFitsTheBuffer());

// The number memo's English remark quotes the memo too.
static_assert(remarkLinesEnglish[remarkIndex(57)].text.starts_with(NumberMemoDigits));

// The text of remark row `index` in the shown language.
inline std::string_view remarkText(std::size_t index) {
    // shownLanguage is read on every call, so a change of language takes effect at the next text
    // fetched, with no other step. The same index serves both tables because of the order checked
    // by englishMatchesJapanese. std::array's operator[] does no bounds check, so the index is
    // expected to come from a RemarkNumber, whose consteval constructor resolves it through
    // remarkIndex at compile time.
    return shownLanguage == Language::English ? remarkLinesEnglish[index].text
                                              : remarkLines[index].text;
}

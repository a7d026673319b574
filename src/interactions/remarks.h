// Every remark that the rooms, the locks and the items make: its voice line
// number and the text shown on the message line. The rules name a remark by
// its number (say(15)); the text lives here, once, so that the font and the
// voice files can be checked against the same words the player reads.
// Voice lines 78 to 86 belong to the title and the ending, which show no text;
// lines 1, 39, 52, 61, 69 and 73 are recorded but no rule plays them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "room/lock_combinations.h"

struct RemarkLine {
    int number;  // the voice line, sound/voice/NNN.ogg
    std::string_view text;
};

// In voice-line order.
inline constexpr auto remarkLines = std::to_array<RemarkLine>({
    {0, "メモがあるなー"},
    {2, "おっ、なんかみーっけ"},
    {3, "針金・・・か"},
    {4, "えんぴつかー。最近使ってねーな"},
    {5, "この柄どっかで見たことあるなー"},
    {6, "あれ？もう動かねーみたいだな"},
    {7, "ん？なんか後ろで音がしたなー"},
    {8, "ここに入れば、地震が来たときは、大丈夫だなー"},
    {9, "電池かー"},
    {10, "あれー？こんなとこに鍵あったっけなー？"},
    {11, "ベッドの下には、夢がつまってるなー"},
    {12, "がーちゃーぽーんー"},
    {13, "きれいだねー"},
    {14, "ねずみでも、いたか？"},
    {15, "ひもを切ったよ"},
    {16, "なんか切るもんがあればなー"},
    {17, "一枚くらい取ってもバレないよね"},
    {18, "やったね！"},
    {19, "高くて届かないなー、と思ったら届いちゃった"},
    {20, "音の鳴る機械、かな。でも電池がないみたい"},
    {21, "電池、入れといたよ"},
    {22, "開いたよ"},
    {23, "いたって普通のコンロだなー"},
    {24, "ペン立てに水を入れたよ"},
    {25, "ここではさみをゲットー！"},
    {26, "トイレに行っといれってか？"},
    {27, "おお、こんなところに居たのか"},
    {28, "なかなかおしゃれな靴だろ？"},
    {29, "もうすぐで開きそうな気がする"},
    {30, "はあ、これでやっと外に出られるな"},
    {31, "掃除が行き届いてるみたいだなー"},
    {32, "ハンマーのようなものをゲットした"},
    {33, "あれ？かたくてあかねーなー"},
    {34, "ドカーン！"},
    {35, "なんかの鍵、みたいだな"},
    {36, "なんだろうなー"},
    {37, "着色液・・・か？"},
    {38, "発想は悪くないと思うぞ"},
    {40, "お金、かな？"},
    {41, "なんかすげえ色した、鍵だな"},
    {42, "ご存知の通り、切るもんだな"},
    {43, "あんまり振り回すなよ"},
    {44, "ペンチ、だな"},
    {45, "「ペン立て」っつーより、「コップ」かな？"},
    {46, "あー、すごく惜しい"},
    {47, "水が赤くなった"},
    {48, "のどが渇いてきたなー"},
    {49, "理科の実験を思い出す。何か浸けてみるといいかもね"},
    {50, "針金を曲げてみた"},
    {51, "ただの針金だ"},
    {53, "もしかしたら、鍵の変わりになるかもな"},
    {54, "まず針金曲げてみようか"},
    {55, "絵の通りに曲げてみた"},
    {56, "普通の電池だな"},
    {57, "5736と書かれてある"},
    {58, "ベッド裏と書かれてある"},
    {59, "何かが足りない気がする"},
    {60, "文字が浮かび上がってきた"},
    {62, "赤い文字で「逆」と書かれてある"},
    {63, "逆、そして天井か"},
    {64, "確かに針金に見えるな"},
    {65, "もう何もないみたいだなー"},
    {66, "さっきまでここで寝てたらしいなー"},
    {67, "特に何もなさそうだなー"},
    {68, "鍵がかかってるなー"},
    {70, "やっぱり鍵かかってるなー"},
    {71, "開かねぇ・・・"},
    {72, "よし、開いたー"},
    {74, "こんなもんで開くかな？"},
    {75, "This is a pen. ってか？"},
    {76, "なんかよくわかんねぇ絵だなー"},
    {77, "せっかくのヒントを切り刻むつもりか？"},
    {87, "音が鳴っている・・・。季節感漂うな・・・。"},
    {88, "他のメモにやってみたらどうだ？"},
    {89, "この鍵じゃ、開かないみたいだな"},
    {90, "そんなことやったら、あかんやろ？"},
    {91, "ドアさんがかわいそうやろ？"},
    {92, "お金は大事やで"},
    {93, "ベッドにそんなことしたらあかんやろ？"},
    {94, "危ないで！"},
    {95, "天井っつーのは、あの緑の鍵のことか"},
    {96, "ベッド裏っていうのは、ガチャポンのことか"},
});

constexpr bool remarkLinesInOrder() {
    for (std::size_t i = 1; i < remarkLines.size(); ++i)
        if (remarkLines[i - 1].number >= remarkLines[i].number) return false;
    return true;
}
static_assert(remarkLinesInOrder(), "one row per voice line, in order");

// Reached only when a rule names a voice line that has no text here: the
// build then stops at that rule.
void remarkWithoutText();

consteval std::size_t remarkIndex(int number) {
    for (std::size_t i = 0; i < remarkLines.size(); ++i)
        if (remarkLines[i].number == number) return i;
    remarkWithoutText();
    return 0;
}

// The number memo's remark quotes the memo itself.
static_assert(remarkLines[remarkIndex(57)].text.starts_with(NumberMemoDigits));

// A remark number checked at compile time; say(15) reads like the tables.
struct RemarkNumber {
    std::size_t index;
    consteval RemarkNumber(int number) : index(remarkIndex(number)) {}
};

// requestVoice(n), then the text on the message line.
void say(RemarkNumber number);

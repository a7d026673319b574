// The click handlers of every view and every item, gathered into the two
// handler tables (handler_tables.cpp). Views 8 and 23 are the dial locks.
#pragma once

// Room one: the walls 0 to 3 and the close views 4 to 22.
void clickView0();
void clickView1();
void clickView2();
void clickView3();
void clickView4();
void clickView5();
void clickView6();
void clickView7();
void clickView9();
void clickView10();
void clickView11();
void clickView12();
void clickView13();
void clickView14();
void clickView15();
void clickView16();
void clickView17();
void clickView18();
void clickView19();
void clickView20();
void clickView21();
void clickView22();

// Room two: the walls 24 to 27 and the close views 28 to 40.
void clickView24();
void clickView25();
void clickView26();
void clickView27();
void clickView28();
void clickView29();
void clickView30();
void clickView31();
void clickView32();
void clickView33();
void clickView34();
void clickView35();
void clickView36();
void clickView37();
void clickView38();
void clickView39();
void clickView40();

// The close-up window: a click on the picture of the item it shows.
void closeUpCapsule();
void closeUpKey();
void closeUpDye();
void closeUpBanknote();
void closeUpGreenKey();
void closeUpScissors();
void closeUpHammer();
void closeUpPliers();
void closeUpCup();
void closeUpPencil();
void closeUpWire();
void closeUpBattery();
void closeUpNumberMemo();
void closeUpRedMemo();
void closeUpPicture();

// The bedroom, modelled once. Every picture of room one is a camera on this
// scene (View) with the switches of its state, given on the command line as
// Declare=NAME=1. Units are metres; x runs east, y up, z north.
#version 3.7;
#include "materials.inc"
#include "items.inc"
#include "furniture.inc"
#include "kana.inc" // KanaGlyphs: the kana lock's combination, made from the game's header

#ifndef (View) #declare View = 0; #end
#ifndef (CupTaken) #declare CupTaken = 0; #end
#ifndef (PencilTaken) #declare PencilTaken = 0; #end
#ifndef (WireTaken) #declare WireTaken = 0; #end
#ifndef (RedMemoTaken) #declare RedMemoTaken = 0; #end
#ifndef (NumberMemoTaken) #declare NumberMemoTaken = 0; #end
#ifndef (BatteryTaken) #declare BatteryTaken = 0; #end
#ifndef (KeyOnPillow) #declare KeyOnPillow = 0; #end
#ifndef (CapsuleTaken) #declare CapsuleTaken = 0; #end
#ifndef (StringCut) #declare StringCut = 0; #end
#ifndef (BanknoteTaken) #declare BanknoteTaken = 0; #end
#ifndef (DoorOpen) #declare DoorOpen = 0; #end
#ifndef (GreenKeyTaken) #declare GreenKeyTaken = 0; #end
#ifndef (Detail) #declare Detail = 0; #end
#ifndef (DigitOpen) #declare DigitOpen = 0; #end
#ifndef (KanaOpen) #declare KanaOpen = 0; #end
#ifndef (DyeTaken) #declare DyeTaken = 0; #end
#ifndef (Powered) #declare Powered = 0; #end

Setup()
#declare RW = 4.4; // east-west
#declare RD = 5.6; // south-north
#declare RH = 2.5;

// ---------------------------------------------------------------- the shell
// A wall the camera stands behind is left out of the picture (no_image) but
// still shades the room.
// So is what stands against that wall, between the camera and the room.
#switch (View)
  #case (0) #declare Behind = 2; #break
  #case (1) #declare Behind = 3; #break
  #case (2) #declare Behind = 0; #break
  #case (3) #declare Behind = 1; #break
  #else #declare Behind = -1;
#end
#macro Hidden(Wall) #if (Wall = Behind) no_image #end #end
box { <-0.2, -0.1, RD>, <RW + 0.2, RH + 0.1, RD + 0.1> texture { T_Wall1 } Hidden(0) } // north, wall 0
box { <-0.2, -0.1, -0.1>, <RW + 0.2, RH + 0.1, 0> texture { T_Wall1 } Hidden(2) }   // south, wall 2
difference { // west, wall 3, with the doorway to the next room
  box { <-0.1, -0.1, -0.2>, <0, RH + 0.1, RD + 0.2> }
  box { <-0.2, 0, 2.1>, <0.1, 2.06, 3.1> }
  texture { T_Wall1 } Hidden(3)
}
difference { // east, wall 1, with the window opening
  box { <RW, -0.1, -0.2>, <RW + 0.1, RH + 0.1, RD + 0.2> }
  box { <RW - 0.1, 0.4, 2.85>, <RW + 0.2, 2.3, 4.9> }
  texture { T_Wall1 } Hidden(1)
}
box { <-1, -0.1, -1>, <RW + 1, 0, RD + 1> texture { T_Floor1 } }
box { <-1, RH, -1>, <RW + 1, RH + 0.1, RD + 1> texture { T_Ceiling1 } }
// skirting
union {
  box { <0, 0, RD - 0.015>, <RW, 0.09, RD> Hidden(0) }
  box { <0, 0, 0>, <RW, 0.09, 0.015> Hidden(2) }
  difference { box { <0, 0, 0>, <0.015, 0.09, RD> } box { <-1, -1, 2.02>, <1, 1, 3.18> } Hidden(3) }
  box { <RW - 0.015, 0, 0>, <RW, 0.09, RD> Hidden(1) }
  texture { T_Skirting1 }
}
// the mouse hole under the window: a dark arch in the skirting and wall
difference {
  box { <RW - 0.017, 0, 4.49>, <RW - 0.016, 0.08, 4.61> }
  cylinder { <RW - 0.02, 0.03, 4.55>, <RW, 0.03, 4.55>, 0.06 inverse }
  Matte("140D08") Hidden(1)
}

// ---------------------------------------------------------------- the window (east wall)
#declare WinZ0 = 2.85; #declare WinZ1 = 4.9;
union { // the window and everything on the east wall
union {
  // frame and sill
  difference { box { <RW - 0.06, 0.36, WinZ0 - 0.06>, <RW + 0.02, 2.34, WinZ1 + 0.06> }
    box { <RW - 0.1, 0.4, WinZ0>, <RW + 0.1, 2.3, WinZ1> } }
  box { <RW - 0.22, 0.36, WinZ0 - 0.1>, <RW + 0.02, 0.4, WinZ1 + 0.1> }
  box { <RW - 0.03, 0.4, (WinZ0 + WinZ1) / 2 - 0.02>, <RW + 0.01, 2.3, (WinZ0 + WinZ1) / 2 + 0.02> }
  box { <RW - 0.03, 1.55, WinZ0>, <RW + 0.01, 1.58, WinZ1> }
  texture { T_White }
}
box { <RW + 0.0, 0.4, WinZ0>, <RW + 0.005, 2.3, WinZ1>
  texture { pigment { rgbf <0.96, 0.98, 1, 0.92> } finish { ambient 0 diffuse 0 } } }
// curtains, gathered at both sides
#macro Curtain(Z0, Z1)
  union {
    #for (I, 0, 5)
      cylinder { <RW - 0.13, 0.42, Z0 + (Z1 - Z0) * (I + 0.5) / 6>, <RW - 0.13, 2.38, Z0 + (Z1 - Z0) * (I + 0.5) / 6>, (Z1 - Z0) / 10 }
    #end
    Matte("EAC7A0")
  }
#end
Curtain(WinZ0 - 0.45, WinZ0 + 0.05)
Curtain(WinZ1 - 0.05, WinZ1 + 0.45)
cylinder { <RW - 0.13, 2.4, WinZ0 - 0.55>, <RW - 0.13, 2.4, WinZ1 + 0.55>, 0.015 texture { T_Brass } }
// the four toy letter blocks on the sill: the kana lock's combination
#for (I, 0, 3)
  union {
    object { RBox(<-0.075, 0, -0.075>, <0.075, 0.15, 0.075>, 0.01) Wood("E8C48E") }
    #local G = text { ttf JpFont KanaGlyphs[I] 0.01, 0 scale 0.12 };
    object { G translate <-(min_extent(G).x + max_extent(G).x) / 2, -(min_extent(G).y + max_extent(G).y) / 2 + 0.075, -0.0765>
      Matte("3A2A1E") }
    rotate y * 90 rotate y * (I * 3 - 4)
    translate <RW - 0.12, 0.4, 4.15 - I * 0.19>
  }
#end
Hidden(1)
}
// outside: sky, a mountain and a river
sky_sphere { pigment { gradient y color_map { [0 color Hex("CDE7F7")] [0.4 color Hex("7DB8EC")] [1 color Hex("5E9EDC")] } } }
light_source { <40, 60, 8> color rgb <1, 0.97, 0.9> * 0.55 area_light <0, 0, 6>, <0, 6, 0>, 5, 5 adaptive 1 orient circular }
union {
  plane { y, -2 Matte("7DBB5E") translate x * 0 }
  cone { <160, -2, 4>, 60, <160, 38, 4>, 0 Matte("6F8FB0") }
  cone { <160, 30, 4>, 12, <160, 38, 4>, 0 Matte("F4F8FF") }
  cone { <50, -2, -20>, 18, <50, 12, -20>, 0 Matte("5E9E55") }
  box { <RW + 3, -1.99, 2>, <100, -1.98, 4.5> Matte("5AA7E0") rotate y * 8 translate z * -1 }
  no_shadow
}

// ---------------------------------------------------------------- the ceiling light
#declare LampPos = <2.8, 2.08, 3.35>;
union {
  cylinder { LampPos, <LampPos.x, RH, LampPos.z>, 0.005 }
  cylinder { <LampPos.x, RH - 0.01, LampPos.z>, <LampPos.x, RH, LampPos.z>, 0.06 }
  Satin("8A7A5C")
}
difference {
  cone { LampPos - y * 0.18, 0.3, LampPos + y * 0.02, 0.12 }
  cone { LampPos - y * 0.19, 0.29, LampPos + y * 0.01, 0.11 }
  texture { pigment { Hex("FFF1D0") } finish { ambient 0 diffuse 0.8 emission 0.35 } }
}
light_source { LampPos - y * 0.22 color rgb <1, 0.93, 0.8> * 0.9
  area_light <0.3, 0, 0>, <0, 0, 0.3>, 4, 4 adaptive 1 orient circular fade_distance 3 fade_power 1
  looks_like { sphere { 0, 0.06 texture { pigment { rgb 1 } finish { emission 1 } } } } }
#if (!GreenKeyTaken) // the green key, stuck flat to the ceiling beside the light
  object { GreenKey() rotate x * 180 rotate y * 30 translate <2.96, RH - 0.002, 3.11> }
#end

// ---------------------------------------------------------------- the chest of drawers (north-west)
#declare ChestX = 0.56; #declare ChestTop = 0.56;
union {
  difference {
    object { RBox(<-0.26, 0.04, 5.16>, <0.26, ChestTop, RD - 0.01>, 0.012) }
    #if (Detail & View = 4) box { <-0.235, 0.225, 5.1>, <0.235, 0.365, RD - 0.05> } #end // the pulled drawer's slot
    texture { T_ChestWood }
  }
  #for (I, 0, 2)
    #local Y0 = 0.07 + I * 0.155;
    #local Pull = (I = 1 & Detail & View = 4) * 0.16;
    union {
      box { <-0.235, Y0, 5.14>, <0.235, Y0 + 0.14, 5.155> texture { T_Lock translate <I * 0.05, 0, 0> } }
      object { Knob(T_Brass) translate <0, Y0 + 0.07, 5.14> }
      #if (Pull > 0)
        box { <-0.22, Y0, 5.155>, <0.22, Y0 + 0.12, 5.44> texture { T_ChestWood } }
        box { <-0.2, Y0 + 0.02, 5.16>, <0.2, Y0 + 0.125, 5.42> Matte("E9D6B0") }
        #if (!RedMemoTaken) object { RedMemo(0) rotate y * 6 translate <0.02, Y0 + 0.126, 5.25> } #end
      #end
      translate z * -Pull
    }
  #end
  box { <-0.24, 0, 5.2>, <0.24, 0.04, RD - 0.03> Matte("6E4A2C") }
  // on top: a dish, a photo, the number memo
  difference { sphere { 0, 0.07 scale <1, 0.3, 1> } plane { y, 0 inverse } plane { y, 0.018 } translate <-0.14, ChestTop, 5.4> Gloss("EDEFF2") }
  union { box { <-0.07, 0, 0>, <0.07, 0.18, 0.012> Satin("9C6B43") } box { <-0.055, 0.02, -0.001>, <0.055, 0.16, 0.0> Matte("A9C9E6") }
    box { <-0.03, 0.02, -0.002>, <0.03, 0.09, -0.001> Matte("F4C6A0") }
    rotate x * -12 rotate y * 10 translate <0.15, ChestTop, 5.5> }
  #if (!NumberMemoTaken) object { NumberMemo(0) rotate y * -8 translate <0.02, ChestTop + 0.001, 5.3> } #end
  translate x * ChestX
}

// ---------------------------------------------------------------- the desk (north wall)
#declare DeskX0 = 1.3; #declare DeskX1 = 3.13; #declare DeskZ0 = 4.95; #declare DeskTop = 0.74;
union {
  object { RBox(<DeskX0, DeskTop - 0.04, DeskZ0>, <DeskX1, DeskTop, RD - 0.01>, 0.01) }
  #for (I, 0, 1) #for (J, 0, 1)
    box { <DeskX0 + 0.03 + I * (DeskX1 - DeskX0 - 0.1), 0, DeskZ0 + 0.03 + J * 0.5>, <DeskX0 + 0.1 + I * (DeskX1 - DeskX0 - 0.1), DeskTop - 0.04, DeskZ0 + 0.1 + J * 0.5> }
  #end #end
  box { <DeskX0 + 0.1, DeskTop - 0.16, DeskZ0 + 0.02>, <DeskX1 - 0.1, DeskTop - 0.04, RD - 0.05> }
  texture { T_DeskWood }
}
object { BarHandle(0.16, T_Steel) translate <(DeskX0 + DeskX1) / 2, DeskTop - 0.1, DeskZ0 + 0.02> }
// under the desk: a wastebasket
difference { cone { <0, 0, 0>, 0.12, <0, 0.3, 0>, 0.15 } cone { <0, 0.015, 0>, 0.11, <0, 0.31, 0>, 0.14 } translate <2.75, 0, 5.3> Satin("9FB7A5") }
sphere { <2.73, 0.07, 5.32>, 0.05 Matte("F4F1E8") }
// the box with the digit lock, patterned front
object { DialBox(0.36, 0.2, 0.24, T_ChestWood, T_Lock, DigitOpen, array[4] { "6", "3", "7", "5" }) translate <2.0, DeskTop, 5.2> }
// the desk lamp
union {
  cylinder { <0, 0, 0>, <0, 0.02, 0>, 0.08 }
  cylinder { <0, 0.02, 0>, <0.04, 0.32, -0.02>, 0.01 }
  cylinder { <0.04, 0.32, -0.02>, <0.18, 0.42, -0.04>, 0.01 }
  difference { cone { <0.18, 0.42, -0.04>, 0.03, <0.26, 0.34, -0.06>, 0.08 } cone { <0.185, 0.415, -0.04>, 0.025, <0.27, 0.33, -0.06>, 0.075 } }
  translate <2.85, DeskTop, 5.4> Satin("4E7FA8")
}
// books
union {
  box { <0, 0, 0>, <0.035, 0.24, 0.18> Satin("C95D4A") translate x * 0 }
  box { <0, 0, 0>, <0.03, 0.22, 0.17> Satin("5E8F63") translate x * 0.038 }
  box { <0, 0, 0>, <0.04, 0.25, 0.18> Satin("E0B84A") translate x * 0.071 }
  translate <1.42, DeskTop, 5.32>
}
// the pen stand with the pencil, and the wire lying in front
#if (!CupTaken)
  union {
    object { Cup(0) }
    #if (!PencilTaken) object { Pencil() rotate z * -12 translate <0.005, 0.006, 0> } #end
    rotate y * 200 translate <2.455, DeskTop, 5.2>
  }
#end
#if (!WireTaken) object { Wire() rotate y * -10 translate <2.23, DeskTop, 5.1> } #end
// the picture above the desk
union {
  box { <-0.32, -0.24, -0.02>, <0.32, 0.24, 0> Satin("8E6A48") }
  box { <-0.28, -0.2, -0.021>, <0.28, 0.2, -0.02> Matte("FFF6E4") }
  cylinder { <0, 0, -0.022>, <0, 0, -0.021>, 0.12 Matte("EE9A55") }
  translate <2.2, 1.6, RD>
}
// a small rug in the middle of the room
cylinder { <2.7, 0, 2.7>, <2.7, 0.008, 2.7>, 1 scale <1.3, 1, 0.9> translate <-1.3, 0, 0.3>
  texture { pigment { onion color_map { [0 color Hex("E6D3B5")] [0.7 color Hex("E6D3B5")] [0.7 color Hex("D39A6E")] [0.8 color Hex("D39A6E")] [0.8 color Hex("E6D3B5")] } scale 1 } finish { ambient 0 diffuse 0.85 } } }

// ---------------------------------------------------------------- the bed (south-east, head to the east wall)
#declare BedX0 = 2.3; #declare BedX1 = RW - 0.09; #declare BedZ0 = 0.65; #declare BedZ1 = 2.0;
union { // the bed and everything on and around it
union {
  object { RBox(<BedX0, 0.18, BedZ0>, <BedX1, 0.34, BedZ1>, 0.02) }
  #for (I, 0, 1) #for (J, 0, 1)
    box { <BedX0 + I * (BedX1 - BedX0 - 0.06), 0, BedZ0 + J * (BedZ1 - BedZ0 - 0.06)>, <BedX0 + 0.06 + I * (BedX1 - BedX0 - 0.06), 0.2, BedZ0 + 0.06 + J * (BedZ1 - BedZ0 - 0.06)> }
  #end #end
  // headboard with a shelf on top, and the low footboard
  object { RBox(<BedX1 - 0.06, 0, BedZ0>, <BedX1, 0.95, BedZ1>, 0.02) }
  object { RBox(<BedX1 - 0.24, 0.95, BedZ0>, <BedX1, 0.99, BedZ1>, 0.01) }
  object { RBox(<BedX0, 0.1, BedZ0>, <BedX0 + 0.05, 0.5, BedZ1>, 0.02) }
  #for (J, 0, 1) box { <BedX0, 0, BedZ0 + J * (BedZ1 - BedZ0 - 0.06)>, <BedX0 + 0.05, 0.1, BedZ0 + 0.06 + J * (BedZ1 - BedZ0 - 0.06)> } #end
  texture { T_BedWood }
}
object { RBox(<BedX0 + 0.05, 0.34, BedZ0 + 0.02>, <BedX1 - 0.06, 0.52, BedZ1 - 0.02>, 0.06) texture { T_Sheet } }
// the pillow, and what lies under it
#declare PillowPos = <BedX1 - 0.3, 0.52, (BedZ0 + BedZ1) / 2>;
#if (Detail & View = 10)
  object { RBox(<-0.17, 0, -0.35>, <0.17, 0.14, 0.35>, 0.06) texture { T_White } rotate z * -35 translate PillowPos + <-0.12, 0.18, 0> }
  #if (!BatteryTaken) object { Battery() rotate y * 70 translate PillowPos + <0.02, 0, 0.08> } #end
#else
  object { RBox(<-0.17, 0, -0.35>, <0.17, 0.14, 0.35>, 0.06) texture { T_White } translate PillowPos }
#end
#if (KeyOnPillow) object { Key() rotate y * 40 translate PillowPos + <-0.02, 0.14, -0.05> } #end
// the duvet
union {
  object { RBox(<BedX0 + 0.02, 0.5, BedZ0 - 0.01>, <BedX1 - 0.55, 0.6, BedZ1 + 0.01>, 0.05) }
  box { <BedX0 + 0.02, 0.2, BedZ1 - 0.02>, <BedX1 - 0.55, 0.56, BedZ1 + 0.01> }
  texture { pigment { gradient x color_map { [0 color Hex("8DB3DA")] [0.85 color Hex("8DB3DA")] [0.85 color Hex("7CA3CC")] [1 color Hex("7CA3CC")] } scale 0.25 } finish { ambient 0 diffuse 0.85 } }
}
// on the headboard shelf: the sound machine and the kana box
union { // the sound machine: a small radio with a speaker grille
  object { RBox(<-0.12, 0, -0.06>, <0.12, 0.15, 0.06>, 0.015) Satin("7B4A2E") }
  box { <-0.09, 0.03, -0.061>, <0.02, 0.12, -0.06> texture { pigment { gradient y color_map { [0 color Hex("3A2A20")] [0.5 color Hex("3A2A20")] [0.5 color Hex("C9B48E")] [1 color Hex("C9B48E")] } scale 0.012 } finish { ambient 0 } } }
  cylinder { <0.06, 0.09, -0.06>, <0.06, 0.09, -0.07>, 0.022 Metal("D8D0BC") }
  cylinder { <0.06, 0.04, -0.06>, <0.06, 0.04, -0.064>, 0.008 texture { pigment { Hex(#if (Powered) "4BE06A" #else "4A4A4A" #end) } finish { ambient 0 emission Powered * 0.8 } } }
  rotate y * 90 translate <BedX1 - 0.12, 0.99, BedZ0 + 0.95>
}
object { DialBox(0.26, 0.16, 0.16, Wood("E8C48E"), Satin("DCC9A6"), KanaOpen, KanaGlyphs) rotate y * 90 translate <BedX1 - 0.2, 0.99, BedZ0 + 0.35> }
#if (KanaOpen & !DyeTaken) object { Dye() translate <BedX1 - 0.12, 0.99 + 0.02, BedZ0 + 0.35> } #end
// behind the bed, in the gap by the wall: the capsule
#if (!CapsuleTaken) object { Capsule() translate -y * 0.03 rotate x * 70 translate <RW - 0.045, 0.03, BedZ0 + 0.15> } #end // rolled over, its red half up
// under the bed: a storage box and a lost sock
object { RBox(<2.7, 0, BedZ0 + 0.2>, <3.4, 0.09, BedZ0 + 0.85>, 0.01) Satin("D7D2C8") }
object { RBox(<0, 0, 0>, <0.18, 0.03, 0.07>, 0.015) Matte("E06A6A") rotate y * 25 translate <2.5, 0, BedZ0 + 0.95> }
// slippers by the bed
#for (I, 0, 1) object { RBox(<0, 0, 0>, <0.26, 0.04, 0.1>, 0.02) Matte("F08C8C") rotate y * (4 - I * 6) translate <2.0, 0, BedZ0 + 0.5 + I * 0.14> } #end
Hidden(1)
}

// ---------------------------------------------------------------- the cupboard (south-west, on the west wall)
#declare CupX1 = 0.55; #declare CupZ0 = 0.4; #declare CupZ1 = 1.7; #declare CupC = (CupZ0 + CupZ1) / 2;
#declare UpperOpen = (StringCut & Detail & (View = 16 | View = 18));
#declare LowerOpen = (Detail & View = 17);
// two doors facing east, hinged at their outer edges, opened by Open
#macro CupDoors(Y0, Y1, Open)
  #local Wd = (CupZ1 - CupZ0) / 2;
  union {
    object { DoorLeaf(Wd, Y1 - Y0, T_CupboardWood, Open * 105) scale <-1, 1, 1> rotate y * -90 translate <CupX1, Y0, CupZ1> } // north leaf, hinge at CupZ1
    object { DoorLeaf(Wd, Y1 - Y0, T_CupboardWood, Open * 105) rotate y * -90 translate <CupX1, Y0, CupZ0> } // south leaf
  }
#end
union {
  difference {
    box { <0.01, 0, CupZ0>, <CupX1, 2.1, CupZ1> }
    box { <0.04, 1.07, CupZ0 + 0.03>, <CupX1 + 0.1, 2.07, CupZ1 - 0.03> }
    box { <0.04, 0.03, CupZ0 + 0.03>, <CupX1 + 0.1, 0.99, CupZ1 - 0.03> }
    texture { T_CupboardWood }
  }
  object { CupDoors(1.07, 2.07, UpperOpen) }
  object { CupDoors(0.03, 0.99, LowerOpen) }
  #for (I, -1, 1, 2) // the handles
    #if (!UpperOpen) object { Knob(T_Brass) rotate y * -90 translate <CupX1, 1.3, CupC + I * 0.07> } #end
    #if (!LowerOpen) object { Knob(T_Brass) rotate y * -90 translate <CupX1, 0.78, CupC + I * 0.07> } #end
  #end
  #if (!StringCut) // the string, tied round both handles in a bow
    torus { 0.085, 0.005 scale <0.35, 0.9, 1.1> rotate z * 90 translate <CupX1 + 0.075, 1.3, CupC> Matte("E8E0C8") }
    sphere_sweep { linear_spline 3, <CupX1 + 0.08, 1.3, CupC - 0.02>, 0.006, <CupX1 + 0.09, 1.2, CupC - 0.05>, 0.005, <CupX1 + 0.09, 1.13, CupC - 0.02>, 0.005 Matte("E8E0C8") }
    sphere_sweep { linear_spline 3, <CupX1 + 0.08, 1.3, CupC + 0.02>, 0.006, <CupX1 + 0.09, 1.2, CupC + 0.05>, 0.005, <CupX1 + 0.09, 1.12, CupC + 0.03>, 0.005 Matte("E8E0C8") }
  #else // cut: one end still hangs from the south handle
    sphere_sweep { linear_spline 3, <CupX1 + 0.07, 1.3, CupC - 0.07>, 0.005, <CupX1 + 0.08, 1.22, CupC - 0.06>, 0.005, <CupX1 + 0.08, 1.15, CupC - 0.05>, 0.005 Matte("E8E0C8") }
  #end
  // inside the upper cupboard: the tin with the banknote, a box and towels
  #declare TinPos = <0.27, 1.25, CupC + 0.34>; // on a little crate
  object { RBox(<0.1, 1.07, CupC + 0.18>, <0.44, 1.25, CupC + 0.5>, 0.01) Wood("D8B88A") }
  difference { cylinder { TinPos, TinPos + y * 0.13, 0.12 } cylinder { TinPos + y * 0.01, TinPos + y * 0.2, 0.11 } Metal("C94A3E") }
  cylinder { TinPos, TinPos + y * 0.06, 0.11 Matte("F2E6CF") }
  #if (!BanknoteTaken) object { Banknote() rotate y * -100 rotate z * 6 translate TinPos + y * 0.07 } #end
  object { RBox(<0.06, 1.07, CupZ0 + 0.06>, <0.45, 1.32, CupZ0 + 0.3>, 0.01) Satin("5E8F63") } // a shoebox
  box { <0.04, 1.55, CupZ0 + 0.03>, <0.52, 1.58, CupZ1 - 0.03> texture { T_CupboardWood } }
  object { RBox(<0.08, 1.58, CupZ0 + 0.15>, <0.44, 1.75, CupZ0 + 0.6>, 0.03) Matte("F0E6D0") }
  object { RBox(<0.08, 1.58, CupC + 0.1>, <0.44, 1.7, CupZ1 - 0.15>, 0.03) Matte("A9C9E6") }
  // inside the lower cupboard: folded blankets
  object { RBox(<0.06, 0.04, CupZ0 + 0.08>, <0.5, 0.3, CupZ1 - 0.08>, 0.05) Matte("C2D7EC") }
  object { RBox(<0.06, 0.31, CupZ0 + 0.08>, <0.5, 0.52, CupZ1 - 0.3>, 0.05) Matte("F2C9A0") }
  Hidden(3)
}

// ---------------------------------------------------------------- the door to the next room (west wall)
#declare DoorZ0 = 2.1; #declare DoorZ1 = 3.1;
union {
  union {
    box { <-0.02, 0, DoorZ0 - 0.08>, <0.04, 2.14, DoorZ0> }
    box { <-0.02, 0, DoorZ1>, <0.04, 2.14, DoorZ1 + 0.08> }
    box { <-0.02, 2.06, DoorZ0 - 0.08>, <0.04, 2.14, DoorZ1 + 0.08> }
    texture { T_White }
  }
  box { <-0.6, -0.01, DoorZ0>, <-0.001, 2.06, DoorZ1> Matte("DCEBE2") } // the mint room beyond, seen when the door stands ajar
  union { // the leaf, hinged on the south side, opening away into the next room
    object { DoorLeaf(DoorZ1 - DoorZ0, 2.05, T_DoorWood, 0) }
    object { Knob(T_Brass) translate <DoorZ1 - DoorZ0 - 0.12, 1.0, 0> }
    cylinder { <DoorZ1 - DoorZ0 - 0.12, 0.9, 0.001>, <DoorZ1 - DoorZ0 - 0.12, 0.9, -0.003>, 0.012 Satin("2B2B2B") }
    rotate y * DoorOpen * -25
    rotate y * -90 translate <0.0, 0, DoorZ0>
  }
  Hidden(3)
}

// ---------------------------------------------------------------- cameras
#switch (View)
  #case (0) Cam(<1.8, 1.3, 0.3>, <2.3, 1.1, RD>, 58) #break
  #case (1) Cam(<-0.9, 1.3, 2.4>, <RW, 1.1, 2.4>, 58) #break
  #case (2) Cam(<2.75, 1.2, 5.5>, <2.5, 1.1, 0>, 58) #break
  #case (3) Cam(<5.0, 1.5, 1.5>, <0, 1.1, 2.5>, 66) #break
  #case (4) Cam(<ChestX, 1.0, 4.0>, <ChestX, 0.3, RD>, 50) #break
  #case (5) Cam(<ChestX, 1.15, 4.9>, <ChestX, ChestTop, 5.35>, 45) #break
  #case (6) Cam(<2.2, 1.25, 4.2>, <2.2, 0.85, 5.3>, 50) #break
  #case (7) Cam(<2.0, 1.05, 4.72>, <2.0, 0.85, 5.2>, 50) #break
  #case (9) Cam(<2.2, 0.55, 3.6>, <2.2, 0.3, RD>, 70) #break
  #case (10) Cam(<3.2, 1.3, 3.6>, <3.3, 0.5, 1.4>, 62) #break
  #case (11) Cam(<1.6, 0.9, 2.3>, <2.35, 0.35, 1.3>, 60) #break
  #case (12) Cam(<3.3, 0.13, 3.0>, <3.3, 0.1, 1.3>, 70) #break
  #case (13) Cam(<RW - 0.045, 0.9, BedZ0 - 0.35>, <RW - 0.045, 0.0, BedZ0 + 0.2>, 50) #break
  #case (14) Cam(<1.8, 1.05, 3.75>, <RW, 0.9, 3.8>, 72) #break
  #case (15) Cam(<3.6, 0.3, 4.55>, <RW, 0.05, 4.55>, 50) #break
  #case (16) Cam(<2.0, 1.55, CupC>, <0.5, 1.5, CupC>, 50) #break
  #case (17) Cam(<2.0, 0.6, CupC>, <0.5, 0.5, CupC>, 50) #break
  #case (18) Cam(<0.8, 1.72, TinPos.z>, <0.27, 1.3, TinPos.z>, 45) #break
  #case (19) Cam(<4.0, 1.05, (DoorZ0 + DoorZ1) / 2>, <0, 1.05, (DoorZ0 + DoorZ1) / 2>, 58) #break
  #case (20) Cam(<2.9, 1.7, 2.6>, <2.95, RH, 3.3>, 60) #break
  #case (21) Cam(<BedX1 - 0.8, 1.25, BedZ0 + 0.95>, <BedX1, 1.05, BedZ0 + 0.95>, 40) #break
  #case (22) Cam(<BedX1 - 0.8, 1.25, BedZ0 + 0.35>, <BedX1, 1.05, BedZ0 + 0.35>, 40) #break
#end

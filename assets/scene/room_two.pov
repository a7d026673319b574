// The kitchen and entrance, modelled once. Every picture of room two is a
// camera on this scene (View) with the switches of its state, given on the
// command line as Declare=NAME=1. Units are metres; x runs east, y up, z north.
#version 3.7;
#include "materials.inc"
#include "items.inc"
#include "furniture.inc"

#ifndef (View) #declare View = 24; #end
#ifndef (WaterRunning) #declare WaterRunning = 0; #end
#ifndef (GreenLockOpen) #declare GreenLockOpen = 0; #end
#ifndef (ExitUnlocked) #declare ExitUnlocked = 0; #end
#ifndef (ScissorsTaken) #declare ScissorsTaken = 0; #end
#ifndef (PliersTaken) #declare PliersTaken = 0; #end
#ifndef (HammerTaken) #declare HammerTaken = 0; #end
#ifndef (Detail) #declare Detail = 0; #end

Setup()
#declare RW = 4.4; // east-west
#declare RD = 4.0; // south-north
#declare RH = 2.45;
#declare Genkan = 1.0; // the entrance floor, a step down, runs from the west wall to here

#switch (View)
  #case (24) #declare Behind = 26; #break
  #case (25) #declare Behind = 27; #break
  #case (26) #declare Behind = 24; #break
  #case (27) #declare Behind = 25; #break
  #else #declare Behind = -1;
#end
#macro Hidden(Wall) #if (Wall = Behind) no_image #end #end

// ---------------------------------------------------------------- the shell
#declare ToiletX0 = 1.7; #declare ToiletX1 = 2.7;
box { <-0.2, -0.2, RD>, <RW + 0.2, RH + 0.1, RD + 0.1> texture { T_Wall2 } Hidden(24) } // north, the kitchen
difference { // south, with the toilet's door
  box { <-0.2, -0.2, -0.1>, <RW + 0.2, RH + 0.1, 0> }
  box { <ToiletX0, 0, -0.2>, <ToiletX1, 2.05, 0.1> }
  texture { T_Wall2 } Hidden(26)
}
difference { // west, the exit door
  box { <-0.1, -0.2, -0.2>, <0, RH + 0.1, RD + 0.2> }
  box { <-0.2, -0.15, 1.5>, <0.1, 2.05, 2.5> }
  texture { T_Wall2 } Hidden(27)
}
difference { // east, the door back to the bedroom
  box { <RW, -0.2, -0.2>, <RW + 0.1, RH + 0.1, RD + 0.2> }
  box { <RW - 0.1, 0, 1.4>, <RW + 0.2, 2.06, 2.6> }
  texture { T_Wall2 } Hidden(25)
}
box { <-1, RH, -2>, <RW + 1, RH + 0.1, RD + 1> texture { T_Ceiling2 } }
// the floor tiles, and the entrance a step lower in darker tiles
box { <Genkan, -0.1, -2>, <RW + 1, 0, RD + 1> texture { T_Floor2 } }
box { <-1, -0.25, -1>, <Genkan, -0.15, RD + 1> texture { pigment { Hex("8E949A") } finish { ambient 0 diffuse 0.8 specular 0.2 } } }
box { <Genkan - 0.04, -0.15, 0>, <Genkan, 0, RD> texture { T_Wood2 } } // the step's edge
// skirting
union {
  box { <Genkan, 0, RD - 0.012>, <RW, 0.07, RD> Hidden(24) }
  box { <Genkan, 0, 0>, <ToiletX0, 0.07, 0.012> Hidden(26) }
  box { <ToiletX1, 0, 0>, <RW, 0.07, 0.012> Hidden(26) }
  box { <RW - 0.012, 0, 0>, <RW, 0.07, RD> Hidden(25) }
  Satin("B9C9BF")
}
// the ceiling lamp: a flat round light
union {
  cylinder { <RW / 2, RH - 0.05, RD / 2>, <RW / 2, RH, RD / 2>, 0.25 texture { pigment { rgb 1 } finish { ambient 0 emission 0.8 } } }
  no_shadow
}
light_source { <RW / 2, RH - 0.15, RD / 2> color rgb <1, 0.98, 0.94> * 0.9
  area_light <0.4, 0, 0>, <0, 0, 0.4>, 4, 4 adaptive 1 orient circular fade_distance 3 fade_power 1 }
sky_sphere { pigment { gradient y color_map { [0 color Hex("CDE7F7")] [1 color Hex("7DB8EC")] } } }

// ---------------------------------------------------------------- the kitchen (north wall)
#declare Work = 0.86;           // worktop height
#declare StoveX0 = 0.55; #declare StoveX1 = 1.6;
#declare SinkX0 = 3.0; #declare SinkX1 = RW;
#declare CabX0 = 1.7; #declare CabX1 = 2.75;
#macro Units(X0, X1, Doors)
  union {
    object { RBox(<X0, 0.1, RD - 0.6>, <X1, Work - 0.04, RD>, 0.006) texture { T_Unit } }
    box { <X0 + 0.02, 0, RD - 0.56>, <X1 - 0.02, 0.1, RD> Satin("9AA3A8") }
    object { RBox(<X0 - 0.02, Work - 0.04, RD - 0.63>, <X1 + 0.0, Work, RD>, 0.01) texture { T_Worktop } }
    #for (I, 0, Doors - 1)
      #local D0 = X0 + (X1 - X0) * I / Doors;
      #local D1 = X0 + (X1 - X0) * (I + 1) / Doors;
      box { <D0 + 0.006, 0.11, RD - 0.602>, <D1 - 0.006, Work - 0.06, RD - 0.6> texture { T_Unit } }
      object { BarHandle(0.12, T_Steel) rotate z * 90 translate <(I < Doors / 2 ? D1 - 0.05 : D0 + 0.05), Work - 0.2, RD - 0.602> }
    #end
  }
#end
// the stove: units with a hob, the range hood above
#declare Open31 = (Detail & View = 31);
union {
  difference { // the stove cupboard, hollow
    box { <StoveX0 + 0.03, 0.12, RD - 0.6>, <StoveX1 - 0.03, Work - 0.07, RD - 0.03> }
    box { <StoveX0 + 0.05, 0.14, RD - 0.62>, <StoveX1 - 0.05, Work - 0.09, RD - 0.05> }
    Satin("E8E8E2")
  }
  box { <StoveX0 + 0.05, 0.35, RD - 0.58>, <StoveX1 - 0.05, 0.37, RD - 0.06> Satin("E8E8E2") }
  #if (!ScissorsTaken) object { Scissors() rotate y * 20 translate <(StoveX0 + StoveX1) / 2, 0.37, RD - 0.35> } #end
  object { RBox(<StoveX0 + 0.25, 0.14, RD - 0.45>, <StoveX0 + 0.45, 0.3, RD - 0.2>, 0.02) Gloss("C9A27A") } // a pot
  cylinder { <StoveX1 - 0.3, 0.37, RD - 0.3>, <StoveX1 - 0.3, 0.45, RD - 0.3>, 0.09 Metal("B8BEC4") }
  box { <StoveX0 + 0.02, 0, RD - 0.56>, <StoveX1 - 0.02, 0.1, RD> Satin("9AA3A8") }
  object { RBox(<StoveX0 - 0.01, Work - 0.04, RD - 0.63>, <StoveX1 + 0.01, Work, RD>, 0.01) texture { T_Worktop } }
  // the two cupboard doors under the hob, opening out
  #local Dw = (StoveX1 - StoveX0) / 2 - 0.01;
  object { DoorLeaf(Dw, Work - 0.19, T_Unit, Open31 * 100) scale <1, 1, 0.5> translate <StoveX0 + 0.01, 0.12, RD - 0.62> }
  object { DoorLeaf(Dw, Work - 0.19, T_Unit, Open31 * 100) scale <-1, 1, 0.5> translate <StoveX1 - 0.01, 0.12, RD - 0.62> }
  #if (!Open31)
    object { BarHandle(0.12, T_Steel) rotate z * 90 translate <(StoveX0 + StoveX1) / 2 - 0.05, Work - 0.22, RD - 0.62> }
    object { BarHandle(0.12, T_Steel) rotate z * 90 translate <(StoveX0 + StoveX1) / 2 + 0.05, Work - 0.22, RD - 0.62> }
  #end
  // the hob: black glass, two rings, knobs in front
  box { <StoveX0 + 0.12, Work, RD - 0.55>, <StoveX1 - 0.12, Work + 0.012, RD - 0.08> Gloss("222428") }
  #for (I, 0, 1)
    torus { 0.1, 0.006 translate <StoveX0 + 0.32 + I * 0.36, Work + 0.012, RD - 0.32> Satin("8A8E94") }
    cylinder { <StoveX0 + 0.4 + I * 0.2, Work - 0.09, RD - 0.6>, <StoveX0 + 0.4 + I * 0.2, Work - 0.09, RD - 0.63>, 0.02 Satin("5A5E64") }
  #end
  // a kettle on the hob
  union {
    sphere { 0, 0.1 scale <1, 0.8, 1> translate y * 0.07 }
    cylinder { <0, 0.14, 0>, <0, 0.16, 0>, 0.03 }
    torus { 0.06, 0.008 rotate x * 90 translate y * 0.17 }
    cylinder { <0.06, 0.08, 0>, <0.15, 0.14, 0>, 0.015 }
    translate <StoveX0 + 0.32, Work + 0.012, RD - 0.32> Gloss("E0483E")
  }
  // the range hood
  union {
    object { RBox(<StoveX0 + 0.0, 1.62, RD - 0.5>, <StoveX1, 1.8, RD>, 0.01) }
    box { <(StoveX0 + StoveX1) / 2 - 0.2, 1.8, RD - 0.3>, <(StoveX0 + StoveX1) / 2 + 0.2, RH, RD> }
    Metal("C8CDD2")
  }
  box { <StoveX0 + 0.1, 1.619, RD - 0.45>, <StoveX1 - 0.1, 1.62, RD - 0.05> Satin("6A6E74") }
  // tiles behind the hob
  box { <StoveX0, Work, RD - 0.005>, <StoveX1, 1.62, RD> texture { pigment { gradient y color_map { [0 color Hex("FFFFFF")] [0.93 color Hex("FFFFFF")] [0.93 color Hex("C8D2CC")] [1 color Hex("C8D2CC")] } scale 0.1 } finish { ambient 0 diffuse 0.8 specular 0.3 } } }
  Hidden(24)
}
// the dish cabinet: a low cabinet with glass doors, the green teapot inside
#declare Open32 = (Detail & View = 32);
union {
  difference {
    object { RBox(<CabX0, 0, RD - 0.42>, <CabX1, 1.25, RD>, 0.01) }
    box { <CabX0 + 0.03, 0.08, RD - 0.45>, <CabX1 - 0.03, 1.22, RD - 0.03> }
    texture { T_Wood2 }
  }
  box { <CabX0 + 0.03, 0.62, RD - 0.4>, <CabX1 - 0.03, 0.64, RD - 0.03> texture { T_Wood2 } }
  #local Dw = (CabX1 - CabX0) / 2;
  #macro GlassDoor()
    union {
      difference { box { <0, 0, 0>, <Dw, 1.17, 0.025> } box { <0.05, 0.05, -0.1>, <Dw - 0.05, 1.12, 0.1> } texture { T_Wood2 } }
      box { <0.05, 0.05, 0.01>, <Dw - 0.05, 1.12, 0.015> texture { pigment { rgbf <0.9, 1, 0.97, 0.85> } finish { ambient 0 diffuse 0.1 specular 0.6 roughness 0.005 } } }
      cylinder { <Dw - 0.07, 0.6, 0>, <Dw - 0.07, 0.6, -0.02>, 0.012 texture { T_Brass } }
    }
  #end
  object { GlassDoor() rotate y * Open32 * 100 translate <CabX0, 0.055, RD - 0.445> }
  object { GlassDoor() scale <-1, 1, 1> rotate y * Open32 * -100 translate <CabX1, 0.055, RD - 0.445> }
  // the green teapot, cups and plates
  union {
    sphere { 0, 0.1 scale <1, 0.85, 1> translate y * 0.085 }
    cylinder { <0, 0.15, 0>, <0, 0.17, 0>, 0.04 }
    sphere { <0, 0.18, 0>, 0.015 }
    cone { <0.08, 0.08, 0>, 0.02, <0.16, 0.15, 0>, 0.01 }
    torus { 0.05, 0.01 rotate x * 90 translate <-0.1, 0.1, 0> }
    translate <CabX0 + 0.25, 0.64, RD - 0.2> Gloss("4E9A5A")
  }
  #for (I, 0, 1) difference { cylinder { 0, y * 0.07, 0.04 } cylinder { y * 0.005, y * 0.08, 0.035 } translate <CabX1 - 0.22 + I * 0.1, 0.64, RD - 0.2> Gloss("F4F4F0") } #end
  #for (I, 0, 4) cylinder { <0, 0, 0>, <0, 0.012, 0>, 0.12 translate <CabX0 + 0.4, 0.09 + I * 0.014, RD - 0.2> Gloss("FAFAF6") } #end
  object { RBox(<CabX0 + 0.08, 0.08, RD - 0.35>, <CabX0 + 0.22, 0.3, RD - 0.1>, 0.01) Gloss("E8D49A") }
  Hidden(24)
}
// the sink: units, a steel basin, the tap on the wall above
union {
  object { Units(SinkX0, SinkX1, 2) }
  difference {
    box { <SinkX0 + 0.3, Work - 0.2, RD - 0.5>, <SinkX0 + 1.0, Work + 0.001, RD - 0.12> }
    box { <SinkX0 + 0.33, Work - 0.18, RD - 0.47>, <SinkX0 + 0.97, Work + 0.01, RD - 0.15> }
    Metal("C0C6CC")
  }
  // the tap: a tall swan neck with a lever
  #local TapX = SinkX0 + 0.65;
  union {
    cylinder { <TapX, Work, RD - 0.1>, <TapX, Work + 0.03, RD - 0.1>, 0.03 }
    sphere_sweep { cubic_spline 5, <TapX, Work - 0.1, RD - 0.1>, 0.015, <TapX, Work, RD - 0.1>, 0.015,
      <TapX, Work + 0.4, RD - 0.12>, 0.015, <TapX, Work + 0.36, RD - 0.3>, 0.015, <TapX, Work + 0.2, RD - 0.32>, 0.015 }
    cylinder { <TapX, Work + 0.38, RD - 0.28>, <TapX, Work + 0.29, RD - 0.3>, 0.018 }
    cylinder { <TapX + 0.02, Work + 0.05, RD - 0.1>, <TapX + 0.14, Work + 0.09 + WaterRunning * 0.05, RD - 0.1>, 0.008 }
    Metal("C8CDD2")
  }
  #if (WaterRunning)
    cylinder { <TapX, Work - 0.18, RD - 0.3>, <TapX, Work + 0.29, RD - 0.3>, 0.011
      texture { pigment { rgbf <0.75, 0.9, 1, 0.55> } finish { ambient 0 diffuse 0.3 specular 0.9 roughness 0.003 emission 0.1 } } }
    torus { 0.03, 0.006 translate <TapX, Work - 0.17, RD - 0.3> texture { pigment { rgbf <0.85, 0.95, 1, 0.5> } finish { ambient 0 specular 0.9 } } }
  #end
  // a dish rack and a plant on the sill of a small window
  box { <SinkX0 + 1.05, Work, RD - 0.5>, <SinkX1 - 0.05, Work + 0.02, RD - 0.15> Satin("D8DCDF") }
  #for (I, 0, 3) cylinder { <SinkX0 + 1.1, Work + 0.12, RD - 0.45 + I * 0.08>, <SinkX0 + 1.3, Work + 0.12, RD - 0.45 + I * 0.08>, 0.11 scale <1, 1, 0.12> translate z * (RD - 0.45 + I * 0.08) * 0.88 Gloss("FAFAF6") } #end
  difference { box { <SinkX0 + 0.2, 1.25, RD - 0.02>, <SinkX1 - 0.2, 2.05, RD + 0.02> } box { <SinkX0 + 0.25, 1.3, RD - 0.1>, <SinkX1 - 0.25, 2.0, RD + 0.1> } texture { T_White } }
  box { <SinkX0 + 0.25, 1.3, RD>, <SinkX1 - 0.25, 2.0, RD + 0.01> Matte("CDE7F7") }
  union { cylinder { 0, y * 0.1, 0.06 Matte("C9704A") } sphere { y * 0.16, 0.08 Matte("5E9E55") } translate <SinkX1 - 0.4, 1.25, RD - 0.08> }
  Hidden(24)
}
// a shelf and clock on the wall
union {
  box { <0.2, 1.7, RD - 0.25>, <0.95, 1.73, RD> texture { T_Wood2 } }
  #for (I, 0, 3) cylinder { 0, y * 0.14, 0.045 translate <0.3 + I * 0.17, 1.73, RD - 0.12> #if (I < 2) Satin("E0B84A") #else Satin("C95D4A") #end } #end
  cylinder { <2.55, 1.9, RD>, <2.55, 1.9, RD - 0.03>, 0.14 Satin("FFFFFF") }
  torus { 0.14, 0.012 rotate x * 90 translate <2.55, 1.9, RD - 0.03> Satin("4A4E54") }
  box { <-0.005, 0, -0.003>, <0.005, 0.1, 0> rotate z * -40 translate <2.55, 1.9, RD - 0.035> Matte("2B2B2B") }
  box { <-0.005, 0, -0.003>, <0.005, 0.07, 0> rotate z * 80 translate <2.55, 1.9, RD - 0.035> Matte("2B2B2B") }
  Hidden(24)
}

// ---------------------------------------------------------------- the door back to the bedroom (east wall)
union {
  union {
    box { <RW - 0.04, 0, 1.32>, <RW + 0.02, 2.14, 1.4> }
    box { <RW - 0.04, 0, 2.6>, <RW + 0.02, 2.14, 2.68> }
    box { <RW - 0.04, 2.06, 1.32>, <RW + 0.02, 2.14, 2.68> }
    texture { T_White }
  }
  box { <RW + 0.001, 0, 1.4>, <RW + 0.6, 2.06, 2.6> Matte("F2E6CF") } // the bedroom beyond
  // the bedroom door, standing open into the bedroom (hinged on the south)
  object { DoorLeaf(1.2, 2.05, T_DoorWood, 0) scale <1, 1, -1> rotate y * 90 rotate y * -65 translate <RW + 0.04, 0, 1.4> }
  // a coat rack beside it
  box { <RW - 0.03, 1.6, 2.9>, <RW, 1.7, 3.6> texture { T_Wood2 } }
  #for (I, 0, 2) cylinder { <RW - 0.03, 1.65, 3.0 + I * 0.25>, <RW - 0.12, 1.68, 3.0 + I * 0.25>, 0.012 texture { T_Brass } } #end
  union { cylinder { <RW - 0.15, 0.9, 3.25>, <RW - 0.1, 1.6, 3.25>, 0.16 scale <0.5, 1, 1> translate <(RW - 0.12) * 0.5, 0, 0> } Matte("D9A441") }
  Hidden(25)
}

// ---------------------------------------------------------------- the toilet (south wall)
#declare TDoorW = ToiletX1 - ToiletX0;
union {
  union {
    box { <ToiletX0 - 0.08, 0, -0.02>, <ToiletX0, 2.13, 0.04> }
    box { <ToiletX1, 0, -0.02>, <ToiletX1 + 0.08, 2.13, 0.04> }
    box { <ToiletX0 - 0.08, 2.05, -0.02>, <ToiletX1 + 0.08, 2.13, 0.04> }
    texture { T_White }
  }
  // the door: white, a frosted strip, a small sign; the green padlock on a hasp
  union {
    object { RBox(<0, 0, 0>, <TDoorW, 2.04, 0.04>, 0.006) Satin("F7F7F2") }
    box { <TDoorW / 2 - 0.06, 1.3, -0.001>, <TDoorW / 2 + 0.06, 1.8, 0.0> texture { pigment { rgb <0.85, 0.92, 0.95> } finish { ambient 0 diffuse 0.6 specular 0.4 } } }
    cylinder { <0.1, 1.0, 0>, <0.1, 1.0, -0.02>, 0.015 texture { T_Steel } }
    box { <0.06, 1.0, -0.03>, <0.2, 1.02, -0.02> texture { T_Steel } }
    // WC on a small plate
    cylinder { <TDoorW / 2, 1.95 - 0.05, 0>, <TDoorW / 2, 1.95 - 0.05, -0.004>, 0.06 Satin("3D7FD0") }
    object { text { ttf JpFont "WC" 0.01, 0 scale 0.05 translate <-0.035, -0.018, 0> } translate <TDoorW / 2, 1.9, -0.006> Matte("FFFFFF") }
    scale <1, 1, -1> translate z * 0.04 // its face towards the room
    rotate y * GreenLockOpen * 95 // opens into the room, hinged on the east side
    scale <-1, 1, 1> translate <ToiletX1, 0, 0>
  }
  #if (!GreenLockOpen)
    union { // hasp and the green padlock
      box { <ToiletX0 + 0.02, 1.02, -0.012>, <ToiletX0 + 0.16, 1.06, -0.004> texture { T_Steel } }
      torus { 0.03, 0.006 rotate x * 90 translate <ToiletX0 + 0.09, 1.01, -0.02> texture { T_Steel } }
      object { RBox(<-0.045, -0.05, -0.02>, <0.045, 0.03, 0.0>, 0.012) translate <ToiletX0 + 0.09, 0.97, -0.02> Gloss("2DBE4A") }
      cylinder { <ToiletX0 + 0.09, 0.955, -0.041>, <ToiletX0 + 0.09, 0.955, -0.043>, 0.008 Matte("0E3A16") }
      scale <1, 1, -1> translate z * 0.045 // on the room's side of the door
    }
  #end
  // the cubicle behind the door
  box { <ToiletX0 - 0.1, -0.1, -1.5>, <ToiletX1 + 0.1, 0.0, 0> Matte("E6ECE8") }
  difference { box { <ToiletX0 - 0.2, -0.1, -1.6>, <ToiletX1 + 0.2, RH, 0.0> } box { <ToiletX0, 0, -1.5>, <ToiletX1, RH - 0.01, 0.01> } Matte("EEF3EF") }
  // the toilet: bowl, seat, cistern with its lid; the pliers lie on the lid
  #local TX = (ToiletX0 + ToiletX1) / 2;
  union {
    cone { <TX, 0, -1.1>, 0.14, <TX, 0.36, -1.0>, 0.2 scale <1, 1, 1> }
    cylinder { <TX, 0.36, -1.2>, <TX, 0.4, -1.2>, 0.21 scale <1, 1, 1.2> translate z * 0.24 }
    object { RBox(<TX - 0.22, 0.4, -1.5>, <TX + 0.22, 0.8, -1.3>, 0.02) }
    Gloss("FAFAFA")
  }
  object { RBox(<TX - 0.235, 0.8, -1.51>, <TX + 0.235, 0.83, -1.28>, 0.012) Gloss("E8F0F6") } // the cistern lid, pale blue
  cylinder { <TX + 0.15, 0.83, -1.4>, <TX + 0.15, 0.845, -1.4>, 0.015 Metal("C0C6CC") } // the flush button
  #if (!PliersTaken) object { Pliers() rotate y * 190 translate <TX + 0.02, 0.83, -1.4> } #end
  // the shelf above the cistern: towels, a spray, a roll, a small plant
  box { <ToiletX0 + 0.02, 1.45, -1.5>, <ToiletX1 - 0.02, 1.48, -1.25> texture { T_Wood2 } }
  object { RBox(<TX - 0.35, 1.48, -1.48>, <TX - 0.12, 1.6, -1.28>, 0.03) Matte("F0A8B0") }
  cylinder { <TX + 0.0, 1.48, -1.38>, <TX + 0.0, 1.6, -1.38>, 0.055 Matte("FFFFFF") }
  union { cylinder { 0, y * 0.16, 0.03 Satin("5AA7E0") } cylinder { y * 0.16, y * 0.2, 0.015 Satin("FFFFFF") } translate <TX + 0.18, 1.48, -1.38> }
  union { cylinder { 0, y * 0.07, 0.04 Matte("C9704A") } sphere { y * 0.11, 0.055 Matte("5E9E55") } translate <TX + 0.33, 1.48, -1.38> }
  // the mat in front of the door
  object { RBox(<ToiletX0 + 0.1, 0, 0.1>, <ToiletX1 - 0.1, 0.012, 0.6>, 0.005) Matte("B7D3C0") }
  Hidden(26)
}

// ---------------------------------------------------------------- the entrance (west wall)
#declare ExitZ0 = 1.5; #declare ExitZ1 = 2.5;
union {
  union {
    box { <-0.02, -0.15, ExitZ0 - 0.08>, <0.04, 2.13, ExitZ0> }
    box { <-0.02, -0.15, ExitZ1>, <0.04, 2.13, ExitZ1 + 0.08> }
    box { <-0.02, 2.05, ExitZ0 - 0.08>, <0.04, 2.13, ExitZ1 + 0.08> }
    Satin("5A6470")
  }
  // the exit door: blue-grey steel, panels, a round brass lock, a long lever, a spyhole
  union {
    object { RBox(<0, -0.15, 0>, <ExitZ1 - ExitZ0, 2.05, 0.05>, 0.006) Satin("5F7F96") }
    object { RBox(<0.1, 0.1, -0.006>, <0.9, 0.9, 0>, 0.01) Satin("6A8BA2") }
    object { RBox(<0.1, 1.05, -0.006>, <0.9, 1.9, 0>, 0.01) Satin("6A8BA2") }
    cylinder { <0.5, 1.6, -0.006>, <0.5, 1.6, -0.012>, 0.012 Satin("1E2226") }
    cylinder { <0.85, 1.22, 0>, <0.85, 1.22, -0.02>, 0.035 texture { T_Brass } }
    cylinder { <0.85, 1.22, -0.02>, <0.85, 1.22, -0.024>, 0.012 Satin("2B2B2B") }
    box { <0.82, 0.98, -0.05>, <0.88, 1.0, -0.01> texture { T_Steel } }
    box { <0.7, 0.98, -0.06>, <0.88, 1.01, -0.045> texture { T_Steel } }
    #if (ExitUnlocked) box { <0.83, 1.215, -0.025>, <0.87, 1.225, -0.026> Matte("D8F0DA") } #end
    rotate y * -90 translate <0.0, 0, ExitZ0>
  }
  // the shoe cabinet beside the door, its top polished; the drawer holds the hammer
  #local SX1 = 0.42; #local SZ0 = 2.7; #local SZ1 = 3.5;
  object { RBox(<0, -0.15, SZ0>, <SX1, 0.8, SZ1>, 0.01) texture { T_Wood2 } }
  object { RBox(<-0.01, 0.8, SZ0 - 0.02>, <SX1 + 0.02, 0.83, SZ1 + 0.02>, 0.006) Gloss("B88C5E") }
  // its drawer, pulled out in the drawer's own view
  #local Pull = (View = 39) * 0.3;
  union {
    difference { box { <SX1 - 0.38, 0.55, SZ0 + 0.03>, <SX1 + 0.005, 0.76, SZ1 - 0.03> } box { <SX1 - 0.36, 0.57, SZ0 + 0.05>, <SX1 - 0.02, 0.8, SZ1 - 0.05> } texture { T_Wood2 } }
    object { BarHandle(0.16, T_Steel) rotate y * -90 translate <SX1 + 0.005, 0.66, (SZ0 + SZ1) / 2> }
    object { RBox(<SX1 - 0.33, 0.57, SZ0 + 0.06>, <SX1 - 0.06, 0.6, SZ0 + 0.19>, 0.015) Matte("E9A8A0") } // cloths
    object { RBox(<SX1 - 0.33, 0.57, SZ1 - 0.19>, <SX1 - 0.06, 0.59, SZ1 - 0.06>, 0.015) Matte("A8C8E0") }
    #if (!HammerTaken) object { Hammer() scale 1.5 rotate y * 90 translate <SX1 - 0.2, 0.57, (SZ0 + SZ1) / 2 + 0.04> } #end
    translate x * Pull
  }
  // two doors below the drawer
  box { <SX1, -0.12, SZ0 + 0.03>, <SX1 + 0.005, 0.52, (SZ0 + SZ1) / 2 - 0.005> texture { T_Wood2 } }
  box { <SX1, -0.12, (SZ0 + SZ1) / 2 + 0.005>, <SX1 + 0.005, 0.52, SZ1 - 0.03> texture { T_Wood2 } }
  cylinder { <SX1, 0.4, (SZ0 + SZ1) / 2 - 0.04>, <SX1 + 0.02, 0.4, (SZ0 + SZ1) / 2 - 0.04>, 0.01 texture { T_Brass } }
  cylinder { <SX1, 0.4, (SZ0 + SZ1) / 2 + 0.04>, <SX1 + 0.02, 0.4, (SZ0 + SZ1) / 2 + 0.04>, 0.01 texture { T_Brass } }
  // on the top: a key tray and a small vase
  cylinder { <0.2, 0.83, SZ0 + 0.2>, <0.2, 0.845, SZ0 + 0.2>, 0.08 Satin("D8C8A8") }
  union { cylinder { 0, y * 0.16, 0.035 Gloss("7DB8EC") } sphere { y * 0.2, 0.05 Matte("F08C8C") } translate <0.2, 0.83, SZ1 - 0.2> }
  // the umbrella stand between the cabinet and the door
  union {
    difference { cylinder { 0, y * 0.45, 0.1 } cylinder { y * 0.02, y * 0.5, 0.09 } Satin("8AA6B8") }
    cylinder { <0, 0.1, 0.02>, <0.05, 0.85, 0.04>, 0.012 Satin("2F6FD0") }
    cylinder { <0, 0.1, -0.02>, <-0.02, 0.8, -0.05>, 0.012 Satin("D03A3A") }
    translate <0.2, -0.15, ExitZ1 + 0.17>
  }
  // shoes on the entrance floor: a pair of red-brown sneakers
  #for (I, 0, 1)
    union {
      object { RBox(<0, 0, -0.05>, <0.27, 0.05, 0.05>, 0.02) Matte("F4F4F0") }
      object { RBox(<0.02, 0.04, -0.045>, <0.25, 0.1, 0.045>, 0.035) Matte("C0503A") }
      object { RBox(<0.15, 0.1, -0.04>, <0.25, 0.12, 0.04>, 0.01) Matte("F4F4F0") }
      rotate y * (180 + I * 8) translate <0.42, -0.15, 1.8 + I * 0.17>
    }
  #end
  Hidden(27)
}

// ---------------------------------------------------------------- cameras
#switch (View)
  #case (24) Cam(<2.0, 1.35, -0.2>, <2.3, 1.1, RD>, 62) #break
  #case (25) Cam(<-0.3, 1.3, 2.0>, <RW, 1.1, 2.0>, 62) #break
  #case (26) Cam(<2.2, 1.3, RD + 0.3>, <2.2, 1.1, 0>, 62) #break
  #case (27) Cam(<RW + 0.2, 1.3, 1.9>, <0, 1.0, 2.3>, 62) #break
  #case (29) Cam(<(StoveX0 + StoveX1) / 2, 1.2, RD - 1.3>, <(StoveX0 + StoveX1) / 2, 1.75, RD - 0.3>, 55) #break
  #case (28) Cam(<(StoveX0 + StoveX1) / 2, 1.35, RD - 2.3>, <(StoveX0 + StoveX1) / 2, 1.2, RD - 0.3>, 50) #break
  #case (30) Cam(<SinkX0 + 0.77, 1.35, RD - 1.0>, <SinkX0 + 0.77, 1.05, RD - 0.3>, 45) #break
  #case (31) Cam(<(StoveX0 + StoveX1) / 2, 0.95, RD - 2.0>, <(StoveX0 + StoveX1) / 2, 0.45, RD - 0.4>, 50) #break
  #case (32) Cam(<(CabX0 + CabX1) / 2, 0.9, RD - 1.6>, <(CabX0 + CabX1) / 2, 0.62, RD - 0.3>, 55) #break
  #case (33) Cam(<(ToiletX0 + ToiletX1) / 2, 1.4, 0.6>, <(ToiletX0 + ToiletX1) / 2, 0.6, -1.2>, 60) #break
  #case (34) Cam(<(ToiletX0 + ToiletX1) / 2, 1.3, -0.3>, <(ToiletX0 + ToiletX1) / 2, 1.24, -1.4>, 80) #break
  #case (35) Cam(<(ToiletX0 + ToiletX1) / 2, 1.3, -0.9>, <(ToiletX0 + ToiletX1) / 2, 0.83, -1.4>, 50) #break
  #case (36) Cam(<1.3, 0.45, 1.88>, <0.3, -0.1, 1.88>, 50) #break
  #case (37) Cam(<2.6, 1.0, 2.2>, <0, 0.9, 2.2>, 60) #break
  #case (38) Cam(<1.6, 0.9, 3.1>, <0.2, 0.55, 3.1>, 50) #break
  #case (39) Cam(<1.0, 1.55, 3.1>, <0.35, 0.55, 3.1>, 50) #break
  #case (40) Cam(<1.1, 1.2, 3.1>, <0.2, 0.83, 3.1>, 50) #break
#end

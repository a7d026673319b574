# The voice lines and music tracks: sound/voice/NNN.ogg and sound/bgm/NNN.ogg
# made from the texts in assets/voice/ and the tunes in assets/music/.
# One rule per file, so editing one line or one tune remakes only that file.

set(SOUND_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})
set(SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2
    CACHE FILEPATH "General MIDI SoundFont that renders the music")
set(SOUND_OUTPUTS)

function(sound_number_name n out)
  set(name 00${n})
  string(LENGTH ${name} len)
  math(EXPR start "${len} - 3")
  string(SUBSTRING ${name} ${start} 3 name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Pomurin's voice: Open JTalk's HTS voice from Debian's contrib package, kept
# in a cache outside the clone by tools/sound/fetch_voice.sh (tools/setup.sh
# runs it). Without it the voice lines fail to build with a message that
# says how to get it.
set(POMURIN_VOICE_CACHE "$ENV{HOME}/.cache/pomurin-escape-voice")
if(DEFINED ENV{XDG_CACHE_HOME})
  set(POMURIN_VOICE_CACHE "$ENV{XDG_CACHE_HOME}/pomurin-escape-voice")
endif()
set(POMURIN_VOICE
    ${POMURIN_VOICE_CACHE}/hts-voice-nitech-jp-atr503-m001/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice
    CACHE FILEPATH "Open JTalk's HTS voice that speaks Pomurin's lines")
if(NOT EXISTS ${POMURIN_VOICE})
  message(WARNING "Pomurin's voice ${POMURIN_VOICE} is missing: run 'bash tools/sound/fetch_voice.sh' "
                  "(tools/setup.sh does) before building the voice lines")
endif()

# Voice lines: one per assets/voice/NNN.txt, spoken by Open JTalk; the
# reading it took goes to voice-readings/NNN.txt for the readings check.
# Line 087 is not speech but the wind chime that the sound machine plays;
# 097 on are the hint sign's.
set(VOICE_DIR ${CMAKE_SOURCE_DIR}/assets/voice)
file(GLOB VOICE_TEXTS CONFIGURE_DEPENDS ${VOICE_DIR}/[0-9][0-9][0-9].txt)
foreach(text ${VOICE_TEXTS})
  get_filename_component(name ${text} NAME_WE)
  set(out ${CMAKE_BINARY_DIR}/sound/voice/${name}.ogg)
  if(name STREQUAL "087")
    add_custom_command(
      OUTPUT ${out}
      COMMAND bash ${SOUND_SCRIPTS}/chime.sh ${out}
      DEPENDS ${SOUND_SCRIPTS}/chime.sh ${SOUND_SCRIPTS}/common.sh
      COMMENT "Ringing the wind chime, voice line ${name}"
      VERBATIM)
  else()
    set(reading ${CMAKE_BINARY_DIR}/voice-readings/${name}.txt)
    add_custom_command(
      OUTPUT ${out} ${reading}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/voice-readings
      COMMAND bash ${SOUND_SCRIPTS}/voice.sh ${text} ${VOICE_DIR}/voice.conf ${VOICE_DIR}/readings.conf
              ${POMURIN_VOICE} ${out} ${reading}
      DEPENDS ${text} ${VOICE_DIR}/voice.conf ${VOICE_DIR}/readings.conf
              ${SOUND_SCRIPTS}/voice.sh ${SOUND_SCRIPTS}/voice_text.sh ${SOUND_SCRIPTS}/common.sh
      COMMENT "Speaking voice line ${name}"
      VERBATIM)
  endif()
  list(APPEND SOUND_OUTPUTS ${out})
endforeach()

# Music tracks 000..006: ABC tunes rendered through MIDI and FluidSynth.
set(MUSIC_DIR ${CMAKE_SOURCE_DIR}/assets/music)
foreach(n RANGE 0 6)
  sound_number_name(${n} name)
  set(out ${CMAKE_BINARY_DIR}/sound/bgm/${name}.ogg)
  add_custom_command(
    OUTPUT ${out}
    COMMAND bash ${SOUND_SCRIPTS}/music.sh ${MUSIC_DIR}/${name}.abc ${SOUND_FONT} ${out}
    DEPENDS ${MUSIC_DIR}/${name}.abc ${SOUND_SCRIPTS}/music.sh ${SOUND_SCRIPTS}/common.sh
    COMMENT "Playing music track ${name}"
    VERBATIM)
  list(APPEND SOUND_OUTPUTS ${out})
endforeach()

add_custom_target(sounds DEPENDS ${SOUND_OUTPUTS})

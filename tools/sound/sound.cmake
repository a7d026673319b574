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

# Voice lines 000..165: espeak-ng reads each line's kana. Line 087 is not
# speech but the wind chime that the sound machine plays; 097 on are the hints.
set(VOICE_DIR ${CMAKE_SOURCE_DIR}/assets/voice)
foreach(n RANGE 0 165)
  sound_number_name(${n} name)
  set(out ${CMAKE_BINARY_DIR}/sound/voice/${name}.ogg)
  if(name STREQUAL "087")
    add_custom_command(
      OUTPUT ${out}
      COMMAND bash ${SOUND_SCRIPTS}/chime.sh ${out}
      DEPENDS ${SOUND_SCRIPTS}/chime.sh ${SOUND_SCRIPTS}/common.sh
      COMMENT "Ringing the wind chime, voice line ${name}"
      VERBATIM)
  else()
    add_custom_command(
      OUTPUT ${out}
      COMMAND bash ${SOUND_SCRIPTS}/voice.sh ${VOICE_DIR}/${name}.txt ${VOICE_DIR}/voice.conf ${out}
      DEPENDS ${VOICE_DIR}/${name}.txt ${VOICE_DIR}/voice.conf
              ${SOUND_SCRIPTS}/voice.sh ${SOUND_SCRIPTS}/common.sh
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

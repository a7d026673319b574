// The game's sound in the browser, played by the browser's own audio nodes on
// its own audio thread: nothing is mixed by the game or by a script. The game
// (web_mixer.cpp) calls these through Module.pageSound: load a sound (its
// number, its file in the game's data, streamed or not, and how to read the
// file's bytes once it has arrived: page.js fetches it first when it is
// still on its way), play it (from its
// start, or from where the music had got to before the first gesture), stop
// it, ask whether it still plays, set its level, mute everything.
//
// Each sound, a music track as a voice line, is decoded once, when it first
// plays, into a buffer that each start plays through a buffer source (a
// playing buffer costs less than a media element streaming the file). A
// music track is decoded by the browser, on its own threads; a voice line by
// the game's own decoder (web_vorbis.cpp), at once, in the moment the game
// starts it: a line of a few seconds takes the game 1-5 ms, where the
// browser's decoder, through its decoding thread, takes 10-30 ms before the
// line can start. Decoded sounds are kept while they fit in DecodedBudget (a
// track takes about 20 MB, a line a few hundred kB, at the file's own rate);
// those started longest ago are let go first. A browser that cannot decode
// Ogg Vorbis has the game decode the music too, a piece at a time between
// the page's other work.
//
// Each start has a gain node of its own (the sound's level) into the one
// output gain (the mute), so the graph holds only what plays. The audio
// context is made at the first click or tap, in the gesture, as browsers
// ask, with the shortest output latency the device has: a click's line is
// heard within a few tens of milliseconds. A hidden tab suspends it, and the
// sound goes on from where it was when the tab shows again (the game
// meanwhile waits for the line it hears).
'use strict';

window.pageSound = (function () {
  const DecodedBudget = 48 << 20;  // bytes of decoded sound kept
  const DecodeSliceMs = 8;  // the longest the game's decoder holds the page at a time
  const sounds = [];  // by the game's number
  let context = null;
  let output = null;  // the mute
  let muted = false;
  let decodedBytes = 0;
  let startCount = 0;
  let browserDecodes = true;  // the music's decoder; false: the game's own (the fallback)
  let lastGesture = 0;  // the last click or tap, on the page's clock
  const api = {
    // The audio context's options: the shortest latency the device allows.
    options: { latencyHint: 0 },
    decoder: 'none',
    // Each buffer start: when, how long after the last gesture, and the
    // output's latency then (the benchmark and the browser test read them).
    starts: [],
  };

  ['mousedown', 'touchstart', 'pointerdown'].forEach((type) => window.addEventListener(type,
    (event) => { lastGesture = event.timeStamp; }, { capture: true, passive: true }));

  function gainNode(level) {
    const node = context.createGain();
    node.gain.value = level;
    node.connect(output);
    return node;
  }

  // ---- Buffers --------------------------------------------------------------

  // Lets go of decoded sounds that do not play, started longest ago first,
  // until what is kept fits (`keep` stays).
  function makeRoom(keep) {
    while (decodedBytes > DecodedBudget) {
      let oldest = null;
      for (const sound of sounds) {
        if (!sound.buffer || sound === keep || sound.playing) continue;
        if (!oldest || sound.lastStart < oldest.lastStart) oldest = sound;
      }
      if (!oldest) return;
      decodedBytes -= oldest.bytes;
      oldest.buffer = null;
    }
  }

  // The fallback: the game decodes the file into a buffer at the file's own
  // rate (the browser resamples it as it plays), a slice at a time.
  function decodeInGame(index) {
    const game = window.Module;
    return new Promise((resolve, reject) => {
      if (!game._webDecodeOpen(index)) return reject(new Error('not Ogg Vorbis'));
      const channels = game._webDecodeChannels(index);
      const frames = Math.max(1, game._webDecodeFrames(index));
      let buffer;
      try {
        buffer = context.createBuffer(channels, frames, game._webDecodeRate(index));
      } catch (error) {
        game._webDecodeClose(index);
        return reject(error);
      }
      let at = 0;
      const slice = () => {
        const until = performance.now() + DecodeSliceMs;
        for (;;) {
          const read = game._webDecodeRead(index);
          if (read <= 0) {
            game._webDecodeClose(index);
            if (read < 0) reject(new Error('damaged Ogg Vorbis'));
            else resolve(buffer);
            return;
          }
          const take = Math.min(read, frames - at);
          for (let c = 0; c < channels && take > 0; ++c) {
            const from = game._webDecodePiece(index, c) >> 2;
            buffer.copyToChannel(game.HEAPF32.subarray(from, from + take), c, at);
          }
          at += take;
          if (performance.now() > until) return setTimeout(slice, 0);
        }
      };
      slice();
    });
  }

  // The sound's buffer: kept, or decoded now (music by the browser when it
  // can, otherwise by the game; a voice line by the game, within the task
  // that starts it once its file is there).
  function buffer(sound) {
    if (sound.buffer) return Promise.resolve(sound.buffer);
    if (!sound.decoding) {
      const byGame = () => decodeInGame(sound.index);
      const decoded = sound.read().then((bytes) => browserDecodes && sound.streamed
        ? context.decodeAudioData(bytes.buffer).catch(byGame)
        : byGame());
      sound.decoding = decoded.then((made) => {
        sound.decoding = null;
        sound.buffer = made;
        sound.bytes = made.length * made.numberOfChannels * 4;
        decodedBytes += sound.bytes;
        makeRoom(sound);
        return made;
      }, (error) => {
        sound.decoding = null;
        throw error;
      });
    }
    return sound.decoding;
  }

  function startBuffer(sound, made, fromSeconds, playedAt) {
    const level = gainNode(sound.level);
    const node = context.createBufferSource();
    node.buffer = made;
    node.connect(level);
    node.onended = () => {
      node.disconnect();
      level.disconnect();
      if (sound.node !== node) return;
      sound.node = null;
      sound.gain = null;
      sound.playing = false;
    };
    sound.node = node;
    sound.gain = level;
    node.start(0, Math.min(fromSeconds, made.duration));
    const now = performance.now();
    api.starts.push({ index: sound.index, streamed: sound.streamed, at: now,
      afterGestureMs: now - lastGesture, gameMs: playedAt - lastGesture, decodeMs: now - playedAt,
      outputMs: 1000 * ((context.baseLatency || 0) + (context.outputLatency || 0)) });
    if (api.starts.length > 20) api.starts.shift();
  }

  // ---- What the game calls --------------------------------------------------

  function halt(sound) {
    sound.playing = false;
    ++sound.token;
    if (sound.node) {
      sound.node.onended = null;
      sound.node.stop();
      sound.node.disconnect();
      sound.node = null;
    }
    if (sound.gain) {
      sound.gain.disconnect();
      sound.gain = null;
    }
  }

  api.load = (index, name, streamed, read) => {
    sounds[index] = { index, name, streamed, read, level: 1, playing: false, token: 0,
      lastStart: 0, buffer: null, bytes: 0, decoding: null, node: null, gain: null };
  };

  api.volume = (index, level) => {
    const sound = sounds[index];
    sound.level = level;
    if (sound.gain) sound.gain.gain.value = level;
  };

  api.play = (index, fromSeconds) => {
    const sound = sounds[index];
    halt(sound);
    if (sound.streamed) {
      for (const other of sounds) if (other.streamed && other.playing) halt(other);
    }
    sound.playing = true;
    sound.lastStart = ++startCount;
    const playedAt = performance.now();
    if (sound.buffer) return startBuffer(sound, sound.buffer, fromSeconds, playedAt);
    const token = sound.token;
    buffer(sound).then((made) => {
      if (sound.token !== token) return;
      // Music heard from where it had got to (at the first gesture) keeps
      // its place: what it would have played while it was decoded is skipped.
      const waited = fromSeconds > 0 ? (performance.now() - playedAt) / 1000 : 0;
      startBuffer(sound, made, fromSeconds + waited, playedAt);
    }, (error) => {
      console.warn('pomurin-escape: ' + sound.name + ' cannot be played (' + error.message + ')');
      if (sound.token === token) sound.playing = false;
    });
  };

  api.playing = (index) => sounds[index].playing;
  // How many voice lines play now (for the browser test).
  api.voicesNow = () => sounds.filter((sound) => sound && sound.playing && !sound.streamed).length;

  api.stop = (index) => halt(sounds[index]);

  api.mute = (on) => {
    muted = on;
    if (output) output.gain.value = on ? 0 : 1;
  };

  api.close = () => { for (const sound of sounds) if (sound) halt(sound); };

  // Makes the audio context, in the first gesture; false where the browser
  // has no Web Audio (the game then plays silently, on time).
  api.start = () => {
    if (context) return true;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return false;
    try {
      context = new Context(api.options);
    } catch (error) {
      return false;
    }
    if (context.state === 'suspended' && !document.hidden) context.resume();
    output = context.createGain();
    output.gain.value = muted ? 0 : 1;
    output.connect(context.destination);
    browserDecodes = document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"') !== '';
    api.decoder = browserDecodes ? 'browser' : 'game';
    api.context = context;
    api.output = output;
    return true;
  };

  // A hidden tab is silent; its sound goes on from where it was when it
  // shows again.
  document.addEventListener('visibilitychange', () => {
    if (!context) return;
    if (document.hidden) context.suspend();
    else context.resume();
  });

  return api;
})();

// The game's sound output on the browser's audio thread: plays the blocks
// that the page mixes (page.js), in order, and hands each block back once it
// is used up; the page mixes the next one into it, so no block is ever made
// anew. A late block leaves a moment of silence, never a stall; the frames
// so missed are counted and told to the page with each block handed back.
'use strict';

class GameOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];  // per block, one Float32Array per channel
    this.offset = 0;   // frames of the first block already played
    this.missed = 0;   // frames played as silence since the first block came
    this.started = false;
    this.port.onmessage = (event) => {
      this.blocks.push(event.data);
      this.started = true;
    };
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const frames = out[0].length;
    let written = 0;
    while (written < frames && this.blocks.length) {
      const block = this.blocks[0];
      const length = block[0].length;
      const take = Math.min(frames - written, length - this.offset);
      for (let c = 0; c < out.length; ++c) {
        const from = block[Math.min(c, block.length - 1)];
        const to = out[c];
        for (let i = 0; i < take; ++i) to[written + i] = from[this.offset + i];
      }
      written += take;
      this.offset += take;
      if (this.offset === length) {
        this.blocks.shift();
        this.offset = 0;
        this.port.postMessage({ block: block, missed: this.missed }, block.map((b) => b.buffer));
      }
    }
    if (written < frames) {
      for (let c = 0; c < out.length; ++c) out[c].fill(0, written);
      if (this.started) this.missed += frames - written;
    }
    return true;
  }
}

registerProcessor('pomurin-output', GameOutput);

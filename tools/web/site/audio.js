// The game's sound output on the browser's audio thread: plays the blocks
// that the page mixes (page.js), in order, and asks for one more each time a
// block is used up. A late block leaves a moment of silence, never a stall.
'use strict';

class GameOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];  // per block, one Float32Array per channel
    this.offset = 0;   // frames of the first block already played
    this.port.onmessage = (event) => this.blocks.push(event.data);
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const frames = out[0].length;
    let written = 0;
    while (written < frames && this.blocks.length) {
      const block = this.blocks[0];
      const take = Math.min(frames - written, block[0].length - this.offset);
      for (let c = 0; c < out.length; ++c) {
        const source = block[Math.min(c, block.length - 1)];
        out[c].set(source.subarray(this.offset, this.offset + take), written);
      }
      written += take;
      this.offset += take;
      if (this.offset === block[0].length) {
        this.blocks.shift();
        this.offset = 0;
        this.port.postMessage(1);
      }
    }
    return true;
  }
}

registerProcessor('pomurin-output', GameOutput);

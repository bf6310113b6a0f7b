#pragma once
#include "base/Types.h"

#include <cstddef>

// IMA ADPCM decoder state: mono, two 4-bit codes a byte, the low nibble first.
struct AdpcmState {
    i32 predictor = 0;
    i32 stepIndex = 0;
    i32 step = 7;
    i32 outputBits = 16;      // 16: signed 16-bit samples; 8: the low byte of each
    const u8* input = nullptr;
    size_t inputSize = 0;     // bytes of codes available at input
    u8* output = nullptr;
};

// Starts a stream at predictor 0, step index 0, step 7.
void AdpcmInit(AdpcmState* state, i32 outputBits);

// The number of input bytes a decode of outputSize bytes needs.
size_t AdpcmInputBytesFor(i32 outputBits, u32 outputSize);

// Decodes outputSize bytes of samples into state->output. Refuses (false, nothing written) when
// the codes at input do not cover the output, so a damaged header cannot read past the data.
bool AdpcmDecode(AdpcmState* state, u32 outputSize);

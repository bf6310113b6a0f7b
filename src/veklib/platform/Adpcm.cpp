/*
 * Decodes 4-bit ADPCM codes into 8-bit or 16-bit output. AdpcmInit must run first, and the caller
 * then sets input, inputSize and output. Predictor and step index stay in the state, since the
 * meaning of a code depends on all the codes before it.
 */
#include "veklib/platform/Adpcm.h"

namespace {

constexpr i32 kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Indexed by the code without its sign bit: 0 to 3 make the step one entry smaller, 4 to 7 make it
// larger.
constexpr i32 kIndexTable[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// Bits 4, 2 and 1 add the step, its half and its quarter to a base of an eighth; bit 8 is the
// sign. From a fresh state code 7 gives 0 + 7 + 3 + 1 = 11 and index 8, step 16; code 15 then
// gives 11 - 30 = -19.
i32 DecodeNibble(AdpcmState* state, u32 code)
{
    const i32 step = state->step;
    i32 difference = step / 8;
    if (code & 4)
        difference += step;
    if (code & 2)
        difference += step / 2;
    if (code & 1)
        difference += step / 4;
    if (code & 8)
        difference = -difference;
    i32 predictor = state->predictor + difference;
    if (predictor > 32767)
        predictor = 32767;
    else if (predictor < -32767)
        predictor = -32767;
    state->predictor = predictor;

    // The index must stay within 0 to 88, the ends of kStepTable.
    i32 index = state->stepIndex + kIndexTable[code & 7];
    if (index < 0)
        index = 0;
    else if (index > 88)
        index = 88;
    state->stepIndex = index;
    state->step = kStepTable[index];
    return predictor;
}

u32 SampleCount(i32 outputBits, u32 outputSize) { return outputBits == 16 ? outputSize / 2 : outputSize; }

}  // namespace

void AdpcmInit(AdpcmState* state, i32 outputBits)
{
    state->predictor = 0;
    state->stepIndex = 0;
    state->step = kStepTable[0];
    state->outputBits = outputBits == 8 ? 8 : 16;
}

size_t AdpcmInputBytesFor(i32 outputBits, u32 outputSize)
{
    return (static_cast<size_t>(SampleCount(outputBits, outputSize)) + 1) / 2;
}

bool AdpcmDecode(AdpcmState* state, u32 outputSize)
{
    // An output size of 1 at 16 bits holds no whole sample and succeeds, even with null pointers.
    const u32 samples = SampleCount(state->outputBits, outputSize);
    if (samples == 0)
        return true;
    if (!state->input || !state->output || state->inputSize < AdpcmInputBytesFor(state->outputBits, outputSize))
        return false;
    const u8* in = state->input;
    u8* out = state->output;
    for (u32 i = 0; i < samples; ++i) {
        const u32 code = (i & 1) ? (in[i / 2] >> 4) : (in[i / 2] & 0x0F);
        const i32 sample = DecodeNibble(state, code);
        // Splitting the bits by hand gives low byte first on any machine: -19 is 0xFFED, written
        // as ED FF.
        const u16 bits = static_cast<u16>(sample);
        if (state->outputBits == 16) {
            *out++ = static_cast<u8>(bits & 0xFF);
            *out++ = static_cast<u8>(bits >> 8);
        } else {
            *out++ = static_cast<u8>(bits & 0xFF);
        }
    }
    state->input += samples / 2;
    state->inputSize -= samples / 2;
    state->output = out;
    return true;
}

// PCM wave file, as written here (all numbers little-endian):
//
//   offset size  field
//   ------ ----  ------------------------------------------------------------
//        0    4  "RIFF"
//        4    4  size of the rest of the file = 36 + data size
//        8    4  "WAVE"
//       12    4  "fmt "
//       16    4  format chunk size = 16
//       20    2  format = 1 (PCM)
//       22    2  channels = 1
//       24    4  samples per second = 22050
//       28    4  bytes per second = 44100
//       32    2  bytes per sample frame = 2
//       34    2  bits per sample = 16
//       36    4  "data"
//       40    4  data size in bytes = 2 × sample count
//       44    …  signed 16-bit samples
#include "wav_writer.h"

#include "byte_writer.h"

namespace assets {

namespace {

constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kFrameBytes = kChannels * kBitsPerSample / 8;

void WriteFormat(ByteWriter& w) {
    w.Text("fmt ");
    w.U32(16);
    w.U16(1);
    w.U16(kChannels);
    w.U32(kSampleRate);
    w.U32(kSampleRate * kFrameBytes);
    w.U16(kFrameBytes);
    w.U16(kBitsPerSample);
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size()) * kFrameBytes;
    ByteWriter w;
    w.Text("RIFF");
    w.U32(36 + dataBytes);
    w.Text("WAVE");
    WriteFormat(w);
    w.Text("data");
    w.U32(dataBytes);
    for (int16_t s : samples) w.I16(s);
    WriteFile(path, w.Bytes());
}

}  // namespace assets

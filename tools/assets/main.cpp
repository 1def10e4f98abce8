// make_assets OUTDIR — writes every picture and sound the game ships into OUTDIR.
#include <cstdio>
#include <exception>
#include <string>

#include "backgrounds.h"
#include "blocks.h"
#include "bmp_writer.h"
#include "icon.h"
#include "logo.h"
#include "pause_picture.h"
#include "png_writer.h"
#include "sounds.h"
#include "wav_writer.h"

// Exit codes: 2 for a wrong argument count, 1 when any generator or writer throws, 0 once every
// file is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1];
    try {
        // Each path is OUTDIR joined to a fixed subfolder; WriteFile creates missing folders, so
        // OUTDIR need not contain them yet.
        assets::WriteBmp(out + "/Images/Blocks.bmp", assets::MakeBlocks());
        assets::WriteBmp(out + "/Images/text1.bmp", assets::MakeLogo());
        for (const assets::Background& b : assets::MakeBackgrounds())
            assets::WriteBmp(out + "/DIB/" + b.fileName, b.picture);
        assets::WriteBmp(out + "/Escape.bmp", assets::MakePausePicture());
        // The desktop's icon theme layout, so installing copies the folder as it is.
        for (const int size : {32, 64, 128}) {
            // A size of 32 gives the folder "32x32".
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            // Only the icons are written as PNG, with kIconClear passed along as their see-through
            // colour; every other picture is a bitmap.
            assets::WritePng(out + "/icons/" + folder + "/apps/org.tessarok.TessarokX.png",
                             assets::MakeIcon(size), assets::kIconClear);
        }
        for (const assets::Sound& s : assets::MakeSounds())
            assets::WriteWav(out + "/Sounds/" + s.name + ".wav", s.samples);
    } catch (const std::exception& e) {
        // The first failure ends the run, so files later in the sequence are not written.
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}

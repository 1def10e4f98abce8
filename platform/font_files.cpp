#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// The game was drawn with a proportional Mincho face; IPA P Mincho has the same serif look and
// proportional widths, so the layout strips fit. Every face name maps to it.
constexpr const char* kMinchoFamily = "IPAPMincho";

// fontconfig always answers with its best guess, which may be a face without Japanese at all;
// accept is how the caller checks that the guess is what it asked for.
template <typename Accept>
std::string MatchFile(FcPattern* query, Accept accept) {
    std::string file;
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, query, &result);
    FcChar8* path = nullptr;
    if (font && FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch && accept(font))
        file = reinterpret_cast<const char*>(path);
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(query);
    return file;
}

std::string FileForFamily(const char* family) {
    FcPattern* query = FcPatternCreate();
    FcPatternAddString(query, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    return MatchFile(query, [family](FcPattern* font) {
        FcChar8* found = nullptr;
        for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &found) == FcResultMatch; ++i)
            if (FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(family)) == 0)
                return true;
        return false;
    });
}

std::string FileForJapanese() {
    const auto* ja = reinterpret_cast<const FcChar8*>("ja");
    FcPattern* query = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, ja);
    FcPatternAddLangSet(query, FC_LANG, langs);
    FcLangSetDestroy(langs);
    return MatchFile(query, [ja](FcPattern* font) {
        FcLangSet* has = nullptr;
        return FcPatternGetLangSet(font, FC_LANG, 0, &has) == FcResultMatch &&
               FcLangSetHasLang(has, ja) != FcLangDifferentLang;
    });
}

}  // namespace

std::string FontFileForFace(const std::string& /*faceName*/) {
    if (!FcInit()) return {};
    std::string file = FileForFamily(kMinchoFamily);
    return file.empty() ? FileForJapanese() : file;
}

}  // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few bytes while parsing its own configuration, once per process; the
// sanitizer builds must not fail on a leak that is not the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

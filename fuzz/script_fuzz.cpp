// libFuzzer target for headless scripts: every line reads as a command, as nothing (a blank or a
// comment) or as a message; the text a script types into the name box leaves a name of at most
// ten Shift-JIS bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/sjis.h"
#include "shell/management_state.h"
#include "shell/player_management.h"
#include "shell/script_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    shell::TNameBox box;
    box.Visible = true;
    for (size_t start = 0; start <= script.size();) {
        const size_t end = std::min(script.find('\n', start), script.size());
        std::string error;
        const auto line = shell::ParseScriptLine(script.substr(start, end - start), error);
        if (line && !error.empty()) std::abort();
        if (line && line->command == shell::ScriptLine::Command::Text)
            shell::NameBoxText(box, line->text);
        start = end + 1;
    }
    if (platform::SjisLength(box.Text) > shell::TNameBox::MaxSjisBytes) std::abort();
    return 0;
}

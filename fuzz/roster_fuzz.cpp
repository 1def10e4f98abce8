// libFuzzer target for "PlayerNames.dat": any bytes give a roster whose names sit together from
// slot 0, whose record files all lie directly in the data folder, and which is written and read
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/record_file_name.h"
#include "records/roster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const records::PlayerRoster roster = records::ReadRosterFile({data, size});
    const std::string folder = "/data/";
    bool gap = false;
    for (const std::string& name : roster) {
        if (name.empty()) {
            gap = true;
            continue;
        }
        if (gap) std::abort();
        const std::string path = records::RecordFilePath(folder, name);
        if (path.compare(0, folder.size(), folder) != 0) std::abort();
        if (path.find('/', folder.size()) != std::string::npos || path[folder.size()] == '.')
            std::abort();
        records::CheckNewName(roster, name);
    }
    records::RosterFullMessage(roster);
    if (records::ReadRosterFile(records::WriteRosterFile(roster)) != roster) std::abort();
    return 0;
}

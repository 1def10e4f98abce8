// libFuzzer target for a player's record file with its personal keys: the same bytes as both
// seats' records, their keys applied, the head-to-head and personal figures, the ranking's win
// rates, one more match appended and the file written again at its layout's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "match/match.h"
#include "platform/random.h"
#include "records/match_results.h"
#include "records/player_record.h"
#include "records/ranking_table.h"
#include "records/record_data.h"
#include "records/vs_status.h"
#include "shell/key_bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::vector<uint8_t>> bytes(std::in_place, data, data + size);
    platform::RandomGenerator random;
    match::Match m{random};
    records::SeatRecords seatRecords;
    m.Seats[0].Name = "Ken";
    m.Seats[1].Name = "duvor";
    for (int seat = 0; seat < 2; ++seat) {
        shell::SetDefaultKeys(m.KeyBindings, 0, seat);
        seatRecords[seat] = std::make_shared<records::PlayerRecord>();
        records::LoadDataFromBytes(bytes, m, seatRecords, seat, true);
        if (seatRecords[seat]->matchCount < 0) std::abort();
    }

    records::VsStatus status;
    records::VSRecordCulc(m, seatRecords, records::PageHeadToHead, status);
    records::VSRecordCulc(m, seatRecords, records::PageIndividual, status);
    const uint8_t rate = records::WinRateAgainst(*seatRecords[0], "duvor");
    if (rate > 100 && rate != records::NoMatch) std::abort();

    m.WinnerSeat = 0;
    m.LoserSeat = 1;
    const int32_t before = seatRecords[0]->matchCount;
    records::AppendMatchEntry(*seatRecords[0], m, 0, 46000.5);
    if (seatRecords[0]->matchCount < before) std::abort();
    if (records::SaveDataBytes(m, seatRecords, 0).size() != records::RecordFileSize) std::abort();
    return 0;
}

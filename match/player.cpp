/*
 * Out-of-line TPlayer constructor and destructor, compiled where the penalty types are complete.
 */
#include "match/player.h"

#include "match/penalties.h"

namespace match {

TPlayer::TPlayer() = default;
TPlayer::~TPlayer() = default;

}  // namespace match

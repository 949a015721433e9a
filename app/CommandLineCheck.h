#pragma once
#include <optional>
#include <string>

#include "RunnerOptions.h"
#include "platform/player/ScriptedPlayer.h"

// What a command line names, checked before the data folder is touched: the first scene exists
// and the script, when one is played, can be played. The reason when not, in one line; else
// the scripted player is put in `autoplay` (left empty without --autoplay).
std::optional<std::string> CommandLineProblem(const RunnerOptions& options,
                                              std::optional<player::ScriptedPlayer>& autoplay);

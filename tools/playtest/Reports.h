#pragma once

#include <nlohmann/json.hpp>

#include "playtest/Session.h"

/// The answers of the commands that only look.
namespace Karvel::Playtest {

using Json = nlohmann::ordered_json;

Json ReportState();
Json ReportJournal();
Json ReportStats(Measurements measurements);

/// To three decimals, which JSON can then write briefly.
double Rounded(float value);

} // namespace Karvel::Playtest

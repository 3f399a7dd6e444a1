/*
 * Keeps payouts and visit days in memory and mirrors them to a JSON file, which is read once at
 * construction and rewritten whole after a change.
 */
#include "standins/backend/ledger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

using nlohmann::json;

namespace {

DateTime ReadTime(const json& text) {
    // Throws on an unreadable time, which makes the constructor treat the file as damaged.
    return DateTime::Parse(text.get<std::string>()).value();
}

}  // namespace

Ledger::Ledger(const std::filesystem::path& dataFolder) : _file(dataFolder / "StandInLedger.json") {
    try {
        // A missing file is a normal first run and leaves the ledger empty.
        if (std::filesystem::exists(_file)) Load();
    } catch (const std::exception&) {
        Files::KeepAside(_file);
        _payouts.clear();
    }
}

bool Ledger::HasPaid(int tierType) const {
    return std::ranges::count(_payouts, tierType, &Payout::tierType) > 0;
}

bool Ledger::Record(const Payout& payout) {
    _payouts.push_back(payout);
    if (Save()) return true;
    // Takes the payout back, so that HasPaid does not report one that the file lacks.
    _payouts.pop_back();
    return false;
}

int Ledger::Visit(DateTime today) {
    // A second visit on the same day, or a clock set back, leaves the count as it is.
    if (today > _lastVisit) {
        _lastVisit = today;
        ++_daysVisited;
        Save();
    }
    return _daysVisited;
}

void Ledger::Load() {
    const json stored = json::parse(Files::Read(_file).value());
    for (const json& payout : stored.at("payouts")) {
        _payouts.push_back({payout.at("type").get<int>(), ReadTime(payout.at("time"))});
    }
    _lastVisit = ReadTime(stored.at("lastVisit"));
    _daysVisited = stored.at("daysVisited").get<int>();
}

bool Ledger::Save() const {
    json payouts = json::array();
    for (const Payout& payout : _payouts) {
        payouts.push_back({{"type", payout.tierType}, {"time", payout.time.IsoText()}});
    }
    const json stored{
        {"payouts", payouts}, {"lastVisit", _lastVisit.DateText()}, {"daysVisited", _daysVisited}};
    return Files::Replace(_file, stored.dump(2) + '\n');
}
